/*
 * Drives btscan2 through one scan per data row, with scripted discovery agents installed through
 * vx_portfactory's maker hooks. Each row then checks which services and devices were reported, how
 * often completion was signalled and which error codes were raised. In these rows each script
 * entry is either a found service or device, an int error code, or an empty QVariant that ends
 * discovery. The makers are static state, so cleanup clears them after every row. An empty device
 * script installs no device agent, and the scanner then reports its adapter message as the last
 * error.
 */
#include "support/vxscripteddiscovery.h"

#include "app/metatypes.h"
#include "devices/port/vx_portfactory.h"
#include "devices/vexamet/btscan2.h"

#include <QtTest>

// The classic scanner over scripted discovery agents.
class tst_vxscan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void scan_data();
    void scan();
};

namespace {
// Builds a device info named "VX" with class 0, the given address and the given core
// configuration.
QBluetoothDeviceInfo device(const QString& address, QBluetoothDeviceInfo::CoreConfigurations core)
{
    QBluetoothDeviceInfo d(QBluetoothAddress(address), QStringLiteral("VX"), 0);
    d.setCoreConfigurations(core);
    return d;
}

// Only a valid service gets a service name, and the first row shows that a nameless one is not
// reported. Every service's device is classic-only.
QVariant service(const QString& address, bool valid)
{
    QBluetoothServiceInfo s;
    s.setDevice(device(address, QBluetoothDeviceInfo::BaseRateCoreConfiguration));
    if (valid)
        s.setServiceName(QStringLiteral("Serial Port"));
    return QVariant::fromValue(s);
}

QVariant dev(const QString& address, QBluetoothDeviceInfo::CoreConfigurations core)
{
    return QVariant::fromValue(device(address, core));
}

// The address-filter row shows that only classic-only devices are reported and dual-mode ones are
// dropped.
const auto classic = QBluetoothDeviceInfo::BaseRateCoreConfiguration;
const auto dual = QBluetoothDeviceInfo::BaseRateAndLowEnergyCoreConfiguration;
}

void tst_vxscan::initTestCase()
{
    // Registers the application's meta types before any row or spy uses them.
    register_metatypes();
}

void tst_vxscan::cleanup()
{
    // Empty makers restore the default agents, so a scripted agent from one row cannot leak into
    // the next.
    vx_portfactory::set_service_discovery_maker({});
    vx_portfactory::set_device_discovery_maker({});
}

void tst_vxscan::scan_data()
{
    QTest::addColumn<vxdiscoveryscript>("services");
    QTest::addColumn<int>("when"); // vxdiscoveryplay of the service agent
    QTest::addColumn<vxdiscoveryscript>("devices"); // empty: no device agent, as on this platform
    QTest::addColumn<QStringList>("foundServices");
    QTest::addColumn<QStringList>("foundDevices");
    QTest::addColumn<int>("finished");
    QTest::addColumn<QList<int>>("errors");
    // Of the three play modes, only later leaves the scanner scanning after startScan, as the
    // check in scan() expects.
    const int later = int(vxdiscoveryplay::later);

    const QString a = QStringLiteral("00:18:DA:12:34:56");
    const QString b = QStringLiteral("00:18:DB:12:34:56");
    // Invalid, then a, a, b, then the end. The invalid service is dropped, both repeats of a are
    // reported, and the end gives one completion.
    QTest::newRow("invalid ignored, repeats reported")
        << vxdiscoveryscript{service(a, false), service(a, true), service(a, true), service(b, true), QVariant()}
        << later << vxdiscoveryscript{} << QStringList{a, a, b} << QStringList{} << 1 << QList<int>{};
    // An error after a find keeps the find, gives no completion and maps to code 1.
    QTest::newRow("service error") << vxdiscoveryscript{service(a, true), int(QBluetoothServiceDiscoveryAgent::InputOutputError)}
                                   << later << vxdiscoveryscript{} << QStringList{a} << QStringList{} << 0 << QList<int>{1};
    // Both kinds of service-agent error map to the same code 1.
    QTest::newRow("service adapter error")
        << vxdiscoveryscript{int(QBluetoothServiceDiscoveryAgent::InvalidBluetoothAdapterError)} << later
        << vxdiscoveryscript{} << QStringList{} << QStringList{} << 0 << QList<int>{1};
    // a real agent without a Bluetooth service fails inside start(), with or
    // without its end; one that found no adapter before ignores start()
    QTest::newRow("service error inside start")
        << vxdiscoveryscript{int(QBluetoothServiceDiscoveryAgent::InputOutputError), QVariant()}
        << int(vxdiscoveryplay::inside_start) << vxdiscoveryscript{} << QStringList{} << QStringList{} << 1
        << QList<int>{1};
    QTest::newRow("service error inside start, no end")
        << vxdiscoveryscript{int(QBluetoothServiceDiscoveryAgent::InputOutputError)}
        << int(vxdiscoveryplay::inside_start) << vxdiscoveryscript{} << QStringList{} << QStringList{} << 0
        << QList<int>{1};
    // An agent that never starts still yields error 1, with no completion.
    QTest::newRow("service agent ignores start") << vxdiscoveryscript{QVariant()} << int(vxdiscoveryplay::never)
                                                 << vxdiscoveryscript{} << QStringList{} << QStringList{} << 0
                                                 << QList<int>{1};
    // b (prefix 00:18:DB) and the dual-mode a are dropped. The lowercase 00:18:da address matches
    // and is reported in upper case, as QBluetoothAddress::toString gives it. The service script's
    // end and the device script's end make two completions.
    QTest::newRow("device address filter")
        << vxdiscoveryscript{QVariant()} << later
        << vxdiscoveryscript{dev(a, classic), dev(b, classic), dev(a, dual), dev("00:18:da:00:00:01", classic), QVariant()}
        << QStringList{} << QStringList{a, "00:18:DA:00:00:01"} << 2 << QList<int>{};
    // each device-agent error as its code; one failure per scan, whichever
    // agent reports it first
    const QList<QPair<QBluetoothDeviceDiscoveryAgent::Error, int>> device_errors{
        {QBluetoothDeviceDiscoveryAgent::UnknownError, 1},
        {QBluetoothDeviceDiscoveryAgent::InvalidBluetoothAdapterError, 2},
        {QBluetoothDeviceDiscoveryAgent::PoweredOffError, 3},
        {QBluetoothDeviceDiscoveryAgent::UnsupportedPlatformError, 4},
        {QBluetoothDeviceDiscoveryAgent::UnsupportedDiscoveryMethod, 4},
        {QBluetoothDeviceDiscoveryAgent::InputOutputError, 5}};
    for (const auto& e : device_errors)
        QTest::addRow("device error %d", int(e.first))
            << vxdiscoveryscript{} << later << vxdiscoveryscript{int(e.first)} << QStringList{} << QStringList{} << 0
            << QList<int>{e.second};
    // NoError emits no scan error.
    QTest::newRow("device no error") << vxdiscoveryscript{} << later
                                     << vxdiscoveryscript{int(QBluetoothDeviceDiscoveryAgent::NoError)} << QStringList{}
                                     << QStringList{} << 0 << QList<int>{};
    // Only code 3 appears: the device agent's PoweredOffError is reported, and neither the service
    // error nor the second device error adds one.
    QTest::newRow("both agents fail")
        << vxdiscoveryscript{int(QBluetoothServiceDiscoveryAgent::InputOutputError)} << later
        << vxdiscoveryscript{int(QBluetoothDeviceDiscoveryAgent::PoweredOffError),
                             int(QBluetoothDeviceDiscoveryAgent::InputOutputError)}
        << QStringList{} << QStringList{} << 0 << QList<int>{3};
}

