/*
 * Drives the cloud client against a stateful loopback service that stands in for the cloud. init
 * gives each test a fresh service with one registered user, a temporary folder and an empty local
 * container; make_local fills that container and writes it to the database file. sync then starts
 * one synchronisation and returns the arguments of the single sync_finished signal: a status first
 * and a cloud timestamp second. Tests check results by comparing the file's raw bytes before and
 * after a synchronisation, and by comparing summary strings of the records read back from it.
 */
#include "cloud/cloudclient.h"
#include "cloud/cloudsettings.h"
#include "cloud/netpayload.h"
#include "cloud/netrequest.h"
#include "cloud/netresponse.h"
#include "support/cloudsyncserver.h"
#include "support/syncrecords.h"
#include "userdb/udb_exception.h"
#include "userdb/udbcontainer.h"

#include <QtTest>

#include <memory>

using namespace syncrecords;

namespace {

const QString k_email = QStringLiteral("pool@example.org");
// The digest is computed once from the password "chlorine"; init registers the user with this
// digest, and every synchronisation sends it.
const QString k_digest = netrequest::password_hash(QStringLiteral("chlorine"));

// Returns an empty array when the file cannot be opened, so a missing file still compares as a
// value rather than aborting the test.
QByteArray file_bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The cloud client against the stateful loopback service: account requests,
// both phases of a synchronisation, the merge and the rewrite of the file.
class tst_cloudclient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void port_range_data();
    void port_range();
    void account_results_data();
    void account_results();
    void nothing_to_do_leaves_file();
    void equal_timestamp_pushes_local_records();
    void both_directions_and_renumbering();
    void duplicates_are_not_uploaded();
    void failures_change_nothing_data();
    void failures_change_nothing();
    void failed_rewrite_keeps_old_file();
    void cancel_suppresses_result();

private:
    // the caller's container: the given records plus two options, written to the file
    void make_local(const QList<mdl_base*>& records);
    // runs one synchronisation from the last cloud timestamp; the finished spy's arguments
    QList<QVariant> sync(qint64 timestamp, cloudclient* client = nullptr);
    std::unique_ptr<cloudclient> new_client();

    std::unique_ptr<cloudsyncserver> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<udbcontainer> m_local;
    QString m_path;
    // How many times sync_started fired during the last sync() call; it is left unchanged when
    // sync() times out before sync_finished arrives.
    int m_started = 0;
};

void tst_cloudclient::initTestCase()
{
    // Registers the socket error type so that signals carrying it can be queued and recorded by
    // spies.
    qRegisterMetaType<QAbstractSocket::SocketError>();
    // Without a TLS library none of the tests can reach the service, so the whole run stops here.
    QVERIFY2(QSslSocket::supportsSsl(), "the TLS library is missing");
}

void tst_cloudclient::init()
{
    m_server = std::make_unique<cloudsyncserver>();
    // On failure, the message is the service's own error text.
    QVERIFY2(m_server->start_as_cloud(3000), qPrintable(m_server->error()));
    m_server->add_user(k_email, k_digest);
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath(QStringLiteral("udb.sqlite"));
    m_local = std::make_unique<udbcontainer>();
}

void tst_cloudclient::cleanup()
{
    // The container and the service go first and the folder goes last, so the file is removed only
    // after nothing can still use it.
    m_local.reset();
    m_server.reset();
    m_dir.reset();
}

std::unique_ptr<cloudclient> tst_cloudclient::new_client()
{
    auto client = std::make_unique<cloudclient>(QStringLiteral("127.0.0.1"), m_server->port());
    client->set_database_path(m_path);
    return client;
}

void tst_cloudclient::make_local(const QList<mdl_base*>& records)
{
    // Records are sorted by their dynamic type; a record of any other type is not added.
    for (mdl_base* r : records) {
        if (auto* a = dynamic_cast<d_account*>(r))
            m_local->mdl_accounts.append(a);
        else if (auto* m = dynamic_cast<d_measurement*>(r))
            m_local->mdl_measurements.append(m);
        else if (auto* w = dynamic_cast<d_wtp*>(r))
            m_local->mdl_wtps.append(w);
    }
    // Two options and one cloud share sit beside the records; later tests check that a rewrite
    // keeps them and that a failure leaves exactly these two options.
    m_local->mdl_options.append(option(QStringLiteral("var_operator_user_name"), QStringLiteral("Ben")));
    m_local->mdl_options.append(option(QStringLiteral("var_cloud_timestamp"), 0));
    m_local->mdl_cloudshares.append(new d_cloudshare);
    m_local->mdl_cloudshares.last()->set(QStringLiteral("username"), QStringLiteral("eve"));
    m_local->mdl_cloudshares.last()->set(QStringLiteral("sharetype"), 1);
    m_local->mdl_cloudshares.last()->set(QStringLiteral("access_level"), 2);
    // The file exists before any synchronisation, so tests can take its bytes as the "before"
    // state.
    write_file(m_path, m_local.get());
}

