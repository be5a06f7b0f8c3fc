/*
 * Maps a row of the chemistry database's information table, a key/value pair, to an information
 * record. The column names and definitions describe the table to the repository, while the member
 * table lets get and set reach each field by its column name. to_string gives only the type and
 * the id.
 */
#include "information.h"

#include "legacy/repository.h"

namespace legacy {

const QString information::DATABASE_GROUP = QStringLiteral("chemistry");
const QString information::TABLE_NAME = QStringLiteral("information");
const QString information::ID = QStringLiteral("id");
const QString information::ORIGIN_ID = QStringLiteral("origin_id");
const QString information::KEY = QStringLiteral("key");
const QString information::VALUE = QStringLiteral("value");

// The key column is unique, so a key names at most one row; value is the only nullable column.
const field_definition information::FIELDS[] = {
    {ID, repository_parent::INTEGER(), false, repository_parent::PRIMARY()},
    {KEY, repository_parent::STRING(), false, repository_parent::UNIQUE()},
    {VALUE, repository_parent::STRING(), true, repository_parent::NOTHING()},
};

const member_table<information>& information::members()
{
    static const member_table<information> table{
        {&ID, &information::id},
        {&ORIGIN_ID, &information::origin_id},
        {&KEY, &information::key},
        {&VALUE, &information::value},
    };
    return table;
}

QVariant information::get(const QString& name) const
{
    return logged_get(*this, members(), name);
}

void information::set(const QString& name, const QVariant& value)
{
    logged_set(*this, members(), name, value);
}

QString information::to_string() const
{
    return type_and_id("information", id);
}

} // namespace legacy
