#pragma once

#include <QBluetoothDeviceInfo>
#include <QBluetoothServiceInfo>
#include <QByteArray>
#include <QObject>
#include <QString>

// The serial byte channel to one photometer. Opening is asynchronous and ends
// in connected() or errorOccurred(); once open, the session reads and writes
// synchronously without running an event loop.
class vx_bytechannel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Connects to the service when it is valid, otherwise to the serial-port
    // service of the device's address.
    virtual void open(const QBluetoothDeviceInfo& device, const QBluetoothServiceInfo& service) = 0;
    // writes all bytes; the count written, -1 on failure
    virtual qint64 write(const QByteArray& bytes) = 0;
    // Blocks at most ms until bytes are readable or the channel is closed by
    // the peer; true when either happened.
    virtual bool waitReadable(int ms) = 0;
    // every byte readable now, without blocking; notices a closed peer
    virtual QByteArray readAvailable() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

signals:
    void connected();
    void errorOccurred(const QString& text);
};
