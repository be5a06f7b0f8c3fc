/*
 * Defines a product record by its column names. The legacy import sets product_change_unit and
 * product_change_amount itself, because the older file has no such columns.
 */
#include "d_wtp.h"

d_wtp::d_wtp()
{
    init_columns({
        QStringLiteral("delete_state"), QStringLiteral("group_id"),
        QStringLiteral("product_amount"), QStringLiteral("product_change"),
        QStringLiteral("product_change_amount"), QStringLiteral("product_change_unit"),
        QStringLiteral("product_effect"), QStringLiteral("product_name"),
        QStringLiteral("product_type"), QStringLiteral("revision_comment"),
        QStringLiteral("revision_id"), QStringLiteral("revision_time"),
        QStringLiteral("sync_state"), QStringLiteral("unit_id"), QStringLiteral("wtp_id"),
    });
}
