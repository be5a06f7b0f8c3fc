/*
 * Drives firmware updates of a simulated device through a link_fixture and checks what reaches the
 * simulator: the packets on each characteristic, the flash rows it keeps, the progress values, and
 * the events and errors the link reports. Each case connects in standard mode or with the
 * simulator already in its bootloader, starts the update with start_OTA or start_OTA_btldr, and
 * waits with wait_for until the link reports disconnected or an error. expected_packets builds the
 * exact packet sequence from the image itself, so the comparisons follow the embedded image and
 * not a hand-written list. Faults are armed on the simulator with set_fault after connecting, so
 * the connection itself runs clean.
 */
#include "cyacd_fixture.h"
#include "devices/brivola/brivola_info.h"
#include "devices/brivola/ota_flash_row.h"
#include "devices/brivola/ota_fwfile.h"
#include "devices/brivola/ota_protocol.h"
#include "link_fixture.h"
#include "model/pacing.h"
#include "support/logcapture.h"

#include <QtTest>

// Firmware update of a Brivola against the simulated bootloader, with the
// embedded three-row image of cyacd_fixture::file(3).
class tst_ble_ota : public QObject
{
    Q_OBJECT

    // the packets the image's update must send, built by the protocol code
    static QList<QByteArray> expected_packets()
    {
        // Walks the image row by row until load_next_row returns false. The do-while takes the
        // current row before advancing, so the first row is included. For the three-row image this
        // gives 1 + 3×3 + 2 = 12 packets: enter, three per row, then checksum verify and exit.
        ota_fwfile image(nullptr, ota_fwfile_application, QString());
        QList<QByteArray> packets{ota_protocol::command_enterBootloader()};
        do {
            ota_flash_row* row = image.get_current_row();
            packets << row->pkg_programRowSendDataCmd() << row->pkg_programRowCmd() << row->pkg_verifyRowCmd();
        } while (image.load_next_row());
        packets << ota_protocol::command_verifyChecksum() << ota_protocol::command_exitBootloader();
        return packets;
    }

    // Polls for up to 20 s and stops early on any error. The second contains check makes a wait
    // that ended on an error return false even if the event also appeared.
    static bool wait_for(link_fixture& f, const QString& event)
    {
        return QTest::qWaitFor([&] { return f.events.contains(event) || !f.errors.isEmpty(); }, 20000)
            && f.events.contains(event);
    }

private slots:
    void initTestCase()
    {
        link_fixture::init_test();
        // the 10 s reply time-out stays well above the event-loop delays of a busy machine
        pacing::set_factor(0.05);
    }

    // Empties the adapter hook after every case, because the hook in updates_from_standard_mode
    // captures a local list by reference that is gone once that case returns.
    void cleanup() { ble_device::set_adapter_hook({}); }

    void updates_from_standard_mode()
    {
        link_fixture f;
        f.sim.preset_empty(41);
        f.sim.firmware_after_update = 42;
        QList<bool> adapter_calls;
        ble_device::set_adapter_hook([&adapter_calls](bool on) { adapter_calls << on; });
        QVERIFY(f.connect_and_wait_ready());
        // Clears the connection events so the counts below see only what the update produced.
        f.events.clear();

        f.link->start_OTA();
        // Checked straight after the call, before any reply can arrive, so the switch to
        // psOTA_started must happen inside start_OTA.
        QCOMPARE(f.link->get_state(), ble_device::psOTA_started);
        QVERIFY(wait_for(f, "disconnected"));
        f.settle();

        QCOMPARE(f.progress(), (QList<uint>{1, 3, 4, 5, 7, 33, 66, 97, 99, 100}));
        QCOMPARE(f.events.last(), QStringLiteral("disconnected"));
        // The link must report disconnected exactly once and as its last event.
        QCOMPARE(f.events.count("disconnected"), 1);
        QVERIFY(f.errors.isEmpty());
        QCOMPARE(adapter_calls, QList<bool>{false});
        // The standard-mode start must end its traffic on the command characteristic with exactly
        // these bytes.
        QCOMPARE(f.sim.writes_to(simbrivola::t_cmd).last(), QByteArray::fromHex("320000000000000000"));
        // Notifications on the update characteristic are enabled once, with the standard CCCD
        // value 01 00.
        QCOMPARE(link_fixture::hex(f.sim.writes_to(simbrivola::t_ota_cccd)), QStringList{"01 00"});
        QCOMPARE(f.sim.writes_to(simbrivola::t_ota), expected_packets());
        // Exactly three rows in flash, each equal to the image's row data, so no extra or short
        // row was written.
        QCOMPARE(f.sim.flash.size(), 3);
        for (int r = 0; r < 3; ++r)
            QCOMPARE(f.sim.flash.value(r), cyacd_fixture::row_data(r));

        // the device restarted with its new firmware
        f.new_link();
        QVERIFY(f.connect_and_wait_ready());
        QCOMPARE(f.link->get_info()->fwversion, 42u);
        QVERIFY(!f.link->is_update_available());
    }

