// The application's start and end, run as a child process (the start-up driver)
// with a temporary HOME on the offscreen platform.
#include "app/zarp.h"
#include "support/damagedfile.h"
#include "support/filesizelimit.h"
#include "support/otheruser.h"
#include "support/legacydbfixture.h"
#include "support/testhome.h"
#include "support/udbworkerfixture.h"
#include "userdb/d_account.h"
#include "userdb/d_measurement.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbsqlite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaType>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTranslator>

#include <QtTest>

#include <memory>

// Each test prepares files under a fresh temporary home, runs the start-up driver as a child
// process through start(), then reads its stdout markers, its log and the databases it left
// behind.
class tst_startup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fresh_home_creates_everything();
    void debug_lines_only_when_asked();
    void language_at_start_data();
    void language_at_start();
    void fatal_start_errors_data();
    void fatal_start_errors();
    void damaged_measurements_end_the_start();
    void unusable_database_texts_data();
    void unusable_database_texts();
    void extraction_cut_short_data();
    void extraction_cut_short();
    void second_run_refused();
    void older_database_offered_once_data();
    void older_database_offered_once();
    void managers_run_with_the_application_data();
    void managers_run_with_the_application();
    void cross_thread_types_registered();
    void vexamet_thread_takes_the_saved_language();
    void texts_in_the_saved_language_data();
    void texts_in_the_saved_language();

private:
    // code stays -99 when the child did not start or finish in time and is -98 when it crashed;
    // out holds the driver's stdout, log its stderr.
    struct result
    {
        int code = -99;
        QString out;
        QString log;
    };
    // system_locale: LANG and LC_ALL of the child when not empty; debug_lines:
    // the application's debug categories on (the tests read those lines)
    result start(const QStringList& args, int timeout_ms = 60000, const QString& system_locale = QString(),
                 bool debug_lines = true);
    // The application's data folder inside the test home's documents; cdb.sqlite, udb.sqlite and
    // the older userdata.sqlite are looked for there.
    QString folder() const { return m_home->documents() + QStringLiteral("/Tellamo"); }
    // the saved language option written into a fresh user database by a first run
    void prepare_language(const QString& value);
    // Each reader opens its own short-lived SQLite connection to the files the child wrote and
    // returns an empty or -1 value when it cannot read them.
    QString read_option(const QString& key);
    int count_rows(const QString& table);
    QString german_group_name(int group_id);

    // Made anew by init and dropped by cleanup, so no test sees another test's files.
    std::unique_ptr<testhome> m_home;
};

void tst_startup::init()
{
    m_home = std::make_unique<testhome>();
    QVERIFY(m_home->isValid());
}

void tst_startup::cleanup()
{
    m_home.reset();
}

