/*
 * These tests check the semicolon-separated one-line text form of accounts and measurements.
 * Helpers build a record by setting named columns, render it with to_CSV_string, and read a line
 * back through from_CSV into a map of every FIELDS column plus origin_id. Rows cover exact
 * rendering, reading of malformed or edge-case lines, round trips of rendered lines, and reading
 * that never logs. initTestCase pins a time zone with summer time and a locale with a decimal
 * comma for the whole object; the expected lines show that the format ignores both and writes
 * local times as epoch seconds.
 */
#include "legacy/account.h"
#include "legacy/measurement.h"
#include "pinnedzone.h"
#include "support/logcapture.h"

#include <QtTest>

#include <limits>

using namespace legacy;

namespace {

const double inf = std::numeric_limits<double>::infinity();

QDateTime utc(const char* iso)
{
    // Qt::ISODateWithMs reads the trailing Z as UTC, so these values are fixed instants whatever
    // zone is pinned.
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs);
}

// A record of kind ("account" or "measurement") with the given columns set by name.
template <class T>
std::shared_ptr<T> record(const QVariantMap& values)
{
    // An empty map gives a default-constructed record, which is what the "default" rows render.
    auto r = std::make_shared<T>();
    for (auto it = values.begin(); it != values.end(); ++it)
        r->set(it.key(), it.value());
    return r;
}

QString render(const QString& kind, const QVariantMap& values)
{
    return kind == QLatin1String("account") ? record<account>(values)->to_CSV_string()
                                            : record<measurement>(values)->to_CSV_string();
}

// Every column of the record read from line, by name, plus origin_id and (for
// a measurement) cloud_status; an empty map when the line is rejected.
QVariantMap read(const QString& kind, const QString& line)
{
    // Stays empty unless from_CSV returns a record, so an empty map is how a rejected line shows.
    QVariantMap columns;
    const auto collect = [&columns](const auto& r, const auto& fields) {
        for (const auto& f : fields)
            columns.insert(f.name, r->get(f.name));
        // Added even though no line carries it, so tests can check it stays 0.
        columns.insert(QStringLiteral("origin_id"), r->get(QStringLiteral("origin_id")));
    };
    if (kind == QLatin1String("account")) {
        if (auto a = account::from_CSV(line))
            collect(a, account::FIELDS);
    } else if (auto m = measurement::from_CSV(line)) {
        collect(m, measurement::FIELDS);
    }
    return columns;
}

// Quotes each text and follows it with a semicolon. For example, {"0","a"} gives "0";"a"; followed
// by a newline. Quotes and semicolons inside a text are not escaped.
QString fields(const QStringList& texts)
{
    QString line;
    for (const QString& t : texts)
        line += QLatin1Char('"') + t + QStringLiteral("\";");
    return line + QLatin1Char('\n');
}

} // namespace

// The one-line text forms of accounts and measurements: exact rendering in the
// C locale, and a reader that takes any line apart without throwing or logging.
class tst_legacycsv : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void rendering_data();
    void rendering();
    void reading_data();
    void reading();
    void round_trip_data();
    void round_trip();
    void reading_never_logs();

private:
    // local times with summer time
    std::unique_ptr<pinnedzone> m_zone;
};

void tst_legacycsv::initTestCase()
{
    // a default locale with a decimal comma
    m_zone = std::make_unique<pinnedzone>("Europe/Zurich");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Switzerland));
}

void tst_legacycsv::cleanupTestCase()
{
    // The C locale is restored before the zone is released, so later test objects start from the
    // defaults.
    QLocale::setDefault(QLocale::c());
    m_zone.reset();
}