QList<QVariant> tst_cloudclient::sync(qint64 timestamp, cloudclient* given)
{
    // When no client is given, one is created here and destroyed on return, so nothing of it
    // outlives a single call.
    std::unique_ptr<cloudclient> own;
    cloudclient* client = given;
    if (!client) {
        own = new_client();
        client = own.get();
    }
    // Both spies are attached before sync_data, so signals emitted at once are not lost.
    QSignalSpy started(client, &cloudclient::sync_started);
    QSignalSpy finished(client, &cloudclient::sync_finished);
    client->sync_data(k_email, k_digest, 0, timestamp, m_local.get());
    // A time-out returns an empty list, which fails any QCOMPARE with an expected result.
    if (!finished.wait(10000))
        return {};
    m_started = started.count();
    // exactly one result
    QTest::qWait(50);
    // A second emission within the 50 ms wait also yields an empty list.
    if (finished.count() != 1)
        return {};
    return finished.takeFirst();
}

void tst_cloudclient::port_range_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("valid");
    // The rows pin the accepted range to 1 through 65533; 0, 65534 and 65535 must throw.
    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("443") << 443 << true;
    QTest::newRow("65533") << 65533 << true;
    QTest::newRow("65534") << 65534 << false;
    QTest::newRow("65535") << 65535 << false;
}

void tst_cloudclient::port_range()
{
    QFETCH(int, port);
    QFETCH(bool, valid);
    try {
        // If an invalid port does not throw, QVERIFY(valid) fails; if a valid port throws, the
        // catch block fails instead.
        cloudclient client(QStringLiteral("localhost"), port);
        QVERIFY(valid);
    } catch (const udb_exception& e) {
        QVERIFY(!valid);
        QCOMPARE(e.etype(), udb_ex_internal);
        QCOMPARE(e.message(), QStringLiteral("port (%1) invalid").arg(port));
    }
}

void tst_cloudclient::account_results_data()
{
    QTest::addColumn<bool>("registering");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("scripted"); // answer line, empty for the service's own
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("timestamped");

    // A login-refused answer is scripted for a register request (row "register answered 68"), and
    // a register-refused answer for a login request (row "login answered 69"); both rows expect
    // status 2.
    const QByteArray refused68 = netresponse(rs_login_refused, 0, QStringLiteral("")).serialize(true);
    const QByteArray refused69 = netresponse(rs_register_refused, 0, QStringLiteral("")).serialize(true);
    QTest::newRow("register new") << true << "new@example.org" << "pw" << QByteArray() << 0 << true;
    QTest::newRow("register taken") << true << k_email << "pw" << QByteArray() << 3 << false;
    QTest::newRow("register answered 68") << true << "x@example.org" << "pw" << refused68 << 2 << false;
    QTest::newRow("login") << false << k_email << "chlorine" << QByteArray() << 0 << true;
    QTest::newRow("login wrong password") << false << k_email << "bromine" << QByteArray() << 4 << false;
    QTest::newRow("login answered 69") << false << k_email << "chlorine" << refused69 << 2 << false;
    // The answer is built as type 1 and then has its type rewritten to 257 in the JSON text; the
    // row expects status 0 and a non-zero timestamp.
    QTest::newRow("answer type 257") << false << k_email << "chlorine"
                                      << netresponse(responsetype(1), 5, QStringLiteral("")).serialize(true)
                                             .replace("\"response_type\":1", "\"response_type\":257")
                                      << 0 << true;
    // Broken JSON and an object with a fourth key both end in status 2 with no timestamp.
    QTest::newRow("not JSON") << false << k_email << "chlorine" << QByteArray("{oops") << 2 << false;
    QTest::newRow("fourth key") << false << k_email << "chlorine"
                                << QByteArray(R"({"datab64":"","response_type":1,"timestamp":5,"x":1})") << 2 << false;
}

