/*
 * Holds the update client's settings in a mutex-guarded process-wide copy and loads them from
 * QSettings with defaults. It also builds HTTPS URLs, accepting a bare host or an https URL and
 * rejecting every other scheme.
 */
#include "updatesettings.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSettings>

namespace {

QMutex g_mutex;
updatesettings g_current;

} // namespace

QUrl updatesettings::url(const QString& path) const
{
    return https_url(host, path);
}

QUrl updatesettings::https_url(const QString& host, const QString& path)
{
    const QString h = host.trimmed();
    if (h.isEmpty())
        return QUrl();
    QUrl base(h.contains(QLatin1String("://")) ? h : QStringLiteral("https://") + h, QUrl::StrictMode);
    if (!base.isValid() || base.scheme() != QLatin1String("https") || base.host().isEmpty())
        return QUrl();
    // the path is given percent-encoded, so a file name cannot add a query or fragment
    base.setPath(path, QUrl::StrictMode);
    // Any query or fragment written in the host text is dropped from the result.
    base.setQuery(QString());
    base.setFragment(QString());
    return base;
}

updatesettings updatesettings::load(const QSettings& settings)
{
    updatesettings s;
    s.host = settings.value(QStringLiteral("update/host"), s.host).toString();
    // A value that is present but not numeric gives 0, not the default.
    s.timeout_ms = settings.value(QStringLiteral("update/timeout_ms"), s.timeout_ms).toInt();
    s.max_answer_bytes = settings.value(QStringLiteral("update/max_answer_bytes"), s.max_answer_bytes).toLongLong();
    return s;
}

updatesettings updatesettings::current()
{
    QMutexLocker lock(&g_mutex);
    return g_current;
}

void updatesettings::set_current(const updatesettings& settings)
{
    QMutexLocker lock(&g_mutex);
    g_current = settings;
}
