#include "cloudconnectionsettings.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex g_mutex;
cloudconnectionsettings g_current;

} // namespace

cloudconnectionsettings cloudconnectionsettings::current()
{
    QMutexLocker lock(&g_mutex);
    return g_current;
}

void cloudconnectionsettings::set_current(const cloudconnectionsettings& settings)
{
    QMutexLocker lock(&g_mutex);
    g_current = settings;
}
