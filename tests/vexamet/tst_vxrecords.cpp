/*
 * Checks how h2oparameter, h2omeasurement and h2oaccount read a device answer line, and how
 * vx_info answers lookups and resets. Each answer line is a result code, a space, then
 * semicolon-separated fields. A line whose code is not 0x00005000 is refused with a
 * vexametexception. vx_info derives a short serial and a sensor revision from its serial, finds
 * ideal ranges by parameter id, filters measurements by account and resets part of its state.
 * Data-driven slots pair a _data table with a test that builds one object per row and compares its
 * fields.
 */
#include "common/helpers.h"
#include "devices/vexamet/h2oaccount.h"
#include "devices/vexamet/h2omeasurement.h"
#include "devices/vexamet/h2oparameter.h"
#include "devices/vexamet/vexametexception.h"
#include "devices/vexamet/vx_info.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Parsing of the device's record lines and the snapshot's lookups.
class tst_vxrecords : public QObject
{
    Q_OBJECT

private slots:
    void parameter_lines_data();
    void parameter_lines();
    void measurement_lines_data();
    void measurement_lines();
    void account_lines();
    void refused_lines_data();
    void refused_lines();
    void short_serial_and_revision_data();
    void short_serial_and_revision();
    void snapshot_lookups_and_reset();
};

namespace {
// Expected bound for a parameter line whose bound text is nan: "-nan" becomes -inf and "nan"
// becomes +inf.
const double inf = std::numeric_limits<double>::infinity();
}

// Parameter fields are id;second;third;low;high. The rows show that an empty or unreadable number
// reads as 0, and that a line with only the id leaves every other field 0.
void tst_vxrecords::parameter_lines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("third");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("plain") << "0x00005000 12;3;7;6.8;7.6" << 12 << 3 << 7 << 6.8 << 7.6;
    // The sign written before nan decides the sign of the infinite bound.
    QTest::newRow("nan bounds") << "0x00005000 45;1;1;-nan;nan" << 45 << 1 << 1 << -inf << inf;
    // "x" for the id and the empty second field both read as 0, while 7 in between is still read.
    QTest::newRow("junk numbers read 0") << "0x00005000 x;;7;abc;" << 0 << 0 << 7 << 0.0 << 0.0;
    QTest::newRow("missing fields") << "0x00005000 9" << 9 << 0 << 0 << 0.0 << 0.0;
}

void tst_vxrecords::parameter_lines()
{
    QFETCH(QString, line);
    // The whole line, code included, goes to the constructor, which throws when the code is
    // refused (see refused_lines).
    const h2oparameter p(line);
    QTEST(p.parameter_id, "id");
    QTEST(p.second, "second");
    QTEST(p.third, "third");
    QTEST(p.low, "low");
    QTEST(p.high, "high");
}

// Measurement fields are timestamp;account;scenario;parameter;value;low;high, as the search map in
// account_lines confirms with 421 and 194. An unreadable value becomes ±1e11: "-NAN" and "-inf"
// give -1e11, while "Inf", "nan" and "abc" give +1e11.
void tst_vxrecords::measurement_lines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<qint64>("timestamp");
    QTest::addColumn<int>("account");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("plain") << "0x00005000 1477123000;3;421;194;7.31;7.2;7.6" << qint64(1477123000) << 3 << 7.31
                           << 7.2 << 7.6;
    QTest::newRow("-NAN") << "0x00005000 1;3;1;1;-NAN;0;5" << qint64(1) << 3 << -1e11 << 0.0 << 5.0;
    // Blanks around the value are ignored, so " -inf " reads like "-inf".
    QTest::newRow("-inf") << "0x00005000 1;3;1;1; -inf ;0;5" << qint64(1) << 3 << -1e11 << 0.0 << 5.0;
    QTest::newRow("Inf") << "0x00005000 1;3;1;1;Inf;0;5" << qint64(1) << 3 << 1e11 << 0.0 << 5.0;
    QTest::newRow("nan") << "0x00005000 1;3;1;1;nan;0;5" << qint64(1) << 3 << 1e11 << 0.0 << 5.0;
    // The empty low field reads 0, while the unreadable value takes +1e11, so the two fields treat
    // bad text differently.
    QTest::newRow("abc") << "0x00005000 1;3;1;1;abc;;5" << qint64(1) << 3 << 1e11 << 0.0 << 5.0;
}