tst_startup::result tst_startup::start(const QStringList& args, int timeout_ms, const QString& system_locale,
                                       bool debug_lines)
{
    QProcess p;
    // Starts from the test's own environment and overrides only what the child must see
    // differently.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!system_locale.isEmpty()) {
        // Both are set because LC_ALL overrides LANG for every locale category.
        env.insert(QStringLiteral("LANG"), system_locale);
        env.insert(QStringLiteral("LC_ALL"), system_locale);
    }
    // HOME and XDG_CONFIG_HOME point into the test home, so the child's files and settings land
    // there and not in the real user's.
    env.insert(QStringLiteral("HOME"), m_home->path());
    // The offscreen platform lets the child create and show its window without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->path() + QStringLiteral("/.config"));
    // every log line names its level
    env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{type}: %{message}"));
    // Inherited logging rules are dropped first, so debug_lines alone decides whether the
    // application's debug lines appear.
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    if (debug_lines)
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tellamo.*.debug=true"));
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/startupdriver"), args);
    result r;
    // On a start or finish timeout the child is killed and only its stderr is kept; code stays
    // -99, so the caller's code check fails, and the log is printed as a warning to explain why.
    if (!p.waitForStarted(10000) || !p.waitForFinished(timeout_ms)) {
        p.kill();
        p.waitForFinished();
        r.log = QString::fromUtf8(p.readAllStandardError());
        qWarning().noquote() << r.log;
        return r;
    }
    // A crash is reported as -98 rather than whatever exit code QProcess holds for it.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -98;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.log = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QString tst_startup::read_option(const QString& key)
{
    QString value;
    {
        // The connection has a fixed name and lives in an inner block: the QSqlDatabase handle and
        // its query must be gone before removeDatabase, or Qt warns that the connection is still
        // in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst_startup"));
        db.setDatabaseName(folder() + QStringLiteral("/udb.sqlite"));
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT * FROM options WHERE key = ?"));
            q.addBindValue(key);
            // A missing file, table or key leaves the value empty.
            if (q.exec() && q.next())
                value = q.value(QStringLiteral("value")).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tst_startup"));
    return value;
}

QString tst_startup::german_group_name(int group_id)
{
    QString name;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst_startup"));
        db.setDatabaseName(folder() + QStringLiteral("/cdb.sqlite"));
        if (db.open()) {
            QSqlQuery q(db);
            // Reads a group's name from the chemistry file for language_id 2, the value the German
            // rows save as the language option.
            q.prepare(QStringLiteral("SELECT i18n FROM ci18n WHERE type_id = 'groups' AND language_id = 2 AND model_id = ?"));
            q.addBindValue(group_id);
            if (q.exec() && q.next())
                name = q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tst_startup"));
    return name;
}

int tst_startup::count_rows(const QString& table)
{
    // -1 tells a missing or unreadable file apart from an empty table, which gives 0.
    int n = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst_startup"));
        db.setDatabaseName(folder() + QStringLiteral("/udb.sqlite"));
        if (db.open()) {
            // The table name is joined into the statement text because a table cannot be a bound
            // value.
            QSqlQuery q(QStringLiteral("SELECT count(*) FROM ") + table, db);
            if (q.next())
                n = q.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tst_startup"));
    return n;
}

void tst_startup::prepare_language(const QString& value)
{
    // A first run creates the user database and writes the option right before closing;
    // "SET_OPTION 1" means set_option returned true.
    const result r = start({"--set-option=var_application_language=" + value, "--close"});
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.contains("SET_OPTION 1"), qPrintable(r.out));
}

void tst_startup::fresh_home_creates_everything()
{
    // also: an option written right before the window closes is on disk
    const result r = start({"--set-option=var_test_flag=42", "--close"});
    QVERIFY2(r.code == 0, qPrintable(r.log));
    QVERIFY(QDir(folder()).exists());
    // The extracted chemistry database must be a byte-for-byte copy of the one in the resources.
    QFile cdb(folder() + "/cdb.sqlite"), res(":/db/db/chemistry.sqlite");
    QVERIFY(cdb.open(QIODevice::ReadOnly) && res.open(QIODevice::ReadOnly));
    QVERIFY(cdb.readAll() == res.readAll());
    QVERIFY(QFile::exists(folder() + "/udb.sqlite"));
    // No language is saved yet, so the chemistry language is 1, as for the invalid saved values in
    // language_at_start.
    QVERIFY(r.out.contains("CDB_LANGUAGE 1"));
    // the panes follow the window
    QVERIFY(r.out.indexOf("WINDOW") >= 0);
    QVERIFY(r.out.indexOf("PANES") > r.out.indexOf("WINDOW"));
    // No box may appear on a fresh home: there is no older database to offer for import.
    QVERIFY(!r.out.contains("BOX"));
    QCOMPARE(read_option("var_test_flag"), QString("42"));
    // Every worker thread must have stopped before its QThread object is destroyed; the runs below
    // check the same line.
    QVERIFY(!r.log.contains("QThread: Destroyed while thread is still running"));
}

// An ordinary start and end writes no debug line; with the application's
// debug categories on, the first line names the thread the application runs on.
void tst_startup::debug_lines_only_when_asked()
{
    // debug_lines false leaves the logging rules unset, so the application's debug categories stay
    // off.
    const result quiet = start({"--close"}, 60000, QString(), false);
    QVERIFY2(quiet.code == 0, qPrintable(quiet.log));
    const QRegularExpression debug(QStringLiteral("^debug: .*$"), QRegularExpression::MultilineOption);
    QVERIFY2(!debug.match(quiet.log).hasMatch(), qPrintable(debug.match(quiet.log).captured()));

    const result asked = start({"--close"});
    QVERIFY2(asked.code == 0, qPrintable(asked.log));
    // More than ten debug lines shows the categories really were switched on.
    QVERIFY(asked.log.count(debug) > 10);
    const QRegularExpressionMatch first = debug.match(asked.log);
    QVERIFY(first.hasMatch());
    // The first debug line must be the report of the thread the application runs on.
    QVERIFY2(QRegularExpression(QStringLiteral("^debug: Running QApplication from tid: \\S+$"))
                 .match(first.captured())
                 .hasMatch(),
             qPrintable(first.captured()));
}

void tst_startup::language_at_start_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<int>("effective");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("sw_fallback");
    QTest::newRow("3 russian") << "3" << 3 << "ru" << false;
    QTest::newRow("2 german") << "2" << 2 << "de" << false;
    QTest::newRow("7 spanish, no Qt catalogue") << "7" << 7 << "es" << false;
    // Saved values that name no language, 0 and -2, fall back to 1 and English; 7 lacks a Qt
    // catalogue yet loads without fallback, while 11 lacks the software catalogue and logs the
    // fallback to English.
    QTest::newRow("0") << "0" << 1 << "en" << false;
    QTest::newRow("-2") << "-2" << 1 << "en" << false;
    QTest::newRow("11 no catalogue") << "11" << 11 << "no" << true;
}

void tst_startup::language_at_start()
{
    QFETCH(QString, saved);
    QFETCH(int, effective);
    QFETCH(QString, code);
    QFETCH(bool, sw_fallback);
    // The first run saves the language, so the run checked here reads it at start.
    prepare_language(saved);
    // a second activation must not start the model again
    const result r = start({"--reactivate", "--close"});
    QVERIFY2(r.code == 0, qPrintable(r.log));
    QVERIFY2(r.out.contains(QString("CDB_LANGUAGE %1").arg(effective)), qPrintable(r.out));
    // The log must name this step exactly once and never report an instance already made, so the
    // reactivation did not start the model a second time.
    QCOMPARE(r.log.count("removing previous database"), 1);
    QVERIFY(!r.log.contains("already instantiated"));
    QCOMPARE(r.log.contains("SW i18n for " + code + " not found, loading fallback (en)"), sw_fallback);
    QVERIFY(!r.log.contains("Software i18n could not be loaded"));
    // This line shows the reported state change really reached the application.
    QVERIFY(r.log.contains("[QAPP] new Application state: ApplicationInactive"));
    // a start in a supported language is clean: no critical line
    const QRegularExpressionMatch critical =
        QRegularExpression(QStringLiteral("^critical: .*$"), QRegularExpression::MultilineOption).match(r.log);
    QVERIFY2(!critical.hasMatch(), qPrintable(critical.captured()));
}

void tst_startup::fatal_start_errors_data()
{
    QTest::addColumn<QString>("blocker"); // what is put in the way
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("services");   // whether the services started
    // Three obstacles: a file where the data folder should be, a user database file of 4096 'z'
    // bytes, and a folder named like the user database.
    QTest::newRow("file instead of folder")
        << "folder" << "Failed to load application. Make sure the app has the correct permissions and your storage is not full." << false;
    // the box names the file and says plainly what is wrong and what to do
    QTest::newRow("udb no database")
        << "udb" << "The database file %path is damaged or is no Tellamo database. Move it away" << true;
    // Only the garbage file lets the services start far enough to extract cdb.sqlite; the other
    // two obstacles stop the start before that.
    QTest::newRow("udb is a folder")
        << "udb folder" << "In place of the database file %path there is a folder. Move or rename that folder" << false;
}

void tst_startup::fatal_start_errors()
{
    QFETCH(QString, blocker);
    QFETCH(QString, text);
    QFETCH(bool, services);
    // The documents folder must exist so the obstacle can be put in the data folder's place.
    QVERIFY(QDir().mkpath(m_home->documents()));
    if (blocker == "folder") {
        QFile f(folder());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    } else if (blocker == "udb folder") {
        QVERIFY(QDir().mkpath(folder() + "/udb.sqlite"));
    } else {
        QVERIFY(QDir().mkpath(folder()));
        QFile f(folder() + "/udb.sqlite");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'z'));
    }
    // The %path marker in the expected text becomes the real user database path.
    text.replace("%path", folder() + "/udb.sqlite");
    // No --close is given: the start must end by itself with code 1 once the box is answered OK.
    const result r = start({"--answer=OK"});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.out.contains("BOX\tCritical Error\t" + text), qPrintable(r.out));
    // the driver's own words stay in the log
    QVERIFY2(!r.out.contains("SQL") && !r.out.contains("sqlite:"), qPrintable(r.out));
    QVERIFY(r.out.contains("\tscripted"));
    // one box, even where the user database's worker fails as well
    QVERIFY2(r.log.count("CRITICAL ERROR! Message: ") == 1, qPrintable(r.log));
    QVERIFY2(r.out.count("BOX\t") == 1, qPrintable(r.out));
    // The window never appears on a fatal start.
    QVERIFY(!r.out.contains("WINDOW"));
    // cdb.sqlite exists exactly when the row says the services started.
    QCOMPARE(QFile::exists(folder() + "/cdb.sqlite"), services);
    QVERIFY(!r.log.contains("QThread: Destroyed while thread is still running"));
}

