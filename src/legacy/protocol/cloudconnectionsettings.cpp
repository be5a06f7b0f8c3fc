#include "cloudconnectionsettings.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex g_mutex;

// made at first use: a certificate, even an empty one, loads and sets up the
// TLS library, which a process start that never reaches the cloud should not pay
cloudconnectionsettings& settings_now()
{
    static cloudconnectionsettings s;
    return s;
}

} // namespace

cloudconnectionsettings cloudconnectionsettings::current()
{
    QMutexLocker lock(&g_mutex);
    return settings_now();
}

void cloudconnectionsettings::set_current(const cloudconnectionsettings& settings)
{
    QMutexLocker lock(&g_mutex);
    settings_now() = settings;
}
