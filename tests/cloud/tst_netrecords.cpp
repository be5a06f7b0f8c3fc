/*
 * Checks the wire forms exchanged with the cloud service: netrequest and netresponse as compact
 * one-line JSON objects with alphabetically ordered keys, netrequest::password_hash as a
 * 64-character lowercase hex string, and netpayload, which bundles d_account, d_measurement and
 * d_wtp records into Base64-encoded JSON with accounts, measurements and wtps arrays. Records are
 * filled with fill, sent through to_base64 and from_base64, and checked key by key with
 * compare_records, which tests value kinds as well as values. Malformed payloads must throw
 * mdl_exception whose message starts with a fixed prefix. records<T>() hands back newly allocated
 * objects that the caller deletes.
 */
#include "cloud/netpayload.h"
#include "cloud/netrequest.h"
#include "cloud/netresponse.h"
#include "model/mdl_exception.h"
#include "userdb/d_account.h"
#include "userdb/d_measurement.h"
#include "userdb/d_wtp.h"

#include <QtTest>

#include <memory>

// The JSON lines and the Base64 record payload exchanged with the cloud service.
class tst_netrecords : public QObject
{
    Q_OBJECT

private slots:
    void request_serialises_compactly_data();
    void request_serialises_compactly();
    void password_hash_data();
    void password_hash();
    void response_round_trips_and_reads_low_byte();
    void empty_payload_carries_all_three_arrays();
    void payload_round_trips_every_record_type();
    void download_may_omit_arrays();
    void bad_payloads_are_refused_data();
    void bad_payloads_are_refused();
};

void tst_netrecords::request_serialises_compactly_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<qint64>("suid");
    QTest::addColumn<qint64>("timestamp");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QByteArray>("expected");

    // The expected lines embed the function's own result, so these rows check layout only; the
    // hash values are checked in password_hash.
    const QString hash = netrequest::password_hash(QStringLiteral("secret"));
    const QByteArray pw = hash.toLatin1();
    QTest::newRow("register") << int(rq_register) << qint64(0) << qint64(0) << QString()
        << QByteArray(R"({"datab64":"","password":")" + pw
                      + R"(","protocol_version":1,"request_type":1,"suid":0,"timestamp":0,"username":"a@b.c"})");
    // An empty QString and a null QString both serialise to an empty datab64.
    QTest::newRow("login") << int(rq_login) << qint64(0) << qint64(0) << QString("")
        << QByteArray(R"({"datab64":"","password":")" + pw
                      + R"(","protocol_version":1,"request_type":2,"suid":0,"timestamp":0,"username":"a@b.c"})");
    // timestamps beyond 32 bits stay plain integers, never exponent notation
    QTest::newRow("get data") << int(rq_getdata) << qint64(7) << qint64(4102444800LL) << QString()
        << QByteArray(R"({"datab64":"","password":")" + pw
                      + R"(","protocol_version":1,"request_type":3,"suid":7,"timestamp":4102444800,"username":"a@b.c"})");
    // The payload string goes into datab64 unchanged, not encoded again.
    QTest::newRow("push data") << int(rq_pushdata) << qint64(12345) << qint64(1700000000)
                               << QString("e30=")
        << QByteArray(R"({"datab64":"e30=","password":")" + pw
                      + R"(","protocol_version":1,"request_type":4,"suid":12345,"timestamp":1700000000,"username":"a@b.c"})");
}

void tst_netrecords::request_serialises_compactly()
{
    QFETCH(int, type);
    QFETCH(qint64, suid);
    QFETCH(qint64, timestamp);
    QFETCH(QString, payload);
    QFETCH(QByteArray, expected);

    const netrequest r(requesttype(type), QStringLiteral("a@b.c"),
                       netrequest::password_hash(QStringLiteral("secret")), suid, timestamp, payload);
    // Compact output: no spaces or line breaks, and the keys are in alphabetical order.
    QCOMPARE(r.serialize(true), expected);
}

void tst_netrecords::password_hash_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("hash");
    // Fixed expected hex strings; any change in how the password is hashed fails these rows.
    QTest::newRow("secret") << "secret" << "2bb1b87d13acad6621975845e70f331de99e587ba9d7a8235e210fccde5a0411";
    QTest::newRow("empty") << "" << "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    // Pins the result for a non-ASCII password, so a change in the text encoding used before
    // hashing fails here.
    QTest::newRow("utf-8") << QString::fromUtf8("pässwort")
                           << "f59320018e3a023aa52526420be710cc278d9c733cddd507c4a81688ba1f3510";
}

void tst_netrecords::password_hash()
{
    QFETCH(QString, password);
    QFETCH(QString, hash);
    QCOMPARE(netrequest::password_hash(password), hash);
}