void tst_vxscan::scan()
{
    QFETCH(vxdiscoveryscript, services);
    QFETCH(int, when);
    QFETCH(vxdiscoveryscript, devices);
    // The lambdas capture the scripts by value, so each agent keeps its own copy. The scanner
    // passes itself or its member as the parent.
    vx_portfactory::set_service_discovery_maker([services, when](QObject* parent) {
        return new vxscriptedservicediscovery(parent, services, vxdiscoveryplay(when));
    });
    // With no device script the default maker stays empty, which is the row's "no device agent"
    // case.
    if (!devices.isEmpty())
        vx_portfactory::set_device_discovery_maker(
            [devices](QObject* parent) { return new vxscripteddevicediscovery(parent, devices); });

    btscan2 scanner;
    QSignalSpy foundSvc(&scanner, &btscan2::vexametFoundSvc);
    QSignalSpy found(&scanner, &btscan2::vexametFound);
    QSignalSpy progress(&scanner, &btscan2::scanProgress);
    QSignalSpy errors(&scanner, &btscan2::scan_error);
    // Checked before startScan: without a device agent the scanner reports the adapter message; a
    // scripted agent reports "scripted error".
    QCOMPARE(scanner.dda_get_last_error(), devices.isEmpty() ? QStringLiteral("Unknown Error / Adapter is NULLPTR")
                                                             : QStringLiteral("scripted error"));
    scanner.startScan();
    QCOMPARE(scanner.is_scanning(), vxdiscoveryplay(when) == vxdiscoveryplay::later);
    // The 50 ms wait lets the queued script entries arrive before the spies are read.
    QTest::qWait(50);

    QStringList svc, dv;
    // The first argument of each found signal is the info. Addresses are compared as strings.
    for (const QList<QVariant>& s : foundSvc)
        svc.append(s.at(0).value<QBluetoothServiceInfo>().device().address().toString());
    for (const QList<QVariant>& s : found)
        dv.append(s.at(0).value<QBluetoothDeviceInfo>().address().toString());
    QTEST(svc, "foundServices");
    QTEST(dv, "foundDevices");
    QTEST(int(progress.count()), "finished");
    // Every completion signal carries 100.
    for (const QList<QVariant>& p : progress)
        QCOMPARE(p.at(0).toInt(), 100);
    QList<int> codes;
    for (const QList<QVariant>& e : errors)
        codes.append(e.at(0).toInt());
    QTEST(codes, "errors");
    // stopScan leaves the scanner idle in every row, including rows where it never started.
    scanner.stopScan();
    QVERIFY(!scanner.is_scanning());
}

QTEST_GUILESS_MAIN(tst_vxscan)
#include "tst_vxscan.moc"
