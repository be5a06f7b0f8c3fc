/*
 * Maps a row of the customer database's options table to an option record, a unique key with its
 * value, which options_store reads and writes. Column names and definitions describe the table to
 * the repository, and the member table lets get and set reach fields by column name.
 */
#include "option.h"

#include "legacy/repository.h"

namespace legacy {

const QString option::DATABASE_GROUP = QStringLiteral("customer");
const QString option::TABLE_NAME = QStringLiteral("options");
const QString option::ID = QStringLiteral("id");
const QString option::ORIGIN_ID = QStringLiteral("origin_id");
const QString option::KEY = QStringLiteral("key");
const QString option::VALUE = QStringLiteral("value");

// The key is unique, so options_store finds at most one row per key.
const field_definition option::FIELDS[] = {
    {ID, repository_parent::INTEGER(), false, repository_parent::PRIMARY()},
    {KEY, repository_parent::STRING(), false, repository_parent::UNIQUE()},
    {VALUE, repository_parent::STRING(), false, repository_parent::NOTHING()},
};

const member_table<option>& option::members()
{
    static const member_table<option> table{
        {&ID, &option::id},
        {&ORIGIN_ID, &option::origin_id},
        {&KEY, &option::key},
        {&VALUE, &option::value},
    };
    return table;
}

QVariant option::get(const QString& name) const
{
    return logged_get(*this, members(), name);
}

void option::set(const QString& name, const QVariant& value)
{
    logged_set(*this, members(), name, value);
}

QString option::to_string() const
{
    return type_and_id("option", id);
}

} // namespace legacy
