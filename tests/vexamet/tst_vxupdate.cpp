/*
 * Tests that call vexametdevice::updateDevice on a simulator session and check three things: the
 * commands the simulator logs, the files it receives byte for byte, and the session's recorded
 * signals. updatefixture starts the simulator and connects up to a chosen status. It then settles
 * the worker queue, clears the simulator log and only then attaches a recorder, so each test sees
 * only what the update itself produces. Expected progress is a list of (status, percent) pairs
 * built from helpers that follow the packet count of each file.
 */
#include "vxsessionfixture.h"

#include "support/otheruser.h"

#include "app/metatypes.h"
#include "devices/vexamet/vexamet_manager.h"
#include "devices/vexamet/vexametdevice.h"

#include <QtTest>

#include <memory>

// Firmware and database update of the Vexamet session against the simulated
// device, which restarts into and out of its bootloader as the real one does.
// The images are small synthetic files embedded in this test.
class tst_vxupdate : public QObject
{
    Q_OBJECT

private slots:
    // Registers the metatypes before any queued connection carries session types, and checks that
    // the embedded firmware resource can be read so later byte comparisons cannot pass on two
    // empty arrays.
    void initTestCase();

    void full_update_from_the_session();
    void roads_data();
    void roads();
    void battery_data();
    void battery();
    void failures_data();
    void failures();
    void local_files_data();
    void local_files();
    void operation_queued_during_the_update_runs_after_it();
    void virtual_device_is_not_updated();
};

