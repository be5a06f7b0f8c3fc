/*
 * Maps one row of the writable "user_chemicals" table in the customer database group onto a plain
 * struct. get and set reach fields by column name through the member table and the logged helpers.
 * to_string gives only the type and the id, and the group link is read from and written to
 * group_id.
 */
#include "user_chemical.h"

#include "legacy/group.h"
#include "legacy/links.h"
#include "legacy/repository.h"

namespace legacy {

// Unlike states and units, this record is in the customer group, not chemistry.
const QString user_chemical::DATABASE_GROUP = QStringLiteral("customer");
const QString user_chemical::TABLE_NAME = QStringLiteral("user_chemicals");
const QString user_chemical::ID = QStringLiteral("id");
const QString user_chemical::ORIGIN_ID = QStringLiteral("origin_id");
const QString user_chemical::GROUP_ID = QStringLiteral("group_id");
const QString user_chemical::EFFECT = QStringLiteral("effect");
const QString user_chemical::NAME = QStringLiteral("name");
const QString user_chemical::AMOUNT = QStringLiteral("amount");
const QString user_chemical::UNIT = QStringLiteral("unit");
const QString user_chemical::TYPE = QStringLiteral("type");
const QString user_chemical::CHANGE = QStringLiteral("change");

// Eight column definitions, matching NUM_FIELDS; origin_id appears only in the member table, and
// no column is nullable.
const field_definition user_chemical::FIELDS[] = {
    {ID, repository_parent::INTEGER(), false, repository_parent::PRIMARY()},
    {GROUP_ID, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
    {EFFECT, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
    {NAME, repository_parent::STRING(), false, repository_parent::NOTHING()},
    {AMOUNT, repository_parent::DOUBLE(), false, repository_parent::NOTHING()},
    {UNIT, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
    {TYPE, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
    {CHANGE, repository_parent::DOUBLE(), false, repository_parent::NOTHING()},
};

const member_table<user_chemical>& user_chemical::members()
{
    // Built once, on first use, with nine entries: one per member, origin_id included.
    static const member_table<user_chemical> table{
        {&ID, &user_chemical::id},
        {&ORIGIN_ID, &user_chemical::origin_id},
        {&GROUP_ID, &user_chemical::group_id},
        {&EFFECT, &user_chemical::effect},
        {&NAME, &user_chemical::name},
        {&AMOUNT, &user_chemical::amount},
        {&UNIT, &user_chemical::unit},
        {&TYPE, &user_chemical::type},
        {&CHANGE, &user_chemical::change},
    };
    return table;
}

QVariant user_chemical::get(const QString& name) const
{
    return logged_get(*this, members(), name);
}

void user_chemical::set(const QString& name, const QVariant& value)
{
    logged_set(*this, members(), name, value);
}

QString user_chemical::to_string() const
{
    return type_and_id("user_chemical", id);
}

std::shared_ptr<group> user_chemical::get_group() const
{
    return link_one<group>(group_id);
}

// A null group leaves group_id as it was instead of clearing it. A non-null group only has its id
// copied; nothing here checks that id against a repository.
void user_chemical::set_group(const std::shared_ptr<group>& g)
{
    if (g)
        group_id = g->id;
}

} // namespace legacy
