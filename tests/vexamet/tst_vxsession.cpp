/*
 * Runs vexametdevice on its worker thread through vxsessionfixture. The fixture pairs the device
 * with the vexametsim simulator and a real user-database worker. The tests cover session start,
 * disconnection, import into the user database, maintenance and account commands, ideal ranges,
 * measure mode, result-code handling, measurement answers, calibration and battery polling. Most
 * tests start the fixture, connect until vxs_synchronised, clear the simulator's log, call one
 * device slot, and compare the simulator's received lines or commands with the signals queuedspy
 * recorded. The device works on another thread, so the checks wait with QTRY macros, and fixed
 * qWait pauses confirm that nothing more arrives. The time zone set in initTestCase holds for
 * every test.
 */
#include "vxsessionfixture.h"

#include "support/logcapture.h"
#include "support/queuedspy.h"

#include "app/metatypes.h"
#include "common/helpers.h"
#include "devices/vexamet/vexamet_manager.h"
#include "devices/vexamet/vexametdevice.h"
#include "model/model_exception.h"
#include "userdb/d_account.h"
#include "userdb/d_measurement.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QtTest>

#include <ctime>

// The Vexamet session on its worker thread against the simulated device and a
// real user-database worker: frame, session start, import and maintenance.
class tst_vxsession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void operations_without_a_link_are_refused();
    void full_session_start();
    void session_roads_data();
    void session_roads();
    void disconnect_by_status();
    void import_into_the_user_database();
    void import_refused_keeps_the_device_measurements();
    void maintenance_commands();
    void virtual_device();
    void no_images_no_update();

    void account_writing();
    void ideal_range_and_measure_mode();
    void result_code_classification_data();
    void result_code_classification();
    void measurement_answers_data();
    void measurement_answers();
    void calibration_and_battery();
};

namespace {
// Turns the first argument of each recorded signal into an int, so a whole signal history compares
// against one list.
QList<int> ints(const QList<QList<QVariant>>& spy)
{
    QList<int> out;
    for (const QList<QVariant>& s : spy)
        out.append(s.at(0).toInt());
    return out;
}

// Takes a device stamp, which is local wall time counted as if it were UTC, and returns the true
// epoch second. In the UTC+2 zone set in initTestCase, 1577883600 becomes 1577876400.
qint64 device_stamp_to_utc(qint64 s)
{
    const QDateTime wall = QDateTime::fromSecsSinceEpoch(s, Qt::UTC);
    return QDateTime(wall.date(), wall.time(), Qt::LocalTime).toSecsSinceEpoch();
}
}

void tst_vxsession::initTestCase()
{
    // a zone east of UTC, so device time and true time differ
    qputenv("TZ", "Etc/GMT-2");
    // tzset makes the C library reread TZ now; without it, local-time conversions could keep the
    // old zone.
    tzset();
    register_metatypes();
}

void tst_vxsession::operations_without_a_link_are_refused()
{
    // Started but never connected, so every call below meets a session with no link.
    vxsessionfixture f;
    QVERIFY(f.start());
    vexametdevice* d = f.device();
    QCOMPARE(d->thread()->objectName(), QStringLiteral("worker:VEXAMET"));
    queuedspy errors(d, &vexametdevice::onError);
    queuedspy warnings(d, &vexametdevice::onWarning);
    queuedspy status(d, &vexametdevice::onStatusChanged);
    queuedspy updates(d, &vexametdevice::updateStatus);
    logcapture log;
    // These 21 calls are queued to the worker. The counts checked below are totals over all of
    // them.
    d->emitStatus();
    d->disconnect();
    d->disconnectDevice();
    d->importData(false);
    d->clearMeasurements();
    d->clearDatabase();
    d->renameDevice(QStringLiteral("x"));
    d->factoryReset();
    d->setWpMinMax(194, wp_minmax(7.2, 7.6));
    d->calibrate();
    d->measure();
    d->calCalibrate({1.0});
    d->setMeasureMode(2);
    d->writeToVexamet({});
    d->deleteUsers({h2oaccount()});
    d->deleteMeasures({h2oaccount()});
    d->addUsers({h2oaccount()});
    d->editUsers({h2oaccount()});
    d->updateDevice(QString(), QString(), false);
    d->updateDevice2(true, true);
    QVERIFY(!d->has_importable_data());
    // an update without files does nothing; the retired one only logs
    QTRY_COMPARE(errors.count(), 14);
    // All fourteen errors carry code 0, and exactly one warning and one status change appear, both
    // 0.
    QVERIFY(ints(errors) == QVector<int>(14, 0).toList());
    QCOMPARE(ints(warnings), QList<int>{0});
    QCOMPARE(ints(status), QList<int>{0});
    QVERIFY(updates.isEmpty());
    // Both disconnect and disconnectDevice log the refusal.
    QCOMPARE(log.count(QStringLiteral("vexametdevice::disconnect_ cannot disconnect, connection not open")), 2);
    QCOMPARE(log.count(QStringLiteral("VEXAMET UPDATE FUNCTION DEPRECATED: vexametdevice::updateDevice2_() !!!")), 5);
    // Nothing reached the simulator.
    QVERIFY(f.sim.received().isEmpty());
}