namespace {
// The simulator receives this image under the fixed name "firmware.bin", whatever its resource
// path is.
const QString firmware_path = QStringLiteral(":/vexametbin/firmware/firmware.bin");
// A resource folder holding the three files listed by database_names.
const QString database_path = QStringLiteral(":/vexametbin/database-2");
// The version the simulator reports once the embedded image has been flashed;
// full_update_from_the_session reads it back from the session's info.
const QString new_firmware = QStringLiteral("1.11.5-0009");

QByteArray contents(const QString& path)
{
    QFile f(path);
    // An unreadable path gives an empty array rather than failing, so a missing file only shows up
    // in a later comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using update = QPair<int, int>;

// The session's signals, recorded on the test thread (queued), so that the
// lists are never touched by the worker while the test reads them.
class recorder : public QObject
{
public:
    // Queued connections run the lambdas on the recorder's thread, during qWaitFor or
    // processEvents, in the order the signals were emitted.
    explicit recorder(vexametdevice* d)
    {
        QObject::connect(d, &vexametdevice::onStatusChanged, this, [this](vx_status s) { statuses.append(s); },
                         Qt::QueuedConnection);
        QObject::connect(d, &vexametdevice::updateStatus, this,
                         [this](updater_status s, int p) { updates.append({s, p}); }, Qt::QueuedConnection);
        QObject::connect(d, &vexametdevice::onError, this, [this](vx_error e) { errors.append(e); },
                         Qt::QueuedConnection);
    }
    // Stored as ints so that whole lists compare directly with the QList<int> columns of the data
    // tables.
    QList<int> statuses;
    QList<update> updates;
    QList<int> errors;
};

// the percentages of one transfer step: one per packet, truncated
QList<update> transfer(int status, int packets)
{
    // Example: with 3 packets the percentages are 33, 66 and 100, because 2/3*100 = 66.67 is
    // truncated by the int cast.
    QList<update> out;
    for (int k = 1; k <= packets; ++k)
        out.append({status, int(double(k) / packets * 100.0)});
    return out;
}

// progress() signals of one file: block 0, its data blocks, the end
int packets(const QByteArray& bytes)
{
    // Example: 2500 bytes gives (2500 + 1023) / 1024 = 3 data blocks, so 5 signals; an empty file
    // still gives 2.
    return 2 + (bytes.size() + 1023) / 1024;
}

QList<update> countdown()
{
    // 1000 entries with status 5, where i / 10 runs from 0 to 99 and gives each value ten times;
    // the last one, (5, 99), is what roads looks for.
    QList<update> out;
    for (int i = 0; i < 1000; ++i)
        out.append({5, i / 10});
    return out;
}

// The commands logged when a session starts; the tests expect them directly after the update
// whenever it reconnects.
const QStringList session_start{"h2osarc", "h2ogetbta", "h2ogbv", "h2ogds", "h2ogfv", "h2ogdv", "h2omem",
                                "h2ogbs",  "h2ogmu",    "h2ogpl", "h2ogau", "h2ogmd", "h2ost"};
// Has one h2oymr per database file, so it matches the three names from database_names.
const QStringList database_commands{"h2osaup", "h2ofor", "h2oymr", "h2oymr", "h2oymr", "h2osoup", "h2osarc"};

// A session on the simulator, connected up to the given status; the
// simulator reports the new firmware version for the embedded image.
struct updatefixture
{
    explicit updatefixture(vexametsim::preset preset = vexametsim::standard) : f(preset)
    {
        // Ties the embedded image to new_firmware so the reconnected session can be checked for
        // the new version.
        f.sim.set_image_version(contents(firmware_path), new_firmware);
    }
    // the session connected up to the status, its signals recorded from here on
    bool start(vx_status status)
    {
        if (!f.start())
            return false;
        d = f.device();
        // vxs_disconnected here means the connect that stops at updateRequired, not a session that
        // is never opened.
        if (status == vxs_disconnected) {
            // the session start stops at updateRequired, where the screens start the update
            bool required = false;
            // A local context object, so the lambda's connection is dropped when receiver leaves
            // scope and never touches the captured flag afterwards.
            QObject receiver;
            QObject::connect(d, &vexametdevice::updateRequired, &receiver, [&] { required = true; });
            vexamet_manager::do_connect(vxsessionfixture::simulated_device());
            if (!QTest::qWaitFor([&] { return required; }, 15000))
                return false;
        } else if (!f.connect_until(status)) {
            return false;
        }
        // The order matters: the log is cleared and the recorder created only after settling, so
        // the connection's own commands and signals are left out of what the tests compare.
        settle();
        f.sim.clear_log();
        r = std::make_unique<recorder>(d);
        return true;
    }
    // waits until the session has announced this many statuses
    bool statuses(int count, int timeout_ms = 30000)
    {
        // Waits for at least count statuses, not exactly count; tests compare the full list
        // afterwards to catch any extra ones.
        return QTest::qWaitFor([&] { return r->statuses.size() >= count; }, timeout_ms);
    }
    // what was queued to the worker up to here has run and its signals are in
    void settle()
    {
        // The result is discarded; the call is made for its ordering on the worker. processEvents
        // then delivers the queued signals to the recorder.
        d->has_importable_data();
        QCoreApplication::processEvents();
    }

    vxsessionfixture f;
    // Not owned; it comes from the session fixture.
    vexametdevice* d = nullptr;
    // Owned; it is replaced whenever a test needs to start recording again.
    std::unique_ptr<recorder> r;
};

// the three database files of the embedded folder, in name order
QStringList database_names()
{
    // The order must be the name order the update sends in, because files[i + 1] is compared
    // against entry i.
    return {"curves.db", "methods.db", "tables.db"};
}
}

void tst_vxupdate::initTestCase()
{
    register_metatypes();
    QVERIFY(!contents(firmware_path).isEmpty());
}

void tst_vxupdate::full_update_from_the_session()
{
    updatefixture u;
    QVERIFY(u.start(vxs_synchronised));
    // Reconnect is requested, so three statuses are expected: updating, updating, then
    // synchronised once the new session is up.
    u.d->updateDevice(firmware_path, database_path, true);
    QVERIFY(u.statuses(3));
    u.settle();

    QStringList expected{"h2osaup", "h2ofor", "h2osab", "h2ogbv", "h2osaup", "h2oymr", "h2osob", "h2osarc"};
    expected += database_commands;
    expected += "h2osorc";
    expected += session_start;
    // Only a prefix of the log is compared; anything after the new session start is not checked.
    QCOMPARE(u.f.sim.commands().mid(0, expected.size()), expected);
    QVERIFY(u.f.sim.received().contains(QStringLiteral("h2oymr firmware.bin")));

    // byte for byte: the firmware under its fixed name, then the database
    // files in name order under their own names
    const QList<vexametsim::received_file> files = u.f.sim.files();
    QCOMPARE(files.size(), 4);
    QCOMPARE(files[0].name, QStringLiteral("firmware.bin"));
    QVERIFY(files[0].bytes == contents(firmware_path));
    // Status 4 is one transfer over all three database files, so its packet counts are added
    // together before the percentages are built.
    int database_packets = 0;
    for (int i = 0; i < 3; ++i) {
        const QString path = database_path + QLatin1Char('/') + database_names()[i];
        QCOMPARE(files[i + 1].name, database_names()[i]);
        QVERIFY(files[i + 1].bytes == contents(path));
        QCOMPARE(files[i + 1].declared_size, qint64(contents(path).size()));
        database_packets += packets(contents(path));
    }

    // Expected order: (1, 1), the firmware transfer as status 2, (3, 1) and (4, 0), the database
    // transfer, the restart countdown, then (6, 1).
    QList<update> progress{{1, 1}};
    progress += transfer(2, packets(contents(firmware_path)));
    progress += {{3, 1}, {4, 0}};
    progress += transfer(4, database_packets);
    progress += countdown();
    progress += {{6, 1}};
    QCOMPARE(u.r->updates, progress);
    QCOMPARE(u.r->statuses, (QList<int>{vxs_updating, vxs_updating, vxs_synchronised}));
    QVERIFY(u.r->errors.isEmpty());
    // The new version shows that the session reconnected to the flashed firmware rather than
    // keeping the info it had before.
    QCOMPARE(u.d->getInfoCopy().firmware_version.toString(), new_firmware);
    QVERIFY(!u.f.sim.in_bootloader());
}

// Each row names a starting point and what the update may send, together with the commands and
// statuses that follow.
void tst_vxupdate::roads_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("startStatus");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("database");
    QTest::addColumn<bool>("reconnect");
    QTest::addColumn<QStringList>("commands"); // up to the next session start
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<update>("firstUpdate"); // (0, 0): none

