// The per-thread proxy: debounced hand-over, refresh on every thread, reads,
// sorting and search, imports with provisional ids, refused writes and reset.
#include "support/queuedspy.h"
#include "support/udbworkerfixture.h"

#include "model/mdl_exception.h"
#include "userdb/d_account.h"
#include "userdb/d_measurement.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udb_exception.h"
#include "userdb/udbbackend.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"
#include "userdb/udbqdata.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

using namespace udbrecords;

namespace {

// Keeps the list's order, so tests can compare whole orderings.
QList<int> account_ids(const QList<q_account*>& list)
{
    QList<int> ids;
    for (q_account* a : list)
        ids << a->get_account_id();
    return ids;
}

// The object is allocated on the heap and owned by the caller; the tests wrap it in
// QScopedPointer. An id other than 0 is used as a provisional id in imports.
q_account* new_account(const QString& forename, const QString& surname, int id = 0)
{
    auto* a = new q_account();
    a->set_account_id(id);
    a->set_forename(forename);
    a->set_surname(surname);
    return a;
}

q_measurement* new_measurement(int account_id, const QString& comment, int id = 0)
{
    auto* m = new q_measurement();
    m->set_measurement_id(id);
    m->set_account_id(account_id);
    m->set_comment_text(comment);
    // All measurements made here share this fixed time.
    m->set_timestamp(1600000000);
    return m;
}

// the user's accounts of the sort tests: id, forename, surname, time, measurements
void write_sort_fixture(udbworkerfixture& f)
{
    udbcontainer c;
    c.mdl_accounts << account(1, 1, QStringLiteral("anna"), QStringLiteral("smith"), 0, 300)
                   << account(2, 1, QStringLiteral(""), QStringLiteral("Zander"), 0, 100)
                   << account(3, 1, QStringLiteral("Anna"), QStringLiteral("Smith"), 0, 200)
                   << account(4, 1, QStringLiteral("bob"), QString::fromUtf8("\xc3\x84rger"), 0, 400);
    // Owners give account 1 two measurements, account 2 none, account 3 three and account 4 one,
    // e.g. for the measurement-count sort 2, 4, 1, 3.
    const int owners[] = {1, 1, 3, 3, 3, 4};
    const qint64 times[] = {50, 10, 60, 20, 40, 30};
    // Ids 1 to 6 at revision 1, with times from times[] and scenario id 400 plus the owner, so the
    // used scenario ids are 401, 403 and 404.
    for (int i = 0; i < 6; ++i)
        c.mdl_measurements << measurement(i + 1, 1, owners[i], times[i], 400 + owners[i]);
    f.write_file(&c);
}

// one account's measurements at times 100, 200 and 300: one moved by a newer
// revision, one deleted
void write_time_fixture(udbworkerfixture& f)
{
    udbcontainer c;
    c.mdl_accounts << account(1, 1, QStringLiteral("Anna"), QStringLiteral("Smith"));
    // Measurement 3 has two revisions: at time 100 and, newer, at 300. Measurement 4 carries a
    // delete flag, so at time 100 only measurement 1 is found.
    c.mdl_measurements << measurement(1, 1, 1, 100) << measurement(2, 1, 1, 200) << measurement(3, 1, 1, 100)
                       << measurement(3, 2, 1, 300) // a newer revision moved it
                       << measurement(4, 1, 1, 100, 421, 1); // deleted
    f.write_file(&c);
}

bool wait_for_state(udbproxy* p, udbproxy::uproxystate s)
{
    // Polls the proxy's state through wait_until.
    return wait_until([p, s] { return p->state() == s; });
}

} // namespace

class tst_udbproxy : public QObject
{
    Q_OBJECT

private slots:
    void handover_after_last_write_refreshes_every_thread();
    void writes_during_commit_form_next_handover();
    void writes_behind_handover_are_kept();
    void newest_revision_wins_and_deletes_hide();
    void sorted_reads_data();
    void sorted_reads();
    void name_order_follows_renames_data();
    void name_order_follows_renames();
    void search_matches_every_pair();
    void measurements_by_time_follow_every_change();
    void measurements_by_time_without_a_copy_answer_like_a_copy();
    void refresh_matches_a_fresh_copy();
    void import_links_new_and_existing_accounts();
    void imports_in_one_handover_keep_their_accounts();
    void empty_import_commits_nothing();
    void refused_writes_data();
    void refused_writes();
    void write_after_worker_error_reports_it();
    void reset_database_runs_on_worker();
    void cloud_pass_throughs_reach_worker();
};

