#include "d_option.h"

d_option::d_option()
{
    init_columns({
        QStringLiteral("key"), QStringLiteral("value"),
    });
}
