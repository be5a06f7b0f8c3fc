/*
 * Defines the key-value option record and decides which keys hold secrets.
 */
#include "d_option.h"

d_option::d_option()
{
    init_columns({
        QStringLiteral("key"), QStringLiteral("value"),
    });
}

bool d_option::is_secret_key(const QString& key)
{
    // These are case-insensitive substring tests, so "proxypasswd" and "DB_PWD" both count as
    // secret.
    return key.contains(QLatin1String("passw"), Qt::CaseInsensitive)
           || key.contains(QLatin1String("pwd"), Qt::CaseInsensitive)
           || key.contains(QLatin1String("credential"), Qt::CaseInsensitive);
}
