/*
 * Drives the facade's cloud operations against a loopback server rig and checks the emitted
 * signals, the stored options, the local tables and what the server recorded. The server state is
 * preset before every test. Each test makes the facade call, waits for the result, then takes the
 * signals collected since the last take, so a take before the call drops setup noise. Server
 * requests are named by number, as in last_fields, count and fail.
 */
#include "legacy/dbinterface.h"
#include "legacy/dbworker.h"
#include "legacycloudrig.h"
#include "support/logcapture.h"

#include <QtTest>

using namespace legacy;

// Registration, interactive login, shares, the choice of shared data and
// switching the cloud link off, against the stateful loopback cloud server.
class tst_legacy_cloudops : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void register_refused_data();
    void register_refused();
    void register_without_upload();
    void login_with_upload();
    void granting_a_share();
    void select_shared_account();
    void disable_cloud();

private:
    void add_local_account(quint32 id);
    // Created once for the whole run and only reset between tests, so the server's connection
    // count keeps growing; tests compare it only with a value taken at their own start.
    std::unique_ptr<legacycloudrig> m_rig;
};

void tst_legacy_cloudops::initTestCase()
{
    m_rig = std::make_unique<legacycloudrig>();
    QVERIFY(m_rig->isValid());
}

void tst_legacy_cloudops::init()
{
    // reset must succeed before preset restores the server's starting data, such as user anna with
    // accounts 41 and 42 that later tests expect.
    QVERIFY(m_rig->reset());
    m_rig->state().preset();
}

void tst_legacy_cloudops::cleanupTestCase()
{
    m_rig.reset();
}

void tst_legacy_cloudops::add_local_account(quint32 id)
{
    // Writes a purely local account and one measurement with the same id straight into the
    // customer database, bypassing the worker. A registration or login then shows whether local
    // data is dropped or uploaded; poolsize 12.5 and dev_serial LOC are the markers checked
    // afterwards.
    QVERIFY(legacyfixture::exec(
            QStringLiteral("customer"),
            QStringLiteral("INSERT INTO accounts (id, forename, surname, poolsize, gps) VALUES (%1, 'Local', 'Person', 12.5, '0/0');\n"
                           "INSERT INTO measurements (id, account_id, timestamp, dev_serial, scenario_id, parameter_id, "
                           "value, ideal_low, ideal_high, last_edited, operator_app, cloud_status, comment) VALUES "
                           "(%1, %1, '2024-01-01T00:00:00Z', 'LOC', 10, 7, 4.25, 0, 1, '2024-01-01T00:00:00Z', 'me', 0, '')")
                    .arg(id)));
}

void tst_legacy_cloudops::register_refused_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("result");
    // No answer override: anna already exists on the preset server, so the refusal comes from its
    // own state.
    QTest::newRow("user exists") << "anna" << QByteArray() << "result 3 0";
    QTest::newRow("denied") << "neu" << QByteArray("RD\n") << "result 4 0";
    QTest::newRow("needs confirmation") << "neu" << QByteArray("AREQ\n") << "result 5 0";
    QTest::newRow("protocol error") << "neu" << QByteArray("OF\n") << "result 2 7";
}

void tst_legacy_cloudops::register_refused()
{
    QFETCH(QString, user);
    QFETCH(QByteArray, answer);
    QFETCH(QString, result);
    m_rig->activate(QStringLiteral("old"), QStringLiteral("oldpw"));
    // Sets the worker's local-copy timestamp on the worker's own thread before the call.
    legacycloudrig::on_worker([] { legacycloudrig::worker()->set_var_timestamp_localcopy(55); });
    if (!answer.isEmpty())
        m_rig->state().set_register_answer(answer);
    // Discards the signals from activate so the comparison sees only this operation.
    m_rig->take_signals();
    m_rig->facade()->register_cloud_account(user, QStringLiteral("pw"), false);
    QVERIFY(m_rig->wait_result());
    // Every refusal yields exactly started and one result line; only the numbers differ per row,
    // e.g. 'result 4 0' for the denied answer.
    QCOMPARE(m_rig->take_signals(), (QStringList{"started", result}));
    // A refused registration leaves the link inactive and keeps the previous username and password
    // digest.
    QCOMPARE(m_rig->option(QStringLiteral("var_cloud_active")), QStringLiteral("0"));
    QCOMPARE(m_rig->option(QStringLiteral("var_cloud_remote_timestamp")), QStringLiteral("0"));
    QCOMPARE(m_rig->option(QStringLiteral("var_cloud_username")), QStringLiteral("old"));
    QCOMPARE(m_rig->facade()->get_option(QStringLiteral("var_cloud_password"), QString()),
             legacycloudstate::digest(QStringLiteral("oldpw")));
}

