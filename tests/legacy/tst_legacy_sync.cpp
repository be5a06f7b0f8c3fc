/*
 * Drives the legacy facade's cloud update check against a loopback server whose state each test
 * presets. initTestCase builds one rig for the whole class, and init resets it before every test.
 * Each test then seeds server rows or local rows, calls check_for_updates, waits for the result
 * and compares the recorded signal strings, request types, local tables and options. A result
 * string reads "result 1 0" on success and "result 2 N" on failure, where N is the failure kind.
 * closed_port supplies an unreachable port for the offline cases.
 */
#include "legacy/cloud_account.h"
#include "legacy/dbinterface.h"
#include "legacy/dbworker.h"
#include "legacy/measurement.h"
#include "legacycloudrig.h"
#include "support/logcapture.h"

#include <QTcpServer>
#include <QtTest>

#include <cmath>

using namespace legacy;

namespace {

// a port on which nobody listens
quint16 closed_port()
{
    // Listening on port 0 lets the system pick a free port. Closing the server again leaves a port
    // that refuses connections, and the offline cases point the worker at it.
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 port = s.serverPort();
    s.close();
    return port;
}

} // namespace

// Update checks and the full synchronisation against the stateful loopback
// cloud server: login refusals, the frame's reports, the download replacing the
// local copy, offline uploads, share checks and the rollback of a failed download.
class tst_legacy_sync : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void refused_login_data();
    void refused_login();
    void check_reports();
    void download_replaces_local_copy();
    void offline_measurements_go_first();
    void share_checks();
    void failed_download_rolls_back();
    void silent_timer_check_only_logs();

private:
    // Created once in initTestCase and shared by all tests. init resets it before each test, so no
    // test relies on state another one left behind.
    std::unique_ptr<legacycloudrig> m_rig;
};

void tst_legacy_sync::initTestCase()
{
    m_rig = std::make_unique<legacycloudrig>();
    // Every later test dereferences the rig, so an invalid rig fails initTestCase and the test
    // functions are not run.
    QVERIFY(m_rig->isValid());
}

void tst_legacy_sync::init()
{
    // The order matters: reset first, then preset refills the server's data, then activate
    // switches the cloud option on. Without that option the check contacts nothing, as
    // check_reports shows.
    QVERIFY(m_rig->reset());
    m_rig->state().preset();
    m_rig->activate();
}

void tst_legacy_sync::cleanupTestCase()
{
    m_rig.reset();
}

void tst_legacy_sync::refused_login_data()
{
    // Each row gives the server's answer to request type 1, the expected signal strings and what
    // var_cloud_active reads afterwards. The first answer also emits a login state and switches
    // the cloud off; the second leaves it on.
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("active");
    QTest::newRow("LF") << QByteArray("LF\n") << QStringList{"started", "login 0", "result 2 9"} << "0";
    QTest::newRow("OF") << QByteArray("OF\n") << QStringList{"started", "result 2 7"} << "1";
}

void tst_legacy_sync::refused_login()
{
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, expected);
    QFETCH(QString, active);
    // Makes the server answer request type 1 with the given bytes instead of its normal reply.
    m_rig->state().fail(1, answer);
    m_rig->facade()->check_for_updates();
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals(), expected);
    // Whatever the refusal, the stored username stays, and the password option still reads back as
    // the digest.
    QCOMPARE(m_rig->option(QStringLiteral("var_cloud_active")), active);
    QCOMPARE(m_rig->option(QStringLiteral("var_cloud_username")), QStringLiteral("anna"));
    QCOMPARE(m_rig->facade()->get_option(QStringLiteral("var_cloud_password"), QString()),
             legacycloudstate::digest(QStringLiteral("secret")));
    // the credential goes out only as the digest, in Base64
    QCOMPARE(m_rig->state().last_fields(1),
             (QStringList{QStringLiteral("anna"), legacycloudstate::digest(QStringLiteral("secret"))}));
    // A refused login is followed by no type 3 request.
    QCOMPARE(m_rig->state().count(3), 0);
}

