/*
 * Declares a cloud request's seven columns and fills them. The full constructor stores the
 * password it is given as it stands; password_hash() produces the digest form.
 */
#include "netrequest.h"

#include "common/helpers.h"

netrequest::netrequest()
{
    init_columns({
        QStringLiteral("datab64"), QStringLiteral("password"), QStringLiteral("protocol_version"),
        QStringLiteral("request_type"), QStringLiteral("suid"), QStringLiteral("timestamp"),
        QStringLiteral("username"),
    });
}

netrequest::netrequest(requesttype type, const QString& username, const QString& password,
                       qint64 suid, qint64 timestamp, const QString& datab64)
    : netrequest()
{
    set(QStringLiteral("request_type"), int(type));
    set(QStringLiteral("protocol_version"), 1);
    set(QStringLiteral("username"), username);
    set(QStringLiteral("password"), password);
    set(QStringLiteral("suid"), suid);
    set(QStringLiteral("timestamp"), timestamp);
    // never null: a request without payload carries the empty string
    set(QStringLiteral("datab64"), datab64.isNull() ? QStringLiteral("") : datab64);
}

// Any password gives a 64-character lower-case hexadecimal text through helpers::sha256_hex.
QString netrequest::password_hash(const QString& password)
{
    return helpers::sha256_hex(password);
}
