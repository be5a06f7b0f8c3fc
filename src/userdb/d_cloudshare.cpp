/*
 * Defines a cloud share record by its three column names.
 */
#include "d_cloudshare.h"

d_cloudshare::d_cloudshare()
{
    init_columns({
        QStringLiteral("access_level"), QStringLiteral("sharetype"), QStringLiteral("username"),
    });
}
