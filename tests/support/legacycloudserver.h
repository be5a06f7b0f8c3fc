#pragma once

#include "testtlsidentity.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QThread>

class QSslSocket;
class legacycloudstate;
class QTcpServer;

// A loopback stand-in for the legacy cloud server: listens on 127.0.0.1 at an
// ephemeral port on a thread of its own (the client under test blocks its
// thread), speaks TLS with a key and certificate made by `openssl` for this
// server alone, or plain TCP. It records every byte and every request line it
// receives and answers each request line with the next scripted reply.
class legacycloudserver : public QObject
{
    Q_OBJECT

public:
    enum class mode { tls, plain };
    enum class fault {
        none,        // the reply in one write
        split,       // the reply in chunks, delay_ms apart
        close_after, // the reply (a partial answer, or none) in one write, then close
        stall,       // never reply, never close
    };
    struct reply
    {
        QByteArray bytes;
        fault how = fault::none;
        int chunks = 3;
        int delay_ms = 30;
    };

    legacycloudserver();
    ~legacycloudserver() override;

    // false with error() when the identity or the listening socket fails
    bool start(mode m = mode::tls);
    QString error() const { return m_error; }
    quint16 port() const { return m_port; }
    QSslCertificate certificate() const { return m_identity.certificate(); }

    // replies in the order of the request lines; without one left a request
    // gets no reply
    void add_reply(const reply& r);
    void add_reply(const QByteArray& bytes, fault how = fault::none);
    // closes every connection as soon as it is accepted, before a word
    void set_close_on_connect(bool on);
    // stateful mode: state answers every request line instead of the script
    // (it must outlive the server's connections)
    void set_state(legacycloudstate* state);

    QByteArray received() const;
    QList<QByteArray> request_lines() const;
    int connection_count() const;

private:
    void accept(qintptr descriptor);
    void on_request_line(QSslSocket* socket, const QByteArray& request_line);
    void send(QSslSocket* socket, const reply& r);
    void write_chunks(QSslSocket* socket, QByteArray rest, int piece, int delay_ms);

    friend class legacycloudlistener;

    testtlsidentity m_identity;
    QString m_error;
    mode m_mode = mode::tls;
    quint16 m_port = 0;
    QThread m_thread;
    QTcpServer* m_listener = nullptr; // lives on m_thread

    mutable QMutex m_lock; // guards everything below
    QList<reply> m_replies;
    bool m_close_on_connect = false;
    QByteArray m_received;
    QList<QByteArray> m_request_lines;
    int m_connections = 0;
    legacycloudstate* m_state = nullptr;
};
