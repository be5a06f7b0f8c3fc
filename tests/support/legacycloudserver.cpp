/*
 * Runs a scripted TLS or plain TCP server for tests on a thread of its own. start creates the
 * listener, moves it onto m_thread and has it listen there in a blocking call, so the port is
 * known when start returns. Each accepted descriptor becomes a socket owned by the listener, whose
 * bytes are recorded and cut into request lines. Each complete line is answered either by an
 * attached legacycloudstate or by the next scripted reply, which is sent whole, in chunks,
 * followed by a close, or not at all. Recorded data sits behind m_lock because tests read it from
 * their own thread.
 */
#include "legacycloudserver.h"

#include "legacycloudstate.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QPointer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

#include <memory>

// Hands each accepted descriptor straight to the owning server, so the socket is created and set
// up on the listener's thread instead of waiting as a pending connection.
class legacycloudlistener : public QTcpServer
{
public:
    explicit legacycloudlistener(legacycloudserver* owner)
        : m_owner(owner)
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override { m_owner->accept(descriptor); }

private:
    legacycloudserver* m_owner;
};

legacycloudserver::legacycloudserver()
{
    m_thread.setObjectName(QStringLiteral("legacycloudserver"));
}

legacycloudserver::~legacycloudserver()
{
    // The listener is deleted on its own thread, and the call blocks until that is done before the
    // thread is stopped; its sockets are its children and go with it.
    if (m_listener)
        QMetaObject::invokeMethod(m_listener, [this] { delete m_listener; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

bool legacycloudserver::start(mode m)
{
    m_mode = m;
    // Only TLS mode needs the identity; when it fails, no listener is created and the thread is
    // not started.
    if (m == mode::tls && !m_identity.generate()) {
        m_error = m_identity.error();
        return false;
    }
    m_listener = new legacycloudlistener(this);
    m_listener->moveToThread(&m_thread);
    m_thread.start();
    bool ok = false;
    // Blocking until the listener's thread has run the lambda means ok, m_port and m_error are set
    // when start returns; port 0 asks for an ephemeral port.
    QMetaObject::invokeMethod(
        m_listener,
        [this, &ok] {
            ok = m_listener->listen(QHostAddress::LocalHost, 0);
            m_port = m_listener->serverPort();
            if (!ok)
                m_error = m_listener->errorString();
        },
        Qt::BlockingQueuedConnection);
    return ok;
}

void legacycloudserver::add_reply(const reply& r)
{
    QMutexLocker lock(&m_lock);
    m_replies.append(r);
}

void legacycloudserver::add_reply(const QByteArray& bytes, fault how)
{
    reply r;
    r.bytes = bytes;
    r.how = how;
    add_reply(r);
}

void legacycloudserver::set_state(legacycloudstate* state)
{
    QMutexLocker lock(&m_lock);
    m_state = state;
}

void legacycloudserver::set_close_on_connect(bool on)
{
    QMutexLocker lock(&m_lock);
    m_close_on_connect = on;
}

QByteArray legacycloudserver::received() const
{
    QMutexLocker lock(&m_lock);
    return m_received;
}

QList<QByteArray> legacycloudserver::request_lines() const
{
    QMutexLocker lock(&m_lock);
    return m_request_lines;
}

int legacycloudserver::connection_count() const
{
    QMutexLocker lock(&m_lock);
    return m_connections;
}

void legacycloudserver::accept(qintptr descriptor)
{
    // Parented to the listener, so the socket lives on the listener's thread and is deleted with
    // it.
    auto* socket = new QSslSocket(m_listener);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    bool close_now;
    {
        QMutexLocker lock(&m_lock);
        ++m_connections;
        close_now = m_close_on_connect;
        if (m_state)
            m_state->connection_opened(socket);
    }
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    // The connection still counts and still opens a session in the state before it is closed.
    if (close_now) {
        socket->disconnectFromHost();
        return;
    }
    // Bytes after the last newline of one read are kept here and completed by later reads, so a
    // line split across packets yields one request line without its newline. Example: reads "1|a"
    // then "b|\n" give the single line "1|ab|".
    auto line = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::readyRead, socket, [this, socket, line] {
        const QByteArray bytes = socket->readAll();
        {
            QMutexLocker lock(&m_lock);
            m_received.append(bytes);
        }
        // every complete request line gets the next reply
        int from = 0;
        for (int lf = bytes.indexOf('\n'); lf >= 0; lf = bytes.indexOf('\n', from)) {
            line->append(bytes.mid(from, lf - from));
            from = lf + 1;
            on_request_line(socket, *line);
            line->clear();
        }
        line->append(bytes.mid(from));
    });
    // Encryption starts only after the handlers are connected; VerifyNone means no certificate is
    // asked of the client.
    if (m_mode == mode::tls) {
        socket->setLocalCertificate(m_identity.certificate());
        socket->setPrivateKey(m_identity.key());
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        socket->startServerEncryption();
    }
}

void legacycloudserver::on_request_line(QSslSocket* socket, const QByteArray& request_line)
{
    reply r;
    bool have = false;
    legacycloudstate* state;
    {
        QMutexLocker lock(&m_lock);
        m_request_lines.append(request_line);
        state = m_state;
    }
    // With a state attached, the scripted replies are neither used nor consumed.
    if (state) {
        const legacycloudstate::answer a = state->handle(socket, request_line);
        if (!a.bytes.isEmpty())
            socket->write(a.bytes);
        if (a.close)
            socket->disconnectFromHost();
        return;
    }
    {
        QMutexLocker lock(&m_lock);
        if (!m_replies.isEmpty()) {
            r = m_replies.takeFirst();
            have = true;
        }
    }
    if (have)
        send(socket, r);
}

void legacycloudserver::send(QSslSocket* socket, const reply& r)
{
    switch (r.how) {
    case fault::none:
        socket->write(r.bytes);
        break;
    case fault::split:
        // The piece size is the length divided by chunks, rounded up. Example: 10 bytes in 3
        // chunks gives pieces of 4, so writes of 4, 4 and 2 bytes, delay_ms apart.
        write_chunks(socket, r.bytes, qMax(1, (r.bytes.size() + r.chunks - 1) / qMax(1, r.chunks)), r.delay_ms);
        break;
    case fault::close_after:
        socket->write(r.bytes);
        socket->disconnectFromHost();
        break;
    // Nothing is written and the socket stays open until the client gives up.
    case fault::stall:
        break;
    }
}

void legacycloudserver::write_chunks(QSslSocket* socket, QByteArray rest, int piece, int delay_ms)
{
    // Writes one piece now and schedules the rest on a timer bound to the socket; the guard ends
    // the chain if the socket was deleted after a disconnect in the meantime.
    socket->write(rest.left(piece));
    socket->flush();
    rest.remove(0, piece);
    if (rest.isEmpty())
        return;
    QPointer<QSslSocket> guard(socket);
    QTimer::singleShot(delay_ms, socket, [this, guard, rest, piece, delay_ms] {
        if (guard)
            write_chunks(guard, rest, piece, delay_ms);
    });
}
