/*
 * Exercises the shared formatting and utility helpers through Qt Test data-driven slots: each
 * *_data slot builds a table of rows, and its partner fetches the columns and compares the
 * helper's output. Two anonymous builders make chemistry units and parameters from raw column
 * maps, so the decimals and value tests run without a database. The fatal-stop test reruns this
 * same executable with an environment variable set. main checks that variable first and sends the
 * child into fatal_child instead of the test runner, so the child never runs the slots.
 * initTestCase installs English texts before any row compares translated strings.
 */
#include "reportfixture.h"
#include "support/dialoganswerer.h"

#include "chemdb/cq_parameter.h"
#include "cloud/cloudsettings.h"
#include "chemdb/cq_unit.h"
#include "chemdb/d_parameter.h"
#include "chemdb/d_unit.h"
#include "common/decimals.h"
#include "common/helpers.h"
#include "devices/vexamet/wp_minmax.h"
#include "reports/clouderrorbox.h"
#include "reports/valuetexts.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QtTest>

#include <cfloat>
#include <cmath>
#include <cstdio>

namespace {

// Shared by the data tables to reach the infinite and not-a-number branches of the formatters.
const double inf = std::numeric_limits<double>::infinity();
const double nan_ = std::numeric_limits<double>::quiet_NaN();

// Builds a unit through its raw record, setting the id and name columns by key before wrapping it;
// value_of_parameter resolves parameters against units by this id.
cq_unit_ptr unit(int id, const QString& name)
{
    auto r = std::make_shared<d_unit>();
    r->set(QStringLiteral("id"), id);
    r->set(QStringLiteral("name"), name);
    return std::make_shared<cq_unit>(r);
}

// Only resolution and unit_id vary; the fixed limits and names never enter the compared results.
// unit_id is resolved against the given units list, so an id absent from it gives the 'unit not
// found' case, where the value is expected without a unit.
cq_parameter_ptr parameter(double resolution, int unit_id, const QList<cq_unit_ptr>& units)
{
    auto r = std::make_shared<d_parameter>();
    const QVariantMap cols{{"id", 1},          {"unit_id", unit_id},    {"resolution", resolution},
                           {"limit_min", 0.0}, {"limit_max", 10.0},     {"name_short", "Cl"},
                           {"name_long", "Chlorine"}};
    for (auto it = cols.constBegin(); it != cols.constEnd(); ++it)
        r->set(it.key(), it.value());
    return std::make_shared<cq_parameter>(r, units);
}

} // namespace

class tst_helpers : public QObject
{
    Q_OBJECT

private slots:
    // Every expected text below is English, so a failed install stops the whole case before any
    // row runs.
    void initTestCase() { QVERIFY(install_english()); }

    void decimals_rule_data();
    void decimals_rule();
    void formatMeasValue_data();
    void formatMeasValue();
    void value_of_parameter_data();
    void value_of_parameter();
    void formatMeasStatus_data();
    void formatMeasStatus();
    void formatMeasStatusWp_data();
    void formatMeasStatusWp();
    void value_limits_data();
    void value_limits();
    void formatVexametSN_data();
    void formatVexametSN();
    void base64_data();
    void base64();
    void digest_and_random();
    void product_units_data();
    void product_units();
    void product_types_and_effects();
    void thread_names();
    void handle_db_exception_data();
    void handle_db_exception();
    void nFatal_data();
    void nFatal();
};

// The rows pin the boundaries of the resolution-to-decimals rule, and each threshold is inclusive.
// So 1.0001e-5 still gives 5 decimals while 1.00011e-5 drops to 4, and 0.010001 gives 2 while
// 0.0100011 gives 1. Zero counts as the finest resolution (5 decimals), NaN as the coarsest (0).
void tst_helpers::decimals_rule_data()
{
    QTest::addColumn<double>("resolution");
    QTest::addColumn<int>("decimals");
    QTest::newRow("zero") << 0.0 << 5;
    QTest::newRow("1.0001e-5 inclusive") << 1.0001e-5 << 5;
    QTest::newRow("just above 1.0001e-5") << 1.00011e-5 << 4;
    QTest::newRow("0.001") << 0.001 << 3;
    QTest::newRow("0.01") << 0.01 << 2;
    QTest::newRow("0.010001 inclusive") << 0.010001 << 2;
    QTest::newRow("0.0100011") << 0.0100011 << 1;
    QTest::newRow("0.1") << 0.1 << 1;
    QTest::newRow("0.100011") << 0.100011 << 0;
    QTest::newRow("1") << 1.0 << 0;
    QTest::newRow("NaN") << nan_ << 0;
}

