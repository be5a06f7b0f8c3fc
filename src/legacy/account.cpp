/*
 * Describes the customer account table for the generic repository code. The column-name constants
 * feed two lists: FIELDS, the typed column list, and members(), which maps each name to a data
 * member so get() and set() can reach fields by column name. The class also finds its measurements
 * through the account id. It gives a cloud field list whose order differs from the column order.
 */
#include "account.h"

#include "legacy/links.h"
#include "legacy/measurement.h"
#include "legacy/protocol/netfields.h"
#include "legacy/repository.h"

namespace legacy {

const QString account::DATABASE_GROUP = QStringLiteral("customer");
const QString account::TABLE_NAME = QStringLiteral("accounts");
const QString account::ID = QStringLiteral("id");
const QString account::ORIGIN_ID = QStringLiteral("origin_id");
const QString account::FORENAME = QStringLiteral("forename");
const QString account::SURNAME = QStringLiteral("surname");
const QString account::STREET = QStringLiteral("street");
const QString account::ZIPCODE = QStringLiteral("zipcode");
const QString account::CITY = QStringLiteral("city");
const QString account::CUSTOMER_ID = QStringLiteral("customer_id");
const QString account::PHONE1 = QStringLiteral("phone1");
const QString account::PHONE2 = QStringLiteral("phone2");
const QString account::FAX = QStringLiteral("fax");
const QString account::EMAIL = QStringLiteral("email");
const QString account::COUNTRY = QStringLiteral("country");
const QString account::CANTON = QStringLiteral("canton");
const QString account::NOTES = QStringLiteral("notes");
const QString account::POOLSIZE = QStringLiteral("poolsize");
const QString account::POOLNOTES = QStringLiteral("poolnotes");
const QString account::GPS = QStringLiteral("gps");

// Seventeen entries, matching NUM_FIELDS. ID is the only PRIMARY entry and the only one whose flag
// is false. ORIGIN_ID has a member-table entry but is not listed here.
const field_definition account::FIELDS[] = {
    {ID, repository_parent::INTEGER(), false, repository_parent::PRIMARY()},
    {FORENAME, repository_parent::STRING(), true, repository_parent::NOTHING()},
    {SURNAME, repository_parent::STRING(), true, repository_parent::NOTHING()},
    {STREET, repository_parent::STRING(), true, repository_parent::NOTHING()},
    {ZIPCODE, repository_parent::STRING(), true, repository_parent::NOTHING()},
    {CITY, repository_parent::STRING(), true, repository_parent::NOTHING()},
    {CUSTOMER_ID, repository_parent::STRING(), true, repository_parent::NOTHING()},
    {PHONE1, repository_parent::STRING(), true, repository_parent::NOTHING()},
    {PHONE2, repository_parent::STRING(), true, repository_parent::NOTHING()},
    {FAX, repository_parent::STRING(), true, repository_parent::NOTHING()},
    {EMAIL, repository_parent::STRING(), true, repository_parent::NOTHING()},
    {COUNTRY, repository_parent::STRING(), true, repository_parent::NOTHING()},
    {CANTON, repository_parent::STRING(), true, repository_parent::NOTHING()},
    {NOTES, repository_parent::STRING(), true, repository_parent::NOTHING()},
    {POOLSIZE, repository_parent::DOUBLE(), true, repository_parent::NOTHING()},
    {POOLNOTES, repository_parent::STRING(), true, repository_parent::NOTHING()},
    {GPS, repository_parent::STRING(), true, repository_parent::NOTHING()},
};

// The table is a function-local static, built once on the first call and shared by every later
// get() and set(). It has eighteen entries, one more than FIELDS because of origin_id.
const member_table<account>& account::members()
{
    static const member_table<account> table{
        {&ID, &account::id},
        {&ORIGIN_ID, &account::origin_id},
        {&FORENAME, &account::forename},
        {&SURNAME, &account::surname},
        {&STREET, &account::street},
        {&ZIPCODE, &account::zipcode},
        {&CITY, &account::city},
        {&CUSTOMER_ID, &account::customer_id},
        {&PHONE1, &account::phone1},
        {&PHONE2, &account::phone2},
        {&FAX, &account::fax},
        {&EMAIL, &account::email},
        {&COUNTRY, &account::country},
        {&CANTON, &account::canton},
        {&NOTES, &account::notes},
        {&POOLSIZE, &account::poolsize},
        {&POOLNOTES, &account::poolnotes},
        {&GPS, &account::gps},
    };
    return table;
}

QVariant account::get(const QString& name) const
{
    // Looks the name up in members() and reads the matching member into a QVariant.
    return logged_get(*this, members(), name);
}

void account::set(const QString& name, const QVariant& value)
{
    // Writes through the same name-to-member table that get() uses.
    logged_set(*this, members(), name, value);
}

QString account::to_string() const
{
    // The type word is "customer", the group name, not the class name.
    return type_and_id("customer", id);
}

std::vector<std::shared_ptr<measurement>> account::get_measurements() const
{
    // Gives the measurement rows whose ACCOUNT_ID column equals this id; an unsaved account still
    // has id 0.
    return link_many<measurement>(measurement::ACCOUNT_ID, id);
}

QList<std::shared_ptr<measurement>> account::get_measurementsQ() const
{
    const auto rows = get_measurements();
    // Copies the shared pointers from the vector into a Qt list, so the two results hold the same
    // objects.
    return QList<std::shared_ptr<measurement>>(rows.begin(), rows.end());
}

QStringList account::net_serialize() const
{
    // Surname comes before forename here, and the id is left out. Poolsize is written as text by
    // netfields::number_text. Changing this order changes what the receiving side reads in each
    // slot.
    return {surname, forename, street, zipcode, city, customer_id, phone1, phone2, fax, email,
            country, canton, notes, netfields::number_text(poolsize), poolnotes, gps};
}

QStringList account::net_serialize_with_id() const
{
    // The id goes last here, while the CSV form puts it first.
    return net_serialize() << netfields::unsigned_text(id);
}

} // namespace legacy
