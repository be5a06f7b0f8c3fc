/*
 * Describes the chemistry "addresses" table for the generic repository code. Each row holds a
 * position and a value and belongs to one state through state_id. Column-name constants feed both
 * the FIELDS column list and the members() table behind get() and set().
 */
#include "address.h"

#include "legacy/links.h"
#include "legacy/repository.h"
#include "legacy/state.h"

namespace legacy {

const QString address::DATABASE_GROUP = QStringLiteral("chemistry");
const QString address::TABLE_NAME = QStringLiteral("addresses");
const QString address::ID = QStringLiteral("id");
const QString address::ORIGIN_ID = QStringLiteral("origin_id");
const QString address::POSITION = QStringLiteral("position");
const QString address::VALUE = QStringLiteral("value");
const QString address::STATE_ID = QStringLiteral("state_id");

// Four columns, matching NUM_FIELDS; all are integers. origin_id is reachable through get() and
// set() but is not a column here.
const field_definition address::FIELDS[] = {
    {ID, repository_parent::INTEGER(), false, repository_parent::PRIMARY()},
    {POSITION, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
    {VALUE, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
    {STATE_ID, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
};

const member_table<address>& address::members()
{
    // Built once on first use; it has five entries because it includes origin_id.
    static const member_table<address> table{
        {&ID, &address::id},
        {&ORIGIN_ID, &address::origin_id},
        {&POSITION, &address::position},
        {&VALUE, &address::value},
        {&STATE_ID, &address::state_id},
    };
    return table;
}

QVariant address::get(const QString& name) const
{
    return logged_get(*this, members(), name);
}

void address::set(const QString& name, const QVariant& value)
{
    logged_set(*this, members(), name, value);
}

QString address::to_string() const
{
    // Example: id 12 gives the type word "address" with 12.
    return type_and_id("address", id);
}

std::shared_ptr<state> address::get_state() const
{
    // Resolves the owning state from state_id alone, so the result follows the id stored at call
    // time.
    return link_one<state>(state_id);
}

void address::set_state(const std::shared_ptr<state>& s)
{
    // A null state leaves state_id as it was. Only the id is kept, never the object.
    if (s)
        state_id = s->id;
}

} // namespace legacy