void tst_legacy_cloudops::register_without_upload()
{
    add_local_account(3);
    // With upload false the local account 3 is not sent, and after the switch to the new user both
    // local tables are empty.
    m_rig->facade()->register_cloud_account(QStringLiteral("neu"), QStringLiteral("geheim"), false);
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals(),
             (QStringList{"started", "userdata", "synced", "result 1 0", "shares", "login 1"}));
    QCOMPARE(m_rig->ids(QStringLiteral("accounts")), QList<quint32>());
    QCOMPARE(m_rig->ids(QStringLiteral("measurements")), QList<quint32>());
    const QString credential = legacycloudstate::digest(QStringLiteral("geheim"));
    // The digest is 64 characters; request 0 must carry it as the second field after the username.
    QCOMPARE(credential.size(), 64);
    QCOMPARE(m_rig->state().last_fields(0), (QStringList{"neu", credential}));
    QCOMPARE(m_rig->option(QStringLiteral("var_cloud_active")), QStringLiteral("1"));
    QCOMPARE(m_rig->option(QStringLiteral("var_cloud_username")), QStringLiteral("neu"));
    // the digest lives in the credential store only, the password nowhere
    QCOMPARE(m_rig->option(QStringLiteral("var_cloud_password")).isEmpty()
                     || m_rig->option(QStringLiteral("var_cloud_password")) == QStringLiteral("<no row>"),
             true);
    QCOMPARE(m_rig->store().size(), 1);
    // Checked on the raw bytes the server received, not only on the parsed fields.
    QVERIFY(!m_rig->server().received().contains("geheim"));
    QVERIFY(m_rig->value(QStringLiteral("SELECT COUNT(*) FROM options WHERE value LIKE '%geheim%'")) == "0");
}

void tst_legacy_cloudops::login_with_upload()
{
    add_local_account(3);
    // With upload true, local account 3 must end up on the server under an id the server picks.
    m_rig->facade()->login_cloud_account(QStringLiteral("anna"), QStringLiteral("secret"), true);
    QVERIFY(m_rig->wait_result());
    const QStringList seen = m_rig->take_signals();
    // Only the last two signals are compared; the earlier ones come from the upload steps.
    QCOMPARE(seen.mid(seen.size() - 2), (QStringList{"login 1", "result 1 0"}));
    const auto server_accounts = m_rig->state().accounts(QStringLiteral("anna"));
    // The two preset accounts plus the uploaded one, whose field 13 carries the poolsize 12.5 from
    // add_local_account.
    QCOMPARE(server_accounts.size(), 3);
    const quint32 uploaded = server_accounts.last().id;
    QCOMPARE(server_accounts.last().fields.value(13), QStringLiteral("12.5"));
    // Id 3 is gone locally: the account now has the server's id, and the LOC measurement's
    // account_id was rewritten to match it.
    QCOMPARE(m_rig->ids(QStringLiteral("accounts")), (QList<quint32>{41, 42, uploaded}));
    QCOMPARE(m_rig->value(QStringLiteral("SELECT account_id FROM measurements WHERE dev_serial = 'LOC'")),
             QString::number(uploaded));
    QCOMPARE(m_rig->option(QStringLiteral("var_cloud_active")), QStringLiteral("1"));
    QCOMPARE(m_rig->option(QStringLiteral("var_cloud_remote_timestamp")).toUInt(), m_rig->state().timestamp());
}

void tst_legacy_cloudops::granting_a_share()
{
    m_rig->activate();
    m_rig->take_signals();
    // Neither of the next two calls may open a connection or emit anything.
    const int connections = m_rig->server().connection_count();
    // the own account while none is selected: nothing at all
    m_rig->facade()->share_data(QString(), ST_READ);
    // Sharing with the user whose data is currently selected is also a no-op.
    legacycloudrig::on_worker([] { legacycloudrig::worker()->set_var_shared_account_username(QStringLiteral("bert")); });
    m_rig->facade()->share_data(QStringLiteral("bert"), ST_READ);
    QCOMPARE(m_rig->take_signals(), QStringList());
    QCOMPARE(m_rig->server().connection_count(), connections);
    // Clears the selection again before the calls that do reach the server.
    legacycloudrig::on_worker([] { legacycloudrig::worker()->set_var_shared_account_username(QString()); });

    // A user unknown to the server is refused with a result rather than dropped silently.
    m_rig->facade()->share_data(QStringLiteral("nobody"), ST_READ);
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals(), (QStringList{"started", "result 2 13"}));

    m_rig->facade()->share_data(QStringLiteral("bert"), ST_ADD);
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals(), (QStringList{"started", "result 1 0"}));
    // Request 26 carried the user and ST_ADD as '2'. Request 21, which select_shared_account uses,
    // was not sent.
    QCOMPARE(m_rig->state().last_fields(26), (QStringList{"bert", "2"}));
    QCOMPARE(m_rig->state().count(21), 0);
    // get_shared_by_me reflects the new grant right after the result.
    const QList<cloud_share> by_me = m_rig->facade()->get_shared_by_me();
    QCOMPARE(by_me.size(), 1);
    QCOMPARE(by_me.at(0).user, QStringLiteral("bert"));
    QCOMPARE(by_me.at(0).level, ST_ADD);
}

