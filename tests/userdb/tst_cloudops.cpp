// The worker's cloud operations with the real client, the stateful loopback
// service and an in-memory credential store: register and log-in results,
// synchronisation in both directions, failures, the resync after commits,
// held commits, disabling, and that the credential never leaves the store.
#include "support/udbworkerfixture.h"

#include "cloud/netpayload.h"
#include "cloud/netrequest.h"
#include "cloud/netresponse.h"
#include "cloud/cloudsettings.h"
#include "support/cloudsyncserver.h"
#include "support/filesizelimit.h"
#include "support/logcapture.h"
#include "support/memorycredentialstore.h"
#include "support/syncrecords.h"
#include "userdb/q_account.h"
#include "userdb/ucontroller.h"
#include "userdb/udbbackend.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QMutex>
#include <QtTest>

#include <memory>

namespace {

const QString k_email = QStringLiteral("pool@example.org");
const QString k_password = QStringLiteral("chlorine");
const QString k_digest = netrequest::password_hash(k_password);
const QString k_entry = QStringLiteral("cloud-credential");

// every message of the whole run, to prove that no credential is logged
// every log line of the whole run, from every thread
std::unique_ptr<logcapture> g_log;

QList<int> ints(const QSignalSpy& spy)
{
    QList<int> out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toInt();
    return out;
}

} // namespace

class tst_cloudops : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void account_results_data();
    void account_results();
    void register_without_local_data_resets_data();
    void register_without_local_data_resets();
    void synchronisation_both_ways();
    void failed_synchronisation_changes_nothing();
    void resync_after_commit_only_while_active_data();
    void resync_after_commit_only_while_active();
    void commit_during_request_is_not_overwritten();
    void disable_removes_credential();
    void older_credential_option_moves_to_store_data();
    void older_credential_option_moves_to_store();
    void second_operation_is_refused();
    void writes_during_request_are_kept_data();
    void writes_during_request_are_kept();
    void reset_or_disable_cancels_synchronisation_data();
    void reset_or_disable_cancels_synchronisation();
    void kept_edit_follows_renumbered_record_data();
    void kept_edit_follows_renumbered_record();
    void failed_rewrite_uploads_nothing_twice();
    void stop_commits_every_kept_write_data();
    void stop_commits_every_kept_write();

private:
    // service with a loaded main proxy on a file holding the given records
    void start(const QList<mdl_base*>& records, const QList<d_option*>& options = {});
    // logs in through the main proxy and waits for the first synchronisation
    void login_and_sync(bool syncup);
    // a file holding the records with the cloud link active, its credential in
    // the store, and a client time-out long enough for held answers
    void start_linked(const QList<mdl_base*>& records);
    // waits until the service has computed, and holds, an answer to that request type
    bool wait_held(int request_type, int before);
    // the records the service holds for the user, as syncrecords::summary gives them
    QString server_summary() const;
    // the file's records and options, read while the worker holds nothing open
    std::unique_ptr<udbcontainer> file_content();
    bool wait_idle(int ms = 8000);

    std::unique_ptr<cloudsyncserver> m_server;
    std::shared_ptr<memorycredentialstore> m_store;
    std::unique_ptr<udbworkerfixture> m_fixture;
    QStringList m_digests{k_digest};
};

void tst_cloudops::initTestCase()
{
    qRegisterMetaType<QAbstractSocket::SocketError>();
    QVERIFY2(QSslSocket::supportsSsl(), "the TLS library is missing");
    g_log = std::make_unique<logcapture>();
}

void tst_cloudops::init()
{
    m_server = std::make_unique<cloudsyncserver>();
    QVERIFY2(m_server->start_as_cloud(2000), qPrintable(m_server->error()));
    m_server->add_user(k_email, k_digest);
    m_store = std::make_shared<memorycredentialstore>();
    credentialstore::install(m_store);
}