void tst_udbproxy::handover_after_last_write_refreshes_every_thread()
{
    udbworkerfixture f;
    QVERIFY(f.load_main_proxy());
    udbproxy* main = UDB();
    proxythread other;
    // The other thread's proxy is ready only once it has loaded. Its state is read inside
    // other.run, on that thread's side.
    QVERIFY(wait_until([&] {
        udbproxy::uproxystate s;
        other.run([&] { s = other.proxy()->state(); });
        return s == udbproxy::ups_ready;
    }));

    QMutex lock;
    QList<QPair<QThread*, int>> other_updates;
    other.run([&] {
        // other.context() is the receiver, so the slot runs on the other thread; the mutex guards
        // the list, which that thread writes and this thread reads.
        connect(other.proxy(), &udbproxy::database_updated, other.context(), [&](int mask) {
            QMutexLocker l(&lock);
            other_updates << qMakePair(QThread::currentThread(), mask);
        });
    });
    queuedspy worker_updates(f.backend(), &udbbackend::database_updated);
    QSignalSpy main_updates(main, &udbproxy::database_updated);
    QElapsedTimer clock;
    qint64 handed_over_at = -1;
    // Records only the first time the main proxy reaches ups_handed_over, measured from the clock
    // started just before the second write.
    connect(main, &udbproxy::state_changed, this, [&] {
        if (main->state() == udbproxy::ups_handed_over && handed_over_at < 0)
            handed_over_at = clock.elapsed();
    });

    QScopedPointer<q_account> a(new_account(QStringLiteral("Anna"), QStringLiteral("Smith")));
    QScopedPointer<q_account> b(new_account(QStringLiteral("Bob"), QStringLiteral("Jones")));
    main->add_account(a.data());
    QCOMPARE(main->state(), udbproxy::ups_buffering);
    // The second write comes 30 ms after the first, while the proxy is still buffering.
    QTest::qWait(30);
    clock.start();
    main->add_account(b.data());
    QVERIFY(wait_until([&] { return main_updates.size() == 1; }));
    // The hand-over comes at least 45 ms after the second write, so the quiet period counts from
    // the last write, not the first.
    QVERIFY2(handed_over_at >= 45, qPrintable(QString::number(handed_over_at)));
    // Both proxies receive the same mask, 2.
    QCOMPARE(main_updates.first().first().toInt(), 2);
    QVERIFY(wait_until([&] { QMutexLocker l(&lock); return other_updates.size() == 1; }));
    QTest::qWait(100);
    // After a further 100 ms the worker has still committed once, so both writes went in one
    // hand-over.
    QCOMPARE(worker_updates.size(), 1); // one commit for both writes
    QCOMPARE(other_updates.first().second, 2);
    // The other proxy's signal was delivered on its own thread, not this one.
    QVERIFY(other_updates.first().first != QThread::currentThread());
    QCOMPARE(main->get_accounts().size(), 2);
    int other_count = 0;
    other.run([&] { other_count = other.proxy()->get_accounts().size(); });
    QCOMPARE(other_count, 2);
    QCOMPARE(main->state(), udbproxy::ups_ready);
}

void tst_udbproxy::writes_during_commit_form_next_handover()
{
    udbworkerfixture f;
    QVERIFY(f.load_main_proxy());
    udbproxy* p = UDB();
    QList<int> states;
    QScopedPointer<q_account> late(new_account(QStringLiteral("Late"), QStringLiteral("Writer")));
    connect(p, &udbproxy::state_changed, this, [&] {
        states << p->state();
        // count(6) == 1 limits the late write to the first commit. Without that check, every
        // commit would add another account and the cycle would not end.
        if (p->state() == udbproxy::ups_backend_committing && states.count(6) == 1)
            p->add_account(late.data()); // accepted while the worker commits
    });
    queuedspy worker_updates(f.backend(), &udbbackend::database_updated);
    QScopedPointer<q_account> a(new_account(QStringLiteral("Anna"), QStringLiteral("Smith")));
    p->add_account(a.data());
    QVERIFY(wait_until([&] { return worker_updates.size() == 2 && p->state() == udbproxy::ups_ready; }));
    // Two full hand-over cycles and then the ready state: the write made during the first commit
    // started a second cycle instead of being dropped or refused.
    QCOMPARE(states, (QList<int>{4, 5, 6, 4, 5, 6, 3}));
    QCOMPARE(p->get_accounts().size(), 2);
}

// Writes made after a hand-over, before the worker starts committing it, are
// collected and form the next hand-over: none is refused or lost.
void tst_udbproxy::writes_behind_handover_are_kept()
{
    udbworkerfixture f;
    QVERIFY(f.load_main_proxy());
    udbproxy* p = UDB();
    QSemaphore hold;
    // The worker blocks until hold is released, so the first batch stays handed over while more
    // writes arrive.
    QMetaObject::invokeMethod(f.backend(), [&] { hold.acquire(); }, Qt::QueuedConnection);
    QScopedPointer<q_account> a(new_account(QStringLiteral("Anna"), QStringLiteral("Smith")));
    p->add_account(a.data());
    QVERIFY(p->set_option(QStringLiteral("first"), 1));
    QVERIFY(wait_for_state(p, udbproxy::ups_handed_over));

    // A handed-over proxy still accepts writes.
    QVERIFY(p->writeable());
    QScopedPointer<q_account> b(new_account(QStringLiteral("Bob"), QStringLiteral("Jones")));
    p->add_account(b.data());
    QVERIFY(p->set_option(QStringLiteral("second"), 2));
    QVERIFY(p->set_option(QStringLiteral("first"), 3)); // an option of the batch handed over
    // The proxy already reports the later values, including 3 for a key whose earlier value is in
    // the blocked batch.
    QCOMPARE(p->get_optioni(QStringLiteral("first"), QVariant()), 3);
    QCOMPARE(p->get_optioni(QStringLiteral("second"), QVariant()), 2);
    QCOMPARE(p->state(), udbproxy::ups_handed_over);

    // The spy is created before the release, so it counts both commits.
    queuedspy worker_updates(f.backend(), &udbbackend::database_updated);
    hold.release();
    QVERIFY(wait_until([&] { return worker_updates.size() == 2 && p->state() == udbproxy::ups_ready; }));
    // Bob becomes account 2, so the writes behind the hand-over were committed after the first
    // batch.
    QCOMPARE(account_ids(p->get_accounts()), (QList<int>{1, 2}));
    QCOMPARE(p->get_account(2)->get_forename(), QStringLiteral("Bob"));
    QCOMPARE(p->get_optioni(QStringLiteral("first"), QVariant()), 3);
    QCOMPARE(ucontroller::get_saved_option(f.path(), QStringLiteral("first")).toInt(), 3);
    QCOMPARE(ucontroller::get_saved_option(f.path(), QStringLiteral("second")).toInt(), 2);
}

