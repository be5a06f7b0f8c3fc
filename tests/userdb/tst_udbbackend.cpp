// The user-database service and its worker thread: load, create, commit,
// change masks, the resynchronisation timer and batches that meet a
// synchronisation.
#include "support/queuedspy.h"
#include "support/udbworkerfixture.h"

#include "userdb/d_option.h"
#include "userdb/ucontroller.h"
#include "userdb/udb_exception.h"
#include "userdb/udbbackend.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"
#include "userdb/udbsqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

using namespace udbrecords;

namespace {

// Turns a spy's record into the first argument of each emission, as int and in emission order, so
// that state_changed emissions of 1 then 2 become {1, 2}. An empty spy gives an empty list, and
// QVariant::toInt yields 0 for an argument that does not convert.
QList<int> ints(const QList<QList<QVariant>>& spy)
{
    QList<int> out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toInt();
    return out;
}

// the worker's running resync timers, counted on the worker's thread that owns them
int resync_timers(const udbworkerfixture& f)
{
    // n is read only after on_worker returns, so the count relies on on_worker having run the
    // lambda by then, as the other tests also assume.
    int n = 0;
    f.on_worker([&] {
        // findChildren searches recursively by object name, and only active timers are counted, so
        // a stopped "resync" timer that is still a child adds nothing.
        for (QTimer* t : f.backend()->findChildren<QTimer*>(QStringLiteral("resync")))
            n += t->isActive() ? 1 : 0;
    });
    return n;
}

} // namespace

// Each private slot is one test function; by QtTest convention a slot ending in _data fills the
// rows that the slot of the same name without that suffix reads with QFETCH.
class tst_udbbackend : public QObject
{
    Q_OBJECT

private slots:
    void service_lifecycle();
    void language_tables_data();
    void language_tables();
    void proxy_per_thread_ends_with_thread();

    void load_existing_file();
    void load_failure_data();
    void load_failure();
    void create_missing_and_existing_file();
    void commit_masks_and_resync_timer_data();
    void commit_masks_and_resync_timer();
    void empty_batch_changes_nothing();
    void failed_commit_is_error_state();
    void locked_file_refuses_batch_unchanged();
    void batch_meeting_sync_start_is_kept_data();
    void batch_meeting_sync_start_is_kept();
    void kept_batches_commit_before_later_ones();
};

void tst_udbbackend::service_lifecycle()
{
    // Must hold before any fixture exists: no backend is registered until udbworkerfixture brings
    // one up, and the next check expects one afterwards.
    QVERIFY(!ucontroller::get_backend());
    udbworkerfixture f;
    QVERIFY(f.backend());
    // the worker creates its master on its own thread: read it under the copy lock
    QVERIFY(wait_until([&] {
        f.backend()->lock_copy();
        const bool created = f.backend()->get_data() != nullptr;
        f.backend()->unlock_copy();
        return created;
    }));
    // While the fixture's instance is alive, a further initialize must throw udb_exception with
    // type 7 and the message below; QFAIL is reached only if nothing was thrown.
    try {
        ucontroller::initialize();
        QFAIL("second initialize accepted");
    } catch (const udb_exception& e) {
        QCOMPARE(int(e.etype()), 7);
        QCOMPARE(e.message(), QStringLiteral("uctrlstatic already instantiated"));
    }
    QCOMPARE(f.backend()->thread()->objectName(), QStringLiteral("udbbackend"));
    QCOMPARE(ucontroller::get_version(), QStringLiteral("1.0.1.1"));
}

// Ids 27 and -1 expect the same pair as id 1, so a lookup outside the table gives "en" and
// "English" rather than an empty string.
void tst_udbbackend::language_tables_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << "en" << "English";
    QTest::newRow("18") << 18 << "br" << "Brazilian";
    QTest::newRow("20") << 20 << "cz" << "Czech";
    QTest::newRow("26") << 26 << "th" << "Thai";
    QTest::newRow("27 out of range") << 27 << "en" << "English";
    QTest::newRow("negative") << -1 << "en" << "English";
}

void tst_udbbackend::language_tables()
{
    QFETCH(int, id);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(ucontroller::get_language_code(id), code);
    QCOMPARE(ucontroller::get_language_name(id), name);
}

void tst_udbbackend::proxy_per_thread_ends_with_thread()
{
    udbworkerfixture f;
    // QPointer becomes null when the proxy object is destroyed, which lets the check after the
    // block see whether the proxy ended with its thread without touching a dangling pointer.
    QPointer<udbproxy> other;
    {
        proxythread t;
        // UDB() called on the other thread must give that thread its own proxy, distinct from the
        // main thread's and still unloaded.
        t.run([&] { other = UDB(); });
        QVERIFY(other);
        QVERIFY(other != UDB());
        QCOMPARE(other->state(), udbproxy::ups_unloaded);
    }
    QVERIFY(!other);
}

