/*
 * Tests for udbsqlite, the layer that keeps a udbcontainer and an SQLite file in step. Each test
 * builds a fresh file in a temporary folder, usually with make_file. It then drives the class's
 * operations: create, load, write, merge, clear, desync, rewrite, copy and option lookup. It
 * checks both the bound store and the file, the latter through a separate side_connection. Failure
 * cases check the thrown udb_exception kind and text, and confirm that the store, the file and the
 * open connections are left as they were.
 */
#include "udbfixture.h"
#include "support/damagedfile.h"
#include "support/fsyncrecorder.h"

#include "userdb/udb_exception.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbsqlite.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <sys/stat.h>

using namespace udbfix;

namespace {

// Runs statements on a file over a connection of its own.
class side_connection
{
public:
    // Registers a QSQLITE connection under name and opens path. Two instances alive at once need
    // distinct names, which is why the lock tests pass "reader" and "check". The result of open()
    // is not checked; a failed open shows up later as "error" from column.
    explicit side_connection(const QString& path, const QString& name = QStringLiteral("side"))
        : m_name(name)
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        m_db.setDatabaseName(path);
        m_db.open();
    }
    // Drops the connection only after closing it and releasing the handle.
    ~side_connection()
    {
        m_db.close();
        // Qt's removeDatabase warns about a connection still in use while any QSqlDatabase copy
        // refers to it, so the member handle is emptied first.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase& db() { return m_db; }
    // Returns the first column of every result row as text, so a comparison against a QStringList
    // checks count, order and values in one step.
    QStringList column(const QString& statement)
    {
        QStringList out;
        QSqlQuery q(m_db);
        // A failing statement yields the single entry "error", which no expected list in these
        // tests contains, so the comparison fails visibly instead of passing on an empty list.
        if (!q.exec(statement))
            return {QStringLiteral("error")};
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
    bool exec(const QString& statement) { return QSqlQuery(m_db).exec(statement); }

private:
    QString m_name;
    QSqlDatabase m_db;
};

// Runs f and returns the udb_exception it throws. When f returns normally, a default-constructed
// udb_exception comes back, and the tests read that as success by comparing its etype with
// udb_ex_none.
udb_exception caught(const std::function<void()>& f)
{
    try {
        f();
    } catch (const udb_exception& e) {
        return e;
    }
    // Only udb_exception is caught here; any other exception type propagates and fails the test
    // function.
    return udb_exception();
}

} // namespace

// Each slot below is one QtTest case; a *_data slot supplies the rows for the slot of the same
// name without the suffix.
class tst_udbsqlite : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void create_makes_the_five_tables();
    void construction_refuses_data();
    void construction_refuses();
    void round_trip_keeps_values_and_orders_revisions();
    void refused_rows_leave_file_and_store_data();
    void refused_rows_leave_file_and_store();
    void failed_commit_leaves_file_and_store_data();
    void failed_commit_leaves_file_and_store();
    void merge_options_data();
    void merge_options();
    void clear_database_data();
    void clear_database();
    void set_data_desync();
    void write_data_from_the_bound_store();
    void rewrite_replaces_the_file_only_when_complete();
    void copies_end_with_a_folder_sync_data();
    void copies_end_with_a_folder_sync();
    void get_saved_option_data();
    void get_saved_option();
    void prepare_keeps_the_read_mode_data();
    void prepare_keeps_the_read_mode();
    void load_indexes_ids_for_the_next_commit();

private:
    // a file holding the records of the notation, one option and one cloud share
    void make_file(const QString& notation);
    int rows(const QString& table) const { return count_rows(m_path, table); }

    // Owned through unique_ptr so that cleanup can delete the folder and every file in it between
    // rows.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

// QtTest runs init before every test function and before every data row, so each row starts with
// its own empty folder and a path where no file exists yet.
void tst_udbsqlite::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("udb.sqlite"));
}

// Resetting the pointer deletes the temporary folder, including any backup or leftover files a
// test made.
void tst_udbsqlite::cleanup()
{
    m_dir.reset();
}

// The records come from a separate source container, while the store bound to the writer stays
// empty. This lets the file be built without the test keeping a connection open afterwards,
// because file and store go out of scope on return.
void tst_udbsqlite::make_file(const QString& notation)
{
    udbcontainer store;
    udbcontainer source;
    fill(&source, notation);
    source.mdl_options.append(option("var_application_language", "de"));
    source.mdl_cloudshares.append(cloudshare("pool@example.org", 1));
    // true asks for a new file; the construction tests show this form refusing a path that already
    // exists.
    udbsqlite file(&store, m_path, true);
    file.write_data(&source);
}

