// Backup and restore of the user database through the proxy: a backup is a
// complete copy including what was still pending, a failed one leaves the
// target alone; a restore replaces everything or nothing.
#include "support/damagedfile.h"
#include "support/filesizelimit.h"
#include "support/legacydbfixture.h"
#include "support/logcapture.h"
#include "support/otheruser.h"
#include "support/udbworkerfixture.h"
#include "udbfixture.h"

#include "userdb/q_account.h"
#include "userdb/ucontroller.h"
#include "userdb/udb_exception.h"
#include "userdb/udbbackend.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"
#include "userdb/udbsqlite.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

namespace {

// Tables compared by all_rows(), in this order; a table left out of the list is never compared.
const QStringList k_tables{QStringLiteral("options"), QStringLiteral("accounts"), QStringLiteral("measurements"),
                           QStringLiteral("wtp"), QStringLiteral("cloudshares")};

// the sqlite3 command-line tool's answer to one statement on the file
QString sqlite3(const QString& path, const QString& statement)
{
    QProcess p;
    // Runs the sqlite3 tool with -readonly, so inspecting a file never changes it; the statement
    // goes in as one argument.
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), path, statement});
    // A failed start, a run past 10 s or a nonzero exit yields a marker text holding stderr, so a
    // comparison then fails and shows why.
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return QStringLiteral("<sqlite3 failed: %1>").arg(QString::fromLocal8Bit(p.readAllStandardError()));
    // Trimmed so single values compare directly, e.g. "ok" or "4".
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// every row of every table, in a fixed order
QString all_rows(const QString& path)
{
    QStringList out;
    for (const QString& table : k_tables)
        out << table + QLatin1Char(':') + sqlite3(path, QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(table));
    return out.join(QLatin1Char('\n'));
}

bool set_mode(const QString& path, mode_t mode)
{
    // True only when chmod succeeded; the calls that restore modes after a test ignore the result.
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

QStringList surnames()
{
    QStringList out;
    // Accounts as the main proxy currently holds them, not as the file does.
    for (q_account* a : UDB()->get_accounts())
        out << a->get_surname();
    // Sorted so the comparison does not depend on the proxy's list order.
    out.sort();
    return out;
}

bool write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Truncate lets shorter content replace longer; true only when the file opened and every byte
    // was written.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

// Each test starts its own worker service and output folder; QtTest calls init() and cleanup()
// around every data row, so rows share nothing.
class tst_udbbackup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void backup_holds_every_row_and_the_pending_change();
    void failed_backup_leaves_target_data();
    void failed_backup_leaves_target();
    void restore_replaces_everything();
    void refused_restore_changes_nothing_data();
    void refused_restore_changes_nothing();

private:
    // a loaded service on a file with records of every kind, options and a cloud share
    void start();
    // the main proxy can still write, and its write reaches the file
    void still_writable();

    // Created by start(), so a test that never calls it leaves this null; cleanup() releases it
    // before the output folder.
    std::unique_ptr<udbworkerfixture> m_fixture;
    std::unique_ptr<QTemporaryDir> m_out;
};

void tst_udbbackup::init()
{
    // A fresh temporary folder per test and row, so files from one row never meet the next.
    m_out = std::make_unique<QTemporaryDir>();
    QVERIFY(m_out->isValid());
}

void tst_udbbackup::cleanup()
{
    m_fixture.reset();
    m_out.reset();
}

void tst_udbbackup::start()
{
    m_fixture = std::make_unique<udbworkerfixture>();
    udbcontainer content;
    // Two accounts (A1 at two revisions), two measurements (M1 at three revisions) and W1 at two
    // revisions: the checks count 4 measurement rows, 2 surnames and 2 measurements from this.
    udbfix::fill(&content, QStringLiteral("A1/1 A1/2 A2/1 M1/1@1 M1/2@1 M1/3@1 M2/1@2 W1/1 W1/2"));
    // "Stored" is the value a restore must bring back and the log must never show.
    content.mdl_options << udbfix::option(QStringLiteral("var_operator_user_name"), QStringLiteral("Stored"))
                        << udbfix::option(QStringLiteral("var_application_language"), 2);
    content.mdl_cloudshares << udbfix::cloudshare(QStringLiteral("friend@example.org"), 1);
    // Written before the service loads, so the proxy starts from exactly this content.
    m_fixture->write_file(&content);
    QVERIFY(m_fixture->load_main_proxy());
}

