/*
 * Registers the two columns of a unit record by name.
 */
#include "d_unit.h"

d_unit::d_unit()
{
    init_columns({
        QStringLiteral("id"), QStringLiteral("name"),
    });
}
