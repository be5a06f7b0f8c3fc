/*
 * Keeps one Bluetooth serial link to a photometer and offers blocking line and byte reads on it.
 * init either opens the channel at once for a paired device, or requests pairing and opens the
 * channel from the pairing result. The channel's connected notification then emits io_ready. Reads
 * consume m_rx from m_rxpos and refill it through _waitfordata. A channel error or a peer close
 * releases the channel, after which every wait fails at once, so _recvLn throws socketexception
 * and _recvChar returns 0.
 */
#include "vx_connection.h"

#include "common/logcategories.h"
#include "devices/port/vx_bytechannel.h"
#include "devices/port/vx_pairing.h"
#include "devices/port/vx_portfactory.h"
#include "model/pacing.h"
#include "vexametexception.h"

#include <QDebug>
#include <QElapsedTimer>

#include <algorithm>

namespace {
// a paced wait never drops below this, so a peer thread is never outrun
constexpr int wait_floor_ms = 200;
// Each refill inside _recvLn gets this budget whatever setTimeouts set, and every arrival of bytes
// starts a fresh one.
constexpr int line_wait_ms = 15000;
}

// Mode 1 opens by device info; the address text is also used to match pairing callbacks.
vx_connection::vx_connection(QObject* parent, const QBluetoothDeviceInfo& device)
    : QObject(parent), m_address(device.address().toString()), m_adapter(vx_portfactory::make_pairing(this)),
      m_device(device), m_mode(1)
{
}

vx_connection::vx_connection(QObject* parent, const QBluetoothServiceInfo& service)
    : QObject(parent), m_address(service.device().address().toString()),
      m_adapter(vx_portfactory::make_pairing(this)), m_service(service), m_device(service.device()), m_mode(2)
{
}

vx_connection::~vx_connection() = default;

// The flag is ignored, and only success is signalled, through io_ready.
void vx_connection::init(bool)
{
    _init();
}
void vx_connection::send(const QString& line)
{
    _send(line);
}
void vx_connection::send_bytes(const unsigned char* data, unsigned int length)
{
    _send_bytes(QByteArray(reinterpret_cast<const char*>(data), int(length)));
}
QString vx_connection::recvLn()
{
    return _recvLn();
}
char vx_connection::recvChar()
{
    return _recvChar();
}
void vx_connection::setTimeouts(int first, int second)
{
    // Only _recvChar reads the first value, and _setTimeouts does nothing.
    m_timeout_first = first;
    m_timeout_second = second;
    _setTimeouts();
}
void vx_connection::clear()
{
    _clear();
}
void vx_connection::close()
{
    _close();
}

bool vx_connection::is_open() const
{
    // False after a release, since the QPointer is then null.
    return m_socket && m_socket->isOpen();
}

void vx_connection::_init()
{
    const QBluetoothAddress address(m_address);
    const QBluetoothLocalDevice::Pairing state = m_adapter->pairingStatus(address);
    qCDebug(lc_devices) << "[BTCON] Connecting to" << m_address << " (current Pairingstatus:" << state << ")";
    // Otherwise pairing is requested; UniqueConnection keeps repeated init calls from wiring each
    // handler twice.
    if (state == QBluetoothLocalDevice::Paired) {
        _btconnect();
        return;
    }
    connect(m_adapter, &vx_pairing::pairingFinished, this, &vx_connection::_btpairing_result, Qt::UniqueConnection);
    connect(m_adapter, &vx_pairing::pairingDisplayConfirmation, this,
            &vx_connection::_btpairing_displayconfirmation, Qt::UniqueConnection);
    connect(m_adapter, &vx_pairing::pairingDisplayPinCode, this, &vx_connection::_btpairing_displaycode,
            Qt::UniqueConnection);
    // Set before the request so that a result delivered during requestPairing is still taken as
    // this link's.
    m_pairing_pending = true;
    m_adapter->requestPairing(address);
}

void vx_connection::_btpairing_result(const QBluetoothAddress& address, QBluetoothLocalDevice::Pairing pairing)
{
    qCDebug(lc_devices) << "[BTCON] Pairing callback from" << address.toString() << ". Pairingstatus" << pairing;
    // only the answer to this link's own request counts
    if (!m_pairing_pending || address != QBluetoothAddress(m_address))
        return;
    // Only Paired goes on to connect, so a failed pairing leaves the link closed and signals
    // nothing.
    m_pairing_pending = false;
    if (pairing == QBluetoothLocalDevice::Paired)
        _btconnect();
}

void vx_connection::_btpairing_displayconfirmation(const QBluetoothAddress& address, const QString& pin)
{
    qWarning() << "[BTCON] Received Pairing Confirmation" << pin << "from" << address.toString();
    // Confirm without asking only the pairing this link requested; any other
    // request reaching the adapter meanwhile is refused.
    const bool ours = m_pairing_pending && address == QBluetoothAddress(m_address);
    if (!ours)
        qWarning() << "[BTCON] Refused a pairing this link did not ask for:" << address.toString();
    m_adapter->pairingConfirmation(ours);
}

void vx_connection::_btpairing_displaycode(const QBluetoothAddress& address, const QString&)
{
    qWarning() << "[BTCON] Received Pairing Display Code" << address.toString();
}

