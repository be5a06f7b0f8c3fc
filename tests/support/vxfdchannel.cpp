/*
 * Byte channel over a raw descriptor: open() defers to the opener, attach() stores the descriptor
 * and schedules connected(), and reads and writes go through vx_fdio only while isOpen().
 */
#include "vxfdchannel.h"

#include <QMetaObject>

#include "devices/port/vx_fdio.h"

#include <unistd.h>

vxfdchannel::vxfdchannel(QObject* parent, opener open) : vx_bytechannel(parent), m_opener(std::move(open)) {}

vxfdchannel::~vxfdchannel()
{
    close();
}

void vxfdchannel::attach(int fd)
{
    m_fd = fd;
    // Clearing the flag lets a channel whose peer had closed become open again with a new
    // descriptor.
    m_peer_closed = false;
    // a socket reports its connection from the event loop, never inside open()
    QMetaObject::invokeMethod(this, &vx_bytechannel::connected, Qt::QueuedConnection);
}

void vxfdchannel::open(const QBluetoothDeviceInfo&, const QBluetoothServiceInfo&)
{
    m_opener(this);
}

qint64 vxfdchannel::write(const QByteArray& bytes)
{
    return isOpen() ? vx_fdio::write_all(m_fd, bytes) : -1;
}

bool vxfdchannel::waitReadable(int ms)
{
    return isOpen() && vx_fdio::wait_readable(m_fd, ms);
}

QByteArray vxfdchannel::readAvailable()
{
    // read_available sets m_peer_closed when the far end has gone, and isOpen() is false from then
    // on. close() still closes the descriptor because it tests m_fd alone.
    return isOpen() ? vx_fdio::read_available(m_fd, m_peer_closed) : QByteArray();
}

void vxfdchannel::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}