    // Starting in the bootloader, the firmware step skips the commands that lead into it and
    // begins sending at once.
    const QStringList fw_from_bootloader{"h2osaup", "h2oymr", "h2osob", "h2osarc"};
    const QStringList fw_from_session{"h2osaup", "h2ofor", "h2osab", "h2ogbv", "h2osaup", "h2oymr", "h2osob", "h2osarc"};
    QTest::newRow("from the bootloader") << int(vexametsim::bootloader) << int(vxs_bootloader) << firmware_path
                                         << database_path << true
                                         << fw_from_bootloader + database_commands + QStringList{"h2osorc"}
                                         << QList<int>{4, 4, 3} << update(1, 1);
    // With no firmware the first progress is (3, 1), since the firmware steps 1 and 2 never
    // happen.
    QTest::newRow("database only") << int(vexametsim::standard) << int(vxs_synchronised) << QString() << database_path
                                   << true << database_commands + QStringList{"h2osorc"} << QList<int>{4, 4, 3}
                                   << update(3, 1);
    // the session start stopped at updateRequired: status 0, link open
    QTest::newRow("after update required") << int(vexametsim::old_firmware) << int(vxs_disconnected) << firmware_path
                                           << database_path << true
                                           << fw_from_session + database_commands + QStringList{"h2osorc"}
                                           << QList<int>{4, 4, 3} << update(1, 1);
    // Without reconnect the last status is 0 and no session start follows the update's commands.
    QTest::newRow("without reconnect") << int(vexametsim::standard) << int(vxs_synchronised) << firmware_path
                                       << database_path << false
                                       << fw_from_session + database_commands + QStringList{"h2osorc"}
                                       << QList<int>{4, 4, 0} << update(1, 1);
    // Empty paths: no status, no progress and nothing reaches the simulator, so firstUpdate (0, 0)
    // marks this row.
    QTest::newRow("nothing to send") << int(vexametsim::standard) << int(vxs_synchronised) << QString() << QString()
                                     << true << QStringList() << QList<int>() << update(0, 0);
}

