/*
 * Scripts Bluetooth LE device discovery for tests, behind the le_discovery seam. install()
 * registers a factory that gives each new agent the same script and remembers the newest one. Each
 * start() creates a run object that owns the timers for devices, errors and the time-out. Ending a
 * run deletes that object and makes its still-pending callbacks ignore themselves.
 */
#include "simbrivolascan.h"

#include <QBluetoothAddress>
#include <QBluetoothUuid>
#include <QTimer>

namespace {
QPointer<simbrivolascan>& last_agent()
{
    // last() returns null once that agent has been deleted.
    static QPointer<simbrivolascan> p;
    return p;
}
} // namespace

void simbrivolascan::install(const script& s)
{
    le_discovery::set_factory([s](QObject* parent) -> le_discovery* {
        auto* agent = new simbrivolascan(s, parent);
        last_agent() = agent;
        return agent;
    });
}

void simbrivolascan::uninstall() { le_discovery::set_factory({}); }

simbrivolascan* simbrivolascan::last() { return last_agent(); }

QBluetoothDeviceInfo simbrivolascan::device(const QString& name, const QString& address, const QString& uuid)
{
    QBluetoothDeviceInfo info(QBluetoothAddress(address), name, 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    if (!uuid.isEmpty())
        info.setDeviceUuid(QBluetoothUuid(uuid));
    return info;
}

simbrivolascan::simbrivolascan(const script& s, QObject* parent)
    : le_discovery(parent)
    , m_script(s)
{
}

void simbrivolascan::fail()
{
    m_active = false;
    m_error = m_script.error;
    m_error_string = QStringLiteral("Scripted discovery error");
    end_run();
    emit errorOccurred(m_error);
}

void simbrivolascan::end_run()
{
    // deleteLater waits for the event loop, which matters when this runs inside a timer callback
    // whose context is this run.
    if (m_run)
        m_run->deleteLater();
    m_run = nullptr;
}

void simbrivolascan::start() { start(QBluetoothDeviceDiscoveryAgent::DiscoveryMethods()); }

void simbrivolascan::start(QBluetoothDeviceDiscoveryAgent::DiscoveryMethods m)
{
    // Every start is counted and its methods recorded, and the previous run and its results are
    // discarded.
    ++starts;
    methods << m;
    end_run();
    m_found.clear();
    m_error = QBluetoothDeviceDiscoveryAgent::NoError;
    // never_active leaves the agent inactive and silent; an error at 0 ms is emitted inside
    // start().
    if (m_script.never_active)
        return;
    if (m_script.error != QBluetoothDeviceDiscoveryAgent::NoError && m_script.error_at_ms == 0) {
        fail();
        return;
    }
    m_active = true;
    m_run = new QObject(this);
    QObject* run = m_run;
    for (const auto& d : qAsConst(m_script.devices)) {
        const QBluetoothDeviceInfo info = d.second;
        QTimer::singleShot(d.first, run, [this, run, info] {
            // Catches callbacks from an older run that were already pending before its deferred
            // deletion.
            if (m_run != run)
                return;
            m_found << info;
            emit deviceDiscovered(info);
        });
    }
    if (m_script.error != QBluetoothDeviceDiscoveryAgent::NoError)
        QTimer::singleShot(m_script.error_at_ms, run, [this, run] {
            if (m_run == run)
                fail();
        });
    // A negative time-out means the run never finishes on its own.
    if (m_script.timeout_ms >= 0)
        QTimer::singleShot(m_script.timeout_ms, run, [this, run] {
            if (m_run != run)
                return;
            m_active = false;
            end_run();
            emit finished();
        });
}

// Stopping emits no signal.
void simbrivolascan::stop()
{
    ++stops;
    m_active = false;
    end_run();
}
