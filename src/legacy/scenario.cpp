/*
 * Maps the read-only scenario record onto the scenarios table of the chemistry database and links
 * it to its group and its states. FIELDS names the three columns that the repository selects. The
 * members table gives get and set by column name, origin_id included, and logs unknown names.
 * to_string asks the text instance for the localised name, and get_states queries the state
 * repository by scenario id and device version.
 */
#include "scenario.h"

#include "legacy/ci18n.h"
#include "legacy/group.h"
#include "legacy/links.h"
#include "legacy/repository.h"
#include "legacy/state.h"

namespace legacy {

const QString scenario::DATABASE_GROUP = QStringLiteral("chemistry");
const QString scenario::TABLE_NAME = QStringLiteral("scenarios");
const QString scenario::ID = QStringLiteral("id");
const QString scenario::ORIGIN_ID = QStringLiteral("origin_id");
const QString scenario::GROUP_POSITION = QStringLiteral("group_position");
const QString scenario::GROUP_ID = QStringLiteral("group_id");

// origin_id has no column; the repository copies it from id whenever it loads a row.
const field_definition scenario::FIELDS[] = {
    {ID, repository_parent::INTEGER(), false, repository_parent::PRIMARY()},
    {GROUP_POSITION, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
    {GROUP_ID, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
};

const member_table<scenario>& scenario::members()
{
    static const member_table<scenario> table{
        {&ID, &scenario::id},
        {&ORIGIN_ID, &scenario::origin_id},
        {&GROUP_POSITION, &scenario::group_position},
        {&GROUP_ID, &scenario::group_id},
    };
    return table;
}

QVariant scenario::get(const QString& name) const
{
    return logged_get(*this, members(), name);
}

void scenario::set(const QString& name, const QVariant& value)
{
    logged_set(*this, members(), name, value);
}

// The localised name in the language of the text instance; empty without one.
QString scenario::to_string() const
{
    ci18n* texts = ci18n::instance();
    return texts ? texts->ld_scenario(id) : QString();
}

std::shared_ptr<group> scenario::get_group() const
{
    return link_one<group>(group_id);
}

void scenario::set_group(const std::shared_ptr<group>& g)
{
    // A null group leaves group_id unchanged.
    if (g)
        group_id = g->id;
}

QList<std::shared_ptr<state>> scenario::get_states(unsigned int device_version) const
{
    repository<state>* repo = linked_repository<state>();
    // Without a linked state repository, the result is an empty list.
    if (!repo)
        return {};
    QMap<QString, QString> filter;
    filter.insert(state::SCENARIO_ID, QString::number(id));
    filter.insert(state::DEVICE_VERSION, QString::number(device_version));
    // Both filter keys must be columns of state, or find_by_db refuses and returns no rows. With
    // no count or offset, every matching row is returned.
    const auto rows = repo->find_by_db(filter, sort_argument(state::POSITION, ASC), QString(), QString());
    return QList<std::shared_ptr<state>>(rows.begin(), rows.end());
}

} // namespace legacy