    void updates_a_device_found_in_its_bootloader()
    {
        link_fixture f;
        f.sim.current_mode = simbrivola::bootloader;
        QVERIFY(f.connect_and_wait_bootloader());
        f.events.clear();
        f.link->start_OTA_btldr();
        QVERIFY(wait_for(f, "disconnected"));
        // Even when started from the bootloader, ready is the first event after the clear.
        QCOMPARE(f.events.first(), QStringLiteral("ready"));
        QCOMPARE(f.progress(), (QList<uint>{3, 5, 33, 66, 97, 99, 100}));
        QCOMPARE(f.sim.writes_to(simbrivola::t_ota), expected_packets());
        // The exit command returns the simulator to standard mode.
        QCOMPARE(f.sim.current_mode, simbrivola::standard);
    }

    // Every failure ends the update with one error and nothing sent after it;
    // the device stays in its bootloader, where the next connection finds it.
    void failures_data()
    {
        // Each row gives a simulator fault as its enum value, two numbers passed as they stand to
        // set_fault, the only error text expected, and how many packets reach the update
        // characteristic.
        QTest::addColumn<bool>("from_bootloader");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("packets"); // bootloader packets sent in all
        // Discovery failures surface as the controller's UnknownError code followed by an empty
        // message.
        const QString unknown = QStringLiteral("Errcode: %1 Msg: ").arg(int(QLowEnergyController::UnknownError));
        // Faults hit before the bootloader service is usable, so no update packet is sent.
        QTest::newRow("no restart into the bootloader")
            << false << int(simbrivola::no_restart_bootloader) << 1 << 0 << "OTA_service not found or invalid" << 0;
        QTest::newRow("no bootloader service")
            << false << int(simbrivola::no_ota_service) << 1 << 0 << "OTA_service not found or invalid" << 0;
        QTest::newRow("no data characteristic")
            << false << int(simbrivola::no_ota_data_cc) << 1 << 0 << "OTA_dataCC not found or invalid" << 0;
        QTest::newRow("no CCCD") << false << int(simbrivola::no_ota_cccd) << 1 << 0 << "OTA_dataCCD not found or invalid"
                                 << 0;
        QTest::newRow("detail discovery fails") << false << int(simbrivola::ota_detail_fails) << 1 << 0 << unknown << 0;
        QTest::newRow("bad checksum") << true << int(simbrivola::ota_bad_checksum) << 2 << 0 << "OTA protocol error"
                                      << 2;
        QTest::newRow("status 10") << true << int(simbrivola::ota_status) << 3 << 10 << "OTA protocol error" << 3;
        QTest::newRow("wrong size") << true << int(simbrivola::ota_wrong_size) << 1 << 0 << "OTA protocol error" << 1;
        // 11 packets are the enter command, the three packets of each of the three rows and the
        // checksum verification. Only the exit is missing, so the failure comes at the last check.
        QTest::newRow("verify flash 0") << true << int(simbrivola::ota_verify_flash_0) << 1 << 0
                                        << "OTA protocol error" << 11;
        QTest::newRow("no reply") << true << int(simbrivola::ota_no_reply) << 4 << 0 << "OTA timeout" << 4;
        // Started from standard mode, the time-out comes after the single enter command.
        QTest::newRow("no reply from standard mode")
            << false << int(simbrivola::ota_no_reply) << 1 << 0 << "OTA timeout" << 1;
    }

    void failures()
    {
        QFETCH(bool, from_bootloader);
        QFETCH(int, fault);
        QFETCH(int, n);
        QFETCH(int, value);
        QFETCH(QString, error);
        QFETCH(int, packets);
        link_fixture f;
        f.sim.preset_empty(41);
        if (from_bootloader) {
            f.sim.current_mode = simbrivola::bootloader;
            QVERIFY(f.connect_and_wait_bootloader());
        } else {
            QVERIFY(f.connect_and_wait_ready());
        }
        // Armed only after the connection succeeded, so the fault affects the update alone.
        f.sim.set_fault(simbrivola::fault(fault), n, value);
        from_bootloader ? f.link->start_OTA_btldr() : f.link->start_OTA();
        // Waits only for the first error. The two settle calls come before the counts, so that a
        // late second error or an extra write would be counted.
        QTRY_VERIFY_WITH_TIMEOUT(!f.errors.isEmpty(), 20000);
        f.settle();
        f.settle();
        QCOMPARE(f.errors, QStringList{error});
        // A failed update must never report 100.
        QVERIFY(!f.progress().contains(100));
        QCOMPARE(f.sim.writes_to(simbrivola::t_ota).size(), packets);

        // as the manager does: release the link, connect anew
        f.new_link();
        // The fault is cleared before reconnecting, so the check sees only the mode in which the
        // update left the device.
        f.sim.set_fault(simbrivola::none);
        // Only the no-restart fault leaves the device in standard mode. In every other row it
        // stays in its bootloader, and the new link must reach psX_ready there.
        if (fault == simbrivola::no_restart_bootloader) {
            QVERIFY(f.connect_and_wait_ready());
        } else {
            QVERIFY(f.connect_and_wait_bootloader());
            QCOMPARE(f.link->get_state(), ble_device::psX_ready);
        }
    }

