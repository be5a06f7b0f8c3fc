#include "linksettings.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSettings>

namespace {

QMutex g_mutex;
linksettings g_current;

} // namespace

linksettings linksettings::load(const QSettings& settings)
{
    linksettings s;
    s.support_email = settings.value(QStringLiteral("support/email")).toString().trimmed();
    return s;
}

linksettings linksettings::current()
{
    QMutexLocker lock(&g_mutex);
    return g_current;
}

void linksettings::set_current(const linksettings& settings)
{
    QMutexLocker lock(&g_mutex);
    g_current = settings;
}
