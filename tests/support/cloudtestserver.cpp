/*
 * Runs a TLS server on a free localhost port that answers one request line per connection. start()
 * builds a certificate and key first, optionally from another server's identity, and then listens.
 * Each accepted connection gets a QSslSocket that collects bytes up to the first line feed and
 * passes that line to on_request. on_request asks answer_for (which subclasses override) for the
 * answer, then either sends it at once or keeps it while hold_answers is on. send_answer applies
 * the chosen behaviour: one write and close, split writes, close without an answer, or silence.
 * Every byte received is also appended to m_received.
 */
#include "cloudtestserver.h"

#include "cloud/netresponse.h"

#include <QPointer>
#include <QSslSocket>
#include <QTimer>

#include <memory>

cloudtestserver::cloudtestserver(QObject* parent)
    : QTcpServer(parent)
{
    // Default answer, so a server nobody has configured still replies with success and timestamp
    // 1.
    set_response(rs_success, 1);
}

bool cloudtestserver::make_identity(const cloudtestserver* issuer)
{
    // The identity is made before listening, so no connection can arrive before the socket has a
    // certificate to present.
    if (!m_identity.generate(issuer ? &issuer->m_identity : nullptr)) {
        m_error = m_identity.error();
        return false;
    }
    m_certificate = m_identity.certificate();
    m_key = m_identity.key();
    return true;
}

bool cloudtestserver::start(const cloudtestserver* issuer)
{
    if (!make_identity(issuer))
        return false;
    // Port 0 lets the system choose a free port.
    if (!listen(QHostAddress::LocalHost, 0)) {
        m_error = errorString();
        return false;
    }
    return true;
}

void cloudtestserver::set_response(int response_type, qint64 timestamp, const QString& datab64)
{
    netresponse r;
    r.set(QStringLiteral("response_type"), response_type);
    r.set(QStringLiteral("timestamp"), timestamp);
    // A null datab64 is written as an empty string, so the field is always present in the
    // serialized line.
    r.set(QStringLiteral("datab64"), datab64.isNull() ? QStringLiteral("") : datab64);
    m_answer = r.serialize(true);
}

// The base class gives every request the same stored answer and ignores the request line.
QByteArray cloudtestserver::answer_for(const QByteArray&)
{
    return m_answer;
}

void cloudtestserver::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    // A descriptor the socket cannot take is dropped along with the socket.
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    ++m_connections;
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    // The server asks for no client certificate.
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    // the request line so far; complete once its line feed has arrived
    auto buffer = std::make_shared<QByteArray>();
    auto complete = std::make_shared<bool>(false);
    connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer, complete] {
        const QByteArray bytes = socket->readAll();
        m_received.append(bytes);
        if (*complete)
            return; // one request per connection
        // Example: a read of "abc\nxyz" gives end 3, so "abc" completes the line without its line
        // feed, and "xyz" is counted only in m_received.
        const int end = bytes.indexOf('\n'); // only the new bytes: large pushes stay linear
        buffer->append(end < 0 ? bytes : bytes.left(end));
        if (end >= 0) {
            *complete = true;
            on_request(socket, *buffer);
        }
    });
    // The socket is deleted once the client or the server closes the connection.
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    socket->startServerEncryption();
}

void cloudtestserver::on_request(QSslSocket* socket, const QByteArray& line)
{
    m_request_lines.append(line);
    // m_writes counts only the writes made for the latest request.
    m_writes = 0;
    const QByteArray answer = answer_for(line) + '\n';
    if (m_hold) {
        // A held answer keeps a QPointer, so an answer whose socket is destroyed before release is
        // skipped.
        m_held.append({QPointer<QSslSocket>(socket), answer});
        return;
    }
    send_answer(socket, answer);
}

void cloudtestserver::hold_answers(bool held)
{
    m_hold = held;
    if (held)
        return;
    // The list is copied and cleared before sending, so held answers go out once each, in the
    // order the requests arrived.
    const QList<held_answer> kept = m_held;
    m_held.clear();
    for (const held_answer& h : kept) {
        if (h.socket)
            send_answer(h.socket, h.answer);
    }
}

void cloudtestserver::send_answer(QSslSocket* socket, const QByteArray& answer)
{
    switch (m_behaviour) {
    case behaviour::answer:
        socket->write(answer);
        ++m_writes;
        // disconnectFromHost lets pending data be written before the connection closes.
        socket->disconnectFromHost();
        break;
    case behaviour::split_answer:
        // three writes 20 ms apart, so that the client reads the line in pieces
        write_split(socket, answer, qMax(1, (answer.size() + 2) / 3));
        break;
    case behaviour::close_without_answer:
        socket->disconnectFromHost();
        break;
    // No write and no close: the connection stays open until the client gives up.
    case behaviour::stall:
        break;
    }
}

void cloudtestserver::write_split(QSslSocket* socket, QByteArray rest, int piece)
{
    socket->write(rest.left(piece));
    // Each piece is flushed right away, so the client receives it as a separate read.
    socket->flush();
    ++m_writes;
    rest.remove(0, piece);
    if (rest.isEmpty()) {
        socket->disconnectFromHost();
        return;
    }
    // If the socket is destroyed before the timer fires, the rest of the answer is dropped.
    QPointer<QSslSocket> guard(socket);
    QTimer::singleShot(20, this, [this, guard, rest, piece] {
        if (guard)
            write_split(guard, rest, piece);
    });
}
