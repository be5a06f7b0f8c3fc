/*
 * Describes the chemistry "coefficients" table, whose rows are numbered values that belong to one
 * state. Its constants feed FIELDS and the members() table behind get() and set(). The layout
 * matches address except that the value is a double.
 */
#include "coefficient.h"

#include "legacy/links.h"
#include "legacy/repository.h"
#include "legacy/state.h"

namespace legacy {

const QString coefficient::DATABASE_GROUP = QStringLiteral("chemistry");
const QString coefficient::TABLE_NAME = QStringLiteral("coefficients");
const QString coefficient::ID = QStringLiteral("id");
const QString coefficient::ORIGIN_ID = QStringLiteral("origin_id");
const QString coefficient::POSITION = QStringLiteral("position");
const QString coefficient::VALUE = QStringLiteral("value");
const QString coefficient::STATE_ID = QStringLiteral("state_id");

// Four columns, matching NUM_FIELDS; origin_id is not a column here.
const field_definition coefficient::FIELDS[] = {
    {ID, repository_parent::INTEGER(), false, repository_parent::PRIMARY()},
    {POSITION, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
    {VALUE, repository_parent::DOUBLE(), false, repository_parent::NOTHING()},
    {STATE_ID, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
};

const member_table<coefficient>& coefficient::members()
{
    // Built once on first use, with five entries including origin_id.
    static const member_table<coefficient> table{
        {&ID, &coefficient::id},
        {&ORIGIN_ID, &coefficient::origin_id},
        {&POSITION, &coefficient::position},
        {&VALUE, &coefficient::value},
        {&STATE_ID, &coefficient::state_id},
    };
    return table;
}

QVariant coefficient::get(const QString& name) const
{
    return logged_get(*this, members(), name);
}

void coefficient::set(const QString& name, const QVariant& value)
{
    logged_set(*this, members(), name, value);
}

QString coefficient::to_string() const
{
    return type_and_id("coefficient", id);
}

std::shared_ptr<state> coefficient::get_state() const
{
    // The state is found by the stored state_id, not by a kept object.
    return link_one<state>(state_id);
}

void coefficient::set_state(const std::shared_ptr<state>& s)
{
    // A null state leaves state_id as it was; only the id is copied.
    if (s)
        state_id = s->id;
}

} // namespace legacy