// Reading sqlite_master in rowid order checks the order the tables were created in, as well as the
// exact CREATE TABLE text, including NOT NULL on every column and the UNIQUE id and revision pairs
// with ON CONFLICT FAIL.
void tst_udbsqlite::create_makes_the_five_tables()
{
    udbcontainer store;
    { udbsqlite file(&store, m_path, true); }
    side_connection side(m_path);
    QCOMPARE(side.column("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"),
             QStringList({"options", "accounts", "cloudshares", "wtp", "measurements"}));
    // Indexes into sql follow the creation order above: 0 options, 1 accounts, 2 cloudshares, 3
    // wtp, 4 measurements.
    const QStringList sql = side.column("SELECT sql FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
    QCOMPARE(sql.value(0), QStringLiteral("CREATE TABLE options (key TEXT PRIMARY KEY, value TEXT NOT NULL)"));
    QCOMPARE(sql.value(2), QStringLiteral("CREATE TABLE cloudshares (username TEXT NOT NULL, sharetype INT NOT NULL, access_level INT NOT NULL, UNIQUE (username, sharetype) ON CONFLICT FAIL)"));
    QCOMPARE(sql.value(1), QStringLiteral(
        "CREATE TABLE accounts (account_id INT NOT NULL, revision_id INT NOT NULL, revision_time INT NOT NULL, revision_comment TEXT NOT NULL, delete_state INT NOT NULL, sync_state INT NOT NULL, surname TEXT NOT NULL, forename TEXT NOT NULL, street TEXT NOT NULL, zipcode TEXT NOT NULL, city TEXT NOT NULL, customerid TEXT NOT NULL, phone1 TEXT NOT NULL, phone2 TEXT NOT NULL, fax TEXT NOT NULL, email TEXT NOT NULL, country TEXT NOT NULL, canton TEXT NOT NULL, notes TEXT NOT NULL, volume REAL NOT NULL, pooltext TEXT NOT NULL, gps TEXT NOT NULL, UNIQUE (account_id, revision_id) ON CONFLICT FAIL)"));
    QCOMPARE(sql.value(3), QStringLiteral(
        "CREATE TABLE wtp (wtp_id INT NOT NULL, revision_id INT NOT NULL, revision_time INT NOT NULL, revision_comment TEXT NOT NULL, delete_state INT NOT NULL, sync_state INT NOT NULL, unit_id INT NOT NULL, group_id INT NOT NULL, product_name TEXT NOT NULL, product_type INT NOT NULL, product_effect INT NOT NULL, product_change REAL NOT NULL, product_amount REAL NOT NULL, product_change_amount REAL NOT NULL, product_change_unit INT NOT NULL, UNIQUE (wtp_id, revision_id) ON CONFLICT FAIL)"));
    QCOMPARE(sql.value(4), QStringLiteral(
        "CREATE TABLE measurements (measurement_id INT NOT NULL, revision_id INT NOT NULL, revision_time INT NOT NULL, revision_comment TEXT NOT NULL, delete_state INT NOT NULL, sync_state INT NOT NULL, account_id INT NOT NULL, timestamp INT NOT NULL, device_type INT NOT NULL, device_serial TEXT NOT NULL, scenario_id INT NOT NULL, parameter_id INT NOT NULL, value REAL NOT NULL, idealrange_low REAL NOT NULL, idealrange_high REAL NOT NULL, operator_name TEXT NOT NULL, comment_text TEXT NOT NULL, UNIQUE (measurement_id, revision_id) ON CONFLICT FAIL)"));
}

// Three refused constructions: create over an existing file, open a missing one, and create where
// the folder does not exist. The last fails with udb_ex_sql rather than udb_ex_file, because the
// file check passes and the SQLite open fails.
void tst_udbsqlite::construction_refuses_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("create");
    QTest::addColumn<QString>("where"); // path below the folder, empty for udb.sqlite
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");

    QTest::newRow("create over an existing file") << true << true << "" << int(udb_ex_file) << "UDB database file already exists: ";
    QTest::newRow("open a missing file") << false << false << "" << int(udb_ex_file) << "UDB database file not found: ";
    QTest::newRow("create in a missing folder") << false << true << "missing/udb.sqlite" << int(udb_ex_sql) << "UDB database file could not be opened: ";
}

void tst_udbsqlite::construction_refuses()
{
    QFETCH(bool, existing);
    QFETCH(bool, create);
    QFETCH(QString, where);
    QFETCH(int, kind);
    QFETCH(QString, message);

    if (existing)
        make_file("A1/1");
    // An empty where means the default udb.sqlite in the test folder; otherwise the path lies
    // below that folder.
    const QString path = where.isEmpty() ? m_path : m_dir->filePath(where);
    udbcontainer store;
    // The constructor is expected to throw, so the object never finishes construction and no
    // destructor runs for it.
    const udb_exception e = caught([&] { udbsqlite file(&store, path, create); });
    QCOMPARE(int(e.etype()), kind);
    QCOMPARE(e.message(), message + path);
    // A refused open must not create a file, and a refused create must leave the existing file's
    // single account row in place.
    QCOMPARE(QFileInfo::exists(path), existing);
    if (existing)
        QCOMPARE(rows("accounts"), 1);
    // a refused construction keeps no connection open
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("usqlite")));
}

