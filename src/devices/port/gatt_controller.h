#pragma once

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QBluetoothLocalDevice>
#include <QBluetoothUuid>
#include <QLowEnergyController>
#include <QObject>

#include <functional>

class gatt_service;

// The LE central link to one device as the Brivola link uses it: connect,
// discover services, hand out service objects, disconnect. The real one wraps
// QLowEnergyController; tests install a factory that returns a simulated one.
class gatt_controller : public QObject
{
    Q_OBJECT

public:
    using factory = std::function<gatt_controller*(const QBluetoothDeviceInfo& info, QObject* parent)>;

    // a controller for `info` from the installed factory (the Qt one by default)
    static gatt_controller* create(const QBluetoothDeviceInfo& info, QObject* parent);
    // replaces the factory; an empty function restores the Qt one
    static void set_factory(factory f);

    explicit gatt_controller(QObject* parent) : QObject(parent) {}

    virtual void connectToDevice() = 0;
    virtual void disconnectFromDevice() = 0;
    virtual void discoverServices() = 0;
    // a new service object without parent, or null when the service is unknown
    virtual gatt_service* createServiceObject(const QBluetoothUuid& service) = 0;
    virtual QLowEnergyController::ControllerState state() const = 0;
    virtual QLowEnergyController::Error error() const = 0;
    virtual QString errorString() const = 0;

signals:
    void connected();
    void disconnected();
    void errorOccurred(QLowEnergyController::Error error);
    void serviceDiscovered(const QBluetoothUuid& service);
    void discoveryFinished();
    void stateChanged(QLowEnergyController::ControllerState state);
    // pairing requests of the local adapter
    void pairingFinished(const QBluetoothAddress& address, QBluetoothLocalDevice::Pairing pairing);
    void pairingDisplayConfirmation(const QBluetoothAddress& address, const QString& pin);
    void pairingDisplayPinCode(const QBluetoothAddress& address, const QString& pin);
};