// The window waits only for the first part of the load: measurements that
// cannot be read end the start all the same, with the box and code 1, whether
// the failure comes before or after the window showed.
void tst_startup::damaged_measurements_end_the_start()
{
    QVERIFY(QDir().mkpath(folder()));
    const QString path = folder() + "/udb.sqlite";
    {
        udbcontainer content;
        content.mdl_accounts << udbrecords::account(1, 1, "Fore", "Sur");
        // Many rows, so the damaged one, the last, is read late in the load.
        for (int i = 1; i <= 20000; ++i)
            content.mdl_measurements << udbrecords::measurement(i, 1, 1, 1600000000 + i);
        // Writing through udbsqlite gives a file in the application's own schema; the inner block
        // ends the writer before the file is altered.
        udbcontainer store;
        udbsqlite sql(&store, path, true);
        sql.write_data(&content);
    }
    // the last row read holds a text where the file declares an integer
    QVERIFY(damagedfile::text_in_measurement(path, QStringLiteral("scenario_id"), 20000));
    // The row count before the start; the failed start must leave it unchanged, so no rows are
    // dropped or rewritten.
    const int rows = count_rows("measurements");

    const result r = start({"--answer=OK"});
    QCOMPARE(r.code, 1);
    const QString text = QString("The database file %1 is damaged or is no Tellamo database. Move it away").arg(path);
    QVERIFY2(r.out.contains("BOX\tCritical Error\t" + text), qPrintable(r.out));
    QVERIFY2(r.out.count("BOX\t") == 1, qPrintable(r.out));
    QVERIFY(r.out.contains("\tscripted"));
    // The technical reason goes to the log while the box carries the plain text.
    QVERIFY(r.log.contains("not an integer"));
    QCOMPARE(count_rows("measurements"), rows);
    QVERIFY(!r.log.contains("QThread: Destroyed while thread is still running"));
}

