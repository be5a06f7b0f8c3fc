#pragma once

#include "devices/port/le_discovery.h"

#include <QList>
#include <QPair>
#include <QPointer>

// A scripted device discovery behind the discovery seam: devices appear at
// given times after start(), an error comes at start or later, or the agent
// never becomes active; its own LE time-out ends a run with finished().
class simbrivolascan : public le_discovery
{
    Q_OBJECT

public:
    struct script
    {
        QList<QPair<int, QBluetoothDeviceInfo>> devices; // ms after start, device
        QBluetoothDeviceDiscoveryAgent::Error error = QBluetoothDeviceDiscoveryAgent::NoError;
        int error_at_ms = 0;    // 0: inside start()
        bool never_active = false;
        int timeout_ms = 300;   // the agent's own LE time-out
    };

    // every new discovery object follows `s`
    static void install(const script& s);
    static void uninstall();
    // the discovery object created last
    static simbrivolascan* last();
    static QBluetoothDeviceInfo device(const QString& name, const QString& address, const QString& uuid = QString());

    simbrivolascan(const script& s, QObject* parent);

    void setLowEnergyDiscoveryTimeout(int ms) override { le_timeout = ms; }
    void start(QBluetoothDeviceDiscoveryAgent::DiscoveryMethods methods) override;
    void start() override;
    void stop() override;
    bool isActive() const override { return m_active; }
    QBluetoothDeviceDiscoveryAgent::Error error() const override { return m_error; }
    QString errorString() const override { return m_error_string; }
    QList<QBluetoothDeviceInfo> discoveredDevices() const override { return m_found; }

    int le_timeout = 0;
    int starts = 0;
    int stops = 0;
    QList<QBluetoothDeviceDiscoveryAgent::DiscoveryMethods> methods;

private:
    void fail();
    void end_run();

    script m_script;
    bool m_active = false;
    QBluetoothDeviceDiscoveryAgent::Error m_error = QBluetoothDeviceDiscoveryAgent::NoError;
    QString m_error_string;
    QList<QBluetoothDeviceInfo> m_found;
    QObject* m_run = nullptr;
};
