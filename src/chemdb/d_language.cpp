/*
 * Registers the four columns of a language record by name.
 */
#include "d_language.h"

d_language::d_language()
{
    init_columns({
        QStringLiteral("code"), QStringLiteral("id"), QStringLiteral("name_english"),
        QStringLiteral("name_local"),
    });
}