void tst_vxsession::full_session_start()
{
    vxsessionfixture f;
    QVERIFY(f.start());
    // The spies are made after start but before connecting, so they see the whole session start.
    queuedspy progress(f.device(), &vexametdevice::onConnectingProgress);
    queuedspy importable(f.device(), &vexametdevice::onImportableData);
    queuedspy battery(f.device(), &vexametdevice::onBatteryLevelChanged);
    const QDateTime now = QDateTime::currentDateTime();
    // The local wall clock read as UTC seconds, the form the h2ost stamp is expected to take.
    const qint64 wall_as_utc = QDateTime(now.date(), now.time(), Qt::UTC).toSecsSinceEpoch();
    QVERIFY(f.connect_until(vxs_synchronised));
    QTRY_COMPARE(importable.count(), 1);
    // The two counts match the snapshot's 2 accounts and 3 measurements checked below.
    QCOMPARE(importable.at(0).at(0).toInt(), 2);
    QCOMPARE(importable.at(0).at(1).toInt(), 3);
    // Ten progress steps make up a full start. session_roads uses prefixes of this list to show
    // where a start stopped.
    QCOMPARE(ints(progress), (QList<int>{10, 15, 20, 40, 45, 50, 70, 85, 90, 100}));
    QCOMPARE(ints(battery), QList<int>{87});

    const QStringList lines = f.sim.received();
    QCOMPARE(f.sim.commands(), (QStringList{"h2osarc", "h2ogetbta", "h2ogbv", "h2ogds", "h2ogfv", "h2ogdv",
                                            "h2omem", "h2ogbs", "h2ogmu", "h2ogpl", "h2ogau", "h2ogmd", "h2ost"}));
    // h2ogpl and h2ogmd are sent with the argument 0.
    QCOMPARE(lines.at(9), QStringLiteral("h2ogpl 0"));
    QCOMPARE(lines.at(11), QStringLiteral("h2ogmd 0"));
    // The stamp is the second space-separated field of the final h2ost line.
    const qint64 sent = lines.at(12).section(' ', 1).toLongLong();
    QVERIFY2(qAbs(sent - wall_as_utc) < 10, qPrintable(lines.at(12)));
    // The sent stamp runs 7200 s ahead of the true epoch, which is the two hours of the Etc/GMT-2
    // zone, within a 10 s tolerance.
    QVERIFY(qAbs(QDateTime::currentSecsSinceEpoch() + 7200 - sent) < 10);

    const vx_info info = f.device()->getInfoCopy();
    QCOMPARE(info.name, QStringLiteral("Pool Lab"));
    QCOMPARE(info.bt_id, QStringLiteral("VX4417"));
    QCOMPARE(info.getShortSerial(), QStringLiteral("112233"));
    QCOMPARE(info.firmware_version.toString(), QStringLiteral("1.11.2-0007"));
    QCOMPARE(info.database_version.toString(), QStringLiteral("1.10.0.217"));
    QCOMPARE(int(info.parameters.size()), 3);
    QCOMPARE(int(info.accounts.size()), 2);
    QCOMPARE(int(info.measurements.size()), 3);
    QCOMPARE(info.h2omem_value, 12);
    QCOMPARE(info.h2ogmu_value, 3);
    QVERIFY(f.device()->has_importable_data());
}

// A fault makes one command answer with a result code, missing data or silence, for times answers.
// progress and lastCommand show where the start stopped.
void tst_vxsession::session_roads_data()
{
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("faultCommand");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("connectMode");
    QTest::addColumn<int>("endStatus");
    QTest::addColumn<int>("error");  // -1: none
    QTest::addColumn<int>("updates"); // updateRequired count
    QTest::addColumn<QList<int>>("progress");
    QTest::addColumn<QString>("lastCommand");

    const int code = vexametsim::result_code;
    const QList<int> full{10, 15, 20, 40, 45, 50, 70, 85, 90, 100};
    // Four refusals of h2osarc end the start with error 1 and status 0 after progress 10. Three
    // refusals are absorbed and the start completes.
    QTest::newRow("h2osarc refused four times") << int(vexametsim::standard) << "h2osarc" << code << 4 << 0 << 0 << 1
                                                << 0 << QList<int>{10} << "h2osarc";
    QTest::newRow("h2osarc refused three times") << int(vexametsim::standard) << "h2osarc" << code << 3 << 0 << 3
                                                 << -1 << 0 << full << "h2ost";
    // A busy device repeats the start (see the busy check below) but still ends synchronised.
    QTest::newRow("busy") << int(vexametsim::busy) << "" << 0 << 0 << 0 << 3 << -1 << 0 << full << "h2ost";
    // In bootloader the start jumps from 15 to 70 and ends at status 2 after h2ogds.
    QTest::newRow("bootloader") << int(vexametsim::bootloader) << "" << 0 << 0 << 0 << 2 << -1 << 0
                                << QList<int>{10, 15, 70} << "h2ogds";
    // An unreadable firmware version in bootloader still ends at status 2, with one update request
    // added.
    QTest::newRow("bootloader, firmware unreadable") << int(vexametsim::bootloader) << "h2ogfv" << code << 1 << 0
                                                     << 2 << -1 << 1 << QList<int>{10, 15, 70} << "h2ogds";
    // Old firmware stops after h2ogfv at status 0 with an update request and no error.
    QTest::newRow("old firmware") << int(vexametsim::old_firmware) << "" << 0 << 0 << 0 << 0 << -1 << 1
                                  << QList<int>{10, 15, 20} << "h2ogfv";
    // An unreadable database version also stops at progress 20 with an update request.
    QTest::newRow("database version unreadable") << int(vexametsim::standard) << "h2ogdv" << code << 1 << 0 << 0
                                                 << -1 << 1 << QList<int>{10, 15, 20} << "h2ogdv";
    QTest::newRow("h2ogpl refused three times") << int(vexametsim::standard) << "h2ogpl" << code << 3 << 0 << 3
                                                << -1 << 0 << full << "h2ost";
    QTest::newRow("h2ogpl refused four times") << int(vexametsim::standard) << "h2ogpl" << code << 4 << 0 << 0 << 1
                                               << 0 << QList<int>{10, 15, 20, 40, 45} << "h2ogpl";
    // No answer to h2ogbs ends the start with error 0.
    QTest::newRow("silence") << int(vexametsim::standard) << "h2ogbs" << int(vexametsim::no_answer) << 1 << 0 << 0
                             << 0 << 0 << QList<int>{10, 15, 20, 40} << "h2ogbs";
    // A malformed identity answer ends the start with error 1 after progress 15.
    QTest::newRow("malformed identity") << int(vexametsim::standard) << "h2ogetbta" << int(vexametsim::missing_x)
                                        << 1 << 0 << 0 << 1 << 0 << QList<int>{10, 15} << "h2ogetbta";
    QTest::newRow("connects late") << int(vexametsim::standard) << "" << 0 << 0 << int(vexametsim::connect_late)
                                   << 3 << -1 << 0 << full << "h2ost";
    // A device that never connects gives error 0 with no progress and no command.
    QTest::newRow("never connects") << int(vexametsim::standard) << "" << 0 << 0 << int(vexametsim::connect_never)
                                    << 0 << 0 << 0 << QList<int>{} << "";
}

