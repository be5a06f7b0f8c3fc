#pragma once

#include "le_discovery.h"

// le_discovery over a QBluetoothDeviceDiscoveryAgent (its child).
class le_qt_discovery : public le_discovery
{
    Q_OBJECT

public:
    explicit le_qt_discovery(QObject* parent);

    void setLowEnergyDiscoveryTimeout(int ms) override;
    void start(QBluetoothDeviceDiscoveryAgent::DiscoveryMethods methods) override;
    void start() override;
    void stop() override;
    bool isActive() const override;
    QBluetoothDeviceDiscoveryAgent::Error error() const override;
    QString errorString() const override;
    QList<QBluetoothDeviceInfo> discoveredDevices() const override;

private:
    QBluetoothDeviceDiscoveryAgent* m_agent;
};