void tst_cloudops::cleanup()
{
    // no option row of any file holds a credential
    if (m_fixture && QFile::exists(m_fixture->path())) {
        const std::unique_ptr<udbcontainer> content = file_content();
        for (d_option* o : qAsConst(content->mdl_options)) {
            for (const QString& digest : qAsConst(m_digests))
                QVERIFY2(!o->get_string(QStringLiteral("value")).contains(digest), qPrintable(o->get_string(QStringLiteral("key"))));
        }
    }
    m_fixture.reset();
    credentialstore::install(nullptr);
    m_store.reset();
    m_server.reset();
}

void tst_cloudops::cleanupTestCase()
{
    const QStringList lines = g_log->lines();
    g_log.reset();
    QVERIFY(lines.size() > 100);
    for (const QString& line : lines) {
        for (const QString& digest : qAsConst(m_digests))
            QVERIFY2(!line.contains(digest), qPrintable(line));
        QVERIFY2(!line.contains(k_password), qPrintable(line));
    }
}

void tst_cloudops::start(const QList<mdl_base*>& records, const QList<d_option*>& options)
{
    m_fixture = std::make_unique<udbworkerfixture>();
    udbcontainer content;
    for (mdl_base* r : records) {
        if (auto* a = dynamic_cast<d_account*>(r))
            content.mdl_accounts << a;
        else if (auto* m = dynamic_cast<d_measurement*>(r))
            content.mdl_measurements << m;
        else if (auto* w = dynamic_cast<d_wtp*>(r))
            content.mdl_wtps << w;
    }
    content.mdl_options << options;
    m_fixture->write_file(&content);
    QVERIFY(m_fixture->load_main_proxy());
}

std::unique_ptr<udbcontainer> tst_cloudops::file_content()
{
    auto content = std::make_unique<udbcontainer>();
    // on the worker thread, so that no other connection is open meanwhile
    m_fixture->on_worker([&] { syncrecords::read_file(m_fixture->path(), content.get()); });
    return content;
}

bool tst_cloudops::wait_idle(int ms)
{
    udbbackend* b = m_fixture->backend();
    // no cloud operation waits for the service either: a synchronisation
    // leaves state 2 only once its answer has arrived
    auto idle = [b] {
        return b->get_state() == udbbackend::ubs_loaded && !b->cloud_operation_running()
               && UDB()->state() == udbproxy::ups_ready;
    };
    if (!wait_until(idle, ms))
        return false;
    // and still so a moment later: no step of an operation was pending
    QTest::qWait(100);
    return wait_until(idle, ms);
}

void tst_cloudops::login_and_sync(bool syncup)
{
    QSignalSpy result(UDB(), &udbproxy::cloud_login_result);
    QSignalSpy updated(UDB(), &udbproxy::database_updated);
    UDB()->login_account(k_email, k_password, syncup);
    QVERIFY(result.wait(8000));
    QCOMPARE(ints(result), QList<int>{0});
    QVERIFY(wait_until([&] { return ints(updated).contains(31) && UDB()->state() == udbproxy::ups_ready; }, 8000));
}

void tst_cloudops::start_linked(const QList<mdl_base*>& records)
{
    cloudsettings settings = cloudsettings::current();
    settings.timeout_ms = 30000;
    cloudsettings::set_current(settings);
    QVERIFY(m_store->write(k_entry, k_digest) == credentialstore::result::ok);
    start(records, {syncrecords::option(QStringLiteral("var_cloud_active"), 1),
                    syncrecords::option(QStringLiteral("var_cloud_account_email"), k_email),
                    syncrecords::option(QStringLiteral("var_cloud_timestamp"), 0)});
    QVERIFY(UDB()->is_cloud_active());
}

bool tst_cloudops::wait_held(int request_type, int before)
{
    return wait_until([&] { return m_server->requests_of(request_type) > before && m_server->held_answers() > 0; }, 8000);
}

QString tst_cloudops::server_summary() const
{
    const netpayload payload = m_server->data_of(k_email);
    udbcontainer c;
    c.mdl_accounts = payload.records<d_account>();
    c.mdl_measurements = payload.records<d_measurement>();
    c.mdl_wtps = payload.records<d_wtp>();
    return syncrecords::summary(c);
}

