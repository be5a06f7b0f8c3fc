/*
 * Serves HTTPS on the loopback interface with a generated certificate, one request per connection.
 * Each accepted descriptor becomes a server-side QSslSocket whose readyRead handler gathers the
 * request head up to the blank line and passes the path to on_request(). on_request() records the
 * path, looks it up, reshapes the status and body by the entry's behaviour and answers with
 * Connection: close. slow_body answers go out through write_slowly() on a timer.
 */
#include "updatetestserver.h"

#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

#include <memory>

updatetestserver::updatetestserver(QObject* parent)
    : QTcpServer(parent)
{
}

bool updatetestserver::start()
{
    if (!m_identity.generate()) {
        m_error = m_identity.error();
        return false;
    }
    // Port 0 lets the system pick a free port, which port() and host() then report.
    if (!listen(QHostAddress::LocalHost, 0)) {
        m_error = errorString();
        return false;
    }
    return true;
}

QString updatetestserver::host() const
{
    return QStringLiteral("localhost:%1").arg(port());
}

void updatetestserver::trust() const
{
    // This changes the process-wide default, so every socket created later with the default
    // configuration accepts this certificate.
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.addCaCertificate(m_identity.certificate());
    QSslConfiguration::setDefaultConfiguration(conf);
}

void updatetestserver::set_answer(const QByteArray& path, const QByteArray& body, behaviour b)
{
    m_table[path] = entry{body, b};
}

void updatetestserver::set_behaviour(const QByteArray& path, behaviour b)
{
    // operator[] creates a missing entry with an empty body, so that path then gets a 200 rather
    // than a 404.
    m_table[path].how = b;
}

void updatetestserver::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(m_identity.certificate());
    socket->setPrivateKey(m_identity.key());
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    // the request head so far; one request per connection
    auto head = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::readyRead, this, [this, socket, head] {
        // Once a full head is held, later bytes on the connection are ignored.
        if (head->endsWith("\r\n\r\n"))
            return;
        head->append(socket->readAll());
        if (!head->contains("\r\n\r\n"))
            return;
        head->truncate(head->indexOf("\r\n\r\n") + 4);
        // "GET /path HTTP/1.1"
        const QList<QByteArray> words = head->left(head->indexOf("\r\n")).split(' ');
        // A request line without a space yields an empty path, which is looked up like any other.
        on_request(socket, words.value(1));
    });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    socket->startServerEncryption();
}

void updatetestserver::on_request(QSslSocket* socket, const QByteArray& path)
{
    m_requests.append(path);
    const auto it = m_table.constFind(path);
    // An unknown path is handled as a plain answer here and becomes a 404 after the switch.
    const entry e = it == m_table.constEnd() ? entry{} : it.value();
    QByteArray status = "200 OK";
    QByteArray body = e.body;
    switch (e.how) {
    case behaviour::stall:
        return;
    case behaviour::close_without_answer:
        socket->disconnectFromHost();
        return;
    case behaviour::http_error:
        status = "500 Internal Server Error";
        body = "server error\n";
        break;
    case behaviour::empty_body:
        body.clear();
        break;
    case behaviour::no_line_feed:
        body.replace('\n', "");
        break;
    case behaviour::wrong_content:
        // This flips bit 0x20 of the first byte, which for a letter changes its case; an empty
        // body becomes a single byte instead.
        if (!body.isEmpty())
            body[0] = char(body.at(0) ^ 0x20);
        else
            body = "x";
        break;
    case behaviour::answer:
    case behaviour::slow_body:
        break;
    }
    if (it == m_table.constEnd()) {
        status = "404 Not Found";
        body = "not found\n";
    }
    // Content-Length counts the body after its behaviour has changed it.
    const QByteArray head = "HTTP/1.1 " + status + "\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                            + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
    if (e.how == behaviour::slow_body) {
        socket->write(head);
        write_slowly(socket, body);
        return;
    }
    socket->write(head + body);
    socket->disconnectFromHost();
}

void updatetestserver::write_slowly(QSslSocket* socket, QByteArray rest)
{
    QPointer<QSslSocket> guard(socket);
    // Each piece is a twentieth of what is left, at least one byte, so the pieces shrink. A
    // 50-byte body starts with 2-byte pieces, and once fewer than 40 bytes remain it sends 1 byte
    // every 100 ms.
    const int piece = std::max(1, rest.size() / 20);
    socket->write(rest.left(piece));
    rest.remove(0, piece);
    if (rest.isEmpty()) {
        socket->disconnectFromHost();
        return;
    }
    QTimer::singleShot(100, this, [this, guard, rest] {
        // The guard ends the chain when the socket was deleted after a disconnect.
        if (guard)
            write_slowly(guard, rest);
    });
}
