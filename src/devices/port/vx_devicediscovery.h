/*
 * Abstract Bluetooth classic device discovery; vx_portfactory builds one only from an installed
 * maker, since it has no default.
 */
#pragma once

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QObject>
#include <QString>

// Discovery of Bluetooth classic devices.
class vx_devicediscovery : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual QString errorString() const = 0;

signals:
    void deviceDiscovered(const QBluetoothDeviceInfo& info);
    void finished();
    // This signal is named error, unlike errorOccurred elsewhere, and carries the agent's error
    // code.
    void error(QBluetoothDeviceDiscoveryAgent::Error error);
};
