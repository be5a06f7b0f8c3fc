/*
 * Connects a simulated Brivola to a real ble_device link and records each signal of the link as a
 * text event, so tests can compare event lists. The constructor installs the simulation before the
 * first new_link(). The destructor releases the link before uninstalling the simulation.
 * init_test() shortens pacing and installs the debug filter. The wait helpers return once the
 * awaited event or an error arrives, or after ten seconds.
 */
#include "link_fixture.h"

#include "model/pacing.h"

#include <QtTest>

namespace {

// The handler that was installed before quiet_debug(); drop_debug() passes every non-debug message
// on to it.
QtMessageHandler test_handler = nullptr;

void drop_debug(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    if (type != QtDebugMsg && test_handler)
        test_handler(type, context, msg);
}

} // namespace

link_fixture::link_fixture()
{
    sim.install();
    new_link();
}

link_fixture::~link_fixture()
{
    // The link is released first so that it lets go of the device while the simulation is still
    // installed.
    link.reset();
    sim.uninstall();
}

void link_fixture::new_link()
{
    // The old link goes before the lists are cleared, so any signal it sends while being destroyed
    // is discarded too.
    link.reset();
    events.clear();
    errors.clear();
    link = std::make_unique<ble_device>(nullptr, device_info());
    ble_device* d = link.get();
    QObject::connect(d, &ble_device::initiated, [this] { events << "initiated"; });
    QObject::connect(d, &ble_device::ready, [this] { events << "ready"; });
    QObject::connect(d, &ble_device::measure_received, [this] { events << "measure_received"; });
    QObject::connect(d, &ble_device::measure_failed, [this] { events << "measure_failed"; });
    QObject::connect(d, &ble_device::disconnected, [this] { events << "disconnected"; });
    QObject::connect(d, &ble_device::onerror, [this](const QString& e) {
        events << "onerror";
        errors << e;
    });
    QObject::connect(d, &ble_device::measurements_loaded, [this] { events << "measurements_loaded"; });
    QObject::connect(d, &ble_device::device_in_bootloadermode, [this] { events << "bootloadermode"; });
    QObject::connect(d, &ble_device::OEM_active_ID_set, [this] { events << "id_set"; });
    QObject::connect(d, &ble_device::device_OTA_progress,
                     [this](uint p) { events << QStringLiteral("progress %1").arg(p); });
}

bool link_fixture::connect_and_wait_ready()
{
    link->connect_();
    // qWaitFor also stops on an error, so the second check turns an error, like a time-out, into
    // false.
    return QTest::qWaitFor([this] { return events.contains("ready") || !errors.isEmpty(); }, 10000)
        && events.contains("ready");
}

bool link_fixture::connect_and_wait_bootloader()
{
    link->connect_();
    return QTest::qWaitFor([this] { return events.contains("bootloadermode") || !errors.isEmpty(); }, 10000)
        && events.contains("bootloadermode");
}

QList<uint> link_fixture::progress() const
{
    QList<uint> out;
    for (const QString& e : events)
        if (e.startsWith(QLatin1String("progress ")))
            out << e.mid(9).toUInt();
    return out;
}

// Waits one 5000 ms step after pacing scaling, plus a 50 ms margin.
void link_fixture::settle() { QTest::qWait(pacing::scaled(5000) + 50); }

void link_fixture::init_test()
{
    // A value set through TELLAMO_PACING is left as it is.
    if (qEnvironmentVariableIsEmpty("TELLAMO_PACING"))
        pacing::set_factor(0.01);
    quiet_debug();
}

void link_fixture::quiet_debug()
{
    // Only the first call installs the filter and keeps the earlier handler.
    if (!test_handler)
        test_handler = qInstallMessageHandler(drop_debug);
}

QBluetoothDeviceInfo link_fixture::device_info()
{
    // The address and name set here come back in the tests as con_address (in upper case) and as
    // the metadata name.
    QBluetoothDeviceInfo info(QBluetoothAddress(QStringLiteral("00:a0:50:11:22:33")), QStringLiteral("Brivola 123"), 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    return info;
}

QStringList link_fixture::hex(const QList<QByteArray>& list)
{
    QStringList out;
    for (const QByteArray& b : list)
        out << QString::fromLatin1(b.toHex(' '));
    return out;
}
