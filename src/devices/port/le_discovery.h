#pragma once

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QList>
#include <QObject>

#include <functional>

// Bluetooth device discovery as the BLE scanner uses it. The real one wraps
// QBluetoothDeviceDiscoveryAgent; tests install a factory that returns a
// scripted one.
class le_discovery : public QObject
{
    Q_OBJECT

public:
    using factory = std::function<le_discovery*(QObject* parent)>;

    // a discovery object from the installed factory (the Qt one by default)
    static le_discovery* create(QObject* parent);
    // replaces the factory; an empty function restores the Qt one
    static void set_factory(factory f);

    explicit le_discovery(QObject* parent) : QObject(parent) {}

    virtual void setLowEnergyDiscoveryTimeout(int ms) = 0;
    virtual void start(QBluetoothDeviceDiscoveryAgent::DiscoveryMethods methods) = 0;
    // the default discovery methods
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual QBluetoothDeviceDiscoveryAgent::Error error() const = 0;
    virtual QString errorString() const = 0;
    virtual QList<QBluetoothDeviceInfo> discoveredDevices() const = 0;

signals:
    void deviceDiscovered(const QBluetoothDeviceInfo& info);
    void errorOccurred(QBluetoothDeviceDiscoveryAgent::Error error);
    void finished();
};
