/*
 * Checks ble_scanner against a scripted discovery agent installed through simbrivolascan. A script
 * can emit devices at set times, raise an error, never become active or never finish on its own.
 * Each case installs a script, creates a scanner, spies on scan_result, scan_error and
 * scan_finished, calls scan, and waits for spans derived from the paced start_check_ms and
 * safety_stop_ms. The cases cover the name filter, one report per device per scan, errors found by
 * the start check or raised later, and the ways a scan ends: the agent's time-out, the safety stop
 * and stop. cleanup uninstalls the script after each case, so a case that installs none does not
 * inherit one.
 */
#include "devices/brivola/ble_scanner.h"
#include "devices/port/le_discovery.h"
#include "link_fixture.h"
#include "model/pacing.h"
#include "support/simbrivolascan.h"

#include <QSignalSpy>
#include <QtTest>

using script = simbrivolascan::script;

class tst_ble_scanner : public QObject
{
    Q_OBJECT

    static QStringList names(const QSignalSpy& spy)
    {
        // Collects the name from the QBluetoothDeviceInfo in the first argument of each recorded
        // signal, in emission order.
        QStringList out;
        for (const QList<QVariant>& args : spy)
            out << args.at(0).value<QBluetoothDeviceInfo>().name();
        return out;
    }

    // beyond the start check and the safety stop
    static void settle() { QTest::qWait(pacing::scaled(ble_scanner::safety_stop_ms) + 100); }

private slots:
    void initTestCase()
    {
        link_fixture::init_test();
        // the start check and the safety stop stay well apart from the scripted times
        pacing::set_factor(0.05);
        // QSignalSpy can store a QBluetoothDeviceInfo argument only once the type is registered
        // with the meta-type system.
        qRegisterMetaType<QBluetoothDeviceInfo>();
    }
    void cleanup() { simbrivolascan::uninstall(); }

