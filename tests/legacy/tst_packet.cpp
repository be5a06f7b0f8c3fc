/*
 * Checks packet, the line format of the legacy cloud protocol, in both directions. The build rows
 * compare a request's bytes exactly: a type number, then each field followed by '|', then a line
 * feed. The layout of each type decides which fields are Base64 of their UTF-8 text, how many
 * fields are sent and whether list or str is used. The classification and parse rows pair a
 * request with a server answer and check the resulting type, str, list and lists. logcapture
 * records the warnings that malformed or oversized answers cause. Helpers build expected lines
 * from numbered fields, so long layouts need no literal bytes.
 */
#include "legacy/protocol/packet.h"
#include "support/logcapture.h"

#include <QtTest>

// Registers the type for lists of rows, so it can be a QTest column and be read with QFETCH.
Q_DECLARE_METATYPE(QList<QStringList>)

namespace {

// Gives prefix0 up to prefix{n-1}; for example, numbered(3) is f0, f1, f2.
QStringList numbered(int n, const QString& prefix = QStringLiteral("f"))
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << prefix + QString::number(i);
    return l;
}

QByteArray b64(const QString& text) { return text.toUtf8().toBase64(); }

// the wire line of fields, each Base64 or plain as base64_at says
QByteArray line_of(int type, const QStringList& fields, const QList<int>& base64_at)
{
    // Every field, the last one included, is followed by '|'. For example, line_of(5, {a, b}, {1})
    // gives "5|a|", then the Base64 of b, then '|' and a line feed.
    QByteArray out = QByteArray::number(type) + '|';
    for (int k = 0; k < fields.size(); ++k)
        out += (base64_at.contains(k) ? b64(fields.at(k)) : fields.at(k).toUtf8()) + '|';
    return out + '\n';
}

// Both ends are included: range(0, 15) gives the 16 indices 0 to 15.
QList<int> range(int from, int to)
{
    QList<int> r;
    for (int k = from; k <= to; ++k)
        r << k;
    return r;
}

} // namespace

// Requests rendered byte for byte, answers classified and read back.
class tst_packet : public QObject
{
    Q_OBJECT

private slots:
    void build_data();
    void build();
    void build_without_renderable_payload_data();
    void build_without_renderable_payload();
    void determine_packet_type_data();
    void determine_packet_type();
    void answer_without_line_feed_is_logged();
    void parse_data();
    void parse();
    void fields_beyond_the_row_are_logged_and_kept_data();
    void fields_beyond_the_row_are_logged_and_kept();
    void result_answer_with_wrong_field_count_is_logged_data();
    void result_answer_with_wrong_field_count_is_logged();
    void base64_helpers();
};

