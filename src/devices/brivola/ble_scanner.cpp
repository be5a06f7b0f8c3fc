/*
 * Runs a bounded LE discovery and reports each newly seen device whose name contains Brivola or
 * Morlent, once per key per run. scan() starts the agent and schedules a paced start check, which
 * confirms that the agent is running or reports an error, and a later safety stop. m_run lets the
 * start check, agent errors and finishes report the end of a run only once. A target set by
 * scan_for() keeps the agent restarting after each finish.
 */
#include "ble_scanner.h"

#include "common/logcategories.h"
#include "common/timestamp.h"
#include "devices/port/le_discovery.h"
#include "model/pacing.h"

#include <QBluetoothUuid>
#include <QMetaEnum>
#include <QTimer>
#include <QtDebug>

namespace {

QString adapter_offline_text()
{
    //% "Please turn on your Bluetooth adapter and scan again."
    return qtTrId("brivapp_ble_scan_error_adapter_offline");
}

} // namespace

ble_scanner::ble_scanner(QObject* parent)
    : QObject(parent)
    , m_agent(le_discovery::create(this))
{
    m_agent->setLowEnergyDiscoveryTimeout(le_timeout_ms);
    connect(m_agent, &le_discovery::deviceDiscovered, this, &ble_scanner::device_discovered);
    connect(m_agent, &le_discovery::errorOccurred, this, &ble_scanner::agent_error);
    connect(m_agent, &le_discovery::finished, this, &ble_scanner::agent_finished);
}

QString ble_scanner::device_key(const QBluetoothDeviceInfo& info)
{
    // Linux gives LE devices a null UUID: there the address tells them apart
    return info.deviceUuid().isNull() ? info.address().toString() : info.deviceUuid().toString();
}

void ble_scanner::scan()
{
    m_target.clear();
    qCDebug(lc_devices).noquote() << timestamp() + QStringLiteral(" - BLE Scan invoked");
    // With the count back at zero, the next finish is the one that stops the agent and emits
    // scan_finished.
    m_finished = 0;
    m_accepted.clear();
    m_run = run_starting;
    m_agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    if (!m_checks)
        m_checks = new QObject(this);
    // The check runs in the context of m_checks, so stop() cancels it by deleting that object.
    QTimer::singleShot(pacing::scaled(start_check_ms), m_checks, [this] { delayed_checkscanning(); });
    // stop() does not cancel the safety stop; when it fires, it acts only if the agent is still
    // active.
    QTimer::singleShot(pacing::scaled(safety_stop_ms), this, &ble_scanner::delayed_auxtimeout);
}

void ble_scanner::scan_for(const QString& name)
{
    // scan_for() schedules no start check or safety stop of its own and leaves m_run and
    // m_finished unchanged.
    m_target = name;
    m_accepted.clear();
    qCDebug(lc_devices).noquote() << QStringLiteral("scanning for ") + name;
    m_agent->start();
}

void ble_scanner::stop()
{
    // a stop before the start check must not read as an adapter that is off
    delete m_checks;
    m_checks = nullptr;
    m_run = run_none;
    try {
        m_agent->stop();
        pacing::sleep_ms(50);
    } catch (...) {
    }
}

bool ble_scanner::is_scanning() const { return m_agent && m_agent->isActive(); }

void ble_scanner::delayed_checkscanning()
{
    // a scan that already ended (a quick finish) has nothing left to check
    if (m_run != run_starting)
        return;
    if (m_agent->error() != QBluetoothDeviceDiscoveryAgent::NoError) {
        m_run = run_none;
        emit scan_error(uint(m_agent->error()), m_agent->errorString());
    } else if (m_agent->isActive()) {
        m_run = run_checked;
        for (const QBluetoothDeviceInfo& info : m_agent->discoveredDevices())
            device_discovered(info);
    } else {
        qCritical().noquote() << timestamp() + QStringLiteral(" - BLE Scan Agent still inactive after start!");
        m_run = run_none;
        emit scan_error(2, adapter_offline_text());
    }
}

void ble_scanner::delayed_auxtimeout()
{
    if (m_agent && m_agent->isActive()) {
        m_agent->stop();
        m_run = run_none;
        emit scan_finished();
    }
}

void ble_scanner::device_discovered(const QBluetoothDeviceInfo& info)
{
    qCDebug(lc_devices).noquote() << timestamp() + QStringLiteral("Device discovered: ") + info.address().toString();
    const QString key = device_key(info);
    if (m_accepted.contains(key)) {
        qCDebug(lc_devices).noquote() << timestamp() + QStringLiteral(" - known BLE device found - ") + info.name()
                + QStringLiteral(" (") + key + QStringLiteral(")");
        return;
    }
    qCDebug(lc_devices).noquote() << timestamp() + QStringLiteral(" - new BLE device found - ") + info.name()
            + QStringLiteral(" (") + key + QStringLiteral(")");
    // Devices that fail the name test are not remembered, so they are logged as new on every
    // sighting.
    if (info.name().contains(QLatin1String("Brivola")) || info.name().contains(QLatin1String("Morlent"))) {
        m_accepted.append(key);
        emit scan_result(info);
    }
}

void ble_scanner::agent_finished()
{
    // This is a post-increment: after scan() the first finish reads 0 and ends the run, and any
    // later finish reads 1 or more and restarts the agent.
    const int count = m_finished++;
    if (count == 0) {
        m_agent->stop();
        m_run = run_none;
        emit scan_finished();
    } else {
        m_agent->start();
    }
    // A target from scan_for() restarts the agent after every finish, including the first.
    if (!m_target.isEmpty())
        m_agent->start();
}

void ble_scanner::agent_error(QBluetoothDeviceDiscoveryAgent::Error error)
{
    const char* name = QMetaEnum::fromType<QBluetoothDeviceDiscoveryAgent::Error>().valueToKey(int(error));
    qWarning().noquote() << timestamp() + QStringLiteral(" - BLE Scan ERROR code ")
            + (name ? QString::fromLatin1(name) : QString::number(int(error)));
    qWarning().noquote() << timestamp() + QStringLiteral(" - BLE Scan ERROR MSG: ") + m_agent->errorString();
    // An error in the first second reaches the start check. A later one ends
    // the scan as well: the agent has stopped and no finish follows.
    if (m_run == run_checked) {
        m_run = run_none;
        emit scan_error(uint(m_agent->error()), m_agent->errorString());
    }
}