void tst_legacy_sync::check_reports()
{
    // inactive: nothing at all
    legacycloudrig::on_worker([] { legacycloudrig::worker()->set_var_cloud_active(false); });
    // Drains signals left over from init, so the comparison below sees only this check's output.
    m_rig->take_signals();
    m_rig->facade()->check_for_updates();
    // With the cloud option off, the check returns without emitting anything and without sending
    // any request.
    QCOMPARE(m_rig->take_signals(), QStringList());
    QCOMPARE(m_rig->state().request_types(), QList<int>());

    // the host not listening
    m_rig->activate();
    const quint16 port = closed_port();
    legacycloudrig::on_worker([port] { legacycloudrig::worker()->set_optioni(QStringLiteral("cloud_port"), port); });
    m_rig->facade()->check_for_updates();
    QVERIFY(m_rig->wait_result());
    // The failure kind 5 in the signal string matches the CET_SERVER_OFFLINE kind read back on the
    // next line.
    QCOMPARE(m_rig->take_signals(), (QStringList{"started", "result 2 5"}));
    // A zero timeout still returns the result the check above already recorded.
    QCOMPARE(m_rig->facade()->wait_for_operation(0)->kind, CET_SERVER_OFFLINE);

    // an equal server timestamp: no download, the check time stored
    const quint16 live = m_rig->server().port();
    const uint server_time = m_rig->state().timestamp();
    legacycloudrig::on_worker([live, server_time] {
        legacycloudrig::worker()->set_optioni(QStringLiteral("cloud_port"), live);
        // A local copy timestamp equal to the server's means nothing is newer, so the check ends
        // as synced without downloading.
        legacycloudrig::worker()->set_var_timestamp_localcopy(server_time);
    });
    m_rig->facade()->check_for_updates();
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals(), (QStringList{"started", "synced", "result 1 0"}));
    QCOMPARE(m_rig->state().count(3), 0);
    QCOMPARE(m_rig->state().count(25), 0); // no share request without a download
    // The time of the check is recorded even without a download.
    QVERIFY(m_rig->option(QStringLiteral("var_cloud_local_sync")).toUInt() > 0);
}

void tst_legacy_sync::download_replaces_local_copy()
{
    legacycloudstate& s = m_rig->state();
    QStringList odd = legacycloudstate::account_fields(QStringLiteral("Null"), QStringLiteral("Case"));
    // Field 5 of the account record carries the text null; the query further down shows it lands
    // as an empty customer_id.
    odd[5] = QStringLiteral("null");
    s.add_account(QStringLiteral("anna"), odd, 43);
    s.add_measurement(QStringLiteral("anna"), 43, legacycloudstate::measurement_fields(43, 0), 704);
    // The raw row has 12 fields, the last one empty after the trailing separator. Its value inf,
    // ideal_low abc and ideal_high -inf exercise how infinities and non-numeric text are parsed.
    s.add_raw_measurement_row("705|43|1700000000|U04=|10|7|inf|abc|-inf|1700000000|b3A=|");
    // a local account that the server does not have disappears
    QVERIFY(legacyfixture::exec(QStringLiteral("customer"),
                                QStringLiteral("INSERT INTO accounts (id, forename, surname) VALUES (7, 'x', 'y')")));

    m_rig->facade()->check_for_updates();
    QVERIFY(m_rig->wait_result());
    const QStringList seen = m_rig->take_signals();
    QCOMPARE(seen.last(), QStringLiteral("result 1 0"));
    // Exactly one userdata and one shares signal: the download runs once and brings the share
    // request with it.
    QCOMPARE(seen.count(QStringLiteral("userdata")), 1);
    QCOMPARE(seen.count(QStringLiteral("shares")), 1);
    // Local account 7 is gone and server accounts 41 to 43 remain. Measurement 703 belonging to
    // account 42 shows that the server's account assignment is what gets stored.
    QCOMPARE(m_rig->ids(QStringLiteral("accounts")), (QList<quint32>{41, 42, 43}));
    QCOMPARE(m_rig->ids(QStringLiteral("measurements")), (QList<quint32>{701, 702, 703, 704, 705}));
    QCOMPARE(m_rig->value(QStringLiteral("SELECT account_id FROM measurements WHERE id = 703")), QStringLiteral("42"));
    // The text null from the server ends up as an empty value, while a real customer number is
    // kept.
    QCOMPARE(m_rig->value(QStringLiteral("SELECT customer_id FROM accounts WHERE id = 43")), QString());
    QCOMPARE(m_rig->value(QStringLiteral("SELECT customer_id FROM accounts WHERE id = 41")), QStringLiteral("C-1"));
    // After a completed download, the remote timestamp option equals the server's timestamp.
    QCOMPARE(m_rig->option(QStringLiteral("var_cloud_remote_timestamp")).toUInt(), s.timestamp());

    const auto measurements = m_rig->facade()->getMeasurements(43);
    QCOMPARE(measurements.size(), 2);
    // The test does not rely on the order of the two returned measurements; it picks the one with
    // id 705.
    const auto& m = measurements.at(1)->id == 705 ? measurements.at(1) : measurements.at(0);
    QVERIFY(std::isinf(m->value) && m->value > 0);
    // Non-numeric ideal_low text is read as 0.
    QCOMPARE(m->ideal_low, 0.0);
    QVERIFY(std::isinf(m->ideal_high) && m->ideal_high < 0);
    // The serial travels Base64-encoded and is decoded on download; downloaded rows carry
    // cloud_status 0.
    QCOMPARE(m->dev_serial, QStringLiteral("SN"));
    QCOMPARE(m->cloud_status, 0u);
}