void tst_legacycsv::rendering_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QString>("line");

    QStringList empty_account;
    for (int i = 0; i < 17; ++i)
        empty_account << QString();
    // An account has 17 columns. In a default account only id "0", poolsize "0.0" with one digit,
    // and gps "0/0" are not empty.
    empty_account[0] = "0";
    empty_account[14] = "0.0";
    empty_account[16] = "0/0";
    QTest::newRow("default account") << "account" << QVariantMap() << fields(empty_account);
    QTest::newRow("default measurement")
            << "measurement" << QVariantMap()
            << fields({"0", "0", "0", "", "0", "0", "0.00", "0.00", "0.00", "0", "", ""});
    // 4294967295 is the largest 32-bit unsigned id. The line writes surname before forename, and
    // poolsize 12.34 becomes "12.3".
    QTest::newRow("account: surname before forename, poolsize to one digit")
            << "account"
            << QVariantMap{{"id", 4294967295u}, {"forename", "John"},  {"surname", "Doe"},   {"street", "Main 1"},
                           {"zipcode", "8000"}, {"city", "Zürich"},    {"customer_id", "K7"}, {"phone1", "1"},
                           {"phone2", "2"},     {"fax", "3"},          {"email", "e@x"},     {"country", "CH"},
                           {"canton", "ZH"},    {"notes", "n"},        {"poolsize", 12.34},  {"poolnotes", "p"},
                           {"gps", "47.3/8.5"}}
            << fields({"4294967295", "Doe", "John", "Main 1", "8000", "Zürich", "K7", "1", "2", "3", "e@x", "CH",
                       "ZH", "n", "12.3", "p", "47.3/8.5"});
    QStringList raw = empty_account;
    raw[1] = "a;b";
    raw[2] = "say \"hi\"";
    raw[13] = "two\nlines";
    // -1234567.89 rounds to one digit, with no group separators and with a point even though the
    // default locale uses a comma.
    raw[14] = "-1234567.9";
    QTest::newRow("account: texts unescaped, large negative poolsize without groups")
            << "account"
            << QVariantMap{{"surname", "a;b"}, {"forename", "say \"hi\""}, {"notes", "two\nlines"},
                           {"poolsize", -1234567.89}}
            << fields(raw);
    // .900 seconds are dropped rather than rounded: 10:00:00Z gives 1719828000. 7.456 gives "7.46"
    // and infinity gives "inf". last_edited 1711846800 is the instant summer time begins in the
    // pinned zone. cloud_status 1 does not appear in the line.
    QTest::newRow("measurement: two digits, infinity, seconds in summer time")
            << "measurement"
            << QVariantMap{{"id", 9u},
                           {"account_id", 4u},
                           {"timestamp", utc("2024-07-01T10:00:00.900Z")},
                           {"dev_serial", "SN 1"},
                           {"scenario_id", 10u},
                           {"parameter_id", 7u},
                           {"value", 7.456},
                           {"ideal_low", -0.5},
                           {"ideal_high", inf},
                           {"last_edited", utc("2024-03-31T01:00:00Z")},
                           {"operator_app", "Op"},
                           {"cloud_status", 1u},
                           {"comment", "c"}}
            << fields({"9", "4", "1719828000", "SN 1", "10", "7", "7.46", "-0.50", "inf", "1711846800", "Op", "c"});
    // An invalid time and one second before the epoch both render the marker 4294967295, which is
    // 2^32-1. NaN and -infinity are written as "nan" and "-inf".
    QTest::newRow("measurement: -inf, nan and times outside 32 bits")
            << "measurement"
            << QVariantMap{{"timestamp", QDateTime()},
                           {"last_edited", utc("1969-12-31T23:59:59Z")},
                           {"value", std::numeric_limits<double>::quiet_NaN()},
                           {"ideal_low", -inf}}
            << fields({"0", "0", "4294967295", "", "0", "0", "nan", "-inf", "0.00", "4294967295", "", ""});
    // 06:28:14Z is 4294967294, the last second below the marker. 06:28:16Z would be 4294967296,
    // which is past 32 bits, so the marker is written.
    QTest::newRow("measurement: the last second and the one after")
            << "measurement"
            << QVariantMap{{"timestamp", utc("2106-02-07T06:28:14Z")}, {"last_edited", utc("2106-02-07T06:28:16Z")}}
            << fields({"0", "0", "4294967294", "", "0", "0", "0.00", "0.00", "0.00", "4294967295", "", ""});
}

void tst_legacycsv::rendering()
{
    QFETCH(QString, kind);
    QFETCH(QVariantMap, values);
    QFETCH(QString, line);
    // The comparison is exact, including the trailing semicolon and newline.
    QCOMPARE(render(kind, values), line);
}