    // Matching is by substring and case-sensitive: one of two words anywhere in the name passes, a
    // lower-case spelling does not.
    void reports_brivolas_by_name_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("reported");
        QTest::newRow("Brivola") << "Brivola 123" << true;
        QTest::newRow("Morlent inside the name") << "xMorlent" << true;
        QTest::newRow("lower case") << "brivola 123" << false;
        QTest::newRow("other") << "Other" << false;
    }

    void reports_brivolas_by_name()
    {
        QFETCH(QString, name);
        QFETCH(bool, reported);
        script s;
        // The first member of the pair is the device's time in the script.
        s.devices << qMakePair(5, simbrivolascan::device(name, "00:A0:50:00:00:01"));
        simbrivolascan::install(s);
        ble_scanner scanner(nullptr);
        QSignalSpy results(&scanner, &ble_scanner::scan_result);
        QSignalSpy finished(&scanner, &ble_scanner::scan_finished);
        scanner.scan();
        // scan must start the agent with a 15000 ms low-energy time-out and the low-energy method
        // alone.
        QCOMPARE(simbrivolascan::last()->le_timeout, 15000);
        QCOMPARE(simbrivolascan::last()->methods.last(),
                 QBluetoothDeviceDiscoveryAgent::DiscoveryMethods(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod));
        QVERIFY(scanner.is_scanning());
        // Exactly one finish arrives whether or not the device passed the filter.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
        QCOMPARE(results.count(), reported ? 1 : 0);
    }

    // Known by UUID where there is one, else by address; a new scan forgets them.
    void reports_each_device_once_per_scan()
    {
        script s;
        const auto a = simbrivolascan::device("Brivola 1", "00:A0:50:00:00:01");
        const auto b = simbrivolascan::device("Brivola 2", "00:A0:50:00:00:02");
        const auto c = simbrivolascan::device("Brivola 3", "00:A0:50:00:00:03", "{6f1b1e2a-0000-4000-8000-000000000001}");
        auto c_again = simbrivolascan::device("Brivola 3", "00:A0:50:00:00:04", "{6f1b1e2a-0000-4000-8000-000000000001}");
        // Device a is emitted twice with the same address, and c and c_again share a UUID under
        // two addresses. Five discoveries therefore give three reports.
        s.devices << qMakePair(5, a) << qMakePair(10, b) << qMakePair(15, a) << qMakePair(20, c)
                  << qMakePair(25, c_again);
        simbrivolascan::install(s);
        ble_scanner scanner(nullptr);
        QSignalSpy results(&scanner, &ble_scanner::scan_result);
        QSignalSpy errors(&scanner, &ble_scanner::scan_error);
        scanner.scan();
        QTRY_COMPARE_WITH_TIMEOUT(simbrivolascan::last()->discoveredDevices().size(), 5, 5000);
        QCOMPARE(names(results), (QStringList{"Brivola 1", "Brivola 2", "Brivola 3"}));

        // the start check passes what the agent already holds through the same filter
        QTest::qWait(pacing::scaled(ble_scanner::start_check_ms) + 50);
        // Still three, and no error: the start check filters devices already reported.
        QCOMPARE(results.count(), 3);
        QVERIFY(errors.isEmpty());

        // The second scan forgets the known devices, so all three are reported again, six in
        // total.
        scanner.scan();
        QTRY_COMPARE_WITH_TIMEOUT(results.count(), 6, 5000);
    }

    void start_check_failures_data()
    {
        QTest::addColumn<bool>("never_active");
        QTest::addColumn<int>("error");
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("text");
        // When the agent never becomes active, the scanner reports its own code with the
        // translated offline text. An agent error at start is passed on with the agent's message.
        QTest::newRow("agent never active") << true << 0 << 2u << qtTrId("brivapp_ble_scan_error_adapter_offline");
        QTest::newRow("agent error at start") << false << int(QBluetoothDeviceDiscoveryAgent::InvalidBluetoothAdapterError)
                                              << 3u << "Scripted discovery error";
    }

    void start_check_failures()
    {
        QFETCH(bool, never_active);
        QFETCH(int, error);
        QFETCH(uint, code);
        QFETCH(QString, text);
        script s;
        s.never_active = never_active;
        s.error = QBluetoothDeviceDiscoveryAgent::Error(error);
        simbrivolascan::install(s);
        ble_scanner scanner(nullptr);
        QSignalSpy errors(&scanner, &ble_scanner::scan_error);
        QSignalSpy finished(&scanner, &ble_scanner::scan_finished);
        scanner.scan();
        // The error is reported once. Settling past the safety stop brings no second error and no
        // finish.
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 5000);
        QCOMPARE(errors.first().at(0).toUInt(), code);
        QCOMPARE(errors.first().at(1).toString(), text);
        settle();
        QCOMPARE(errors.count(), 1);
        QVERIFY(finished.isEmpty());
    }

    // The agent stops on an error after the start check and no finish follows:
    // the error ends the scan, once.
    void a_late_error_ends_the_scan()
    {
        script s;
        s.error = QBluetoothDeviceDiscoveryAgent::InputOutputError;
        // The error comes 200 ms after the paced start check, so the check has already passed.
        // timeout_ms of -1 is used, as in the safety-stop case, for an agent that does not finish
        // by itself.
        s.error_at_ms = pacing::scaled(ble_scanner::start_check_ms) + 200;
        s.timeout_ms = -1;
        simbrivolascan::install(s);
        ble_scanner scanner(nullptr);
        QSignalSpy errors(&scanner, &ble_scanner::scan_error);
        QSignalSpy finished(&scanner, &ble_scanner::scan_finished);
        scanner.scan();
        settle();
        QCOMPARE(errors.count(), 1);
        // The scanner passes on the agent's own error code and text.
        QCOMPARE(errors.first().at(0).toUInt(), uint(QBluetoothDeviceDiscoveryAgent::InputOutputError));
        QCOMPARE(errors.first().at(1).toString(), QStringLiteral("Scripted discovery error"));
        QVERIFY(finished.isEmpty());
        QVERIFY(!scanner.is_scanning());
    }

    // also before the start check, which then finds nothing to report
    void the_agent_time_out_ends_the_scan_once()
    {
        script s;
        // 30 ms ends the agent before the paced start check runs.
        s.timeout_ms = 30;
        simbrivolascan::install(s);
        ble_scanner scanner(nullptr);
        QSignalSpy finished(&scanner, &ble_scanner::scan_finished);
        QSignalSpy errors(&scanner, &ble_scanner::scan_error);
        scanner.scan();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
        settle();
        // The finish is reported once, even after the start check and safety stop have passed.
        QCOMPARE(finished.count(), 1);
        QVERIFY(errors.isEmpty());
        QVERIFY(!scanner.is_scanning());
    }

    void the_safety_stop_ends_a_scan_that_runs_on()
    {
        script s;
        s.timeout_ms = -1;
        simbrivolascan::install(s);
        ble_scanner scanner(nullptr);
        QSignalSpy finished(&scanner, &ble_scanner::scan_finished);
        scanner.scan();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
        QVERIFY(!scanner.is_scanning());
        // The scanner ended the run-on scan by stopping the agent exactly once.
        QCOMPARE(simbrivolascan::last()->stops, 1);
    }

    // A quick pick stops the scan before the start check: no adapter error follows.
    void stop_cancels_the_start_check()
    {
        simbrivolascan::install(script());
        ble_scanner scanner(nullptr);
        QSignalSpy errors(&scanner, &ble_scanner::scan_error);
        QSignalSpy finished(&scanner, &ble_scanner::scan_finished);
        scanner.scan();
        // Stopped right after starting, before the start check can run.
        scanner.stop();
        QVERIFY(!scanner.is_scanning());
        settle();
        // The cancelled check raises no adapter error, and a stopped scan reports no finish.
        QVERIFY(errors.isEmpty());
        QVERIFY(finished.isEmpty());
    }

    // No script is installed, so the scanner runs the platform's own agent on a machine without an
    // adapter.
    void real_agent_without_adapter()
    {
        ble_scanner scanner(nullptr);
        QSignalSpy errors(&scanner, &ble_scanner::scan_error);
        scanner.scan();
        QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 10000);
        // Waits past the start check after stopping is delayed, so a second error from the check
        // would be counted.
        QTest::qWait(pacing::scaled(ble_scanner::start_check_ms) + 100);
        scanner.stop();
        QCOMPARE(errors.count(), 1);
        // The code from the real agent must be nonzero.
        QVERIFY(errors.first().at(0).toUInt() != 0);
    }
};

QTEST_GUILESS_MAIN(tst_ble_scanner)
#include "tst_ble_scanner.moc"
