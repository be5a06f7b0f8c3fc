/*
 * Drives ble_device against the simulated Brivola through link_fixture. Checks the command bytes
 * the link writes, the signals it sends and the state it ends in. Each test builds a fixture and
 * presets the simulation's firmware, records, identity, mode or a fault. It then calls connect_()
 * or a later operation and waits for the awaited event. settle() afterwards lets late or duplicate
 * signals show. The last test clears the gatt_controller factory, so the link runs on the platform
 * stack instead of the simulation.
 */
#include "devices/brivola/ble_device.h"
#include "devices/brivola/brivola_info.h"
#include "devices/port/gatt_controller.h"
#include "model/pacing.h"
#include "link_fixture.h"
#include "support/logcapture.h"

#include <QDateTime>
#include <QtTest>

#include <memory>


class tst_ble_device : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once before all tests, so every fixture uses the short pacing and the filtered log.
        link_fixture::init_test();
    }

    // The read sequence writes exactly the documented commands and ends with
    // one ready() holding the device's records and identity.
    void reads_the_device_after_connecting()
    {
        link_fixture f;
        f.sim.preset_empty(41);
        // Stored in this byte order, the address is read back as 66:55:44:33:22:11, and its last
        // three bytes give the serial 33-22-11.
        f.sim.address = QByteArray::fromHex("665544332211");
        // row 0x03FA: an empty slot with data in its other fields, and two records
        f.sim.put_record(0x03FA, 0, 7, 0, 2, 1700000000, 9.5f);
        // The first record counts as empty, so this one becomes records[0]: number 8, scenario 4,
        // value 1.25.
        f.sim.put_record(0x03FA, 1, 8, 4, 0, 1700000100, 1.25f);
        f.sim.put_record(0x03FA, 9, 9, 23, 1, 1700000200, 3.0f);
        // row 0x03F9: first half zero (does not end the read), a record in the second half
        f.sim.put_record(0x03F9, 12, 10, 40, 2, 1700000300, 0.5f);

        // The clock the link writes must fall between this moment and the end of the read.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        QVERIFY(f.connect_and_wait_ready());
        f.settle();

        // After settle(), still exactly one ready() and one initiated().
        QCOMPARE(f.events.count("ready"), 1);
        QCOMPARE(f.events.count("initiated"), 1);
        QVERIFY(f.events.indexOf("measurements_loaded") < f.events.indexOf("ready"));
        QVERIFY(f.errors.isEmpty());
        QCOMPARE(f.link->get_state(), ble_device::psReady);

        QVERIFY(f.sim.clock >= before && f.sim.clock <= QDateTime::currentSecsSinceEpoch());
        QByteArray clock_cmd(1, char(0x40));
        uchar t[4];
        qToLittleEndian<quint32>(f.sim.clock, t);
        // Expected clock command: 0x40, the clock as four little-endian bytes, then one zero byte.
        clock_cmd.append(reinterpret_cast<const char*>(t), 4).append('\0');
        // 01 00 enables notifications on the CCCD; it is the only CCCD write and, per the next
        // check, the first write of all.
        QCOMPARE(link_fixture::hex(f.sim.writes_to(simbrivola::t_cccd)), QStringList{"01 00"});
        QCOMPARE(f.sim.writes.first().to, simbrivola::t_cccd);
        // After the clock come both halves of 0x03FC, then both halves of rows 0x03FA, 0x03F9 and
        // 0x03F8, with 0x03FB never asked for. Row 0x03F8 has no records and is the last row read
        // before the 60 06 identity read.
        const QStringList expected{
            QString::fromLatin1(clock_cmd.toHex(' ')),
            "60 02 00 fc 03 00 00 00 00", "60 02 00 fc 03 01 00 00 00",
            "60 02 00 fa 03 00 00 00 00", "60 02 00 fa 03 01 00 00 00",
            "60 02 00 f9 03 00 00 00 00", "60 02 00 f9 03 01 00 00 00",
            "60 02 00 f8 03 00 00 00 00", "60 02 00 f8 03 01 00 00 00",
            "60 06 00 00 00 00",
        };
        QCOMPARE(link_fixture::hex(f.sim.writes_to(simbrivola::t_cmd)), expected);

        const QList<ble_measurement*>& records = f.link->get_measurements();
        // Three records: slots 1 and 9 of row 0x03FA and slot 12 of row 0x03F9.
        QCOMPARE(records.size(), 3);
        QCOMPARE(int(records[0]->number), 8);
        QCOMPARE(int(records[0]->scenario_index), 4);
        QCOMPARE(records[0]->time, 1700000100u);
        QCOMPARE(records[0]->value, 1.25f);
        QCOMPARE(int(records[1]->range_status), 1);
        QCOMPARE(int(records[2]->scenario_index), 40);
        QCOMPARE(records[2]->time, 1700000300u);

        brivola_info* info = f.link->get_info();
        // msaved matches the record count, and fwversion is the 41 given to preset_empty().
        QCOMPARE(info->msaved, 3u);
        QCOMPARE(info->fwversion, 41u);
        QCOMPARE(info->bdaddr, QStringLiteral("66:55:44:33:22:11"));
        QCOMPARE(info->brivola_info_serial(), QStringLiteral("33-22-11"));
        // con_address comes from the fixture's connection address, while bdaddr is the address the
        // device reports.
        QCOMPARE(info->con_address, QStringLiteral("00:A0:50:11:22:33"));
        QVERIFY(f.link->get_md());
        QCOMPARE(QString::fromLatin1(f.link->get_md()->name), QStringLiteral("Brivola 123"));
        QCOMPARE(int(f.link->get_md()->MN), 0x1234);
        // With firmware 41 an update is reported as available; with firmware 42 in the next test
        // it is not.
        QVERIFY(f.link->is_update_available());
        QCOMPARE(f.link->get_device_info().name(), QStringLiteral("Brivola 123"));
    }

    void reads_at_most_sixteen_rows()
    {
        link_fixture f;
        // With every row full the read stops after 16 rows, which hold 256 records.
        f.sim.preset_full_rows(42);
        QVERIFY(f.connect_and_wait_ready());
        QCOMPARE(f.link->get_measurements().size(), 256);
        QCOMPARE(f.link->get_info()->msaved, 256u);
        QVERIFY(!f.link->is_update_available());
        // metadata 2 halves, 16 rows of 2 halves, the identity read
        QCOMPARE(f.sim.writes_to(simbrivola::t_cmd).size(), 1 + 2 + 32 + 1);
        // Write 33 is the first half of the sixteenth row: index 0 is the clock, 1 and 2 the
        // metadata, and row k starts at 3 + 2k, so k = 15 gives row 0x03FA - 15 = 0x03EB.
        QCOMPARE(f.sim.writes_to(simbrivola::t_cmd).at(33).toHex(), QByteArray("600200eb0300000000"));
    }

    void active_identity_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("identity");
        QTest::addColumn<QStringList>("tail");
        QTest::addColumn<bool>("id_set");
        // Firmware 19 ends on the last row half with no identity read. From firmware 20 on, the
        // read ends with 60 06, and identity 3 draws a further 60 04 write that sets identity 1.
        QTest::newRow("firmware 19 skips the identity") << 19 << 3 << QStringList{"60 02 00 fa 03 01 00 00 00"} << false;
        QTest::newRow("identity 1") << 20 << 1 << QStringList{"60 06 00 00 00 00"} << false;
        QTest::newRow("identity 3 is set to 1") << 20 << 3 << QStringList{"60 06 00 00 00 00", "60 04 00 01 00"} << true;
        QTest::newRow("identity 259 is kept") << 41 << 0x0103 << QStringList{"60 06 00 00 00 00"} << false;
    }

    void active_identity()
    {
        QFETCH(int, firmware);
        QFETCH(int, identity);
        QFETCH(QStringList, tail);
        QFETCH(bool, id_set);
        link_fixture f;
        f.sim.preset_empty(quint16(firmware));
        f.sim.identity = quint16(identity);
        QVERIFY(f.connect_and_wait_ready());
        f.settle();
        const QStringList writes = link_fixture::hex(f.sim.writes_to(simbrivola::t_cmd));
        // Only the trailing writes are compared; the row reads before them are the same in every
        // row.
        QCOMPARE(writes.mid(writes.size() - tail.size()), tail);
        QCOMPARE(f.events.count("ready"), 1);
        QCOMPARE(f.events.contains("id_set"), id_set);
        if (id_set) {
            QVERIFY(f.events.indexOf("id_set") < f.events.indexOf("ready"));
            // The simulation now holds identity 1, set before ready().
            QCOMPARE(int(f.sim.identity), 1);
        }
    }

    // Each fault ends in exactly one error with the documented text.
    void connection_failures_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("error");
        // Text of a controller error: the numeric QLowEnergyController code, then its message.
        const auto err = [](QLowEnergyController::Error e, const char* msg) {
            return QStringLiteral("Errcode: %1 Msg: %2").arg(int(e)).arg(QLatin1String(msg));
        };
        QTest::newRow("no service") << int(simbrivola::no_service) << "Brivola SVC not found";
        QTest::newRow("no command characteristic") << int(simbrivola::no_cmd_cc) << "poolcmdMOSI CC not found or invalid";
        QTest::newRow("no response characteristic") << int(simbrivola::no_resp_cc) << "poolcmdMISO CC not found or invalid";
        QTest::newRow("no ready characteristic")
            << int(simbrivola::no_signal_cc) << "poolcmdMISO SIGNAL CC not found or invalid";
        QTest::newRow("no CCCD") << int(simbrivola::no_cccd) << "poolcmdMISO CCCD not found or invalid";
        QTest::newRow("detail discovery fails") << int(simbrivola::detail_fails)
                                                << err(QLowEnergyController::UnknownError, "");
        QTest::newRow("controller error") << int(simbrivola::controller_error)
                                          << err(QLowEnergyController::ConnectionError, "Connection refused");
        QTest::newRow("error inside connect")
            << int(simbrivola::error_in_connect)
            << err(QLowEnergyController::InvalidBluetoothAdapterError, "Cannot find local adapter");
        // Both reply faults during the read give the same "Protocol error".
        QTest::newRow("wrong first byte") << int(simbrivola::wrong_first_byte) << "Protocol error";
        QTest::newRow("short half") << int(simbrivola::short_half) << "Protocol error";
        QTest::newRow("not in standard mode") << int(simbrivola::mode_not_0) << "Device must be in Standard Mode";
    }

    void connection_failures()
    {
        QFETCH(int, fault);
        QFETCH(QString, error);
        link_fixture f;
        f.sim.set_fault(simbrivola::fault(fault));
        // Even with second_error set, the check below expects exactly one error text.
        f.sim.second_error = true;
        f.link->connect_();
        // The first error is awaited for up to ten seconds, and settle() then gives any second one
        // time to appear.
        QTRY_VERIFY_WITH_TIMEOUT(!f.errors.isEmpty(), 10000);
        f.settle();
        QCOMPARE(f.errors, QStringList{error});
        QVERIFY(!f.events.contains("ready"));
        // as the manager does after an error: releasing the link lets go of the device
        f.link.reset();
        f.settle();
        // active() is null once no link holds the simulated device.
        QCOMPARE(f.sim.active(), nullptr);
    }

    void status_reply_without_0x40_only_waits()
    {
        link_fixture f;
        f.sim.set_fault(simbrivola::status_not_40);
        logcapture log;
        f.link->connect_();
        // The wrong status reply is only logged once; the link stays in psWaitStatus with no error
        // and no ready().
        QTRY_COMPARE_WITH_TIMEOUT(log.count("protocol error (waitstatus)"), 1, 10000);
        f.settle();
        QCOMPARE(f.link->get_state(), ble_device::psWaitStatus);
        QVERIFY(f.errors.isEmpty());
        QVERIFY(!f.events.contains("ready"));
    }

    void bootloader_only_device_is_reported()
    {
        link_fixture f;
        f.sim.current_mode = simbrivola::bootloader;
        f.link->connect_();
        QTRY_VERIFY_WITH_TIMEOUT(f.events.contains("bootloadermode"), 10000);
        f.settle();
        // A device already in bootloader mode is reported in psX_ready before the link writes
        // anything.
        QCOMPARE(f.link->get_state(), ble_device::psX_ready);
        QVERIFY(f.errors.isEmpty());
        QVERIFY(f.sim.writes.isEmpty());
    }

    void link_dropped_during_the_read_reports_disconnection()
    {
        link_fixture f;
        f.sim.preset_empty();
        f.sim.set_fault(simbrivola::drop_at_write, 3);
        f.link->connect_();
        QTRY_VERIFY_WITH_TIMEOUT(f.events.contains("disconnected"), 10000);
        f.settle();
        // A drop during the read yields exactly one disconnected(), even after settle(), and no
        // error.
        QCOMPARE(f.events.count("disconnected"), 1);
        QVERIFY(f.errors.isEmpty());
        QVERIFY(!f.events.contains("ready"));
    }

    void unanswered_command_leaves_the_link_waiting()
    {
        link_fixture f;
        f.sim.preset_empty();
        f.sim.set_fault(simbrivola::no_answer, 2);
        f.link->connect_();
        QTRY_COMPARE_WITH_TIMEOUT(f.link->get_state(), ble_device::psWaitReadMDL, 10000);
        f.settle();
        // The link waits in psWaitReadMDL with no time-out: after settle() it is still there and
        // has sent nothing beyond initiated().
        QCOMPARE(f.link->get_state(), ble_device::psWaitReadMDL);
        QVERIFY(f.events.isEmpty() || f.events == QStringList{"initiated"});
    }

    void measure_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("state");
        QTest::newRow("six values") << int(simbrivola::none) << "measure_received" << int(ble_device::psReady);
        QTest::newRow("13-byte reply") << int(simbrivola::short_measure) << "measure_failed"
                                       << int(ble_device::psWaitMeasure);
        QTest::newRow("wrong first byte") << int(simbrivola::wrong_first_byte) << "measure_failed"
                                          << int(ble_device::psWaitMeasure);
    }

    void measure()
    {
        QFETCH(int, fault);
        QFETCH(QString, event);
        QFETCH(int, state);
        link_fixture f;
        f.sim.preset_empty(19);
        // The values span 0 and 0xFFFF, the top bit 0x8000, and both byte orders of 0x0102 and 513
        // (0x0201).
        const quint16 values[6] = {0x0102, 0xFFFF, 0, 513, 7, 0x8000};
        std::copy(values, values + 6, f.sim.raw_values);
        QVERIFY(f.connect_and_wait_ready());
        // The fault is set after the read, so only the measure reply is affected.
        f.sim.set_fault(simbrivola::fault(fault));
        // Clearing the events leaves only the measure's own signal to compare.
        f.events.clear();
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        f.link->measure();
        QCOMPARE(f.link->get_state(), ble_device::psWaitMeasure);
        // measure() enters psWaitMeasure at once and writes 60 01 00.
        QCOMPARE(f.sim.writes_to(simbrivola::t_cmd).last(), QByteArray::fromHex("600100"));
        QTRY_COMPARE_WITH_TIMEOUT(f.events, QStringList{event}, 5000);
        QCOMPARE(int(f.link->get_state()), state);
        const ble_rawmeasure& m = f.link->get_rawmeasure();
        if (event == "measure_received") {
            QVERIFY(m.time >= quint64(before));
            for (int i = 0; i < 6; ++i)
                QCOMPARE(m.values[i], values[i]);
        } else {
            // A failed reply leaves the raw measure unset: time stays 0, and values[1], 0xFFFF on
            // the device, stays 0.
            QCOMPARE(m.time, quint64(0));
            QCOMPARE(m.values[1], quint16(0));
        }
    }

    void confirmed_reset_clears_the_records()
    {
        link_fixture f;
        f.sim.preset_full_rows(19);
        QVERIFY(f.connect_and_wait_ready());
        QCOMPARE(f.link->get_measurements().size(), 256);
        f.link->reset_measurements();
        // reset_measurements() enters psWaitResetMM at once and returns to psReady only later,
        // after the exchange with the device.
        QCOMPARE(f.link->get_state(), ble_device::psWaitResetMM);
        QTRY_COMPARE_WITH_TIMEOUT(f.link->get_state(), ble_device::psReady, 5000);
        // The reset command is 60 03 followed by seven zero bytes.
        QCOMPARE(f.sim.writes_to(simbrivola::t_cmd).last(), QByteArray::fromHex("600300000000000000"));
        QVERIFY(f.sim.records_erased());
        // The link's own count and list are emptied to match the erased device.
        QCOMPARE(f.link->get_info()->msaved, 0u);
        QVERIFY(f.link->get_measurements().isEmpty());
    }

    void disconnect_always_reports()
    {
        link_fixture f;
        f.link->disconnect_();
        // Even without a connection, disconnect_() sends disconnected() at once.
        QCOMPARE(f.events, QStringList{"disconnected"});

        link_fixture g;
        g.sim.preset_empty(19);
        QVERIFY(g.connect_and_wait_ready());
        g.link->disconnect_();
        // A connected link goes straight to psNotconn, and settle() must bring no second
        // disconnected().
        QCOMPARE(g.link->get_state(), ble_device::psNotconn);
        QCOMPARE(g.events.count("disconnected"), 1);
        g.settle();
        QCOMPARE(g.events.count("disconnected"), 1);
        QCOMPARE(g.sim.active(), nullptr);
    }

    // Without an embedded image the update ends before anything reaches the device.
    void update_without_image_touches_nothing()
    {
        link_fixture f;
        f.sim.preset_empty(19);
        QVERIFY(f.connect_and_wait_ready());
        const int writes = f.sim.writes.size();
        f.link->start_OTA();
        // The error comes synchronously from start_OTA(), and the write count shows nothing
        // reached the device.
        QCOMPARE(f.errors, QStringList{"Failed to load Update File from disk."});
        f.settle();
        QCOMPARE(f.sim.writes.size(), writes);
        QCOMPARE(f.sim.current_mode, simbrivola::standard);

        link_fixture g;
        g.sim.current_mode = simbrivola::bootloader;
        QVERIFY(g.connect_and_wait_bootloader());
        // In bootloader mode, start_OTA_btldr() fails the same way without sending ready() or any
        // write.
        g.link->start_OTA_btldr();
        QCOMPARE(g.errors, QStringList{"Failed to load Update File from disk."});
        QVERIFY(!g.events.contains("ready"));
        g.settle();
        QVERIFY(g.sim.writes.isEmpty());
    }

    // Without an adapter the platform stack refuses the connection: one error, no crash.
    void real_backend_without_adapter()
    {
        // An empty factory leaves gatt_controller without the simulation, so the platform
        // Bluetooth stack is used.
        gatt_controller::set_factory({});
        QStringList errors;
        {
            ble_device link(nullptr, link_fixture::device_info());
            connect(&link, &ble_device::onerror, [&errors](const QString& e) { errors << e; });
            link.connect_();
            QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 10000);
            // Lets a second error show before the link is destroyed at the closing brace.
            QTest::qWait(200);
        }
        QCOMPARE(errors.size(), 1);
        // The text must have the form of the controller errors above; it is printed if the check
        // fails.
        QVERIFY2(errors.first().startsWith(QLatin1String("Errcode: ")), qPrintable(errors.first()));
    }
};

QTEST_GUILESS_MAIN(tst_ble_device)
#include "tst_ble_device.moc"