void vx_connection::_btconnect()
{
    qCDebug(lc_devices) << "Connecting BTSOCKET";
    // Unread bytes of an earlier channel are dropped, and an old channel is deleted and followed
    // by a 100 ms pause.
    _clear();
    if (m_socket) {
        delete m_socket.data();
        pacing::sleep_ms(100);
    }
    m_socket = vx_portfactory::make_channel(this);
    connect(m_socket.data(), &vx_bytechannel::connected, this, &vx_connection::_btconnected);
    connect(m_socket.data(), &vx_bytechannel::errorOccurred, this, &vx_connection::_btsockerror);
    // Mode 2 passes an empty device info with the service, and mode 1 passes the device with an
    // empty service info.
    m_socket->open(m_mode == 2 ? QBluetoothDeviceInfo() : m_device,
                   m_mode == 2 ? m_service : QBluetoothServiceInfo());
}

void vx_connection::_btconnected()
{
    qCDebug(lc_devices) << "[BTCON] Connected to:" << m_address;
    emit io_ready();
}

void vx_connection::_btsockerror(const QString& text)
{
    qCDebug(lc_devices) << "[BTCON] ERROR: " << text;
    _releaseSocket();
}

// Closes and drops the channel; it is deleted once the notification that may
// be running inside it has returned.
void vx_connection::_releaseSocket()
{
    if (!m_socket)
        return;
    vx_bytechannel* s = m_socket.data();
    // Cleared first so that a re-entrant call returns early; disconnecting keeps the dying
    // channel's later signals away from this link.
    m_socket = nullptr;
    disconnect(s, nullptr, this, nullptr);
    if (s->isOpen())
        s->close();
    s->deleteLater();
}

void vx_connection::_send_bytes(const QByteArray& bytes)
{
    qCDebug(lc_devices) << "[BTCON] TX Queued:" << bytes;
    // Empty data or a channel that is not open is only logged, so the caller notices only when the
    // answer times out.
    if (bytes.isEmpty()) {
        qWarning() << "[BTCON] Tried to send empty data buffer!";
        return;
    }
    if (!m_socket || !m_socket->isOpen()) {
        qCritical() << "[BTCON] Socket no longer writable!";
        return;
    }
    const qint64 r = m_socket->write(bytes);
    if (r < 0)
        qCritical() << "[BTCON] Write returned -1!";
    else if (r == 0)
        qCritical() << "[BTCON] Write returned 0!";
    else if (r < bytes.size())
        qCritical() << "[BTCON] Write returned less than data length:" << r << " of " << bytes.size();
    else if (r > bytes.size())
        qWarning() << "[BTCON] Write returned MORE than data length:" << r << " of " << bytes.size();
    else
        qCDebug(lc_devices) << "[BTCON] Write success for data:" << bytes;
}

void vx_connection::_send(const QString& line)
{
    // Characters outside Latin-1 become '?' in toLatin1.
    _send_bytes(line.toLatin1());
}

void vx_connection::_close()
{
    // The channel object and the buffer stay; later waits see the channel closed and return false.
    if (m_socket && m_socket->isOpen())
        m_socket->close();
}

void vx_connection::_clear()
{
    m_rx.clear();
    m_rxpos = 0;
}

// Waits until bytes arrive or the peer closes, at most ms (paced, with a
// floor). A closed channel counts as a socket error: it is released and later
// reads fail at once.
bool vx_connection::_waitfordata(unsigned int ms)
{
    // Under 100 ms, or without an open channel, nothing is waited for, so a first timeout below
    // 100 makes _recvChar return 0 unless bytes are buffered.
    if (!m_socket || !m_socket->isOpen() || ms < 100)
        return false;
    // Example: if scaling gives 150, the wait lasts 200 ms; the loop spends the budget across
    // early returns of waitReadable.
    const int budget = std::max(pacing::scaled(int(ms)), wait_floor_ms);
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const int left = budget - int(clock.elapsed());
        if (left <= 0)
            return false;
        m_socket->waitReadable(left);
        const QByteArray bytes = m_socket->readAvailable();
        if (!bytes.isEmpty()) {
            // drop consumed bytes before growing the buffer
            if (m_rxpos > 0) {
                m_rx.remove(0, m_rxpos);
                m_rxpos = 0;
            }
            m_rx.append(bytes);
            qCDebug(lc_devices) << "[BTCON] RX: " << bytes;
            return true;
        }
        if (!m_socket->isOpen()) {
            qCDebug(lc_devices) << "[BTCON] ERROR: " << "peer closed the link";
            _releaseSocket();
            return false;
        }
    }
}

QString vx_connection::_recvLn()
{
    QString line;
    for (;;) {
        // Example: the bytes "12 ab\r\n" give "12 ab"; a partial line survives refills.
        while (m_rxpos < m_rx.size()) {
            const unsigned char c = static_cast<unsigned char>(m_rx.at(m_rxpos++));
            if (c == 13)
                continue;
            if (c == 10)
                return line;
            if (c == 0) {
                qCritical() << "_recvLn RX NULL";
                qCDebug(lc_devices) << "_recvLn() returned:" << line;
                return line;
            }
            // A line already holding max_line_bytes characters throws when another character
            // arrives.
            if (line.size() >= max_line_bytes)
                throw requestexception(QStringLiteral("response invalid (expected line count (int))"));
            // bytes above 0x7F read as the Latin-1 characters that sending uses
            line.append(QChar(c));
        }
        // On timeout the partial line is lost, and its bytes stay consumed.
        if (!_waitfordata(line_wait_ms)) {
            qCritical() << "Read Timeout!";
            qCritical() << "RXBuffer:" << m_rx.mid(m_rxpos);
            qCritical() << "LineBUffer:" << line;
            throw socketexception(QStringLiteral("Timeout waiting for new data"));
        }
    }
}

char vx_connection::_recvChar()
{
    // A timeout returns 0, the same value as a received NUL byte.
    while (unread() == 0) {
        if (!_waitfordata(unsigned(std::max(m_timeout_first, 0))))
            return 0;
    }
    return m_rx.at(m_rxpos++);
}
