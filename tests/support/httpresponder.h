#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

// A loopback HTTP server for one test: records the request line of every
// request and answers each with the scripted status and body, then closes.
class httpresponder : public QObject
{
    Q_OBJECT

public:
    explicit httpresponder(QObject* parent = nullptr);

    quint16 port() const { return m_server.serverPort(); }
    void answer(int status, const QByteArray& body);

    QList<QByteArray> request_lines;

private:
    void serve(QTcpSocket* socket);

    QTcpServer m_server;
    int m_status = 200;
    QByteArray m_body = "OK";
};
