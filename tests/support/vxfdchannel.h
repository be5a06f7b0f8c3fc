#pragma once

#include "devices/port/vx_bytechannel.h"

#include <functional>

// A byte channel over one end of a socketpair or the master side of a pty.
// open() asks the given opener for the descriptor; the opener decides when
// (or whether) the channel connects.
class vxfdchannel : public vx_bytechannel
{
    Q_OBJECT

public:
    // opener: called by open(); gives the channel its descriptor through
    // attach() at once, later, or never
    using opener = std::function<void(vxfdchannel* channel)>;

    vxfdchannel(QObject* parent, opener open);
    ~vxfdchannel() override;

    // takes the descriptor (owned from now on) and reports connected()
    void attach(int fd);

    void open(const QBluetoothDeviceInfo& device, const QBluetoothServiceInfo& service) override;
    qint64 write(const QByteArray& bytes) override;
    bool waitReadable(int ms) override;
    QByteArray readAvailable() override;
    void close() override;
    bool isOpen() const override { return m_fd >= 0 && !m_peer_closed; }

private:
    opener m_opener;
    int m_fd = -1;
    bool m_peer_closed = false;
};