void tst_cloudclient::account_results()
{
    QFETCH(bool, registering);
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(QByteArray, scripted);
    QFETCH(int, status);
    QFETCH(bool, timestamped);

    // The request type selects which request the scripted answer replaces and whose last request
    // is read back.
    const int type = registering ? rq_register : rq_login;
    // Without a script, the service answers from its own state: taken addresses and wrong
    // passwords give 3 and 4 in the rows.
    if (!scripted.isEmpty())
        m_server->answer_next(type, scripted);
    auto client = new_client();
    QSignalSpy finished(client.get(), registering ? &cloudclient::register_account_finished
                                                  : &cloudclient::login_account_finished);
    if (registering)
        client->register_account(email, netrequest::password_hash(password));
    else
        client->login_account(email, netrequest::password_hash(password));
    QVERIFY(finished.wait(10000));
    // The short wait gives a duplicate signal time to arrive, so that the count check catches it.
    QTest::qWait(50);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), status);
    const qint64 timestamp = finished.at(0).at(1).toLongLong();
    QCOMPARE(timestamp != 0, timestamped);
    // Every row, including the failures, must leave the client in st_answered.
    QCOMPARE(client->state(), int(cloudclient::st_answered));

    // what went over the wire: the digest, never the password
    const QJsonObject sent = m_server->last_request(type);
    QCOMPARE(sent.value(QStringLiteral("password")).toString(), netrequest::password_hash(password));
    QCOMPARE(sent.value(QStringLiteral("username")).toString(), email);
}

// All records are already synced and the last timestamp equals the cloud time, so no push is sent,
// the result repeats the same timestamp and the file keeps every byte.
void tst_cloudclient::nothing_to_do_leaves_file()
{
    make_local({account(1, 1, 1), measurement(1, 1, 1, 1)});
    const QByteArray before = file_bytes(m_path);
    const qint64 now = m_server->cloud_time();

    const QList<QVariant> result = sync(now);
    QCOMPARE(result, (QList<QVariant>{0, now}));
    QCOMPARE(m_started, 1);
    QCOMPARE(m_server->requests_of(rq_pushdata), 0);
    QCOMPARE(file_bytes(m_path), before);
}

// The cloud holds nothing newer than the stored timestamp, yet the three records with flag 0 are
// still pushed, and the result carries a later timestamp.
void tst_cloudclient::equal_timestamp_pushes_local_records()
{
    make_local({account(1, 1, 1), account(1, 2, 0), measurement(1, 1, 1, 0), wtp(1, 1, 0)});
    const qint64 now = m_server->cloud_time();

    const QList<QVariant> result = sync(now);
    QCOMPARE(result.value(0).toInt(), 0);
    const qint64 pushed_at = result.value(1).toLongLong();
    QVERIFY(pushed_at > now);

    // only the unsynced records travel, with the last cloud timestamp
    const QJsonObject push = m_server->last_request(rq_pushdata);
    QCOMPARE(push.value(QStringLiteral("timestamp")).toVariant().toLongLong(), now);
    // Three records travel: A1/2, M1/1 and W1/1, the ones with flag 0.
    QCOMPARE(m_server->record_count(k_email), 3);

    udbcontainer file;
    read_file(m_path, &file);
    // After the rewrite, every flag in the file is 1.
    QCOMPARE(summary(file), QStringLiteral("A1/1:1 A1/2:1 M1/1@1:1 W1/1:1"));
    QCOMPARE(file.get_option(QStringLiteral("var_cloud_timestamp")).toLongLong(), pushed_at);
    QCOMPARE(file.get_option(QStringLiteral("var_operator_user_name")).toString(), QStringLiteral("Ben"));
    QCOMPARE(file.mdl_cloudshares.size(), 1);
    // the caller's container is not changed by the client
    QCOMPARE(summary(*m_local), QStringLiteral("A1/1:1 A1/2:0 M1/1@1:0 W1/1:0"));
}