// Checks the free helper and the parameter's own getter against the same row, so the two paths
// cannot drift apart; the parameter gets no units since only resolution matters here.
void tst_helpers::decimals_rule()
{
    QFETCH(double, resolution);
    QFETCH(int, decimals);
    QCOMPARE(helpers::format_decimals(resolution), decimals);
    // the chemistry view uses the same rule
    QCOMPARE(parameter(resolution, 1, {})->get_format_decimals(), decimals);
}

// Values at or beyond ±1e10 become range words, while -9999999999.99, just inside, still prints as
// a number; NaN prints 'error'. 7.5 with 0 decimals gives '8', so the helper rounds rather than
// truncates. An empty unit leaves no trailing blank.
void tst_helpers::formatMeasValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<uint>("decimals");
    QTest::addColumn<QString>("expected");
    QTest::newRow("with unit") << 7.5 << "mg/l" << 2u << "7.50 mg/l";
    QTest::newRow("empty unit, no trailing blank") << 7.5 << "" << 2u << "7.50";
    QTest::newRow("no decimals") << 7.5 << "°C" << 0u << "8 °C";
    QTest::newRow("-1e10") << -1e10 << "mg/l" << 2u << "Underrange";
    QTest::newRow("1e10") << 1e10 << "mg/l" << 2u << "Overrange";
    QTest::newRow("-9999999999.99 is a number") << -9999999999.99 << "mg/l" << 2u << "-9999999999.99 mg/l";
    QTest::newRow("+inf") << inf << "mg/l" << 2u << "Overrange";
    QTest::newRow("-inf") << -inf << "mg/l" << 2u << "Underrange";
    QTest::newRow("NaN") << nan_ << "mg/l" << 2u << "error";
}

void tst_helpers::formatMeasValue()
{
    QFETCH(double, value);
    QFETCH(QString, unit);
    QFETCH(uint, decimals);
    QFETCH(QString, expected);
    QCOMPARE(helpers::formatMeasValue(value, unit, decimals), expected);
}

// A missing unit drops the suffix from the with-unit form. A null parameter falls back to 2
// decimals, so 7.456 still shows as 7.46. Range words and 'error' come out the same in both forms.
void tst_helpers::value_of_parameter_data()
{
    QTest::addColumn<double>("resolution");
    QTest::addColumn<int>("unit_id"); // 3 is mg/l, 77 does not exist, 0: no parameter at all
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("with_unit");
    QTest::addColumn<QString>("without_unit");
    QTest::newRow("0.01") << 0.01 << 3 << 7.456 << "7.46 mg/l" << "7.46";
    QTest::newRow("0.0100011") << 0.0100011 << 3 << 7.456 << "7.5 mg/l" << "7.5";
    QTest::newRow("1") << 1.0 << 3 << 7.456 << "7 mg/l" << "7";
    QTest::newRow("unit not found") << 0.01 << 77 << 7.456 << "7.46" << "7.46";
    QTest::newRow("no parameter: 2 decimals") << 0.0 << 0 << 7.456 << "7.46" << "7.46";
    QTest::newRow("+inf") << 0.01 << 3 << inf << "Overrange" << "Overrange";
    QTest::newRow("-inf") << 0.01 << 3 << -inf << "Underrange" << "Underrange";
    QTest::newRow("NaN") << 0.01 << 3 << nan_ << "error" << "error";
    QTest::newRow("-1e10") << 0.01 << 3 << -1e10 << "Underrange" << "Underrange";
}

