/*
 * Registers the seven columns of a parameter record: id, limits, names, resolution and unit.
 */
#include "d_parameter.h"

d_parameter::d_parameter()
{
    init_columns({
        QStringLiteral("id"), QStringLiteral("limit_max"), QStringLiteral("limit_min"),
        QStringLiteral("name_long"), QStringLiteral("name_short"), QStringLiteral("resolution"),
        QStringLiteral("unit_id"),
    });
}
