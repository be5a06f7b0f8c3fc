/*
 * Checks how legacy account and measurement records become the ordered text lists sent to the
 * cloud, and how the netfields helpers render numbers, times and unsigned values inside those
 * lists. Data-driven slots pair one input with its expected text. The list slots fill every member
 * and compare the whole list, then the same list with the record id appended. The last slot passes
 * those lists to packet and compares the built bytes.
 */
#include "legacy/account.h"
#include "legacy/measurement.h"
#include "legacy/protocol/netfields.h"
#include "legacy/protocol/packet.h"

#include <QDateTime>
#include <QtTest>

#include <limits>

// Cloud field lists of accounts and measurements and the text forms of their
// entries.
class tst_packet_fields : public QObject
{
    Q_OBJECT

private slots:
    void number_text_data();
    void number_text();
    void seconds_text_data();
    void seconds_text();
    void unsigned_text();
    void default_records();
    void account_list();
    void measurement_list_data();
    void measurement_list();
    void lists_on_the_wire();
};

// The rows use six significant digits with %g-style switching. 1234567.891 has exponent 6, which
// is not below the precision, so it prints as 1.23457e+06, while 999999 still fits. 0.00001 has
// exponent −5, below −4, so it turns exponential, but 0.0001 does not. Infinities and NaN print as
// lowercase words.
void tst_packet_fields::number_text_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("7.456") << 7.456 << "7.456";
    QTest::newRow("7.0") << 7.0 << "7";
    QTest::newRow("12.5") << 12.5 << "12.5";
    QTest::newRow("0") << 0.0 << "0";
    QTest::newRow("rounded to 6 digits") << 7.1234567 << "7.12346";
    QTest::newRow("1234567.891") << 1234567.891 << "1.23457e+06";
    QTest::newRow("999999") << 999999.0 << "999999";
    QTest::newRow("0.00001") << 0.00001 << "1e-05";
    QTest::newRow("0.0001") << 0.0001 << "0.0001";
    QTest::newRow("negative") << -0.25 << "-0.25";
    QTest::newRow("+inf") << inf << "inf";
    QTest::newRow("-inf") << -inf << "-inf";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "nan";
}

void tst_packet_fields::number_text()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    // the application's locale must not change the form
    const QLocale saved;
    // A German default locale would write a decimal comma, so rows such as 12.5 pass only if
    // number_text ignores the default locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString got = netfields::number_text(value);
    // The locale is restored before QCOMPARE because a failing row returns from the slot, which
    // would otherwise leave the German locale in place for later rows.
    QLocale::setDefault(saved);
    QCOMPARE(got, text);
}

// Times become whole UTC seconds counted as an unsigned 32-bit value. 2106-02-07 06:28:14 UTC is
// second 4294967294, the last one with its own text. The next second (2^32−1), any time before
// 1970 and an invalid QDateTime all give 4294967295, so that text cannot tell them apart.
void tst_packet_fields::seconds_text_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("text");

    QTest::newRow("epoch") << QDateTime::fromSecsSinceEpoch(0, Qt::UTC) << "0";
    QTest::newRow("2023") << QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC) << "1700000000";
    QTest::newRow("local time counts as its UTC second")
        << QDateTime::fromSecsSinceEpoch(1700000000, Qt::OffsetFromUTC, 3600) << "1700000000";
    QTest::newRow("last second") << QDateTime(QDate(2106, 2, 7), QTime(6, 28, 14), Qt::UTC) << "4294967294";
    QTest::newRow("beyond 32 bits") << QDateTime(QDate(2106, 2, 7), QTime(6, 28, 15), Qt::UTC) << "4294967295";
    QTest::newRow("before 1970") << QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC) << "4294967295";
    QTest::newRow("invalid") << QDateTime() << "4294967295";
}

void tst_packet_fields::seconds_text()
{
    QFETCH(QDateTime, time);
    QFETCH(QString, text);
    QCOMPARE(netfields::seconds_text(time), text);
}

void tst_packet_fields::unsigned_text()
{
    QCOMPARE(netfields::unsigned_text(0), QStringLiteral("0"));
    QCOMPARE(netfields::unsigned_text(4294967295u), QStringLiteral("4294967295"));
}

// A default account gives 16 fields: 13 empty texts followed by "0", "" and "0/0". A default
// measurement gives 11 fields. The _with_id form is the same list with the id "0" appended last.
void tst_packet_fields::default_records()
{
    const QStringList account = legacy::account().net_serialize();
    QCOMPARE(account.size(), 16);
    QCOMPARE(account.mid(0, 13), QStringList() << "" << "" << "" << "" << "" << "" << "" << "" << "" << ""
                                               << "" << "" << "");
    QCOMPARE(account.mid(13), (QStringList{"0", "", "0/0"}));
    QCOMPARE(legacy::account().net_serialize_with_id(), QStringList(account) << "0");

    const QStringList measurement{"0", "0", "", "0", "0", "0", "0", "0", "0", "", ""};
    QCOMPARE(legacy::measurement().net_serialize(), measurement);
    QCOMPARE(legacy::measurement().net_serialize_with_id(), QStringList(measurement) << "0");
}

