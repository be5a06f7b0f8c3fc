#pragma once

#include "bt_adaptererrortype.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothServiceDiscoveryAgent>
#include <QBluetoothServiceInfo>
#include <QObject>
#include <QString>

class vx_devicediscovery;
class vx_servicediscovery;

// Finds Vexamet photometers over Bluetooth classic: a serial-port service
// discovery here, and a device discovery with an address-prefix filter on
// platforms that provide one.
class btscan2 : public QObject
{
    Q_OBJECT

public:
    explicit btscan2(QObject* parent = nullptr);

    void startScan();
    void stopScan();
    bool is_scanning() const;
    QString dda_get_last_error() const;

signals:
    void vexametFound(QBluetoothDeviceInfo info);
    void vexametFoundSvc(QBluetoothServiceInfo info);
    void scanProgress(int percent);
    void scan_error(bt_adaptererrortype errortype);

public slots:
    void dda_device_discovered(QBluetoothDeviceInfo info);
    void dda_service_discovered(QBluetoothServiceInfo serviceInfo);
    void dda_scan_finished();
    void dda_error(QBluetoothDeviceDiscoveryAgent::Error error);
    void dda_svc_error(QBluetoothServiceDiscoveryAgent::Error error);

private:
    void fail(bt_adaptererrortype errortype);

    // the current scan has ended (finished or failed) / has reported its failure
    bool m_ended = false;
    bool m_failed = false;
    // both agents are children of the scanner and go with it
    vx_devicediscovery* m_dda = nullptr;
    vx_servicediscovery* m_sda = nullptr;
};