void tst_udbbackend::load_existing_file()
{
    udbworkerfixture f;
    udbcontainer content;
    content.mdl_accounts << account(1, 1, QStringLiteral("Anna"), QStringLiteral("Smith"));
    content.mdl_options << option(QStringLiteral("var_cloud_active"), 0);
    f.write_file(&content);
    // the worker creates its master on its own thread: read it under the copy lock
    QVERIFY(wait_until([&] {
        f.backend()->lock_copy();
        const bool created = f.backend()->get_data() != nullptr;
        f.backend()->unlock_copy();
        return created;
    }));

    // The spy is attached before load_database is invoked so no emission is missed; invoking by
    // name on an object of another thread queues the call, hence the wait that follows.
    queuedspy states(f.backend(), &udbbackend::state_changed);
    QMetaObject::invokeMethod(f.backend(), "load_database", Q_ARG(QString, f.path()));
    QVERIFY(wait_until([&] { return states.size() == 2; }));
    QCOMPARE(ints(states), (QList<int>{1, 2})); // a fresh worker does not announce 0
    QCOMPARE(f.backend()->get_sql_database_path(), f.path());
    f.backend()->lock_copy();
    QCOMPARE(f.backend()->get_data()->mdl_accounts.size(), 1);
    f.backend()->unlock_copy();

    // Cleared so that the second load's sequence is compared on its own; loading the same path
    // again is expected to announce 0 before 1 and 2.
    states.clear();
    QMetaObject::invokeMethod(f.backend(), "load_database", Q_ARG(QString, f.path()));
    QVERIFY(wait_until([&] { return states.size() == 3; }));
    QCOMPARE(ints(states), (QList<int>{0, 1, 2}));
    f.backend()->lock_copy();
    QCOMPARE(f.backend()->get_data()->mdl_accounts.size(), 1); // replaced, not appended
    f.backend()->unlock_copy();
}

// setup decides what lies at the path: nothing ("none"), a directory ("folder"), or 4096 bytes of
// 'x' ("garbage"). For "garbage" only the message prefix is checked, since the text after the
// statement is not pinned.
void tst_udbbackend::load_failure_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message"); // the path follows it

    QTest::newRow("missing file") << "none" << 1 << "UDB database file not found: ";
    QTest::newRow("a folder that cannot be opened") << "folder" << 2 << "UDB database file could not be opened: ";
    QTest::newRow("not a database") << "garbage" << 2 << "USQL Failed to prepare(): SELECT key, value FROM options";
}