// Remote account 1 takes id 1, so local account 1 with both revisions becomes A2; local
// measurements 1 and 2 follow the remote M1 as M2 and M3 and now point at account 2; the local
// product becomes W2.
void tst_cloudclient::both_directions_and_renumbering()
{
    // another installation created account 1 with a measurement and a product
    std::unique_ptr<d_account> remote_account(account(1, 1, 0, {{QStringLiteral("surname"), QStringLiteral("Remote")}}));
    std::unique_ptr<d_measurement> remote_measurement(measurement(1, 1, 1, 0, {{QStringLiteral("timestamp"), qint64(1600000000)}}));
    std::unique_ptr<d_wtp> remote_wtp(wtp(1, 1, 0, {{QStringLiteral("product_name"), QStringLiteral("Remote")}}));
    m_server->put(k_email, *remote_account);
    m_server->put(k_email, *remote_measurement);
    m_server->put(k_email, *remote_wtp);

    // here, never synchronised: account 1 with a measurement edited once and a
    // second revision of the account, and a product with two revisions
    make_local({account(1, 1, 0), account(1, 2, 0), measurement(1, 1, 1, 0), measurement(1, 2, 1, 0),
                measurement(2, 1, 1, 0), wtp(1, 1, 0), wtp(1, 2, 0)});

    const QList<QVariant> result = sync(0);
    QCOMPARE(result.value(0).toInt(), 0);
    QCOMPARE(m_started, 1);
    const qint64 timestamp = result.value(1).toLongLong();

    // the local records take the next free ids of the merged data, and every
    // revision and measurement follows its record
    udbcontainer file;
    read_file(m_path, &file);
    const QString expected = QStringLiteral(
        "A1/1:1 A2/1:1 A2/2:1 M1/1@1:1 M2/1@2:1 M2/2@2:1 M3/1@2:1 W1/1:1 W2/1:1 W2/2:1");
    QCOMPARE(summary(file), expected);
    QCOMPARE(file.get_option(QStringLiteral("var_cloud_timestamp")).toLongLong(), timestamp);

    // both sides hold the same records
    const netpayload cloud = m_server->data_of(k_email);
    // A container is rebuilt from the service's stored payload so that it can be summarised the
    // same way as the file.
    udbcontainer server_side;
    server_side.mdl_accounts = cloud.records<d_account>();
    server_side.mdl_measurements = cloud.records<d_measurement>();
    server_side.mdl_wtps = cloud.records<d_wtp>();
    QString cloud_summary = summary(server_side);
    // The service side shows flag 0 for its records, so every ":0" is turned into ":1" before
    // comparing, and only ids, revisions and links are checked.
    QCOMPARE(cloud_summary.replace(QStringLiteral(":0"), QStringLiteral(":1")), expected);
    QCOMPARE(m_server->requests_of(rq_pushdata), 1);

    // a second synchronisation finds nothing newer and nothing to upload
    m_local.reset(new udbcontainer);
    read_file(m_path, m_local.get());
    const QByteArray before = file_bytes(m_path);
    QCOMPARE(sync(timestamp), (QList<QVariant>{0, timestamp}));
    QCOMPARE(file_bytes(m_path), before);
}

// Remote account 1/1 matches local account 1/1, so only account 2 appears in the pushed "accounts"
// array, yet both end up flagged in the file.
void tst_cloudclient::duplicates_are_not_uploaded()
{
    std::unique_ptr<d_account> same(account(1, 1, 0));
    m_server->put(k_email, *same);
    make_local({account(1, 1, 0), account(2, 1, 0)});

    const QList<QVariant> result = sync(0);
    QCOMPARE(result.value(0).toInt(), 0);
    // The pushed records travel base64-encoded in "datab64"; they are decoded and parsed to count
    // the accounts.
    const QByteArray payload = QByteArray::fromBase64(
        m_server->last_request(rq_pushdata).value(QStringLiteral("datab64")).toString().toLatin1());
    const QJsonArray pushed = QJsonDocument::fromJson(payload).object().value(QStringLiteral("accounts")).toArray();
    QCOMPARE(pushed.size(), 1);
    QCOMPARE(pushed.at(0).toObject().value(QStringLiteral("account_id")).toInt(), 2);

    udbcontainer file;
    read_file(m_path, &file);
    QCOMPARE(summary(file), QStringLiteral("A1/1:1 A2/1:1"));
}