void tst_udbbackup::still_writable()
{
    QCOMPARE(m_fixture->backend()->get_state(), udbbackend::ubs_loaded);
    // The millisecond stamp makes the value new on each call, so an earlier write cannot satisfy
    // the wait.
    const QString value = QStringLiteral("after %1").arg(QDateTime::currentMSecsSinceEpoch());
    QVERIFY(UDB()->set_option(QStringLiteral("var_last_import_location"), value));
    // Reads the option back from the file itself, so the wait ends only once the write has reached
    // the disk, not just the proxy.
    QVERIFY(wait_until([&] {
        return ucontroller::get_saved_option(m_fixture->path(), QStringLiteral("var_last_import_location")).toString()
               == value;
    }));
}

void tst_udbbackup::backup_holds_every_row_and_the_pending_change()
{
    start();
    // collected by the proxy, not yet handed over
    QVERIFY(UDB()->set_option(QStringLiteral("var_operator_user_name"), QStringLiteral("Pending")));
    // Asserted so the export below really meets a pending change.
    QCOMPARE(UDB()->state(), udbproxy::ups_buffering);
    const QString backup = m_out->filePath(QStringLiteral("backup.sqlite"));
    UDB()->export_sqlite_backup(backup);

    QCOMPARE(sqlite3(backup, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    // The pending value, not the stored one, must be in the backup.
    QCOMPARE(sqlite3(backup, QStringLiteral("SELECT value FROM options WHERE key = 'var_operator_user_name'")),
             QStringLiteral("Pending"));
    // The main file, read after the export, holds the same rows, so the pending change reached
    // both and nothing else differs.
    QCOMPARE(all_rows(backup), all_rows(m_fixture->path()));
    // Three revisions of M1 plus one of M2.
    QCOMPARE(sqlite3(backup, QStringLiteral("SELECT count(*) FROM measurements")), QStringLiteral("4"));
    QCOMPARE(sqlite3(backup, QStringLiteral("SELECT count(*) FROM cloudshares")), QStringLiteral("1"));
    // nothing but the backup itself is left beside it
    QCOMPARE(QDir(m_out->path()).entryList(QDir::Files), QStringList{QStringLiteral("backup.sqlite")});
}

void tst_udbbackup::failed_backup_leaves_target_data()
{
    // Each row names one way the export must fail: an output folder without write permission, a
    // folder where the file should go, or a file-size limit.
    QTest::addColumn<QString>("failure");
    QTest::newRow("folder not writable") << "folder";
    QTest::newRow("path is a folder") << "is folder";
    QTest::newRow("file-size limit") << "limit";
}

void tst_udbbackup::failed_backup_leaves_target()
{
    QFETCH(QString, failure);
    start();
    QString target = m_out->filePath(QStringLiteral("backup.sqlite"));
    const QByteArray old_content("an earlier backup");
    if (failure == QLatin1String("is folder")) {
        // A folder takes the target's name, so the export cannot create the file.
        QVERIFY(QDir(m_out->path()).mkdir(QStringLiteral("backup.sqlite")));
    } else {
        // An earlier backup sits at the target and must survive the failed export byte for byte.
        QVERIFY(write_bytes(target, old_content));
    }

    std::unique_ptr<otheruser> other;
    std::unique_ptr<filesizelimit> limit;
    const QString folder = QFileInfo(m_fixture->path()).absolutePath();
    if (failure == QLatin1String("folder")) {
        // The output folder allows only read and search; the database's folder and file are opened
        // to every user, so only the output folder refuses.
        QVERIFY(set_mode(m_out->path(), 0555));
        QVERIFY(set_mode(folder, 0777));
        QVERIFY(set_mode(m_fixture->path(), 0666));
        other = std::make_unique<otheruser>();
        // as root the modes stop nobody: the test must act as another user
        QVERIFY2(other->isValid(), "cannot act as a user who does not own the folder");
    } else if (failure == QLatin1String("limit")) {
        // Caps how large a written file may grow at 4096; the test expects the backup to cross it.
        limit = std::make_unique<filesizelimit>(4096);
        QVERIFY(limit->isValid());
    }
    try {
        UDB()->export_sqlite_backup(target);
        QFAIL("the backup did not fail");
    } catch (const udb_exception& e) {
        // The failure must carry type 3 and name the target in its message.
        QCOMPARE(int(e.etype()), 3);
        QVERIFY2(e.message().contains(target), qPrintable(e.message()));
    }
    // The limit and the other user go first, because chmod needs the owner; 0700 then lets the
    // temporary folders be removed.
    limit.reset();
    other.reset();
    set_mode(m_out->path(), 0700);
    set_mode(folder, 0700);

    if (failure == QLatin1String("is folder")) {
        QVERIFY(QFileInfo(target).isDir());
        // The export must not have left anything inside the folder.
        QVERIFY(QDir(target).isEmpty());
    } else {
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), old_content);
    }
    // Exactly one entry remains, the target, so no temporary or half-written file was left.
    QCOMPARE(QDir(m_out->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    // A failed backup must not stop the service from writing.
    still_writable();
}

void tst_udbbackup::restore_replaces_everything()
{
    start();
    const QString backup = m_out->filePath(QStringLiteral("backup.sqlite"));
    // The backup holds only the content written by start().
    UDB()->export_sqlite_backup(backup);
    const QString backup_rows = all_rows(backup);

    // other data afterwards: a new account, an edit, a changed option
    q_account added;
    added.set_surname(QStringLiteral("Later"));
    // A third account; the wait below expects the count to reach 3.
    UDB()->add_account(&added);
    QVERIFY(UDB()->set_option(QStringLiteral("var_operator_user_name"), QStringLiteral("Changed")));
    // Waiting for the ready state ensures both changes were handed on before the file is compared.
    QVERIFY(wait_until([] { return UDB()->get_accounts().size() == 3 && UDB()->state() == udbproxy::ups_ready; }));
    // The file must differ from the backup, or the restore could not be seen to act.
    QVERIFY(all_rows(m_fixture->path()) != backup_rows);

    // A second proxy, polled below, must also see the restored data.
    proxythread other;
    QSignalSpy updated(UDB(), &udbproxy::database_updated);
    logcapture log;
    // A second export and the restore both run while the log is captured, and neither may log an
    // option value.
    UDB()->export_sqlite_backup(m_out->filePath(QStringLiteral("second.sqlite")));
    UDB()->import_sqlite_backup(backup);
    // the files hold the options; the log holds none of their values
    QVERIFY2(!log.all().contains(QLatin1String("Stored")) && !log.all().contains(QLatin1String("Changed")),
             qPrintable(log.all()));
    QVERIFY(wait_until([&] { return !updated.isEmpty() && UDB()->state() == udbproxy::ups_ready; }));
    QCOMPARE(updated.last().at(0).toInt(), 31);
    // The two accounts of start(), both named Muster; "Later" is gone.
    QCOMPARE(surnames(), (QStringList{QStringLiteral("Muster"), QStringLiteral("Muster")}));
    QCOMPARE(UDB()->get_option(QStringLiteral("var_operator_user_name"), QVariant()).toString(), QStringLiteral("Stored"));
    // Two, the measurement ids of start().
    QCOMPARE(UDB()->get_measurements(-1).size(), 2);
    // Every row of the main file now equals the backup's.
    QCOMPARE(all_rows(m_fixture->path()), backup_rows);
    int other_accounts = -1;
    QString other_name;
    // The other proxy may see the restore later, so its read repeats until it shows 2 accounts and
    // "Stored".
    QVERIFY(wait_until([&] {
        other.run([&] {
            other_accounts = other.proxy()->get_accounts().size();
            other_name = other.proxy()->get_option(QStringLiteral("var_operator_user_name"), QVariant()).toString();
        });
        return other_accounts == 2 && other_name == QStringLiteral("Stored");
    }));

    // a restart loads the same
    ucontroller::exit();
    ucontroller::shutdown();
    ucontroller::initialize();
    QVERIFY(m_fixture->load_main_proxy());
    QCOMPARE(surnames(), (QStringList{QStringLiteral("Muster"), QStringLiteral("Muster")}));
    QCOMPARE(UDB()->get_option(QStringLiteral("var_operator_user_name"), QVariant()).toString(), QStringLiteral("Stored"));
    QCOMPARE(all_rows(m_fixture->path()), backup_rows);
}

// Each row pairs a way the source is unusable with a text the refusal message must contain.
void tst_udbbackup::refused_restore_changes_nothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << "missing" << "does not exist";
    QTest::newRow("folder") << "folder" << "is not a file";
    QTest::newRow("random bytes") << "random" << "file is not a database";
    QTest::newRow("truncated backup") << "truncated" << "database disk image is malformed";
    QTest::newRow("older generation") << "older" << "table accounts has no column account_id";
    QTest::newRow("table missing") << "no cloudshares" << "has no table cloudshares";
    QTest::newRow("column missing") << "no gps" << "table accounts has no column gps";
}

void tst_udbbackup::refused_restore_changes_nothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    start();
    const QString source = m_out->filePath(QStringLiteral("source.sqlite"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(m_out->path()).mkdir(QStringLiteral("source.sqlite")));
    } else if (kind == QLatin1String("random")) {
        // 20000 bytes from a fixed formula, the same on every run: i = 0 gives 13, i = 1 gives
        // 151.
        QByteArray bytes;
        for (int i = 0; i < 20000; ++i)
            bytes.append(char((i * 7919 + 13) % 251));
        QVERIFY(write_bytes(source, bytes));
    } else if (kind == QLatin1String("older")) {
        // A file in the older layout with one account; the refusal names the missing account_id
        // column.
        legacydbfixture older(source);
        QVERIFY(older.isValid());
        older.insert(QStringLiteral("accounts"), legacydbfixture::account_row(QStringLiteral("Anna")));
    } else if (kind != QLatin1String("missing")) {
        udbcontainer content;
        // 20 accounts and 2000 measurements give a file of many pages to cut or change.
        udbfix::fill(&content, QStringLiteral("A1-20 M1-2000@1"));
        {
            udbcontainer store;
            // The inner scope ends sql before the same file is opened again below.
            udbsqlite sql(&store, source, true);
            sql.write_data(&content);
        }
        // A named connection, so the reshaping never uses the default one.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shape"));
        db.setDatabaseName(source);
        QVERIFY(db.open());
        QSqlQuery q(db);
        if (kind == QLatin1String("no cloudshares"))
            QVERIFY(q.exec(QStringLiteral("DROP TABLE cloudshares")));
        if (kind == QLatin1String("no gps"))
            QVERIFY(q.exec(QStringLiteral("ALTER TABLE accounts DROP COLUMN gps")));
        // Query, handle and connection are dropped in this order; calling removeDatabase while a
        // handle still refers to the connection makes Qt warn.
        q.clear();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("shape"));
        // Cut only after the connection is closed and removed.
        if (kind == QLatin1String("truncated"))
            QVERIFY(damagedfile::truncate_last_page(source));
    }
    // Digest of the main database before the attempt; it must match afterwards.
    const QByteArray before = damagedfile::digest(m_fixture->path());
    QSignalSpy updated(UDB(), &udbproxy::database_updated);
    try {
        UDB()->import_sqlite_backup(source);
        QFAIL("the restore was not refused");
    } catch (const udb_exception& e) {
        QCOMPARE(int(e.etype()), 3);
        // The refusal must carry type 3 and the row's reason.
        QVERIFY2(e.message().contains(reason), qPrintable(e.message()));
    }
    // Unchanged bytes, unchanged accounts and no update signal show that nothing was replaced in
    // part, and the service still writes afterwards.
    QCOMPARE(damagedfile::digest(m_fixture->path()), before);
    QCOMPARE(surnames(), (QStringList{QStringLiteral("Muster"), QStringLiteral("Muster")}));
    QVERIFY(updated.isEmpty());
    still_writable();
}

QTEST_GUILESS_MAIN(tst_udbbackup)
#include "tst_udbbackup.moc"
