/*
 * Implements the one-shot TLS client. The constructor takes the pin and the time-out from
 * cloudsettings and wires the socket's signals. execute() makes the pin the socket's CA list and
 * connects. socketEncrypted() writes the request once the peer certificate equals the pin. Reads,
 * errors, the disconnect and the timer then collect the answer and end in report(), where
 * m_reported allows one finished() emission; cancel() sets that flag beforehand.
 */
#include "netclient.h"

#include "cloudsettings.h"
#include "common/logcategories.h"

#include <QDebug>
#include <QSslConfiguration>
#include <QSslSocket>

namespace {

// Without a zero byte the whole array is used; "ok\0junk" gives "ok".
QString until_nul(const QByteArray& bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}

} // namespace

netclient::netclient(QObject* parent, const QString& host, int port, const QByteArray& request)
    : QObject(parent)
    , m_host(host)
    , m_port(port)
    , m_request(request)
    , m_socket(new QSslSocket(this))
{
    // Settings are read once, so later changes to the pin or the time-out do not affect this
    // client.
    const cloudsettings settings = cloudsettings::current();
    m_pin = settings.pin();
    // One interval covers connecting, the handshake and the whole answer, not each single read.
    m_timer.setSingleShot(true);
    m_timer.setInterval(settings.timeout_ms);
    connect(&m_timer, &QTimer::timeout, this, &netclient::timedOut);

    connect(m_socket, &QSslSocket::stateChanged, this, &netclient::socketStateChanged);
    connect(m_socket, &QSslSocket::encrypted, this, &netclient::socketEncrypted);
    connect(m_socket, &QSslSocket::errorOccurred, this, &netclient::socketError);
    connect(m_socket, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), this,
            &netclient::sslErrors);
    connect(m_socket, &QSslSocket::readyRead, this, &netclient::socketReadyRead);
    connect(m_socket, &QSslSocket::disconnected, this, &netclient::socketDisconnected);
}

QString netclient::get_data_out() const { return until_nul(m_response); }
QString netclient::get_data_in() const { return until_nul(m_request); }

void netclient::execute()
{
    if (m_pin.isNull()) {
        // without a trust anchor no peer can be accepted: do not connect at all
        qCritical() << "netclient: no pinned certificate configured, not connecting";
        // Reported through the event loop, as the other outcomes are, instead of inside the
        // caller's execute() call.
        QMetaObject::invokeMethod(this, [this] { report(false); }, Qt::QueuedConnection);
        return;
    }
    // the pin is the only trust anchor: no system certificate authority counts
    QSslConfiguration conf = m_socket->sslConfiguration();
    conf.setCaCertificates({m_pin});
    // With VerifyPeer, a peer that cannot be verified fails the handshake unless sslErrors()
    // ignores the errors.
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_socket->setSslConfiguration(conf);
    // Started before connecting, so a host that never answers still ends in timedOut().
    m_timer.start();
    m_socket->connectToHostEncrypted(m_host, quint16(m_port), QIODevice::ReadWrite,
                                     QAbstractSocket::AnyIPProtocol);
}

void netclient::cancel()
{
    m_reported = true;
}

bool netclient::peer_matches_pin() const
{
    // Compares DER bytes exactly, so a reissued certificate does not match even if it carries the
    // same key.
    return !m_pin.isNull() && m_socket && m_socket->peerCertificate().toDer() == m_pin.toDer();
}

void netclient::socketStateChanged(QAbstractSocket::SocketState state)
{
    qCDebug(lc_cloud) << "socketStateChanged" << m_state << "to" << state;
    m_state = state;
}

void netclient::sslErrors(const QList<QSslError>& errors)
{
    m_ssl_errors = errors;
    // Errors are ignored only when the presented certificate is byte for byte the pin.
    if (!peer_matches_pin()) {
        // left unignored, the handshake fails and the error is reported
        qCritical() << "sslErrors: peer certificate differs from the pinned certificate";
        return;
    }
    qCritical() << "sslErrors" << "ignoring errors:";
    for (const QSslError& e : errors)
        qCritical() << e.errorString();
    m_socket->ignoreSslErrors(errors);
}

void netclient::socketEncrypted()
{
    // Checked again because a handshake can succeed without sslErrors() being raised; aborting
    // here means the request is not written.
    if (!peer_matches_pin()) {
        qCritical() << "certificate MISMATCH! Possible MITM attack attempted!";
        m_socket->abort();
        return;
    }
    // The request is sent as one line, so a missing trailing newline is added.
    if (!m_request.endsWith('\n'))
        m_request.append('\n');
    const qint64 written = m_socket->write(m_request);
    // the request carries the credential digest: its size only
    qCDebug(lc_cloud) << "SOCKET TX:" << written;
}

void netclient::drain()
{
    // m_socket is a QPointer; once the socket scheduled by report() is gone, this returns at once.
    if (!m_socket || m_socket->bytesAvailable() <= 0)
        return;
    const QByteArray bytes = m_socket->readAll();
    // answers carry personal data: their size only
    qCDebug(lc_cloud) << "socketReadyRead" << "rx: " << bytes.size() << "bytes";
    m_response.append(bytes);
}

void netclient::socketReadyRead()
{
    drain();
}

void netclient::socketError(QAbstractSocket::SocketError error)
{
    // Bytes still buffered are taken in before the outcome is judged.
    drain();
    m_last_error = error;
    if (m_reported)
        return;
    // A host that sends 120 bytes and then closes gives RemoteHostClosedError with a non-empty
    // response, which is success; a close with nothing received, or any other error, is a failure.
    report(error == QAbstractSocket::RemoteHostClosedError && !m_response.isEmpty());
}

void netclient::socketDisconnected()
{
    qCDebug(lc_cloud) << "socket disconnected";
    drain();
    // The disconnect can arrive after socketError() has already reported; nothing more is emitted
    // then.
    if (!m_reported)
        report(!m_response.isEmpty());
}

void netclient::timedOut()
{
    if (!m_reported) {
        qWarning() << "netclient: no answer within" << m_timer.interval() << "ms";
        drain();
        m_last_error = QAbstractSocket::SocketTimeoutError;
        report(false);
    }
    // The socket is aborted even after cancel(), so a cancelled connection ends at the time-out at
    // the latest.
    if (m_socket)
        m_socket->abort();
}

void netclient::report(bool success)
{
    // Error, disconnect and time-out can all reach this point for one connection.
    if (m_reported)
        return;
    m_reported = true;
    m_success = success;
    m_timer.stop();
    emit finished(success, m_last_error, m_response);
    // deleteLater, because report() can run inside a handler of the socket's own signals.
    if (m_socket)
        m_socket->deleteLater();
}
