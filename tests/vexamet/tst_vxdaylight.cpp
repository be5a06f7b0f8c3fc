#include "vxsessionfixture.h"

#include "support/logcapture.h"

#include "app/metatypes.h"
#include "devices/vexamet/vexametdevice.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <ctime>

// Import with clearing from a Vexamet whose clock shows local wall time, in
// zones and on days where the wall clock skips or repeats an hour.
class tst_vxdaylight : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void every_reading_stored_once_before_clearing_data();
    void every_reading_stored_once_before_clearing();
    void a_reading_left_out_keeps_the_device_uncleared();

private:
    QByteArray m_saved_tz;
    bool m_had_tz = false;
};

namespace {

void set_zone(const QByteArray& zone)
{
    qputenv("TZ", zone);
    tzset();
}

// a device stamp: the wall-clock reading written as if it were UTC
qint64 device_stamp(const QString& wall)
{
    QDateTime t = QDateTime::fromString(wall, Qt::ISODate);
    t.setTimeSpec(Qt::UTC);
    return t.toSecsSinceEpoch();
}

qint64 utc(const QString& iso)
{
    QDateTime t = QDateTime::fromString(iso, Qt::ISODate);
    t.setTimeSpec(Qt::UTC);
    return t.toSecsSinceEpoch();
}

// (timestamp, value) of every current measurement in the file, sorted
QList<QPair<qint64, double>> stored_rows(const QString& path)
{
    QList<QPair<qint64, double>> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(QStringLiteral("SELECT timestamp, value FROM measurements WHERE delete_state = 0"), db);
            while (q.next())
                rows.append({q.value(0).toLongLong(), q.value(1).toDouble()});
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

void tst_vxdaylight::initTestCase()
{
    m_had_tz = qEnvironmentVariableIsSet("TZ");
    m_saved_tz = qgetenv("TZ");
    register_metatypes();
}

void tst_vxdaylight::cleanup()
{
    if (m_had_tz)
        qputenv("TZ", m_saved_tz);
    else
        qunsetenv("TZ");
    tzset();
}

// Each device reading (same method and parameter, values 7.01, 7.02, ... in
// order) and the instant it must be stored at. A wall time skipped at the
// start of summer time is read with the offset in force before the change; a
// wall time that occurs twice is its first occurrence.
void tst_vxdaylight::every_reading_stored_once_before_clearing_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QStringList>("walls");
    QTest::addColumn<QStringList>("instants");

    QTest::newRow("Berlin spring gap") << QByteArray("Europe/Berlin")
                                       << QStringList{"2024-03-31T01:30:00", "2024-03-31T02:30:00",
                                                      "2024-03-31T03:30:00"}
                                       << QStringList{"2024-03-31T00:30:00", "2024-03-31T01:30:00",
                                                      "2024-03-31T01:30:00"};
    QTest::newRow("Berlin autumn overlap once") << QByteArray("Europe/Berlin")
                                                << QStringList{"2024-10-27T01:30:00", "2024-10-27T02:30:00",
                                                               "2024-10-27T03:30:00"}
                                                << QStringList{"2024-10-26T23:30:00", "2024-10-27T00:30:00",
                                                               "2024-10-27T02:30:00"};
    QTest::newRow("Berlin autumn overlap twice") << QByteArray("Europe/Berlin")
                                                 << QStringList{"2024-10-27T02:30:00", "2024-10-27T02:30:00"}
                                                 << QStringList{"2024-10-27T00:30:00", "2024-10-27T00:30:00"};
    QTest::newRow("New York spring gap") << QByteArray("America/New_York")
                                         << QStringList{"2024-03-10T01:30:00", "2024-03-10T02:30:00",
                                                        "2024-03-10T03:30:00"}
                                         << QStringList{"2024-03-10T06:30:00", "2024-03-10T07:30:00",
                                                        "2024-03-10T07:30:00"};
    QTest::newRow("New York autumn overlap twice") << QByteArray("America/New_York")
                                                   << QStringList{"2024-11-03T01:30:00", "2024-11-03T01:30:00"}
                                                   << QStringList{"2024-11-03T05:30:00", "2024-11-03T05:30:00"};
    // a 30-minute change: 02:00 to 02:30 is skipped in October, 01:30 to 02:00 repeated in April
    QTest::newRow("Lord Howe spring gap") << QByteArray("Australia/Lord_Howe")
                                          << QStringList{"2024-10-06T01:45:00", "2024-10-06T02:15:00",
                                                         "2024-10-06T02:45:00"}
                                          << QStringList{"2024-10-05T15:15:00", "2024-10-05T15:45:00",
                                                         "2024-10-05T15:45:00"};
    QTest::newRow("Lord Howe autumn overlap twice") << QByteArray("Australia/Lord_Howe")
                                                    << QStringList{"2024-04-07T01:45:00", "2024-04-07T01:45:00"}
                                                    << QStringList{"2024-04-06T14:45:00", "2024-04-06T14:45:00"};
    QTest::newRow("UTC") << QByteArray("UTC")
                         << QStringList{"2024-03-31T01:30:00", "2024-03-31T02:30:00", "2024-03-31T03:30:00"}
                         << QStringList{"2024-03-31T01:30:00", "2024-03-31T02:30:00", "2024-03-31T03:30:00"};
}

void tst_vxdaylight::every_reading_stored_once_before_clearing()
{
    QFETCH(QByteArray, zone);
    QFETCH(QStringList, walls);
    QFETCH(QStringList, instants);
    set_zone(zone);

    QStringList lines;
    QList<QPair<qint64, double>> expected;
    for (int n = 0; n < walls.size(); ++n) {
        const QString value = QString::number(7.01 + 0.01 * n, 'f', 2);
        lines.append(QStringLiteral("%1;1;421;194;%2;7.20;7.60").arg(device_stamp(walls[n])).arg(value));
        expected.append({utc(instants[n]), value.toDouble()});
    }
    std::sort(expected.begin(), expected.end());

    // the first reading was imported earlier, without clearing
    vxsessionfixture f;
    vexametsim::device dev = f.sim.state();
    dev.measurements = lines.mid(0, 1);
    f.sim.set_state(dev);
    QVERIFY(f.start());
    QVERIFY(f.connect_until(vxs_synchronised));
    vexametdevice* d = f.device();
    d->importData(false);
    QTRY_COMPARE_WITH_TIMEOUT(stored_rows(f.udb.path()).size(), 1, 15000);

    // now the device holds every reading: each is stored once, then the device is cleared
    d->disconnect();
    dev.measurements = lines;
    f.sim.set_state(dev);
    QVERIFY(f.connect_until(vxs_synchronised));
    QCOMPARE(d->has_importable_data(), walls.size() > 1);
    f.sim.clear_log();
    d->importData(true);
    QTRY_VERIFY_WITH_TIMEOUT(f.sim.received().contains(QStringLiteral("h2odmd 0")), 15000);
    QCOMPARE(stored_rows(f.udb.path()), expected);
    QVERIFY(f.sim.state().measurements.isEmpty());

    // a device that still held them (the clearing lost) offers nothing new
    d->disconnect();
    f.sim.set_state(dev);
    QSignalSpy importable(d, &vexametdevice::onImportableData);
    QVERIFY(f.connect_until(vxs_synchronised));
    QVERIFY(!d->has_importable_data());
    QCOMPARE(importable.count(), 0);
}

// A reading the import cannot store (its account is not on the device) keeps
// every reading on the device; the others are stored.
void tst_vxdaylight::a_reading_left_out_keeps_the_device_uncleared()
{
    set_zone("Europe/Berlin");
    vxsessionfixture f;
    vexametsim::device dev = f.sim.state();
    dev.measurements = QStringList{
        QStringLiteral("%1;1;421;194;7.01;7.20;7.60").arg(device_stamp("2024-03-31T01:30:00")),
        QStringLiteral("%1;9;421;194;7.02;7.20;7.60").arg(device_stamp("2024-03-31T05:30:00")),
    };
    f.sim.set_state(dev);
    QVERIFY(f.start());
    QVERIFY(f.connect_until(vxs_synchronised));
    vexametdevice* d = f.device();

    logcapture log;
    f.sim.clear_log();
    d->importData(true);
    QTRY_VERIFY_WITH_TIMEOUT(log.count(QStringLiteral("device measurements kept")) == 1, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(stored_rows(f.udb.path()),
                              (QList<QPair<qint64, double>>{{utc("2024-03-31T00:30:00"), 7.01}}), 15000);
    QVERIFY(!f.sim.received().contains(QStringLiteral("h2odmd 0")));
    QCOMPARE(f.sim.state().measurements, dev.measurements);
}

QTEST_GUILESS_MAIN(tst_vxdaylight)
#include "tst_vxdaylight.moc"