void tst_startup::unusable_database_texts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("start");
    QTest::newRow("folder") << "folder" << "In place of the database file %path there is a folder.";
    QTest::newRow("no access") << "no access" << "Tellamo may not read its database file %path: it belongs to another user";
    QTest::newRow("damaged") << "damaged" << "The database file %path is damaged or is no Tellamo database.";
    QTest::newRow("not created") << "missing" << "Tellamo cannot create its database file %path.";
}

void tst_startup::unusable_database_texts()
{
    QFETCH(QString, kind);
    QFETCH(QString, start);
    QTranslator english; // the texts users see; it leaves the application with the test
    QVERIFY(english.load(QStringLiteral(":/i18n/sw.en.qm")));
    QCoreApplication::installTranslator(&english);
    // The path is in the test home itself, not in the data folder, since only the text is built
    // here and no start runs.
    const QString path = m_home->path() + "/udb.sqlite";
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind != "missing") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a database");
        f.close();
        // Read and write for the owner only, mode 600.
        QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    std::unique_ptr<otheruser> other;
    if (kind == "no access") {
        // a file of another user, mode 600
        other = std::make_unique<otheruser>();
        // The no-access row needs a way to act as a user who does not own the file and fails when
        // that is not available.
        QVERIFY2(other->isValid(), "cannot act as a user who does not own the file");
    }
    // The second argument is false only for the row where no file exists.
    const QString text = zarp::udb_unusable_text(path, kind != "missing");
    // The other user is dropped right after the text is built, before the checks.
    other.reset();
    QVERIFY2(text.startsWith(QString(start).replace("%path", path)), qPrintable(text));
    QVERIFY(text.endsWith("then start Tellamo again."));
}