void tst_packet::build_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("str");
    QTest::addColumn<QByteArray>("expected");

    const QStringList none;
    // These types send no fields, so any list is dropped.
    for (int t : {2, 3, 7, 15, 17, 25, 28})
        QTest::addRow("form 0, type %d", t) << t << QStringList{QStringLiteral("ignored")} << QString()
                                            << QByteArray::number(t) + "|\n";

    QTest::newRow("login without fields") << 1 << none << QString() << QByteArray("1|\n");
    // Both register fields are sent as Base64.
    QTest::newRow("register") << 0 << QStringList{QStringLiteral("user"), QStringLiteral("digest")} << QString()
                              << QByteArray("0|dXNlcg==|ZGlnZXN0|\n");
    // The umlaut is encoded as UTF-8 before Base64, and an empty field stays empty between its
    // separators.
    QTest::newRow("add user, UTF-8 and an empty field")
        << 4 << QStringList{QStringLiteral("Müller"), QString(), QStringLiteral("Ann")} << QString()
        << QByteArray("4|TcO8bGxlcg==||QW5u|\n");
    for (int t : {16, 18, 19})
        QTest::addRow("all Base64, type %d", t) << t << numbered(3) << QString()
                                                << line_of(t, numbered(3), range(0, 2));

    // Index 16, the 17th field, is the only plain one.
    QTest::newRow("edit user: 16 Base64, id plain") << 5 << numbered(17) << QString()
                                                    << line_of(5, numbered(17), range(0, 15));
    // Fields past the 17th are not sent.
    QTest::newRow("remove user: longer list sends 17") << 6 << numbered(19) << QString()
                                                       << line_of(6, numbered(17), range(0, 15));
    // A three-field list is padded to 17, so the line keeps the full layout.
    QStringList short_user = numbered(3);
    QStringList padded_user = short_user;
    while (padded_user.size() < 17)
        padded_user << QString();
    QTest::newRow("edit user: shorter list padded with empty fields")
        << 5 << short_user << QString() << line_of(5, padded_user, range(0, 15));

    // Only fields 2, 9 and 10 of a measurement are sent as Base64; the numbers and the inf text
    // are sent as given.
    QStringList measurement{QStringLiteral("12"), QStringLiteral("1700000000"), QStringLiteral("dev-7"),
                            QStringLiteral("4"), QStringLiteral("9"), QStringLiteral("7.456"),
                            QStringLiteral("7"), QStringLiteral("inf"), QStringLiteral("1700000100"),
                            QStringLiteral("Op"), QStringLiteral("note")};
    QTest::newRow("add measurement") << 8 << measurement << QString()
                                     << QByteArray("8|12|1700000000|ZGV2LTc=|4|9|7.456|7|inf|1700000100|T3A=|bm90ZQ==|\n");
    // Type 8 has 11 fields, so a 12th is dropped; type 9 below sends it as a plain 12th field.
    QTest::newRow("add measurement: id beyond the layout is not sent")
        << 8 << (QStringList(measurement) << QStringLiteral("99")) << QString()
        << QByteArray("8|12|1700000000|ZGV2LTc=|4|9|7.456|7|inf|1700000100|T3A=|bm90ZQ==|\n");
    QTest::newRow("edit measurement") << 9 << (QStringList(measurement) << QStringLiteral("99")) << QString()
                                      << QByteArray("9|12|1700000000|ZGV2LTc=|4|9|7.456|7|inf|1700000100|T3A=|bm90ZQ==|99|\n");
    QTest::newRow("delete measurement: empty comment")
        << 10 << (QStringList(measurement.mid(0, 10)) << QString() << QStringLiteral("99")) << QString()
        << QByteArray("10|12|1700000000|ZGV2LTc=|4|9|7.456|7|inf|1700000100|T3A=||99|\n");
    // A one-field list is padded to the 12 fields of type 10, all of them empty except the first.
    QTest::newRow("delete measurement: short list") << 10 << QStringList{QStringLiteral("12")} << QString()
                                                    << QByteArray("10|12|" + QByteArray(11, '|') + "\n");
    QTest::newRow("set share") << 26 << QStringList{QStringLiteral("user"), QStringLiteral("2")} << QString()
                               << QByteArray("26|dXNlcg==|2|\n");
    // Type 21 sends str as its only field, in Base64, and ignores list.
    QTest::newRow("supervisor") << 21 << none << QStringLiteral("abc") << QByteArray("21|YWJj|\n");
    QTest::newRow("supervisor, empty user") << 21 << none << QString() << QByteArray("21||\n");
}

void tst_packet::build()
{
    QFETCH(int, type);
    QFETCH(QStringList, list);
    QFETCH(QString, str);
    QFETCH(QByteArray, expected);

    packet p(packet_type(type), list);
    p.str = str;
    // logcapture collects the warnings, so the test can require that a valid build logs none.
    logcapture log(false);
    QCOMPARE(p.build(), expected);
    QCOMPARE(log.warnings(), QStringList());
}