// Revisions are written out of order and the load is expected to return them sorted by id and then
// revision, as the described string shows.
void tst_udbsqlite::round_trip_keeps_values_and_orders_revisions()
{
    // make_file runs first and closes its connection; the merge below uses a second connection
    // opened on the existing file with create false.
    make_file("A2/1 A1/2 A1/1 M3/2@1 M1/1@1 M3/1@1 M2/1@2 W1/2 W1/1");
    {
        udbcontainer store;
        udbsqlite file(&store, m_path, false);
        udbcontainer batch;
        fill(&batch, "M4/1@1 M5/1@1 M6/1@1");
        // NaN and both infinities must survive the REAL columns. They land at store indexes 4, 5
        // and 6 after sorting, because M1, M2, M3/1 and M3/2 come first.
        batch.mdl_measurements[0]->set("value", std::nan(""));
        batch.mdl_measurements[1]->set("value", HUGE_VAL);
        batch.mdl_measurements[2]->set("value", -HUGE_VAL);
        file.merge_data(&batch);
    }
    udbcontainer store;
    udbsqlite file(&store, m_path, false);
    // A third connection reads everything back into an empty store, so the comparison covers what
    // was actually saved.
    file.load_data();
    QCOMPARE(describe(&store),
             QStringLiteral("A1/1 A1/2 A2/1 M1/1@1 M2/1@2 M3/1@1 M3/2@1 M4/1@1 M5/1@1 M6/1@1 W1/1 W1/2"));
    QCOMPARE(store.mdl_options.size(), 1);
    QCOMPARE(store.mdl_cloudshares.size(), 1);
    QCOMPARE(store.get_option("var_application_language").toString(), QStringLiteral("de"));

    const auto value = [&](int i) { return store.mdl_measurements.at(i)->get_double("value"); };
    // 7.2 is the measurement value the fixture fills in, read back unchanged for M1/1@1.
    QCOMPARE(value(0), 7.2);
    QVERIFY(std::isnan(value(4)));
    QVERIFY(std::isinf(value(5)) && value(5) > 0);
    QVERIFY(std::isinf(value(6)) && value(6) < 0);
    // the file keeps the texts; the record keeps what the driver returns
    QCOMPARE(store.mdl_measurements.at(5)->get("value").toString(), QStringLiteral("inf"));
    QCOMPARE(store.mdl_accounts.at(0)->get_double("volume"), 48.5);
    QCOMPARE(store.mdl_accounts.at(0)->get_int64("revision_time"), qint64(1700000101));
}

// Two ways to make the INSERT INTO measurements fail partway through a merge. M1/1@1 repeats an id
// and revision already in the file, which hits the UNIQUE ... ON CONFLICT FAIL constraint. A null
// operator_name breaks the column's NOT NULL.
void tst_udbsqlite::refused_rows_leave_file_and_store_data()
{
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QString>("null_column");

    QTest::newRow("duplicate id and revision") << "A2/1 M2/1@2 M1/1@1" << "";
    QTest::newRow("incomplete measurement") << "A2/1 M2/1@2" << "operator_name";
}

// Each batch also carries an account and an option change ahead of the failing measurement. The
// checks afterwards show that none of them reached the file or the store.
void tst_udbsqlite::refused_rows_leave_file_and_store()
{
    QFETCH(QString, batch);
    QFETCH(QString, null_column);

    make_file("A1/1 M1/1@1");
    udbcontainer store;
    udbsqlite file(&store, m_path, false);
    file.load_data();
    const QString before = describe(&store);

    udbcontainer b;
    fill(&b, batch);
    b.mdl_options.append(option("var_application_language", "fr"));
    // mdl_base::null_value() is expected to reach the database as NULL, which triggers the NOT
    // NULL failure.
    if (!null_column.isEmpty())
        b.mdl_measurements.last()->set(null_column, mdl_base::null_value());
    const udb_exception e = caught([&] { file.merge_data(&b); });
    QCOMPARE(int(e.etype()), int(udb_ex_sql));
    QVERIFY2(e.message().startsWith("USQL Failed to exec(): INSERT INTO measurements"), qPrintable(e.message()));

    // The store still describes exactly what was loaded before the merge, and the option stays
    // "de" both in memory and as read by get_saved_option.
    QCOMPARE(describe(&store), before);
    QCOMPARE(store.get_option("var_application_language").toString(), QStringLiteral("de"));
    QCOMPARE(store.mdl_options.size(), 1);
    QCOMPARE(rows("accounts"), 1);
    QCOMPARE(rows("measurements"), 1);
    QCOMPARE(udbsqlite::get_saved_option(m_path, "var_application_language").toString(), QStringLiteral("de"));
}

