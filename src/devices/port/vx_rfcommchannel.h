#pragma once

#include "vx_bytechannel.h"

#include <QBluetoothSocket>

// RFCOMM channel. Qt connects the socket; once connected the session reads and
// writes its descriptor directly, because the worker thread polls without
// running the event loop that would otherwise move the bytes.
class vx_rfcommchannel : public vx_bytechannel
{
    Q_OBJECT

public:
    explicit vx_rfcommchannel(QObject* parent);
    ~vx_rfcommchannel() override;

    void open(const QBluetoothDeviceInfo& device, const QBluetoothServiceInfo& service) override;
    qint64 write(const QByteArray& bytes) override;
    bool waitReadable(int ms) override;
    QByteArray readAvailable() override;
    void close() override;
    bool isOpen() const override;

private:
    QBluetoothSocket* m_socket;
    bool m_peer_closed = false;
};