    void link_dropped_at_a_row()
    {
        link_fixture f;
        f.sim.current_mode = simbrivola::bootloader;
        QVERIFY(f.connect_and_wait_bootloader());
        // The link drops during an update that started in the bootloader.
        f.sim.set_fault(simbrivola::ota_drop_at_row, 1);
        f.link->start_OTA_btldr();
        QVERIFY(wait_for(f, "disconnected"));
        f.settle();
        f.settle();
        // A dropped link ends the update with a disconnect and no error entry.
        QVERIFY(f.errors.isEmpty());
        // The enter command, one full row of three packets, then two more before the drop. Only
        // one row is left in flash.
        QCOMPARE(f.sim.writes_to(simbrivola::t_ota).size(), 1 + 3 + 2);
        QCOMPARE(f.sim.flash.size(), 1);
        QVERIFY(!f.progress().contains(100));
    }

    void a_busy_bootloader_still_completes()
    {
        link_fixture f;
        f.sim.current_mode = simbrivola::bootloader;
        QVERIFY(f.connect_and_wait_bootloader());
        // Delayed replies must still give the full packet sequence, progress 100 and no error.
        f.sim.set_fault(simbrivola::ota_late_reply, 5, 5000);
        f.link->start_OTA_btldr();
        QVERIFY(wait_for(f, "disconnected"));
        QVERIFY(f.errors.isEmpty());
        QCOMPARE(f.progress().last(), 100u);
        QCOMPARE(f.sim.writes_to(simbrivola::t_ota), expected_packets());
    }

    void start_in_bootloader_needs_its_service()
    {
        link_fixture f;
        f.sim.preset_empty(19);
        QVERIFY(f.connect_and_wait_ready());
        const int writes = f.sim.writes.size();
        f.link->start_OTA_btldr();
        // The error is checked without waiting, so a standard-mode device without the bootloader
        // service must fail inside start_OTA_btldr itself.
        QCOMPARE(f.errors, QStringList{"OTA_service not found or invalid"});
        f.settle();
        // Nothing was written to the simulator by the failed start.
        QCOMPARE(f.sim.writes.size(), writes);
        // Ready may have been reported at most once, so the failure causes no reconnect.
        QVERIFY(!f.events.contains("ready") || f.events.count("ready") == 1);
        QVERIFY(f.progress().isEmpty());
    }

    void reconnect_outside_its_state_only_logs()
    {
        link_fixture f;
        f.sim.preset_empty(19);
        QVERIFY(f.connect_and_wait_ready());
        const int connections = f.sim.connections;
        logcapture log;
        // reconnect_ in psReady only logs once. The state stays and no new connection reaches the
        // simulator.
        f.link->reconnect_();
        QCOMPARE(log.count("reconnect_() called in invalid state: ble_device::psReady"), 1);
        f.settle();
        QCOMPARE(f.link->get_state(), ble_device::psReady);
        QCOMPARE(f.sim.connections, connections);
    }

    void a_reply_to_exit_sends_nothing()
    {
        link_fixture f;
        f.sim.current_mode = simbrivola::bootloader;
        QVERIFY(f.connect_and_wait_bootloader());
        // The simulator answers the exit packet.
        f.sim.set_fault(simbrivola::ota_reply_exit);
        logcapture log;
        f.link->start_OTA_btldr();
        QVERIFY(wait_for(f, "disconnected"));
        f.settle();
        // That reply is only logged: the packet sequence is unchanged and no error is raised.
        QCOMPARE(log.count("OTA exited bootldr mode."), 1);
        QCOMPARE(f.sim.writes_to(simbrivola::t_ota), expected_packets());
        QVERIFY(f.errors.isEmpty());
    }
};

// Runs the test class without a GUI application. The moc include supplies the meta-object code for
// the class defined in this .cpp.
QTEST_GUILESS_MAIN(tst_ble_ota)
#include "tst_ble_ota.moc"