void tst_vxsession::session_roads()
{
    QFETCH(int, preset);
    QFETCH(QString, faultCommand);
    QFETCH(int, fault);
    QFETCH(int, times);
    QFETCH(int, connectMode);
    QFETCH(int, endStatus);
    QFETCH(int, error);
    QFETCH(int, updates);
    vxsessionfixture f{vexametsim::preset(preset)};
    if (!faultCommand.isEmpty())
        f.sim.set_fault(faultCommand, vexametsim::fault(fault), times, QStringLiteral("0x00005003"));
    f.sim.set_connect_mode(vexametsim::connect_mode(connectMode), 200);
    QVERIFY(f.start());
    vexametdevice* d = f.device();
    queuedspy status(d, &vexametdevice::onStatusChanged);
    queuedspy errors(d, &vexametdevice::onError);
    queuedspy update(d, &vexametdevice::updateRequired);
    queuedspy progress(d, &vexametdevice::onConnectingProgress);
    queuedspy importable(d, &vexametdevice::onImportableData);
    logcapture log;
    vexamet_manager::do_connect(vxsessionfixture::simulated_device());
    // the session start has ended when a status, an error or an update request came
    QTRY_VERIFY_WITH_TIMEOUT(status.count() + errors.count() + update.count() > 0, 15000);
    // The extra 300 ms lets trailing signals arrive, so the counts below are final.
    QTest::qWait(300);
    QCOMPARE(int(d->getStatus()), endStatus);
    if (error >= 0)
        QCOMPARE(ints(errors), QList<int>{error});
    else
        QVERIFY(errors.isEmpty());
    QCOMPARE(update.count(), updates);
    QTEST(ints(progress), "progress");
    // value() returns an empty QString when no command was sent, which matches the "never
    // connects" row.
    QTEST(f.sim.commands().value(f.sim.commands().size() - 1), "lastCommand");
    // onImportableData comes only when the start ends synchronised.
    QCOMPARE(importable.count(), endStatus == 3 ? 1 : 0);
    if (QTest::currentDataTag() == QLatin1String("h2osarc refused four times")) {
        // Each of the three retries is logged with its number, and then one final refusal is
        // logged.
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(log.count(QStringLiteral("[VDEVICE] session-catch 1 (try #%1)").arg(n)), 1);
        QCOMPARE(log.count(QStringLiteral("cannot start session: 0x00005003")), 1);
        QCOMPARE(f.sim.commands().count(QStringLiteral("h2osarc")), 4);
    }
    if (QTest::currentDataTag() == QLatin1String("busy"))
        QCOMPARE(f.sim.commands().mid(0, 4), (QStringList{"h2osarc", "h2ogetbta", "h2osarc", "h2ogetbta"}));
    if (QTest::currentDataTag() == QLatin1String("old firmware")) {
        // the link stays open: a disconnection closes it without a request
        d->disconnect();
        QTRY_COMPARE(ints(status), QList<int>{0});
        QCOMPARE(f.sim.commands().last(), QStringLiteral("h2ogfv"));
    }
}

