/*
 * Maps a row of the chemistry database's groups table to a group record. The static column names
 * and the one column definition feed the repository. The member table lets get and set reach
 * fields by column name, and get_scenarios finds the scenarios that carry this group's id.
 */
#include "group.h"

#include "legacy/ci18n.h"
#include "legacy/links.h"
#include "legacy/repository.h"
#include "legacy/scenario.h"

namespace legacy {

const QString group::DATABASE_GROUP = QStringLiteral("chemistry");
const QString group::TABLE_NAME = QStringLiteral("groups");
const QString group::ID = QStringLiteral("id");
const QString group::ORIGIN_ID = QStringLiteral("origin_id");

const field_definition group::FIELDS[] = {
    {ID, repository_parent::INTEGER(), false, repository_parent::PRIMARY()},
};

const member_table<group>& group::members()
{
    static const member_table<group> table{
        {&ID, &group::id},
        {&ORIGIN_ID, &group::origin_id},
    };
    return table;
}

QVariant group::get(const QString& name) const
{
    return logged_get(*this, members(), name);
}

void group::set(const QString& name, const QVariant& value)
{
    logged_set(*this, members(), name, value);
}

// The localised name in the language of the text instance; empty without one.
QString group::to_string() const
{
    ci18n* texts = ci18n::instance();
    return texts ? texts->ld_group(id) : QString();
}

// Scenarios whose group column holds this id; an empty list when no database facade is running.
std::vector<std::shared_ptr<scenario>> group::get_scenarios() const
{
    return link_many<scenario>(scenario::GROUP_ID, id);
}

} // namespace legacy