void tst_helpers::value_of_parameter()
{
    QFETCH(double, resolution);
    QFETCH(int, unit_id);
    QFETCH(double, value);
    QFETCH(QString, with_unit);
    QFETCH(QString, without_unit);
    // A zero unit_id yields an empty pointer, so p.get() passes null to both helpers.
    const cq_parameter_ptr p =
        unit_id ? parameter(resolution, unit_id, {unit(1, "°C"), unit(3, "mg/l")}) : cq_parameter_ptr();
    QCOMPARE(helpers::formatMeasValueCorrect2(value, p.get()), with_unit);
    QCOMPARE(helpers::formatMeasValueCorrect2_nounit(value, p.get()), without_unit);
}

// An empty range (low equal to high, including 0 to 0) and NaN give '-', and both bounds count as
// inside. 5e10 is past the value formatter's limit yet only 'Too High!' here; among these rows
// only ±DBL_MAX and the infinities map to the range words.
void tst_helpers::formatMeasStatus_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("expected");
    QTest::newRow("range 7 to 7") << 7.0 << 7.0 << 7.0 << "-";
    QTest::newRow("range 0 to 0") << 3.0 << 0.0 << 0.0 << "-";
    QTest::newRow("lower bound inside") << 6.8 << 6.8 << 7.6 << "OK";
    QTest::newRow("upper bound inside") << 7.6 << 6.8 << 7.6 << "OK";
    QTest::newRow("below") << 6.79 << 6.8 << 7.6 << "Too Low!";
    QTest::newRow("above") << 7.61 << 6.8 << 7.6 << "Too High!";
    QTest::newRow("5e10 is only too high") << 5e10 << 6.8 << 7.6 << "Too High!";
    QTest::newRow("largest double") << DBL_MAX << 6.8 << 7.6 << "Overrange";
    QTest::newRow("lowest double") << -DBL_MAX << 6.8 << 7.6 << "Underrange";
    QTest::newRow("+inf") << inf << 6.8 << 7.6 << "Overrange";
    QTest::newRow("-inf") << -inf << 6.8 << 7.6 << "Underrange";
    QTest::newRow("NaN") << nan_ << 6.8 << 7.6 << "-";
}

void tst_helpers::formatMeasStatus()
{
    QFETCH(double, value);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QString, expected);
    QCOMPARE(helpers::formatMeasStatus(value, low, high), expected);
    // For the 5e10 row the same value formatted as text reads 'Overrange', pinning that the status
    // and value helpers use different limits.
    if (value == 5e10)
        QCOMPARE(helpers::formatMeasValue(value, QString(), 2), QStringLiteral("Overrange"));
}

// The wp_minmax status gives '-' whenever the range is empty or reversed, or the value is NaN,
// infinite or DBL_MAX. For DBL_MAX, formatMeasStatus would instead say 'Overrange'.
void tst_helpers::formatMeasStatusWp_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<QString>("expected");
    QTest::newRow("usable") << 7.0 << 6.8 << 7.6 << "OK";
    QTest::newRow("too low") << 6.0 << 6.8 << 7.6 << "Too Low!";
    QTest::newRow("range 0 to 0") << 7.0 << 0.0 << 0.0 << "-";
    QTest::newRow("min equals max") << 7.0 << 7.0 << 7.0 << "-";
    QTest::newRow("min above max") << 7.0 << 7.6 << 6.8 << "-";
    QTest::newRow("NaN value") << nan_ << 6.8 << 7.6 << "-";
    QTest::newRow("infinite value") << inf << 6.8 << 7.6 << "-";
    QTest::newRow("largest double") << DBL_MAX << 6.8 << 7.6 << "-";
}

void tst_helpers::formatMeasStatusWp()
{
    QFETCH(double, value);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(QString, expected);
    QCOMPARE(helpers::formatMeasStatusWp(value, wp_minmax(min, max)), expected);
}