void tst_legacy_sync::offline_measurements_go_first()
{
    // A first check brings the local copy up to date, so the second check below has only the new
    // local row to upload.
    m_rig->facade()->check_for_updates();
    QVERIFY(m_rig->wait_result());
    // cloud_status 1 marks this row as not yet synchronised, and its id 5000 exists only locally.
    QVERIFY(legacyfixture::exec(
            QStringLiteral("customer"),
            QStringLiteral("INSERT INTO measurements (id, account_id, timestamp, dev_serial, scenario_id, "
                           "parameter_id, value, ideal_low, ideal_high, last_edited, operator_app, cloud_status, comment) "
                           "VALUES (5000, 41, '2024-01-01T00:00:00Z', 'OFF', 10, 7, 3.5, 0, 1, "
                           "'2024-01-01T00:00:00Z', 'me', 1, 'offline')")));
    // Requests recorded so far are remembered, so only the second check's requests are examined.
    const QList<int> before = m_rig->state().request_types();
    m_rig->facade()->check_for_updates();
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals().last(), QStringLiteral("result 1 0"));
    const QList<int> types = m_rig->state().request_types().mid(before.size());
    // indexOf returns -1 when a type is absent, so this needs both request types 8 and 15 to occur
    // and the first 8 to come before the first 15. On failure the message gives the number of
    // requests.
    QVERIFY2(types.indexOf(8) >= 0 && types.indexOf(8) < types.indexOf(15), qPrintable(QString::number(types.size())));
    // After the upload, the local row under id 5000 is replaced by a row with the same serial,
    // cloud_status 0 and a server-assigned id of at least 900.
    QCOMPARE(m_rig->value(QStringLiteral("SELECT COUNT(*) FROM measurements WHERE id = 5000")), QStringLiteral("0"));
    QCOMPARE(m_rig->value(QStringLiteral("SELECT cloud_status FROM measurements WHERE dev_serial = 'OFF'")),
             QStringLiteral("0"));
    QVERIFY(m_rig->value(QStringLiteral("SELECT id FROM measurements WHERE dev_serial = 'OFF'")).toUInt() >= 900);
    QCOMPARE(m_rig->state().measurements(QStringLiteral("anna")).size(), 4);
}

void tst_legacy_sync::share_checks()
{
    legacycloudstate& s = m_rig->state();
    // A user created on the server grants the preset user level 1. This adds a third entry to the
    // shared-to-me list beside the preset shares.
    s.add_user(QStringLiteral("zoé"), QStringLiteral("pw"));
    s.set_share(QStringLiteral("zoé"), QStringLiteral("anna"), 1);
    s.set_share(QStringLiteral("anna"), QStringLiteral("carl"), 3); // granted by anna, not to her
    m_rig->facade()->check_for_updates();
    QVERIFY(m_rig->wait_result());
    QList<cloud_share> to_me = m_rig->facade()->get_shared_to_me();
    QStringList names;
    for (const cloud_share& c : to_me)
        names << c.user + QLatin1Char('=') + QString::number(int(c.level));
    // Sorted, so the comparison does not depend on the order of the returned list. The level 3
    // share the preset user granted appears only in get_shared_by_me.
    names.sort();
    QCOMPARE(names, (QStringList{"bert=2", "carl=0", "zoé=1"}));
    QCOMPARE(m_rig->facade()->get_shared_by_me().size(), 1);

    // a share whose level is 0: refused before any switch request
    m_rig->take_signals();
    // Selecting a shared account whose level granted to the preset user is 0 makes the check fail
    // with kind 11, and no type 21 request is sent.
    legacycloudrig::on_worker([] { legacycloudrig::worker()->set_var_shared_account_username(QStringLiteral("carl")); });
    m_rig->facade()->check_for_updates();
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals(), (QStringList{"started", "result 2 11"}));
    QCOMPARE(s.count(21), 0);

    // the level anna granted carl is no level granted to anna
    s.set_share(QStringLiteral("carl"), QStringLiteral("anna"), 0);
    m_rig->facade()->check_for_updates();
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals().last(), QStringLiteral("result 2 11"));

    // two empty share fields clear the list
    legacycloudrig::on_worker([] { legacycloudrig::worker()->set_var_shared_account_username(QString()); });
    // The next type 25 reply is OK followed by two empty fields.
    s.fail(25, "OK||\n");
    // A new server account makes the server data newer. That forces a download, and only a
    // download brings the share request whose reply is replaced above.
    s.add_account(QStringLiteral("anna"), legacycloudstate::account_fields(QStringLiteral("New"), QStringLiteral("One")));
    m_rig->facade()->check_for_updates();
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals().last(), QStringLiteral("result 1 0"));
    QCOMPARE(m_rig->value(QStringLiteral("SELECT COUNT(*) FROM cloud_accounts")), QStringLiteral("0"));
}

