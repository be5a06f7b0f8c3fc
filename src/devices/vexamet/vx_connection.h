#pragma once

#include <QBluetoothDeviceInfo>
#include <QBluetoothLocalDevice>
#include <QBluetoothServiceInfo>
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class vx_bytechannel;
class vx_pairing;

// One serial connection to one photometer. Opening is asynchronous (io_ready()
// once connected); afterwards lines and bytes are read synchronously by
// polling, on the thread that owns the link, without its event loop.
class vx_connection : public QObject
{
    Q_OBJECT

public:
    // longest line and largest counted answer the link accepts
    static constexpr int max_line_bytes = 64 * 1024;
    static constexpr int max_counted_lines = 65535;

    vx_connection(QObject* parent, const QBluetoothDeviceInfo& device);
    vx_connection(QObject* parent, const QBluetoothServiceInfo& service);
    ~vx_connection() override;

    void init(bool unused);
    void send(const QString& line);
    void send_bytes(const unsigned char* data, unsigned int length);
    QString recvLn();
    char recvChar();
    void setTimeouts(int first, int second);
    void clear();
    void close();
    bool is_open() const;
    QBluetoothDeviceInfo get_real_addr() const { return m_device; }
    QString get_real_addr_str() const { return m_address; }

signals:
    void io_ready();

private:
    void _init();
    void _send(const QString& line);
    void _send_bytes(const QByteArray& bytes);
    void _close();
    QString _recvLn();
    char _recvChar();
    void _clear();
    void _setTimeouts() {}

    void _btconnect();
    void _btpairing_result(const QBluetoothAddress& address, QBluetoothLocalDevice::Pairing pairing);
    void _btpairing_displayconfirmation(const QBluetoothAddress& address, const QString& pin);
    void _btpairing_displaycode(const QBluetoothAddress& address, const QString& pin);
    void _btconnected();
    void _btsockerror(const QString& text);
    void _releaseSocket();
    bool _waitfordata(unsigned int ms);
    int unread() const { return m_rx.size() - m_rxpos; }

    QString m_address;
    int m_timeout_first = 15000;
    int m_timeout_second = 5000;
    vx_pairing* m_adapter = nullptr;
    QBluetoothServiceInfo m_service;
    QBluetoothDeviceInfo m_device;
    QPointer<vx_bytechannel> m_socket;
    // received bytes; those before m_rxpos are consumed
    QByteArray m_rx;
    int m_rxpos = 0;
    int m_mode;
    bool m_pairing_pending = false;
};
