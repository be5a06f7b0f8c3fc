/*
 * Bluetooth RFCOMM byte channel: Qt's socket makes the connection and raises the base channel's
 * connected and error signals. Once connected, writes, readiness waits and reads go straight to
 * the socket's descriptor through vx_fdio. The descriptor is only used while open; without it,
 * write returns -1 and waitReadable false. The peer-closed flag is cleared only by open and is
 * handed to vx_fdio::read_available; once it is set, isOpen reports false.
 */
#include "vx_rfcommchannel.h"

#include "vx_fdio.h"

#include <QBluetoothUuid>


vx_rfcommchannel::vx_rfcommchannel(QObject* parent)
    : vx_bytechannel(parent), m_socket(new QBluetoothSocket(QBluetoothServiceInfo::RfcommProtocol, this))
{
    connect(m_socket, &QBluetoothSocket::connected, this, &vx_bytechannel::connected);
    // QOverload picks the error signal over Qt's same-named getter; subscribers get the socket's
    // message text, not the enum.
    connect(m_socket, QOverload<QBluetoothSocket::SocketError>::of(&QBluetoothSocket::error), this,
            [this](QBluetoothSocket::SocketError) { emit errorOccurred(m_socket->errorString()); });
}

vx_rfcommchannel::~vx_rfcommchannel()
{
    close();
}

void vx_rfcommchannel::open(const QBluetoothDeviceInfo& device, const QBluetoothServiceInfo& service)
{
    m_peer_closed = false;
    // A valid service record is used as is; otherwise the link goes to the device address and the
    // standard SerialPort UUID.
    if (service.isValid())
        m_socket->connectToService(service, QIODevice::ReadWrite);
    else
        m_socket->connectToService(device.address(), QBluetoothUuid(QBluetoothUuid::SerialPort),
                                   QIODevice::ReadWrite);
}

qint64 vx_rfcommchannel::write(const QByteArray& bytes)
{
    const int fd = int(m_socket->socketDescriptor());
    if (!isOpen() || fd < 0)
        return -1;
    return vx_fdio::write_all(fd, bytes);
}

bool vx_rfcommchannel::waitReadable(int ms)
{
    if (!isOpen())
        return false;
    // Bytes already in Qt's buffer count as readable even when the descriptor has nothing more.
    if (m_socket->bytesAvailable() > 0)
        return true;
    const int fd = int(m_socket->socketDescriptor());
    return fd >= 0 && vx_fdio::wait_readable(fd, ms);
}

QByteArray vx_rfcommchannel::readAvailable()
{
    // bytes the socket took in while the event loop ran come first
    QByteArray out = m_socket->readAll();
    const int fd = int(m_socket->socketDescriptor());
    if (isOpen() && fd >= 0)
        out.append(vx_fdio::read_available(fd, m_peer_closed));
    return out;
}

void vx_rfcommchannel::close()
{
    // abort drops the connection at once and discards unsent data; the destructor relies on this
    // to leave no open socket behind.
    if (m_socket->isOpen())
        m_socket->abort();
}

bool vx_rfcommchannel::isOpen() const
{
    return !m_peer_closed && m_socket->isOpen();
}
