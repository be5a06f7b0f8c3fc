/*
 * Registers the two columns of a text template record.
 */
#include "d_text_template.h"

d_text_template::d_text_template()
{
    init_columns({
        QStringLiteral("id"), QStringLiteral("numsubstrings"),
    });
}
