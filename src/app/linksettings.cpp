/*
 * Reads the external link settings from QSettings, trimming each value, and builds the support,
 * cloud and video-channel URLs. Host handling is shared with updatesettings::https_url, so the
 * same host forms and scheme check apply. The process-wide value is a mutex-guarded global that
 * current() copies out and set_current() replaces.
 */
#include "linksettings.h"

#include "app/updatesettings.h"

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
    // Missing keys read as empty strings; after trimming, a value of only spaces also counts as
    // unset.
    s.web_site = settings.value(QStringLiteral("web/site")).toString().trimmed();
    auto text = [&settings](const char* key) { return settings.value(QLatin1String(key)).toString().trimmed(); };
    s.support_email = text("support/email");
    s.vexamet_host = text("support/vexamet_host");
    s.brivola_host = text("support/brivola_host");
    s.morlent_file_host = text("support/morlent_file_host");
    s.morlent_web_host = text("support/morlent_web_host");
    s.youtube_vexamet = text("support/youtube_vexamet");
    s.youtube_brivola = text("support/youtube_brivola");
    s.youtube_morlent = text("support/youtube_morlent");
    s.cloud_web_host = text("cloud/web_host");
    return s;
}

QUrl linksettings::support_url(const QString& host, const QString& path)
{
    return updatesettings::https_url(host, path);
}

QUrl linksettings::cloud_password_reset(const QString& host)
{
    QUrl url = updatesettings::https_url(host, QStringLiteral("/index.php"));
    // The query is added only to a valid URL, so an unset host still yields an invalid URL.
    if (url.isValid())
        url.setQuery(QStringLiteral("id=9"));
    return url;
}

QUrl linksettings::channel_url(const QString& id, const QString& page)
{
    if (id.isEmpty())
        return QUrl();
    // encoded, so that an identifier cannot add a path, query or fragment
    const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(id));
    // The page must contain "%1"; e.g. id "a/b" with page "channel/%1" gives ".../channel/a%2Fb".
    // StrictMode makes a malformed result invalid.
    return QUrl(QStringLiteral("https://www.youtube.com/") + page.arg(segment), QUrl::StrictMode);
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
