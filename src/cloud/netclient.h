#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <QTimer>

class QSslSocket;

// Carries one request line to the cloud host over TLS and brings back every byte
// the host sends until it closes. The host must present exactly the pinned
// certificate (cloudsettings); nothing is written before that is checked. A
// request that gets no answer within the time-out ends as a failure. The outcome
// is reported once through finished(); a transport serves one request.
class netclient : public QObject
{
    Q_OBJECT

public:
    // pin and time-out are taken from cloudsettings::current()
    netclient(QObject* parent, const QString& host, int port, const QByteArray& request);

    QAbstractSocket::SocketState getState() const { return m_state; }
    bool get_success() const { return m_success; }
    QString get_data_out() const; // response text up to its first NUL
    QString get_data_in() const;  // request text up to its first NUL
    QList<QSslError> get_ssl_errors() const { return m_ssl_errors; }

public slots:
    void execute();
    // no finished() follows; the connection runs out (at the latest at the time-out)
    void cancel();

signals:
    // success: at least one byte arrived before the host ended the connection
    void finished(bool success, QAbstractSocket::SocketError error, QByteArray output);

private slots:
    void socketStateChanged(QAbstractSocket::SocketState state);
    void socketEncrypted();
    void socketReadyRead();
    void socketError(QAbstractSocket::SocketError error);
    void socketDisconnected();
    void sslErrors(const QList<QSslError>& errors);
    void timedOut();

private:
    bool peer_matches_pin() const;
    void drain();
    void report(bool success);

    QString m_host;
    int m_port;
    bool m_reported = false;
    QAbstractSocket::SocketState m_state = QAbstractSocket::UnconnectedState;
    QAbstractSocket::SocketError m_last_error = QAbstractSocket::UnknownSocketError;
    bool m_success = false;
    QByteArray m_request;
    QByteArray m_response;
    QPointer<QSslSocket> m_socket;
    QSslCertificate m_pin;
    QTimer m_timer{this};
    QList<QSslError> m_ssl_errors;
};
