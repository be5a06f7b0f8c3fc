#include "devices/brivola/ota_flash_row.h"
#include "devices/brivola/ota_fwfile.h"
#include "devices/brivola/ota_protocol.h"
#include "link_fixture.h"
#include "model/pacing.h"

#include <QtTest>

// The update of a one-row image: no row percentage between the row and the
// flash verification.
class tst_ble_ota_onerow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        link_fixture::init_test();
        // the 10 s reply time-out stays well above the event-loop delays of a busy machine
        pacing::set_factor(0.05);
    }

    void sends_one_row()
    {
        ota_fwfile image(nullptr, ota_fwfile_application, QString());
        QCOMPARE(image.total_packets(), 1);
        ota_flash_row* row = image.get_current_row();
        link_fixture f;
        f.sim.preset_empty(41);
        QVERIFY(f.connect_and_wait_ready());
        f.link->start_OTA();
        QTRY_VERIFY_WITH_TIMEOUT(f.events.contains("disconnected") || !f.errors.isEmpty(), 20000);
        QVERIFY(f.errors.isEmpty());
        QCOMPARE(f.progress(), (QList<uint>{1, 3, 4, 5, 7, 97, 99, 100}));
        const QList<QByteArray> expected{ota_protocol::command_enterBootloader(), row->pkg_programRowSendDataCmd(),
                                         row->pkg_programRowCmd(),           row->pkg_verifyRowCmd(),
                                         ota_protocol::command_verifyChecksum(), ota_protocol::command_exitBootloader()};
        QCOMPARE(f.sim.writes_to(simbrivola::t_ota), expected);
        QCOMPARE(f.sim.flash.size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_ble_ota_onerow)
#include "tst_ble_ota_onerow.moc"