void tst_startup::extraction_cut_short_data()
{
    QTest::addColumn<bool>("udb_present");
    QTest::newRow("fresh folder") << false;
    // the user database loads meanwhile: it neither opens the window nor
    // brings a box of its own, and the chemistry database of the last run stays
    QTest::newRow("user database present") << true;
}

void tst_startup::extraction_cut_short()
{
    QFETCH(bool, udb_present);
    QByteArray chemistry;
    int rows = -1;
    if (udb_present) {
        prepare_language("1");
        QFile cdb(folder() + "/cdb.sqlite");
        QVERIFY(cdb.open(QIODevice::ReadOnly));
        chemistry = cdb.readAll();
        rows = count_rows("options");
    }
    result r;
    {
        // the child inherits the limit: the chemistry copy comes up short
        filesizelimit limit(64 * 1024);
        QVERIFY(limit.isValid());
        r = start({"--answer=OK"});
    }
    // Code 1 and a single box whether the user database existed or not.
    QCOMPARE(r.code, 1);
    QVERIFY2(r.out.contains("BOX\tCritical Error\tFailed to read/write the program database. Make sure the "
                            "application has permission to access the shared directory."),
             qPrintable(r.out));
    QVERIFY2(r.out.count("BOX\t") == 1, qPrintable(r.out));
    QVERIFY2(!r.out.contains("WINDOW"), qPrintable(r.out));
    if (udb_present) {
        QFile cdb(folder() + "/cdb.sqlite");
        QVERIFY(cdb.open(QIODevice::ReadOnly));
        // The previous run's chemistry database survives byte for byte and the options table keeps
        // its row count.
        QVERIFY(cdb.readAll() == chemistry);
        QCOMPARE(count_rows("options"), rows);
    } else {
        QVERIFY(!QFile::exists(folder() + "/cdb.sqlite"));
        QVERIFY(!QFile::exists(folder() + "/udb.sqlite"));
    }
    // A fresh folder is left empty, hidden files included, so no partial copy or temporary file
    // remains; otherwise only the two databases are there.
    QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden).size(), udb_present ? 2 : 0);
    QVERIFY(!r.log.contains("QThread: Destroyed while thread is still running"));
}

void tst_startup::second_run_refused()
{
    // The driver calls zarp::run again from inside the running loop; that call must return -1
    // while the first run still ends with 0.
    const result r = start({"--second-run", "--close"});
    QCOMPARE(r.code, 0);
    QVERIFY(r.out.contains("SECOND_RUN -1"));
    QVERIFY(r.log.contains("QApplication REINSTANTIATED!!"));
}