void tst_cloudops::account_results_data()
{
    QTest::addColumn<bool>("registering");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("server"); // 0 the service's own answer, 1 close without answer, 2 garbage
    QTest::addColumn<bool>("store_available");
    QTest::addColumn<int>("code");

    QTest::newRow("register") << true << "new@example.org" << "pw1" << 0 << true << 0;
    QTest::newRow("register taken") << true << k_email << "pw1" << 0 << true << 3;
    QTest::newRow("login") << false << k_email << k_password << 0 << true << 0;
    QTest::newRow("login refused") << false << k_email << "bromine" << 0 << true << 4;
    QTest::newRow("network failure") << false << k_email << k_password << 1 << true << 1;
    QTest::newRow("protocol failure") << true << "new@example.org" << "pw1" << 2 << true << 2;
    QTest::newRow("credential store unavailable") << false << k_email << k_password << 0 << false << 2;
}

void tst_cloudops::account_results()
{
    QFETCH(bool, registering);
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(int, server);
    QFETCH(bool, store_available);
    QFETCH(int, code);
    m_digests << netrequest::password_hash(password);

    start({syncrecords::account(1, 1, 1)});
    if (server == 1)
        m_server->set_behaviour(cloudtestserver::behaviour::close_without_answer);
    if (server == 2)
        m_server->answer_next(rq_register, "{\"response_type\":1}");
    m_store->set_available(store_available);

    QSignalSpy result(UDB(), registering ? &udbproxy::cloud_register_result : &udbproxy::cloud_login_result);
    if (registering)
        UDB()->register_account(email, password, true);
    else
        UDB()->login_account(email, password, true);
    QVERIFY(result.wait(8000));
    QCOMPARE(ints(result), QList<int>{code});
    QVERIFY(wait_idle());

    const std::unique_ptr<udbcontainer> file = file_content();
    if (code == 0) {
        QVERIFY(UDB()->is_cloud_active());
        QCOMPARE(m_store->value(k_entry), netrequest::password_hash(password));
        QCOMPARE(file->get_option(QStringLiteral("var_cloud_active")).toInt(), 1);
        QCOMPARE(file->get_option(QStringLiteral("var_cloud_account_email")).toString(), email);
        // syncup: the local account went to the cloud
        QCOMPARE(m_server->record_count(email), 1);
        QCOMPARE(syncrecords::summary(*file), QStringLiteral("A1/1:1"));
    } else {
        QVERIFY(!UDB()->is_cloud_active());
        QCOMPARE(m_store->size(), 0);
        QVERIFY(file->get_option(QStringLiteral("var_cloud_active")).isNull());
        QCOMPARE(syncrecords::summary(*file), QStringLiteral("A1/1:1"));
    }
}

void tst_cloudops::register_without_local_data_resets_data()
{
    QTest::addColumn<bool>("edit_during_request");
    QTest::newRow("nothing pending") << false;
    // a change kept while the request runs goes with the rest of the user data
    QTest::newRow("account edited during the request") << true;
}

void tst_cloudops::register_without_local_data_resets()
{
    QFETCH(bool, edit_during_request);
    start({syncrecords::account(1, 1, 0), syncrecords::measurement(1, 1, 1, 0)});
    m_digests << netrequest::password_hash(QStringLiteral("pw2"));
    bool edited = false;
    if (edit_during_request) {
        m_server->set_before_answer([&](int type) {
            if (type != rq_register || edited)
                return;
            edited = true;
            q_account* a = UDB()->get_accounts().first();
            a->set_surname(QStringLiteral("Edited"));
            UDB()->edit_account(a);
            UDB()->set_option(QStringLiteral("var_operator_user_name"), QStringLiteral("Jo"));
            QTest::qWait(300); // the hand-over reaches the worker before the answer
        });
    }
    QSignalSpy result(UDB(), &udbproxy::cloud_register_result);
    QSignalSpy updated(UDB(), &udbproxy::database_updated);
    UDB()->register_account(QStringLiteral("fresh@example.org"), QStringLiteral("pw2"), false);
    QVERIFY(result.wait(8000));
    QCOMPARE(ints(result), QList<int>{0});
    QVERIFY(wait_idle());
    QCOMPARE(edited, edit_during_request);

    const std::unique_ptr<udbcontainer> file = file_content();
    QCOMPARE(syncrecords::summary(*file), QString());
    QCOMPARE(file->get_option(QStringLiteral("var_cloud_timestamp")).toLongLong(), m_server->cloud_time());
    QCOMPARE(m_server->requests_of(rq_getdata), 0);
    // the proxies learn that the user data is gone
    QVERIFY(wait_until([&] { return ints(updated).contains(31); }));
    QVERIFY(UDB()->get_accounts().isEmpty());
    if (edit_during_request) // options of a kept batch stay
        QCOMPARE(file->get_option(QStringLiteral("var_operator_user_name")).toString(), QStringLiteral("Jo"));
}