void tst_packet::build_without_renderable_payload_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("expected_logs");

    const QString invariant = qtTrId("desktop_model_error_invariant_invalid");
    // Each row lists the expected warnings in order; types 11 and 5000 add one more message before
    // the invariant one.
    QTest::newRow("form 3") << 262 << QStringList{QStringLiteral("building QList<QStringList> packet not supported")};
    QTest::newRow("form 4: not recognised") << 1000 << QStringList{invariant};
    QTest::newRow("form 4: unused number") << 11 << QStringList{qtTrId("desktop_model_fatal_invalid_packet"), invariant};
    QTest::newRow("form 4: beyond the table") << 5000 << QStringList{qtTrId("desktop_model_fatal_invalid_packet"), invariant};
}

void tst_packet::build_without_renderable_payload()
{
    QFETCH(int, type);
    QFETCH(QStringList, expected_logs);

    // Rows, list and str are all set, yet the expected output is only the type number and a line
    // feed.
    packet p(packet_type(type), QList<QStringList>{{QStringLiteral("a")}});
    p.list = QStringList{QStringLiteral("b")};
    p.str = QStringLiteral("c");
    logcapture log(false);
    QCOMPARE(p.build(), QByteArray::number(type) + "|\n");
    QCOMPARE(log.warnings(), expected_logs);
}

void tst_packet::determine_packet_type_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("expected");

    // in the order of the classification; each row would fall through to a later
    // condition if an earlier one were missing
    QTest::newRow("OK to login") << 1 << QByteArray("OK\n") << 270;
    QTest::newRow("OK to supervisor") << 21 << QByteArray("OK|x\n") << 270;
    QTest::newRow("OK to timestamp") << 15 << QByteArray("OK|1700000000\n") << 271;
    QTest::newRow("OK to add user") << 4 << QByteArray("OK|1|2\n") << 263;
    QTest::newRow("OK to add measurement") << 8 << QByteArray("OK|1|2\n") << 265;
    QTest::newRow("OK to get shares") << 25 << QByteArray("OK|a|b\n") << 266;
    QTest::newRow("OK to register") << 0 << QByteArray("OK\n") << 270;
    QTest::newRow("AREQ to register") << 0 << QByteArray("AREQ\n") << 260;
    QTest::newRow("RD to register") << 0 << QByteArray("RD\n") << 261;
    QTest::newRow("UAE to register") << 0 << QByteArray("UAE|\n") << 259;
    // For the list requests 3, 7 and 28 the type depends on the request alone: OK, OF, LF and
    // plain rows all give that request's list type.
    QTest::newRow("OK to get users") << 3 << QByteArray("OK\n") << 262;
    QTest::newRow("OF to get users") << 3 << QByteArray("OF\n") << 262;
    QTest::newRow("LF to get measurements") << 7 << QByteArray("LF\n") << 264;
    QTest::newRow("rows to full list") << 28 << QByteArray("1|2\nOK\n") << 1262;
    QTest::newRow("OK to edit user") << 5 << QByteArray("OK\n") << 256;
    // Error statuses keep one type across requests: UAE is 259, AREQ is 260 and RD is 261,
    // whatever the request.
    QTest::newRow("OF to add measurement") << 8 << QByteArray("OF\n") << 258;
    QTest::newRow("LF to login") << 1 << QByteArray("LF\n") << 257;
    QTest::newRow("UAE to add measurement") << 8 << QByteArray("UAE\n") << 259;
    QTest::newRow("AREQ to edit user") << 5 << QByteArray("AREQ\n") << 260;
    QTest::newRow("RD to exit") << 2 << QByteArray("RD\n") << 261;
    // These rows all fall back to 1000: status words are upper case, are read only from the first
    // line up to '|', NUL or line feed, and need a line feed.
    QTest::newRow("lower case is no status") << 5 << QByteArray("ok\n") << 1000;
    QTest::newRow("unknown status") << 1 << QByteArray("NOPE|1\n") << 1000;
    QTest::newRow("status ends at NUL") << 5 << QByteArray("OK\0junk\n", 8) << 256;
    QTest::newRow("status only in the first line") << 5 << QByteArray("x\nOK\n") << 1000;
    QTest::newRow("no line feed") << 1 << QByteArray("OK") << 1000;
    QTest::newRow("empty") << 3 << QByteArray() << 1000;
}

