/*
 * Maps one row of the read-only chemistry "states" table onto a plain struct and resolves its
 * links. FIELDS describes the stored columns, while the lazily built member table lets get and set
 * reach each field by its column name; an unknown name ends in a fatal error. to_string fills a
 * localised template with the seven pch texts, and the get_ methods follow parameter_id,
 * reagent_id and this row's id to the linked records.
 */
#include "state.h"

#include "common/helpers.h"
#include "legacy/address.h"
#include "legacy/ci18n.h"
#include "legacy/coefficient.h"
#include "legacy/links.h"
#include "legacy/parameter.h"
#include "legacy/reagent.h"
#include "legacy/repository.h"

namespace legacy {

const QString state::DATABASE_GROUP = QStringLiteral("chemistry");
const QString state::TABLE_NAME = QStringLiteral("states");
const QString state::ID = QStringLiteral("id");
const QString state::ORIGIN_ID = QStringLiteral("origin_id");
const QString state::POSITION = QStringLiteral("position");
const QString state::FUNCTION = QStringLiteral("function");
const QString state::SCENARIO_ID = QStringLiteral("scenario_id");
const QString state::PARAMETER_ID = QStringLiteral("parameter_id");
const QString state::REAGENT_ID = QStringLiteral("reagent_id");
const QString state::DEVICE_VERSION = QStringLiteral("device_version");
const QString state::TEMPLATE_ID = QStringLiteral("template_id");
const QString state::PCH_A = QStringLiteral("pch_a");
const QString state::PCH_B = QStringLiteral("pch_b");
const QString state::PCH_C = QStringLiteral("pch_c");
const QString state::PCH_D = QStringLiteral("pch_d");
const QString state::PCH_E = QStringLiteral("pch_e");
const QString state::PCH_F = QStringLiteral("pch_f");
const QString state::PCH_G = QStringLiteral("pch_g");

// Fifteen column definitions, matching NUM_FIELDS. origin_id has a member entry below but no
// column here, so get and set reach it although it is not described as a stored column. The pch
// columns are the only nullable ones.
const field_definition state::FIELDS[] = {
    {ID, repository_parent::INTEGER(), false, repository_parent::PRIMARY()},
    {POSITION, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
    {FUNCTION, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
    {SCENARIO_ID, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
    {PARAMETER_ID, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
    {REAGENT_ID, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
    {DEVICE_VERSION, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
    {TEMPLATE_ID, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
    {PCH_A, repository_parent::STRING(), true, repository_parent::NOTHING()},
    {PCH_B, repository_parent::STRING(), true, repository_parent::NOTHING()},
    {PCH_C, repository_parent::STRING(), true, repository_parent::NOTHING()},
    {PCH_D, repository_parent::STRING(), true, repository_parent::NOTHING()},
    {PCH_E, repository_parent::STRING(), true, repository_parent::NOTHING()},
    {PCH_F, repository_parent::STRING(), true, repository_parent::NOTHING()},
    {PCH_G, repository_parent::STRING(), true, repository_parent::NOTHING()},
};

// Built once, on the first call, as a function-local static. Each entry pairs a column-name
// constant with the member it reads and writes.
const member_table<state>& state::members()
{
    static const member_table<state> table{
        {&ID, &state::id},
        {&ORIGIN_ID, &state::origin_id},
        {&POSITION, &state::position},
        {&FUNCTION, &state::function},
        {&SCENARIO_ID, &state::scenario_id},
        {&PARAMETER_ID, &state::parameter_id},
        {&REAGENT_ID, &state::reagent_id},
        {&DEVICE_VERSION, &state::device_version},
        {&TEMPLATE_ID, &state::template_id},
        {&PCH_A, &state::pch_a},
        {&PCH_B, &state::pch_b},
        {&PCH_C, &state::pch_c},
        {&PCH_D, &state::pch_d},
        {&PCH_E, &state::pch_e},
        {&PCH_F, &state::pch_f},
        {&PCH_G, &state::pch_g},
    };
    return table;
}

QVariant state::get(const QString& name) const
{
    // An unknown name is reported through found, and only then is the fatal helper called, so any
    // value of a known field is returned, an empty one included.
    bool found = false;
    QVariant v = record_get(*this, members(), name, &found);
    if (!found)
        helpers::nFatal(invalid_get_text());
    return v;
}

void state::set(const QString& name, const QVariant& value)
{
    // A false result from record_set is fatal, just as an unknown name is in get.
    if (!record_set(*this, members(), name, value))
        helpers::nFatal(invalid_set_text());
}

// The localised name in the language of the text instance; empty without one.
QString state::to_string() const
{
    // Without a text instance there is no template to fill, so the result is empty.
    ci18n* texts = ci18n::instance();
    if (!texts)
        return QString();
    QString key = texts->ld_state(id);
    // The array keeps pch_a to pch_g in placeholder order, so index i pairs %a+i with its text.
    // For example, "%a in %b" with pch_a "Chlorine" and pch_b "water" gives "Chlorine in water".
    // Replacement runs from a to g, so a text inserted for %a that itself contains "%b" is
    // replaced again in the next step.
    const QString* const values[] = {&pch_a, &pch_b, &pch_c, &pch_d, &pch_e, &pch_f, &pch_g};
    for (int i = 0; i < 7; ++i)
        key.replace(QStringLiteral("%") + QChar(ushort('a' + i)), *values[i]);
    return key;
}

std::vector<std::shared_ptr<address>> state::get_addresses() const
{
    // Collects every address whose STATE_ID column equals this state's id.
    return link_many<address>(address::STATE_ID, id);
}

std::vector<std::shared_ptr<coefficient>> state::get_coefficients() const
{
    return link_many<coefficient>(coefficient::STATE_ID, id);
}

std::shared_ptr<parameter> state::get_parameter() const
{
    // Follows parameter_id to one parameter record; get_reagent does the same with reagent_id.
    return link_one<parameter>(parameter_id);
}

std::shared_ptr<reagent> state::get_reagent() const
{
    return link_one<reagent>(reagent_id);
}

QString state::to_dbgstring() const
{
    QString text = QStringLiteral("\n\n\n[---STATE ID: %1\t\tPOS: %2\t\tFNID: %3 ---]").arg(id).arg(position).arg(function);
    const auto addresses = get_addresses();
    // Addresses are listed only when there are at least two, so zero or one address leaves no
    // Addresses line. Coefficients follow the same rule, print their values with two decimals and
    // end with an extra newline.
    if (addresses.size() >= 2) {
        text += QStringLiteral("\n\tAddresses: ");
        for (const auto& a : addresses)
            text += QStringLiteral("[%1] => %2 ").arg(a->position).arg(a->value);
    }
    const auto coefficients = get_coefficients();
    if (coefficients.size() >= 2) {
        text += QStringLiteral("\n\tCoefficients: ");
        for (const auto& c : coefficients)
            text += QStringLiteral("[%1] => %2 ").arg(c->position).arg(c->value, 0, 'f', 2);
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace legacy
