/*
 * Maps a row of the chemistry database's languages table to a languages record, one language with
 * its code and its name. Column names and definitions describe the table to the repository, and
 * the member table lets get and set reach each field by its column name.
 */
#include "languages.h"

#include "legacy/repository.h"

namespace legacy {

const QString languages::DATABASE_GROUP = QStringLiteral("chemistry");
const QString languages::TABLE_NAME = QStringLiteral("languages");
const QString languages::ID = QStringLiteral("id");
const QString languages::ORIGIN_ID = QStringLiteral("origin_id");
const QString languages::LANGUAGE_CODE = QStringLiteral("language_code");
const QString languages::LANGUAGE_NAME = QStringLiteral("language_name");

const field_definition languages::FIELDS[] = {
    {ID, repository_parent::INTEGER(), false, repository_parent::PRIMARY()},
    {LANGUAGE_CODE, repository_parent::STRING(), false, repository_parent::NOTHING()},
    {LANGUAGE_NAME, repository_parent::STRING(), false, repository_parent::NOTHING()},
};

const member_table<languages>& languages::members()
{
    static const member_table<languages> table{
        {&ID, &languages::id},
        {&ORIGIN_ID, &languages::origin_id},
        {&LANGUAGE_CODE, &languages::language_code},
        {&LANGUAGE_NAME, &languages::language_name},
    };
    return table;
}

QVariant languages::get(const QString& name) const
{
    return logged_get(*this, members(), name);
}

void languages::set(const QString& name, const QVariant& value)
{
    logged_set(*this, members(), name, value);
}

QString languages::to_string() const
{
    // The text form is the bare language code, not the type and id that the other records give, so
    // an empty code gives an empty string.
    return language_code;
}

} // namespace legacy