void tst_startup::older_database_offered_once_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("accounts");
    QTest::newRow("yes") << "Yes" << 1;
    QTest::newRow("no") << "No" << 0;
}

// The question comes once, after the screens exist; the answer and the records
// are in udb.sqlite when the window has been closed, and the next start asks
// nothing.
void tst_startup::older_database_offered_once()
{
    QFETCH(QString, answer);
    QFETCH(int, accounts);
    QVERIFY(QDir().mkpath(folder()));
    {
        // The older database in the data folder holds one account with one measurement, so Yes
        // brings both counts to 1 and No leaves them at 0.
        legacydbfixture old(folder() + QStringLiteral("/userdata.sqlite"));
        QVERIFY(old.isValid());
        const qint64 aid = old.insert(QStringLiteral("accounts"), legacydbfixture::account_row(QStringLiteral("Anna")));
        old.insert(QStringLiteral("measurements"),
                   legacydbfixture::measurement_row(aid, QStringLiteral("2020-05-01T10:00:00"), QString()));
    }
    result r = start({"--answer=" + answer, "--close"});
    QVERIFY2(r.code == 0, qPrintable(r.log));
    // Exactly one box, the import question, answered by the script.
    QCOMPARE(r.out.count("BOX\t"), 1);
    QVERIFY2(r.out.contains("BOX\tImport Database\tImport your data from Brivola or Corbinel App?\tscripted"),
             qPrintable(r.out));
    // asked before the menu was unlocked
    QVERIFY(r.out.indexOf("SCREENS") > 0);
    // The prompted flag is saved whichever answer was given, which is why the second start asks
    // nothing.
    QCOMPARE(read_option("var_legacy_import_prompted"), QString("1"));
    QCOMPARE(count_rows("accounts"), accounts);
    QCOMPARE(count_rows("measurements"), accounts);

    r = start({"--close"});
    QVERIFY2(r.code == 0, qPrintable(r.log));
    QVERIFY2(!r.out.contains("BOX"), qPrintable(r.out));
    QCOMPARE(count_rows("accounts"), accounts);
}

// Both photometer managers start with the model (no Bluetooth adapter is
// needed for that) and end before the process does.
void tst_startup::managers_run_with_the_application_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("window closed") << "--close";
    QTest::newRow("exit_app") << "--exit-app";
}

void tst_startup::managers_run_with_the_application()
{
    QFETCH(QString, end);
    // the user database stops before the managers on one road, after them on the other
    const result r = start({"--set-option=var_test_flag=7", end});
    QVERIFY2(r.code == 0, qPrintable(r.log));
    // "1 1": both managers exist by the time the menu is usable.
    QVERIFY2(r.out.contains("MANAGERS 1 1"), qPrintable(r.out));
    // All seven main-menu entries show in English, since no language is saved.
    QVERIFY2(r.out.contains("MENU Accounts|New Measurement|Cloud Service|Connect Photometer|Chemistry|Settings|Support"),
             qPrintable(r.out));
    QVERIFY(!r.log.contains("QThread: Destroyed while thread is still running"));
    QVERIFY(!r.log.contains("[V-MGR] destructor timed out"));
    QVERIFY(!r.log.contains("failed to init ble model"));
    // The option written right before the end reaches the disk on both roads.
    QCOMPARE(read_option("var_test_flag"), QString("7"));
}