void tst_legacycsv::reading_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("line");
    // the columns checked; an empty map means the line is rejected
    QTest::addColumn<QVariantMap>("expected");

    // Local time; QDateTime equality compares instants, so this matches a value read as seconds 0.
    const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0);
    // The twelve measurement columns after the first three, so the rows below vary only id,
    // account_id and timestamp.
    const QString m_tail = QStringLiteral(";\"S\";\"10\";\"7\";\"1.00\";\"0.00\";\"2.00\";\"0\";\"op\";\"c\";");

    QTest::newRow("largest id and account id")
            << "measurement" << "\"4294967295\";\"4294967295\";\"0\"" + m_tail
            << QVariantMap{{"id", 4294967295u}, {"account_id", 4294967295u}, {"dev_serial", "S"}, {"comment", "c"}};
    // "-1" is signed, 4294967296 is one past the largest 32-bit value, and "+-3" is malformed; all
    // three read as 0, and a timestamp of 0 reads as the epoch.
    QTest::newRow("numbers out of range or signed read 0")
            << "measurement" << "\"-1\";\"4294967296\";\"+-3\"" + m_tail
            << QVariantMap{{"id", 0u}, {"account_id", 0u}, {"timestamp", epoch}, {"scenario_id", 10u}};
    // When read, the marker is taken as a plain second count rather than as an invalid time.
    QTest::newRow("invalid time marker reads as the last representable second")
            << "measurement" << "\"1\";\"2\";\"4294967295\"" + m_tail
            << QVariantMap{{"timestamp", utc("2106-02-07T06:28:15Z")}, {"last_edited", epoch}};
    // "1,5" reads as 0 even under the comma locale, while "-inf" and "inf" read as infinities.
    QTest::newRow("bounds: inf, -inf, garbage and a decimal comma")
            << "measurement" << "1;2;3;S;10;7;1,5;-inf;inf;0;op;c;"
            << QVariantMap{{"value", 0.0}, {"ideal_low", -inf}, {"ideal_high", inf}};
    // The text is split on every ';', so "Doe;Jr" fills two columns and every later value moves
    // one column on: poolsize gets the empty notes, poolnotes gets "3.5", gps gets "pn", and "1/2"
    // falls off the end.
    QTest::newRow("a semicolon inside a text shifts the later fields")
            << "account"
            << fields({"5", "Doe;Jr", "John", "Main", "8000", "Bern", "K", "", "", "", "", "", "", "", "3.5", "pn",
                       "1/2"})
            << QVariantMap{{"id", 5u},         {"surname", "Doe"}, {"forename", "Jr"}, {"street", "John"},
                           {"poolsize", 0.0},   {"poolnotes", "3.5"}, {"gps", "pn"}};
    QTest::newRow("unquoted fields read like quoted ones")
            << "account" << "5;Doe;John;Main;8000;Bern;K;1;2;3;e;CH;BE;n;3.5;pn;1/2;"
            << QVariantMap{{"id", 5u},           {"surname", "Doe"}, {"forename", "John"}, {"canton", "BE"},
                           {"poolsize", 3.5},     {"gps", "1/2"}};
    // After trimming the line ends, one quote is removed from each end of a field. A lone quote
    // reads as empty, and a column missing at the end, such as gps here, reads as empty.
    QTest::newRow("one quote stripped at each end, spaces beside quotes kept")
            << "account" << "  \"5\";\"\"Doe\";\"John\"\";\";\" \"Main\";8000\";\"Bern;\t\n"
            << QVariantMap{{"id", 5u}, {"surname", "\"Doe"}, {"forename", "John\""}, {"street", ""},
                           {"zipcode", " \"Main"}, {"city", "8000"}, {"customer_id", "Bern"}, {"gps", ""}};
    QTest::newRow("ten semicolons: zeros, empty texts, epoch times")
            << "measurement" << ";;;;;;;;;;"
            << QVariantMap{{"id", 0u},          {"account_id", 0u},     {"timestamp", epoch}, {"dev_serial", ""},
                           {"value", 0.0},       {"last_edited", epoch}, {"comment", ""},      {"cloud_status", 0u}};
    // Reading keeps an empty gps, whereas a default account renders "0/0".
    QTest::newRow("ten semicolons: an account's gps is empty, not 0/0")
            << "account" << ";;;;;;;;;;" << QVariantMap{{"id", 0u}, {"poolsize", 0.0}, {"gps", ""}, {"notes", ""}};
    // The ten-semicolon rows pass, while this line has nine characters once "\r\n" and the leading
    // spaces are trimmed.
    QTest::newRow("nine characters after trimming are rejected") << "account" << "  ;;;;;;;;;\r\n" << QVariantMap();
    QTest::newRow("eight semicolons are rejected") << "measurement" << ";;;;;;;;" << QVariantMap();
    QTest::newRow("an empty line is rejected") << "account" << "" << QVariantMap();
    // Columns past the twelfth are ignored; neither cloud_status nor origin_id is taken from a
    // line.
    QTest::newRow("extra fields are ignored, origin and cloud status stay 0")
            << "measurement" << "\"1\";\"2\";\"3\"" + m_tail + "\"1\";\"77\";"
            << QVariantMap{{"id", 1u}, {"comment", "c"}, {"cloud_status", 0u}, {"origin_id", 0u}};
    // The 18th value, "8", is not read as origin_id.
    QTest::newRow("origin id is never read from an account line")
            << "account" << fields({"8", "a", "b", "", "", "", "", "", "", "", "", "", "", "", "1", "", "", "8"})
            << QVariantMap{{"id", 8u}, {"origin_id", 0u}};
}