// valueValid rejects the extremes themselves: DBL_MAX and -DBL_MAX are invalid, while the next
// double below DBL_MAX is valid, so the boundary sits at DBL_MAX itself.
void tst_helpers::value_limits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("valid");
    QTest::newRow("0") << 0.0 << true;
    QTest::newRow("next below the largest") << std::nextafter(DBL_MAX, 0.0) << true;
    QTest::newRow("largest") << DBL_MAX << false;
    QTest::newRow("lowest") << -DBL_MAX << false;
    QTest::newRow("+inf") << inf << false;
    QTest::newRow("NaN") << nan_ << false;
}

void tst_helpers::value_limits()
{
    QFETCH(double, value);
    QFETCH(bool, valid);
    QCOMPARE(helpers::valueValid(value), valid);
    // Near zero the tolerance lies between half an epsilon and one epsilon: 0 matches
    // DBL_EPSILON/2 but not DBL_EPSILON, and 1 does not match 1 + 2·DBL_EPSILON. These checks
    // ignore the row, so they repeat for each one.
    QVERIFY(approximatelyEqual(0.0, DBL_EPSILON / 2));
    QVERIFY(!approximatelyEqual(0.0, DBL_EPSILON));
    QVERIFY(!approximatelyEqual(1.0, 1.0 + 2 * DBL_EPSILON));
}

// After dashes are removed, a serial of up to 27 characters is kept whole. Longer ones keep the
// characters at zero-based indexes 22 to 27, so the 28- and 30-character rows both give 'WXYZ01'.
// A serial with nothing left after dash removal is 'error', and 'manual' passes unchanged.
void tst_helpers::formatVexametSN_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("expected");
    const QString s27 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0");
    QTest::newRow("27 characters whole") << s27 << s27;
    QTest::newRow("28 characters") << s27 + "1" << "WXYZ01";
    QTest::newRow("30 characters") << s27 + "123" << "WXYZ01";
    QTest::newRow("dashes removed first") << "ABCD-EFGH-IJKL-MNOP-QRST-UVWXYZ01" << "WXYZ01";
    QTest::newRow("dashes keep it short") << "ABCD-EFGH-IJKL-MNOP-QRST-UVWXY" << "ABCDEFGHIJKLMNOPQRSTUVWXY";
    QTest::newRow("manual") << "manual" << "manual";
    QTest::newRow("dashes only") << "---" << "error";
    QTest::newRow("empty") << "" << "error";
}

void tst_helpers::formatVexametSN()
{
    QFETCH(QString, serial);
    QFETCH(QString, expected);
    QCOMPARE(helpers::formatVexametSN(serial), expected);
}

// The non-ASCII row round-trips through UTF-8. The zero-byte row encodes a, b, NUL, c, d with Qt
// and expects decoding to stop at the NUL. The last row shows that blanks and '*' are skipped.
// Neither of those two can round-trip, since re-encoding their output would not give back the
// input.
void tst_helpers::base64_data()
{
    QTest::addColumn<QString>("encoded");
    QTest::addColumn<QString>("decoded");
    QTest::addColumn<bool>("round_trip");
    QTest::newRow("non-ASCII") << QString::fromUtf8("R3LDvMOfZSDmsLQ=") << QString::fromUtf8("Grüße 水") << true;
    QTest::newRow("stops at a zero byte") << QString::fromLatin1(QByteArray("ab\0cd", 5).toBase64()) << "ab"
                                          << false;
    QTest::newRow("empty") << "" << "" << true;
    QTest::newRow("characters outside the alphabet skipped") << "Y W*J j" << "abc" << false;
}

void tst_helpers::base64()
{
    QFETCH(QString, encoded);
    QFETCH(QString, decoded);
    const QString out = helpers::b64decode(encoded);
    QCOMPARE(out, decoded);
    QFETCH(bool, round_trip);
    // Even the empty row must give a non-null string; QCOMPARE alone treats null and empty
    // QStrings as equal and would not tell them apart.
    QVERIFY(!out.isNull());
    if (round_trip) {
        QCOMPARE(helpers::b64encode(decoded), encoded);
        QVERIFY(!helpers::b64encode(decoded).isNull());
    }
}

