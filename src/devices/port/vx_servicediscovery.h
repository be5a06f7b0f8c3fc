/*
 * Abstract discovery of serial-port services supplied by the port factory; callers start and stop
 * it and receive each found service, the end of a run or an error code through its signals.
 */
#pragma once

#include <QBluetoothServiceDiscoveryAgent>
#include <QBluetoothServiceInfo>
#include <QObject>
#include <QString>

// Discovery of Bluetooth classic serial-port services.
class vx_servicediscovery : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual QString errorString() const = 0;

signals:
    void serviceDiscovered(const QBluetoothServiceInfo& info);
    void finished();
    void error(QBluetoothServiceDiscoveryAgent::Error error);
};
