/*
 * Registers the six columns of a scenario record by name.
 */
#include "d_scenario.h"

d_scenario::d_scenario()
{
    init_columns({
        QStringLiteral("device_internal_id"), QStringLiteral("device_type"),
        QStringLiteral("group_id"), QStringLiteral("id"), QStringLiteral("name_internal"),
        QStringLiteral("parameter_id"),
    });
}