void tst_netrecords::response_round_trips_and_reads_low_byte()
{
    // 4102444800 exceeds qint32's maximum of 2147483647, so the timestamp must travel as a 64-bit
    // integer.
    const netresponse sent(rs_push_refused, 4102444800LL, QStringLiteral("e30="));
    const QByteArray line = sent.serialize(true);
    QCOMPARE(line, QByteArray(R"({"datab64":"e30=","response_type":72,"timestamp":4102444800})"));

    netresponse got;
    // deserialize fills the same keys serialize wrote and returns the values unchanged.
    got.deserialize(&line);
    QCOMPARE(got.response_type(), quint8(rs_push_refused));
    QCOMPARE(got.get_int64("timestamp"), 4102444800LL);
    QCOMPARE(got.get_string("datab64"), QStringLiteral("e30="));

    // set bypasses the constructor; 257 again reads back as low byte 1, rs_success.
    got.set("response_type", 257);
    QCOMPARE(got.response_type(), quint8(rs_success));
}

void tst_netrecords::empty_payload_carries_all_three_arrays()
{
    // A payload with nothing appended still writes all three arrays, each empty.
    const QByteArray json = QByteArray::fromBase64(netpayload().to_base64().toLatin1());
    QCOMPARE(json, QByteArray(R"({"accounts":[],"measurements":[],"wtps":[]})"));
}

namespace {

// Sets each given key through mdl_base::set; keys not listed keep whatever the record holds after
// construction.
void fill(mdl_base& r, const QVariantMap& values)
{
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        r.set(it.key(), it.value());
}

// Every column arrives with its value and its kind: texts stay texts (also when
// they look like numbers), numbers stay numbers, nulls stay null.
void compare_records(mdl_base& got, mdl_base& sent)
{
    // Both records must report the same keys before any value is compared.
    QCOMPARE(got.keys(), sent.keys());
    for (const QString& key : sent.keys()) {
        const QVariant want = sent.get(key);
        const QVariant have = got.get(key);
        // A sent null must come back null, whatever type the returned variant has.
        if (want.userType() == QMetaType::Nullptr) {
            QVERIFY2(have.isNull(), qPrintable(key));
        } else if (want.userType() == QMetaType::QString) {
            QCOMPARE(have.userType(), int(QMetaType::QString));
            QCOMPARE(have.toString(), want.toString());
        } else {
            // Numbers may come back as any non-text kind that converts to double, so 0 and 0.0
            // both pass; only the value must match.
            QVERIFY2(have.userType() != QMetaType::QString && have.canConvert<double>(), qPrintable(key));
            QCOMPARE(have.toDouble(), want.toDouble());
        }
    }
}

} // namespace

void tst_netrecords::payload_round_trips_every_record_type()
{
    d_account a1, a2;
    // a1 carries quotes, a backslash, non-ASCII letters, a line break and texts that look like
    // numbers, such as "08150" with its leading zero, which must come back as text.
    fill(a1, {{"account_id", 3}, {"revision_id", 1}, {"revision_time", qint64(1700000123)},
              {"revision_comment", ""}, {"delete_state", 0}, {"sync_state", 0},
              {"surname", QString::fromUtf8("Müller \"Pool\" \\ ✓")}, {"forename", "Anna"},
              {"street", "Seestrasse 1"}, {"zipcode", "08150"}, {"city", "Zürich"},
              {"customerid", "42"}, {"phone1", "+41 44 000 00 00"}, {"email", "a@b.c"},
              {"notes", "line one\nline two"}, {"volume", 45.5}, {"gps", "47.37,8.54"}});
    // A second revision of account 3 with only six columns set, including a revision_time beyond
    // the qint32 range.
    fill(a2, {{"account_id", 3}, {"revision_id", 2}, {"revision_time", qint64(4102444800LL)},
              {"delete_state", 1}, {"sync_state", 1}, {"volume", 0}});
    d_measurement m;
    fill(m, {{"measurement_id", 11}, {"revision_id", 1}, {"revision_time", qint64(1700000200)},
             {"revision_comment", "edited"}, {"delete_state", 0}, {"sync_state", 0},
             {"account_id", 3}, {"timestamp", qint64(1700000100)}, {"device_type", 1},
             {"device_serial", "000123"}, {"scenario_id", 101}, {"parameter_id", 7},
             {"value", 1.25}, {"idealrange_low", 0.3}, {"idealrange_high", 0.6},
             {"operator_name", "Op"}, {"comment_text", ""}});
    d_wtp w;
    fill(w, {{"wtp_id", 2}, {"revision_id", 4}, {"revision_time", qint64(1700000300)},
             {"delete_state", 0}, {"sync_state", 0}, {"unit_id", 5}, {"group_id", 6},
             {"product_name", "Chlor 56"}, {"product_type", 1}, {"product_effect", -1},
             {"product_change", 0.1}, {"product_amount", 150.0}, {"product_change_amount", 1},
             {"product_change_unit", 2}});

    netpayload out;
    // Types are appended interleaved; records<T>() must still return each type in append order, a1
    // before a2.
    out.append(a1);
    out.append(m);
    out.append(a2);
    out.append(w);
    const netpayload in = netpayload::from_base64(out.to_base64().toLatin1());

    const QList<d_account*> accounts = in.records<d_account>();
    const QList<d_measurement*> measurements = in.records<d_measurement>();
    const QList<d_wtp*> wtps = in.records<d_wtp>();
    // The guard deletes the returned objects even when a failing QCOMPARE returns early.
    const auto cleanup = qScopeGuard([&] {
        qDeleteAll(accounts);
        qDeleteAll(measurements);
        qDeleteAll(wtps);
    });
    QCOMPARE(accounts.size(), 2);
    QCOMPARE(measurements.size(), 1);
    QCOMPARE(wtps.size(), 1);
    compare_records(*accounts[0], a1);
    compare_records(*accounts[1], a2);
    compare_records(*measurements[0], m);
    compare_records(*wtps[0], w);
    // The large revision_time comes back exact as an int64, not rounded through a double.
    QCOMPARE(accounts[1]->get_int64("revision_time"), 4102444800LL);
}

