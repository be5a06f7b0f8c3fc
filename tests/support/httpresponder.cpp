/*
 * Serves plain HTTP on a localhost port the system chooses. Each connection's request is buffered
 * until the blank line that ends its headers, and its first line goes into request_lines. The
 * reply uses the status and body last set by answer().
 */
#include "httpresponder.h"

#include <QTcpSocket>

httpresponder::httpresponder(QObject* parent)
    : QObject(parent)
{
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

void httpresponder::answer(int status, const QByteArray& body)
{
    m_status = status;
    m_body = body;
}

void httpresponder::serve(QTcpSocket* socket)
{
    // Each connection has its own buffer, freed when its socket is destroyed.
    auto* received = new QByteArray;
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QObject::destroyed, [received] { delete received; });
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, received] {
        received->append(socket->readAll());
        // Any request body is ignored; the reply is sent as soon as the headers end.
        if (!received->contains("\r\n\r\n"))
            return;
        request_lines << received->left(received->indexOf("\r\n"));
        received->clear();
        // Status 200 gets the reason "OK", and any other status gets "Error".
        QByteArray response = "HTTP/1.1 " + QByteArray::number(m_status)
            + (m_status == 200 ? " OK" : " Error") + "\r\nContent-Type: text/plain\r\nContent-Length: "
            + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body;
        socket->write(response);
        socket->disconnectFromHost();
    });
}
