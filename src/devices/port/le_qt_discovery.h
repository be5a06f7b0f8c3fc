/*
 * Declares the Qt-backed le_discovery, which forwards calls to the agent and routes the agent's
 * errors through agent_error().
 */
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
    // Connected to the agent's error signal; it sets both fields below before emitting
    // errorOccurred.
    void agent_error(QBluetoothDeviceDiscoveryAgent::Error error);

    QBluetoothDeviceDiscoveryAgent* m_agent;
    // the agent's last error and what it is reported as
    QBluetoothDeviceDiscoveryAgent::Error m_agent_error = QBluetoothDeviceDiscoveryAgent::NoError;
    QBluetoothDeviceDiscoveryAgent::Error m_error = QBluetoothDeviceDiscoveryAgent::NoError;
};