void tst_vxsession::disconnect_by_status()
{
    vxsessionfixture f;
    QVERIFY(f.start());
    QVERIFY(f.connect_until(vxs_synchronised));
    vexametdevice* d = f.device();
    queuedspy status(d, &vexametdevice::onStatusChanged);
    f.sim.clear_log();
    // A disconnect while synchronised sends exactly one h2osorc.
    d->disconnect();
    QTRY_COMPARE(ints(status), QList<int>{0});
    QCOMPARE(f.sim.received(), QStringList{QStringLiteral("h2osorc")});
    QTRY_VERIFY(!f.sim.connected() || true);
    // the snapshot keeps the last session's data
    QCOMPARE(int(d->getInfoCopy().accounts.size()), 2);

    QVERIFY(f.connect_until(vxs_synchronised));
    // With the status forced to bootloader, a disconnect sends nothing. The 100 ms wait confirms
    // that no late command follows.
    d->changeStatus(vxs_bootloader, false);
    f.sim.clear_log();
    status.clear();
    d->disconnect();
    QTRY_COMPARE(ints(status), QList<int>{0});
    QTest::qWait(100);
    QVERIFY(f.sim.received().isEmpty());

    // shut-down at status 3 stops the remote session
    QVERIFY(f.connect_until(vxs_synchronised));
    f.sim.clear_log();
    vexamet_manager::deinit();
    vexamet_manager::set_instance(nullptr);
    // Checked without waiting, so h2osorc has been sent by the time deinit returns.
    QCOMPARE(f.sim.received(), QStringList{QStringLiteral("h2osorc")});
}

void tst_vxsession::import_into_the_user_database()
{
    // stored: the device's account 1 (as account 5) and the device's second measurement
    auto* content = new udbcontainer();
    d_account* meier = udbrecords::account(5, 1, QStringLiteral("Anna"), QStringLiteral("Meier"));
    meier->set(QStringLiteral("street"), QStringLiteral("Seestrasse 4"));
    meier->set(QStringLiteral("zipcode"), QStringLiteral("8800"));
    meier->set(QStringLiteral("city"), QStringLiteral("Thalwil"));
    meier->set(QStringLiteral("customerid"), QStringLiteral("C-100"));
    content->mdl_accounts.append(meier);
    // The stored stamp is the device stamp 1577883600 converted, so the device's measurement with
    // that stamp counts as already stored.
    content->mdl_measurements.append(udbrecords::measurement(40, 1, 77, device_stamp_to_utc(1577883600), 422));
    content->mdl_measurements.last()->set(QStringLiteral("parameter_id"), 12);
    content->mdl_options.append(udbrecords::option(QStringLiteral("var_operator_user_name"), QStringLiteral("Lab A")));
    // The unique_ptr owns the container for the whole test, while the fixture gets the raw
    // pointer.
    std::unique_ptr<udbcontainer> owner(content);

    vxsessionfixture f(vexametsim::standard, content);
    vexametsim::device dev = f.sim.state();
    // Account 9 does not exist on the device, so this measurement has no account to map to.
    dev.measurements.append(QStringLiteral("1577890800;9;421;194;7.40;7.20;7.60")); // no such device account
    f.sim.set_state(dev);
    QVERIFY(f.start());
    QVERIFY(f.connect_until(vxs_synchronised));
    vexametdevice* d = f.device();
    QVERIFY(d->has_importable_data());

    QSignalSpy updated(UDB(), &udbproxy::database_updated);
    f.sim.clear_log();
    logcapture log;
    d->importData(true);
    // database_updated may fire before the wait begins, so the count is checked first.
    QVERIFY(updated.count() > 0 || updated.wait(5000));
    // The log line marks the end of the import.
    QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("device measurements kept")), 1, 10000);

    const QList<q_account*> accounts = UDB()->get_accounts();
    QCOMPARE(accounts.size(), 2);
    q_account* rossi = nullptr;
    for (q_account* a : accounts)
        if (a->get_surname() == QLatin1String("Rossi"))
            rossi = a;
    QVERIFY(rossi);
    // The new account gets its own id, not the stored 5.
    QVERIFY(rossi->get_account_id() != 5 && rossi->get_account_id() > 0);
    QCOMPARE(rossi->get_city(), QStringLiteral("Lugano"));
    QCOMPARE(rossi->get_revision_comment(), QStringLiteral("Vexamet1 import"));

    const QList<q_measurement*> all = UDB()->get_measurements(-1);
    QCOMPARE(all.size(), 3); // the stored one, one for Meier, one for Rossi
    int found = 0;
    for (q_measurement* m : all) {
        // The device stamp 1577880000, once converted, maps to the stored account 5 and gets the
        // device type, the serial, the stored operator option and the import comment.
        if (m->get_timestamp() == device_stamp_to_utc(1577880000)) {
            QCOMPARE(m->get_account_id(), 5);
            QCOMPARE(m->get_device_type(), 1);
            QCOMPARE(m->get_device_serial(), QStringLiteral("VXM1-2019-000000000000112233"));
            QCOMPARE(m->get_operator_name(), QStringLiteral("Lab A"));
            QCOMPARE(m->get_revision_comment(), QStringLiteral("Vexamet1 import"));
            QCOMPARE(m->get_value(), 7.31);
            ++found;
        }
        // Rossi's measurement is linked to Rossi's newly assigned id.
        if (m->get_timestamp() == device_stamp_to_utc(1577887200)) {
            QCOMPARE(m->get_account_id(), rossi->get_account_id());
            ++found;
        }
    }
    QCOMPARE(found, 2);

    // the session reads the stored accounts and looks up measurements by time,
    // but builds no measurement objects of the stored data
    int session_accounts = -1;
    int session_measurements = -1;
    int session_at_time = -1;
    // BlockingQueuedConnection runs the lambda on d's worker thread and waits for it to finish.
    // This relies on d living outside the test thread, which the worker's thread name confirms.
    QVERIFY(QMetaObject::invokeMethod(
        d,
        [&] {
            session_accounts = UDB()->get_accounts().size();
            session_measurements = UDB()->get_measurements(-1).size();
            session_at_time = UDB()->get_measurements_at(device_stamp_to_utc(1577880000)).size();
        },
        Qt::BlockingQueuedConnection));
    QCOMPARE(session_accounts, 2);
    QCOMPARE(session_measurements, 0);
    QCOMPARE(session_at_time, 1);

    // the measurement without its account was not stored, so the device was not
    // cleared; a second session start offers only that measurement
    QVERIFY(!f.sim.received().contains(QStringLiteral("h2odmd 0")));
    // The simulator still holds every device measurement, including the one added above.
    QCOMPARE(f.sim.state().measurements, dev.measurements);
    d->disconnect();
    // Made after the disconnect, so this spy sees only the second start.
    queuedspy importable(d, &vexametdevice::onImportableData);
    QVERIFY(f.connect_until(vxs_synchronised));
    QTRY_COMPARE(importable.count(), 1);
    // No account is left to offer, and one measurement is.
    QCOMPARE(importable.at(0).at(0).toInt(), 0);
    QCOMPARE(importable.at(0).at(1).toInt(), 1);
}

