/*
 * Defines the record shape of a customer account as its column names, in alphabetical order. These
 * names include every alias the legacy import's account query produces, plus the revision and sync
 * fields.
 */
#include "d_account.h"

d_account::d_account()
{
    // Keys not listed here are not part of the record.
    init_columns({
        QStringLiteral("account_id"), QStringLiteral("canton"), QStringLiteral("city"),
        QStringLiteral("country"), QStringLiteral("customerid"), QStringLiteral("delete_state"),
        QStringLiteral("email"), QStringLiteral("fax"), QStringLiteral("forename"),
        QStringLiteral("gps"), QStringLiteral("notes"), QStringLiteral("phone1"),
        QStringLiteral("phone2"), QStringLiteral("pooltext"), QStringLiteral("revision_comment"),
        QStringLiteral("revision_id"), QStringLiteral("revision_time"), QStringLiteral("street"),
        QStringLiteral("surname"), QStringLiteral("sync_state"), QStringLiteral("volume"),
        QStringLiteral("zipcode"),
    });
}
