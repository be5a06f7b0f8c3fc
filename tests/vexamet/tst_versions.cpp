/*
 * Unit checks for the Vexamet version and range value types, driven mostly by QtTest data tables.
 * Each *_data slot builds named rows, and the slot of the same name without the suffix fetches a
 * row, builds the object and compares its validity, printed text, equality or ordering with the
 * row's expected columns. The rows pin down the parsing rules for missing, malformed, extra and
 * out-of-range parts, and when a version counts as valid. They also fix how invalid versions
 * compare and sort, the text wp_minmax prints, and the exact bytes the little-endian and
 * fixed-width text encoders write.
 */
#include "app/metatypes.h"
#include "devices/vexamet/byte_encoders.h"
#include "devices/vexamet/firmware_versioncode.h"
#include "devices/vexamet/update_information.h"
#include "devices/vexamet/versioncode.h"
#include "devices/vexamet/wp_minmax.h"

#include <QtTest>

#include <limits>

class tst_versions : public QObject
{
    Q_OBJECT

private slots:
    void types_are_registered_by_name();
    void range_validity_and_text_data();
    void range_validity_and_text();
    void versioncode_parse_and_print_data();
    void versioncode_parse_and_print();
    void versioncode_from_parts_is_valid_unless_all_zero();
    void firmware_parse_and_print_data();
    void firmware_parse_and_print();
    void firmware_equality();
    void ordering_data();
    void ordering();
    void firmware_ordering_data();
    void firmware_ordering();
    void update_information_default_is_invalid();
    void byte_encoders_data();
    void byte_encoders();
};

// Queued calls find their argument types by name; this runs before anything
// else in the test could register them on demand.
void tst_versions::types_are_registered_by_name()
{
    register_metatypes();
    // QMetaType::type looks a type up by its name string; comparing the result with qMetaTypeId
    // ties that name to the id the template registration gives, so a type registered under a
    // different name fails here.
    QVERIFY(QMetaType::type("wp_minmax") == qMetaTypeId<wp_minmax>());
    QVERIFY(QMetaType::type("update_information") == qMetaTypeId<update_information>());
}

void tst_versions::range_validity_and_text_data()
{
    // The NaN rows check that isValid rejects a bound for which every comparison is false; the
    // infinity row checks unbounded ends rather than merely large ones.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("text");

    // Expected text is min and max, each fixed to the given number of decimals and joined by " -
    // "; with 0 decimals, 7.6 rounds up to 8 rather than being cut to 7.
    QTest::newRow("ideal range") << 7.2 << 7.6 << 2 << true << "7.20 - 7.60";
    QTest::newRow("no decimals rounds") << 7.2 << 7.6 << 0 << true << "7 - 8";
    QTest::newRow("negative bound") << -1.5 << 0.75 << 3 << true << "-1.500 - 0.750";
    // Both limits are exclusive: ±999999999 is accepted, while the 1e9 rows below are invalid
    // whichever bound carries them and whatever its sign.
    QTest::newRow("just inside the limits") << -999999999.0 << 999999999.0 << 0 << true
                                            << "-999999999 - 999999999";
    // A zero-width range, including the default 0 and 0, counts as invalid, and every invalid
    // range prints as an empty string whatever the decimals.
    QTest::newRow("default 0 0") << 0.0 << 0.0 << 2 << false << "";
    QTest::newRow("min equals max") << 5.0 << 5.0 << 2 << false << "";
    QTest::newRow("min above max") << 6.0 << 5.0 << 2 << false << "";
    QTest::newRow("max at 1e9") << 0.0 << 1e9 << 2 << false << "";
    QTest::newRow("min at -1e9") << -1e9 << 0.0 << 2 << false << "";
    QTest::newRow("min at 1e9") << 1e9 << 2e9 << 2 << false << "";
    QTest::newRow("max at -1e9") << -2e9 << -1e9 << 2 << false << "";
    QTest::newRow("unbounded") << -inf << inf << 2 << false << "";
    QTest::newRow("NaN min") << nan << 7.0 << 2 << false << "";
    QTest::newRow("NaN max") << 7.0 << nan << 2 << false << "";
}

void tst_versions::range_validity_and_text()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(int, decimals);
    const wp_minmax range(min, max);
    // QTEST compares against the current row's column of that name, so valid and text need no
    // QFETCH.
    QTEST(range.isValid(), "valid");
    QTEST(range.toString(decimals), "text");
}