// Every writing operation is run once against a file locked by a reader. The expected message is
// the operation name followed by "() commit() failed".
void tst_udbsqlite::failed_commit_leaves_file_and_store_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("write_data") << "write_data";
    QTest::newRow("merge_data") << "merge_data";
    QTest::newRow("clear_database") << "clear_database";
    QTest::newRow("set_data_desync") << "set_data_desync";
    QTest::newRow("merge_options") << "merge_options";
}

// The reader's open transaction, after a SELECT, holds a shared lock, so the writer can stage its
// changes but cannot commit them. With busy_timeout at 0 the commit fails at once instead of
// waiting.
void tst_udbsqlite::failed_commit_leaves_file_and_store()
{
    QFETCH(QString, operation);

    make_file("A1/1 M1/1@1 W1/1");
    udbcontainer store;
    udbsqlite file(&store, m_path, false);
    file.load_data();
    const QString before = describe(&store);
    // no waiting for the lock below
    QVERIFY(QSqlQuery(QSqlDatabase::database("usqlite")).exec("PRAGMA busy_timeout = 0"));

    // a reader in the middle of a transaction keeps the commit from taking the file
    side_connection reader(m_path, "reader");
    // transaction() alone does not take a lock in SQLite; the SELECT that follows is what makes
    // the reader hold the file.
    QVERIFY(reader.db().transaction());
    QCOMPARE(reader.column("SELECT COUNT(*) FROM accounts"), QStringList("1"));

    udbcontainer batch;
    fill(&batch, "A2/1 M2/1@2");
    // write_data inserts options, the others merge them by key
    batch.mdl_options.append(option(operation == "write_data" ? "var_other" : "var_application_language", "fr"));
    // Dispatches on the row's operation name. clear_database gets 31, which the clear_database
    // rows show emptying all five tables.
    const auto run = [&] {
        if (operation == "write_data")
            file.write_data(&batch);
        else if (operation == "merge_data")
            file.merge_data(&batch);
        else if (operation == "clear_database")
            file.clear_database(31);
        else if (operation == "set_data_desync")
            file.set_data_desync();
        else
            file.merge_options(batch.mdl_options);
    };
    // The first run is expected to fail at commit; the same lambda runs again later, once the lock
    // is released.
    const udb_exception e = caught(run);
    QCOMPARE(int(e.etype()), int(udb_ex_sql));
    QCOMPARE(e.message(), operation + "() commit() failed");
    // Rolling back the reader ends its read transaction and frees the file for the second run.
    reader.db().rollback();

    QCOMPARE(describe(&store), before);
    QCOMPARE(store.mdl_options.size(), 1);
    QCOMPARE(store.mdl_cloudshares.size(), 1);
    QCOMPARE(store.get_option("var_application_language").toString(), QStringLiteral("de"));
    // sync_state 1 comes from the fixture. After a failed set_data_desync it must still be 1 in
    // both the record and the file.
    QCOMPARE(store.mdl_accounts.first()->get_int("sync_state"), 1);
    QCOMPARE(reader.column("SELECT COUNT(*) FROM accounts WHERE sync_state = 1"), QStringList("1"));
    QCOMPARE(reader.column("SELECT value FROM options"), QStringList("de"));
    QCOMPARE(reader.column("SELECT COUNT(*) FROM measurements"), QStringList("1"));

    // once the file is free the same operation succeeds, and store and file agree
    QCOMPARE(int(caught(run).etype()), int(udb_ex_none));
    {
        side_connection check(m_path, "check");
        // The second run's success is checked by matching counts between file and store, including
        // how many accounts now have sync_state 0.
        QCOMPARE(check.column("SELECT COUNT(*) FROM accounts").value(0).toInt(), store.mdl_accounts.size());
        QCOMPARE(check.column("SELECT COUNT(*) FROM measurements").value(0).toInt(), store.mdl_measurements.size());
        QCOMPARE(check.column("SELECT COUNT(*) FROM options").value(0).toInt(), store.mdl_options.size());
        QCOMPARE(check.column("SELECT COUNT(*) FROM accounts WHERE sync_state = 0").value(0).toInt(),
                 int(std::count_if(store.mdl_accounts.cbegin(), store.mdl_accounts.cend(),
                                   [](d_account* a) { return a->get_int("sync_state") == 0; })));
    }
}

