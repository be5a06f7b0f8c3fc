#include "vxscripteddiscovery.h"

#include <QTimer>

namespace {
// Plays the script from the event loop: finds through find(), errors and the
// end through the two callbacks; active ends with either.
void play(QObject* context, const vxdiscoveryscript& script, bool& active, int find_type,
          const std::function<void(const QVariant&)>& find, const std::function<void(int)>& error,
          const std::function<void()>& finished)
{
    active = true;
    QTimer::singleShot(0, context, [&active, script, find_type, find, error, finished] {
        for (const QVariant& step : script) {
            if (!step.isValid()) {
                active = false;
                finished();
            } else if (step.userType() == find_type) {
                find(step);
            } else {
                active = false;
                error(step.toInt());
            }
        }
    });
}
}

vxscriptedservicediscovery::vxscriptedservicediscovery(QObject* parent, const vxdiscoveryscript& script)
    : vx_servicediscovery(parent), m_script(script)
{
}

void vxscriptedservicediscovery::start()
{
    play(
        this, m_script, m_active, qMetaTypeId<QBluetoothServiceInfo>(),
        [this](const QVariant& v) { emit serviceDiscovered(v.value<QBluetoothServiceInfo>()); },
        [this](int e) { emit error(QBluetoothServiceDiscoveryAgent::Error(e)); }, [this] { emit finished(); });
}

vxscripteddevicediscovery::vxscripteddevicediscovery(QObject* parent, const vxdiscoveryscript& script)
    : vx_devicediscovery(parent), m_script(script)
{
}

void vxscripteddevicediscovery::start()
{
    play(
        this, m_script, m_active, qMetaTypeId<QBluetoothDeviceInfo>(),
        [this](const QVariant& v) { emit deviceDiscovered(v.value<QBluetoothDeviceInfo>()); },
        [this](int e) { emit error(QBluetoothDeviceDiscoveryAgent::Error(e)); }, [this] { emit finished(); });
}