void tst_udbproxy::newest_revision_wins_and_deletes_hide()
{
    udbworkerfixture f;
    QVERIFY(f.load_main_proxy());
    udbproxy* p = UDB();
    QSignalSpy updates(p, &udbproxy::database_updated);
    // Waits for a refresh beyond the count seen when the lambda is called, and for the proxy to be
    // ready.
    auto commit = [&] {
        const int n = updates.size();
        return wait_until([&] { return updates.size() > n && p->state() == udbproxy::ups_ready; });
    };

    QScopedPointer<q_account> a(new_account(QStringLiteral("Anna"), QStringLiteral("Smith")));
    p->add_account(a.data());
    QVERIFY(commit());
    QScopedPointer<q_measurement> m(new_measurement(1, QStringLiteral("first")));
    p->add_measurement(m.data());
    QVERIFY(commit());
    QCOMPARE(p->get_measurements(1).size(), 1);

    q_account* stored = p->get_account(1);
    stored->set_surname(QStringLiteral("Miller"));
    // Committing an edit raises the revision from 1 to 2.
    p->edit_account(stored);
    QVERIFY(commit());
    QCOMPARE(p->get_account(1)->get_surname(), QStringLiteral("Miller"));
    QCOMPARE(p->get_account(1)->get_revision_id(), 2);

    q_measurement* sm = p->get_measurement(1);
    // The object is flagged at once but stays in the list until the refresh.
    p->delete_measurement(sm);
    QCOMPARE(sm->get_delete_state(), 1); // at once, and still listed until the refresh
    QCOMPARE(p->get_measurements(-1).size(), 1);
    QVERIFY(commit());
    QVERIFY(p->get_measurements(-1).isEmpty());
    // Both revisions of measurement 1, created and deleted, are kept in the history.
    QCOMPARE(p->get_measurement_history(1).size(), 2);

    QScopedPointer<q_measurement> m2(new_measurement(1, QStringLiteral("second")));
    p->add_measurement(m2.data());
    QVERIFY(commit());
    // Deleting the account hides it but not its measurement: the measurement still appears in the
    // list of all (-1), under no account.
    p->delete_account(p->get_account(1));
    QVERIFY(commit());
    QVERIFY(!p->get_account(1));
    QVERIFY(p->get_accounts().isEmpty());
    // the measurement of the deleted account stays listed, under no account
    QCOMPARE(p->get_measurements(-1).size(), 1);
    QVERIFY(p->get_measurements(1).isEmpty());

    // a later revision with delete_state 0 brings the account back
    q_account revived;
    revived.set_account_id(1);
    revived.set_revision_id(3);
    revived.set_surname(QStringLiteral("Miller"));
    // The revision set on the object is 3, yet the stored one is 4. The account's measurement
    // becomes listed under it again.
    p->edit_account(&revived);
    QVERIFY(commit());
    QVERIFY(p->get_account(1));
    QCOMPARE(p->get_account(1)->get_revision_id(), 4);
    QCOMPARE(p->get_measurements(1).size(), 1);
}

void tst_udbproxy::sorted_reads_data()
{
    // ids in expected order; ids joined by | may come in either order
    QTest::addColumn<int>("sort");
    QTest::addColumn<QString>("expected");
    QTest::newRow("stored") << 0 << "1,2,3,4";
    QTest::newRow("id") << 1 << "1,2,3,4";
    QTest::newRow("revision time") << 2 << "2,3,1,4";
    QTest::newRow("full name") << 17 << "2,1|3,4";
    QTest::newRow("measurement count") << 18 << "2,4,1,3";
    QTest::newRow("surname, code-unit order") << 19 << "1|3,2,4";
    // A key that is not one of those listed gives the stored order.
    QTest::newRow("unlisted value") << 5 << "1,2,3,4";
}

void tst_udbproxy::sorted_reads()
{
    QFETCH(int, sort);
    QFETCH(QString, expected);
    udbworkerfixture f;
    write_sort_fixture(f);
    QVERIFY(f.load_main_proxy());
    const QList<int> ids = account_ids(UDB()->get_accounts(static_cast<datasort>(sort)));
    int pos = 0;
    // Each comma-separated slot is compared as a set against the same number of positions in the
    // result, so ties named with | may come either way.
    for (const QString& slot : expected.split(QLatin1Char(','))) {
        const QStringList group = slot.split(QLatin1Char('|'));
        QSet<int> want, got;
        for (const QString& g : group) {
            want << g.toInt();
            got << ids.value(pos++);
        }
        QCOMPARE(got, want);
    }
    // Every returned id must have been consumed, so the result has no extra entries.
    QCOMPARE(pos, ids.size());

    // measurements: by measurement time for key 2, stored order otherwise
    QList<qint64> times;
    // ds_time orders the measurements by timestamp: 10 to 60.
    for (q_measurement* m : UDB()->get_measurements(-1, ds_time))
        times << m->get_timestamp();
    QCOMPARE(times, (QList<qint64>{10, 20, 30, 40, 50, 60}));
    // Account 3 has three measurements whatever the sort key.
    QCOMPARE(UDB()->get_measurements(3, static_cast<datasort>(sort)).size(), 3);
    // 401, 403 and 404 come from owners 1, 3 and 4; account 2 has no measurements.
    QCOMPARE(UDB()->get_used_scenario_ids(), (QList<int>{401, 403, 404}));
}

