/*
 * Registers the four columns of a conversion record by name.
 */
#include "d_conversion.h"

d_conversion::d_conversion()
{
    init_columns({
        QStringLiteral("factor"), QStringLiteral("from_id"), QStringLiteral("offset"),
        QStringLiteral("to_id"),
    });
}