// Every member is set so that the expected list fixes the field order, with poolsize passing
// through number_text as 12.5. origin_id is set to 7 but appears nowhere, and id appears only as
// the trailing entry of the _with_id list.
void tst_packet_fields::account_list()
{
    legacy::account a;
    a.id = 42;
    a.origin_id = 7;
    a.surname = QStringLiteral("Muster");
    a.forename = QStringLiteral("Anna");
    a.street = QStringLiteral("Seeweg 1");
    a.zipcode = QStringLiteral("8000");
    a.city = QStringLiteral("Zürich");
    a.customer_id = QStringLiteral("C-9");
    a.phone1 = QStringLiteral("p1");
    a.phone2 = QStringLiteral("p2");
    a.fax = QStringLiteral("fx");
    a.email = QStringLiteral("anna@example.org");
    a.country = QStringLiteral("CH");
    a.canton = QStringLiteral("ZH");
    a.notes = QStringLiteral("n");
    a.poolsize = 12.5;
    a.poolnotes = QStringLiteral("pn");
    a.gps = QStringLiteral("47.3/8.5");
    const QStringList expected{"Muster", "Anna", "Seeweg 1", "8000", "Zürich", "C-9", "p1", "p2", "fx",
                               "anna@example.org", "CH", "ZH", "n", "12.5", "pn", "47.3/8.5"};
    QCOMPARE(a.net_serialize(), expected);
    QCOMPARE(a.net_serialize_with_id(), QStringList(expected) << "42");
}

void tst_packet_fields::measurement_list_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("ideal_high");
    QTest::addColumn<QDateTime>("timestamp");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QStringList>("expected");

    const QDateTime t = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    const double inf = std::numeric_limits<double>::infinity();
    auto row = [](const char* value, const char* high, const char* time, const char* comment) {
        // The expected order is account_id, timestamp, dev_serial, scenario_id, parameter_id,
        // value, ideal_low, ideal_high, last_edited, operator_app, comment. Each row varies only
        // value, ideal_high, timestamp or comment.
        return QStringList{"12", time, "VX-7", "4", "9", value, "-inf", high, "1700000100", "Op", comment};
    };
    QTest::newRow("7.456") << 7.456 << 7.6 << t << "c" << row("7.456", "7.6", "1700000000", "c");
    QTest::newRow("7.0") << 7.0 << 7.6 << t << "c" << row("7", "7.6", "1700000000", "c");
    QTest::newRow("1234567.891") << 1234567.891 << 7.6 << t << "c" << row("1.23457e+06", "7.6", "1700000000", "c");
    QTest::newRow("0.00001") << 0.00001 << 7.6 << t << "c" << row("1e-05", "7.6", "1700000000", "c");
    QTest::newRow("+inf bound") << 7.0 << inf << t << "c" << row("7", "inf", "1700000000", "c");
    QTest::newRow("invalid time") << 7.0 << 7.6 << QDateTime() << "c" << row("7", "7.6", "4294967295", "c");
    QTest::newRow("empty comment") << 7.0 << 7.6 << t << "" << row("7", "7.6", "1700000000", "");
}

void tst_packet_fields::measurement_list()
{
    QFETCH(double, value);
    QFETCH(double, ideal_high);
    QFETCH(QDateTime, timestamp);
    QFETCH(QString, comment);
    QFETCH(QStringList, expected);

    legacy::measurement m;
    m.id = 99;
    m.origin_id = 5;
    m.account_id = 12;
    m.timestamp = timestamp;
    m.dev_serial = QStringLiteral("VX-7");
    m.scenario_id = 4;
    m.parameter_id = 9;
    m.value = value;
    m.ideal_low = -std::numeric_limits<double>::infinity();
    m.ideal_high = ideal_high;
    m.last_edited = QDateTime::fromSecsSinceEpoch(1700000100, Qt::UTC);
    m.operator_app = QStringLiteral("Op");
    // origin_id (5) and cloud_status (1) are set but never appear in either list.
    m.cloud_status = 1;
    m.comment = comment;
    QCOMPARE(m.net_serialize(), expected);
    QCOMPARE(m.net_serialize_with_id(), QStringList(expected) << "99");
}

// Packet bytes are the type number followed by each field and a "|", then a line feed.
// operator_app "Op" contains no separator yet is encoded as well, so encoding is decided per
// field, not by content. Numeric fields stay plain, and the edit form uses type 9 with the id
// appended as a plain last field.
void tst_packet_fields::lists_on_the_wire()
{
    legacy::measurement m;
    m.id = 99;
    m.account_id = 12;
    m.timestamp = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    m.dev_serial = QStringLiteral("VX|7");
    m.value = 7.456;
    m.operator_app = QStringLiteral("Op");
    m.comment = QStringLiteral("a|b");
    // texts that may hold the separator travel in Base64
    QCOMPARE(packet(PT_ADD_MEASUREMENT, m.net_serialize()).build(),
             QByteArray("8|12|1700000000|Vlh8Nw==|0|0|7.456|0|0|0|T3A=|YXxi|\n"));
    QCOMPARE(packet(PT_EDIT_MEASUREMENT, m.net_serialize_with_id()).build(),
             QByteArray("9|12|1700000000|Vlh8Nw==|0|0|7.456|0|0|0|T3A=|YXxi|99|\n"));

    // In the account packet, every field except the trailing id is either empty or encoded. The 12
    // empty texts stay empty between separators, and the default pool size and gps texts do not
    // appear as plain "0" and "0/0".
    legacy::account a;
    a.id = 42;
    a.surname = QStringLiteral("A|B");
    const QByteArray edit = packet(PT_EDIT_USER, a.net_serialize_with_id()).build();
    QCOMPARE(edit, QByteArray("5|QXxC|" + QByteArray(12, '|') + "MA==||MC8w|42|\n"));
}

QTEST_GUILESS_MAIN(tst_packet_fields)
#include "tst_packet_fields.moc"