void tst_udbbackend::load_failure()
{
    QFETCH(QString, setup);
    QFETCH(int, kind);
    QFETCH(QString, message);

    udbworkerfixture f;
    if (setup == "folder") {
        // mkpath creates a directory at the database path itself, so a file of that name cannot
        // exist there.
        QVERIFY(QDir().mkpath(f.path()));
    } else if (setup == "garbage") {
        QFile file(f.path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is closed when QFile leaves this branch, so the bytes are on disk before
        // load_database runs.
        file.write(QByteArray(4096, 'x'));
    }
    queuedspy states(f.backend(), &udbbackend::state_changed);
    QMetaObject::invokeMethod(f.backend(), "load_database", Q_ARG(QString, f.path()));
    QVERIFY(wait_until([&] { return states.size() == 2; }));
    QCOMPARE(ints(states), (QList<int>{1, 4}));
    const udb_exception e = f.backend()->get_error();
    QCOMPARE(int(e.etype()), kind);
    if (setup == "garbage")
        QVERIFY2(e.message().startsWith(message), qPrintable(e.message()));
    else
        QCOMPARE(e.message(), message + f.path());
    // After a failed load, commit_data must refuse a batch by returning false, and the existence
    // of the path must not change: for "none" no file may be created.
    udbcontainer batch;
    batch.mdl_options << option(QStringLiteral("k"), 1);
    QVERIFY(!f.backend()->commit_data(&batch));
    QCOMPARE(QFileInfo::exists(f.path()), setup != "none");
}

void tst_udbbackend::create_missing_and_existing_file()
{
    udbworkerfixture f;
    queuedspy states(f.backend(), &udbbackend::state_changed);
    // On a missing path, create_database is expected to announce 1 then 2 and leave the file
    // behind; a second call on the now existing path must end in 4 with the "already exists"
    // message.
    QMetaObject::invokeMethod(f.backend(), "create_database", Q_ARG(QString, f.path()));
    QVERIFY(wait_until([&] { return states.size() == 2; }));
    QCOMPARE(ints(states), (QList<int>{1, 2}));
    QVERIFY(QFile::exists(f.path()));

    states.clear();
    QMetaObject::invokeMethod(f.backend(), "create_database", Q_ARG(QString, f.path()));
    QVERIFY(wait_until([&] { return states.size() == 3; }));
    QCOMPARE(ints(states), (QList<int>{0, 1, 4}));
    QCOMPARE(f.backend()->get_error().message(),
             QStringLiteral("UDB database file already exists: ") + f.path());
}

// Each row pairs what the batch holds with the database_updated argument the test expects and with
// the number of resync timers running right after the commit: accounts with measurements give 6
// and one timer, options alone give 1 and none.
void tst_udbbackend::commit_masks_and_resync_timer_data()
{
    QTest::addColumn<bool>("accounts");
    QTest::addColumn<bool>("options");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("timers");
    QTest::newRow("accounts and measurements") << true << false << 6 << 1;
    QTest::newRow("options only") << false << true << 1 << 0;
}

void tst_udbbackend::commit_masks_and_resync_timer()
{
    QFETCH(bool, accounts);
    QFETCH(bool, options);
    QFETCH(int, mask);
    QFETCH(int, timers);
    udbworkerfixture f;
    QVERIFY(f.load_main_proxy());
    queuedspy states(f.backend(), &udbbackend::state_changed);
    queuedspy updates(f.backend(), &udbbackend::database_updated);

    udbcontainer batch;
    if (accounts) {
        batch.mdl_accounts << account(7, 1, QStringLiteral("Anna"), QStringLiteral("Smith"));
        batch.mdl_measurements << measurement(1, 1, -7) << measurement(2, 1, -7);
    }
    if (options)
        batch.mdl_options << option(QStringLiteral("var_operator_user_name"), QStringLiteral("Jo"));
    // commit_data returning true means the hand-over was accepted; the commit itself runs on the
    // worker, announced as 3 then 2 with exactly one database_updated.
    QVERIFY(f.backend()->commit_data(&batch));
    QVERIFY(!batch.empty()); // the caller keeps its container
    QVERIFY(wait_until([&] { return updates.size() == 1; }));
    QCOMPARE(ints(updates), QList<int>{mask});
    QCOMPARE(ints(states), (QList<int>{3, 2}));
    QCOMPARE(resync_timers(f), timers);

    // the resync finds the cloud inactive: no state change, nothing stored
    QTest::qWait(1200);
    // Within the 1200 ms wait any timer started by the commit has fired and none remains active.
    QCOMPARE(resync_timers(f), 0);
    QCOMPARE(states.size(), 2);
    QCOMPARE(updates.size(), 1);
    f.backend()->lock_copy();
    QVERIFY(f.backend()->get_data()->get_option(QStringLiteral("var_cloud_local_timestamp")).isNull());
    if (accounts) {
        // ids were assigned and the measurements follow the new account
        QCOMPARE(f.backend()->get_data()->mdl_accounts.first()->get_int(QStringLiteral("account_id")), 1);
        QCOMPARE(f.backend()->get_data()->mdl_measurements.at(1)->get_int(QStringLiteral("account_id")), 1);
    }
    f.backend()->unlock_copy();

    // and the rows are in the file
    udbcontainer reread;
    // A separate udbsqlite over the same path, run on the worker, reads the file back, so the
    // counts below check what was written to disk and not only the master copy.
    f.on_worker([&] {
        udbsqlite sql(&reread, f.path(), false);
        sql.load_data();
    });
    QCOMPARE(reread.mdl_measurements.size(), accounts ? 2 : 0);
    QCOMPARE(reread.mdl_options.size(), options ? 1 : 0);
}

void tst_udbbackend::empty_batch_changes_nothing()
{
    udbworkerfixture f;
    QVERIFY(f.load_main_proxy());
    queuedspy states(f.backend(), &udbbackend::state_changed);
    queuedspy updates(f.backend(), &udbbackend::database_updated);
    udbcontainer batch;
    // An empty batch is still accepted (true), yet it must produce neither a state change nor a
    // database_updated.
    QVERIFY(f.backend()->commit_data(&batch));
    f.on_worker([] {}); // the queued commit has run
    QCoreApplication::processEvents(); // and whatever it announced has arrived
    QCOMPARE(states.size(), 0);
    QCOMPARE(updates.size(), 0);
}

void tst_udbbackend::failed_commit_is_error_state()
{
    udbworkerfixture f;
    QVERIFY(f.load_main_proxy());
    queuedspy states(f.backend(), &udbbackend::state_changed);
    queuedspy updates(f.backend(), &udbbackend::database_updated);
    udbcontainer batch;
    auto* incomplete = new d_account(); // every column null: the file refuses it
    incomplete->set(QStringLiteral("account_id"), 0);
    incomplete->set(QStringLiteral("revision_id"), 1);
    batch.mdl_accounts << incomplete;
    // The hand-over is accepted; the failure comes later on the worker, announced as 3 then 4,
    // with error type 2 and no update.
    QVERIFY(f.backend()->commit_data(&batch));
    QVERIFY(wait_until([&] { return states.size() == 2; }));
    QCOMPARE(ints(states), (QList<int>{3, 4}));
    QCOMPARE(updates.size(), 0);
    QCOMPARE(int(f.backend()->get_error().etype()), 2);
    // The same container is offered again; in the error state commit_data refuses it by returning
    // false.
    QVERIFY(!f.backend()->commit_data(&batch));
}

void tst_udbbackend::batch_meeting_sync_start_is_kept_data()
{
    QTest::addColumn<int>("opstatus");
    QTest::newRow("synchronisation succeeds") << 0;
    QTest::newRow("synchronisation fails") << 1;
}

// A hand-over accepted in state 2 whose commit runs after a synchronisation
// has started is committed once the synchronisation is over.
// Another connection holds the write lock: the batch is refused as a failed
// write, nothing of it reaches the file or the master, and once the lock is
// gone a reload and the next commit succeed.
void tst_udbbackend::locked_file_refuses_batch_unchanged()
{
    udbworkerfixture f;
    QVERIFY(f.load_main_proxy());
    // Returns the file's raw bytes, or an empty array if it cannot be opened, so the snapshot
    // taken below can show that the refused batch left the file untouched.
    auto bytes = [&f] {
        QFile file(f.path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    const QString locker_name = QStringLiteral("locker");
    {
        // A separately named connection runs BEGIN IMMEDIATE, which in SQLite takes the write lock
        // and keeps other connections from writing to the file until the transaction ends.
        QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), locker_name);
        locker.setDatabaseName(f.path());
        QVERIFY(locker.open());
        QSqlQuery lock(locker);
        QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));

        queuedspy states(f.backend(), &udbbackend::state_changed);
        udbcontainer batch;
        batch.mdl_accounts << account(0, 1, QStringLiteral("Anna"), QStringLiteral("Smith"));
        batch.mdl_options << option(QStringLiteral("var_operator_user_name"), QStringLiteral("Jo"));
        QVERIFY(f.backend()->commit_data(&batch));
        // Only the presence of 4 is checked, not the whole sequence, and the wait is given a 20000
        // limit instead of the default used elsewhere.
        QVERIFY(wait_until([&] { return ints(states).contains(4); }, 20000));
        QCOMPARE(int(f.backend()->get_error().etype()), 2);
        int accounts = -1;
        QVariant name;
        // The master is read on the worker thread; neither the account nor the option of the
        // refused batch may appear there.
        f.on_worker([&] {
            accounts = f.backend()->get_data()->mdl_accounts.size();
            name = f.backend()->get_data()->get_option(QStringLiteral("var_operator_user_name"));
        });
        QCOMPARE(accounts, 0);
        QVERIFY(name.isNull());
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
    }
    // removeDatabase comes after the block so the QSqlDatabase and QSqlQuery handles are destroyed
    // first, since Qt warns when a connection is removed while handles to it are still alive.
    QSqlDatabase::removeDatabase(locker_name);
    QCOMPARE(bytes(), before);

    // Reloading through the main proxy must reach ups_ready again, and a set_option must then end
    // up in the file, which is polled through get_saved_option.
    UDB()->source_sqlite(f.path());
    QVERIFY(wait_until([] { return UDB()->state() == udbproxy::ups_ready; }));
    QVERIFY(UDB()->set_option(QStringLiteral("var_operator_user_name"), QStringLiteral("Jo")));
    QVERIFY(wait_until([f = &f] { return ucontroller::get_saved_option(f->path(), QStringLiteral("var_operator_user_name")).toString() == QStringLiteral("Jo"); }));
}

