/*
 * Exercises the legacy database worker and its facade from the test thread. A fixture creates the
 * database files, and an in-memory credential store is installed for secrets. on_worker runs code
 * on the worker's thread and blocks until it is done, so lambdas may capture locals by reference.
 * The tests cover loading and closing files, option reads and defaults, where secrets end up, the
 * Base64 and digest helpers, and transactions as seen from other threads' connections. They also
 * cover how worker signals are relayed, the facade's pending cloud result, share and
 * unsynchronised-measurement queries, and queued invocation of the worker's slots.
 */
#include "legacy/account.h"
#include "legacy/cloud_account.h"
#include "legacy/dbconnections.h"
#include "legacy/dbinterface.h"
#include "legacy/dbworker.h"
#include "legacy/legacy_metatypes.h"
#include "legacy/measurement.h"
#include "legacy/option.h"
#include "legacy/user_chemical.h"
#include "legacyfixture.h"
#include "support/logcapture.h"
#include "support/memorycredentialstore.h"
#include "support/queuedspy.h"

#include <QSqlQuery>
#include <QtTest>

#include <functional>

using namespace legacy;

namespace {

dbinterface* facade()
{
    return dbinterface::instance();
}

dbworker* worker()
{
    return dbinterface::instance()->worker();
}

// Runs f on the worker thread and waits for it.
void on_worker(const std::function<void()>& f)
{
    // BlockingQueuedConnection makes the caller wait until f has run in the worker's event loop.
    // Calling this from the worker thread itself would deadlock.
    QMetaObject::invokeMethod(worker(), f, Qt::BlockingQueuedConnection);
}

QString all_option_values()
{
    // Uses the calling thread's connection to the customer file. Every options row is joined as a
    // key=value line, so one substring test covers every stored value.
    QSqlQuery q(dbconnections::database(QStringLiteral("customer")));
    QStringList values;
    q.exec(QStringLiteral("SELECT key || '=' || value FROM options"));
    while (q.next())
        values << q.value(0).toString();
    return values.join(QLatin1Char('\n'));
}

} // namespace

// The worker on its own thread and the facade around it: database files,
// options and their secrets, relayed signals, the pending result and the reads.
class tst_legacy_worker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void load_database_data();
    void load_database();
    void reload_and_close();
    void second_customer_file_gets_its_tables();
    void database_location_resolves_relative_paths();
    void options_data();
    void options();
    void secrets_never_reach_rows_logs_or_signals();
    void old_plain_secret_row_is_moved();
    void secrets_without_store_stay_in_memory();
    void b64_and_digest();
    void reads_beside_a_worker_transaction();
    void transaction_statements_follow_rollback_and_reload();
    void reader_thread_closes_its_connection_at_its_end();
    void worker_signals_are_relayed_once();
    void pending_result_and_timed_wait();
    void shares_and_unsynchronised_measurements();
    void every_slot_can_be_queued();

private:
    std::unique_ptr<legacyfixture> m_fx;
    // The same object is handed to credentialstore::install, so tests can switch its availability
    // and inspect the entries the worker writes.
    std::shared_ptr<memorycredentialstore> m_store;
};

void tst_legacy_worker::initTestCase()
{
    m_store = std::make_shared<memorycredentialstore>();
    // Installed before the fixture is built, and removed in cleanupTestCase only after the fixture
    // is destroyed.
    credentialstore::install(m_store);
    m_fx = std::make_unique<legacyfixture>();
    QVERIFY(m_fx->isValid());
}

void tst_legacy_worker::init()
{
    m_store->set_available(true);
    // Each test starts with an available, empty store and empty options, accounts, measurements
    // and cloud_accounts tables; user_chemicals is not cleared.
    m_store->clear();
    QVERIFY(legacyfixture::exec(QStringLiteral("customer"),
                                QStringLiteral("DELETE FROM options;\nDELETE FROM accounts;\nDELETE FROM measurements;\n"
                                               "DELETE FROM cloud_accounts;\n")));
}

void tst_legacy_worker::cleanupTestCase()
{
    m_fx.reset();
    credentialstore::install(nullptr);
}

