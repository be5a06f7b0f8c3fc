/*
 * Tests brivolamgr end to end against a simulated device and a user database written to a file by
 * udbworkerfixture. manager_fixture builds that database with one account, an operator name and
 * saved ranges, installs the simulator, and records the manager's signals as strings in events, so
 * cases can check order as well as counts. The import cases put records on the simulator, call
 * import_measurements, and check that rows reach the database file before the device is reset and
 * erased, and that any failure leaves the records on the device. Other cases cover connection
 * handling, release of the link on errors and after an update, how updates and imports are kept
 * apart, and how a failed update is reported.
 */
#include "devices/brivola/ble_device.h"
#include "devices/brivola/brivolamgr.h"
#include "link_fixture.h"
#include "model/pacing.h"
#include "support/filesizelimit.h"
#include "support/logcapture.h"
#include "support/simbrivola.h"
#include "support/udbworkerfixture.h"
#include "userdb/d_account.h"
#include "userdb/d_option.h"
#include "userdb/q_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

// The update image of this test is embedded; the cases without one take it away.
static void drop_update_image() { Q_CLEANUP_RESOURCE(tst_brivolamgr); }
// Registers the compiled-in resources again after Q_CLEANUP_RESOURCE removed them. This puts back
// the image that failed_update_is_reported takes away for its no-file row.
static void restore_update_image() { Q_INIT_RESOURCE(tst_brivolamgr); }

namespace {

// The manager with a simulated device and a user database holding the import
// options: account 5, operator "Op", an enabled saved range for method 421.
struct manager_fixture
{
    udbworkerfixture udb;
    simbrivola sim;
    // Held by pointer so the destructor can delete the manager before the simulator is
    // uninstalled.
    std::unique_ptr<brivolamgr> mgr;
    // Each device_connected value in arrival order; connect_device watches its growth.
    QList<bool> connected;
    QStringList events;

    manager_fixture()
    {
        udbcontainer content;
        // The ranges are saved as "low;high": 421's is read back as 7.0 and 7.6 in
        // imports_then_erases, and 443's empty range gives 0 and 0.
        content.mdl_accounts << udbrecords::account(5, 1, QStringLiteral("Pool"), QStringLiteral("Owner"));
        content.mdl_options << udbrecords::option(QStringLiteral("var_account_import_id"), 5)
                            << udbrecords::option(QStringLiteral("var_operator_user_name"), QStringLiteral("Op"))
                            << udbrecords::option(QStringLiteral("var_scenario_idealranges_421"), QStringLiteral("7.00;7.60"))
                            << udbrecords::option(QStringLiteral("var_scenario_idealranges_443"), QString());
        udb.write_file(&content);
        // The simulator is installed and preset before the manager exists, so the manager's first
        // link sees it.
        sim.install();
        sim.preset_empty(41);
        mgr = std::make_unique<brivolamgr>(nullptr);
        // The slots capture this. The fixture therefore has to outlive the manager, which the
        // destructor ensures.
        QObject::connect(mgr.get(), &brivolamgr::device_connected, [this](bool c) {
            connected << c;
            events << QStringLiteral("connected %1").arg(c);
        });
        QObject::connect(mgr.get(), &brivolamgr::device_measures_imported, [this] { events << "imported"; });
        QObject::connect(mgr.get(), &brivolamgr::device_import_failed,
                         [this](const QString&) { events << "import_failed"; });
        QObject::connect(mgr.get(), &brivolamgr::device_OTA_progress,
                         [this](uint p) { events << QStringLiteral("progress %1").arg(p); });
        QObject::connect(mgr.get(), &brivolamgr::device_OTA_failed, [this](model_exception_type k, const QString&) {
            events << QStringLiteral("ota_failed %1").arg(int(k));
        });
    }
    ~manager_fixture()
    {
        // The manager goes first, while the simulator it may still call is installed.
        mgr.reset();
        sim.uninstall();
    }

    bool connect_device()
    {
        const int before = connected.size();
        mgr->connect_device(link_fixture::device_info());
        // True only if a new device_connected arrives within 20 s, carries true, and the manager
        // agrees. A false signal ends the wait at once and fails.
        return QTest::qWaitFor([&] { return connected.size() > before; }, 20000) && connected.last()
            && mgr->isConnected();
    }

