/*
 * Registers the two columns of a group record by name.
 */
#include "d_group.h"

d_group::d_group()
{
    init_columns({
        QStringLiteral("id"), QStringLiteral("name_internal"),
    });
}
