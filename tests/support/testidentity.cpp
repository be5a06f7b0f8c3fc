/*
 * Makes an EC key and an X.509 certificate for CN=localhost by running the openssl tool into a
 * temporary folder, then loads both into Qt objects. With an issuer the certificate is signed by
 * the issuer's key.pem and cert.pem. Without one it is self-signed. Each failure returns false and
 * leaves the reason in m_error.
 */
#include "testidentity.h"

#include <QFile>
#include <QProcess>

namespace {

QByteArray read_file(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

bool testidentity::make(const testidentity* issuer)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString key = m_dir.filePath(QStringLiteral("key.pem"));
    const QString cert = m_dir.filePath(QStringLiteral("cert.pem"));
    QStringList args{QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                     QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                     QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                     QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert,
                     QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                     QStringLiteral("/CN=localhost")};
    // The issuer's PEM files are read from its folder, so the issuer must have been made
    // successfully and must still be alive.
    if (issuer)
        args << QStringLiteral("-CA") << issuer->m_dir.filePath(QStringLiteral("cert.pem"))
             << QStringLiteral("-CAkey") << issuer->m_dir.filePath(QStringLiteral("key.pem"));
    QProcess openssl;
    // Merged channels put openssl's error output into the text read for m_error.
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"), args);
    // A timeout after 30 seconds, a crash or a nonzero exit code each count as failure.
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit
        || openssl.exitCode() != 0) {
        m_error = QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(openssl.readAll());
        return false;
    }
    m_certificate = QSslCertificate(read_file(cert), QSsl::Pem);
    m_key = QSslKey(read_file(key), QSsl::Ec, QSsl::Pem);
    // read_file() returns empty data when a file cannot be opened, and that data gives a null
    // object, so a missing file also ends here.
    if (m_certificate.isNull() || m_key.isNull()) {
        m_error = QStringLiteral("generated key or certificate unreadable");
        return false;
    }
    return true;
}