void tst_netrecords::download_may_omit_arrays()
{
    d_account a;
    a.set("account_id", 5);
    // Only the accounts array is present; measurements and wtps are absent.
    const QJsonObject only_accounts{{"accounts", QJsonArray{a.serializeToJsonObject()}}};
    const QByteArray b64 = QJsonDocument(only_accounts).toJson(QJsonDocument::Compact).toBase64();

    const netpayload in = netpayload::from_base64(b64);
    const QList<d_account*> accounts = in.records<d_account>();
    QCOMPARE(accounts.size(), 1);
    QCOMPARE(accounts[0]->get_int("account_id"), 5);
    qDeleteAll(accounts);
    // An absent array yields an empty list, not an exception.
    QVERIFY(in.records<d_measurement>().isEmpty());
    QVERIFY(in.records<d_wtp>().isEmpty());
}

void tst_netrecords::bad_payloads_are_refused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");

    // Full default records are serialised and then changed, so each row breaks exactly one rule.
    QJsonObject missing = d_measurement().serializeToJsonObject();
    missing.remove("value");
    QJsonObject renamed = d_wtp().serializeToJsonObject();
    // Removing one key and adding another keeps the field count, so the failure comes from the
    // unknown name.
    renamed.remove("unit_id");
    renamed.insert("unit", 1);
    QJsonObject extra = d_account().serializeToJsonObject();
    extra.insert("password", "x");
    // Builds plain JSON holding one record under the given array key; the test encodes it as
    // Base64.
    const auto wrap = [](const char* key, const QJsonObject& record) {
        return QJsonDocument(QJsonObject{{key, QJsonArray{record}}}).toJson(QJsonDocument::Compact);
    };

    QTest::newRow("empty object") << QByteArray("{}") << "JSON parser error, JOBJ empty!";
    // A top-level array is refused with the same message as an empty object.
    QTest::newRow("array") << QByteArray("[1]") << "JSON parser error, JOBJ empty!";
    // Only a prefix: the JSON parser's own error text follows it.
    QTest::newRow("not json") << QByteArray("accounts") << "JSON parser error: ";
    QTest::newRow("record lacks a column") << wrap("measurements", missing)
                                           << "JSON Parse Error: field count does not match";
    QTest::newRow("record has an extra key") << wrap("accounts", extra)
                                             << "JSON Parse Error: field count does not match";
    QTest::newRow("record has an unknown key") << wrap("wtps", renamed) << "wtpSET unknown key unit";
    QTest::newRow("array is a number") << QByteArray(R"({"accounts":5})") << "netpayload: \"accounts\" is not an array";
    // A non-object element fails on the field count, like a record that lacks a column.
    QTest::newRow("element is no object") << QByteArray(R"({"wtps":[3]})")
                                          << "JSON Parse Error: field count does not match";
}

void tst_netrecords::bad_payloads_are_refused()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);

    QString thrown;
    try {
        // Either from_base64 or records<T>() may throw; when nothing throws, the returned records
        // are deleted.
        const netpayload in = netpayload::from_base64(json.toBase64());
        qDeleteAll(in.records<d_account>());
        qDeleteAll(in.records<d_measurement>());
        qDeleteAll(in.records<d_wtp>());
    } catch (const mdl_exception& e) {
        thrown = e.message();
    }
    // Every expected message is non-empty, so a payload that throws nothing leaves thrown empty
    // and fails startsWith.
    QVERIFY2(thrown.startsWith(message), qPrintable(thrown));
}

QTEST_GUILESS_MAIN(tst_netrecords)
#include "tst_netrecords.moc"