void tst_legacy_worker::load_database_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("warning");
    // An empty warning skips the log check; the folder row passes the fixture directory itself as
    // the location.
    QTest::newRow("missing file") << "missing.sqlite" << "[dbworker] Could not find Database extra in file: ";
    QTest::newRow("folder") << "" << "";
    QTest::newRow("not a database") << "junk.sqlite" << "";
}

void tst_legacy_worker::load_database()
{
    QFETCH(QString, location);
    QFETCH(QString, warning);
    const QString path = location.isEmpty() ? m_fx->dir() : m_fx->dir() + QLatin1Char('/') + location;
    if (location == QLatin1String("junk.sqlite")) {
        QFile junk(path);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // 4096 bytes of non-database content give a file that exists but cannot be opened as a
        // database.
        junk.write(QByteArray(4096, 'x'));
    }
    // Delivers queued loaded_database signals from earlier tests, so the spy counts only this
    // test's.
    QCoreApplication::processEvents(); // reports of earlier loads
    QSignalSpy loaded(facade(), &dbinterface::loaded_database);
    // A second attempt shows that a failed load leaves nothing behind that changes the outcome of
    // trying again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        logcapture log(false);
        QVERIFY_EXCEPTION_THROWN(facade()->load_database(QStringLiteral("extra"), path), model_exception<1>);
        if (!warning.isEmpty())
            QCOMPARE(log.count(warning + path), 1);
        QVERIFY(!facade()->database_loaded(QStringLiteral("extra")));
    }
    QCoreApplication::processEvents();
    QCOMPARE(loaded.count(), 0);
}

void tst_legacy_worker::reload_and_close()
{
    QCoreApplication::processEvents();
    QSignalSpy loaded(facade(), &dbinterface::loaded_database);
    logcapture log(false);
    // customer is already loaded. Asking for it with another path is logged and ignored, without
    // an exception and without a loaded signal.
    facade()->load_database(QStringLiteral("customer"), QStringLiteral("/elsewhere.sqlite"));
    QCOMPARE(log.count(QStringLiteral("[dbworker] Trying to re-load database /elsewhere.sqlite")), 1);
    QCoreApplication::processEvents();
    QCOMPARE(loaded.count(), 0);

    const QString copy = m_fx->dir() + QStringLiteral("/second.sqlite");
    QVERIFY(legacyfixture::build(copy, QString()));
    facade()->load_database(QStringLiteral("second"), copy);
    // loaded_database reaches the facade through the event loop, hence QTRY. Its arguments are the
    // name and the path as given.
    QTRY_COMPARE(loaded.count(), 1);
    QCOMPARE(loaded.first(), (QVariantList{QStringLiteral("second"), copy}));
    QVERIFY(facade()->database_loaded(QStringLiteral("second")));
    facade()->close_database(QStringLiteral("second"));
    QVERIFY(!facade()->database_loaded(QStringLiteral("second")));
    facade()->close_database(QStringLiteral("never")); // nothing happens
}

void tst_legacy_worker::second_customer_file_gets_its_tables()
{
    // Closing customer and loading a freshly built file shows the worker creates its tables there
    // before use.
    facade()->close_database(QStringLiteral("customer"));
    const QString other = m_fx->dir() + QStringLiteral("/customer2.sqlite");
    QVERIFY(legacyfixture::build(other, QString()));
    facade()->load_database(QStringLiteral("customer"), other);
    auto a = std::make_shared<account>();
    a->forename = QStringLiteral("Anna");
    bool stored = false;
    // Writes go through the worker's repository on its own thread; the read below uses the facade.
    on_worker([&] { stored = worker()->get_repository<account>()->persist(a); });
    QVERIFY(stored);
    QCOMPARE(facade()->getAccounts().size(), 1);
    QSqlQuery q(dbconnections::database(QStringLiteral("customer")));
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                                  "('accounts','measurements','options','user_chemicals','cloud_accounts')")));
    QVERIFY(q.next());
    // All 5 tables exist in the new file.
    QCOMPARE(q.value(0).toInt(), 5);
    // Drops the query, so the test thread's connection holds no active statement when the file is
    // closed.
    q = QSqlQuery();
    facade()->close_database(QStringLiteral("customer"));
    facade()->load_database(QStringLiteral("customer"), m_fx->customer_path());
    // Back on the fixture file, which init emptied, so it has no accounts.
    QCOMPARE(facade()->getAccounts().size(), 0);
}