// Every type that crosses a thread in a queued call is known by its name once
// the application has started, in the start-up's list.
void tst_startup::cross_thread_types_registered()
{
    const QStringList names{"std::vector<std::shared_ptr<account>>",
                            "std::vector<std::shared_ptr<measurement>>",
                            "std::vector<std::shared_ptr<user_chemical>>",
                            "std::shared_ptr<account>",
                            "std::shared_ptr<measurement>",
                            "std::shared_ptr<user_chemical>",
                            "QList<std::shared_ptr<account>>",
                            "QList<std::shared_ptr<measurement>>",
                            "QList<std::shared_ptr<user_chemical>>",
                            "wp_minmax",
                            "cloud_result",
                            "QList<double>",
                            "QStringList",
                            "share_type",
                            "vx_status",
                            "vx_warning",
                            "vx_error",
                            "bt_adaptererrortype",
                            "mresult",
                            "updater_status",
                            "h2oaccount",
                            "h2omeasurement",
                            "std::vector<h2oaccount>",
                            "std::vector<h2omeasurement>",
                            "fragclass",
                            "fragmentcontroller::viewmode",
                            "fragmentcontroller::orientationmode",
                            "QLowEnergyController::ControllerState",
                            "QBluetoothLocalDevice::Pairing",
                            "QBluetoothServiceInfo",
                            "QBluetoothHostInfo",
                            "update_information"};
    // Each name becomes a --type argument; the driver prints its meta-type id once every screen
    // exists.
    QStringList args;
    for (const QString& n : names)
        args << QStringLiteral("--type=") + n;
    args << QStringLiteral("--close");
    const result r = start(args);
    QVERIFY2(r.code == 0, qPrintable(r.log));
    for (const QString& n : names) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^TYPE\\t") + QRegularExpression::escape(n) + QStringLiteral("\\t(\\d+)$"),
                               QRegularExpression::MultilineOption)
                .match(r.out);
        QVERIFY2(m.hasMatch(), qPrintable(n));
        // An id equal to QMetaType::UnknownType, 0, means the name was never registered.
        QVERIFY2(m.captured(1).toInt() != QMetaType::UnknownType, qPrintable(n + QStringLiteral(" is not registered")));
    }
}

// The Vexamet thread's chemistry texts follow the saved language, although its
// user-database proxy is still loading when the thread starts.
void tst_startup::vexamet_thread_takes_the_saved_language()
{
    // Saves 2 first, so the checked start finds a saved language while the thread's user-database
    // proxy is still loading.
    prepare_language(QStringLiteral("2"));
    const result r = start({"--vexamet-chemistry", "--close"});
    QVERIFY2(r.code == 0, qPrintable(r.log));
    // Captures the language, the first group's id and its name as the vexamet_manager thread sees
    // them.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^VX_CDB (\\d+) (\\d+)\\t(.*)$"), QRegularExpression::MultilineOption).match(r.out);
    QVERIFY2(m.hasMatch(), qPrintable(r.out));
    QCOMPARE(m.captured(1).toInt(), 2);
    // The expected name is read from cdb.sqlite for the same group id; it must exist and match
    // exactly.
    const QString german = german_group_name(m.captured(2).toInt());
    QVERIFY(!german.isEmpty());
    QCOMPARE(m.captured(3), german);
    // This log line would mean the thread asked for the language before its user database was
    // ready.
    QVERIFY(!r.log.contains("get_option for \"var_application_language\" in wrong state"));
}

void tst_startup::texts_in_the_saved_language_data()
{
    QTest::addColumn<QString>("saved");  // the language option; empty: none saved
    QTest::addColumn<QString>("system"); // the system locale
    QTest::addColumn<QString>("code");   // the catalogue the texts must come from
    QTest::newRow("German") << "2" << "de_DE.UTF-8" << "de";
    QTest::newRow("German on an English system") << "2" << "en_US.UTF-8" << "de";
    // An empty saved value skips prepare_language, so only the system locale could choose; an
    // unsupported locale and a language without a catalogue both read English.
    QTest::newRow("unsupported system locale") << "" << "xx_XX" << "en";
    QTest::newRow("language without a catalogue") << "11" << "xx_XX" << "en";
}

