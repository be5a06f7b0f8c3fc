// Whole database files through the facade: the embedded chemistry database
// written out, and the customer database replaced by a backup file without
// ever leaving the user without a database.
#include "legacy/account.h"
#include "legacy/dbconnections.h"
#include "legacy/dbinterface.h"
#include "legacy/dbworker.h"
#include "legacyfixture.h"
#include "support/damagedfile.h"
#include "support/filesizelimit.h"
#include "support/logcapture.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace legacy;

namespace {

// Connection name of the customer database, used both for queries on this thread and for the
// facade's close_database and database_loaded.
const QString customer = QStringLiteral("customer");

dbinterface* facade()
{
    return dbinterface::instance();
}

// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// non-empty expected content instead of aborting the test.
QByteArray read_all(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The persist call runs on the worker's thread, and BlockingQueuedConnection makes this call wait
// until it has finished, so a read straight after sees the row. The lambda captures the shared
// pointer by value, which keeps the account alive until the queued call has run.
void add_account(const QString& surname)
{
    auto a = std::make_shared<account>();
    a->surname = surname;
    QMetaObject::invokeMethod(
        facade()->worker(), [a] { dbinterface::instance()->worker()->get_repository<account>()->persist(a); },
        Qt::BlockingQueuedConnection);
}

// Reads through the facade on this thread, so comparing with a one-element list checks both which
// account exists and that it is the only one.
QStringList surnames()
{
    QStringList out;
    for (const auto& a : facade()->getAccounts())
        out << a->surname;
    return out;
}

// the statements that create the live customer tables
QString customer_schema()
{
    // Reads the schema from the live connection, so the backups built from it match the current
    // tables exactly. sqlite_sequence is skipped because SQLite reserves that name and creates the
    // table itself, so a CREATE for it would fail. Each statement ends with ";\n", which lets the
    // result be passed on as one script.
    QSqlQuery q(dbconnections::database(customer));
    q.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence'"));
    QString sql;
    while (q.next())
        sql += q.value(0).toString() + QStringLiteral(";\n");
    return sql;
}

// whether any of the worker's timers runs
bool timers_running()
{
    // The timers are read on the worker's thread. The blocking call returns only after the lambda
    // has run, so `running` is set before it is returned. findChildren searches recursively by
    // default, so nested timers count as well.
    bool running = false;
    QMetaObject::invokeMethod(
        facade()->worker(),
        [&running] {
            for (QTimer* t : facade()->worker()->findChildren<QTimer*>())
                running = running || t->isActive();
        },
        Qt::BlockingQueuedConnection);
    return running;
}

// backup copies, or with all true every file made beside the customer database
QStringList backups_in(const QString& dir, bool all = false)
{
    // With `all` false the pattern matches only names like customer.sqlite.<seconds>.backup. With
    // `all` true it matches any customer.sqlite.* leftover, including hidden files.
    return QDir(dir).entryList({all ? QStringLiteral("customer.sqlite.*") : QStringLiteral("customer.sqlite.*.backup")},
                               QDir::Files | QDir::Hidden);
}

} // namespace

// Covers two whole-file operations through the facade: writing out the embedded chemistry
// database, and replacing the customer database with a backup file. init gives every test a new
// fixture, one account named "Old", and a list of the facade's signals in the order they were
// emitted. Each test then checks those signals, the live file's digest, the accounts read on this
// thread, and any files left next to the database.
class tst_legacybackup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void chemistry_written_once();
    void chemistry_failures_leave_no_file_data();
    void chemistry_failures_leave_no_file();

    void unusable_backup_is_refused_data();
    void unusable_backup_is_refused();
    void without_customer_database();
    void backup_replaces_customer_database();
    void failed_backup_copy_keeps_database();

private:
    // the facade's signals in order: "started", "userdata", "result 1 0"
    QStringList m_signals;
    // Recreated in init and released in cleanup, so each test starts from its own customer
    // database.
    std::unique_ptr<legacyfixture> m_fx;
    // One directory serves the whole test object, so files from earlier tests are still present.
    // Each test therefore uses file names of its own.
    QTemporaryDir m_files;
};

void tst_legacybackup::init()
{
    m_fx = std::make_unique<legacyfixture>();
    QVERIFY(m_fx->isValid());
    m_signals.clear();
    connect(facade(), &dbinterface::on_cloud_operation_started, this, [this] { m_signals << QStringLiteral("started"); });
    connect(facade(), &dbinterface::userdata_updated, this, [this] { m_signals << QStringLiteral("userdata"); });
    // A cloud_result is recorded as its result and its numeric kind; for example, result 2 with
    // kind 16 becomes "result 2 16".
    connect(facade(), &dbinterface::on_cloud_result, this,
            [this](cloud_result c) { m_signals << QStringLiteral("result %1 %2").arg(c.result).arg(int(c.kind)); });
    // This single account is the marker that shows whether the customer database was replaced.
    add_account(QStringLiteral("Old"));
}

