#pragma once

#include "devices/port/vx_devicediscovery.h"
#include "devices/port/vx_servicediscovery.h"

#include <QList>
#include <QVariant>

// What a scripted discovery reports when started, in order: a
// QBluetoothServiceInfo or QBluetoothDeviceInfo is a find, an int an error code,
// an empty QVariant the end of the scan.
using vxdiscoveryscript = QList<QVariant>;

// Service discovery that plays a script from the event loop.
class vxscriptedservicediscovery : public vx_servicediscovery
{
    Q_OBJECT

public:
    vxscriptedservicediscovery(QObject* parent, const vxdiscoveryscript& script);
    void start() override;
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    QString errorString() const override { return QStringLiteral("scripted error"); }

private:
    vxdiscoveryscript m_script;
    bool m_active = false;
};

// Device discovery that plays a script from the event loop.
class vxscripteddevicediscovery : public vx_devicediscovery
{
    Q_OBJECT

public:
    vxscripteddevicediscovery(QObject* parent, const vxdiscoveryscript& script);
    void start() override;
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    QString errorString() const override { return QStringLiteral("scripted error"); }

private:
    vxdiscoveryscript m_script;
    bool m_active = false;
};