void tst_legacy_worker::database_location_resolves_relative_paths()
{
    const QString old = QDir::currentPath();
    // The current directory is changed so the relative name resolves into the fixture directory;
    // it is restored at the end.
    QVERIFY(QDir::setCurrent(m_fx->dir()));
    QVERIFY(legacyfixture::build(QStringLiteral("rel.sqlite"), QString()));
    facade()->load_database(QStringLiteral("rel"), QStringLiteral("rel.sqlite"));
    // false returns the location as it was given, true resolves it against the current directory,
    // and an unknown name gives an empty string.
    QCOMPARE(facade()->database_location(QStringLiteral("rel"), false), QStringLiteral("rel.sqlite"));
    QCOMPARE(facade()->database_location(QStringLiteral("rel"), true), QDir(m_fx->dir()).absoluteFilePath(QStringLiteral("rel.sqlite")));
    QCOMPARE(facade()->database_location(QStringLiteral("none"), true), QString());
    facade()->close_database(QStringLiteral("rel"));
    QVERIFY(QDir::setCurrent(old));
}

void tst_legacy_worker::options_data()
{
    QTest::addColumn<QString>("stored"); // "<none>": no row
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("read");
    QTest::newRow("missing key gives default, no row") << "<none>" << "cloud_port" << "5037";
    // Non-numeric text reads as 0, not as the default. Only 1 reads as an active cloud. The
    // privilege reads 3 although the row holds 1, since no shared account is set. An empty stored
    // value wins over the default.
    QTest::newRow("text that is no number") << "abc" << "cloud_port" << "0";
    QTest::newRow("cloud active 1") << "1" << "var_cloud_active" << "true";
    QTest::newRow("cloud active 2") << "2" << "var_cloud_active" << "false";
    QTest::newRow("cloud active true") << "true" << "var_cloud_active" << "false";
    QTest::newRow("privilege without a shared account") << "1" << "var_shared_privilege" << "3";
    QTest::newRow("empty row is not the default") << "" << "var_cloud_username" << "";
}

void tst_legacy_worker::options()
{
    QFETCH(QString, stored);
    QFETCH(QString, key);
    QFETCH(QString, read);
    if (stored != QLatin1String("<none>"))
        QVERIFY(legacyfixture::exec(QStringLiteral("customer"),
                                    QStringLiteral("INSERT INTO options (key, value) VALUES ('%1', '%2')").arg(key, stored)));
    QString got;
    on_worker([&] {
        // Each key is read through its typed getter: cloud_port as an integer with default 5037,
        // var_cloud_active as a bool, the privilege through var_current_privilege, and the rest as
        // text with the default "default".
        if (key == QLatin1String("cloud_port"))
            got = QString::number(worker()->get_optioni(key, QStringLiteral("5037")));
        else if (key == QLatin1String("var_cloud_active"))
            got = worker()->var_cloud_active() ? QStringLiteral("true") : QStringLiteral("false");
        else if (key == QLatin1String("var_shared_privilege"))
            got = QString::number(worker()->var_current_privilege());
        else
            got = worker()->get_option(key, QStringLiteral("default"));
    });
    QCOMPARE(got, read);
    if (stored == QLatin1String("<none>"))
        QCOMPARE(legacyfixture::option_row(key), QStringLiteral("<no row>"));
}