// The first digest is compared with a fixed hex string. The second expectation is computed with
// QCryptographicHash over the two UTF-8 bytes of 'ü', which shows the helper hashes the UTF-8
// form.
void tst_helpers::digest_and_random()
{
    QCOMPARE(helpers::sha256_hex(QStringLiteral("abc")),
             QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    QCOMPARE(helpers::sha256_hex(QString::fromUtf8("ü")),
             QString::fromLatin1(QCryptographicHash::hash("\xc3\xbc", QCryptographicHash::Sha256).toHex()));

    const QString letters = helpers::getRandomString(500);
    QCOMPARE(letters.size(), 500);
    QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9]+$")).match(letters).hasMatch());
    // all three classes occur in 500 draws
    QVERIFY(letters.contains(QRegularExpression(QStringLiteral("[A-Z]"))));
    QVERIFY(letters.contains(QRegularExpression(QStringLiteral("[a-z]"))));
    QVERIFY(letters.contains(QRegularExpression(QStringLiteral("[0-9]"))));
    const QString digits = helpers::getRandomNumberString(64);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9]{64}$")).match(digits).hasMatch());
    // Zero and negative lengths give no characters; as QCOMPARE equates null and empty strings,
    // this does not pin which of the two comes back.
    QCOMPARE(helpers::getRandomString(0), QString());
    QCOMPARE(helpers::getRandomNumberString(-3), QString());
}

// Codes 0 to 6 map to distinct units, while 7, 8 and -1 all fall back to 'pcs'. The per-litre form
// appends '/l' to each, the fallback included.
void tst_helpers::product_units_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("per_litre");
    QTest::newRow("0") << 0 << "µg" << "µg/l";
    QTest::newRow("1") << 1 << "mg" << "mg/l";
    QTest::newRow("2") << 2 << "g" << "g/l";
    QTest::newRow("3") << 3 << "kg" << "kg/l";
    QTest::newRow("4") << 4 << "µl" << "µl/l";
    QTest::newRow("5") << 5 << "ml" << "ml/l";
    QTest::newRow("6") << 6 << "l" << "l/l";
    QTest::newRow("7") << 7 << "pcs" << "pcs/l";
    QTest::newRow("8") << 8 << "pcs" << "pcs/l";
    QTest::newRow("-1") << -1 << "pcs" << "pcs/l";
}

void tst_helpers::product_units()
{
    QFETCH(int, code);
    QFETCH(QString, plain);
    QFETCH(QString, per_litre);
    QCOMPARE(helpers::userchem_unit_to_string(code, false), plain);
    QCOMPARE(helpers::userchem_unit_to_string(code, true), per_litre);
}

// Each type code maps to a name and an image resource, and 3 and the out-of-range -1 share
// 'Other'. Effects go the other way: 0 is 'increase', while 1, -5 and 7 get the decrease text or
// image.
void tst_helpers::product_types_and_effects()
{
    const struct {
        int code;
        const char* name;
        const char* image;
    } types[] = {{0, "Powder", ":/images/wtp_treepowder.png"},  {1, "Tablet", ":/images/wtp_treepills.png"},
                 {2, "Liquid", ":/images/wtp_treeliquid.png"},  {3, "Other", ":/images/wtp_treeother.png"},
                 {-1, "Other", ":/images/wtp_treeother.png"}};
    for (const auto& t : types) {
        QCOMPARE(helpers::userchem_type_to_string(t.code), QString::fromLatin1(t.name));
        QCOMPARE(helpers::userchem_type_to_imgres(t.code), QString::fromLatin1(t.image));
    }
    QCOMPARE(helpers::userchem_effect_to_string(0), QStringLiteral("increase"));
    QCOMPARE(helpers::userchem_effect_to_string(1), QStringLiteral("decrease"));
    QCOMPARE(helpers::userchem_effect_to_string(-5), QStringLiteral("decrease"));
    QCOMPARE(helpers::userchem_effect_to_imgres(0), QStringLiteral(":/images/circle-up-green.png"));
    QCOMPARE(helpers::userchem_effect_to_imgres(7), QStringLiteral(":/images/circle-down-red.png"));
}

