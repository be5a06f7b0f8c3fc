#include "testtlsidentity.h"

#include <QFile>
#include <QProcess>

namespace {

QByteArray read_file(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The paths are fixed inside m_dir. openssl writes to them, and another identity reads them when
// it uses this one as issuer.
QString testtlsidentity::certificate_path() const
{
    return m_dir.filePath(QStringLiteral("cert.pem"));
}

QString testtlsidentity::key_path() const
{
    return m_dir.filePath(QStringLiteral("key.pem"));
}

bool testtlsidentity::generate(const testtlsidentity* issuer)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    QStringList args{QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                     QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                     QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                     QStringLiteral("-keyout"), key_path(), QStringLiteral("-out"), certificate_path(),
                     QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                     QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                     QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1")};
    // The issuer's files must still exist, so the issuer must be alive and must have generated
    // successfully.
    if (issuer)
        args << QStringLiteral("-CA") << issuer->certificate_path() << QStringLiteral("-CAkey") << issuer->key_path();
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"), args);
    // A timeout after 30 seconds, a crash or a nonzero exit code each count as failure. The merged
    // output then becomes the error text.
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit
        || openssl.exitCode() != 0) {
        m_error = QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(openssl.readAll());
        return false;
    }
    m_certificate = QSslCertificate(read_file(certificate_path()), QSsl::Pem);
    m_key = QSslKey(read_file(key_path()), QSsl::Ec, QSsl::Pem);
    // A file that could not be read yields empty data and a null object, so that case is caught
    // here too.
    if (m_certificate.isNull() || m_key.isNull()) {
        m_error = QStringLiteral("generated key or certificate unreadable");
        return false;
    }
    return true;
}
