#pragma once

#include <QByteArray>
#include <QObject>
#include <QSslCertificate>
#include <QString>

class protocol;
class QSslSocket;

// Blocking client of the legacy cloud line protocol over one TCP connection:
// connect, write a request, read an answer line or a multi-line answer closed by
// the line "OK", disconnect. The link is TLS unless plain TCP is allowed by
// cloudconnectionsettings; nothing is written before the peer is checked.
// Every failure is thrown as a cloud_exception naming its kind. A connection
// and its socket belong to the thread that created them.
class cloudconnection : public QObject
{
    Q_OBJECT

public:
    // longest line accepted from the host; a longer one is a protocol error
    static constexpr int max_line_bytes = 16 * 1024 * 1024;

    cloudconnection(const QString& host, int port, unsigned int timeout_ms, QObject* parent = nullptr);
    ~cloudconnection() override;

    void sock_connect();
    void sock_disconnect();

    // the next line with its line feed; without one only after the host closed
    // the connection in the middle of a line. Each byte is the character of the
    // same code.
    QString readLineStr();
    // the next line as the bytes received
    QByteArray readLine();
    // lines up to and including the line "OK", as the bytes received
    QByteArray readMultiLine();

    void writeByteArray(const QByteArray& bytes);
    void writeLine(const QString& text);

    [[noreturn]] void throw_socket_error();

    protocol* proto() const { return m_proto; }

signals:
    void onDataIO(unsigned int num_bytes);

private:
    QByteArray read_line_bytes();
    bool take_line_from_carry(QByteArray& line);
    void start_tls();

    QString m_host;
    int m_port;
    unsigned int m_timeout_ms;
    QSslSocket* m_socket;
    protocol* m_proto;
    bool m_connected = false;
    // bytes received behind the last line, served before the socket is read again
    QByteArray m_carry;
    int m_carry_pos = 0;
    // the host's end of the stream has been reported once as a read of 0 bytes
    bool m_end_reported = false;
    QSslCertificate m_pin;
    bool m_allow_plain = false;
};