void tst_cloudops::synchronisation_both_ways()
{
    start({syncrecords::account(1, 1, 0), syncrecords::measurement(1, 1, 1, 0)});
    proxythread other;
    QList<int> other_masks;
    QMutex masks_mutex;
    other.run([&] {
        QObject::connect(other.proxy(), &udbproxy::database_updated, other.context(), [&](int mask) {
            QMutexLocker lock(&masks_mutex);
            other_masks << mask;
        });
    });
    login_and_sync(true);
    QCOMPARE(m_server->record_count(k_email), 2);

    // a change made elsewhere, then an explicit synchronisation
    std::unique_ptr<d_account> remote(syncrecords::account(2, 1, 0, {{QStringLiteral("surname"), QStringLiteral("Remote")}}));
    m_server->put(k_email, *remote);
    QSignalSpy updated(UDB(), &udbproxy::database_updated);
    UDB()->check_for_updates();
    QVERIFY(wait_until([&] { return ints(updated).contains(31); }, 8000));
    QVERIFY(wait_idle());

    const std::unique_ptr<udbcontainer> file = file_content();
    QCOMPARE(syncrecords::summary(*file), QStringLiteral("A1/1:1 A2/1:1 M1/1@1:1"));
    QCOMPARE(file->get_option(QStringLiteral("var_cloud_timestamp")).toLongLong(), m_server->cloud_time());
    QVERIFY(file->get_option(QStringLiteral("var_cloud_local_timestamp")).toLongLong() > 0);
    QCOMPARE(m_server->record_count(k_email), 3);
    QCOMPARE(UDB()->get_accounts().size(), 2);
    // every proxy announced both rewrites (the login's and the explicit one)
    QVERIFY(wait_until([&] { QMutexLocker lock(&masks_mutex); return other_masks.count(31) == 2; }));
}

void tst_cloudops::failed_synchronisation_changes_nothing()
{
    start({syncrecords::account(1, 1, 0)});
    login_and_sync(true);
    const QByteArray before = [this] { QFile f(m_fixture->path()); f.open(QIODevice::ReadOnly); return f.readAll(); }();

    std::unique_ptr<d_account> remote(syncrecords::account(2, 1, 0));
    m_server->put(k_email, *remote);
    // the download arrives, the upload of a new local record is refused
    m_server->refuse_next(rq_pushdata, rs_push_refused);
    auto* a = new q_account();
    a->set_surname(QStringLiteral("Local"));
    QSignalSpy updated(UDB(), &udbproxy::database_updated);
    UDB()->add_account(a);
    QVERIFY(wait_until([&] { return ints(updated).contains(0); }, 8000));
    QVERIFY(wait_idle());
    QCOMPARE(m_server->requests_of(rq_pushdata), 2);

    const std::unique_ptr<udbcontainer> file = file_content();
    // the local commit stands, the download was not merged
    QCOMPARE(syncrecords::summary(*file), QStringLiteral("A1/1:1 A2/1:0"));
    QVERIFY(before != QByteArray());
    delete a;
}

void tst_cloudops::resync_after_commit_only_while_active_data()
{
    QTest::addColumn<bool>("active");
    QTest::newRow("inactive") << false;
    QTest::newRow("active") << true;
}

