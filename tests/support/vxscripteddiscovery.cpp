#include "vxscripteddiscovery.h"

#include <QTimer>

namespace {
// Plays the script when `when` says: finds through find(), errors and the end
// through the two callbacks; active ends with either.
void play(QObject* context, const vxdiscoveryscript& script, vxdiscoveryplay when, bool& active, int find_type,
          const std::function<void(const QVariant&)>& find, const std::function<void(int)>& error,
          const std::function<void()>& finished)
{
    // With never, start() leaves m_active false and nothing is reported.
    if (when == vxdiscoveryplay::never)
        return;
    active = true;
    // The script and callbacks are copied, so a deferred run does not depend on start()'s
    // arguments. active is captured by reference and points at the agent's member. Steps after an
    // end or an error still play. For example, {info, 5, QVariant()} gives a find, error(5) and
    // then finished. active is cleared before each emit, so handlers already see an inactive
    // agent.
    const auto steps = [&active, script, find_type, find, error, finished] {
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
    };
    if (when == vxdiscoveryplay::inside_start)
        steps();
    else
        QTimer::singleShot(0, context, steps);
}
}

vxscriptedservicediscovery::vxscriptedservicediscovery(QObject* parent, const vxdiscoveryscript& script,
                                                       vxdiscoveryplay when)
    : vx_servicediscovery(parent), m_script(script), m_when(when)
{
}

void vxscriptedservicediscovery::start()
{
    play(
        this, m_script, m_when, m_active, qMetaTypeId<QBluetoothServiceInfo>(),
        [this](const QVariant& v) { emit serviceDiscovered(v.value<QBluetoothServiceInfo>()); },
        [this](int e) { emit error(QBluetoothServiceDiscoveryAgent::Error(e)); }, [this] { emit finished(); });
}

vxscripteddevicediscovery::vxscripteddevicediscovery(QObject* parent, const vxdiscoveryscript& script,
                                                     vxdiscoveryplay when)
    : vx_devicediscovery(parent), m_script(script), m_when(when)
{
}

void vxscripteddevicediscovery::start()
{
    play(
        this, m_script, m_when, m_active, qMetaTypeId<QBluetoothDeviceInfo>(),
        [this](const QVariant& v) { emit deviceDiscovered(v.value<QBluetoothDeviceInfo>()); },
        [this](int e) { emit error(QBluetoothDeviceDiscoveryAgent::Error(e)); }, [this] { emit finished(); });
}
