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
QBluetoothDeviceInfo device(const QString& address, QBluetoothDeviceInfo::CoreConfigurations core)
{
    QBluetoothDeviceInfo d(QBluetoothAddress(address), QStringLiteral("VX"), 0);
    d.setCoreConfigurations(core);
    return d;
}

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

const auto classic = QBluetoothDeviceInfo::BaseRateCoreConfiguration;
const auto dual = QBluetoothDeviceInfo::BaseRateAndLowEnergyCoreConfiguration;
}

void tst_vxscan::initTestCase()
{
    register_metatypes();
}

void tst_vxscan::cleanup()
{
    vx_portfactory::set_service_discovery_maker({});
    vx_portfactory::set_device_discovery_maker({});
}

void tst_vxscan::scan_data()
{
    QTest::addColumn<vxdiscoveryscript>("services");
    QTest::addColumn<vxdiscoveryscript>("devices"); // empty: no device agent, as on this platform
    QTest::addColumn<QStringList>("foundServices");
    QTest::addColumn<QStringList>("foundDevices");
    QTest::addColumn<int>("finished");
    QTest::addColumn<QList<int>>("errors");

    const QString a = QStringLiteral("00:18:DA:12:34:56");
    const QString b = QStringLiteral("00:18:DB:12:34:56");
    QTest::newRow("invalid ignored, repeats reported")
        << vxdiscoveryscript{service(a, false), service(a, true), service(a, true), service(b, true), QVariant()}
        << vxdiscoveryscript{} << QStringList{a, a, b} << QStringList{} << 1 << QList<int>{};
    QTest::newRow("service error") << vxdiscoveryscript{service(a, true), int(QBluetoothServiceDiscoveryAgent::InputOutputError)}
                                   << vxdiscoveryscript{} << QStringList{a} << QStringList{} << 0 << QList<int>{1};
    QTest::newRow("service adapter error")
        << vxdiscoveryscript{int(QBluetoothServiceDiscoveryAgent::InvalidBluetoothAdapterError)} << vxdiscoveryscript{}
        << QStringList{} << QStringList{} << 0 << QList<int>{1};
    QTest::newRow("device address filter")
        << vxdiscoveryscript{QVariant()}
        << vxdiscoveryscript{dev(a, classic), dev(b, classic), dev(a, dual), dev("00:18:da:00:00:01", classic), QVariant()}
        << QStringList{} << QStringList{a, "00:18:DA:00:00:01"} << 2 << QList<int>{};
    QTest::newRow("device error map")
        << vxdiscoveryscript{}
        << vxdiscoveryscript{int(QBluetoothDeviceDiscoveryAgent::UnknownError),
                             int(QBluetoothDeviceDiscoveryAgent::InvalidBluetoothAdapterError),
                             int(QBluetoothDeviceDiscoveryAgent::PoweredOffError),
                             int(QBluetoothDeviceDiscoveryAgent::UnsupportedPlatformError),
                             int(QBluetoothDeviceDiscoveryAgent::UnsupportedDiscoveryMethod),
                             int(QBluetoothDeviceDiscoveryAgent::InputOutputError),
                             int(QBluetoothDeviceDiscoveryAgent::NoError)}
        << QStringList{} << QStringList{} << 0 << QList<int>{1, 2, 3, 4, 4, 5};
}

void tst_vxscan::scan()
{
    QFETCH(vxdiscoveryscript, services);
    QFETCH(vxdiscoveryscript, devices);
    vx_portfactory::set_service_discovery_maker(
        [services](QObject* parent) { return new vxscriptedservicediscovery(parent, services); });
    if (!devices.isEmpty())
        vx_portfactory::set_device_discovery_maker(
            [devices](QObject* parent) { return new vxscripteddevicediscovery(parent, devices); });

    btscan2 scanner;
    QSignalSpy foundSvc(&scanner, &btscan2::vexametFoundSvc);
    QSignalSpy found(&scanner, &btscan2::vexametFound);
    QSignalSpy progress(&scanner, &btscan2::scanProgress);
    QSignalSpy errors(&scanner, &btscan2::scan_error);
    QCOMPARE(scanner.dda_get_last_error(), devices.isEmpty() ? QStringLiteral("Unknown Error / Adapter is NULLPTR")
                                                             : QStringLiteral("scripted error"));
    scanner.startScan();
    QVERIFY(scanner.is_scanning());
    QTest::qWait(50);

    QStringList svc, dv;
    for (const QList<QVariant>& s : foundSvc)
        svc.append(s.at(0).value<QBluetoothServiceInfo>().device().address().toString());
    for (const QList<QVariant>& s : found)
        dv.append(s.at(0).value<QBluetoothDeviceInfo>().address().toString());
    QTEST(svc, "foundServices");
    QTEST(dv, "foundDevices");
    QTEST(int(progress.count()), "finished");
    for (const QList<QVariant>& p : progress)
        QCOMPARE(p.at(0).toInt(), 100);
    QList<int> codes;
    for (const QList<QVariant>& e : errors)
        codes.append(e.at(0).toInt());
    QTEST(codes, "errors");
    scanner.stopScan();
    QVERIFY(!scanner.is_scanning());
}

QTEST_GUILESS_MAIN(tst_vxscan)
#include "tst_vxscan.moc"