void tst_packet::determine_packet_type()
{
    QFETCH(int, request);
    QFETCH(QByteArray, answer);
    QFETCH(int, expected);

    logcapture log(false);
    // The static classifier and the parsing constructor must agree on the type.
    QCOMPARE(int(packet::determine_packet_type(packet(packet_type(request)), answer)), expected);
    QCOMPARE(packet(packet(packet_type(request)), answer).type, packet_type(expected));
}

void tst_packet::answer_without_line_feed_is_logged()
{
    logcapture log(false);
    // An OK answer without a line feed is still invalid, so its token is not kept.
    const packet p(packet(PT_LOGIN), QByteArray("OK|token"));
    QCOMPARE(p.type, PT_RESPONSE_INVALID);
    QVERIFY(p.str.isEmpty());
    QCOMPARE(log.count(QStringLiteral("invalid package recieved")), 1);
    QCOMPARE(log.count(qtTrId("desktop_model_fatal_invariant_invalid")), 1);
}

void tst_packet::parse_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("str");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QList<QStringList>>("lists");

    const QStringList no_list;
    const QList<QStringList> no_rows;
    // A login answer keeps only its first text field in str.
    QTest::newRow("login ok without text") << 1 << QByteArray("OK\n") << 270 << QString() << no_list << no_rows;
    QTest::newRow("login ok with text") << 1 << QByteArray("OK|tok|more\n") << 270 << QStringLiteral("tok") << no_list
                                        << no_rows;
    QTest::newRow("time") << 15 << QByteArray("OK|1700000000|\n") << 271 << QStringLiteral("1700000000") << no_list
                          << no_rows;
    // The time text is cut at the NUL byte.
    QTest::newRow("time text ends at NUL") << 15 << QByteArray("OK|17\0" "99|\n", 10) << 271 << QStringLiteral("17")
                                           << no_list << no_rows;
    QTest::newRow("add user result") << 4 << QByteArray("OK|12|34\n") << 263 << QString()
                                     << QStringList{QStringLiteral("12"), QStringLiteral("34")} << no_rows;
    // A bare OK to add user still gives a two-field list with both fields empty.
    QTest::newRow("add user result, bare OK") << 4 << QByteArray("OK\n") << 263 << QString()
                                              << QStringList{QString(), QString()} << no_rows;
    // Share names arrive as plain UTF-8, not Base64.
    QTest::newRow("shares, UTF-8 plain") << 25 << QByteArray("OK|m\xc3\xbcller|2\n") << 266 << QString()
                                         << QStringList{QStringLiteral("müller"), QStringLiteral("2")} << no_rows;
    // An edit answer keeps none of its fields.
    QTest::newRow("ok carries nothing") << 9 << QByteArray("OK|1|2\n") << 256 << QString() << no_list << no_rows;
    QTest::newRow("users: none") << 3 << QByteArray("OK\n") << 262 << QString() << no_list << no_rows;
    // For get users, OK ends the rows while OF is kept as a one-field row.
    QTest::newRow("users: OF is a row") << 3 << QByteArray("OF\n") << 262 << QString() << no_list
                                        << QList<QStringList>{{QStringLiteral("OF")}};
    // A trailing '|' gives an empty last field, so this row has one field more than the line that
    // line_of would build from 7 and A.
    QTest::newRow("users: row with empty last field")
        << 3 << QByteArray("7|QQ==|\nOK\n") << 262 << QString() << no_list
        << QList<QStringList>{{QStringLiteral("7"), QStringLiteral("A"), QString()}};
    // User rows keep field 0 plain and decode the others; empty lines are skipped.
    QTest::newRow("users: two rows, empty lines skipped")
        << 3 << QByteArray("1|TcO8bGxlcg==\n\n2||QW5u\nOK\n") << 262 << QString() << no_list
        << QList<QStringList>{{QStringLiteral("1"), QStringLiteral("Müller")},
                              {QStringLiteral("2"), QString(), QStringLiteral("Ann")}};
    // Base64 decoding skips characters outside its alphabet, and the decoded text ends at its
    // first NUL.
    QTest::newRow("users: Base64 skips foreign characters, text ends at NUL")
        << 3 << QByteArray("3|Q Q*=\n4|YWIAY2Q=\n") << 262 << QString() << no_list
        << QList<QStringList>{{QStringLiteral("3"), QStringLiteral("A")}, {QStringLiteral("4"), QStringLiteral("ab")}};
    // A NUL in the raw line ends the row, so the field after it is dropped.
    QTest::newRow("users: the rest of a line behind NUL is not read")
        << 3 << QByteArray("5|QQ==\0|QQ==\nOK\n", 16) << 262 << QString() << no_list
        << QList<QStringList>{{QStringLiteral("5"), QStringLiteral("A")}};

    // Measurement answers carry Base64 only at fields 3 and 10, not at 2, 9 and 10 as the
    // add-measurement request does.
    QStringList wire = numbered(11, QStringLiteral("v"));
    wire[3] = QString::fromLatin1(b64(QStringLiteral("s3")));
    wire[10] = QString::fromLatin1(b64(QStringLiteral("comment")));
    QStringList row = numbered(11, QStringLiteral("v"));
    row[3] = QStringLiteral("s3");
    row[10] = QStringLiteral("comment");
    QTest::newRow("measurements: Base64 at 3 and 10")
        << 7 << QByteArray(wire.join(QLatin1Char('|')).toUtf8() + "\nOK\n") << 264 << QString() << no_list
        << QList<QStringList>{row};
    QStringList wire_id = wire;
    wire_id << QString::fromLatin1(b64(QStringLiteral("v11")));
    // Type 28 rows use the measurement layout plus a twelfth field that is also Base64.
    QTest::newRow("full list: Base64 from 10 on")
        << 28 << QByteArray(wire_id.join(QLatin1Char('|')).toUtf8() + "\nOK\n") << 1262 << QString() << no_list
        << QList<QStringList>{QStringList(row) << QStringLiteral("v11")};
    // Rows of different lengths, and a column whose value repeats, changes and comes back, must
    // each decode from their own bytes.
    QTest::newRow("users: a column repeats, changes and comes back")
        << 3 << QByteArray("1|QQ==|\n2|QQ==|\n2|Qg==|QQ==\n3|QQ==\nOK\n") << 262 << QString() << no_list
        << QList<QStringList>{{QStringLiteral("1"), QStringLiteral("A"), QString()},
                              {QStringLiteral("2"), QStringLiteral("A"), QString()},
                              {QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("A")},
                              {QStringLiteral("3"), QStringLiteral("A")}};
    // Field 1 is plain here, and the NUL cuts only the middle row.
    QTest::newRow("full list: a repeated field ends at its own NUL")
        << 28 << QByteArray("7|ab\n7|a\0b\n7|ab\n", 17) << 1262 << QString() << no_list
        << QList<QStringList>{{QStringLiteral("7"), QStringLiteral("ab")},
                              {QStringLiteral("7"), QStringLiteral("a")},
                              {QStringLiteral("7"), QStringLiteral("ab")}};
    // The last row is kept even without a line feed.
    QTest::newRow("full list: last row without line feed")
        << 28 << QByteArray("1|2\n3|4") << 1262 << QString() << no_list
        << QList<QStringList>{{QStringLiteral("1"), QStringLiteral("2")}, {QStringLiteral("3"), QStringLiteral("4")}};
}

