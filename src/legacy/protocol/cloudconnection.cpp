/*
 * Carries the cloud line protocol over a TCP socket, normally with TLS, using blocking reads and
 * writes bounded by one time-out. The constructor takes the socket, an optional pinned certificate
 * and the plain-TCP switch from the current settings. sock_connect must succeed before lines can
 * be read. Reads split the stream into lines that end in a line feed and keep any bytes past a
 * line in a carry buffer for the next call. Socket failures become cloud_exception codes, and sent
 * data reaches the log only as a request type and a byte count.
 */
#include "cloudconnection.h"

#include "cloudconnectionsettings.h"
#include "common/logcategories.h"
#include "legacy/cloud_exception.h"
#include "protocol.h"

#include <QDebug>
#include <QSslConfiguration>
#include <QSslSocket>

#include <cstring>

namespace {

// The request type of an outgoing message for the log: the digits before its
// first "|", or "?"; the rest of the message (login digests, customer data)
// never reaches the log.
QByteArray type_field(const QByteArray& bytes)
{
    // E.g. "12|user|digest" gives "12"; no "|", an empty field or a non-digit such as "1a|" gives
    // "?".
    const int sep = bytes.indexOf('|');
    const QByteArray field = bytes.left(sep < 0 ? 0 : sep);
    if (field.isEmpty())
        return "?";
    for (char c : field)
        if (c < '0' || c > '9')
            return "?";
    return field;
}

} // namespace

cloudconnection::cloudconnection(const QString& host, int port, unsigned int timeout_ms, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_port(port)
    , m_timeout_ms(timeout_ms)
    , m_proto(new protocol())
{
    const cloudconnectionsettings settings = cloudconnectionsettings::current();
    // A factory from the settings may supply the socket and may return null, which sock_connect
    // and the writes turn into errors; the default socket is a child of this object.
    m_socket = settings.socket_factory ? settings.socket_factory(this) : new QSslSocket(this);
    m_pin = settings.pinned_certificate;
    m_allow_plain = settings.allow_plain;
    if (m_socket) {
        // a pinned peer is accepted whatever else the chain check says (self-signed,
        // another host name); any other peer fails the handshake
        connect(m_socket, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), this,
                [this](const QList<QSslError>& errors) {
                    if (!m_pin.isNull() && m_socket->peerCertificate().toDer() == m_pin.toDer())
                        m_socket->ignoreSslErrors(errors);
                });
    }
}

cloudconnection::~cloudconnection()
{
    delete m_proto;
    sock_disconnect();
}