void tst_cloudops::resync_after_commit_only_while_active()
{
    QFETCH(bool, active);
    start({});
    if (active)
        login_and_sync(true);
    const int before = m_server->requests_of(rq_getdata);

    auto* a = new q_account();
    a->set_surname(QStringLiteral("Committed"));
    UDB()->add_account(a);
    delete a;
    QVERIFY(wait_until([] { return UDB()->get_accounts().size() == 1; }));
    QTest::qWait(1500);
    QVERIFY(wait_idle());
    QCOMPARE(m_server->requests_of(rq_getdata) - before, active ? 1 : 0);
    QCOMPARE(m_server->record_count(k_email), active ? 1 : 0);
}

void tst_cloudops::commit_during_request_is_not_overwritten()
{
    start({syncrecords::account(1, 1, 0)});
    login_and_sync(true);

    // while the get-data request waits for its answer, a local change is committed
    std::unique_ptr<d_account> remote(syncrecords::account(2, 1, 0));
    m_server->put(k_email, *remote);
    bool written = false;
    m_server->set_before_answer([&](int type) {
        if (type != rq_getdata || written)
            return;
        written = true;
        auto* a = new q_account();
        a->set_surname(QStringLiteral("During"));
        UDB()->add_account(a);
        delete a;
        QTest::qWait(300); // the hand-over reaches the worker before the answer
    });
    UDB()->check_for_updates();
    QVERIFY(wait_until([&] { return written; }, 8000));
    // the held commit follows the rewrite and is synchronised after it
    QVERIFY(wait_until([] { return UDB()->get_accounts().size() == 3; }, 8000));
    QTest::qWait(1500);
    QVERIFY(wait_idle());

    const std::unique_ptr<udbcontainer> file = file_content();
    QCOMPARE(syncrecords::summary(*file), QStringLiteral("A1/1:1 A2/1:1 A3/1:1"));
    QCOMPARE(m_server->record_count(k_email), 3);
}

void tst_cloudops::disable_removes_credential()
{
    start({syncrecords::account(1, 1, 0)});
    login_and_sync(true);
    QVERIFY(m_store->contains(k_entry));

    QSignalSpy updated(UDB(), &udbproxy::database_updated);
    UDB()->disable_cloud();
    QVERIFY(wait_until([&] { return ints(updated) == QList<int>{1}; }));
    QVERIFY(!m_store->contains(k_entry));
    QVERIFY(!UDB()->is_cloud_active());
    const std::unique_ptr<udbcontainer> file = file_content();
    QCOMPARE(file->get_option(QStringLiteral("var_cloud_active")).toInt(), 0);
    QCOMPARE(syncrecords::summary(*file), QStringLiteral("A1/1:0"));
}

void tst_cloudops::older_credential_option_moves_to_store_data()
{
    QTest::addColumn<bool>("store_available");
    QTest::newRow("store available") << true;
    QTest::newRow("store unavailable") << false;
}

void tst_cloudops::older_credential_option_moves_to_store()
{
    QFETCH(bool, store_available);
    m_store->set_available(store_available);
    start({}, {syncrecords::option(QStringLiteral("var_cloud_active"), 1),
               syncrecords::option(QStringLiteral("var_cloud_account_email"), k_email),
               syncrecords::option(QStringLiteral("var_cloud_timestamp"), 0),
               syncrecords::option(QStringLiteral("var_cloud_account_passwd"), k_digest)});
    QCOMPARE(UDB()->is_cloud_active(), store_available);
    m_fixture->on_worker([] {}); // the load has finished
    if (store_available) {
        QCOMPARE(m_store->value(k_entry), k_digest);
        QCOMPARE(file_content()->get_option(QStringLiteral("var_cloud_account_passwd")).toString(), QString());
        // the moved credential logs in: a synchronisation works
        QSignalSpy updated(UDB(), &udbproxy::database_updated);
        UDB()->check_for_updates();
        QVERIFY(wait_until([&] { return ints(updated).contains(31); }, 8000));
        QVERIFY(wait_idle());
    } else {
        // kept where it was until the store can take it; no plain-text use
        QCOMPARE(file_content()->get_option(QStringLiteral("var_cloud_account_passwd")).toString(), k_digest);
        QCOMPARE(m_server->connection_count(), 0);
        // the older file's own row is the one place the digest may stand: leave the check out
        m_fixture.reset();
    }
}