void tst_vxupdate::roads()
{
    QFETCH(int, preset);
    QFETCH(int, startStatus);
    QFETCH(QString, firmware);
    QFETCH(QString, database);
    QFETCH(bool, reconnect);
    QFETCH(QStringList, commands);
    QFETCH(QList<int>, statuses);
    QFETCH(update, firstUpdate);

    updatefixture u{vexametsim::preset(preset)};
    QVERIFY(u.start(vx_status(startStatus)));
    // Confirms the connect stopped at updateRequired with the session still disconnected while the
    // link stays open.
    if (startStatus == vxs_disconnected)
        QCOMPARE(u.d->getStatus(), vxs_disconnected);
    u.d->updateDevice(firmware, database, reconnect);
    // The empty row expects no statuses, so waiting for them would only time out.
    if (!statuses.isEmpty())
        QVERIFY(u.statuses(statuses.size()));
    u.settle();

    QCOMPARE(u.r->statuses, statuses);
    QVERIFY(u.r->errors.isEmpty());
    const QList<update> progress = u.r->updates;
    if (firstUpdate == update(0, 0)) {
        QVERIFY(progress.isEmpty());
        QVERIFY(u.f.sim.received().isEmpty());
        return;
    }
    QCOMPARE(progress.first(), firstUpdate);
    // (6, 1) and the countdown's last step (5, 99) appear only when the update reconnects.
    QCOMPARE(progress.contains(update(6, 1)), reconnect);
    QCOMPARE(progress.contains(update(5, 99)), reconnect);
    // (7, 0) is the failure report seen in failures; no road may produce it.
    QVERIFY(!progress.contains(update(7, 0)));
    QCOMPARE(u.f.sim.commands().mid(0, commands.size()), commands);
    if (reconnect) {
        QCOMPARE(u.f.sim.commands().mid(commands.size(), session_start.size()), session_start);
        QCOMPARE(u.d->getStatus(), vxs_synchronised);
    } else {
        // Without reconnect the whole log must equal the expected prefix, which proves nothing was
        // sent after it.
        QCOMPARE(u.f.sim.commands(), commands);
        QCOMPARE(u.d->getStatus(), vxs_disconnected);
    }
    if (!firmware.isEmpty())
        QCOMPARE(u.f.sim.files().first().name, QStringLiteral("firmware.bin"));
    // tables.db comes last in name order, so it ends the received list on every road that sends
    // the database.
    QCOMPARE(u.f.sim.files().last().name, QStringLiteral("tables.db"));
}

void tst_vxupdate::battery_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("startStatus");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("proceeds");

    // 30 % is the first level that proceeds while synchronised; the bootloader row proceeds even
    // at 5 %.
    QTest::newRow("29 % while synchronised") << int(vexametsim::standard) << int(vxs_synchronised) << 29 << false;
    QTest::newRow("30 % while synchronised") << int(vexametsim::standard) << int(vxs_synchronised) << 30 << true;
    QTest::newRow("5 % in the bootloader") << int(vexametsim::bootloader) << int(vxs_bootloader) << 5 << true;
}

void tst_vxupdate::battery()
{
    QFETCH(int, preset);
    QFETCH(int, startStatus);
    QFETCH(int, level);
    QFETCH(bool, proceeds);

    updatefixture u{vexametsim::preset(preset)};
    // The battery level is set on the simulator before the session starts, so the connected
    // session starts from that level.
    vexametsim::device state = u.f.sim.state();
    state.battery = level;
    u.f.sim.set_state(state);
    QVERIFY(u.start(vx_status(startStatus)));
    // No reconnect is requested, so a proceeding update ends on a status 4 progress with no
    // countdown after it.
    u.d->updateDevice(firmware_path, database_path, false);
    if (proceeds) {
        QVERIFY(u.statuses(3));
        u.settle();
        QCOMPARE(u.r->updates.first(), update(1, 1));
        QCOMPARE(u.r->updates.last().first, 4);
        QCOMPARE(u.f.sim.files().size(), 4);
    } else {
        u.settle();
        // A refusal reports only (7, 4) and sends nothing.
        QCOMPARE(u.r->updates, QList<update>{update(7, 4)});
        // "updating" was announced, then the session's real status again
        QCOMPARE(u.r->statuses, (QList<int>{vxs_updating, vxs_synchronised}));
        QCOMPARE(u.d->getStatus(), vxs_synchronised);
        QVERIFY(u.f.sim.received().isEmpty());
    }
    QVERIFY(u.r->errors.isEmpty());
}