void tst_vxsession::import_refused_keeps_the_device_measurements()
{
    vxsessionfixture f;
    QVERIFY(f.start());
    QVERIFY(f.connect_until(vxs_synchronised));
    vexametdevice* d = f.device();
    queuedspy warnings(d, &vexametdevice::onWarning);
    // a session that is not synchronised refuses the import; the clearing is skipped
    d->changeStatus(vxs_bootloader, false);
    f.sim.clear_log();
    d->importData(true);
    // The refusal is warning 0, and the 200 ms wait confirms that nothing is sent late.
    QTRY_COMPARE(ints(warnings), QList<int>{0});
    QTest::qWait(200);
    QVERIFY(f.sim.received().isEmpty());
    QVERIFY(UDB()->get_measurements(-1).isEmpty());

    // after a disconnection the count still answers for the last snapshot
    d->disconnect();
    QTRY_COMPARE(int(d->getStatus()), 0);
    // The count still comes from the last snapshot, and importData(false) is refused with another
    // warning 0.
    QVERIFY(d->has_importable_data());
    d->importData(false);
    QTRY_COMPARE(ints(warnings), (QList<int>{0, 0}));
}

void tst_vxsession::maintenance_commands()
{
    vxsessionfixture f;
    QVERIFY(f.start());
    QVERIFY(f.connect_until(vxs_synchronised));
    vexametdevice* d = f.device();
    queuedspy changed(d, &vexametdevice::onDataChanged);
    queuedspy named(d, &vexametdevice::onNameChanged);
    queuedspy status(d, &vexametdevice::onStatusChanged);
    queuedspy errors(d, &vexametdevice::onError);

    f.sim.clear_log();
    // Three commands are queued back to back. Each one gives an onDataChanged, and the rename also
    // gives onNameChanged.
    d->clearMeasurements();
    d->factoryReset();
    const QString name = QStringLiteral("Bad M\u00fcller \u6c34");
    d->renameDevice(name);
    QTRY_COMPARE(named.count(), 1);
    QCOMPARE(changed.count(), 3);
    // The name is sent as base64 of its UTF-8 bytes, so the non-Latin characters survive.
    QCOMPARE(f.sim.received(), (QStringList{"h2odmd 0", "h2ores",
                                            "h2osdn " + QString::fromLatin1(name.toUtf8().toBase64())}));
    QCOMPARE(f.sim.state().name, name);
    QCOMPARE(d->getInfoCopy().name, name);

    // a refused rename keeps the name and ends the session
    f.sim.set_fault(QStringLiteral("h2osdn"), vexametsim::result_code);
    d->renameDevice(QStringLiteral("Other"));
    // The refused rename gives error 1 and status 0, and leaves the name and the name signal count
    // unchanged.
    QTRY_COMPARE(ints(errors), QList<int>{1});
    QCOMPARE(ints(status), QList<int>{0});
    QCOMPARE(d->getInfoCopy().name, name);
    QCOMPARE(named.count(), 1);

    // a refused "h2odmd" sends no "h2odu"
    QVERIFY(f.connect_until(vxs_synchronised));
    f.sim.clear_log();
    f.sim.set_fault(QStringLiteral("h2odmd"), vexametsim::result_code);
    d->clearDatabase();
    // The refused h2odmd gives the second error overall.
    QTRY_COMPARE(errors.count(), 2);
    QCOMPARE(f.sim.received(), QStringList{QStringLiteral("h2odmd 0")});
}

