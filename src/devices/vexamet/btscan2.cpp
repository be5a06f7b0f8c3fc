/*
 * Runs a photometer scan over up to two agents from the port factory: a service discovery, which
 * is always created, and a device discovery, which the factory may leave null. Found services are
 * passed on when valid; found devices are passed on only when they are base-rate only and carry
 * the matching address prefix. Either agent finishing marks the scan ended and reports 100
 * percent. Errors from both agents are mapped to bt_adaptererrortype and go through fail, which
 * emits scan_error at most once until startScan clears the flags.
 */
#include "btscan2.h"

#include "common/logcategories.h"
#include "devices/port/vx_devicediscovery.h"
#include "devices/port/vx_portfactory.h"
#include "devices/port/vx_servicediscovery.h"

#include <QDebug>
#include <QMetaEnum>

btscan2::btscan2(QObject* parent) : QObject(parent)
{
    qCDebug(lc_devices) << "creating QBluetoothServiceDiscoveryAgent [MACOS]";
    m_dda = vx_portfactory::make_device_discovery(this);
    if (m_dda) {
        connect(m_dda, &vx_devicediscovery::deviceDiscovered, this, &btscan2::dda_device_discovered);
        connect(m_dda, &vx_devicediscovery::finished, this, &btscan2::dda_scan_finished);
        connect(m_dda, &vx_devicediscovery::error, this, &btscan2::dda_error);
    }
    m_sda = vx_portfactory::make_service_discovery(this);
    connect(m_sda, &vx_servicediscovery::serviceDiscovered, this, &btscan2::dda_service_discovered);
    connect(m_sda, &vx_servicediscovery::finished, this, &btscan2::dda_scan_finished);
    connect(m_sda, &vx_servicediscovery::error, this, &btscan2::dda_svc_error);
}

void btscan2::startScan()
{
    // Only a running device discovery blocks a new start; a running service discovery alone does
    // not.
    if (m_dda && m_dda->isActive())
        return;
    // Cleared before the agents start, because the check below reads m_ended as set by anything an
    // agent reports during start().
    m_ended = m_failed = false;
    if (m_dda) {
        qCDebug(lc_devices) << "device discovery started";
        m_dda->start();
    }
    if (m_sda) {
        qCDebug(lc_devices) << "service discovery started";
        m_sda->start();
    }
    // An agent can fail to start without a word: Qt's agents ignore start()
    // once they have found no valid adapter. A scan that neither runs nor has
    // ended has failed.
    if (!m_ended && !is_scanning()) {
        qWarning() << "Bluetooth discovery did not start";
        fail(bt_unknown);
    }
}

void btscan2::fail(bt_adaptererrortype errortype)
{
    // one failure per scan, however many agents report one
    m_ended = true;
    if (m_failed)
        return;
    m_failed = true;
    emit scan_error(errortype);
}

void btscan2::stopScan()
{
    if (m_dda && m_dda->isActive())
        m_dda->stop();
    if (m_sda && m_sda->isActive())
        m_sda->stop();
}

bool btscan2::is_scanning() const
{
    return (m_dda && m_dda->isActive()) || (m_sda && m_sda->isActive());
}

QString btscan2::dda_get_last_error() const
{
    return m_dda ? m_dda->errorString() : QStringLiteral("Unknown Error / Adapter is NULLPTR");
}

void btscan2::dda_device_discovered(QBluetoothDeviceInfo info)
{
    // Any device whose configuration set is not exactly base rate, dual-mode devices included, is
    // dropped.
    if (info.coreConfigurations() != QBluetoothDeviceInfo::BaseRateCoreConfiguration)
        return;
    QString prefix = info.address().toString().toUpper();
    // Dropping the last nine characters keeps the first three bytes: "AA:BB:CC:DD:EE:FF" becomes
    // "AA:BB:CC".
    prefix.chop(9);
    qCDebug(lc_devices) << prefix;
    if (prefix == QLatin1String("00:18:DA"))
        emit vexametFound(info);
}

void btscan2::dda_service_discovered(QBluetoothServiceInfo serviceInfo)
{
    if (!serviceInfo.isValid())
        return;
    emit vexametFoundSvc(serviceInfo);
}

void btscan2::dda_scan_finished()
{
    // With two agents, the first one to finish already marks the scan ended.
    m_ended = true;
    emit scanProgress(100);
}

void btscan2::dda_error(QBluetoothDeviceDiscoveryAgent::Error error)
{
    qCDebug(lc_devices) << dda_get_last_error();
    switch (error) {
    // NoError is only logged and does not fail the scan.
    case QBluetoothDeviceDiscoveryAgent::NoError:
        return;
    case QBluetoothDeviceDiscoveryAgent::InvalidBluetoothAdapterError:
        fail(bt_invalid_adapter);
        return;
    case QBluetoothDeviceDiscoveryAgent::PoweredOffError:
        fail(bt_powered_off);
        return;
    case QBluetoothDeviceDiscoveryAgent::UnsupportedPlatformError:
    case QBluetoothDeviceDiscoveryAgent::UnsupportedDiscoveryMethod:
        fail(bt_unsupported);
        return;
    case QBluetoothDeviceDiscoveryAgent::InputOutputError:
        fail(bt_io_error);
        return;
    default:
        fail(bt_unknown);
        return;
    }
}

void btscan2::dda_svc_error(QBluetoothServiceDiscoveryAgent::Error error)
{
    // The code and text are only logged; every service-discovery error becomes bt_unknown.
    qCDebug(lc_devices) << error << (m_sda ? m_sda->errorString() : QString());
    fail(bt_unknown);
}
