/*
 * Maps a row of the chemistry database's parameters table to a parameter record: its limits, long
 * and short names, relative and absolute resolution, ideal range and a unit id. Column names and
 * definitions describe the table to the repository, and the member table lets get and set reach
 * fields by column name. get_unit follows unit_id through the running database facade.
 */
#include "parameter.h"

#include "legacy/links.h"
#include "legacy/repository.h"
#include "legacy/unit.h"

#include <QDebug>

namespace legacy {

const QString parameter::DATABASE_GROUP = QStringLiteral("chemistry");
const QString parameter::TABLE_NAME = QStringLiteral("parameters");
const QString parameter::ID = QStringLiteral("id");
const QString parameter::ORIGIN_ID = QStringLiteral("origin_id");
const QString parameter::UNIT_ID = QStringLiteral("unit_id");
const QString parameter::LIMIT_MIN = QStringLiteral("limit_min");
const QString parameter::LIMIT_MAX = QStringLiteral("limit_max");
const QString parameter::NAME_LONG = QStringLiteral("name_long");
const QString parameter::NAME_SHORT = QStringLiteral("name_short");
const QString parameter::RESOLUTION_REL = QStringLiteral("resolution_rel");
const QString parameter::RESOLUTION_ABS = QStringLiteral("resolution_abs");
const QString parameter::IDEAL_RANGE = QStringLiteral("ideal_range");

// Nine column definitions for ten members; origin_id is reachable by name but has no column.
const field_definition parameter::FIELDS[] = {
    {ID, repository_parent::INTEGER(), false, repository_parent::PRIMARY()},
    {UNIT_ID, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
    {LIMIT_MIN, repository_parent::DOUBLE(), false, repository_parent::NOTHING()},
    {LIMIT_MAX, repository_parent::DOUBLE(), false, repository_parent::NOTHING()},
    {NAME_LONG, repository_parent::STRING(), false, repository_parent::NOTHING()},
    {NAME_SHORT, repository_parent::STRING(), false, repository_parent::NOTHING()},
    {RESOLUTION_REL, repository_parent::DOUBLE(), false, repository_parent::NOTHING()},
    {RESOLUTION_ABS, repository_parent::DOUBLE(), false, repository_parent::NOTHING()},
    {IDEAL_RANGE, repository_parent::INTEGER(), false, repository_parent::NOTHING()},
};

const member_table<parameter>& parameter::members()
{
    static const member_table<parameter> table{
        {&ID, &parameter::id},
        {&ORIGIN_ID, &parameter::origin_id},
        {&UNIT_ID, &parameter::unit_id},
        {&LIMIT_MIN, &parameter::limit_min},
        {&LIMIT_MAX, &parameter::limit_max},
        {&NAME_LONG, &parameter::name_long},
        {&NAME_SHORT, &parameter::name_short},
        {&RESOLUTION_REL, &parameter::resolution_rel},
        {&RESOLUTION_ABS, &parameter::resolution_abs},
        {&IDEAL_RANGE, &parameter::ideal_range},
    };
    return table;
}

QVariant parameter::get(const QString& name) const
{
    return logged_get(*this, members(), name);
}

void parameter::set(const QString& name, const QVariant& value)
{
    logged_set(*this, members(), name, value);
}

// Logs two critical lines on every call and returns an empty string; the log text points to name
// getters instead.
QString parameter::to_string() const
{
    qCritical() << "DEPRECATED USE OF parameter::to_string() !";
    qCritical() << "USE *->get_name_long/short() instead!";
    return QString();
}

// Throws model_exception<me_not_found> when no database facade is running; formatMeasValueCorrect
// catches any exception from this call and shows the value without a unit.
std::shared_ptr<unit> parameter::get_unit() const
{
    return link_one<unit>(unit_id);
}

} // namespace legacy