void tst_legacy_sync::failed_download_rolls_back()
{
    legacycloudstate& s = m_rig->state();
    m_rig->facade()->check_for_updates();
    QVERIFY(m_rig->wait_result());
    // Options recorded after a successful sync, to prove the failed sync below leaves them
    // untouched.
    const QString stamp = m_rig->option(QStringLiteral("var_cloud_remote_timestamp"));
    const QString checked = m_rig->option(QStringLiteral("var_cloud_local_sync"));

    s.add_account(QStringLiteral("anna"), legacycloudstate::account_fields(QStringLiteral("Late"), QStringLiteral("Comer")), 44);
    // This row has 11 fields and no trailing separator, so the parser logs it and skips it.
    s.add_raw_measurement_row("706|41|1700000000|U04=|10|7|1|0|2|1700000000|b3A=");
    // the timestamp request after the tables were cleared and refilled
    s.drop_at(15, 2);
    // The capture starts before the check, so the malformed-row message and any transaction error
    // are counted.
    logcapture log;
    m_rig->take_signals();
    m_rig->facade()->check_for_updates();
    QVERIFY(m_rig->wait_result());
    // Only the failure prefix is compared; the failure kind caused by the dropped request is not
    // pinned.
    QCOMPARE(m_rig->take_signals().last().left(9), QStringLiteral("result 2 "));
    QCOMPARE(log.count(QStringLiteral("ignoring malformed measurement with 11fields")), 1);
    // Account 44 and everything else written during the failed download is rolled back, leaving
    // the first sync's rows.
    QCOMPARE(m_rig->ids(QStringLiteral("accounts")), (QList<quint32>{41, 42}));
    QCOMPARE(m_rig->ids(QStringLiteral("measurements")), (QList<quint32>{701, 702, 703}));
    QCOMPARE(m_rig->option(QStringLiteral("var_cloud_remote_timestamp")), stamp);
    QCOMPARE(m_rig->option(QStringLiteral("var_cloud_local_sync")), checked);

    // The retry succeeds and brings account 44. The absence of a failed transaction start shows
    // the rollback left no transaction open.
    m_rig->facade()->check_for_updates();
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals().last(), QStringLiteral("result 1 0"));
    QCOMPARE(m_rig->ids(QStringLiteral("accounts")), (QList<quint32>{41, 42, 44}));
    QCOMPARE(log.count(QStringLiteral("SQLite Transaction START failed")), 0);
}

void tst_legacy_sync::silent_timer_check_only_logs()
{
    const quint16 port = closed_port();
    legacycloudrig::on_worker([port] { legacycloudrig::worker()->set_optioni(QStringLiteral("cloud_port"), port); });
    m_rig->take_signals();
    logcapture log;
    // onCloudTimer runs the check on the worker thread, and the blocking call returns only after
    // it has finished.
    QVERIFY(QMetaObject::invokeMethod(m_rig->worker(), "onCloudTimer", Qt::BlockingQueuedConnection));
    // A failure during the timer check is logged with its kind, 5 for the unreachable server, and
    // no signal is emitted.
    QCOMPARE(log.count(QStringLiteral("caught cloud exception: 5")), 1);
    QCOMPARE(m_rig->take_signals(), QStringList());

    // with the server up, the same timer brings the data
    const quint16 live = m_rig->server().port();
    legacycloudrig::on_worker([live] { legacycloudrig::worker()->set_optioni(QStringLiteral("cloud_port"), live); });
    QVERIFY(QMetaObject::invokeMethod(m_rig->worker(), "onCloudTimer", Qt::BlockingQueuedConnection));
    // The timer check still downloads the data, but it never emits a result.
    QCOMPARE(m_rig->ids(QStringLiteral("accounts")), (QList<quint32>{41, 42}));
    QVERIFY(!m_rig->take_signals().join(QLatin1Char(' ')).contains(QStringLiteral("result")));
}

QTEST_GUILESS_MAIN(tst_legacy_sync)
#include "tst_legacy_sync.moc"
