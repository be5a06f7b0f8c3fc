// The older generation's database imported through the proxy and committed
// by the real worker: new ids, edited measurements, chosen options, missing
// tables, refused imports, and password values kept out of the log.
#include "support/legacydbfixture.h"
#include "support/queuedspy.h"
#include "support/udbworkerfixture.h"

#include "support/logcapture.h"
#include "userdb/d_measurement.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udb_exception.h"
#include "userdb/udbbackend.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTest>

#include <algorithm>

using namespace udbrecords;

namespace {

// every log line of the whole test, from every thread
// every log line of the whole test, from every thread
std::unique_ptr<logcapture> run_log;

// Counts how often text occurs in everything captured so far. initTestCase must have created
// run_log before this is called.
int logged(const QString& text)
{
    return run_log->count(text);
}

// The ISO string has no offset, so it is read as local time. The import is expected to turn the
// older text times into these same local epoch seconds.
qint64 local_secs(const QString& iso)
{
    return QDateTime::fromString(iso, Qt::ISODate).toSecsSinceEpoch();
}

// The older database is placed as userdata.sqlite in the same directory as the fixture's main
// file.
QString legacy_path(const udbworkerfixture& f)
{
    return QFileInfo(f.path()).absolutePath() + QStringLiteral("/userdata.sqlite");
}

// waits for the worker's commit and the proxy's refresh
bool committed(queuedspy& commits, udbproxy* p)
{
    // The wait succeeds only when exactly one database_updated arrived and the proxy is ready
    // again. A second commit makes size() 2, so it fails the wait.
    return wait_until([&] { return commits.size() == 1 && p->state() == udbproxy::ups_ready; });
}

// The refused import had admitted the write: the countdown ends with nothing
// to hand over, so the proxy is back to ready without passing through a
// hand-over, and the worker committed nothing. states holds the proxy's states
// since the import.
bool quiet(queuedspy& commits, udbproxy* p, const QList<int>& states)
{
    // The proxy is waited on first. Queued signals from the worker are then delivered, so that a
    // late database_updated would show up in commits before it is checked.
    if (!wait_until([p] { return p->state() == udbproxy::ups_ready; }))
        return false;
    QCoreApplication::processEvents(); // the worker's announcements so far
    return commits.isEmpty() && !states.contains(udbproxy::ups_handed_over);
}

} // namespace

class tst_dovra2proxy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void imports_older_file_in_one_commit();
    void new_accounts_follow_stored_ones();
    void incomplete_files_data();
    void incomplete_files();
    void refused_before_reading();
};

// The capture is created before the first test and kept until the last one, so it spans every test
// and every thread.
void tst_dovra2proxy::initTestCase()
{
    run_log = std::make_unique<logcapture>();
}

void tst_dovra2proxy::cleanupTestCase()
{
    // The text is taken before the capture is destroyed. The non-empty check makes sure the
    // password check is not passing on an empty log.
    const QString all = run_log->all();
    run_log.reset();
    QVERIFY(!all.isEmpty());
    QVERIFY2(!all.contains(QLatin1String("s3cret")),
             "a password value was logged");
}