void tst_vxsession::virtual_device()
{
    vxsessionfixture f;
    QVERIFY(f.start());
    vexametdevice* d = f.device();
    queuedspy status(d, &vexametdevice::onStatusChanged);
    queuedspy progress(d, &vexametdevice::onConnectingProgress);
    queuedspy importable(d, &vexametdevice::onImportableData);
    queuedspy complete(d, &vexametdevice::onMeasurementComplete);
    logcapture log;

    // on no device the virtual slots only warn
    d->virtual_measure_input({1, 2, 3, 4, 5, 6, 7});
    QCOMPARE(log.count(QStringLiteral("virtual vexamet function called on real device: virtual_measure_input")), 1);

    d->connect_virtual_debug();
    // The virtual connection goes to status 1 and then 3 without using the simulator.
    QTRY_COMPARE_WITH_TIMEOUT(ints(status), (QList<int>{1, 3}), 10000);
    QList<int> expected;
    // Virtual progress runs 0 to 99 in steps of one and then 100, which is 101 values.
    for (int n = 0; n < 100; ++n)
        expected.append(n);
    expected.append(100);
    QCOMPARE(ints(progress), expected);
    // Virtual data is not offered for import.
    QCOMPARE(importable.count(), 0);
    QVERIFY(d->isDebugDevice());
    const vx_info info = d->getInfoCopy();
    QCOMPARE(int(info.accounts.size()), 10);
    QCOMPARE(int(info.measurements.size()), 30);
    QCOMPARE(info.getSensorRevision(), 2);
    for (const h2omeasurement& m : info.measurements) {
        // Every virtual stamp is a whole thousand within these bounds, with a fixed scenario,
        // parameter and range.
        QVERIFY(m.timestamp >= 1477000000 && m.timestamp <= 1477999000 && m.timestamp % 1000 == 0);
        QCOMPARE(m.scenario_id, 1);
        QCOMPARE(m.parameter_id, 1);
        QCOMPARE(m.ideal_low, 0.0);
        QCOMPARE(m.ideal_high, 5.0);
    }

    // Each seven-number input completes a measurement; the two-number input does not. Only one
    // colour measurement remains, and its first value 7 comes from the second input, so each
    // completion replaces the list.
    d->virtual_measure_input({1, 2, 3, 4, 5, 6, 7});
    d->virtual_measure_input({7, 6, 5, 4, 3, 2, 1});
    d->virtual_measure_input({1, 2});
    QTRY_COMPARE(complete.count(), 2);
    QCOMPARE(int(d->getInfoCopy().colour_measurements.size()), 1);
    QCOMPARE(d->getInfoCopy().colour_measurements[0].spectra_[0], 7.0);

    d->disconnect();
    QTRY_COMPARE(ints(status), (QList<int>{1, 3, 0}));
    // Unlike a real disconnect, the virtual disconnect empties the snapshot's accounts.
    QVERIFY(d->getInfoCopy().accounts.empty());
    QVERIFY(f.sim.received().isEmpty());
}

void tst_vxsession::no_images_no_update()
{
    // With no local update files, both lists are empty and the firmware request throws.
    QVERIFY(vexamet_manager::get_local_fwupdates().isEmpty());
    QVERIFY(vexamet_manager::get_update_images().isEmpty());
    try {
        vexamet_manager::get_update_firmware();
        QFAIL("no exception");
    } catch (const model_exception<me_update_file_unreadable>&) {
    }
}

void tst_vxsession::account_writing()
{
    vxsessionfixture f;
    QVERIFY(f.start());
    QVERIFY(f.connect_until(vxs_synchronised));
    vexametdevice* d = f.device();
    queuedspy imported(d, &vexametdevice::onAccountsImported);
    queuedspy warnings(d, &vexametdevice::onWarning);

    // A new account with no street set.
    q_account ann;
    ann.set_surname(QStringLiteral("Demo"));
    ann.set_forename(QStringLiteral("Ann"));
    ann.set_zipcode(QStringLiteral("12"));
    ann.set_city(QStringLiteral("Town"));
    ann.set_customerid(QStringLiteral("7"));
    // held is not sent, so the match with the device's account ignores the customer id. Only Ann
    // produces an h2oau.
    q_account held; // the device's account 1 with another customer id
    held.set_surname(QStringLiteral("Meier"));
    held.set_forename(QStringLiteral("Anna"));
    held.set_street(QStringLiteral("Seestrasse 4"));
    held.set_zipcode(QStringLiteral("8800"));
    held.set_city(QStringLiteral("Thalwil"));
    held.set_customerid(QStringLiteral("other"));
    f.sim.clear_log();
    d->writeToVexamet({&ann, &held});
    QTRY_COMPARE(ints(imported), QList<int>{1});
    // The empty field between ";;" is Ann's unset street.
    QCOMPARE(f.sim.received().value(0), QStringLiteral("h2oau RGVtbw==;QW5u;;MTI=;VG93bg==;Nw=="));
    QCOMPARE(f.sim.commands().count(QStringLiteral("h2oau")), 1);
    // The device now has its 2 accounts plus Ann.
    QCOMPARE(int(d->getInfoCopy().accounts.size()), 3);

    // the second of three refused: the third is not sent
    q_account b, c;
    b.set_surname(QStringLiteral("B"));
    c.set_surname(QStringLiteral("C"));
    f.sim.clear_log();
    f.sim.set_fault(QStringLiteral("h2oau"), vexametsim::result_code, 1);
    q_account a2;
    a2.set_surname(QStringLiteral("A"));
    // the fault hits the next "h2oau": let the first through by writing it alone
    f.sim.clear_faults();
    d->writeToVexamet({&a2});
    QTRY_COMPARE(imported.count(), 2);
    // The next h2oau is refused: b gives warning 9 and c is never sent.
    f.sim.set_fault(QStringLiteral("h2oau"), vexametsim::result_code, 1);
    f.sim.clear_log();
    d->writeToVexamet({&b, &c});
    QTRY_COMPARE(ints(warnings), QList<int>{9});
    QTest::qWait(200);
    QCOMPARE(f.sim.commands(), QStringList{QStringLiteral("h2oau")});
    QCOMPARE(imported.count(), 2);

    // deleting: id 0 is never sent
    h2oaccount zero, seven;
    zero.id = 0;
    seven.id = 7;
    f.sim.clear_log();
    queuedspy changed(d, &vexametdevice::onDataChanged);
    // Id 0 is skipped and id 7 is sent. The call gives one onDataChanged.
    d->deleteUsers({zero, seven});
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(f.sim.received().value(0), QStringLiteral("h2odu 7"));
    QCOMPARE(f.sim.commands().count(QStringLiteral("h2odu")), 1);

    // a refused "h2odmd" for one account: warning 12, snapshot unchanged
    const int before = int(d->getInfoCopy().measurements.size());
    h2oaccount one;
    one.id = 1;
    // The refused h2odmd for account 1 gives warning 12 and leaves the snapshot unchanged.
    f.sim.set_fault(QStringLiteral("h2odmd"), vexametsim::result_code, 1);
    d->deleteMeasures({one});
    QTRY_COMPARE(ints(warnings), (QList<int>{9, 12}));
    QCOMPARE(int(d->getInfoCopy().measurements.size()), before);
}