void tst_udbproxy::name_order_follows_renames_data()
{
    // the list sorted by name, read once, then one account renamed
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("surname");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("committed");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("forename set on the object") << 2 << false << "Zed" << false << QList<int>{1, 3, 4, 2};
    QTest::newRow("surname set on the object") << 1 << true << "Aaron" << false << QList<int>{2, 1, 3, 4};
    QTest::newRow("forename edited and committed") << 4 << false << "aa" << true << QList<int>{2, 4, 1, 3};
}

void tst_udbproxy::name_order_follows_renames()
{
    QFETCH(int, id);
    QFETCH(bool, surname);
    QFETCH(QString, name);
    QFETCH(bool, committed);
    QFETCH(QList<int>, expected);
    udbworkerfixture f;
    write_sort_fixture(f);
    QVERIFY(f.load_main_proxy());
    udbproxy* p = UDB();
    // The sorted list is read once before the rename, so the later read must reflect a change made
    // after it.
    QCOMPARE(account_ids(p->get_accounts(ds_fullname)).size(), 4);

    q_account* a = p->get_account(id);
    // The name is set on the proxy's own object; only the committed row calls edit_account.
    if (surname)
        a->set_surname(name);
    else
        a->set_forename(name);
    if (committed) {
        QSignalSpy updates(p, &udbproxy::database_updated);
        p->edit_account(a);
        QVERIFY(wait_until([&] { return !updates.isEmpty() && p->state() == udbproxy::ups_ready; }));
    }
    QList<int> ids = account_ids(p->get_accounts(ds_fullname));
    // accounts 1 and 3 carry the same name and may come in either order
    const int one = ids.indexOf(1), three = ids.indexOf(3);
    if (one >= 0 && three >= 0 && one > three)
        ids.swapItemsAt(one, three);
    QCOMPARE(ids, expected);
}

void tst_udbproxy::search_matches_every_pair()
{
    udbworkerfixture f;
    write_sort_fixture(f);
    QVERIFY(f.load_main_proxy());
    udbproxy* p = UDB();
    // An empty condition matches the first account, id 1.
    QCOMPARE(p->find_account({})->get_account_id(), 1);
    QVariantMap both{{QStringLiteral("forename"), QStringLiteral("Anna")},
                     {QStringLiteral("surname"), QStringLiteral("Smith")}};
    // Account 1 is "anna smith" in lower case, so the exact pair matches only account 3.
    QCOMPARE(p->find_account(both)->get_account_id(), 3);
    both[QStringLiteral("surname")] = QStringLiteral("Jones");
    // Every pair must match; one mismatched value gives null.
    QVERIFY(!p->find_account(both));
    // numbers compare by value whatever type the file gave them
    QCOMPARE(p->find_measurement({{QStringLiteral("account_id"), 4}})->get_measurement_id(), 6);
    // An unknown column throws mdl_exception instead of matching nothing.
    QVERIFY_EXCEPTION_THROWN(p->find_account({{QStringLiteral("no_such_column"), 1}}), mdl_exception);
    QVERIFY_EXCEPTION_THROWN(p->find_measurement({{QStringLiteral("no_such_column"), 1}}), mdl_exception);
}

namespace {

QList<int> measurement_ids(const QList<q_measurement*>& list)
{
    QList<int> ids;
    for (q_measurement* m : list)
        ids << m->get_measurement_id();
    return ids;
}

// the look-up by time beside a scan of every current object, for each time used
bool times_match_scan(udbproxy* p)
{
    // For each time, compares the look-up with a filter over the current list as pointer lists, so
    // the same objects must come in the same order. On a mismatch, both id lists are printed.
    for (qint64 t : {100, 200, 300, 999}) {
        QList<q_measurement*> scanned;
        for (q_measurement* m : p->get_measurements(-1))
            if (m->get_timestamp() == t)
                scanned << m;
        if (p->get_measurements_at(t) != scanned) {
            qWarning() << "time" << t << measurement_ids(p->get_measurements_at(t)) << measurement_ids(scanned);
            return false;
        }
    }
    return true;
}

} // namespace

// The look-up by measurement time answers like a scan of the current objects
// after the load, after changes made on the objects in place and after commits
// that add, move and delete measurements.
void tst_udbproxy::measurements_by_time_follow_every_change()
{
    udbworkerfixture f;
    write_time_fixture(f);
    QVERIFY(f.load_main_proxy());
    udbproxy* p = UDB();
    QSignalSpy updates(p, &udbproxy::database_updated);
    auto commit = [&] {
        const int n = updates.size();
        return wait_until([&] { return updates.size() > n && p->state() == udbproxy::ups_ready; });
    };
    // Measurement 3's newer revision puts it at 300, and deleted measurement 4 is not found at
    // 100.
    QCOMPARE(measurement_ids(p->get_measurements_at(100)), QList<int>{1});
    QCOMPARE(measurement_ids(p->get_measurements_at(300)), QList<int>{3});
    QVERIFY(p->get_measurements_at(999).isEmpty());

    // a setter moves an object before any commit
    p->get_measurement(2)->set_timestamp(100);
    QCOMPARE(measurement_ids(p->get_measurements_at(100)), (QList<int>{1, 2}));
    QVERIFY(p->get_measurements_at(200).isEmpty());
    QVERIFY(times_match_scan(p));

    QScopedPointer<q_measurement> added(new_measurement(1, QStringLiteral("new")));
    // The new measurement becomes id 5, after the four stored ids including the deleted one.
    added->set_timestamp(100);
    p->add_measurement(added.data());
    q_measurement* first = p->get_measurement(1);
    first->set_timestamp(300);
    // Only measurement 1 is edited. Measurement 2 was changed on the object alone, so its move is
    // lost when the refresh rebuilds the objects.
    p->edit_measurement(first);
    QVERIFY(commit());
    // the refresh rebuilt the objects: 2 reads its stored time again
    QCOMPARE(measurement_ids(p->get_measurements_at(100)), QList<int>{5});
    QCOMPARE(measurement_ids(p->get_measurements_at(200)), QList<int>{2});
    QCOMPARE(measurement_ids(p->get_measurements_at(300)), (QList<int>{1, 3}));
    QVERIFY(times_match_scan(p));

    // Deleting 5 leaves nothing at time 100.
    p->delete_measurement(p->get_measurement(5));
    QVERIFY(commit());
    QVERIFY(p->get_measurements_at(100).isEmpty());
    QVERIFY(times_match_scan(p));
}