void tst_cloudclient::failures_change_nothing_data()
{
    QTest::addColumn<int>("request_type");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("unreachable");
    QTest::addColumn<int>("stalled"); // request type the service never answers, 0 for none
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("started");

    // Builds an answer line whose payload is the base64 of the given JSON.
    auto line = [](int type, qint64 ts, const QByteArray& json) {
        return netresponse(responsetype(type), ts, QString::fromLatin1(json.toBase64())).serialize(true);
    };
    const qint64 later = 1800000000;
    // The started column is 1 exactly in the rows where a type-1 get-data answer arrived or where
    // the push was reached; a refused or unreadable get-data answer, a closed connection and a
    // get-data time-out give 0.
    QTest::newRow("get-data refused") << int(rq_getdata) << line(68, 0, "") << false << 0 << 4 << 0;
    QTest::newRow("get-data unknown type") << int(rq_getdata) << line(70, 0, "") << false << 0 << 2 << 0;
    QTest::newRow("payload empty object") << int(rq_getdata) << line(1, later, "{}") << false << 0 << 2 << 1;
    QTest::newRow("payload not JSON") << int(rq_getdata) << line(1, later, "[1,") << false << 0 << 2 << 1;
    QTest::newRow("record lacks a column")
        << int(rq_getdata) << line(1, later, R"({"accounts":[{"account_id":7,"revision_id":1}]})") << false << 0 << 2 << 1;
    QTest::newRow("push refused") << int(rq_pushdata) << line(72, 0, "") << false << 0 << 2 << 1;
    QTest::newRow("push credential refused") << int(rq_pushdata) << line(68, 0, "") << false << 0 << 4 << 1;
    // With an empty answer the request type is unused; the service closes the connection without
    // answering, which yields status 1.
    QTest::newRow("closed without answer") << 0 << QByteArray() << true << 0 << 1 << 0;
    // the transport's time-out ends the synchronisation as a network failure, once
    QTest::newRow("get-data times out") << 0 << QByteArray() << false << int(rq_getdata) << 1 << 0;
    QTest::newRow("push times out") << 0 << QByteArray() << false << int(rq_pushdata) << 1 << 1;
}

void tst_cloudclient::failures_change_nothing()
{
    QFETCH(int, request_type);
    QFETCH(QByteArray, answer);
    QFETCH(bool, unreachable);
    QFETCH(int, stalled);
    QFETCH(int, status);
    QFETCH(int, started);

    // The mix of synced and unsynced records means every row has something to push.
    make_local({account(1, 1, 1), account(2, 1, 0), measurement(1, 1, 2, 0)});
    const QByteArray before = file_bytes(m_path);
    const QString local_before = summary(*m_local);
    if (!answer.isEmpty())
        m_server->answer_next(request_type, answer);
    if (unreachable)
        m_server->set_behaviour(cloudtestserver::behaviour::close_without_answer);
    if (stalled) {
        // The transport time-out is cut to 300 ms so that the stalled rows end well within
        // sync()'s 10-second wait.
        cloudsettings s = cloudsettings::current();
        s.timeout_ms = 300;
        cloudsettings::set_current(s);
        // The hook runs before each answer, so earlier requests are answered normally and only the
        // request of the stalled type gets no answer.
        m_server->set_before_answer([this, stalled](int type) {
            if (type == stalled)
                m_server->set_behaviour(cloudtestserver::behaviour::stall);
        });
    }

    // Every failure ends with its status and timestamp 0, and the file, the caller's container and
    // its two options stay exactly as they were.
    QCOMPARE(sync(0), (QList<QVariant>{status, 0}));
    QCOMPARE(m_started, started);
    QCOMPARE(file_bytes(m_path), before);
    QCOMPARE(summary(*m_local), local_before);
    QCOMPARE(m_local->mdl_options.size(), 2);
}

void tst_cloudclient::failed_rewrite_keeps_old_file()
{
    make_local({account(1, 1, 0)});
    const QByteArray before = file_bytes(m_path);
    // the place of the new file is taken by a folder, so it cannot be written
    QVERIFY(QDir().mkpath(m_path + QStringLiteral(".new/x")));

    // The push succeeds but the rewrite fails, so the result is status 2 with timestamp 0.
    QCOMPARE(sync(0), (QList<QVariant>{2, 0}));
    QCOMPARE(file_bytes(m_path), before);
    // the push itself went through: the records stay unsynced here
    udbcontainer file;
    read_file(m_path, &file);
    // The old file still shows the account as unsynced, even though the service now holds it.
    QCOMPARE(summary(file), QStringLiteral("A1/1:0"));
}

void tst_cloudclient::cancel_suppresses_result()
{
    make_local({account(1, 1, 0)});
    auto client = new_client();
    QSignalSpy finished(client.get(), &cloudclient::sync_finished);
    QSignalSpy started(client.get(), &cloudclient::sync_started);
    client->sync_data(k_email, k_digest, 0, 0, m_local.get());
    // cancel() is called right after the request starts, before any answer can arrive.
    client->cancel();
    // the service receives the request and answers; the answer is dropped
    QTRY_COMPARE(m_server->requests_of(rq_getdata), 1);
    QTest::qWait(300);
    QCOMPARE(finished.count(), 0);
    // Neither sync_finished nor sync_started fires after a cancel.
    QCOMPARE(started.count(), 0);
    QCOMPARE(client->state(), int(cloudclient::st_cancelled));
}

QTEST_GUILESS_MAIN(tst_cloudclient)
#include "tst_cloudclient.moc"