void tst_legacycsv::reading()
{
    QFETCH(QString, kind);
    QFETCH(QString, line);
    QFETCH(QVariantMap, expected);
    const QVariantMap got = read(kind, line);
    if (expected.isEmpty()) {
        QVERIFY2(got.isEmpty(), "the line should be rejected");
        return;
    }
    QVERIFY2(!got.isEmpty(), "the line was rejected");
    // Only the listed columns are checked; the message names the column with both values.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QVERIFY2(got.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1: got %2, expected %3")
                                    .arg(it.key(), got.value(it.key()).toString(), it.value().toString())));
}

void tst_legacycsv::round_trip_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariantMap>("values");

    QTest::newRow("default account") << "account" << QVariantMap();
    QTest::newRow("default measurement") << "measurement" << QVariantMap();
    // The spaces at the start and end of texts, the leading zeros in "0042", the non-ASCII letter
    // and the empty gps must all survive the trip.
    QTest::newRow("full account")
            << "account"
            << QVariantMap{{"id", 4294967295u}, {"forename", "Jöhn"}, {"surname", "Doe"}, {"street", " lead"},
                           {"zipcode", "trail "},  {"city", "Zürich"},  {"customer_id", "0042"}, {"email", "a@b"},
                           {"poolsize", -2.5},     {"poolnotes", "x"},  {"gps", ""}};
    // The first and last representable seconds, 0 and 4294967294, and values that are exact in two
    // digits.
    QTest::newRow("measurement at both ends of the time range")
            << "measurement"
            << QVariantMap{{"id", 4294967295u},
                           {"account_id", 3u},
                           {"timestamp", utc("1970-01-01T00:00:00Z")},
                           {"last_edited", utc("2106-02-07T06:28:14Z")},
                           {"scenario_id", 12u},
                           {"parameter_id", 8u},
                           {"value", -7.25},
                           {"ideal_low", 6.5},
                           {"ideal_high", inf},
                           {"operator_app", "manual"},
                           {"dev_serial", "0815"}};
    // Both instants are 02:30 local time in the pinned zone, once in summer time (UTC+2) and once
    // in winter time (UTC+1), so only epoch seconds keep them apart.
    QTest::newRow("summer and winter time")
            << "measurement"
            << QVariantMap{{"timestamp", utc("2023-10-29T00:30:00Z")}, {"last_edited", utc("2023-10-29T01:30:00Z")}};
}

void tst_legacycsv::round_trip()
{
    QFETCH(QString, kind);
    QFETCH(QVariantMap, values);
    const QString line = render(kind, values);
    const QVariantMap got = read(kind, line);
    QVariantMap original;
    if (kind == QLatin1String("account")) {
        const auto a = record<account>(values);
        for (const auto& f : account::FIELDS)
            original.insert(f.name, a->get(f.name));
    } else {
        const auto m = record<measurement>(values);
        for (const auto& f : measurement::FIELDS)
            original.insert(f.name, m->get(f.name));
        // Times read back in local time, not UTC.
        QCOMPARE(got.value("timestamp").toDateTime().timeSpec(), Qt::LocalTime);
    }
    // Reading always gives origin_id 0, which is what the freshly built record holds.
    original.insert(QStringLiteral("origin_id"), 0u);
    QCOMPARE(got, original);
    // the line reads back into itself
    QCOMPARE(render(kind, got), line);
}

void tst_legacycsv::reading_never_logs()
{
    logcapture log(false);
    // Inputs include an empty line, lines of only semicolons or quotes, an exponent too large for
    // a double, and 4096 semicolons.
    for (const QString& line : {QString(), QStringLiteral(";;;;;;;;;;;;;;;;;;;;;;;;;;;;;;"), QStringLiteral("\"\"\"\"\"\"\"\"\"\"\""),
                                QStringLiteral("x;y;\xff;1e999;-0;;;;;;;;;;;;;;;;"), QString(4096, QLatin1Char(';'))}) {
        account::from_CSV(line);
        measurement::from_CSV(line);
    }
    // Reading any of these lines may reject it, but must not produce a single log line.
    QCOMPARE(log.lines(), QStringList());
}

QTEST_GUILESS_MAIN(tst_legacycsv)
#include "tst_legacycsv.moc"