// Table of incoming options against a file that holds a=1 and b=2. statements lists, in order, the
// UPDATE and INSERT statements the options table saw, as recorded by triggers. file is the sorted
// key=value list afterwards.
void tst_udbsqlite::merge_options_data()
{
    QTest::addColumn<QStringList>("incoming"); // key=value pairs
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<QStringList>("file");     // options afterwards, by key

    QTest::newRow("equal value") << QStringList{"a=1"} << QStringList{} << QStringList{"a=1", "b=2"};
    QTest::newRow("new value") << QStringList{"a=9"} << QStringList{"update"} << QStringList{"a=9", "b=2"};
    QTest::newRow("new key") << QStringList{"c=3"} << QStringList{"insert"} << QStringList{"a=1", "b=2", "c=3"};
    // Incoming order c, b, a still produces the update before the insert, and a=1 equals the
    // stored value so it causes no statement.
    QTest::newRow("mixed, updates before inserts")
        << QStringList{"c=3", "b=5", "a=1"} << QStringList{"update", "insert"}
        << QStringList{"a=1", "b=5", "c=3"};
    // A key that appears twice among new keys is inserted once, with the later value 4.
    QTest::newRow("new key twice: the later value is stored")
        << QStringList{"c=3", "c=4"} << QStringList{"insert"} << QStringList{"a=1", "b=2", "c=4"};
    // A stored key changed and then changed back still issues two updates, and ends equal to the
    // stored value.
    QTest::newRow("changed twice, back to the stored value")
        << QStringList{"a=7", "a=1"} << QStringList{"update", "update"} << QStringList{"a=1", "b=2"};
}

// Triggers are added on a side connection after the file is written, so only statements from
// merge_options are logged.
void tst_udbsqlite::merge_options()
{
    QFETCH(QStringList, incoming);
    QFETCH(QStringList, statements);
    QFETCH(QStringList, file);

    {
        udbcontainer scratch, source;
        source.mdl_options << option("a", "1") << option("b", "2");
        udbsqlite f(&scratch, m_path, true);
        f.write_data(&source);
    }
    {
        side_connection side(m_path);
        QVERIFY(side.exec("CREATE TABLE stmt_log (kind TEXT)"));
        QVERIFY(side.exec("CREATE TRIGGER log_u AFTER UPDATE ON options BEGIN INSERT INTO stmt_log VALUES ('update'); END"));
        QVERIFY(side.exec("CREATE TRIGGER log_i AFTER INSERT ON options BEGIN INSERT INTO stmt_log VALUES ('insert'); END"));
    }

    udbcontainer store;
    // A fresh connection loads the options so that stored_a points at the record the merge should
    // modify.
    udbsqlite f(&store, m_path, false);
    f.load_data();
    const d_option* stored_a = store.mdl_options.first();
    QList<d_option*> list;
    for (const QString& kv : incoming)
        list << option(kv.section('=', 0, 0), kv.section('=', 1));
    f.merge_options(list);
    qDeleteAll(list);

    side_connection side(m_path);
    // An empty expected list means the merge ran no statement on the options table.
    QCOMPARE(side.column("SELECT kind FROM stmt_log ORDER BY rowid"), statements);
    QCOMPARE(side.column("SELECT key || '=' || value FROM options ORDER BY key"), file);
    QStringList in_store;
    for (d_option* o : store.mdl_options)
        in_store << o->get_string("key") + "=" + o->get_string("value");
    in_store.sort();
    QCOMPARE(in_store, file);
    QCOMPARE(store.mdl_options.first(), stored_a); // changed in place, never replaced
}

// In these rows, 30 versus 31 shows that bit 1 clears options. Bits 2, 4 and 8 match the counts
// indexed_records reports for accounts, measurements and wtp in the last test, and bits 32 and 64
// are expected to have no effect. left lists the expected counts in the order of the comment
// beside it.
void tst_udbsqlite::clear_database_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QList<int>>("left"); // options, accounts, measurements, wtp, cloudshares

    // Mask 0 clears nothing: 1 option, 2 account revisions, 3 measurements, 1 wtp and 1 cloudshare
    // from make_file.
    QTest::newRow("0") << 0 << QList<int>{1, 2, 3, 1, 1};
    QTest::newRow("30") << 30 << QList<int>{1, 0, 0, 0, 0};
    QTest::newRow("31") << 31 << QList<int>{0, 0, 0, 0, 0};
    QTest::newRow("4 and bits above 16") << (4 | 32 | 64) << QList<int>{1, 2, 0, 1, 1};
}

// The store and the file must end with the same five counts, so each clear applies to both.
void tst_udbsqlite::clear_database()
{
    QFETCH(int, mask);
    QFETCH(QList<int>, left);

    make_file("A1/1 A1/2 M1/1@1 M2/1@1 M3/1@1 W1/1");
    udbcontainer store;
    udbsqlite file(&store, m_path, false);
    file.load_data();
    file.clear_database(mask);

    const QList<int> in_store{store.mdl_options.size(), store.mdl_accounts.size(),
                              store.mdl_measurements.size(), store.mdl_wtps.size(),
                              store.mdl_cloudshares.size()};
    const QList<int> in_file{rows("options"), rows("accounts"), rows("measurements"), rows("wtp"),
                             rows("cloudshares")};
    QCOMPARE(in_store, left);
    QCOMPARE(in_file, left);
}