void tst_legacy_worker::secrets_never_reach_rows_logs_or_signals()
{
    const QString secret = QStringLiteral("5e8d4429dcf0d91fefd5339ec971b1781d339b12122d5eebe1fdfa6b2e1a61e7");
    // Records the worker's option_changed emissions; they are read only after processEvents has
    // delivered them.
    queuedspy changed(worker(), &dbworker::option_changed);
    QSignalSpy synced(facade(), &dbinterface::on_cloud_synchronized);
    logcapture log(false);
    QString back, proxy;
    unsigned int stamp = 0;
    on_worker([&] {
        worker()->set_var_cloud_passwd(secret);
        worker()->set_option(QStringLiteral("proxypasswd"), QStringLiteral("hunter2"));
        worker()->set_option(QStringLiteral("sta_key"), QStringLiteral("k-123"));
        worker()->set_option(QStringLiteral("var_cloud_username"), QStringLiteral("a@example.org"));
        // 3000000000 exceeds the int range. The row holds it as a signed int, 3000000000 -
        // 4294967296 = -1294967296, and the getter gives back the unsigned 3000000000.
        worker()->set_var_timestamp_localcopy(3000000000u);
        // Setting the last check time announces var_cloud_local_sync, and the facade relays
        // on_cloud_synchronized with the same value, 0.
        worker()->set_var_cloud_last_check(0);
        back = worker()->var_cloud_passwd();
        proxy = worker()->get_option(QStringLiteral("proxypasswd"), QString());
        stamp = worker()->var_timestamp_localcopy();
    });
    QCOMPARE(back, secret);
    QCOMPARE(proxy, QStringLiteral("hunter2"));
    QCOMPARE(stamp, 3000000000u);
    QCOMPARE(legacyfixture::option_row(QStringLiteral("var_cloud_remote_timestamp")), QString::number(int(3000000000u)));
    // The password goes to the credential store under the legacy/ prefix and never into an options
    // row; the proxy password gets no row either.
    QVERIFY(m_store->contains(QStringLiteral("legacy/var_cloud_password")));
    QCOMPARE(legacyfixture::option_row(QStringLiteral("var_cloud_password")), QStringLiteral("<no row>"));
    QCOMPARE(legacyfixture::option_row(QStringLiteral("proxypasswd")), QStringLiteral("<no row>"));

    QStringList keys;
    QCoreApplication::processEvents(); // the worker's announcements so far
    for (const auto& args : changed) {
        keys << args.at(0).toString();
        QVERIFY(!args.at(1).toString().contains(secret));
    }
    // Only non-secret keys are announced, in the order they were set. The password, proxy password
    // and sta_key changes emit nothing.
    QCOMPARE(keys, (QStringList{"var_cloud_username", "var_cloud_remote_timestamp", "var_cloud_local_sync"}));
    QTRY_COMPARE(synced.count(), 1);
    QCOMPARE(synced.first().first().toUInt(), 0u);
    // None of the three secret values appears in any log line or in any options value.
    for (const QString& s : {secret, QStringLiteral("hunter2"), QStringLiteral("k-123")}) {
        QVERIFY(!log.all().contains(s));
        QVERIFY(!all_option_values().contains(s));
    }

    // An empty password removes the store entry.
    on_worker([&] { worker()->set_var_cloud_passwd(QString()); });
    QVERIFY(!m_store->contains(QStringLiteral("legacy/var_cloud_password")));
}

void tst_legacy_worker::old_plain_secret_row_is_moved()
{
    // A password kept as a plain options row is moved on first read. The value goes to the store,
    // and the row stays with an empty value, which option_row returns as an empty string rather
    // than as no row.
    QVERIFY(legacyfixture::exec(QStringLiteral("customer"),
                                QStringLiteral("INSERT INTO options (key, value) VALUES ('var_cloud_password', 'abc123')")));
    QString first, second;
    on_worker([&] { first = worker()->var_cloud_passwd(); });
    QCOMPARE(first, QStringLiteral("abc123"));
    QCOMPARE(m_store->value(QStringLiteral("legacy/var_cloud_password")), QStringLiteral("abc123"));
    QCOMPARE(legacyfixture::option_row(QStringLiteral("var_cloud_password")), QString());
    // The second read is served from the store, since the row is now empty.
    on_worker([&] { second = worker()->var_cloud_passwd(); });
    QCOMPARE(second, QStringLiteral("abc123"));
}

