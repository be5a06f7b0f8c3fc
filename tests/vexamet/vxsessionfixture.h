#pragma once

#include "support/udbworkerfixture.h"
#include "support/vexametsim.h"

#include "devices/vexamet/vx_status.h"

#include <QBluetoothDeviceInfo>

#include <memory>

class udbcontainer;
class vexametdevice;

// A user-database worker with its file, the simulated Vexamet and the device
// manager whose session talks to it on "worker:VEXAMET".
class vxsessionfixture
{
public:
    // content (may be null) is written into the user database before it loads
    explicit vxsessionfixture(vexametsim::preset preset = vexametsim::standard, udbcontainer* content = nullptr);
    ~vxsessionfixture();

    // starts the manager and its session; false when the user database did not load
    bool start();
    vexametdevice* device() const { return m_device; }
    // connects to the simulator and waits for the status (false on time-out)
    bool connect_until(vx_status status, int timeout_ms = 15000);
    static QBluetoothDeviceInfo simulated_device();

    vexametsim sim;
    udbworkerfixture udb;

private:
    udbcontainer* m_content;
    vexametdevice* m_device = nullptr;
};
