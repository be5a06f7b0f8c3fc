#include "d_vx1state.h"

d_vx1state::d_vx1state()
{
    init_columns({
        QStringLiteral("function"), QStringLiteral("parameter_id"), QStringLiteral("position"),
        QStringLiteral("scenario_id"), QStringLiteral("sensor_rev"), QStringLiteral("text_template_id"),
    });
    // the child lists start as empty map values until the loader attaches them
    for (const char* list : {"addresses", "coefficients", "substrings"})
        get_fields()->insert(QString::fromLatin1(list), QVariant(QVariantMap()));
}
