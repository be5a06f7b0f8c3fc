#include "devices/vexamet/vexamet_manager.h"

#include <QtTest>

// Update lookups over a synthetic firmware image embedded in this test only.
class tst_vximages : public QObject
{
    Q_OBJECT

private slots:
    void firmware_lookups();
};

void tst_vximages::firmware_lookups()
{
    const vx_file fw = vexamet_manager::get_update_firmware();
    QCOMPARE(fw.name, QStringLiteral("firmware.bin"));
    QCOMPARE(fw.bytes, QByteArray("SYNTHETIC FIRMWARE IMAGE FOR TESTS\x00\x01\x02", 37));
    // the file name is no version: one invalid version
    const QList<firmware_versioncode> versions = vexamet_manager::get_local_fwupdates();
    QCOMPARE(versions.size(), 1);
    QVERIFY(!versions[0].valid);
    QVERIFY(vexamet_manager::get_local_dbupdates().isEmpty());
    QVERIFY(vexamet_manager::get_update_images().isEmpty());
}

QTEST_GUILESS_MAIN(tst_vximages)
#include "tst_vximages.moc"
