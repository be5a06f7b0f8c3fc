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
    if (m_dda) {
        if (m_dda->isActive())
            return;
        qCDebug(lc_devices) << "device discovery started";
        m_dda->start();
    }
    if (m_sda) {
        qCDebug(lc_devices) << "service discovery started";
        m_sda->start();
    }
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
    if (info.coreConfigurations() != QBluetoothDeviceInfo::BaseRateCoreConfiguration)
        return;
    QString prefix = info.address().toString().toUpper();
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
    emit scanProgress(100);
}

void btscan2::dda_error(QBluetoothDeviceDiscoveryAgent::Error error)
{
    qCDebug(lc_devices) << dda_get_last_error();
    switch (error) {
    case QBluetoothDeviceDiscoveryAgent::NoError:
        return;
    case QBluetoothDeviceDiscoveryAgent::InvalidBluetoothAdapterError:
        emit scan_error(bt_invalid_adapter);
        return;
    case QBluetoothDeviceDiscoveryAgent::PoweredOffError:
        emit scan_error(bt_powered_off);
        return;
    case QBluetoothDeviceDiscoveryAgent::UnsupportedPlatformError:
    case QBluetoothDeviceDiscoveryAgent::UnsupportedDiscoveryMethod:
        emit scan_error(bt_unsupported);
        return;
    case QBluetoothDeviceDiscoveryAgent::InputOutputError:
        emit scan_error(bt_io_error);
        return;
    default:
        emit scan_error(bt_unknown);
        return;
    }
}

void btscan2::dda_svc_error(QBluetoothServiceDiscoveryAgent::Error error)
{
    qCDebug(lc_devices) << error << (m_sda ? m_sda->errorString() : QString());
    emit scan_error(bt_unknown);
}