void tst_cloudops::second_operation_is_refused()
{
    start({syncrecords::account(1, 1, 0)});
    m_server->set_behaviour(cloudtestserver::behaviour::stall);
    QSignalSpy result(UDB(), &udbproxy::cloud_login_result);
    UDB()->login_account(k_email, k_password, true);
    UDB()->login_account(k_email, k_password, true);
    QVERIFY(wait_until([&] { return result.size() == 2; }, 8000));
    QCOMPARE(ints(result), (QList<int>{1, 1})); // refused at once, then the time-out
    QVERIFY(wait_idle());
    QVERIFY(!UDB()->is_cloud_active());
}

void tst_cloudops::writes_during_request_are_kept_data()
{
    QTest::addColumn<int>("request");
    QTest::newRow("log-in") << int(rq_login);
    QTest::newRow("synchronisation") << int(rq_getdata);
}

// Writes made while a request is on the network are collected and handed over
// as usual; the worker keeps them until the operation ends and then commits them.
void tst_cloudops::writes_during_request_are_kept()
{
    QFETCH(int, request);
    start_linked({syncrecords::account(1, 1, 0)});
    proxythread other;
    if (request == rq_getdata) {
        QVERIFY(wait_idle());
        m_server->hold_answers(true);
        UDB()->check_for_updates();
    } else {
        m_server->hold_answers(true);
        UDB()->login_account(k_email, k_password, true);
    }
    QVERIFY(wait_held(request, 0));

    auto write_account = [](const QString& surname) {
        q_account a;
        a.set_surname(surname);
        UDB()->add_account(&a);
    };
    try {
        write_account(QStringLiteral("First"));
        // handed over, kept by the worker; the proxy goes on collecting
        QVERIFY(wait_until([] { return UDB()->state() == udbproxy::ups_backend_committing; }));
        write_account(QStringLiteral("Second"));
        QVERIFY(UDB()->set_option(QStringLiteral("var_operator_user_name"), QStringLiteral("Jo")));
    } catch (const udb_exception& e) {
        QFAIL(qPrintable(e.message()));
    }
    QCOMPARE(UDB()->get_option(QStringLiteral("var_operator_user_name"), QVariant()).toString(), QStringLiteral("Jo"));

    m_server->hold_answers(false);
    QVERIFY(wait_until([] { return UDB()->get_accounts().size() == 3; }, 8000));
    QTest::qWait(1500); // the synchronisation after the commits
    QVERIFY(wait_idle());

    const std::unique_ptr<udbcontainer> file = file_content();
    QStringList surnames;
    for (d_account* a : qAsConst(file->mdl_accounts))
        surnames << a->get_string(QStringLiteral("surname"));
    surnames.sort();
    QCOMPARE(surnames.size(), 3);
    QVERIFY(surnames.contains(QStringLiteral("First")));
    QVERIFY(surnames.contains(QStringLiteral("Second")));
    QCOMPARE(file->get_option(QStringLiteral("var_operator_user_name")).toString(), QStringLiteral("Jo"));
    QCOMPARE(m_server->record_count(k_email), 3);
    int other_accounts = 0;
    QString other_name;
    QVERIFY(wait_until([&] {
        other.run([&] {
            other_accounts = other.proxy()->get_accounts().size();
            other_name = other.proxy()->get_option(QStringLiteral("var_operator_user_name"), QVariant()).toString();
        });
        return other_accounts == 3 && other_name == QStringLiteral("Jo");
    }));
}

void tst_cloudops::reset_or_disable_cancels_synchronisation_data()
{
    QTest::addColumn<bool>("reset");
    QTest::newRow("reset") << true;
    QTest::newRow("disable") << false;
}