void tst_udbbackend::batch_meeting_sync_start_is_kept()
{
    QFETCH(int, opstatus);
    udbworkerfixture f;
    QVERIFY(f.load_main_proxy());
    queuedspy states(f.backend(), &udbbackend::state_changed);
    queuedspy updates(f.backend(), &udbbackend::database_updated);

    // The semaphore starts at zero, so the first queued lambda blocks the worker's event loop
    // until release; cc_sync_started and the commit hand-over queue behind it and run in that
    // order.
    QSemaphore hold;
    QMetaObject::invokeMethod(f.backend(), [&] { hold.acquire(); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(f.backend(), "cc_sync_started", Qt::QueuedConnection);
    udbcontainer batch;
    batch.mdl_accounts << account(0, 1, QStringLiteral("Anna"), QStringLiteral("Smith"));
    // At this point the worker has not yet processed cc_sync_started, so commit_data accepts the
    // batch; its commit then runs after the synchronisation has started.
    QVERIFY(f.backend()->commit_data(&batch)); // still state 2 here
    hold.release();
    f.on_worker([] {});
    // on_worker has drained the queue, and the batch is expected to be held with the backend in
    // ubs_committing.
    QCOMPARE(f.backend()->get_state(), udbbackend::ubs_committing);

    // Ending the synchronisation must first announce 31 on success or 0 on failure, then 2 for the
    // held batch, without any state 4, and return to ubs_loaded.
    QMetaObject::invokeMethod(f.backend(), "cc_sync_finished", Q_ARG(int, opstatus), Q_ARG(qint64, 0));
    QVERIFY(wait_until([&] { return updates.size() == 2; }));
    QCOMPARE(ints(updates), (QList<int>{opstatus == 0 ? 31 : 0, 2}));
    QVERIFY(!ints(states).contains(4));
    QCOMPARE(f.backend()->get_state(), udbbackend::ubs_loaded);

    udbcontainer reread;
    f.on_worker([&] {
        udbsqlite sql(&reread, f.path(), false);
        sql.load_data();
    });
    QCOMPARE(reread.mdl_accounts.size(), 1);
    QCOMPARE(reread.mdl_accounts.first()->get_string(QStringLiteral("surname")), QStringLiteral("Smith"));

    // the main proxy followed: its copy lists the account
    QVERIFY(wait_until([] { return UDB()->state() == udbproxy::ups_ready && UDB()->get_accounts().size() == 1; }));
}

// A batch that reaches the worker after a synchronisation has ended but before
// the kept batches were committed is committed after them, so the later value
// of an option wins.
void tst_udbbackend::kept_batches_commit_before_later_ones()
{
    udbworkerfixture f;
    QVERIFY(f.load_main_proxy());
    queuedspy updates(f.backend(), &udbbackend::database_updated);
    const QString key = QStringLiteral("selected_account_id");

    QSemaphore hold;
    QMetaObject::invokeMethod(f.backend(), [&] { hold.acquire(); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(f.backend(), "cc_sync_started", Qt::QueuedConnection);
    udbcontainer earlier;
    earlier.mdl_options << option(key, QStringLiteral("1"));
    QVERIFY(f.backend()->commit_data(&earlier));
    hold.release();
    f.on_worker([] {});
    QCOMPARE(f.backend()->get_state(), udbbackend::ubs_committing);

    // the synchronisation fails and a later hand-over arrives at once
    f.on_worker([&] {
        // Both calls run within one task on the worker, so the later batch arrives before the held
        // earlier batch has been committed.
        f.backend()->cc_sync_finished(1, 0);
        udbcontainer later;
        later.mdl_options << option(key, QStringLiteral("2"));
        f.backend()->commit_data_slot(new udbcontainer(&later));
    });
    QVERIFY(wait_until([&] { return updates.size() == 3; }));
    // 0 comes from the failed synchronisation, then two 1s: the earlier held batch, then the later
    // one. Since the later one commits last, "2" must win both in the master and in the file.
    QCOMPARE(ints(updates), (QList<int>{0, 1, 1}));
    f.on_worker([] {}); // nothing else queued runs a commit
    QCOMPARE(f.backend()->get_state(), udbbackend::ubs_loaded);
    f.backend()->lock_copy();
    QCOMPARE(f.backend()->get_data()->get_option(key).toString(), QStringLiteral("2"));
    f.backend()->unlock_copy();
    // Read directly from the file through udbsqlite, independent of the master copy checked above.
    QCOMPARE(udbsqlite::get_saved_option(f.path(), key).toString(), QStringLiteral("2"));
}

// QTEST_GUILESS_MAIN creates a QCoreApplication without a GUI and runs every test slot of
// tst_udbbackend.
QTEST_GUILESS_MAIN(tst_udbbackend)
#include "tst_udbbackend.moc"