    // Counts rows through a separate read-only connection to the database file, so the count shows
    // what is in the file. Returns -1 when the file cannot be opened or the query yields no row.
    int stored_rows() const
    {
        int rows = -1;
        {
            // Kept in an inner block so db is destroyed before removeDatabase. Qt warns when
            // removing a connection still in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
            db.setDatabaseName(udb.path());
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open()) {
                QSqlQuery q(QStringLiteral("SELECT count(*) FROM measurements"), db);
                if (q.next())
                    rows = q.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("peek"));
        return rows;
    }
};

q_measurement* find(int scenario_id)
{
    // Returns the first measurement from get_measurements(-1) with the scenario id, or nullptr
    // when none has it.
    for (q_measurement* m : UDB()->get_measurements(-1))
        if (m->get_scenario_id() == scenario_id)
            return m;
    return nullptr;
}

} // namespace

class tst_brivolamgr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        link_fixture::init_test();
        // the user database must confirm an import within the paced wait
        pacing::set_factor(0.2);
    }

    void maps_methods_to_parameters_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<int>("parameter");
        // 424 maps to 0, while ids without a mapping of their own, like 458 and 0, fall back to
        // 194, the same as 420.
        QTest::newRow("420") << 420 << 194;
        QTest::newRow("421") << 421 << 183;
        QTest::newRow("424") << 424 << 0;
        QTest::newRow("443") << 443 << 202;
        QTest::newRow("457") << 457 << 240;
        QTest::newRow("458") << 458 << 194;
        QTest::newRow("0") << 0 << 194;
    }

    void maps_methods_to_parameters()
    {
        QFETCH(int, scenario);
        QFETCH(int, parameter);
        QCOMPARE(brivolamgr::pszen_to_paramid(scenario), parameter);
    }

    // The records reach udb.sqlite before the device is told to erase them.
    void imports_then_erases()
    {
        manager_fixture f;
        f.sim.put_record(0x03FA, 0, 1, 1, 0, 1700000001, 1.5f);
        f.sim.put_record(0x03FA, 1, 2, 4, 1, 1700000002, 3.0f);
        f.sim.put_record(0x03FA, 2, 3, 23, 2, 1700000003, 3.0f);
        f.sim.put_record(0x03FA, 9, 4, 40, 0, 1700000004, 2.25f);
        QVERIFY(f.udb.load_main_proxy());
        QVERIFY(f.connect_device());
        int rows_at_signal = -1;
        int resets_at_signal = -1;
        // Runs when the import is signalled and snapshots the row count and resets. This shows the
        // four rows were already on disk and the device not yet reset at that moment.
        QObject::connect(f.mgr.get(), &brivolamgr::device_measures_imported, [&] {
            rows_at_signal = f.stored_rows();
            resets_at_signal = f.sim.resets;
        });
        f.mgr->import_measurements();
        QTRY_VERIFY_WITH_TIMEOUT(f.events.contains("imported"), 20000);
        QCOMPARE(rows_at_signal, 4);
        QCOMPARE(resets_at_signal, 0);
        // The reset, with the erase of the records, follows the signal within 10 s.
        QTRY_COMPARE_WITH_TIMEOUT(f.sim.resets, 1, 10000);
        QVERIFY(f.sim.records_erased());
        QVERIFY(!f.events.contains("import_failed"));

        struct expect { int scenario, parameter; double value, low, high; qint64 time; };
        // Expected stored fields per record. The second and third records carry the same raw 3.0
        // but are stored as -1e11 and 1e11. Only 421 gets the saved range; 443's empty range and
        // the missing ones give 0 and 0.
        const expect expected[] = {{421, 183, 1.5, 7.0, 7.6, 1700000001},
                                   {424, 0, -1e11, 0, 0, 1700000002},
                                   {443, 202, 1e11, 0, 0, 1700000003},
                                   {460, 194, 2.25, 0, 0, 1700000004}};
        QCOMPARE(UDB()->get_measurements(-1).size(), 4);
        for (const expect& e : expected) {
            q_measurement* m = find(e.scenario);
            QVERIFY2(m, qPrintable(QString::number(e.scenario)));
            QCOMPARE(m->get_parameter_id(), e.parameter);
            QCOMPARE(m->get_value(), e.value);
            QCOMPARE(m->get_idealrange_low(), e.low);
            QCOMPARE(m->get_idealrange_high(), e.high);
            QCOMPARE(m->get_timestamp(), e.time);
            QCOMPARE(m->get_account_id(), 5);
            QCOMPARE(m->get_device_serial(), QStringLiteral("DD-EE-FF"));
            QCOMPARE(m->get_operator_name(), QStringLiteral("Op"));
            QCOMPARE(m->get_device_type(), 0);
            QCOMPARE(m->get_delete_state(), 0);
        }
    }

    void a_failed_commit_keeps_the_records()
    {
        manager_fixture f;
        f.sim.put_record(0x03FA, 0, 1, 1, 0, 1700000001, 1.5f);
        QVERIFY(f.udb.load_main_proxy());
        QVERIFY(f.connect_device());
        {
            // While this one-byte file size limit is held, the database commit fails. The limit
            // ends with the block, before the later waits.
            filesizelimit limit(1);
            QVERIFY(limit.isValid());
            f.mgr->import_measurements();
            QTRY_VERIFY_WITH_TIMEOUT(f.events.contains("import_failed"), 20000);
        }
        // Waits past the manager's confirmation time, to show that no late success or reset
        // follows the failure.
        QTest::qWait(brivolamgr::import_confirm_wait_ms() + 300);
        QVERIFY(!f.events.contains("imported"));
        QCOMPARE(f.sim.resets, 0);
        QVERIFY(!f.sim.records_erased());
        QCOMPARE(f.events.count("import_failed"), 1);
    }

    void a_refused_write_keeps_the_records()
    {
        manager_fixture f;
        f.sim.put_record(0x03FA, 0, 1, 1, 0, 1700000001, 1.5f);
        // no database loaded: the proxy refuses writes
        UDB()->proxy_init();
        QVERIFY(f.connect_device());
        f.mgr->import_measurements();
        // The refusal is reported during the call itself, without waiting.
        QCOMPARE(f.events.count("import_failed"), 1);
        // Even after the paced 1500 ms and more, the device is not reset.
        QTest::qWait(pacing::scaled(1500) + 300);
        QCOMPARE(f.sim.resets, 0);
    }

    // The erase never reached the device: the next import adds nothing and erases.
    void a_lost_erase_adds_nothing_next_time()
    {
        manager_fixture f;
        f.sim.put_record(0x03FA, 0, 1, 1, 0, 1700000001, 1.5f);
        f.sim.put_record(0x03FA, 1, 2, 2, 0, 1700000002, 2.5f);
        QVERIFY(f.udb.load_main_proxy());
        QVERIFY(f.connect_device());
        // The link drops at the command write following those already made, which is reached
        // during this import.
        f.sim.set_fault(simbrivola::drop_at_write, f.sim.writes_to(simbrivola::t_cmd).size() + 1);
        f.mgr->import_measurements();
        QTRY_VERIFY_WITH_TIMEOUT(f.connected.contains(false), 20000);
        QCOMPARE(f.sim.resets, 0);
        // Both rows reached the file even though the device was never reset.
        QCOMPARE(f.stored_rows(), 2);

        f.sim.set_fault(simbrivola::none);
        f.events.clear();
        QVERIFY(f.connect_device());
        // The same two records are read again. The file still holds two rows afterwards, so the
        // import adds none, and this time the device is reset.
        f.mgr->import_measurements();
        QTRY_VERIFY_WITH_TIMEOUT(f.events.contains("imported"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(f.sim.resets, 1, 10000);
        QTest::qWait(200);
        QCOMPARE(UDB()->get_measurements(-1).size(), 2);
        QCOMPARE(f.stored_rows(), 2);
    }

    // A record without a value (NaN) is confirmed as stored, so the device is
    // erased; a later import of the same record adds nothing.
    void a_record_without_a_value_is_stored_once()
    {
        manager_fixture f;
        f.sim.put_record(0x03FA, 0, 1, 1, 0, 1700000001, std::numeric_limits<float>::quiet_NaN());
        f.sim.put_record(0x03FA, 1, 2, 2, 0, 1700000002, 2.5f);
        QVERIFY(f.udb.load_main_proxy());
        QVERIFY(f.connect_device());
        f.mgr->import_measurements();
        // Waits for either outcome, so a failure shows up as a wrong count instead of a time-out.
        QTRY_VERIFY_WITH_TIMEOUT(f.events.contains("imported") || f.events.contains("import_failed"), 20000);
        QCOMPARE(f.events.count("imported"), 1);
        QTRY_COMPARE_WITH_TIMEOUT(f.sim.resets, 1, 10000);
        QCOMPARE(f.stored_rows(), 2);
        q_measurement* stored = find(421);
        QVERIFY(stored);
        // The stored value is NaN itself, not a substitute number.
        QVERIFY(std::isnan(stored->get_value()));

        // the same records again, as if the erase had not reached the device
        f.sim.put_record(0x03FA, 0, 1, 1, 0, 1700000001, std::numeric_limits<float>::quiet_NaN());
        f.sim.put_record(0x03FA, 1, 2, 2, 0, 1700000002, 2.5f);
        // Disconnecting and connecting again starts the second import on a fresh link.
        f.mgr->disconnect_device();
        f.events.clear();
        QVERIFY(f.connect_device());
        f.mgr->import_measurements();
        QTRY_VERIFY_WITH_TIMEOUT(f.events.contains("imported"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(f.sim.resets, 2, 10000);
        QTest::qWait(200);
        // The NaN record is not added a second time, although NaN never compares equal to itself.
        QCOMPARE(f.stored_rows(), 2);
        QCOMPARE(UDB()->get_measurements(-1).size(), 2);
    }

    void an_empty_device_is_still_erased()
    {
        manager_fixture f;
        QVERIFY(f.udb.load_main_proxy());
        QVERIFY(f.connect_device());
        f.mgr->import_measurements();
        // With no records, the import is signalled at once, and the device is still reset.
        QCOMPARE(f.events.count("imported"), 1);
        QTRY_COMPARE_WITH_TIMEOUT(f.sim.resets, 1, 10000);
    }

    void connection_handling()
    {
        manager_fixture f;
        logcapture log;
        f.mgr->start_OTA();
        // Without a connection, start_OTA only logs and changes nothing.
        QCOMPARE(log.count("Cannot Start OTA: not connected"), 1);
        QVERIFY(!f.mgr->isConnected());
        QVERIFY(!f.mgr->isOTAavailable());

        f.mgr->connect_device(link_fixture::device_info());
        ble_device* link = f.mgr->getDevice();
        QVERIFY(link);
        QVERIFY(f.mgr->isConnecting());
        // A second connect while connecting keeps the same link, and the simulator sees a single
        // connection.
        f.mgr->connect_device(link_fixture::device_info());
        QCOMPARE(f.mgr->getDevice(), link);
        QTRY_COMPARE_WITH_TIMEOUT(f.connected, QList<bool>{true}, 20000);
        QCOMPARE(f.sim.connections, 1);
        QVERIFY(f.mgr->isOTAavailable());

        // a measurement in progress: the bootloader start is ignored
        f.sim.set_fault(simbrivola::no_answer, f.sim.writes_to(simbrivola::t_cmd).size() + 1);
        link->measure();
        // A bootloader start during a pending measurement is ignored: the state and the update
        // flag are unchanged.
        f.mgr->start_OTA_btldr();
        QCOMPARE(link->get_state(), ble_device::psWaitMeasure);
        QVERIFY(!f.mgr->isOTArunning());

        f.mgr->disconnect_device();
        // disconnect_device reports false at once and drops the link.
        QCOMPARE(f.connected, (QList<bool>{true, false}));
        QVERIFY(!f.mgr->getDevice());
    }

    void link_errors_release_the_link()
    {
        manager_fixture f;
        f.sim.set_fault(simbrivola::no_service);
        logcapture log;
        f.mgr->connect_device(link_fixture::device_info());
        // A missing service ends the connection attempt with a single false and one logged error.
        QTRY_COMPARE_WITH_TIMEOUT(f.connected, QList<bool>{false}, 20000);
        QCOMPARE(log.count("Brivola Error: Brivola SVC not found"), 1);
        QVERIFY(!f.mgr->getDevice());
        // a new connection creates a new link
        f.sim.set_fault(simbrivola::none);
        // With the fault cleared, connect_device must create a new link and succeed.
        QVERIFY(f.connect_device());
    }

    // An update asked for while an import waits for its commit starts only
    // after the import has ended and the device has erased its records; an
    // import asked for during an update does nothing. Either way the update
    // completes and every record is either stored and erased or still on the device.
    void update_and_import_do_not_overlap_data()
    {
        QTest::addColumn<bool>("import_first");
        QTest::newRow("import, then update") << true;
        QTest::newRow("update, then import") << false;
    }

    void update_and_import_do_not_overlap()
    {
        QFETCH(bool, import_first);
        manager_fixture f;
        f.sim.put_record(0x03FA, 0, 1, 1, 0, 1700000001, 1.5f);
        f.sim.put_record(0x03FA, 1, 2, 2, 0, 1700000002, 2.5f);
        QVERIFY(f.udb.load_main_proxy());
        QVERIFY(f.connect_device());
        f.events.clear();
        if (import_first) {
            f.mgr->import_measurements();
            f.mgr->start_OTA();
        } else {
            f.mgr->start_OTA();
            f.mgr->import_measurements();
        }
        // Both orders must finish the update and release the link within 40 s.
        QTRY_VERIFY_WITH_TIMEOUT(f.connected.contains(false), 40000);
        QCOMPARE(f.sim.flash.size(), 3);
        // Progress 100 followed by the disconnect are the last two events in both orders.
        QCOMPARE(f.events.mid(f.events.size() - 2), (QStringList{"progress 100", "connected 0"}));
        QVERIFY(!f.events.contains("import_failed"));
        if (import_first) {
            QCOMPARE(f.stored_rows(), 2);
            QCOMPARE(f.sim.resets, 1);
            QVERIFY(f.sim.records_erased());
            // The import, stored and erased, completes before the update reports its first
            // progress.
            QVERIFY(f.events.indexOf("imported") < f.events.indexOf("progress 1"));
        } else {
            QCOMPARE(f.stored_rows(), 0);
            QCOMPARE(f.sim.resets, 0);
            QVERIFY(!f.sim.records_erased());
            QVERIFY(!f.events.contains("imported"));
            // The update started first, and the import asked for during it left the records on the
            // device, unstored and unerased.
            QCOMPARE(f.events.first(), QStringLiteral("progress 1"));
        }
    }

    void updates_through_the_manager()
    {
        manager_fixture f;
        QVERIFY(f.connect_device());
        f.events.clear();
        f.mgr->start_OTA();
        // The flag is set inside start_OTA, before any reply.
        QVERIFY(f.mgr->isOTArunning());
        QTRY_VERIFY_WITH_TIMEOUT(f.connected.contains(false), 30000);
        QCOMPARE(f.events.first(), QStringLiteral("progress 1"));
        QCOMPARE(f.events.mid(f.events.size() - 2), (QStringList{"progress 100", "connected 0"}));
        // A finished update releases the link and reports the device disconnected.
        QVERIFY(!f.mgr->getDevice());
        QCOMPARE(f.sim.flash.size(), 3);
        QVERIFY(!f.events.join(QLatin1Char(' ')).contains(QStringLiteral("ota_failed")));
    }

    // An update that ends without its 100 is reported once, with its kind,
    // just before the device is reported gone; progress 1 only for an update
    // that runs.
    void failed_update_is_reported_data()
    {
        QTest::addColumn<bool>("image");
        QTest::addColumn<int>("kind");
        QTest::newRow("no update file") << false << int(me_fwfile_open);
        QTest::newRow("bootloader refuses a row") << true << int(me_ota_failed);
    }

    void failed_update_is_reported()
    {
        QFETCH(bool, image);
        QFETCH(int, kind);
        if (!image)
            drop_update_image();
        // Puts the image back when the case ends, even when a failing check returns early, so
        // later rows and cases still find it.
        struct restore
        {
            bool dropped;
            ~restore()
            {
                if (dropped)
                    restore_update_image();
            }
        } restore_image{!image};
        // Confirms the resource really is present or absent before the manager is built.
        QCOMPARE(QFile::exists(QStringLiteral(":/OTA/application.cyacd")), image);

        manager_fixture f;
        if (image)
            f.sim.set_fault(simbrivola::ota_status, 2, 0x0A);
        QVERIFY(f.connect_device());
        f.events.clear();
        f.mgr->start_OTA();
        QTRY_VERIFY_WITH_TIMEOUT(f.connected.contains(false), 30000);
        const QString failed = QStringLiteral("ota_failed %1").arg(kind);
        QCOMPARE(f.events.count(failed), 1);
        // The failure, with its kind, comes once and just before the disconnect.
        QCOMPARE(f.events.mid(f.events.size() - 2), (QStringList{failed, "connected 0"}));
        // Progress 1 appears only when an image exists and the update actually runs.
        QCOMPARE(f.events.contains(QStringLiteral("progress 1")), image);
        QVERIFY(!f.events.contains(QStringLiteral("progress 100")));
        QVERIFY(!f.mgr->getDevice());
        // Neither failure leaves any row in flash.
        QVERIFY(f.sim.flash.isEmpty());
    }
};

// Runs the test class without a GUI application. The moc include supplies the meta-object code for
// the class defined in this .cpp.
QTEST_GUILESS_MAIN(tst_brivolamgr)
#include "tst_brivolamgr.moc"
