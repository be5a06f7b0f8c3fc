/*
 * Keeps the process-wide cloudsettings behind a mutex and reads them from QSettings; pin() turns
 * the stored certificate bytes into a QSslCertificate.
 */
#include "cloudsettings.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSettings>

namespace {

QMutex g_mutex;
cloudsettings g_current;

} // namespace

QSslCertificate cloudsettings::pin() const
{
    // Tries PEM first and falls back to DER; empty bytes, or bytes that neither reads, give a null
    // certificate.
    if (pinned_certificate.isEmpty())
        return QSslCertificate();
    QSslCertificate cert(pinned_certificate, QSsl::Pem);
    if (cert.isNull())
        cert = QSslCertificate(pinned_certificate, QSsl::Der);
    return cert;
}

cloudsettings cloudsettings::load(const QSettings& settings)
{
    // Defaults come from a default-constructed value; the certificate has none and stays empty
    // when missing.
    cloudsettings s;
    s.host = settings.value(QStringLiteral("cloud/host"), s.host).toString();
    s.port = settings.value(QStringLiteral("cloud/port"), s.port).toInt();
    s.pinned_certificate = settings.value(QStringLiteral("cloud/pinned_certificate")).toByteArray();
    s.timeout_ms = settings.value(QStringLiteral("cloud/timeout_ms"), s.timeout_ms).toInt();
    return s;
}

cloudsettings cloudsettings::current()
{
    QMutexLocker lock(&g_mutex);
    return g_current;
}

void cloudsettings::set_current(const cloudsettings& settings)
{
    QMutexLocker lock(&g_mutex);
    g_current = settings;
}
