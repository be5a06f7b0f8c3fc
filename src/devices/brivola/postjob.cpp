/*
 * Uploads one production-test record with an HTTP GET and checks the service's answer. run() joins
 * the record's fields with '|', logs that text and its Base64 form, and asks address() for the
 * URL; an empty URL means no host is configured, so nothing is sent. The network manager's
 * finished signal lands in post_finished(), which emits post_ok() only for an error-free transfer
 * whose trimmed text is exactly OK.
 */
#include "common/logcategories.h"
#include "postjob.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QtDebug>

// The manager is a child of this job and is connected once, so each reply from each run() reaches
// post_finished().
postjob::postjob(QObject* parent, QStringList list)
    : QObject(parent)
    , m_list(std::move(list))
    , m_network(new QNetworkAccessManager(this))
{
    connect(m_network, &QNetworkAccessManager::finished, this, &postjob::post_finished);
}

QUrl postjob::address() const
{
    QSettings settings;
    const QString host = settings.value(QStringLiteral("prodtest/host")).toString().trimmed();
    if (host.isEmpty())
        return QUrl();
    const QByteArray base64 = m_list.join(QLatin1Char('|')).toUtf8().toBase64();
    QUrl url;
    url.setScheme(settings.value(QStringLiteral("prodtest/scheme"), QStringLiteral("https")).toString());
    url.setHost(host);
    // An unset, zero, negative or non-numeric port leaves the scheme's default port in the URL.
    const int port = settings.value(QStringLiteral("prodtest/port"), 0).toInt();
    if (port > 0)
        url.setPort(port);
    url.setPath(QStringLiteral("/brivola/prodtest.php"));
    // "+", "/" and "=" of the Base64 text are percent-encoded so that the
    // service reads them back as sent ("+" would arrive as a blank)
    url.setQuery(QStringLiteral("action=upload&data=") + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(base64))),
                 QUrl::StrictMode);
    return url;
}

void postjob::run()
{
    const QByteArray text = m_list.join(QLatin1Char('|')).toUtf8();
    qWarning().noquote() << QString::fromUtf8(text);
    qWarning().noquote() << QString::fromLatin1(text.toBase64());
    const QUrl url = address();
    if (url.isEmpty()) {
        qWarning() << "production-test upload: no host set, nothing sent";
        return;
    }
    m_network->get(QNetworkRequest(url));
}

void postjob::post_finished(QNetworkReply* reply)
{
    QByteArray body = reply->read(max_answer_bytes);
    // The text ends at the first NUL byte, so "OK" followed by a NUL and more bytes still counts
    // as OK.
    const int nul = body.indexOf('\0');
    if (nul >= 0)
        body.truncate(nul);
    const QString text = QString::fromLatin1(body);
    const bool transfer_ok = reply->error() == QNetworkReply::NoError;
    // deleteLater rather than delete, because the reply is still inside its own finished signal
    // here.
    reply->deleteLater();
    qCDebug(lc_devices).noquote() << QStringLiteral("RX:  ") + text;
    if (transfer_ok && text.trimmed() == QLatin1String("OK"))
        emit post_ok();
}
