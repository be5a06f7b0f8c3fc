#pragma once

#include "devices/port/vx_devicediscovery.h"
#include "devices/port/vx_servicediscovery.h"

#include <QList>
#include <QVariant>

// What a scripted discovery reports when started, in order: a
// QBluetoothServiceInfo or QBluetoothDeviceInfo is a find, an int an error code,
// an empty QVariant the end of the scan.
using vxdiscoveryscript = QList<QVariant>;

// When a scripted discovery plays its script: from the event loop after
// start(), inside start() (as a real agent that fails at once), or never (an
// agent that ignores start() and stays inactive without a word).
enum class vxdiscoveryplay { later, inside_start, never };

// Service discovery that plays a script from the event loop.
class vxscriptedservicediscovery : public vx_servicediscovery
{
    Q_OBJECT

public:
    vxscriptedservicediscovery(QObject* parent, const vxdiscoveryscript& script,
                               vxdiscoveryplay when = vxdiscoveryplay::later);
    void start() override;
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    QString errorString() const override { return QStringLiteral("scripted error"); }

private:
    vxdiscoveryscript m_script;
    vxdiscoveryplay m_when;
    bool m_active = false;
};

// Device discovery that plays a script from the event loop.
class vxscripteddevicediscovery : public vx_devicediscovery
{
    Q_OBJECT

public:
    vxscripteddevicediscovery(QObject* parent, const vxdiscoveryscript& script,
                              vxdiscoveryplay when = vxdiscoveryplay::later);
    void start() override;
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    QString errorString() const override { return QStringLiteral("scripted error"); }

private:
    vxdiscoveryscript m_script;
    vxdiscoveryplay m_when;
    bool m_active = false;
};