void tst_vxupdate::failures_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("fault"); // 0 none, 1 drop in a transfer, 2 never back, 3 refused
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<int>("error");
    QTest::addColumn<QList<int>>("statuses");

    const QStringList upto_sob{"h2osaup", "h2ofor", "h2osab", "h2ogbv", "h2osaup", "h2oymr", "h2osob"};
    // The drop is injected on the first YMODEM transfer; with no firmware that is the first
    // database file, which gives two extra disconnected statuses.
    QTest::newRow("link dropped in a database transfer")
        << QString() << 1 << "" << QStringList{"h2osaup", "h2ofor", "h2oymr"} << 0 << QList<int>{4, 4, 0, 0};
    QTest::newRow("never back after leaving the bootloader")
        << firmware_path << 2 << "h2osob" << upto_sob << 0 << QList<int>{4, 4, 0};
    QTest::newRow("never back after entering the bootloader")
        << firmware_path << 2 << "h2osab" << QStringList{"h2osaup", "h2ofor", "h2osab"} << 0 << QList<int>{4, 4, 0};
    // A result-code fault on a command is reported as error 1; a link that fails without a result
    // gives error 0.
    QTest::newRow("update session refused")
        << firmware_path << 3 << "h2osaup" << QStringList{"h2osaup"} << 1 << QList<int>{4, 4, 0};
    QTest::newRow("file reception refused in the database step")
        << QString() << 3 << "h2ofor" << QStringList{"h2osaup", "h2ofor"} << 1 << QList<int>{4, 4, 0, 0};
}

void tst_vxupdate::failures()
{
    QFETCH(QString, firmware);
    QFETCH(int, fault);
    QFETCH(QString, command);
    QFETCH(QStringList, commands);
    QFETCH(int, error);
    QFETCH(QList<int>, statuses);

    updatefixture u;
    QVERIFY(u.start(vxs_synchronised));
    // Faults are armed after start, so connecting is unaffected and only the update meets them.
    if (fault == 1)
        u.f.sim.set_ym_fault(vexametsim::ym_drop, 1);
    else if (fault == 2)
        u.f.sim.set_never_returns_after(command);
    else if (fault == 3)
        u.f.sim.set_fault(command, vexametsim::result_code);
    QElapsedTimer clock;
    clock.start();
    u.d->updateDevice(firmware, database_path, true);
    QVERIFY(u.statuses(statuses.size()));
    u.settle();

    QCOMPARE(u.r->statuses, statuses);
    QCOMPARE(u.r->errors, QList<int>{error});
    // A failure reports (7, 0) exactly once, as the last progress signal.
    QCOMPARE(u.r->updates.last(), update(7, 0));
    QCOMPARE(u.r->updates.count(update(7, 0)), 1);
    // The full log must equal the expected commands, showing that nothing was sent after the
    // failure.
    QCOMPARE(u.f.sim.commands(), commands);
    QCOMPARE(u.d->getStatus(), vxs_disconnected);
    // the wait for the device is bounded: 60 s at the test's pacing
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
}

// Each row checks a local source the update must reject before anything is sent, except the last
// row, which must be sent.
void tst_vxupdate::local_files_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QStringList>("databaseFiles"); // a folder on disk with these files; "-": none
    QTest::addColumn<bool>("unreadable");            // the last file cannot be read
    QTest::addColumn<bool>("readable");

    QTest::newRow("firmware missing") << QStringLiteral("/nonexistent/firmware.bin") << QStringList{"-"} << false
                                      << false;
    QTest::newRow("database folder missing") << firmware_path << QStringList{"-"} << false << false;
    QTest::newRow("database folder empty") << firmware_path << QStringList() << false << false;
    QTest::newRow("database file unreadable")
        << firmware_path << QStringList{"a.db", "b.db"} << true << false;
    // a disk folder lists "." and "..": only the files are sent
    QTest::newRow("database folder on disk") << QString() << QStringList{"b.db", "a.db"} << false << true;
}

