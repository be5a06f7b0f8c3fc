#pragma once

#include "testtlsidentity.h"

#include <QByteArray>
#include <QHash>
#include <QSslCertificate>
#include <QStringList>
#include <QTcpServer>

class QSslSocket;

// A loopback stand-in for the software-update host: HTTPS on 127.0.0.1 at an
// ephemeral port with a certificate generated for this server alone. It serves
// a table of path -> body, records the paths it was asked for, and can be told
// to misbehave per path. trust() adds its certificate to the default TLS
// configuration, so clients verify the peer as usual.
class updatetestserver : public QTcpServer
{
    Q_OBJECT

public:
    enum class behaviour {
        answer,               // 200 with the body
        stall,                // read the request and never answer or close
        close_without_answer, // close after the request, write nothing
        http_error,           // 500 with a short error page
        empty_body,           // 200 without content
        no_line_feed,         // 200 with the body's line feeds removed
        wrong_content,        // 200 with the body's first byte changed
        slow_body,            // 200 with the body in small pieces 100 ms apart
    };

    explicit updatetestserver(QObject* parent = nullptr);

    // generates the identity and starts listening; false with error() on failure
    bool start();
    QString error() const { return m_error; }
    quint16 port() const { return serverPort(); }
    // "localhost:<port>", the value of the host setting
    QString host() const;
    QSslCertificate certificate() const { return m_identity.certificate(); }
    // makes clients that use the default TLS configuration accept this server
    void trust() const;

    // path as requested, for example "/update/version"
    void set_answer(const QByteArray& path, const QByteArray& body, behaviour b = behaviour::answer);
    void set_behaviour(const QByteArray& path, behaviour b);

    // request paths in the order they arrived
    QList<QByteArray> requests() const { return m_requests; }
    int count(const QByteArray& path) const { return m_requests.count(path); }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void on_request(QSslSocket* socket, const QByteArray& path);
    void write_slowly(QSslSocket* socket, QByteArray rest);

    struct entry
    {
        QByteArray body;
        behaviour how = behaviour::answer;
    };

    testtlsidentity m_identity;
    QString m_error;
    QHash<QByteArray, entry> m_table;
    QList<QByteArray> m_requests;
};
