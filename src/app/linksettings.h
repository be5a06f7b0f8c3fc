#pragma once

#include <QUrl>

class QSettings;

// The external web addresses the screens open. Hosts come from settings; none
// is built in.
class linksettings
{
public:
    // the cloud service's password-reset page: "https://" + "cloud/web_host" +
    // "/index.php?id=9"; an invalid URL when the host is unset or names another scheme
    static QUrl cloud_password_reset(const QSettings& settings);
};