void tst_versions::versioncode_parse_and_print_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("printed");

    // Text is split at dots into four integer parts: missing or empty parts become 0, a part that
    // does not parse becomes 0, parts beyond the fourth are dropped, and toString always prints
    // four parts.
    QTest::newRow("four parts") << "2.0.3.14" << true << "2.0.3.14";
    QTest::newRow("one part") << "1" << true << "1.0.0.0";
    // When parsed from text, a first part of 0 or below gives an invalid version, yet the parts
    // are kept and printed as read.
    QTest::newRow("first part 0") << "0.9.9.9" << false << "0.9.9.9";
    QTest::newRow("malformed part reads 0") << "1.x.3.4" << true << "1.0.3.4";
    QTest::newRow("empty parts") << "3..5" << true << "3.0.5.0";
    QTest::newRow("fifth part ignored") << "1.2.3.4.5" << true << "1.2.3.4";
    QTest::newRow("negative first part") << "-1.2.3.4" << false << "-1.2.3.4";
    // A part too large for the integer type does not parse and so reads 0; here that zeroes the
    // first part, which in turn makes the version invalid.
    QTest::newRow("out of range part") << "99999999999.1.2.3" << false << "0.1.2.3";
    QTest::newRow("empty text") << "" << false << "0.0.0.0";
}

void tst_versions::versioncode_parse_and_print()
{
    QFETCH(QString, text);
    const versioncode v(text);
    QTEST(v.valid, "valid");
    QTEST(v.toString(), "printed");
}

void tst_versions::versioncode_from_parts_is_valid_unless_all_zero()
{
    QVERIFY(!versioncode(0, 0, 0, 0).valid);
    QVERIFY(versioncode(0, 1, 0, 0).valid);
    QVERIFY(!versioncode().valid);
    QCOMPARE(versioncode(1, 3, 38, 0).toString(), QStringLiteral("1.3.38.0"));
}

void tst_versions::firmware_parse_and_print_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<int>("build");

    // Firmware text has three dotted parts and an optional build after '-', stored in part[3];
    // toString pads the build with zeros to at least four digits, so 1 prints as 0001 while 12345
    // prints whole.
    QTest::newRow("padded build") << "1.10.9-1" << true << "1.10.9-0001" << 1;
    QTest::newRow("no build") << "1.10.9" << true << "1.10.9-0000" << 0;
    // A fourth dotted part is not the build: only text after '-' fills part[3], so this row reads
    // build 0.
    QTest::newRow("fourth point ignored") << "1.10.9.1" << true << "1.10.9-0000" << 0;
    QTest::newRow("long build not cut") << "1.10.9-12345" << true << "1.10.9-12345" << 12345;
    QTest::newRow("malformed build") << "1.10.9-x" << true << "1.10.9-0000" << 0;
    QTest::newRow("two parts") << "1.2" << true << "1.2.0-0000" << 0;
    // Only the all-zero text is invalid among these rows; even two parts give a valid 1.2.0.
    QTest::newRow("all zero") << "0.0.0-0" << false << "0.0.0-0000" << 0;
}

void tst_versions::firmware_parse_and_print()
{
    QFETCH(QString, text);
    const firmware_versioncode v(text);
    QTEST(v.valid, "valid");
    QTEST(v.toString(), "printed");
    QTEST(v.part[3], "build");
}

void tst_versions::firmware_equality()
{
    // Parsing 1.10.9-1 yields the same four parts as the numeric constructor, and equality
    // compares all four parts.
    QVERIFY(firmware_versioncode(QStringLiteral("1.10.9-1")) == firmware_versioncode(1, 10, 9, 1));
    QVERIFY(!(firmware_versioncode(1, 10, 9, 1) == firmware_versioncode(1, 10, 9, 2)));
    // Unlike versioncode, the four-number firmware constructor gives a valid 0.0.0-0. Equality
    // needs both sides valid, so an invalid value, whether parsed or default-constructed, is not
    // equal even to itself.
    QVERIFY(firmware_versioncode(0, 0, 0, 0).valid);
    QVERIFY(firmware_versioncode(0, 0, 0, 0) == firmware_versioncode(0, 0, 0, 0));
    const firmware_versioncode invalid(QStringLiteral("0.0.0-0"));
    QVERIFY(!(invalid == invalid));
    QVERIFY(!(firmware_versioncode() == firmware_versioncode()));
}

void tst_versions::ordering_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("older");

    // olderThan and operator< must agree on every row; they compare parts numerically from the
    // first, and an equal version is not older.
    QTest::newRow("last part lower") << "1.2.3.4" << "1.2.3.5" << true;
    QTest::newRow("last part higher") << "1.2.3.5" << "1.2.3.4" << false;
    QTest::newRow("equal") << "1.2.3.4" << "1.2.3.4" << false;
    QTest::newRow("numeric not textual") << "1.9.9.9" << "1.10.0.0" << true;
    QTest::newRow("first part decides") << "2.0.0.0" << "1.99.99.99" << false;
    // "-1" parses as a negative part and orders below 0.
    QTest::newRow("negative part is lower") << "1.-1.0.0" << "1.0.0.0" << true;
    // An invalid a is older than any valid b, and no a is older than an invalid b, so two invalid
    // versions are never ordered either way.
    QTest::newRow("invalid is older than valid") << "0.9.9.9" << "1.0.0.0" << true;
    QTest::newRow("nothing is older than invalid") << "1.0.0.0" << "0.0.0.0" << false;
    QTest::newRow("invalid against invalid") << "0.0.0.0" << "0.1.0.0" << false;
}