// Imports one account with one edited and one plain measurement, plus five options, and checks
// everything arrives in a single commit. The padded forename, the null pool size and the empty
// serial each set up an expected value that is checked further down.
void tst_dovra2proxy::imports_older_file_in_one_commit()
{
    udbworkerfixture f;
    const QString time = QStringLiteral("2020-05-01T10:00:00");
    const QString edited = QStringLiteral("2020-05-02T09:30:00");
    {
        legacydbfixture old(legacy_path(f));
        QVERIFY(old.isValid());
        // The forename is stored with spaces on both sides. The import must trim it, so the
        // forename read back at the check below is "Anna".
        QVariantMap account = legacydbfixture::account_row(QStringLiteral(" Anna "));
        // A null pool size in the older row must come out as volume 0.0 on the new account.
        account[QStringLiteral("poolsize")] = QVariant();
        const qint64 aid = old.insert(QStringLiteral("accounts"), account);
        // This row is written with an empty serial and the next one with a serial. The checks
        // below expect device type 0 for the empty serial and 1 for the one with a serial.
        QVariantMap first = legacydbfixture::measurement_row(aid, time, QString());
        first[QStringLiteral("dev_serial")] = QStringLiteral("");
        // A last_edited value turns this one row into two revisions. The history below must hold
        // revisions 1 and 2, and revision 2 must carry the edited time as its revision_time.
        first[QStringLiteral("last_edited")] = edited;
        first[QStringLiteral("comment")] = QStringLiteral("first");
        old.insert(QStringLiteral("measurements"), first);
        QVariantMap second = legacydbfixture::measurement_row(aid, time, QStringLiteral("VX1-0123456789ABC"));
        second[QStringLiteral("comment")] = QStringLiteral("second");
        old.insert(QStringLiteral("measurements"), second);
        // Of these five options, only the operator name may reach the new database. The loop
        // further down checks that the other four keys come back invalid.
        old.add_option(QStringLiteral("var_operator_user_name"), QStringLiteral("Bob"));
        old.add_option(QStringLiteral("selected_account_id"), QStringLiteral("3"));
        old.add_option(QStringLiteral("var_cloud_password"), QStringLiteral("s3cret-cloud"));
        old.add_option(QStringLiteral("proxypasswd"), QStringLiteral("s3cret-proxy"));
        old.add_option(QStringLiteral("var_cloud_active"), QStringLiteral("1"));
    }
    QVERIFY(f.load_main_proxy());
    udbproxy* p = UDB();
    queuedspy commits(f.backend(), &udbbackend::database_updated);

    // The import returns once the proxy is buffering. The worker's commit and the proxy's refresh
    // come afterwards, so the state is checked first and the commit is awaited after that.
    p->import_dovra2DB(legacy_path(f));
    QCOMPARE(p->state(), udbproxy::ups_buffering);
    // Counting exactly 1 also proves the cloud flag was read during this import. Its value must
    // still not be carried over, as the cloud check near the end shows.
    QCOMPARE(logged(QStringLiteral("import_dovra2DB() cloud flag is set active")), 1);
    QVERIFY(committed(commits, p));
    // commits.first() is the first database_updated emission. Its first argument must equal 1 | 2
    // | 4 for this one commit.
    QCOMPARE(commits.first().first().toInt(), 1 | 2 | 4);
    QCOMPARE(f.backend()->get_state(), udbbackend::ubs_loaded);

    QCOMPARE(p->get_accounts().size(), 1);
    q_account* a = p->get_accounts().first();
    // The main file starts empty, so the imported account takes id 1 and starts at revision 1.
    QCOMPARE(a->get_account_id(), 1);
    QCOMPARE(a->get_revision_id(), 1);
    QCOMPARE(a->get_forename(), QStringLiteral("Anna"));
    QCOMPARE(a->get_volume(), 0.0);
    QCOMPARE(a->get_revision_comment(), QStringLiteral("imported from DOVRA2 or Corbinel"));

    QCOMPARE(a->get_measurements().size(), 2);
    // Both measurements share one timestamp, so each is looked up by its comment text instead.
    q_measurement* m1 = p->find_measurement({{QStringLiteral("comment_text"), QStringLiteral("first")}});
    q_measurement* m2 = p->find_measurement({{QStringLiteral("comment_text"), QStringLiteral("second")}});
    QVERIFY(m1 && m2);
    QCOMPARE(m1->get_account_id(), 1);
    QCOMPARE(m2->get_account_id(), 1);
    QCOMPARE(m1->get_revision_id(), 2); // the edit is the shown revision
    QCOMPARE(m1->get_device_type(), 0);
    QCOMPARE(m2->get_device_type(), 1);
    QCOMPARE(m1->get_timestamp(), local_secs(time));
    const QList<d_measurement*> history = p->get_measurement_history(m1);
    QCOMPARE(history.size(), 2);
    QList<int> revisions;
    // The history order is not assumed. The revision ids are collected and sorted before they are
    // compared with {1, 2}.
    for (const d_measurement* r : history) {
        revisions << r->get_int(QStringLiteral("revision_id"));
        QCOMPARE(r->get_int64(QStringLiteral("timestamp")), local_secs(time));
        if (r->get_int(QStringLiteral("revision_id")) == 2)
            QCOMPARE(r->get_int64(QStringLiteral("revision_time")), local_secs(edited));
    }
    std::sort(revisions.begin(), revisions.end());
    QCOMPARE(revisions, (QList<int>{1, 2}));
    QCOMPARE(p->get_measurement_history(m2).size(), 1);

    QCOMPARE(p->get_operator_name(), QStringLiteral("Bob"));
    // Reading the option back from the file on disk shows the operator name was committed, not
    // only held by the proxy.
    QCOMPARE(ucontroller::get_saved_option(f.path(), QStringLiteral("var_operator_user_name")).toString(),
             QStringLiteral("Bob"));
    for (const char* key : {"selected_account_id", "var_cloud_password", "proxypasswd", "var_cloud_active"})
        QVERIFY2(!p->get_option(QLatin1String(key), QVariant()).isValid(), key);
    QVERIFY(!p->is_cloud_active()); // the older login is not carried over
    // The import reads the older file but leaves it in place.
    QVERIFY(QFile::exists(legacy_path(f)));
}

