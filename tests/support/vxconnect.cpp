#include "vxconnect.h"

#include "devices/vexamet/vexamet_manager.h"
#include "devices/vexamet/vexametdevice.h"
#include "support/queuedspy.h"

#include <QBluetoothAddress>
#include <QElapsedTimer>

namespace vxconnect {

QBluetoothDeviceInfo simulated_device()
{
    return QBluetoothDeviceInfo(QBluetoothAddress(QStringLiteral("00:18:DA:00:00:01")), QStringLiteral("Vexamet"), 0);
}

bool until(vexametdevice* session, vx_status status, int timeout_ms)
{
    if (!session)
        return false;
    queuedspy spy(session, &vexametdevice::onStatusChanged);
    vexamet_manager::do_connect(simulated_device());
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeout_ms) {
        for (const QList<QVariant>& s : qAsConst(spy))
            if (s.at(0).value<vx_status>() == status)
                return true;
        spy.wait(100);
    }
    return false;
}

} // namespace vxconnect