// A QThread's object name comes back as given, and an unnamed QThread object yields 'UNSET'. With
// null the helper reads the calling thread instead; on a fresh thread that gives an empty string
// rather than 'UNSET', and currentThreadId does the same.
void tst_helpers::thread_names()
{
    QThread named;
    named.setObjectName(QStringLiteral("worker:VEXAMET"));
    QCOMPARE(helpers::threadName(&named), QStringLiteral("worker:VEXAMET"));
    QThread unnamed;
    QCOMPARE(helpers::threadName(&unnamed), QStringLiteral("UNSET"));

    // null: the calling thread's name as it stands, on an unnamed thread empty
    QString from_null = QStringLiteral("not run");
    QString current = QStringLiteral("not run");
    // The lambda captures the two strings by reference; wait() below ends the thread before they
    // are read and before the thread object is deleted.
    QThread* t = QThread::create([&] {
        from_null = helpers::threadName(nullptr);
        current = helpers::currentThreadId();
    });
    t->start();
    QVERIFY(t->wait(10000));
    delete t;
    QCOMPARE(from_null, QString());
    QCOMPARE(current, QString());

    // Naming the main thread shows both null-argument helpers then report the calling thread's new
    // name; the name stays set for the slots that follow.
    QThread::currentThread()->setObjectName(QStringLiteral("gui"));
    QCOMPARE(helpers::threadName(nullptr), QStringLiteral("gui"));
    QCOMPARE(helpers::currentThreadId(), QStringLiteral("gui"));
}

// Only kind 3 returns false. Kinds 0, 2, 7, 14, 42 and -1 all show the protocol error, and 5, 6
// and 8 share the offline text.
void tst_helpers::handle_db_exception_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("body_start");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("host"); // the settings name a cloud host
    const QString protocol = QStringLiteral("The application encountered a protocol error");
    const QString offline = QStringLiteral("Connection to cloud server failed. The cloud server appears");
    QTest::newRow("0") << 0 << "Protocol error" << protocol << true << true;
    QTest::newRow("2") << 2 << "Protocol error" << protocol << true << true;
    QTest::newRow("3") << 3 << "No internet" << "Connection to cloud server failed. Please check" << false << true;
    QTest::newRow("4") << 4 << "Proxy error" << "Connection to the proxy failed." << true << true;
    QTest::newRow("5") << 5 << "Cloud server offline" << offline << true << true;
    QTest::newRow("6") << 6 << "Cloud server offline" << offline << true << true;
    QTest::newRow("7") << 7 << "Protocol error" << protocol << true << true;
    QTest::newRow("8") << 8 << "Cloud server offline" << offline << true << true;
    QTest::newRow("9") << 9 << "Cloud login failed" << "Account not found or password invalid." << true << true;
    QTest::newRow("10") << 10 << "Shared user error" << "This shared database is no longer" << true << true;
    QTest::newRow("11") << 11 << "Privilege too low" << "You do not have the required permission" << true << true;
    QTest::newRow("12") << 12 << "Account not found" << "The account you were trying to edit" << true << true;
    QTest::newRow("13") << 13 << "Shared user not found" << "No user is registered" << true << true;
    QTest::newRow("14") << 14 << "Protocol error" << protocol << true << true;
    QTest::newRow("16") << 16 << "Cannot read file" << "The specified file cannot be read." << true << true;
    QTest::newRow("17") << 17 << "Backup failed" << "Cannot remove old database file" << true << true;
    QTest::newRow("18") << 18 << "Backup failed" << "Creating temporary backup failed." << true << true;
    QTest::newRow("42") << 42 << "Protocol error" << protocol << true << true;
    QTest::newRow("-1") << -1 << "Protocol error" << protocol << true << true;
    // no host: a server that cannot be reached is one that is not set up
    const QString none = QStringLiteral("No cloud server is set up: the setting cloud/host in ");
    // Without a host, kinds 3, 4, 5, 6 and 8 all turn into 'No cloud server' but keep their return
    // values, so 3 still returns false; 7 and 9 show the same box as with a host.
    QTest::newRow("3, no host") << 3 << "No cloud server" << none << false << false;
    QTest::newRow("4, no host") << 4 << "No cloud server" << none << true << false;
    QTest::newRow("5, no host") << 5 << "No cloud server" << none << true << false;
    QTest::newRow("6, no host") << 6 << "No cloud server" << none << true << false;
    QTest::newRow("8, no host") << 8 << "No cloud server" << none << true << false;
    QTest::newRow("7, no host") << 7 << "Protocol error" << protocol << true << false;
    QTest::newRow("9, no host") << 9 << "Cloud login failed" << "Account not found or password invalid." << true
                                << false;
}

