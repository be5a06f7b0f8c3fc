#include "linksettings.h"

#include "app/updatesettings.h"

#include <QSettings>

QUrl linksettings::cloud_password_reset(const QSettings& settings)
{
    // the host takes the same forms as the update host and is reached only over HTTPS
    updatesettings host;
    host.host = settings.value(QStringLiteral("cloud/web_host")).toString();
    QUrl url = host.url(QStringLiteral("/index.php"));
    if (url.isValid())
        url.setQuery(QStringLiteral("id=9"));
    return url;
}