void tst_legacy_cloudops::select_shared_account()
{
    m_rig->activate();
    // Syncs the local copy first, so the later switch back can be compared with accounts 41 and
    // 42.
    m_rig->facade()->check_for_updates();
    QVERIFY(m_rig->wait_result());
    m_rig->take_signals();

    m_rig->facade()->select_shared_account(QStringLiteral("bert"));
    QVERIFY(m_rig->wait_result());
    // The first signal is skipped. Selecting bert replaces the local tables with bert's data
    // (account 51, measurement 801), and the rights become 2.
    QCOMPARE(m_rig->take_signals().mid(1), (QStringList{"userdata", "shares", "result 1 0"}));
    QCOMPARE(m_rig->ids(QStringLiteral("accounts")), QList<quint32>{51});
    QCOMPARE(m_rig->ids(QStringLiteral("measurements")), QList<quint32>{801});
    QCOMPARE(m_rig->facade()->get_current_rights(), 2);

    // a user who shares nothing with anna (she granted carl a level herself)
    m_rig->state().set_share(QStringLiteral("anna"), QStringLiteral("dora"), 3);
    // dora exists on the server but grants anna nothing, so the selection cannot stand.
    m_rig->state().add_user(QStringLiteral("dora"), QStringLiteral("x"));
    logcapture log;
    m_rig->facade()->select_shared_account(QStringLiteral("dora"));
    QVERIFY(m_rig->wait_result());
    // The refusal is logged once, the selection is cleared and anna's own data comes back locally.
    QCOMPARE(log.count(QStringLiteral("selected shared access revoked")), 1);
    QCOMPARE(m_rig->take_signals().mid(1), (QStringList{"userdata", "shares", "result 2 10"}));
    QCOMPARE(m_rig->option(QStringLiteral("var_shared_user_name")), QString());
    QCOMPARE(m_rig->ids(QStringLiteral("accounts")), (QList<quint32>{41, 42}));

    // Selecting the own account must not send request 21 again; rights for the own data are 3.
    const int switches = m_rig->state().count(21);
    m_rig->facade()->select_shared_account(QString());
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals().last(), QStringLiteral("result 1 0"));
    QCOMPARE(m_rig->state().count(21), switches);
    QCOMPARE(m_rig->facade()->get_current_rights(), 3);

    // a failure clears the selection
    m_rig->state().fail(21, "OF\n");
    m_rig->facade()->select_shared_account(QStringLiteral("bert"));
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals(), (QStringList{"started", "result 2 7"}));
    QCOMPARE(m_rig->option(QStringLiteral("var_shared_user_name")), QString());
}

void tst_legacy_cloudops::disable_cloud()
{
    m_rig->activate();
    m_rig->facade()->check_for_updates();
    QVERIFY(m_rig->wait_result());
    m_rig->take_signals();
    // No started or result: the three signals are already there when the call returns, so they are
    // taken without waiting.
    m_rig->facade()->disable_cloud();
    QCOMPARE(m_rig->take_signals(), (QStringList{"synced 0", "login 0", "userdata"}));
    QVERIFY(!m_rig->facade()->wait_for_operation(0));
    // The credential store is emptied but the username option is kept; the local accounts stay and
    // the cloud_accounts table is emptied.
    QCOMPARE(m_rig->store().size(), 0);
    QCOMPARE(m_rig->option(QStringLiteral("var_cloud_username")), QStringLiteral("anna"));
    QCOMPARE(m_rig->option(QStringLiteral("var_cloud_active")), QStringLiteral("0"));
    QCOMPARE(m_rig->ids(QStringLiteral("accounts")), (QList<quint32>{41, 42}));
    QCOMPARE(m_rig->value(QStringLiteral("SELECT COUNT(*) FROM cloud_accounts")), QStringLiteral("0"));
}

QTEST_GUILESS_MAIN(tst_legacy_cloudops)
#include "tst_legacy_cloudops.moc"
