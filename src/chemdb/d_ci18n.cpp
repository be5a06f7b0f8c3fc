/*
 * Registers the four columns of a ci18n record by name.
 */
#include "d_ci18n.h"

d_ci18n::d_ci18n()
{
    init_columns({
        QStringLiteral("i18n"), QStringLiteral("language_id"), QStringLiteral("model_id"),
        QStringLiteral("type_id"),
    });
}
