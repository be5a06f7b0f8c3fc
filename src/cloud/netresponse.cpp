/*
 * Builds a cloud answer record with three columns and reads back its type.
 */
#include "netresponse.h"

netresponse::netresponse()
{
    init_columns({QStringLiteral("datab64"), QStringLiteral("response_type"), QStringLiteral("timestamp")});
}

netresponse::netresponse(responsetype type, qint64 timestamp, const QString& datab64)
    : netresponse()
{
    set(QStringLiteral("response_type"), int(type));
    set(QStringLiteral("timestamp"), timestamp);
    set(QStringLiteral("datab64"), datab64.isNull() ? QStringLiteral("") : datab64);
}

quint8 netresponse::response_type() const
{
    // Masking keeps the low byte, so 324 reads as 68, rs_login_refused.
    return quint8(get_int(QStringLiteral("response_type")) & 0xff);
}