void tst_packet::parse()
{
    QFETCH(int, request);
    QFETCH(QByteArray, answer);
    QFETCH(int, type);
    QFETCH(QString, str);
    QFETCH(QStringList, list);
    QFETCH(QList<QStringList>, lists);

    logcapture log(false);
    const packet p(packet(packet_type(request)), answer);
    QCOMPARE(int(p.type), type);
    QCOMPARE(p.str, str);
    QCOMPARE(p.list, list);
    QCOMPARE(p.lists.size(), lists.size());
    for (int i = 0; i < lists.size(); ++i)
        QCOMPARE(p.lists.at(i), lists.at(i));
}

void tst_packet::fields_beyond_the_row_are_logged_and_kept_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("logged");

    // Each field past the layout (17 for users, 11 for measurements, 12 for the full list) logs
    // one warning; for example, 20 user fields log 3.
    QTest::newRow("user row of 17") << 3 << 17 << 0;
    QTest::newRow("user row of 18") << 3 << 18 << 1;
    QTest::newRow("user row of 20") << 3 << 20 << 3;
    QTest::newRow("measurement row of 11") << 7 << 11 << 0;
    QTest::newRow("measurement row of 12") << 7 << 12 << 1;
    QTest::newRow("full-list row of 12") << 28 << 12 << 0;
    QTest::newRow("full-list row of 13") << 28 << 13 << 1;
}