// After set_data_desync no row in accounts, measurements or wtp keeps a nonzero sync_state. All
// revisions stay, as the account count of 2 shows, and the loaded records read 0 as well.
void tst_udbsqlite::set_data_desync()
{
    make_file("A1/1 A1/2 M1/1@1 W1/1");
    udbcontainer store;
    udbsqlite file(&store, m_path, false);
    file.load_data();
    file.set_data_desync();

    side_connection side(m_path);
    for (const char* table : {"accounts", "measurements", "wtp"})
        QCOMPARE(side.column(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE sync_state <> 0").arg(table)),
                 QStringList("0"));
    QCOMPARE(side.column("SELECT COUNT(*) FROM accounts"), QStringList("2"));
    for (d_account* r : store.mdl_accounts)
        QCOMPARE(r->get("sync_state"), QVariant(0));
    QCOMPARE(store.mdl_measurements.first()->get_int("sync_state"), 0);
    QCOMPARE(store.mdl_wtps.first()->get_int("sync_state"), 0);
}

// Writing the bound store into its own file appends the written records to that same store: each
// account and measurement then appears twice in memory, while the file holds them once and options
// grow from 1 to 2.
void tst_udbsqlite::write_data_from_the_bound_store()
{
    udbcontainer store;
    fill(&store, "A1/1 A2/1 M1/1@1");
    store.mdl_options.append(option("k", "v"));
    udbsqlite file(&store, m_path, true);
    file.write_data(&store);
    QCOMPARE(rows("accounts"), 2);
    QCOMPARE(rows("measurements"), 1);
    QCOMPARE(rows("options"), 1);
    QCOMPARE(describe(&store), QStringLiteral("A1/1 A2/1 A1/1 A2/1 M1/1@1 M1/1@1"));
    QCOMPARE(store.mdl_options.size(), 2);
}

// rewrite_database replaces the whole file with the given container's contents and leaves no
// udb.sqlite.new behind. The second half checks that a failed rewrite keeps the previous file
// untouched.
void tst_udbsqlite::rewrite_replaces_the_file_only_when_complete()
{
    make_file("A1/1 M1/1@1");
    const QString leftover = m_path + ".new";

    udbcontainer merged;
    fill(&merged, "A5/1 A6/1 M9/1@5");
    merged.mdl_options.append(option("var_cloud_timestamp", 1234));
    // The file ends up with only A5/1, A6/1 and M9/1@5 and the option 1234; the A1/1 and M1/1@1
    // from make_file are gone.
    udbsqlite::rewrite_database(m_path, &merged);
    QVERIFY(!QFileInfo::exists(leftover));
    {
        udbcontainer store;
        udbsqlite file(&store, m_path, false);
        file.load_data();
        QCOMPARE(describe(&store), QStringLiteral("A5/1 A6/1 M9/1@5"));
        QCOMPARE(store.get_option("var_cloud_timestamp").toString(), QStringLiteral("1234"));
    }
    QCOMPARE(describe(&merged), QStringLiteral("A5/1 A6/1 M9/1@5")); // the source only read

    // a rewrite that fails half-way keeps the old file whole
    fill(&merged, "M9/1@5");
    // After filling merged again with M9/1@5, the rewrite is given an id and revision it already
    // holds. The test expects udb_ex_sql, no leftover .new file, and the 2 accounts and 1
    // measurement of the earlier rewrite.
    const udb_exception e = caught([&] { udbsqlite::rewrite_database(m_path, &merged); });
    QCOMPARE(int(e.etype()), int(udb_ex_sql));
    QVERIFY(!QFileInfo::exists(leftover));
    QCOMPARE(rows("accounts"), 2);
    QCOMPARE(rows("measurements"), 1);
}

// Each of the three copying operations runs once with a working folder sync and once with one that
// fails with EIO. Backup runs both into a new name and over an existing file.
void tst_udbsqlite::copies_end_with_a_folder_sync_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("older_file"); // the target exists before
    QTest::addColumn<bool>("folder_fails"); // the folder cannot be synced once the copy has its name
    for (const bool folder_fails : {false, true}) {
        const char* sync = folder_fails ? "folder sync fails" : "synced";
        QTest::addRow("backup, new file, %s", sync) << "backup" << false << folder_fails;
        QTest::addRow("backup over an older one, %s", sync) << "backup" << true << folder_fails;
        QTest::addRow("restore, %s", sync) << "restore" << true << folder_fails;
        QTest::addRow("rewrite, %s", sync) << "rewrite" << true << folder_fails;
    }
}