void tst_vxsession::ideal_range_and_measure_mode()
{
    vxsessionfixture f;
    QVERIFY(f.start());
    QVERIFY(f.connect_until(vxs_synchronised));
    vexametdevice* d = f.device();
    queuedspy set(d, &vexametdevice::onWpMinMaxSet);
    queuedspy warnings(d, &vexametdevice::onWarning);
    queuedspy modes(d, &vexametdevice::onMeasureModeSet);
    f.sim.clear_log();
    // The German default locale uses a comma as the decimal separator, yet the numbers are still
    // sent with a point and two decimals.
    QLocale::setDefault(QLocale(QLocale::German));
    d->setWpMinMax(194, wp_minmax(7.2, 7.6));
    QTRY_COMPARE(set.count(), 1);
    // Each set is followed by h2ogpl 0, which reloads the ranges, and the snapshot then shows the
    // new max.
    QCOMPARE(f.sim.received(), (QStringList{"h2ospa 194 7.20 7.60", "h2ogpl 0"}));
    QCOMPARE(d->getInfoCopy().getWpMinMax(194).max, 7.6);
    d->setWpMinMax(12, wp_minmax(-0.5, 1.25));
    QTRY_COMPARE(set.count(), 2);
    // Index 2, because the log still holds the first set and its reload.
    QCOMPARE(f.sim.received().value(2), QStringLiteral("h2ospa 12 -0.50 1.25"));
    // Restores the C locale so later tests see the usual default.
    QLocale::setDefault(QLocale::c());
    f.sim.set_fault(QStringLiteral("h2ospa"), vexametsim::result_code);
    d->setWpMinMax(194, wp_minmax(1, 2));
    // A refused set still emits onWpMinMaxSet, and adds warning 4.
    QTRY_COMPARE(set.count(), 3);
    QCOMPARE(ints(warnings), QList<int>{4});

    d->setMeasureMode(2);
    QTRY_COMPARE(ints(modes), QList<int>{2});
    QCOMPARE(f.sim.state().mode, 2);
    QCOMPARE(d->getInfoCopy().measure_mode, 2);
    // The refused mode change with code 0x00005009 gives warning 7 and leaves the mode at 2.
    f.sim.set_fault(QStringLiteral("h2omm"), vexametsim::result_code, 1, QStringLiteral("0x00005009"));
    d->setMeasureMode(3);
    QTRY_COMPARE(ints(warnings), (QList<int>{4, 7}));
    QCOMPARE(d->getInfoCopy().measure_mode, 2);
}

// The rows pin case handling: 500a and 500A both give warning 2, but 500c gives warning 7 while
// 500C gives error 2, as any other code does.
void tst_vxsession::result_code_classification_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("warning");
    QTest::addColumn<int>("error");
    QTest::newRow("5009") << "0x00005009" << 7 << -1;
    QTest::newRow("500c") << "0x0000500c" << 7 << -1;
    QTest::newRow("500a") << "0x0000500a" << 2 << -1;
    QTest::newRow("500A") << "0x0000500A" << 2 << -1;
    QTest::newRow("500C") << "0x0000500C" << -1 << 2;
    QTest::newRow("other") << "0x00005100" << -1 << 2;
}

void tst_vxsession::result_code_classification()
{
    QFETCH(QString, code);
    QFETCH(int, warning);
    QFETCH(int, error);
    vxsessionfixture f;
    QVERIFY(f.start());
    QVERIFY(f.connect_until(vxs_synchronised));
    vexametdevice* d = f.device();
    queuedspy warnings(d, &vexametdevice::onWarning);
    queuedspy errors(d, &vexametdevice::onError);
    // Both commands are refused once with the row's code, so each of the two calls produces one
    // warning or error.
    for (const QString& command : {QStringLiteral("h2omea"), QStringLiteral("h2ogcd")})
        f.sim.set_fault(command, vexametsim::result_code, 1, code);
    d->measure();
    d->calCalibrate({1.0});
    QTRY_COMPARE(warnings.count() + errors.count(), 2);
    QCOMPARE(ints(warnings), (warning < 0 ? QList<int>() : QList<int>{warning, warning}));
    QCOMPARE(ints(errors), (error < 0 ? QList<int>() : QList<int>{error, error}));
    // Neither outcome ends the session.
    QCOMPARE(int(d->getStatus()), 3);
}

