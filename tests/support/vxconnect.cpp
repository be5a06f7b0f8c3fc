/*
 * Helpers that point a test's Vexamet manager at the simulated Vexamet. They build the device
 * description, provide a guard that swaps in scanners that find nothing, and wait for a chosen
 * session status after asking the manager to connect.
 */
#include "vxconnect.h"

#include "devices/vexamet/vexamet_manager.h"
#include "devices/vexamet/vexametdevice.h"
#include "devices/port/vx_portfactory.h"
#include "support/queuedspy.h"
#include "support/simbrivolascan.h"
#include "support/vxscripteddiscovery.h"

#include <QBluetoothAddress>
#include <QElapsedTimer>

namespace vxconnect {

QBluetoothDeviceInfo simulated_device()
{
    return QBluetoothDeviceInfo(QBluetoothAddress(QStringLiteral("00:18:DA:00:00:01")), QStringLiteral("Vexamet"), 0);
}

QBluetoothDeviceInfo classic_device(const QString& name)
{
    QBluetoothDeviceInfo device(QBluetoothAddress(QStringLiteral("00:18:DA:00:00:01")), name, 0);
    device.setCoreConfigurations(QBluetoothDeviceInfo::BaseRateCoreConfiguration);
    return device;
}

quiet_scanners::quiet_scanners()
{
    // Every service discovery made from now on plays an empty script, so it turns active on
    // start() but never reports a find, an error or an end.
    vx_portfactory::set_service_discovery_maker(
        [](QObject* parent) { return new vxscriptedservicediscovery(parent, vxdiscoveryscript()); });
    simbrivolascan::script le;
    le.timeout_ms = 2000;
    simbrivolascan::install(le);
}

quiet_scanners::~quiet_scanners()
{
    // Undoes both steps of the constructor: it hands back an empty maker and uninstalls the LE
    // scan simulator.
    vx_portfactory::set_service_discovery_maker({});
    simbrivolascan::uninstall();
}

bool until(vexametdevice* session, vx_status status, int timeout_ms)
{
    if (!session)
        return false;
    // The spy is attached before do_connect so that a status emitted during the connect call is
    // recorded too.
    queuedspy spy(session, &vexametdevice::onStatusChanged);
    vexamet_manager::do_connect(simulated_device());
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeout_ms) {
        // Each pass scans every signal recorded so far, so a status that has already passed still
        // counts. wait(100) runs the event loop so queued signals arrive, which means the time-out
        // can be overrun by up to about 100 ms.
        for (const QList<QVariant>& s : qAsConst(spy))
            if (s.at(0).value<vx_status>() == status)
                return true;
        spy.wait(100);
    }
    return false;
}

} // namespace vxconnect
