/*
 * Maps a row of the customer database's measurements table to a measurement record and turns it
 * into the cloud protocol's field list. Column names and definitions describe the table to the
 * repository, and the member table lets get and set reach each field by its column name. The link
 * getters go through the running database facade to the account, scenario and parameter
 * repositories, using the stored ids. New records take their time stamps from epoch(), which
 * caches a value per thread and rebuilds it when TZ changes.
 */
#include "measurement.h"

#include "legacy/account.h"
#include "legacy/links.h"
#include "legacy/parameter.h"
#include "legacy/protocol/netfields.h"
#include "legacy/repository.h"
#include "legacy/scenario.h"

namespace legacy {

const QString measurement::DATABASE_GROUP = QStringLiteral("customer");
const QString measurement::TABLE_NAME = QStringLiteral("measurements");
const QString measurement::ID = QStringLiteral("id");
const QString measurement::ORIGIN_ID = QStringLiteral("origin_id");
const QString measurement::ACCOUNT_ID = QStringLiteral("account_id");
const QString measurement::TIMESTAMP = QStringLiteral("timestamp");
const QString measurement::DEV_SERIAL = QStringLiteral("dev_serial");
const QString measurement::SCENARIO_ID = QStringLiteral("scenario_id");
const QString measurement::PARAMETER_ID = QStringLiteral("parameter_id");
const QString measurement::VALUE = QStringLiteral("value");
const QString measurement::IDEAL_LOW = QStringLiteral("ideal_low");
const QString measurement::IDEAL_HIGH = QStringLiteral("ideal_high");
const QString measurement::LAST_EDITED = QStringLiteral("last_edited");
const QString measurement::OPERATOR_APP = QStringLiteral("operator_app");
const QString measurement::CLOUDSTATUS = QStringLiteral("cloud_status");
const QString measurement::COMMENT = QStringLiteral("comment");

// Thirteen column definitions for fourteen members: origin_id has no column here, and every column
// is non-nullable.
const field_definition measurement::FIELDS[] = {
    {ID, repository_parent::INTEGER(), false, repository_parent::PRIMARY()},
    {ACCOUNT_ID, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
    {TIMESTAMP, repository_parent::STRING(), false, repository_parent::NOTHING()},
    {DEV_SERIAL, repository_parent::STRING(), false, repository_parent::NOTHING()},
    {SCENARIO_ID, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
    {PARAMETER_ID, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
    {VALUE, repository_parent::DOUBLE(), false, repository_parent::NOTHING()},
    {IDEAL_LOW, repository_parent::DOUBLE(), false, repository_parent::NOTHING()},
    {IDEAL_HIGH, repository_parent::DOUBLE(), false, repository_parent::NOTHING()},
    {LAST_EDITED, repository_parent::STRING(), false, repository_parent::NOTHING()},
    {OPERATOR_APP, repository_parent::STRING(), false, repository_parent::NOTHING()},
    {CLOUDSTATUS, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
    {COMMENT, repository_parent::STRING(), false, repository_parent::NOTHING()},
};

const QDateTime& measurement::epoch()
{
    // kept per thread and made again when the TZ setting changes, so that a
    // new record always gets the epoch in the zone in force
    thread_local QByteArray zone;
    thread_local QDateTime start;
    const QByteArray current = qgetenv("TZ");
    // An unset TZ and an empty TZ compare equal as byte arrays, so isNull is compared too; a
    // switch from unset to TZ="" rebuilds the value. The first call on a thread finds start
    // invalid and always builds it.
    if (!start.isValid() || current != zone || current.isNull() != zone.isNull()) {
        zone = current;
        // Second 0 of the epoch, converted to local time in the zone now in force.
        start = QDateTime::fromSecsSinceEpoch(0);
    }
    return start;
}

const member_table<measurement>& measurement::members()
{
    static const member_table<measurement> table{
        {&ID, &measurement::id},
        {&ORIGIN_ID, &measurement::origin_id},
        {&ACCOUNT_ID, &measurement::account_id},
        {&TIMESTAMP, &measurement::timestamp},
        {&DEV_SERIAL, &measurement::dev_serial},
        {&SCENARIO_ID, &measurement::scenario_id},
        {&PARAMETER_ID, &measurement::parameter_id},
        {&VALUE, &measurement::value},
        {&IDEAL_LOW, &measurement::ideal_low},
        {&IDEAL_HIGH, &measurement::ideal_high},
        {&LAST_EDITED, &measurement::last_edited},
        {&OPERATOR_APP, &measurement::operator_app},
        {&CLOUDSTATUS, &measurement::cloud_status},
        {&COMMENT, &measurement::comment},
    };
    return table;
}

QVariant measurement::get(const QString& name) const
{
    return logged_get(*this, members(), name);
}

void measurement::set(const QString& name, const QVariant& value)
{
    logged_set(*this, members(), name, value);
}

QString measurement::to_string() const
{
    return type_and_id("measurement", id);
}

// Throws model_exception<me_not_found> when no database facade is running; otherwise the account
// repository looks up account_id.
std::shared_ptr<account> measurement::get_account() const
{
    return link_one<account>(account_id);
}

std::shared_ptr<scenario> measurement::get_scenario() const
{
    return link_one<scenario>(scenario_id);
}

std::shared_ptr<parameter> measurement::get_parameter() const
{
    return link_one<parameter>(parameter_id);
}

// A null account leaves account_id unchanged; no other part of the account is copied.
void measurement::set_account(const std::shared_ptr<account>& a)
{
    if (a)
        account_id = a->id;
}

// Integers go out as unsigned text, doubles as number text and both time stamps as seconds text,
// in column order, leaving out id, origin_id and cloud status.
QStringList measurement::net_serialize() const
{
    return {netfields::unsigned_text(account_id),
            netfields::seconds_text(timestamp),
            dev_serial,
            netfields::unsigned_text(scenario_id),
            netfields::unsigned_text(parameter_id),
            netfields::number_text(value),
            netfields::number_text(ideal_low),
            netfields::number_text(ideal_high),
            netfields::seconds_text(last_edited),
            operator_app,
            comment};
}

// The id goes last, so a receiver finds the record's own fields at the same positions in both
// lists.
QStringList measurement::net_serialize_with_id() const
{
    return net_serialize() << netfields::unsigned_text(id);
}

} // namespace legacy
