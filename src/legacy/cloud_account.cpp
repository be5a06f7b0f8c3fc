/*
 * Describes the customer "cloud_accounts" table for the generic repository code. Column-name
 * constants feed the FIELDS column list and the members() table, through which get() and set()
 * reach each member by name.
 */
#include "cloud_account.h"

#include "legacy/repository.h"

namespace legacy {

const QString cloud_account::DATABASE_GROUP = QStringLiteral("customer");
const QString cloud_account::TABLE_NAME = QStringLiteral("cloud_accounts");
const QString cloud_account::ID = QStringLiteral("id");
const QString cloud_account::ORIGIN_ID = QStringLiteral("origin_id");
const QString cloud_account::USERNAME = QStringLiteral("username");
const QString cloud_account::ACCESS_LEVEL = QStringLiteral("access_level");
const QString cloud_account::TYPE = QStringLiteral("type");

// Four columns, matching NUM_FIELDS. origin_id is not a column, though get() and set() still reach
// it.
const field_definition cloud_account::FIELDS[] = {
    {ID, repository_parent::INTEGER(), false, repository_parent::PRIMARY()},
    {USERNAME, repository_parent::STRING(), false, repository_parent::NOTHING()},
    {ACCESS_LEVEL, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
    {TYPE, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
};

const member_table<cloud_account>& cloud_account::members()
{
    // Built once on the first call; it has five entries, origin_id included.
    static const member_table<cloud_account> table{
        {&ID, &cloud_account::id},
        {&ORIGIN_ID, &cloud_account::origin_id},
        {&USERNAME, &cloud_account::username},
        {&ACCESS_LEVEL, &cloud_account::access_level},
        {&TYPE, &cloud_account::type},
    };
    return table;
}

QVariant cloud_account::get(const QString& name) const
{
    return logged_get(*this, members(), name);
}

void cloud_account::set(const QString& name, const QVariant& value)
{
    logged_set(*this, members(), name, value);
}

QString cloud_account::to_string() const
{
    // Example: id 5 gives the type word "cloud_account" with 5.
    return type_and_id("cloud_account", id);
}

} // namespace legacy
