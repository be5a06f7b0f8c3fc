/*
 * Maps the reagent record onto the reagents table of the chemistry database. FIELDS declares the
 * columns that the repository creates and selects. The members table lets get and set reach each
 * member by column name, origin_id included.
 */
#include "reagent.h"

#include "legacy/repository.h"

namespace legacy {

const QString reagent::DATABASE_GROUP = QStringLiteral("chemistry");
const QString reagent::TABLE_NAME = QStringLiteral("reagents");
const QString reagent::ID = QStringLiteral("id");
const QString reagent::ORIGIN_ID = QStringLiteral("origin_id");
const QString reagent::SUBSTANCE = QStringLiteral("substance");

// origin_id is not a column here: the repository fills it from the id column after each read and
// after each insert.
const field_definition reagent::FIELDS[] = {
    {ID, repository_parent::INTEGER(), false, repository_parent::PRIMARY()},
    {SUBSTANCE, repository_parent::STRING(), false, repository_parent::NOTHING()},
};

const member_table<reagent>& reagent::members()
{
    static const member_table<reagent> table{
        {&ID, &reagent::id},
        {&ORIGIN_ID, &reagent::origin_id},
        {&SUBSTANCE, &reagent::substance},
    };
    return table;
}

QVariant reagent::get(const QString& name) const
{
    return logged_get(*this, members(), name);
}

void reagent::set(const QString& name, const QVariant& value)
{
    logged_set(*this, members(), name, value);
}

QString reagent::to_string() const
{
    return type_and_id("reagent", id);
}

} // namespace legacy