// Backup, restore and the cloud's rewrite end like every other writer: the
// copy's content is synced before it takes the name, the folder after. When
// the folder cannot be synced, the failure names the file and the reason and
// the target is as it was, so that nothing goes on with a name the disk may
// not keep.
void tst_udbsqlite::copies_end_with_a_folder_sync()
{
    // Only backup writes to a second name; restore and rewrite replace udb.sqlite itself.
    QFETCH(QString, operation);
    QFETCH(bool, older_file);
    QFETCH(bool, folder_fails);
    make_file("A1/1 M1/1@1");
    const QString target = operation == QLatin1String("backup") ? m_dir->filePath(QStringLiteral("backup.sqlite")) : m_path;
    const QByteArray older("an older backup");
    if (operation == QLatin1String("backup") && older_file) {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(older) == older.size());
    }
    // The restore source is plain bytes rather than a database, so the test only checks that they
    // end up under the target name.
    const QString source = m_dir->filePath(QStringLiteral("restored.sqlite"));
    if (operation == QLatin1String("restore")) {
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("a backup's bytes") > 0);
    }
    // Reports 0 for a missing file. This lets old_inode be 0 for a backup into a new name, and the
    // failing lambda treats 0 as no file.
    const auto inode = [](const QString& path) {
        struct stat st;
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    // The digest, inode and folder listing taken here are what a failed folder sync must leave
    // unchanged.
    const QByteArray before = damagedfile::digest(target);
    const ino_t old_inode = inode(target);
    const QStringList entries_before = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);

    // only a folder sync made once the target is no longer the old file fails
    const auto failing = [folder_fails, old_inode](const fsyncrecorder::call& c) {
        // A recorded call fails only when it syncs the folder after the target name has come to
        // point at a different file than before, that is, once the copy has taken the name.
        // Earlier syncs succeed.
        return folder_fails && c.folder && c.target_inode != 0 && c.target_inode != old_inode ? EIO : 0;
    };
    udb_exception e;
    QList<fsyncrecorder::call> syncs;
    {
        // The recorder watches syncs that concern the target, applies failing to each of them, and
        // is destroyed at the end of the block so later file access is not recorded.
        const fsyncrecorder recorder(QFile::encodeName(target), failing);
        e = caught([&] {
            if (operation == QLatin1String("backup")) {
                udbcontainer store;
                udbsqlite file(&store, m_path, false);
                file.export_copy(target);
            } else if (operation == QLatin1String("restore")) {
                udbsqlite::replace_with(target, source);
            } else {
                udbcontainer merged;
                fill(&merged, "A5/1");
                udbsqlite::rewrite_database(target, &merged);
            }
        });
        syncs = recorder.calls();
    }

    // Folder syncs are matched against the canonical form of the test folder's path.
    const QByteArray folder = QFile::encodeName(QFileInfo(m_dir->path()).canonicalFilePath());
    if (folder_fails) {
        // Rewrite reports the failure as udb_ex_sql and the others as udb_ex_copy. Each message
        // must name the target and contain the system's text for EIO.
        QCOMPARE(int(e.etype()), int(operation == QLatin1String("rewrite") ? udb_ex_sql : udb_ex_copy));
        QVERIFY2(e.message().contains(target), qPrintable(e.message()));
        QVERIFY2(e.message().contains(QString::fromLocal8Bit(std::strerror(EIO))), qPrintable(e.message()));
        // The same inode, digest and folder listing as before mean the old file is back under its
        // name and no temporary copy is left in the folder.
        QCOMPARE(inode(target), old_inode);
        QCOMPARE(damagedfile::digest(target), before);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), entries_before);
        return;
    }
    QVERIFY2(e.etype() == udb_ex_none, qPrintable(e.message()));
    const ino_t new_inode = inode(target);
    QVERIFY(new_inode != 0 && new_inode != old_inode);
    if (operation == QLatin1String("restore"))
        QCOMPARE(damagedfile::digest(target), damagedfile::digest(source));
    // the new file's content while the name still showed the old state, then
    // the folder while it shows the new one
    int content_synced = -1;
    int folder_synced = -1;
    // Finds the first sync of the new file's content made while the name still pointed elsewhere,
    // and the first folder sync made once it pointed at the new file. The second must come after
    // the first.
    for (int i = 0; i < syncs.size(); ++i) {
        const fsyncrecorder::call& c = syncs.at(i);
        if (content_synced < 0 && !c.folder && c.inode == new_inode && c.target_inode != new_inode)
            content_synced = i;
        if (folder_synced < 0 && c.folder && c.path == folder && c.target_inode == new_inode)
            folder_synced = i;
    }
    QVERIFY(content_synced >= 0);
    QVERIFY(folder_synced > content_synced);
    // Only a backup into a new name adds a folder entry; every other case replaces one entry with
    // another.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden).size(),
             entries_before.size() + (operation == QLatin1String("backup") && !older_file ? 1 : 0));
}