// Older ids do not carry over: the accounts take the next free ids in the
// order of their older ids, and every measurement follows its own account.
void tst_dovra2proxy::new_accounts_follow_stored_ones()
{
    // Two accounts with ids 1 and 2 are stored before the import. The imported accounts must
    // therefore start at id 3.
    udbworkerfixture f;
    udbcontainer stored;
    stored.mdl_accounts << account(1, 1, QStringLiteral("Stored"), QStringLiteral("One"))
                        << account(2, 1, QStringLiteral("Stored"), QStringLiteral("Two"));
    stored.mdl_measurements << measurement(1, 1, 1) << measurement(2, 1, 2);
    f.write_file(&stored);
    {
        legacydbfixture old(legacy_path(f));
        QVERIFY(old.isValid());
        // The older ids are inserted out of order as 12, 5 and 9. Sorted by older id they become
        // Anna (5) → 3, Bert (9) → 4 and Carl (12) → 5, which is the order of names checked below.
        const QList<QPair<int, QString>> older = {
            {12, QStringLiteral("Carl")}, {5, QStringLiteral("Anna")}, {9, QStringLiteral("Bert")}};
        for (const auto& o : older) {
            QVariantMap row = legacydbfixture::account_row(o.second);
            row[QStringLiteral("id")] = o.first;
            // The fixture's insert returns the row id, so this confirms the explicit older id was
            // kept in the older file.
            QCOMPARE(old.insert(QStringLiteral("accounts"), row), qint64(o.first));
            // Each account gets two measurements, and each has a last_edited value. That gives
            // every imported measurement revision 2 and a history of two records.
            for (int i = 0; i < 2; ++i) {
                QVariantMap m = legacydbfixture::measurement_row(o.first, QStringLiteral("2021-03-04T05:06:07"),
                                                                 QStringLiteral("SN%1").arg(i));
                m[QStringLiteral("comment")] = o.second;
                m[QStringLiteral("last_edited")] = QStringLiteral("2021-03-05T05:06:07");
                old.insert(QStringLiteral("measurements"), m);
            }
        }
        old.add_option(QStringLiteral("var_operator_user_name"), QStringLiteral("Bob"));
    }
    QVERIFY(f.load_main_proxy());
    udbproxy* p = UDB();
    queuedspy commits(f.backend(), &udbbackend::database_updated);
    p->import_dovra2DB(legacy_path(f));
    QVERIFY(committed(commits, p));

    const QStringList names = {QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Carl")};
    for (int i = 0; i < names.size(); ++i) {
        q_account* a = p->get_account(3 + i);
        QVERIFY(a);
        QCOMPARE(a->get_forename(), names.at(i));
        QCOMPARE(a->get_measurements().size(), 2);
        for (q_measurement* m : a->get_measurements()) {
            QCOMPARE(m->get_comment_text(), names.at(i));
            QCOMPARE(m->get_revision_id(), 2);
            QCOMPARE(p->get_measurement_history(m).size(), 2);
        }
    }
    QCOMPARE(p->get_measurements(1).size(), 1); // stored data untouched
    QCOMPARE(p->get_measurements(2).size(), 1);
    // -1 asks for every current measurement: 2 stored plus 3 accounts × 2 imported makes 8.
    QCOMPARE(p->get_measurements(-1).size(), 8);
}

void tst_dovra2proxy::incomplete_files_data()
{
    // tables is a bit mask of legacydbfixture tables. kind is compared with
    // udb_exception::etype(), and the last two columns are the expected account and product
    // counts.
    QTest::addColumn<int>("tables"); // -1: no file at all
    QTest::addColumn<int>("kind");   // of the failure, 0 for none
    QTest::addColumn<int>("accounts");
    QTest::addColumn<int>("wtps");
    // The one user_chemicals row inserted in every file case is what leads to one product in the
    // successful rows.
    QTest::newRow("complete") << int(legacydbfixture::t_all) << 0 << 1 << 1;
    QTest::newRow("no measurements table")
        << int(legacydbfixture::t_all & ~legacydbfixture::t_measurements) << 0 << 1 << 1;
    QTest::newRow("no options table") << int(legacydbfixture::t_all & ~legacydbfixture::t_options) << 4 << 0 << 0;
    QTest::newRow("no accounts table")
        << int(legacydbfixture::t_all & ~legacydbfixture::t_accounts) << 4 << 0 << 0;
    // No file at all gives kind 1, and the message must end with the missing file's path.
    QTest::newRow("no file") << -1 << 1 << 0 << 0;
}

void tst_dovra2proxy::incomplete_files()
{
    QFETCH(int, tables);
    QFETCH(int, kind);
    QFETCH(int, accounts);
    QFETCH(int, wtps);
    udbworkerfixture f;
    // For tables -1 no older file is written, so the import meets a missing file.
    if (tables >= 0) {
        legacydbfixture old(legacy_path(f), tables);
        QVERIFY(old.isValid());
        if (tables & legacydbfixture::t_accounts) {
            const qint64 aid = old.insert(QStringLiteral("accounts"), legacydbfixture::account_row(QStringLiteral("Anna")));
            // A measurement row needs the account id returned by the account insert, so it is only
            // written when the accounts table exists too.
            if (tables & legacydbfixture::t_measurements) {
                old.insert(QStringLiteral("measurements"),
                           legacydbfixture::measurement_row(aid, QStringLiteral("2020-01-01T00:00:00"), QString()));
            }
        }
        old.insert(QStringLiteral("user_chemicals"), legacydbfixture::chemical_row(QStringLiteral("pH minus")));
        if (tables & legacydbfixture::t_options)
            old.add_option(QStringLiteral("var_operator_user_name"), QStringLiteral("Bob"));
    }
    QVERIFY(f.load_main_proxy());
    udbproxy* p = UDB();
    queuedspy commits(f.backend(), &udbbackend::database_updated);
    QList<int> states;
    // Every state the proxy passes through is recorded, so quiet() can tell whether a hand-over
    // happened.
    connect(p, &udbproxy::state_changed, this, [&] { states << p->state(); });
    // Success is only allowed for kind 0. A thrown udb_exception must carry the expected type, and
    // a throw for kind 0 fails that comparison.
    try {
        p->import_dovra2DB(legacy_path(f));
        QCOMPARE(kind, 0);
    } catch (const udb_exception& e) {
        QCOMPARE(int(e.etype()), kind);
        if (kind == 1)
            QVERIFY(e.message().endsWith(legacy_path(f)));
    }
    // The named import connection must be gone after both success and failure.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("DOVRA2SQLIMPORT")));
    if (kind != 0) {
        QVERIFY(quiet(commits, p, states)); // nothing was queued
        QVERIFY(p->get_accounts().isEmpty());
        return;
    }
    QVERIFY(committed(commits, p));
    QCOMPARE(p->get_accounts().size(), accounts);
    // The only measurement comes from the measurements table, so the count is 1 only when that
    // table was present.
    QCOMPARE(p->get_measurements(-1).size(), (tables & legacydbfixture::t_measurements) ? 1 : 0);
    QCOMPARE(p->get_wtps().size(), wtps);
    QCOMPARE(p->get_operator_name(), QStringLiteral("Bob"));
}

// The proxy is initialised but never loaded, so it is not writeable. The import must throw before
// it touches the file.
void tst_dovra2proxy::refused_before_reading()
{
    udbworkerfixture f;
    udbproxy* p = UDB();
    p->proxy_init();
    QCOMPARE(p->state(), udbproxy::ups_unloaded);
    // run_log accumulates over the whole run, so the failure lines already logged serve as a
    // baseline for the comparison below.
    const int failures = logged(QStringLiteral("dovra2import failed"));
    // a missing file would be kind 1: the refusal comes before any read
    try {
        p->import_dovra2DB(legacy_path(f));
        QFAIL("import accepted");
    } catch (const udb_exception& e) {
        QCOMPARE(int(e.etype()), 6);
        QCOMPARE(e.message(), QStringLiteral("proxy not writeable"));
    }
    // The refusal adds no "dovra2import failed" line, and the proxy stays unloaded.
    QCOMPARE(logged(QStringLiteral("dovra2import failed")), failures);
    QCOMPARE(p->state(), udbproxy::ups_unloaded);
}

QTEST_GUILESS_MAIN(tst_dovra2proxy)
#include "tst_dovra2proxy.moc"