// A reset or disable during a synchronisation cancels it: the answer that
// arrives afterwards changes nothing.
void tst_cloudops::reset_or_disable_cancels_synchronisation()
{
    QFETCH(bool, reset);
    start({syncrecords::account(1, 1, 0), syncrecords::measurement(1, 1, 1, 0)});
    login_and_sync(true);
    cloudsettings settings = cloudsettings::current();
    settings.timeout_ms = 30000;
    cloudsettings::set_current(settings);
    std::unique_ptr<d_account> remote(syncrecords::account(2, 1, 0));
    m_server->put(k_email, *remote);

    const int before = m_server->requests_of(rq_getdata);
    m_server->hold_answers(true);
    UDB()->check_for_updates();
    QVERIFY(wait_held(rq_getdata, before));
    QSignalSpy updated(UDB(), &udbproxy::database_updated);
    if (reset)
        UDB()->reset_database();
    else
        UDB()->disable_cloud();
    QVERIFY(wait_until([&] { return !updated.isEmpty(); }));
    m_server->hold_answers(false);
    QTest::qWait(300);
    QVERIFY(wait_idle());

    const std::unique_ptr<udbcontainer> file = file_content();
    QCOMPARE(syncrecords::summary(*file), reset ? QString() : QStringLiteral("A1/1:0 M1/1@1:0"));
    QCOMPARE(file->get_option(QStringLiteral("var_cloud_active")).toInt(), 0);
    QVERIFY(!m_store->contains(k_entry));
    QCOMPARE(UDB()->get_accounts().size(), reset ? 0 : 1);
    // ready and writable
    q_account a;
    a.set_surname(QStringLiteral("After"));
    UDB()->add_account(&a);
    QVERIFY(wait_until([&] { return UDB()->get_accounts().size() == (reset ? 1 : 2); }));
    QVERIFY(wait_idle());
    QCOMPARE(file_content()->mdl_accounts.size(), reset ? 1 : 2);
}

void tst_cloudops::kept_edit_follows_renumbered_record_data()
{
    QTest::addColumn<bool>("handed_over");
    QTest::newRow("edit kept by the worker") << true;
    QTest::newRow("edit collected by the proxy") << false;
}

// Local account 7 was never synchronised and the service holds another
// account 7: the synchronisation renumbers the local one, and an edit of it
// made meanwhile becomes its next revision, not one of the service's account.
void tst_cloudops::kept_edit_follows_renumbered_record()
{
    QFETCH(bool, handed_over);
    start_linked({syncrecords::account(7, 1, 0, {{QStringLiteral("surname"), QStringLiteral("Local")}}),
                  syncrecords::measurement(1, 1, 7, 0)});
    std::unique_ptr<d_account> remote(syncrecords::account(7, 1, 0, {{QStringLiteral("surname"), QStringLiteral("Remote")}}));
    m_server->put(k_email, *remote);

    m_server->hold_answers(true);
    UDB()->check_for_updates();
    QVERIFY(wait_held(rq_getdata, 0));
    if (!handed_over) {
        // an earlier write is kept, so the edit stays in the proxy's batch
        QVERIFY(UDB()->set_option(QStringLiteral("var_operator_user_name"), QStringLiteral("Jo")));
        QVERIFY(wait_until([] { return UDB()->state() == udbproxy::ups_backend_committing; }));
    }
    q_account* local = UDB()->get_account(7);
    QVERIFY(local);
    local->set_surname(QStringLiteral("Edited"));
    UDB()->edit_account(local);
    if (handed_over)
        QVERIFY(wait_until([] { return UDB()->state() == udbproxy::ups_backend_committing; }));
    else
        QCOMPARE(UDB()->state(), udbproxy::ups_backend_committing);

    m_server->hold_answers(false);
    QVERIFY(wait_until([] { q_account* a = UDB()->get_account(8); return a && a->get_surname() == QStringLiteral("Edited"); }, 8000));
    QTest::qWait(1500);
    QVERIFY(wait_idle());

    const std::unique_ptr<udbcontainer> file = file_content();
    QCOMPARE(syncrecords::summary(*file), QStringLiteral("A7/1:1 A8/1:1 A8/2:1 M1/1@8:1"));
    QCOMPARE(server_summary(), QStringLiteral("A7/1:0 A8/1:0 A8/2:0 M1/1@8:0"));
    for (d_account* a : qAsConst(file->mdl_accounts)) {
        const int id = a->get_int(QStringLiteral("account_id"));
        const int revision = a->get_int(QStringLiteral("revision_id"));
        const QString expected = id == 7 ? QStringLiteral("Remote") : revision == 1 ? QStringLiteral("Local") : QStringLiteral("Edited");
        QCOMPARE(a->get_string(QStringLiteral("surname")), expected);
    }
    QCOMPARE(UDB()->get_account(7)->get_surname(), QStringLiteral("Remote"));
}