void tst_packet::fields_beyond_the_row_are_logged_and_kept()
{
    QFETCH(int, request);
    QFETCH(int, fields);
    QFETCH(int, logged);

    // Field 0 is 1, and each further field is the Base64 of A.
    QByteArray line = "1";
    for (int k = 1; k < fields; ++k)
        line += "|QQ==";
    logcapture log(false);
    const packet p(packet(packet_type(request)), line + "\nOK\n");
    QCOMPARE(p.lists.size(), 1);
    // Extra fields are kept and decoded as Base64.
    QCOMPARE(p.lists.first().size(), fields);
    QCOMPARE(p.lists.first().last(), QStringLiteral("A"));
    QCOMPARE(log.warnings().size(), logged);
    QCOMPARE(log.count(qtTrId("desktop_model_fatal_invalid_packet")), logged);
}

void tst_packet::result_answer_with_wrong_field_count_is_logged_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<int>("logged");

    // An add-user answer is OK plus exactly two fields. A trailing '|' makes a fourth, empty
    // field, which is logged and dropped; a missing field is logged and filled with an empty
    // string.
    QTest::newRow("three fields") << QByteArray("OK|a|b\n") << QStringList{QStringLiteral("a"), QStringLiteral("b")} << 0;
    QTest::newRow("four fields") << QByteArray("OK|a|b|\n") << QStringList{QStringLiteral("a"), QStringLiteral("b")} << 1;
    QTest::newRow("two fields") << QByteArray("OK|a\n") << QStringList{QStringLiteral("a"), QString()} << 1;
}

void tst_packet::result_answer_with_wrong_field_count_is_logged()
{
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, list);
    QFETCH(int, logged);

    logcapture log(false);
    const packet p(packet(PT_ADD_USER), answer);
    QCOMPARE(p.type, PT_RESPONSE_ADD_USER);
    QCOMPARE(p.list, list);
    QCOMPARE(log.count(qtTrId("desktop_model_fatal_invalid_packet")), logged);
}

void tst_packet::base64_helpers()
{
    const QByteArray bytes("a\0\xff|\n", 5);
    // The bytes include NUL, 0xff, '|' and a line feed, and all of them must survive the round
    // trip.
    QCOMPARE(packet::base64_encode(bytes), bytes.toBase64());
    QCOMPARE(packet::base64_decode(packet::base64_encode(bytes)), bytes);
    QCOMPARE(packet::base64_encode("abc"), QByteArray("YWJj"));
    // Spaces, line feeds and '*' are skipped when decoding.
    QCOMPARE(packet::base64_decode("Y W\nJ*j"), QByteArray("abc"));
}

// Runs every private slot of tst_packet in declaration order under a QCoreApplication.
QTEST_GUILESS_MAIN(tst_packet)
#include "tst_packet.moc"
