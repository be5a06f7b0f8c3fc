#include "unit.h"

#include "legacy/repository.h"

namespace legacy {

const QString unit::DATABASE_GROUP = QStringLiteral("chemistry");
const QString unit::TABLE_NAME = QStringLiteral("units");
const QString unit::ID = QStringLiteral("id");
const QString unit::ORIGIN_ID = QStringLiteral("origin_id");
const QString unit::UNIT_NAME = QStringLiteral("unit_name");

const field_definition unit::FIELDS[] = {
    {ID, repository_parent::INTEGER(), false, repository_parent::PRIMARY()},
    {UNIT_NAME, repository_parent::STRING(), false, repository_parent::NOTHING()},
};

const member_table<unit>& unit::members()
{
    static const member_table<unit> table{
        {&ID, &unit::id},
        {&ORIGIN_ID, &unit::origin_id},
        {&UNIT_NAME, &unit::unit_name},
    };
    return table;
}

QVariant unit::get(const QString& name) const
{
    return logged_get(*this, members(), name);
}

void unit::set(const QString& name, const QVariant& value)
{
    logged_set(*this, members(), name, value);
}

QString unit::to_string() const
{
    return unit_name;
}

} // namespace legacy