void cloudconnection::sock_connect()
{
    qCDebug(lc_legacy) << "[cc] connecting";
    if (!m_socket)
        throw_socket_error();
    m_socket->connectToHost(m_host, quint16(m_port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (!m_socket->waitForConnected(int(m_timeout_ms)))
        throw_socket_error();
    // Plain mode skips TLS entirely; m_connected is set only when no step threw, since
    // throw_socket_error always throws.
    if (m_allow_plain)
        qWarning() << "[cc] plain TCP by setting: the connection to the cloud host is not encrypted";
    else
        start_tls();
    m_connected = true;
}

void cloudconnection::start_tls()
{
    if (!m_pin.isNull()) {
        QSslConfiguration conf = m_socket->sslConfiguration();
        conf.setCaCertificates({m_pin});
        conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
        m_socket->setSslConfiguration(conf);
    }
    m_socket->startClientEncryption();
    if (!m_socket->waitForEncrypted(int(m_timeout_ms))) {
        qWarning() << "[cc] TLS handshake failed:" << m_socket->errorString();
        throw_socket_error();
    }
    // The certificate is checked again after the handshake, so a peer that completed TLS through
    // some other chain is still refused.
    if (!m_pin.isNull() && m_socket->peerCertificate().toDer() != m_pin.toDer()) {
        qWarning() << "[cc] the cloud host did not present the pinned certificate";
        m_socket->abort();
        throw cloud_exception(CET_NO_INTERNET);
    }
}

void cloudconnection::sock_disconnect()
{
    qCDebug(lc_legacy) << "[cc] disconnecting";
    // Does nothing when never connected or already closed; errors during the close are swallowed,
    // since the destructor calls this.
    if (!m_connected)
        return;
    try {
        m_socket->disconnectFromHost();
        m_socket->close();
    } catch (...) {
    }
    m_connected = false;
}

void cloudconnection::throw_socket_error()
{
    m_connected = false;
    if (!m_socket)
        throw cloud_exception(CET_NO_INTERNET);
    // The error and its text are read before abort. Proxy errors map to CET_PROXY, a refused or
    // host-closed connection to CET_SERVER_OFFLINE, and everything else to CET_NO_INTERNET.
    const QAbstractSocket::SocketError error = m_socket->error();
    qWarning() << "[cc] socket error" << error << m_socket->errorString();
    m_socket->abort();
    switch (error) {
    case QAbstractSocket::ProxyConnectionRefusedError:
    case QAbstractSocket::ProxyConnectionClosedError:
    case QAbstractSocket::ProxyConnectionTimeoutError:
    case QAbstractSocket::ProxyNotFoundError:
    case QAbstractSocket::ProxyProtocolError:
        throw cloud_exception(CET_PROXY);
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::RemoteHostClosedError:
        throw cloud_exception(CET_SERVER_OFFLINE);
    default:
        throw cloud_exception(CET_NO_INTERNET);
    }
}

// m_carry holds bytes read past a line feed, and m_carry_pos marks the next unread one. E.g. with
// carry "A\nBC" at 0, the first call takes "A\n" and returns true; the next takes "BC", empties
// the carry and returns false, so the caller reads the rest of the line from the socket.
bool cloudconnection::take_line_from_carry(QByteArray& line)
{
    if (m_carry_pos >= m_carry.size())
        return false;
    const char* begin = m_carry.constData() + m_carry_pos;
    const int left = m_carry.size() - m_carry_pos;
    const void* lf = std::memchr(begin, '\n', size_t(left));
    const int take = lf ? int(static_cast<const char*>(lf) - begin) + 1 : left;
    line.append(begin, take);
    m_carry_pos += take;
    if (m_carry_pos >= m_carry.size()) {
        m_carry.clear();
        m_carry_pos = 0;
    }
    return lf != nullptr;
}

QByteArray cloudconnection::read_line_bytes()
{
    QByteArray line;
    if (take_line_from_carry(line)) {
        emit onDataIO(unsigned(line.size()));
        return line;
    }
    if (!m_connected)
        throw cloud_exception(CET_NOT_OPEN);

    char buffer[2049];
    for (;;) {
        std::memset(buffer, 0, sizeof buffer);
        qint64 n = 0;
        bool closed_by_host = false;
        if (m_socket->bytesAvailable() <= 0 && !m_socket->waitForReadyRead(int(m_timeout_ms))) {
            // The host ending the stream is reported once, as a read of 0 bytes;
            // after that, and on a time-out, no data is coming.
            const bool ended = m_socket->state() != QAbstractSocket::ConnectedState;
            if (!ended || m_end_reported)
                throw cloud_exception(CET_TIMEOUT);
            // A connection that closed for any reason other than the host ending it counts as a
            // read failure.
            if (m_socket->error() != QAbstractSocket::RemoteHostClosedError)
                throw cloud_exception(CET_READ_FAILED);
            m_end_reported = true;
            closed_by_host = true;
        }
        if (!closed_by_host)
            n = m_socket->read(buffer, 2048);
        qCDebug(lc_legacy) << "[cc] read:" << n << "bytes";
        if (n < 0)
            throw cloud_exception(CET_READ_FAILED);
        // A zero read, including the reported end, returns what has been gathered so far, which
        // may be an empty line.
        if (n == 0) {
            qCDebug(lc_legacy) << "[cc] read returned zero";
            break;
        }
        // A NUL byte in the data ends the connection as a protocol error.
        if (std::memchr(buffer, '\0', size_t(n))) {
            sock_disconnect();
            throw cloud_exception(CET_PROTOCOL);
        }
        const void* lf = std::memchr(buffer, '\n', size_t(n));
        const int take = lf ? int(static_cast<const char*>(lf) - buffer) + 1 : int(n);
        // The cap counts the line gathered so far plus this chunk's part up to its line feed.
        if (line.size() + take > max_line_bytes) {
            qWarning() << "[cc] line from the cloud host longer than" << max_line_bytes << "bytes";
            sock_disconnect();
            throw cloud_exception(CET_PROTOCOL);
        }
        line.append(buffer, take);
        if (lf) {
            // Bytes after the line feed are kept for the next call, which takes them before it
            // touches the socket.
            m_carry.append(buffer + take, int(n) - take);
            break;
        }
    }
    emit onDataIO(unsigned(line.size()));
    return line;
}

QString cloudconnection::readLineStr()
{
    return QString::fromLatin1(read_line_bytes());
}

QByteArray cloudconnection::readLine()
{
    return read_line_bytes();
}

QByteArray cloudconnection::readMultiLine()
{
    QByteArray answer;
    for (;;) {
        const QByteArray line = read_line_bytes();
        answer += line;
        // Ends only on a line that is exactly "OK\n", which is part of the answer; after the host
        // ends the stream, the next read throws CET_TIMEOUT.
        if (line == "OK\n")
            break;
    }
    // Emits the whole answer's size in addition to the per-line signals.
    emit onDataIO(unsigned(answer.size()));
    return answer;
}

void cloudconnection::writeByteArray(const QByteArray& bytes)
{
    const qint64 accepted = m_socket && m_socket->isOpen() ? m_socket->write(bytes) : -1;
    // accepted is -1 when there is no open socket, so that case also throws here, before the
    // socket is used below.
    if (accepted < bytes.size()) {
        qWarning().nospace() << "cloudconnection write failed (sent " << accepted << "/" << bytes.size()
                             << " bytes)";
        throw_socket_error();
    }
    if (m_socket->bytesToWrite() > 0 && !m_socket->waitForBytesWritten(int(m_timeout_ms)))
        throw_socket_error();
    qCDebug(lc_legacy).noquote() << "[cc] sent:" << QString::fromLatin1(type_field(bytes)) << bytes.size() << "bytes";
    emit onDataIO(unsigned(bytes.size()));
}

void cloudconnection::writeLine(const QString& text)
{
    const QString line = text + QLatin1Char('\n');
    writeByteArray(line.toUtf8());
    emit onDataIO(unsigned(line.size()));
}