namespace {

// what a proxy's look-ups by time give for each time used: ids, revisions, values
QString by_time(udbproxy* p)
{
    QStringList out;
    // Each time gives a line such as "100: 1/1=7.2", as id/revision=value for each match; time 400
    // is unused until a move, and 999 stays empty.
    for (qint64 t : {100, 200, 300, 400, 999}) {
        QStringList found;
        for (q_measurement* m : p->get_measurements_at(t))
            found << QStringLiteral("%1/%2=%3").arg(m->get_measurement_id()).arg(m->get_revision_id()).arg(m->get_value());
        out << QStringLiteral("%1: %2").arg(t).arg(found.join(QLatin1Char(' ')));
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace

// A proxy that copies no measurement (a device session's) answers the look-up
// by time as a proxy with the whole copy does: after the load, and after
// commits that add, move, revise and delete measurements, looked up before and
// after each commit. It builds no measurement objects of its own.
void tst_udbproxy::measurements_by_time_without_a_copy_answer_like_a_copy()
{
    udbworkerfixture f;
    write_time_fixture(f);
    QVERIFY(f.load_main_proxy());
    udbproxy* p = UDB();
    proxythread session;
    QString lean;
    int lean_objects = -1;
    int listed = -1;
    // Runs on the session thread. It records that proxy's look-ups by time, the number of
    // measurement objects it holds, and the measurements listed under its accounts.
    auto look = [&] {
        session.run([&] {
            lean = by_time(UDB());
            lean_objects = UDB()->get_measurements(-1).size();
            listed = 0;
            for (q_account* a : UDB()->get_accounts())
                listed += a->get_measurements().size();
        });
    };
    // The session thread's proxy is started again with cs_no_measurements, after
    // ucontroller::exit, and becomes ready below.
    session.run([] {
        ucontroller::exit();
        UDB()->proxy_init(udbproxy::cs_no_measurements);
    });
    QVERIFY(wait_until([&] {
        udbproxy::uproxystate s = udbproxy::ups_new;
        session.run([&] { s = UDB()->state(); });
        return s == udbproxy::ups_ready;
    }));
    look();
    QCOMPARE(lean, by_time(p));
    QCOMPARE(lean, QStringLiteral("100: 1/1=7.2\n200: 2/1=7.2\n300: 3/2=7.2\n400: \n999: "));
    // That proxy answers the look-ups while holding no measurement objects and listing none under
    // accounts.
    QCOMPARE(lean_objects, 0);
    QCOMPARE(listed, 0);

    QSignalSpy updates(p, &udbproxy::database_updated);
    auto commit = [&] {
        const int n = updates.size();
        // flush_pending hands the writes over at once instead of waiting out the quiet period.
        p->flush_pending();
        return wait_until([&] { return updates.size() > n && p->state() == udbproxy::ups_ready; });
    };
    // a look-up of every time is cached by the session's proxy: the commits
    // below must reach it all the same
    QScopedPointer<q_measurement> added(new_measurement(1, QStringLiteral("new")));
    added->set_timestamp(100);
    p->add_measurement(added.data());
    q_measurement* first = p->get_measurement(1);
    first->set_timestamp(400);
    first->set_value(7.5);
    p->edit_measurement(first);
    QVERIFY(commit());
    // The session proxy refreshes on its own thread, so its answers are polled until they match
    // the main proxy.
    QVERIFY(wait_until([&] {
        look();
        return lean == by_time(p);
    }));
    // New measurement 5 has value 0 at 100. Measurement 1 moved to 400 with revision 2 and value
    // 7.5.
    QCOMPARE(lean, QStringLiteral("100: 5/1=0\n200: 2/1=7.2\n300: 3/2=7.2\n400: 1/2=7.5\n999: "));

    p->delete_measurement(p->get_measurement(5));
    q_measurement* third = p->get_measurement(3);
    third->set_value(1.25);
    p->edit_measurement(third);
    QVERIFY(commit());
    QVERIFY(wait_until([&] {
        look();
        return lean == by_time(p);
    }));
    // Deleting 5 empties 100. Editing 3 raised it to revision 3 with value 1.25.
    QCOMPARE(lean, QStringLiteral("100: \n200: 2/1=7.2\n300: 3/3=1.25\n400: 1/2=7.5\n999: "));
    QCOMPARE(lean_objects, 0);
}

namespace {

// the records behind a proxy's objects, each account with its measurement ids
QStringList records_of(const QList<q_account*>& accounts, const QList<q_measurement*>& measurements)
{
    // A record's fields as key=value pairs in the order the field map gives them, so two records
    // with the same fields give the same text.
    auto text = [](mdl_base* r) {
        QStringList columns;
        const mdl_fields& fields = *r->get_fields();
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            columns << it.key() + QLatin1Char('=') + it.value().toString();
        return columns.join(QLatin1Char(' '));
    };
    QStringList out;
    // Measurements come first, then each account followed by the ids of the measurements listed
    // under it, in brackets.
    for (q_measurement* m : measurements)
        out << text(m->get_data());
    for (q_account* a : accounts) {
        QStringList listed;
        for (q_measurement* m : a->get_measurements())
            listed << QString::number(m->get_measurement_id());
        out << text(a->get_data()) + QStringLiteral(" [") + listed.join(QLatin1Char(' ')) + QLatin1Char(']');
    }
    return out;
}

} // namespace

// After every commit the proxy's refreshed objects are those a fresh full copy
// of the worker's data gives: edits, deletes, restores, imports, and the sync
// states that the worker clears in place when the cloud is switched off.
void tst_udbproxy::refresh_matches_a_fresh_copy()
{
    udbworkerfixture f;
    {
        udbcontainer c;
        c.mdl_accounts << account(1, 1, QStringLiteral("Anna"), QStringLiteral("Smith"))
                       << account(2, 1, QStringLiteral("Bob"), QStringLiteral("Jones"));
        // i % 2 + 1 gives even ids to account 1 and odd ids to account 2; the times are 1600000001
        // to 1600000006.
        for (int i = 1; i <= 6; ++i)
            c.mdl_measurements << measurement(i, 1, i % 2 + 1, 1600000000 + i);
        for (mdl_base* r : c.mdl_accounts)
            r->set(QStringLiteral("sync_state"), 1); // as after a cloud synchronisation
        for (mdl_base* r : c.mdl_measurements)
            r->set(QStringLiteral("sync_state"), 1);
        f.write_file(&c);
    }
    QVERIFY(f.load_main_proxy());
    udbproxy* p = UDB();
    QSignalSpy updates(p, &udbproxy::database_updated);
    // Waits for one more refresh, copies the worker's data under its lock, builds objects from the
    // copy with udbqdata, and compares both listings. It returns "" on a match, or else the step
    // name and both listings, which QCOMPARE prints.
    auto matches_fresh_copy = [&](const char* step) {
        const int n = updates.size();
        if (!wait_until([&] { return updates.size() > n && p->state() == udbproxy::ups_ready; }))
            return QStringLiteral("%1: no refresh").arg(QLatin1String(step));
        f.backend()->lock_copy();
        udbcontainer copy(f.backend()->get_data());
        f.backend()->unlock_copy();
        const udbqdata fresh(&copy);
        const QStringList want = records_of(fresh.get_accounts(), fresh.get_measurements());
        const QStringList got = records_of(p->get_accounts(), p->get_measurements(-1));
        return got == want ? QString()
                           : QStringLiteral("%1:\n%2\n---\n%3").arg(QLatin1String(step), got.join(QLatin1Char('\n')),
                                                                   want.join(QLatin1Char('\n')));
    };
    q_measurement* m2 = p->get_measurement(2);
    m2->set_value(8.4);
    p->edit_measurement(m2);
    QCOMPARE(matches_fresh_copy("edit"), QString());
    p->delete_measurement(p->get_measurement(3));
    QCOMPARE(matches_fresh_copy("delete"), QString());
    // A measurement object with only id, revision and account set; after the commit, measurement 3
    // must be listed again exactly as in a fresh copy.
    q_measurement restored;
    restored.set_measurement_id(3);
    restored.set_revision_id(2);
    restored.set_account_id(2);
    p->edit_measurement(&restored);
    QCOMPARE(matches_fresh_copy("restore"), QString());
    QScopedPointer<q_account> a(new_account(QStringLiteral("New"), QStringLiteral("Customer"), 1));
    QScopedPointer<q_measurement> for_new(new_measurement(1, QStringLiteral("new"), 1));
    // Account id -1 names stored account 1; in the import test a measurement with -3 lands under
    // account 3.
    QScopedPointer<q_measurement> for_existing(new_measurement(-1, QStringLiteral("existing"), 2));
    p->import_data(QList<q_account*>{a.data()}, QList<q_measurement*>{for_new.data(), for_existing.data()},
                   QList<q_wtp*>{});
    QCOMPARE(matches_fresh_copy("import"), QString());
    p->delete_account(p->get_account(2));
    QCOMPARE(matches_fresh_copy("delete account"), QString());
    q_account revived;
    revived.set_account_id(2);
    revived.set_revision_id(2);
    p->edit_account(&revived);
    QCOMPARE(matches_fresh_copy("restore account"), QString());

    // switching the cloud off clears every record's sync state in place and
    // names the options only; the next commit of both lists shows the change
    p->disable_cloud();
    // Seven refreshes in all: one for each of the six steps above and one for switching the cloud
    // off.
    QVERIFY(wait_until([&] { return updates.size() == 7 && p->state() == udbproxy::ups_ready; }));
    p->edit_account(p->get_account(1));
    p->edit_measurement(p->get_measurement(1));
    QCOMPARE(matches_fresh_copy("after the sync states were cleared"), QString());
    // Measurement 5 was not edited, yet it reads sync state 0: the refresh carried the states the
    // worker cleared in place.
    QCOMPARE(p->get_measurement(5)->get_sync_state(), 0);
}

void tst_udbproxy::import_links_new_and_existing_accounts()
{
    udbworkerfixture f;
    write_sort_fixture(f);
    QVERIFY(f.load_main_proxy());
    udbproxy* p = UDB();
    QSignalSpy updates(p, &udbproxy::database_updated);

    // the new account's provisional id 1 is also the id of a stored account
    QScopedPointer<q_account> a(new_account(QStringLiteral("New"), QStringLiteral("Customer"), 1));
    QScopedPointer<q_measurement> for_new(new_measurement(1, QStringLiteral("new account"), 1));
    // Account id -3 attaches this measurement to stored account 3.
    QScopedPointer<q_measurement> for_existing(new_measurement(-3, QStringLiteral("existing account"), 2));
    p->import_data(QList<q_account*>{a.data()}, QList<q_measurement*>{for_new.data(), for_existing.data()},
                   QList<q_wtp*>{});
    QVERIFY(wait_until([&] { return updates.size() == 1 && p->state() == udbproxy::ups_ready; }));
    // The import is reported with mask 6.
    QCOMPARE(updates.first().first().toInt(), 6);

    q_account* created = p->find_account({{QStringLiteral("surname"), QStringLiteral("Customer")}});
    QVERIFY(created);
    QCOMPARE(created->get_account_id(), 5);
    QCOMPARE(created->get_measurements().size(), 1);
    QCOMPARE(created->get_measurements().first()->get_comment_text(), QStringLiteral("new account"));
    // Ids continue after the six stored measurements, so the new one is 7.
    QCOMPARE(created->get_measurements().first()->get_measurement_id(), 7);
    QCOMPARE(p->get_measurements(3).size(), 4);
    // Account 3 goes from three measurements to four, and the imported one comes last.
    QCOMPARE(p->get_measurements(3).last()->get_comment_text(), QStringLiteral("existing account"));
    QCOMPARE(p->get_measurements(1).size(), 2); // untouched
}

void tst_udbproxy::imports_in_one_handover_keep_their_accounts()
{
    udbworkerfixture f;
    QVERIFY(f.load_main_proxy());
    udbproxy* p = UDB();
    queuedspy worker_updates(f.backend(), &udbbackend::database_updated);
    // Both imports use provisional id 1 for their account and are made before any hand-over.
    for (const QString& name : {QStringLiteral("First"), QStringLiteral("Second")}) {
        QScopedPointer<q_account> a(new_account(name, name, 1));
        QScopedPointer<q_measurement> m(new_measurement(1, name, 1));
        p->import_data(QList<q_account*>{a.data()}, QList<q_measurement*>{m.data()}, QList<q_wtp*>{});
    }
    // The imports share one commit, and each measurement stays with the account it came with: its
    // comment equals its account's forename.
    QVERIFY(wait_until([&] { return worker_updates.size() == 1 && p->state() == udbproxy::ups_ready; }));
    QCOMPARE(p->get_accounts().size(), 2);
    for (q_account* a : p->get_accounts()) {
        QCOMPARE(a->get_measurements().size(), 1);
        QCOMPARE(a->get_measurements().first()->get_comment_text(), a->get_forename());
    }
}

void tst_udbproxy::empty_import_commits_nothing()
{
    udbworkerfixture f;
    QVERIFY(f.load_main_proxy());
    udbproxy* p = UDB();
    queuedspy worker_states(f.backend(), &udbbackend::state_changed);
    p->import_data(QList<q_account*>{}, QList<q_measurement*>{}, QList<q_wtp*>{});
    // Even an empty import starts buffering. The proxy then returns to ready without the worker
    // changing state at all.
    QCOMPARE(p->state(), udbproxy::ups_buffering);
    QVERIFY(wait_for_state(p, udbproxy::ups_ready));
    QTest::qWait(50);
    QCOMPARE(worker_states.size(), 0);
}

void tst_udbproxy::refused_writes_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("unloaded") << int(udbproxy::ups_unloaded);
    QTest::newRow("backend error") << int(udbproxy::ups_backend_error);
    QTest::newRow("proxy error") << int(udbproxy::ups_proxy_error);
}

void tst_udbproxy::refused_writes()
{
    QFETCH(int, state);
    udbworkerfixture f;
    udbproxy* p = UDB();
    QSemaphore hold;
    switch (state) {
    case udbproxy::ups_unloaded:
        p->proxy_init();
        break;
    case udbproxy::ups_backend_error:
        p->proxy_init();
        // A file that does not exist puts the proxy into ups_backend_error with error type 1.
        p->source_sqlite(f.path() + QStringLiteral(".missing"));
        QVERIFY(wait_for_state(p, udbproxy::ups_backend_error));
        QCOMPARE(int(p->get_backend_error().etype()), 1);
        break;
    default:
        QVERIFY(f.load_main_proxy());
        // A second proxy_init on a loaded proxy is refused and leaves ups_proxy_error with this
        // message.
        p->proxy_init();
        QCOMPARE(p->get_proxy_error().message(), QStringLiteral("proxy already initialized!"));
    }
    QCOMPARE(int(p->state()), state);
    QScopedPointer<q_account> a(new_account(QStringLiteral("C"), QStringLiteral("D")));
    QScopedPointer<q_measurement> m(new_measurement(1, QString()));
    try {
        // A refused write throws udb_exception of type 6 rather than returning a result.
        p->add_accounts({a.data()});
        QFAIL("write accepted");
    } catch (const udb_exception& e) {
        QCOMPARE(int(e.etype()), 6);
        QCOMPARE(e.message(), QStringLiteral("proxy not writeable"));
    }
    QVERIFY_EXCEPTION_THROWN(p->delete_measurement(m.data()), udb_exception);
    QCOMPARE(m->get_delete_state(), 0); // a refused delete changes nothing
    // Import with raw record lists is refused in the same way.
    QVERIFY_EXCEPTION_THROWN(p->import_data(QList<d_account*>{}, QList<d_measurement*>{}, QList<d_wtp*>{}),
                             udb_exception);
    // A refusal leaves the state unchanged.
    QCOMPARE(int(p->state()), state);
    hold.release();
    if (state == udbproxy::ups_proxy_error) {
        p->reload(); // the way out of the error states
        QCOMPARE(p->state(), udbproxy::ups_ready);
    }
}

// A proxy that has not yet heard of the worker's failure refuses the write
// with the worker's error instead of collecting it.
void tst_udbproxy::write_after_worker_error_reports_it()
{
    udbworkerfixture f;
    QVERIFY(f.load_main_proxy());
    proxythread other;
    QVERIFY(wait_until([&] {
        udbproxy::uproxystate s;
        other.run([&] { s = other.proxy()->state(); });
        return s == udbproxy::ups_ready;
    }));
    other.run([&] {
        // An account record with only revision_id set; once imported from the other thread, the
        // worker ends in ubs_error, which the loop below waits for.
        std::unique_ptr<d_account> incomplete(new d_account());
        incomplete->set(QStringLiteral("revision_id"), 1);
        other.proxy()->import_data(QList<d_account*>{incomplete.get()}, QList<d_measurement*>{},
                                   QList<d_wtp*>{});
    });
    // wait without handling events, so this thread's proxy still believes all is well
    QElapsedTimer t;
    t.start();
    // Sleeps instead of handling events, so no state signal reaches this thread's proxy.
    while (f.backend()->get_state() != udbbackend::ubs_error && t.elapsed() < 5000)
        QThread::msleep(5);
    QCOMPARE(UDB()->state(), udbproxy::ups_ready);
    QScopedPointer<q_account> a(new_account(QStringLiteral("A"), QStringLiteral("B")));
    try {
        // The write checks the worker before collecting it, throws with error type 2, and moves
        // the proxy to ups_backend_error.
        UDB()->add_account(a.data());
        QFAIL("write accepted");
    } catch (const udb_exception& e) {
        QCOMPARE(int(e.etype()), 2);
    }
    QCOMPARE(UDB()->state(), udbproxy::ups_backend_error);
}

void tst_udbproxy::reset_database_runs_on_worker()
{
    udbworkerfixture f;
    write_sort_fixture(f);
    QVERIFY(f.load_main_proxy());
    proxythread other;
    QVERIFY(wait_until([&] {
        udbproxy::uproxystate s;
        other.run([&] { s = other.proxy()->state(); });
        return s == udbproxy::ups_ready;
    }));
    QSignalSpy main_updates(UDB(), &udbproxy::database_updated);
    // The reset is called from the other thread's proxy.
    other.run([&] { other.proxy()->reset_database(); });
    // complete when the call returns
    f.backend()->lock_copy();
    QVERIFY(f.backend()->get_data()->mdl_accounts.isEmpty());
    QVERIFY(f.backend()->get_data()->mdl_measurements.isEmpty());
    // The reset also leaves var_cloud_active at 0.
    QCOMPARE(f.backend()->get_data()->get_option(QStringLiteral("var_cloud_active")).toInt(), 0);
    f.backend()->unlock_copy();
    QVERIFY(wait_until([&] { return !main_updates.isEmpty() && UDB()->state() == udbproxy::ups_ready; }));
    QVERIFY(UDB()->get_accounts().isEmpty());
    QVERIFY(UDB()->get_measurements(-1).isEmpty());
    int other_count = -1;
    // The other proxy's view is polled, as it refreshes on its own thread.
    QVERIFY(wait_until([&] {
        other.run([&] { other_count = other.proxy()->get_accounts().size(); });
        return other_count == 0;
    }));
}

void tst_udbproxy::cloud_pass_throughs_reach_worker()
{
    udbworkerfixture f;
    QVERIFY(f.load_main_proxy());
    udbproxy* p = UDB();
    // A fresh file has no active cloud and no account name, and the last update check reads as
    // within 5 seconds of now.
    QVERIFY(!p->is_cloud_active());
    QVERIFY(p->cloud_account_name().isEmpty());
    QVERIFY(qAbs(p->get_last_update_check().secsTo(QDateTime::currentDateTime())) < 5);
    QSignalSpy login(p, &udbproxy::cloud_login_result);
    QSignalSpy reg(p, &udbproxy::cloud_register_result);
    QSignalSpy updates(p, &udbproxy::database_updated);
    // Login and registration each produce exactly one result signal.
    p->login_account(QStringLiteral("a@b.c"), QStringLiteral("secret"), true);
    p->register_account(QStringLiteral("a@b.c"), QStringLiteral("secret"), false);
    p->check_for_updates(); // inactive: nothing queued
    // Switching the cloud off gives one refresh with mask 1, the only refresh counted here.
    p->disable_cloud();
    QVERIFY(wait_until([&] { return login.size() == 1 && reg.size() == 1 && updates.size() == 1; }));
    QCOMPARE(updates.first().first().toInt(), 1);
    QVERIFY(p->get_shared_to_me().isEmpty());
}

QTEST_GUILESS_MAIN(tst_udbproxy)
#include "tst_udbproxy.moc"