void tst_versions::ordering()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, older);
    QCOMPARE(versioncode(a).olderThan(versioncode(b)), older);
    QCOMPARE(versioncode(a) < versioncode(b), older);
}

void tst_versions::firmware_ordering_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("older");

    QTest::newRow("build lower") << "1.10.9-1" << "1.10.9-2" << true;
    QTest::newRow("build higher") << "1.10.9-3" << "1.10.9-2" << false;
    // The dotted parts decide first; the build only matters when all three are equal.
    QTest::newRow("third part decides") << "1.10.8-9" << "1.10.9-0" << true;
    QTest::newRow("equal") << "1.10.9-2" << "1.10.9-2" << false;
    QTest::newRow("invalid is older") << "0.10.9-2" << "1.0.0-0" << true;
    QTest::newRow("nothing is older than invalid") << "1.0.0-0" << "0.0.0-0" << false;
}

void tst_versions::firmware_ordering()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, older);
    QCOMPARE(firmware_versioncode(a).olderThan(firmware_versioncode(b)), older);
    QCOMPARE(firmware_versioncode(a) < firmware_versioncode(b), older);
}

void tst_versions::update_information_default_is_invalid()
{
    // A default update_information holds three invalid versions; the firmware one still prints
    // with its padded build.
    const update_information none;
    QVERIFY(!none.app_version.valid);
    QVERIFY(!none.second_version.valid);
    QVERIFY(!none.firmware_version.valid);
    QCOMPARE(none.firmware_version.toString(), QStringLiteral("0.0.0-0000"));

    // The constructor takes app version, second version and firmware version in that order, as the
    // field checks below confirm.
    const update_information offer(versioncode(QStringLiteral("1.3.39.0")), versioncode(1, 0, 0, 0),
                                   firmware_versioncode(QStringLiteral("1.0.0-1")));
    QCOMPARE(offer.app_version.toString(), QStringLiteral("1.3.39.0"));
    QCOMPARE(offer.second_version.toString(), QStringLiteral("1.0.0.0"));
    QVERIFY(offer.firmware_version == firmware_versioncode(1, 0, 0, 1));
}

void tst_versions::byte_encoders_data()
{
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<QByteArray>("expected");

    // utf8_t32 always yields 32 bytes: the UTF-8 text is cut to at most 31 bytes and zero-filled,
    // so the last byte is always 0; "abc", for example, is 3 bytes plus 29 zeros.
    const QByteArray zeros29(29, '\0');
    QTest::newRow("uint16 low byte first") << byte_encoders::uint16_le(0x1234) << QByteArray("\x34\x12", 2);
    // uint16_le keeps only the low 16 bits of its argument and writes them low byte first.
    QTest::newRow("uint16 drops high bytes") << byte_encoders::uint16_le(0xabcdef) << QByteArray("\xef\xcd", 2);
    QTest::newRow("double 1.0") << byte_encoders::double_le(1.0) << QByteArray("\0\0\0\0\0\0\xf0\x3f", 8);
    QTest::newRow("double -2.5") << byte_encoders::double_le(-2.5) << QByteArray("\0\0\0\0\0\0\x04\xc0", 8);
    QTest::newRow("float 1.0") << byte_encoders::float_le(1.0) << QByteArray("\0\0\x80\x3f", 4);
    // float_le narrows its argument to single precision before writing four bytes.
    QTest::newRow("float 0.1 rounded to single") << byte_encoders::float_le(0.1) << QByteArray("\xcd\xcc\xcc\x3d", 4);
    QTest::newRow("utf8 short text padded") << byte_encoders::utf8_t32(QStringLiteral("abc"))
                                            << QByteArray("abc") + zeros29;
    QTest::newRow("utf8 32 bytes cut to 31")
        << byte_encoders::utf8_t32(QString(32, QLatin1Char('x'))) << QByteArray(31, 'x') + QByteArray(1, '\0');
    // The cut is by bytes, not characters: 20 two-byte characters make 40 bytes, so 15 whole
    // characters (30 bytes) plus the first byte of the 16th fill 31 bytes before the final zero.
    QTest::newRow("utf8 cut inside a character")
        << byte_encoders::utf8_t32(QString(20, QChar(0xe4)))
        << QString(15, QChar(0xe4)).toUtf8() + QByteArray("\xc3\0", 2);
    QTest::newRow("utf8 empty") << byte_encoders::utf8_t32(QString()) << QByteArray(32, '\0');
}

void tst_versions::byte_encoders()
{
    QFETCH(QByteArray, encoded);
    QFETCH(QByteArray, expected);
    // Comparing hex dumps makes a mismatch print as readable byte pairs instead of raw binary.
    QCOMPARE(encoded.toHex(' '), expected.toHex(' '));
}

// Builds a core application without a GUI and runs the slots above in their declared order.
QTEST_GUILESS_MAIN(tst_versions)
#include "tst_versions.moc"