// The upload succeeds, the rewrite of the file fails: the next synchronisation
// recognises what went up and sends none of it again.
void tst_cloudops::failed_rewrite_uploads_nothing_twice()
{
    start_linked({syncrecords::account(7, 1, 0), syncrecords::measurement(1, 1, 7, 0)});
    std::unique_ptr<d_account> remote(syncrecords::account(7, 1, 0, {{QStringLiteral("surname"), QStringLiteral("Remote")}}));
    m_server->put(k_email, *remote);

    std::unique_ptr<filesizelimit> limit;
    m_server->set_before_answer([&](int type) {
        if (type == rq_pushdata && !limit)
            limit = std::make_unique<filesizelimit>(4096); // the new file cannot grow past one page
    });
    QSignalSpy updated(UDB(), &udbproxy::database_updated);
    UDB()->check_for_updates();
    QVERIFY(wait_until([&] { return ints(updated).contains(0); }, 8000));
    QVERIFY(limit && limit->isValid());
    limit.reset();
    m_server->set_before_answer(nullptr);
    QVERIFY(wait_idle());
    QCOMPARE(server_summary(), QStringLiteral("A7/1:0 A8/1:0 M1/1@8:0"));
    // the file keeps its records as they were
    QCOMPARE(syncrecords::summary(*file_content()), QStringLiteral("A7/1:0 M1/1@7:0"));

    updated.clear();
    UDB()->check_for_updates();
    QVERIFY(wait_until([&] { return ints(updated).contains(31); }, 8000));
    QVERIFY(wait_idle());
    QCOMPARE(server_summary(), QStringLiteral("A7/1:0 A8/1:0 M1/1@8:0"));
    QCOMPARE(syncrecords::summary(*file_content()), QStringLiteral("A7/1:1 A8/1:1 M1/1@8:1"));
}

void tst_cloudops::stop_commits_every_kept_write_data()
{
    QTest::addColumn<bool>("synchronising");
    QTest::newRow("idle") << false;
    QTest::newRow("during a synchronisation") << true;
}

// The stop hands the last writes over and commits them, cancelling a running
// synchronisation, within the stop's time bound.
void tst_cloudops::stop_commits_every_kept_write()
{
    QFETCH(bool, synchronising);
    start_linked({syncrecords::account(1, 1, 0)});
    QVERIFY(wait_idle());
    std::unique_ptr<d_account> remote(syncrecords::account(2, 1, 0));
    m_server->put(k_email, *remote);
    if (synchronising) {
        const int before = m_server->requests_of(rq_getdata);
        m_server->hold_answers(true);
        UDB()->check_for_updates();
        QVERIFY(wait_held(rq_getdata, before));
        q_account a;
        a.set_surname(QStringLiteral("Kept"));
        UDB()->add_account(&a);
        QVERIFY(wait_until([] { return UDB()->state() == udbproxy::ups_backend_committing; }));
    }
    // written immediately before the stop: still in the proxy's batch
    QVERIFY(UDB()->set_option(QStringLiteral("var_application_language"), 4));
    QElapsedTimer took;
    took.start();
    ucontroller::flush_and_stop();
    QVERIFY(took.elapsed() < 5000);
    QVERIFY(!ucontroller::get_backend());

    const QString path = m_fixture->path();
    QCOMPARE(ucontroller::get_saved_option(path, QStringLiteral("var_application_language")).toInt(), 4);
    udbcontainer file;
    syncrecords::read_file(path, &file);
    QCOMPARE(syncrecords::summary(file), synchronising ? QStringLiteral("A1/1:0 A2/1:0") : QStringLiteral("A1/1:0"));
    if (synchronising) {
        // the kept account; the service's account 2 never arrived
        QCOMPARE(file.mdl_accounts.last()->get_string(QStringLiteral("surname")), QStringLiteral("Kept"));
    }
    m_fixture.reset();
}

QTEST_MAIN(tst_cloudops)
#include "tst_cloudops.moc"