void tst_legacy_worker::secrets_without_store_stay_in_memory()
{
    // With the store unavailable, a secret lives only in the worker's memory. It reads back, one
    // warning is logged without the value, and no row is written.
    m_store->set_available(false);
    logcapture log(false);
    QString back;
    on_worker([&] {
        worker()->set_option(QStringLiteral("sta_secret"), QStringLiteral("s3cr3t"));
        back = worker()->get_option(QStringLiteral("sta_secret"), QString());
    });
    QCOMPARE(back, QStringLiteral("s3cr3t"));
    QCOMPARE(log.count(QStringLiteral("credential store unavailable")), 1);
    QVERIFY(!log.all().contains(QStringLiteral("s3cr3t")));
    QCOMPARE(legacyfixture::option_row(QStringLiteral("sta_secret")), QStringLiteral("<no row>"));
    // Restores availability and clears the in-memory secret, so later tests start without it.
    m_store->set_available(true);
    on_worker([&] { worker()->set_option(QStringLiteral("sta_secret"), QString()); });
}

void tst_legacy_worker::b64_and_digest()
{
    // Encoding works on the UTF-8 bytes of the text, and decoding turns the bytes back into text.
    QCOMPARE(dbworker::b64encode(QStringLiteral("é")), QStringLiteral("w6k="));
    QCOMPARE(dbworker::b64decode(QStringLiteral("w6k=")), QStringLiteral("é"));
    QCOMPARE(dbworker::b64decode(QStringLiteral("bWFyaWU=")), QStringLiteral("marie"));
    // sha256_hex gives the lowercase hex SHA-256 of the text.
    QCOMPARE(dbworker::sha256_hex(QStringLiteral("abc")),
             QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

void tst_legacy_worker::reads_beside_a_worker_transaction()
{
    auto a = std::make_shared<account>();
    // The account is committed before the transaction opens, so other connections can see it.
    on_worker([&] { worker()->get_repository<account>()->persist(a); });
    logcapture log(false);
    on_worker([&] {
        // The transaction is still open when this call returns, holding 50 uncommitted inserts.
        dbworker::begin_transaction();
        for (int i = 0; i < 50; ++i) {
            measurement m;
            m.account_id = a->id;
            worker()->get_repository<measurement>()->persist(&m);
        }
    });
    // The test thread reads through its own connection. It sees the committed account but not the
    // uncommitted measurements, and the read does not block on a lock.
    QCOMPARE(facade()->getAccounts().size(), 1); // read while the worker's transaction is open
    QCOMPARE(facade()->getMeasurements(a->id).size(), 0);
    on_worker([] { dbworker::commit_transaction(); });
    QCOMPARE(facade()->getMeasurements(a->id).size(), 50);
    // Neither read may log a lock message or any warning at all.
    QCOMPARE(log.count(QStringLiteral("locked")), 0);
    QCOMPARE(log.warnings(), QStringList());
}

// A worker transaction prepares its statements once: a rolled-back write stays
// undone, and when the customer file is closed inside a transaction and another
// one loaded, the statements are prepared again for the new file.
void tst_legacy_worker::transaction_statements_follow_rollback_and_reload()
{
    auto a = std::make_shared<account>();
    bool stored = false;
    on_worker([&] { stored = worker()->get_repository<account>()->persist(a); });
    QVERIFY(stored);
    // Runs n inserts in one worker transaction and checks each row exists under its new id, then
    // commits or rolls back. It returns false if any persist or lookup failed.
    const auto add_measurements = [&](int n, bool commit) {
        // Shadows the outer stored; the lambda passed to on_worker captures this one.
        bool stored = true;
        on_worker([&] {
            dbworker::begin_transaction();
            for (int i = 0; i < n; ++i) {
                auto m = std::make_shared<measurement>();
                m->account_id = a->id;
                m->value = i;
                // persist stands left of && so it runs even after an earlier failure, while a
                // false result stays false.
                stored = worker()->get_repository<measurement>()->persist(m) && stored;
                stored = worker()->get_repository<measurement>()->exists_by({{measurement::ID, QString::number(m->id)}})
                        && stored;
            }
            if (commit)
                dbworker::commit_transaction();
            else
                dbworker::rollback_transaction();
        });
        return stored;
    };
    logcapture log(false);
    // Rolled-back rows stay undone even though each one existed inside the transaction.
    QVERIFY(add_measurements(3, false));
    QCOMPARE(facade()->getMeasurements(a->id).size(), 0);
    QVERIFY(add_measurements(3, true));
    QCOMPARE(facade()->getMeasurements(a->id).size(), 3);

    // a transaction still open when its file is closed: its statements go with it
    on_worker([&] {
        dbworker::begin_transaction();
        measurement m;
        m.account_id = a->id;
        stored = worker()->get_repository<measurement>()->persist(&m);
    });
    QVERIFY(stored);
    facade()->close_database(QStringLiteral("customer"));
    const QString other = m_fx->dir() + QStringLiteral("/customer3.sqlite");
    QVERIFY(legacyfixture::build(other, QString()));
    facade()->load_database(QStringLiteral("customer"), other);
    // Two committed inserts on the new file succeed, so its statements are prepared for it and not
    // reused from the closed file.
    QVERIFY(add_measurements(2, true));
    on_worker([] { dbconnections::release_statements(QStringLiteral("customer")); }); // the closed file's batch
    QCOMPARE(facade()->getMeasurements(a->id).size(), 2);
    QCOMPARE(log.count(QStringLiteral("SQL-Query failed")), 0);

    facade()->close_database(QStringLiteral("customer"));
    facade()->load_database(QStringLiteral("customer"), m_fx->customer_path());
    // The original file still has the 3 rows committed earlier, without the row whose transaction
    // was open when the file was closed.
    QCOMPARE(facade()->getMeasurements(a->id).size(), 3);
}

void tst_legacy_worker::reader_thread_closes_its_connection_at_its_end()
{
    // Sorted, so before and after compare regardless of order.
    QStringList before = QSqlDatabase::connectionNames();
    before.sort();
    int seen = -1;
    QStringList during;
    // QThread::create runs the lambda on a new thread that has no database connection yet.
    std::unique_ptr<QThread> reader(QThread::create([&] {
        seen = facade()->getAccounts().size();
        during = QSqlDatabase::connectionNames();
    }));
    reader->start();
    // Waits at most 10 s. The lambda captures locals by reference, so the thread must finish
    // before they go out of scope.
    QVERIFY(reader->wait(10000));
    QCOMPARE(seen, 0);
    // The facade opens exactly one extra connection for the reader thread.
    QCOMPARE(during.size(), before.size() + 1); // a connection of its own to the customer file
    QStringList after = QSqlDatabase::connectionNames();
    after.sort();
    QCOMPARE(after, before);
}

void tst_legacy_worker::worker_signals_are_relayed_once()
{
    // Delivers earlier queued signals, so each spy counts only the emissions below.
    QCoreApplication::processEvents();
    QSignalSpy loaded(facade(), &dbinterface::loaded_database);
    QSignalSpy imported(facade(), &dbinterface::legacy_database_imported);
    QSignalSpy updated(facade(), &dbinterface::userdata_updated);
    QSignalSpy login(facade(), qOverload<bool>(&dbinterface::on_cloud_login_state));
    // Both overloads of on_cloud_login_state are spied: one emission of the bool form on the
    // worker yields one emission of each at the facade.
    QSignalSpy login_plain(facade(), qOverload<>(&dbinterface::on_cloud_login_state));
    QSignalSpy synced(facade(), &dbinterface::on_cloud_synchronized);
    QSignalSpy shares(facade(), &dbinterface::on_cloud_shares_updated);
    QSignalSpy started(facade(), &dbinterface::on_cloud_operation_started);
    QSignalSpy result(facade(), &dbinterface::on_cloud_result);
    QSignalSpy progress(facade(), &dbinterface::on_cloud_progress);
    QThread* relay_thread = nullptr;
    // DirectConnection runs the lambda in whichever thread emits the facade's signal, which
    // reveals the relaying thread.
    connect(facade(), &dbinterface::on_cloud_result, this, [&] { relay_thread = QThread::currentThread(); },
            Qt::DirectConnection);
    on_worker([] {
        dbworker* w = worker();
        emit w->loaded_database(QStringLiteral("n"), QStringLiteral("l"));
        emit w->legacy_database_imported(1, 2, 3);
        emit w->userdata_updated();
        emit w->on_cloud_login_state(true);
        emit w->on_cloud_synchronized(77);
        emit w->on_cloud_shares_updated();
        emit w->on_cloud_operation_started();
        emit w->on_cloud_result(cloud_result(2, CET_LOGIN_FAILED));
        emit w->on_cloud_progress(512);
    });
    // progress is emitted last, so once it arrives the others have been queued; processEvents then
    // delivers any still pending.
    QTRY_COMPARE(progress.count(), 1);
    QCoreApplication::processEvents();
    for (QSignalSpy* s : {&loaded, &imported, &updated, &login, &login_plain, &synced, &shares, &started, &result})
        QCOMPARE(s->count(), 1);
    QCOMPARE(imported.first(), (QVariantList{1, 2, 3}));
    QCOMPARE(login.first().first().toBool(), true);
    QCOMPARE(result.first().first().value<cloud_result>(), cloud_result(2, CET_LOGIN_FAILED));
    QCOMPARE(progress.first().first().toUInt(), 512u);
    // The facade re-emits in the test thread, not in the worker's.
    QCOMPARE(relay_thread, QThread::currentThread());
    // The lambda captures relay_thread by reference, so it is disconnected before that local goes
    // away.
    disconnect(facade(), &dbinterface::on_cloud_result, this, nullptr);
}

void tst_legacy_worker::pending_result_and_timed_wait()
{
    // Clears any result left by earlier tests, so the wait starts with nothing pending.
    facade()->reset_result();
    QElapsedTimer t;
    t.start();
    QVERIFY(!facade()->wait_for_operation(200));
    // The 150 ms lower bound allows for timer granularity while showing the wait actually blocked.
    QVERIFY(t.elapsed() >= 150);

    on_worker([] { emit worker()->on_cloud_result(cloud_result(1, CET_NONE)); });
    // A result emitted on the worker is stored by the facade and returned by the wait.
    auto r = facade()->wait_for_operation(10000);
    QVERIFY(r);
    QCOMPARE(*r, cloud_result(1, CET_NONE));

    // a report that arrives before getMeasurements() is dropped by it
    on_worker([] { emit worker()->on_cloud_result(cloud_result(2, CET_PROTOCOL)); });
    // The 50 ms wait lets the failure report reach the facade before getMeasurements() runs.
    QTest::qWait(50);
    facade()->getMeasurements();
    QVERIFY(!facade()->wait_for_operation(100));
    // A report that arrives after getMeasurements() is kept and returned.
    on_worker([] { emit worker()->on_cloud_result(cloud_result(1, CET_NONE)); });
    r = facade()->wait_for_operation(10000);
    QVERIFY(r);
    QCOMPARE(r->result, 1);
}

void tst_legacy_worker::shares_and_unsynchronised_measurements()
{
    // Type 1 rows are shares to the local user and type 2 rows are shares by it; type 5 belongs to
    // neither list. Only the first measurement has cloud_status 1.
    QVERIFY(legacyfixture::exec(
        QStringLiteral("customer"),
        QStringLiteral("INSERT INTO cloud_accounts (username, access_level, type) VALUES ('seven', 7, 1), "
                       "('two', 2, 1), ('mine', 3, 2), ('other', 1, 5);\n"
                       "INSERT INTO measurements (account_id, timestamp, dev_serial, scenario_id, parameter_id, value, "
                       "ideal_low, ideal_high, last_edited, operator_app, cloud_status, comment) VALUES "
                       "(1, '', '', 0, 0, 1.0, 0, 0, '', '', 1, ''), (1, '', '', 0, 0, 2.0, 0, 0, '', '', 0, '');\n")));
    const auto to_me = facade()->get_shared_to_me();
    QCOMPARE(to_me.size(), 2);
    QCOMPARE(to_me[0].user, QStringLiteral("seven"));
    // An access_level of 7 reads as ST_NONE, 2 as ST_ADD and 3 as ST_FULL.
    QCOMPARE(to_me[0].level, ST_NONE);
    QCOMPARE(to_me[1].level, ST_ADD);
    const auto by_me = facade()->get_shared_by_me();
    QCOMPARE(by_me.size(), 1);
    QCOMPARE(by_me[0].level, ST_FULL);

    QVERIFY(facade()->get_unsyncd_measurements().isEmpty()); // cloud inactive
    on_worker([] { worker()->set_var_cloud_active(true); });
    // Once the cloud is active, only the row with cloud_status 1 is returned.
    const auto pending = facade()->get_unsyncd_measurements();
    QCOMPARE(pending.size(), 1);
    QCOMPARE(pending.first()->value, 1.0);
}

void tst_legacy_worker::every_slot_can_be_queued()
{
    logcapture log(false);
    dbworker* w = worker();
    const QString tmp = m_fx->dir() + QStringLiteral("/queued.sqlite");
    QVERIFY(legacyfixture::build(tmp, QString()));
    // invokeMethod by name returns false when no invokable with those argument types exists. So
    // each check proves that the slot is callable through the meta-object system, including both
    // get_optioni overloads.
    QVERIFY(QMetaObject::invokeMethod(w, "initialize", Qt::QueuedConnection));
    QVERIFY(QMetaObject::invokeMethod(w, "set_option", Qt::QueuedConnection, Q_ARG(QString, "queued"), Q_ARG(QString, "1")));
    QVERIFY(QMetaObject::invokeMethod(w, "set_optioni", Qt::QueuedConnection, Q_ARG(QString, "queued_i"), Q_ARG(int, 2)));
    QVERIFY(QMetaObject::invokeMethod(w, "get_option", Qt::QueuedConnection, Q_ARG(QString, "queued"), Q_ARG(QString, "")));
    QVERIFY(QMetaObject::invokeMethod(w, "get_optioni", Qt::QueuedConnection, Q_ARG(QString, "queued"), Q_ARG(int, 0)));
    QVERIFY(QMetaObject::invokeMethod(w, "get_optioni", Qt::QueuedConnection, Q_ARG(QString, "queued"), Q_ARG(QString, "0")));
    QVERIFY(QMetaObject::invokeMethod(w, "load_database", Qt::QueuedConnection, Q_ARG(QString, "queued"), Q_ARG(QString, tmp)));
    QVERIFY(QMetaObject::invokeMethod(w, "database_loaded", Qt::QueuedConnection, Q_ARG(QString, "queued")));
    QVERIFY(QMetaObject::invokeMethod(w, "close_database", Qt::QueuedConnection, Q_ARG(QString, "queued")));
    QVERIFY(QMetaObject::invokeMethod(w, "set_timers", Qt::QueuedConnection, Q_ARG(bool, true)));
    QVERIFY(QMetaObject::invokeMethod(w, "set_timers", Qt::QueuedConnection, Q_ARG(bool, false)));
    QVERIFY(QMetaObject::invokeMethod(w, "onUpdateTimer", Qt::QueuedConnection));
    QVERIFY(QMetaObject::invokeMethod(w, "onCloudTimer", Qt::QueuedConnection));
    // Queueing a cloud_result argument needs its metatype to be registered.
    QVERIFY(QMetaObject::invokeMethod(facade(), "on_cloud_result_", Qt::QueuedConnection,
                                      Q_ARG(cloud_result, cloud_result(1, CET_NONE))));
    // Queued calls to the worker run in posting order, so the blocking call returns only after
    // them.
    on_worker([] {}); // every queued call above has run
    // QTRY spins the test thread's event loop, which also delivers the queued on_cloud_result_
    // call to the facade.
    QTRY_COMPARE(legacyfixture::option_row(QStringLiteral("queued_i")), QStringLiteral("2"));
    // The queued database was loaded and then closed again, so it no longer counts as loaded.
    QVERIFY(!facade()->database_loaded(QStringLiteral("queued")));
    QCOMPARE(log.warnings(), QStringList());
}

QTEST_GUILESS_MAIN(tst_legacy_worker)
#include "tst_legacy_worker.moc"