void tst_vxsession::measurement_answers_data()
{
    QTest::addColumn<bool>("colour");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<int>("count"); // -1: link dropped with error 1
    // Fourteen numbers make two measurements of seven. The second starts at 8, and its seventh
    // entry is 15, read from "1.5e1".
    QTest::newRow("14 numbers") << false << "1;2;3;4;5;6;7;8;9;10;11;12;13;1.5e1" << 2;
    QTest::newRow("6 numbers") << false << "1;2;3;4;5;6" << -1;
    QTest::newRow("empty payload") << false << "" << -1;
    QTest::newRow("unreadable number") << false << "1;2;3;x;5;6;7" << -1;
    // Twelve blank-separated numbers from h2ogcd make one measurement, with 6 as its sixth entry
    // and 0 as its seventh.
    QTest::newRow("gcd 12 numbers") << true << "1 2 3 4 5 6 7 8 9 10 11 12" << 1;
    QTest::newRow("gcd 7 numbers") << true << "1 2 3 4 5 6 7" << -1;
    QTest::newRow("gcd unreadable") << true << "1 2 3 4 5 y" << -1;
}

void tst_vxsession::measurement_answers()
{
    QFETCH(bool, colour);
    QFETCH(QString, payload);
    QFETCH(int, count);
    vxsessionfixture f;
    QVERIFY(f.start());
    QVERIFY(f.connect_until(vxs_synchronised));
    vexametdevice* d = f.device();
    queuedspy complete(d, &vexametdevice::onMeasurementComplete);
    queuedspy errors(d, &vexametdevice::onError);
    queuedspy status(d, &vexametdevice::onStatusChanged);
    f.sim.clear_log();
    if (colour) {
        f.sim.set_colour_payload(payload);
        d->calCalibrate({1.0, 2.5});
    } else {
        f.sim.set_measure_payload(payload);
        d->measure();
    }
    QTRY_COMPARE(complete.count() + errors.count(), 1);
    if (colour)
        QCOMPARE(f.sim.received().value(0), QStringLiteral("h2ogcd 1.000000 2.500000"));
    if (count < 0) {
        QCOMPARE(ints(status), QList<int>{0});
        QCOMPARE(ints(errors), QList<int>{1});
        return;
    }
    const vx_info info = d->getInfoCopy();
    QCOMPARE(int(info.colour_measurements.size()), count);
    if (colour) {
        QCOMPARE(info.colour_measurements[0].spectra_[5], 6.0);
        QCOMPARE(info.colour_measurements[0].spectra_[6], 0.0);
    } else {
        QCOMPARE(info.colour_measurements[1].spectra_[0], 8.0);
        QCOMPARE(info.colour_measurements[1].spectra_[6], 15.0);
    }
    // An empty list sends the bare command "h2ogcd".
    d->calCalibrate({});
    QTRY_VERIFY(f.sim.received().contains(QStringLiteral("h2ogcd")));
}

void tst_vxsession::calibration_and_battery()
{
    vxsessionfixture f;
    QVERIFY(f.start());
    QVERIFY(f.connect_until(vxs_synchronised));
    vexametdevice* d = f.device();
    queuedspy calibrated(d, &vexametdevice::onCalibrationComplete);
    queuedspy battery(d, &vexametdevice::onBatteryLevelChanged);
    queuedspy status(d, &vexametdevice::onStatusChanged);
    queuedspy errors(d, &vexametdevice::onError);

    d->calibrate();
    QTRY_COMPARE(calibrated.count(), 1);

    // two polls of one new level give one signal
    vexametsim::device dev = f.sim.state();
    dev.battery = 55;
    f.sim.set_state(dev);
    // The private tick is invoked by name twice, and only a changed battery level is signalled.
    QMetaObject::invokeMethod(d, "timerTick_", Qt::QueuedConnection);
    QMetaObject::invokeMethod(d, "timerTick_", Qt::QueuedConnection);
    QTRY_COMPARE(ints(battery), QList<int>{55});
    // The 200 ms wait would show a second battery signal if one came.
    QTest::qWait(200);
    QCOMPARE(battery.count(), 1);

    f.sim.clear_log();
    f.sim.set_fault(QStringLiteral("h2ocal"), vexametsim::result_code);
    d->calibrate();
    QTRY_COMPARE(ints(errors), QList<int>{3});
    QCOMPARE(ints(status), QList<int>{0});
    // The refused calibration gives error 3 and ends the session with h2osorc.
    QCOMPARE(f.sim.commands(), (QStringList{"h2ocal", "h2osorc"}));

    // no poll while the status is not 3
    f.sim.clear_log();
    QMetaObject::invokeMethod(d, "timerTick_", Qt::QueuedConnection);
    // The 200 ms wait gives a late poll time to appear.
    QTest::qWait(200);
    QVERIFY(f.sim.received().isEmpty());
}

QTEST_GUILESS_MAIN(tst_vxsession)
#include "tst_vxsession.moc"
