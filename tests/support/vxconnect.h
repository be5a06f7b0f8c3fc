#pragma once

#include "devices/vexamet/vx_status.h"

#include <QBluetoothDeviceInfo>

class vexametdevice;

// Brings a running Vexamet manager's session to the simulated Vexamet (the
// simulator must be installed before the manager starts).
namespace vxconnect {

QBluetoothDeviceInfo simulated_device();
// the simulated Vexamet as a classic (base rate) Bluetooth device of this name
QBluetoothDeviceInfo classic_device(const QString& name);

// Scanners that find nothing while alive: a scan screen shown on the way scans quietly.
struct quiet_scanners
{
    quiet_scanners();
    ~quiet_scanners();
    quiet_scanners(const quiet_scanners&) = delete;
    quiet_scanners& operator=(const quiet_scanners&) = delete;
};
// asks the manager to connect and waits until the session reports the status
// (false on time-out)
bool until(vexametdevice* session, vx_status status, int timeout_ms = 15000);

} // namespace vxconnect