void tst_legacybackup::cleanup()
{
    m_fx.reset();
}

void tst_legacybackup::chemistry_written_once()
{
    const QByteArray resource = read_all(QStringLiteral(":/db/db/chemistry.sqlite"));
    // Because the resource is larger than 4096 bytes, the 4096-byte file size limit used in the
    // failure test must cut its copy short.
    QVERIFY(resource.size() > 4096);

    const QString fresh = m_files.filePath(QStringLiteral("fresh.sqlite"));
    QVERIFY(dbinterface::extract_chemistrydb_qrc(fresh));
    QVERIFY(read_all(fresh) == resource);

    // an existing file is never overwritten
    const QString existing = m_files.filePath(QStringLiteral("existing.sqlite"));
    {
        QFile f(existing);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("the user's own file");
    }
    logcapture log;
    // An existing file counts as already extracted: the call succeeds, logs the message once and
    // leaves the file's content as it was.
    QVERIFY(dbinterface::extract_chemistrydb_qrc(existing));
    QCOMPARE(read_all(existing), QByteArray("the user's own file"));
    QCOMPARE(log.count(QStringLiteral("db file already exists!")), 1);
}

void tst_legacybackup::chemistry_failures_leave_no_file_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size_limit");
    QTest::addColumn<QString>("message");
    // A size limit of 0 means no limit. Here the open fails because the parent folder does not
    // exist.
    QTest::newRow("no such folder") << "missing/chemistry.sqlite" << qint64(0) << "FAILED TO TRUNCATE NEW CDB FILE";
    // The copy stops at 4096 bytes, which is less than the resource.
    QTest::newRow("copy cut short") << "short.sqlite" << qint64(4096) << "QRC CDB COPY ERROR";
}

void tst_legacybackup::chemistry_failures_leave_no_file()
{
    QFETCH(QString, name);
    QFETCH(qint64, size_limit);
    QFETCH(QString, message);
    const QString path = m_files.filePath(name);
    logcapture log;
    {
        std::unique_ptr<filesizelimit> limit;
        // The limit lives only inside this block, so it is lifted again before the files are
        // checked.
        if (size_limit > 0) {
            limit = std::make_unique<filesizelimit>(size_limit);
            QVERIFY(limit->isValid());
        }
        QVERIFY(!dbinterface::extract_chemistrydb_qrc(path));
    }
    QCOMPARE(log.count(message), 1);
    // a part of the database is never left where the next call would take it for whole
    QVERIFY(!QFile::exists(path));
    // Also checks that no partial or temporary file starting with "short" remains. For the "no
    // such folder" row the folder is missing, and entryList on a missing folder gives an empty
    // list.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("short*")}), QStringList());
}

void tst_legacybackup::unusable_backup_is_refused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("text file") << "text";
    QTest::newRow("database without customer tables") << "other tables";
    QTest::newRow("accounts without measurements") << "accounts only";
    QTest::newRow("damaged database") << "damaged";
}

void tst_legacybackup::unusable_backup_is_refused()
{
    QFETCH(QString, kind);
    // The data tag is part of the name, so each row writes its own file in the shared directory.
    const QString path = m_files.filePath(QStringLiteral("backup-%1").arg(QTest::currentDataTag()));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("text")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("surname;forename\nNew;Anna\n");
    } else if (kind == QLatin1String("other tables")) {
        QVERIFY(legacyfixture::build(path, QStringLiteral("CREATE TABLE other (x INTEGER);\n")));
    } else if (kind == QLatin1String("accounts only")) {
        QVERIFY(legacyfixture::build(path, QStringLiteral("CREATE TABLE accounts (id INTEGER PRIMARY KEY);\n")));
    } else {
        QString sql = customer_schema();
        // 400 notes of 200 characters each fill many pages, so the file has leaf pages with rows
        // besides its schema before one page is zeroed.
        for (int i = 0; i < 400; ++i)
            sql += QStringLiteral("INSERT INTO accounts (surname, notes) VALUES ('New', '%1');\n")
                       .arg(QString(200, QLatin1Char('x')));
        QVERIFY(legacyfixture::build(path, sql));
        QVERIFY(damagedfile::zero_leaf_page(path));
    }
    // Taken before the import, so comparing it afterwards proves the live file was never written
    // to.
    const QByteArray before = damagedfile::digest(m_fx->customer_path());

    QVERIFY(!facade()->import_sqlite_backup(path));
    // A refused file emits only "started": there is no userdata signal and no cloud_result.
    QCOMPARE(m_signals, QStringList{QStringLiteral("started")});
    QVERIFY(facade()->database_loaded(customer));
    QCOMPARE(surnames(), QStringList{QStringLiteral("Old")});
    QCOMPARE(damagedfile::digest(m_fx->customer_path()), before);
    // The import's temporary connection must also be removed when a file is refused.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("TEMP_DB_IMPORT")));
    QVERIFY(backups_in(m_fx->dir(), true).isEmpty());
}