// The start screen's import question, the main menu and its status panel read
// in the saved language: every text from its catalogue (the question's own
// title and text are fixed English texts, its buttons come from Qt's
// catalogue); any other language reads English.
void tst_startup::texts_in_the_saved_language()
{
    QFETCH(QString, saved);
    QFETCH(QString, system);
    QFETCH(QString, code);
    if (!saved.isEmpty())
        prepare_language(saved);
    // An older database file in the data folder makes the start screen ask the import question, so
    // its buttons can be checked; the script answers No.
    QVERIFY(QDir().mkpath(folder()));
    {
        legacydbfixture old(folder() + QStringLiteral("/userdata.sqlite"));
        QVERIFY(old.isValid());
    }
    // Only this start gets the system locale; prepare_language ran with the test's own.
    const result r = start({"--answer=No", "--close"}, 60000, system);
    QVERIFY2(r.code == 0, qPrintable(r.log));

    // The expected texts come from loading the same catalogues into the test process and
    // translating the ids; the translators are removed again before the checks.
    QTranslator sw;
    QVERIFY(sw.load(QStringLiteral(":/i18n/sw.%1.qm").arg(code)));
    QTranslator qt;
    QVERIFY(qt.load(QStringLiteral(":/i18n/qt_%1.qm").arg(code)));
    QCoreApplication::installTranslator(&sw);
    QCoreApplication::installTranslator(&qt);
    const QString menu = QStringList{qtTrId("brivapp_mainmenu_accounts"), qtTrId("corbinel_mainmenu_newmeasurement"),
                                     qtTrId("corbinel_mainmenu_cloud"), qtTrId("corbinel_mainmenu_connect_device"),
                                     qtTrId("brivapp_mainmenu_chemistry"), qtTrId("brivapp_mainmenu_settings"),
                                     qtTrId("brivapp_mainmenu_support")}
                             .join(QLatin1Char('|'));
    // The four captions the status panel may show.
    const QStringList captions{qtTrId("desktop_ui_internetmp_cloud_status"), qtTrId("desktop_ui_vmp_software"),
                               qtTrId("desktop_ui_vmp_database"), qtTrId("desktop_ui_internetmp_cloud_status_disabled")};
    // as the box shows them, without the mnemonic marks
    QString buttons = QCoreApplication::translate("QPlatformTheme", "&Yes") + QLatin1Char('|')
                      + QCoreApplication::translate("QPlatformTheme", "&No");
    buttons.remove(QLatin1Char('&'));
    // Removed in reverse order of installation, before the local translators go out of scope.
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&sw);

    // The newline makes the match end at the last entry, so an extra visible entry fails.
    QVERIFY2(r.out.contains(QStringLiteral("MENU ") + menu + QLatin1Char('\n')), qPrintable(r.out));
    const QRegularExpressionMatch status =
        QRegularExpression(QStringLiteral("^STATUS (.*)$"), QRegularExpression::MultilineOption).match(r.out);
    QVERIFY2(status.hasMatch(), qPrintable(r.out));
    // captions and states from the catalogue, versions as numbers
    for (const QString& text : status.captured(1).split(QLatin1Char('|'))) {
        // Any part that is neither one of the captions nor a version made of digits and dots
        // fails.
        QVERIFY2(captions.contains(text) || QRegularExpression(QStringLiteral("^[0-9.]+$")).match(text).hasMatch(),
                 qPrintable(text + QStringLiteral(" in ") + status.captured(1)));
    }
    // And every caption must be present.
    for (const QString& caption : captions)
        QVERIFY2(status.captured(1).contains(caption), qPrintable(caption));
    QVERIFY2(r.out.contains("BOX\tImport Database\tImport your data from Brivola or Corbinel App?\tscripted\t" + buttons),
             qPrintable(r.out));
    // For German the buttons must really be translated, so an English pair cannot pass here.
    if (code == QLatin1String("de"))
        QCOMPARE(buttons, QStringLiteral("Ja|Nein"));
}

// A test runner without a GUI application; the windows exist only in the child.
QTEST_GUILESS_MAIN(tst_startup)
#include "tst_startup.moc"