void tst_vxrecords::measurement_lines()
{
    QFETCH(QString, line);
    const h2omeasurement m(line);
    QTEST(m.timestamp, "timestamp");
    QTEST(m.account_id, "account");
    QTEST(m.value, "value");
    QTEST(m.ideal_low, "low");
    QTEST(m.ideal_high, "high");
}

void tst_vxrecords::account_lines()
{
    // Account text fields travel base64-encoded, in the order
    // id;surname;forename;street;zipcode;city;customerid. The blanks around the surname are
    // trimmed after decoding, and the empty field between ";;" leaves the street empty.
    const h2oaccount a(QStringLiteral("0x00005000 7;") + helpers::b64encode(QStringLiteral(" M\u00fcller "))
                       + ";" + helpers::b64encode("Ann") + ";;" + helpers::b64encode("12") + ";"
                       + helpers::b64encode("Town") + ";" + helpers::b64encode("7"));
    QCOMPARE(a.id, 7);
    QCOMPARE(a.surname, QStringLiteral("M\u00fcller"));
    QCOMPARE(a.forename, QStringLiteral("Ann"));
    QCOMPARE(a.street, QString());
    QCOMPARE(a.zipcode, QStringLiteral("12"));
    QCOMPARE(a.city, QStringLiteral("Town"));
    QCOMPARE(a.customerid, QStringLiteral("7"));
    const QVariantMap map = a.getSearchMap();
    // QVariantMap keeps its keys sorted, so this pins exactly six keys. The id is not one of them.
    QCOMPARE(map.keys(), (QStringList{"city", "customerid", "forename", "street", "surname", "zipcode"}));
    QCOMPARE(map.value("surname").toString(), a.surname);
    QCOMPARE(map.value("zipcode").toString(), a.zipcode);

    // A line that holds only the id leaves every text field empty rather than throwing.
    const h2oaccount bare(QStringLiteral("0x00005000 4"));
    QCOMPARE(bare.id, 4);
    QVERIFY(bare.surname.isEmpty() && bare.forename.isEmpty() && bare.customerid.isEmpty());

    // The measurement's search map carries the timestamp, the scenario and the parameter, which
    // are the first, third and fourth fields.
    const h2omeasurement m(QStringLiteral("0x00005000 1477123000;3;421;194;7.31;7.2;7.6"));
    const QVariantMap mm = m.getSearchMap();
    QCOMPARE(mm.value("timestamp").toLongLong(), Q_INT64_C(1477123000));
    QCOMPARE(mm.value("scenario_id").toInt(), 421);
    QCOMPARE(mm.value("parameter_id").toInt(), 194);
}

// kind selects the record type: 0 parameter, 1 account, 2 measurement. The message formats differ:
// a parameter quotes the whole line, an account only the code, and a measurement gives the code,
// then "for", then the line.
void tst_vxrecords::refused_lines_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("message");
    QTest::newRow("parameter") << 0 << "0x00005001 12;3;7;6.8;7.6"
                               << "h2oparameter rcode invalid: 0x00005001 12;3;7;6.8;7.6";
    // The code is the text before the first space, so the tab stays part of it and the line is
    // refused.
    QTest::newRow("parameter, code not trimmed") << 0 << "0x00005000\t 1;2" << "h2oparameter rcode invalid: 0x00005000\t 1;2";
    QTest::newRow("account") << 1 << "0x00005002 1;QQ==" << "h2oaccount rcode invalid: 0x00005002";
    QTest::newRow("measurement") << 2 << "0x00005003 1;2;3;4;5;6;7"
                                 << "h2omeasurement rcode invalid:0x00005003 for 0x00005003 1;2;3;4;5;6;7";
    // A leading blank makes the code empty, which shows in the message as nothing between the
    // colon and "for".
    QTest::newRow("measurement with leading blank") << 2 << " 0x00005000 1;2;3;4;5;6;7"
                                                    << "h2omeasurement rcode invalid: for  0x00005000 1;2;3;4;5;6;7";
}