// get_saved_option reads one key straight from a file path: a missing file, a foreign SQLite file
// without an options table, an absent key and a stored key.
void tst_udbsqlite::get_saved_option_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("missing file") << "none" << "var_application_language" << QVariant();
    QTest::newRow("no options table") << "other" << "var_application_language" << QVariant();
    QTest::newRow("missing key") << "udb" << "var_missing" << QVariant();
    QTest::newRow("stored key") << "udb" << "var_application_language" << QVariant("de");
}

// The "udb" setup writes a file with no records but with the language option "de" that make_file
// always adds.
void tst_udbsqlite::get_saved_option()
{
    QFETCH(QString, setup);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);

    if (setup == "udb") {
        make_file("");
    } else if (setup == "other") {
        side_connection side(m_path);
        QVERIFY(side.exec("CREATE TABLE something (x INT)"));
        // The file holds a table but no options, so preparing the lookup fails. The test expects a
        // warning that starts with this text and a null result.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^get_saved_option\\(\\) failed with: USQL Failed to prepare\\(\\)"));
    } else {
        QTest::ignoreMessage(QtWarningMsg, "get_saved_option() called on non-existing filepath");
    }
    const QVariant v = udbsqlite::get_saved_option(m_path, key);
    QCOMPARE(v.isNull(), expected.isNull());
    QCOMPARE(v.toString(), expected.toString());
    // The static lookup uses its own "usqlitestatic" connection, which must be removed on every
    // path, including the failing ones.
    QVERIFY(!QSqlDatabase::contains("usqlitestatic"));
}

// Runs both read modes to show that _prepare leaves whatever mode the caller set.
void tst_udbsqlite::prepare_keeps_the_read_mode_data()
{
    QTest::addColumn<bool>("forward_only");
    QTest::newRow("forward-only read") << true;
    QTest::newRow("scrollable") << false;
}

// A forward-only read does not cache the rows it has passed: preparing the
// statement must not turn the query scrollable again.
void tst_udbsqlite::prepare_keeps_the_read_mode()
{
    QFETCH(bool, forward_only);
    make_file("A1/1 M1/1@1");
    udbcontainer store;
    udbsqlite file(&store, m_path, false);
    side_connection side(m_path);
    // The query belongs to the side connection, so _prepare is being checked as a helper that can
    // prepare a query on any connection.
    QSqlQuery query(side.db());
    query.setForwardOnly(forward_only);
    // Preparing twice, and executing only the second statement, checks that the earlier
    // preparation does not leak into the result: the value read back must be 2.
    file._prepare(query, QStringLiteral("SELECT 1"));
    QCOMPARE(query.isForwardOnly(), forward_only);
    file._prepare(query, QStringLiteral("SELECT 2")); // a used query is cleared first
    QCOMPARE(query.isForwardOnly(), forward_only);
    QVERIFY(query.exec() && query.next());
    QCOMPARE(query.value(0).toInt(), 2);
}

// The load leaves the id/revision indexes complete: the first commit after it
// numbers from them instead of scanning every stored revision.
void tst_udbsqlite::load_indexes_ids_for_the_next_commit()
{
    // Loaded counts per table are 3 accounts, 4 measurements and 2 wtp revisions, which
    // indexed_records reports under 2, 4 and 8.
    make_file("A1/1 A2/1 A2/2 M1/1@1 M2/1@2 M2/2@2 M5/1@1 W1/1 W1/2");
    udbcontainer store;
    udbsqlite file(&store, m_path, false);
    file.load_data();
    QCOMPARE(store.indexed_records(2), 3);
    QCOMPARE(store.indexed_records(4), 4);
    QCOMPARE(store.indexed_records(8), 2);

    udbcontainer batch;
    fill(&batch, "A9/1 M9/1@1 M2/3@2 W1/3");
    store.prepare_commit(&batch);
    // Worked through: a revision-1 record takes the next free id (A9 becomes A3 after A2, M9
    // becomes M6 after M5). M2/3 and W1/3 already carry the next revision of their ids and stay as
    // they are.
    QCOMPARE(describe(&batch), QStringLiteral("A3/1 M6/1@1 M2/3@2 W1/3"));
    file.merge_data(&batch);
    // the next commit indexes only the appended records
    udbcontainer next;
    fill(&next, "M1/1@1 M2/2@2");
    store.prepare_commit(&next);
    // After the merge M6 is the highest measurement id and M2/3 the highest M2 revision, so M1/1
    // becomes M7/1 and M2/2 becomes M2/4.
    QCOMPARE(describe(&next), QStringLiteral("M7/1@1 M2/4@2"));
    // 4 loaded measurements plus M6/1 and M2/3 from the merge make 6; M7 and M2/4 were only
    // numbered, not merged.
    QCOMPARE(store.indexed_records(4), 6);
}

QTEST_GUILESS_MAIN(tst_udbsqlite)
#include "tst_udbsqlite.moc"