// Swaps in settings with or without a host, answers the single expected box with OK, and restores
// the previous settings before any compare, so a failing row cannot leave its settings for the
// next.
void tst_helpers::handle_db_exception()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, body_start);
    QFETCH(bool, result);
    QFETCH(bool, host);
    const cloudsettings before = cloudsettings::current();
    cloudsettings settings = before;
    // A host of one blank is the no-host case, so whitespace-only must count as unset.
    settings.host = host ? QStringLiteral("cloud.example.org") : QStringLiteral(" ");
    cloudsettings::set_current(settings);
    QWidget parent;
    dialoganswerer answerer;
    // The answer is queued before the call that shows the box.
    answerer.message(QMessageBox::Ok);
    const bool returned = helpers::handle_db_exception(&parent, cloud_exception_type(kind));
    cloudsettings::set_current(before);
    QCOMPARE(returned, result);
    // Each kind reports through exactly one message box with an OK button alone.
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.last().kind, QStringLiteral("message"));
    QCOMPARE(answerer.last().title, title);
    QVERIFY2(answerer.last().text.startsWith(body_start), qPrintable(answerer.last().text));
    QCOMPARE(answerer.last().buttons, QStringList{"OK"});
}

// The fatal stop runs in a child process (this executable, told so by the
// environment): it records the box it would show on standard output.
void tst_helpers::nFatal_data()
{
    // For 'gui' the child prints the box line before aborting. From a worker thread, or with no
    // handler installed, nothing is printed before the process dies.
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("box");
    QTest::newRow("GUI thread: box, then abort") << "gui" << "box|Fatal error|invariant broken\n";
    QTest::newRow("worker thread: abort at once") << "worker" << "";
    QTest::newRow("no handler: abort at once") << "nohandler" << "";
}

// Starts this executable with the variable set to the row's case, which main routes to
// fatal_child. A crash exit with exactly the expected output and no 'returned' line shows nFatal
// never returned to its caller.
void tst_helpers::nFatal()
{
    QFETCH(QString, where);
    QFETCH(QString, box);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TELLAMO_FATAL_CHILD"), where);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    QCOMPARE(out, box);
    QVERIFY(!out.contains(QLatin1String("returned")));
}

namespace {

// Runs only in the child. The handler prints 'box|title|text' and flushes at once, since the abort
// that follows would drop buffered output. For 'worker' the fatal call runs on a second thread,
// where the test expects no box. 'returned' is printed only if nFatal comes back.
int fatal_child(const QByteArray& where, int argc, char** argv)
{
    QApplication app(argc, argv);
    if (where != "nohandler") {
        helpers::set_fatal_box_handler([](const QString& title, const QString& text) {
            std::printf("box|%s|%s\n", title.toUtf8().constData(), text.toUtf8().constData());
            std::fflush(stdout);
        });
    }
    if (where == "worker") {
        QThread* t = QThread::create([] { helpers::nFatal(QStringLiteral("invariant broken")); });
        t->start();
        t->wait();
    } else {
        helpers::nFatal(QStringLiteral("invariant broken"));
    }
    std::printf("returned\n");
    return 0;
}

} // namespace

// The variable is read before any QApplication exists, so the child builds its own application in
// fatal_child and never reaches QTest::qExec.
int main(int argc, char** argv)
{
    const QByteArray child = qgetenv("TELLAMO_FATAL_CHILD");
    if (!child.isEmpty())
        return fatal_child(child, argc, argv);
    QApplication app(argc, argv);
    tst_helpers test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_helpers.moc"