void tst_vxupdate::local_files()
{
    QFETCH(QString, firmware);
    QFETCH(QStringList, databaseFiles);
    QFETCH(bool, unreadable);
    QFETCH(bool, readable);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The "-" rows point at a path that does not exist inside the temporary folder.
    QString database = dir.filePath(QStringLiteral("missing"));
    if (databaseFiles != QStringList{"-"}) {
        database = dir.path();
        // Lets other users list the folder, so in the unreadable row only the chosen file is out
        // of reach.
        QFile::setPermissions(database, QFile::permissions(database) | QFileDevice::ReadOther | QFileDevice::ExeOther);
        for (const QString& name : databaseFiles) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Each file starts with its own name, which makes the contents distinct; "a.db"
            // becomes 4 + 1500 = 1504 bytes.
            file.write(name.toUtf8() + QByteArray(1500, 'x'));
        }
        if (unreadable)
            QVERIFY(QFile::setPermissions(dir.filePath(databaseFiles.last()), QFileDevice::WriteOwner));
    }

    updatefixture u;
    QVERIFY(u.start(vxs_synchronised));
    {
        // Created only for the unreadable row and kept alive while the update is requested and
        // settled; it is destroyed at the end of the block.
        std::unique_ptr<otheruser> other;
        if (unreadable) {
            other = std::make_unique<otheruser>();
            QVERIFY(other->isValid());
        }
        u.d->updateDevice(firmware, database, false);
        u.settle();
    }

    if (readable) {
        QVERIFY(u.statuses(3));
        u.settle();
        const QList<vexametsim::received_file> files = u.f.sim.files();
        // The files were written as b.db then a.db, but they must arrive in name order, and the
        // directory entries "." and ".." are not sent.
        QCOMPARE(files.size(), 2);
        QCOMPARE(files[0].name, QStringLiteral("a.db"));
        QCOMPARE(files[1].name, QStringLiteral("b.db"));
        QVERIFY(files[1].bytes == contents(dir.filePath(QStringLiteral("b.db"))));
        QVERIFY(!u.r->updates.contains(update(7, 1)));
        return;
    }
    // nothing reaches the device and the session stays as it was
    QCOMPARE(u.r->updates, QList<update>{update(7, 1)});
    QVERIFY(u.r->statuses.isEmpty());
    QVERIFY(u.r->errors.isEmpty());
    QVERIFY(u.f.sim.received().isEmpty());
    QCOMPARE(u.d->getStatus(), vxs_synchronised);
}

// An operation queued while the update waits for the device must not run on
// the link the update is using: a disconnect there would destroy it.
void tst_vxupdate::operation_queued_during_the_update_runs_after_it()
{
    updatefixture u;
    QVERIFY(u.start(vxs_synchronised));
    u.d->updateDevice(firmware_path, database_path, true);
    // The disconnect is queued right behind the update while the update still waits for the
    // device.
    u.d->disconnect();
    QVERIFY(u.statuses(3));
    u.settle();

    // The update ran to its reconnect step before the disconnect took effect.
    QCOMPARE(u.r->updates.last(), update(6, 1));
    // The last status comes from the queued disconnect, which ran only once the update had
    // finished.
    QCOMPARE(u.r->statuses, (QList<int>{vxs_updating, vxs_updating, vxs_disconnected}));
    QVERIFY(u.r->errors.isEmpty());
    // No session start follows h2osorc, because the disconnect ran before the reconnected session
    // began.
    QCOMPARE(u.f.sim.commands().last(), QStringLiteral("h2osorc"));
    QCOMPARE(u.f.sim.files().size(), 4);
    QCOMPARE(u.d->getStatus(), vxs_disconnected);
}

void tst_vxupdate::virtual_device_is_not_updated()
{
    updatefixture u;
    QVERIFY(u.f.start());
    u.d = u.f.device();
    // A separate recorder watches the virtual connect, so the recorder used by the checks starts
    // empty.
    recorder connecting(u.d);
    u.d->connect_virtual_debug();
    QTRY_VERIFY_WITH_TIMEOUT(connecting.statuses.contains(int(vxs_synchronised)), 15000);
    QVERIFY(u.d->isDebugDevice());
    // Recording starts after the virtual session is synchronised, so only signals from the update
    // request are seen.
    u.r = std::make_unique<recorder>(u.d);
    u.d->updateDevice(firmware_path, database_path, true);
    u.settle();
    // A virtual device gets only (7, 0): no status change, and nothing reaches the simulator.
    QCOMPARE(u.r->updates, QList<update>{update(7, 0)});
    QVERIFY(u.r->statuses.isEmpty());
    QCOMPARE(u.d->getStatus(), vxs_synchronised);
    QVERIFY(u.f.sim.received().isEmpty());
}

// Uses a QCoreApplication with no GUI, which is enough for the event loop that queued signals and
// qWaitFor need.
QTEST_GUILESS_MAIN(tst_vxupdate)
#include "tst_vxupdate.moc"