void tst_vxrecords::refused_lines()
{
    // Each constructor runs its check on a temporary that is discarded at once.
    QFETCH(int, kind);
    QFETCH(QString, line);
    try {
        if (kind == 0)
            h2oparameter{line};
        else if (kind == 1)
            h2oaccount{line};
        else
            h2omeasurement{line};
        // Reached only when construction did not throw.
        QFAIL("no exception");
    } catch (const vexametexception& e) {
        // Every refused row throws kind 1 with isEmpty() true.
        QCOMPARE(e.kind, 1);
        QVERIFY(e.isEmpty());
        QTEST(e.message, "message");
    }
}

// A serial of 28 or 30 characters gives its last six, 27 characters give the serial unchanged, and
// an empty serial gives "error". The two 28-character serials differ in revision (112233 gives 2,
// 109999 gives 1), so the digits decide the revision, not the length alone.
void tst_vxrecords::short_serial_and_revision_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("shortSerial");
    QTest::addColumn<int>("revision");
    QTest::newRow("28 characters") << "VXM1-2019-000000000000112233" << "112233" << 2;
    QTest::newRow("30 characters") << "911111111111111111111111111111" << "111111" << 2;
    QTest::newRow("27 characters whole") << "VXM1-2019-00000000000011223" << "VXM1-2019-00000000000011223" << 1;
    QTest::newRow("old sensor") << "VXM1-2019-000000000000109999" << "109999" << 1;
    QTest::newRow("empty") << "" << "error" << 1;
}

void tst_vxrecords::short_serial_and_revision()
{
    QFETCH(QString, serial);
    vx_info info;
    info.serial = serial;
    QTEST(info.getShortSerial(), "shortSerial");
    QTEST(info.getSensorRevision(), "revision");
}

void tst_vxrecords::snapshot_lookups_and_reset()
{
    // A new snapshot starts with no valid firmware version, measure mode 1 and stored zero mode
    // -1.
    vx_info info;
    QVERIFY(!info.firmware_version.valid);
    QCOMPARE(info.measure_mode, 1);
    QCOMPARE(info.stored_zero_mode, -1);
    // Two entries share id 12, and getWpMinMax returns the first (6.8 to 7.6), not the second (1
    // to 2).
    info.parameters = {h2oparameter(QStringLiteral("0x00005000 12;3;7;6.8;7.6")),
                       h2oparameter(QStringLiteral("0x00005000 12;3;7;1;2")),
                       h2oparameter(QStringLiteral("0x00005000 45;1;1;-nan;nan"))};
    QCOMPARE(info.getWpMinMax(12).min, 6.8);
    QCOMPARE(info.getWpMinMax(12).max, 7.6);
    // Infinite bounds count as invalid, just as an id with no entry does.
    QVERIFY(!info.getWpMinMax(45).isValid());
    QVERIFY(!info.getWpMinMax(99).isValid());

    // These five-field lines have accounts 1, 2 and 1. Filtering for account 1 keeps two
    // measurements in stored order, the second with timestamp 30.
    info.measurements = {h2omeasurement(QStringLiteral("0x00005000 10;1;1;1;1")),
                         h2omeasurement(QStringLiteral("0x00005000 20;2;1;1;1")),
                         h2omeasurement(QStringLiteral("0x00005000 30;1;1;1;1"))};
    h2oaccount a;
    a.id = 1;
    const auto mine = info.getUserMeasurements(a);
    QCOMPARE(int(mine.size()), 2);
    QCOMPARE(mine[1].timestamp, Q_INT64_C(30));

    // These set fields that reset restores, along with two it leaves alone.
    info.name = QStringLiteral("x");
    info.measure_mode = 3;
    info.colour_measurements.resize(2);
    info.stored_zero_valid = true;
    info.reset();
    QVERIFY(info.name.isEmpty() && info.parameters.empty() && info.measurements.empty());
    QCOMPARE(info.measure_mode, 1);
    // the colour measurements and the stored zero survive a reset
    QCOMPARE(int(info.colour_measurements.size()), 2);
    QVERIFY(info.stored_zero_valid);
}

QTEST_GUILESS_MAIN(tst_vxrecords)
#include "tst_vxrecords.moc"