void tst_legacybackup::without_customer_database()
{
    const QString path = m_files.filePath(QStringLiteral("valid.sqlite"));
    QVERIFY(legacyfixture::build(path, customer_schema()));
    // Starts the worker's timers, so the final check shows that the failed import stops them.
    facade()->reset_timers();
    // With the customer database closed, the import has no current file path to replace, which the
    // log line checks.
    facade()->close_database(customer);

    logcapture log;
    QVERIFY(!facade()->import_sqlite_backup(path));
    QCOMPARE(log.count(QStringLiteral("current database filepath invalid: ")), 1);
    QCOMPARE(m_signals, (QStringList{QStringLiteral("started"), QStringLiteral("result 2 16")}));
    QVERIFY(!timers_running());
}

void tst_legacybackup::backup_replaces_customer_database()
{
    const QString path = m_files.filePath(QStringLiteral("new.sqlite"));
    QVERIFY(legacyfixture::build(
        path, customer_schema() + QStringLiteral("INSERT INTO accounts (surname) VALUES ('New');\n")));
    const QByteArray backup_bytes = damagedfile::digest(path);
    const QByteArray old_bytes = damagedfile::digest(m_fx->customer_path());
    // this thread reads through a connection of its own, which must follow the new file
    QCOMPARE(surnames(), QStringList{QStringLiteral("Old")});
    facade()->reset_timers();
    // The timers must run before the import, so the later check shows the import stopped them.
    QVERIFY(timers_running());

    // Whole seconds on both sides of the import bound the seconds in the backup's name.
    const qint64 from = QDateTime::currentSecsSinceEpoch();
    QVERIFY(facade()->import_sqlite_backup(path));
    const qint64 to = QDateTime::currentSecsSinceEpoch();

    QCOMPARE(m_signals,
             (QStringList{QStringLiteral("started"), QStringLiteral("userdata"), QStringLiteral("result 1 0")}));
    QVERIFY(facade()->database_loaded(customer));
    QCOMPARE(surnames(), QStringList{QStringLiteral("New")});
    QVERIFY(!timers_running());
    // the caller's file stays as it was
    QCOMPARE(damagedfile::digest(path), backup_bytes);

    // the previous database is kept beside it under its name and the time
    const QStringList backups = backups_in(m_fx->dir());
    QCOMPARE(backups.size(), 1);
    // Split on '.', a name like customer.sqlite.<secs>.backup has "customer" as section 0,
    // "sqlite" as 1 and the seconds as 2.
    const qint64 secs = backups.first().section(QLatin1Char('.'), 2, 2).toLongLong();
    QVERIFY2(secs >= from && secs <= to, qPrintable(backups.first()));
    // The kept copy holds exactly the bytes of the database as it was before the import.
    QCOMPARE(damagedfile::digest(QDir(m_fx->dir()).filePath(backups.first())), old_bytes);
}

void tst_legacybackup::failed_backup_copy_keeps_database()
{
    const QString path = m_files.filePath(QStringLiteral("cut.sqlite"));
    QVERIFY(legacyfixture::build(
        path, customer_schema() + QStringLiteral("INSERT INTO accounts (surname) VALUES ('New');\n")));
    const QByteArray old_bytes = damagedfile::digest(m_fx->customer_path());
    // The live file is larger than the 4096-byte limit, so copying it cannot complete.
    QVERIFY(QFileInfo(m_fx->customer_path()).size() > 4096);

    {
        filesizelimit limit(4096);
        QVERIFY(limit.isValid());
        QVERIFY(!facade()->import_sqlite_backup(path));
    }
    QCOMPARE(m_signals, (QStringList{QStringLiteral("started"), QStringLiteral("result 2 18")}));
    QVERIFY(facade()->database_loaded(customer));
    QCOMPARE(surnames(), QStringList{QStringLiteral("Old")});
    QCOMPARE(damagedfile::digest(m_fx->customer_path()), old_bytes);
    // Neither a backup copy nor a partial file may be left behind after the failed copy.
    QVERIFY(backups_in(m_fx->dir(), true).isEmpty());
}

QTEST_MAIN(tst_legacybackup)
#include "tst_legacybackup.moc"
