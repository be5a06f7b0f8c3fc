// A whole Vexamet update at pacing factor 1 (a 256 KiB firmware image and two
// 64 KiB database files, with the reconnect) against the simulated device,
// beside the same three YModem transfers alone over one link. The gap is the
// update's fixed waits for the device.
#include "support/udbworkerfixture.h"
#include "support/vexametsim.h"

#include "app/metatypes.h"
#include "devices/vexamet/vexamet_manager.h"
#include "devices/vexamet/vexametdevice.h"
#include "devices/vexamet/vexametexception.h"
#include "devices/vexamet/vx_connection.h"
#include "devices/vexamet/ymodem.h"
#include "model/pacing.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {
// The transfers alone and the whole update both use this device.
const QBluetoothDeviceInfo device(QBluetoothAddress(QStringLiteral("00:18:DA:00:00:01")), QStringLiteral("VX"), 0);

// Fills a file of size bytes from a formula of the index and seed, so the three files differ: at i
// = 0 the byte is the seed itself, 0, 7 or 13.
void write_image(const QString& path, int size, int seed)
{
    QByteArray bytes(size, 0);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed + i / 1021) & 0xFF);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// the three transfers alone: ms, -1 on failure
qint64 transfers_alone(const QStringList& paths)
{
    vexametsim sim;
    sim.install();
    vx_connection link(nullptr, device);
    QSignalSpy ready(&link, &vx_connection::io_ready);
    link.init(true);
    if (!ready.wait(5000))
        return -1;
    QElapsedTimer t;
    t.start();
    try {
        for (const QString& path : paths)
            YModem(nullptr, &link, path, QString()).transfer();
    } catch (const vexametexception& e) {
        std::fprintf(stderr, "transfer failed: %s\n", qPrintable(e.message));
        return -1;
    }
    return t.elapsed();
}

struct update_times
{
    // Each time stays -1 when its wait runs out.
    qint64 complete_ms = -1;  // up to "update complete"
    qint64 session_ms = -1;   // up to the new session's status 3
};

update_times whole_update(const QString& firmware, const QString& database)
{
    update_times out;
    udbworkerfixture udb;
    // The update needs the main proxy loaded; without it both times stay -1.
    if (!udb.load_main_proxy())
        return out;
    vexametsim sim;
    sim.install();
    vexamet_manager::initialize(nullptr);
    vexametdevice* d = vexamet_manager::get_vexamet();
    QList<int> statuses;
    bool complete = false;
    // The lambdas capture locals by reference; with receiver as their context, the connections end
    // when receiver is destroyed, which happens before statuses and complete go, since it is
    // declared after them.
    QObject receiver;
    QObject::connect(d, &vexametdevice::onStatusChanged, &receiver, [&](vx_status s) { statuses.append(s); });
    QObject::connect(d, &vexametdevice::updateStatus, &receiver,
                     [&](updater_status s, int) { complete = complete || s == vxu_complete || s == vxu_failed; });
    vexamet_manager::do_connect(device);
    if (!QTest::qWaitFor([&] { return statuses.contains(vxs_synchronised); }, 60000))
        return out;
    // Clearing drops the first session's synchronised status, so the next wait only ends on the
    // session after the reconnect.
    statuses.clear();
    QElapsedTimer t;
    t.start();
    d->updateDevice(firmware, database, true);
    if (QTest::qWaitFor([&] { return complete; }, 600000))
        out.complete_ms = t.elapsed();
    // session_ms counts from the same start as complete_ms, so it includes the whole update and
    // the reconnect.
    if (QTest::qWaitFor([&] { return statuses.contains(vxs_synchronised); }, 120000))
        out.session_ms = t.elapsed();
    vexamet_manager::deinit();
    vexamet_manager::set_instance(nullptr);
    return out;
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    register_metatypes();
    // Pacing factor 1 keeps the update's real waits for the device, which the comparison is meant
    // to show.
    pacing::set_factor(1.0);
    QTemporaryDir dir;
    const QString firmware = dir.filePath(QStringLiteral("firmware.bin"));
    QDir(dir.path()).mkdir(QStringLiteral("database"));
    // The database argument is the folder holding a.db and b.db, while transfers_alone is given
    // the two files one by one.
    const QString database = dir.filePath(QStringLiteral("database"));
    write_image(firmware, 256 * 1024, 0);
    write_image(database + QStringLiteral("/a.db"), 64 * 1024, 7);
    write_image(database + QStringLiteral("/b.db"), 64 * 1024, 13);

    // Runs before the update, on a simulator and link of its own.
    const qint64 alone = transfers_alone({firmware, database + QStringLiteral("/a.db"), database + QStringLiteral("/b.db")});
    const update_times whole = whole_update(firmware, database);
    std::printf("three transfers alone (384 KiB):      %8.1f s\n", alone / 1000.0);
    std::printf("whole update, up to update complete:  %8.1f s\n", whole.complete_ms / 1000.0);
    std::printf("whole update, up to the new session:  %8.1f s\n", whole.session_ms / 1000.0);
    return 0;
}
