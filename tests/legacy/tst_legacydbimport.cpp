// The older desktop application's database imported through the facade: its
// customers and measured values as accounts and measurements, the duplicate
// rules on a second import, the caller's file left alone, and the failures
// that import nothing.
#include "legacy/account.h"
#include "legacy/dbinterface.h"
#include "legacy/dbworker.h"
#include "legacy/measurement.h"
#include "legacycloudrig.h"
#include "support/damagedfile.h"
#include "support/logcapture.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <memory>

using namespace legacy;

namespace {

// The operator text each imported measurement is expected to carry, compared against the first
// imported value below.
const QString imported_by = QStringLiteral("Vexamet Desktop Application 1.0 Imported Measurement");

// Every check goes through the one facade instance that the rig set up.
dbinterface* facade()
{
    return dbinterface::instance();
}

// Reads the SQL script that builds the older database from a Qt resource; a missing resource gives
// an empty string, which initTestCase rejects.
QString older_sql()
{
    QFile f(QStringLiteral(":/olderdesktop.sql"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Returns the first account with that customer id, or null, which the callers' QVERIFY turns into
// a failed test.
std::shared_ptr<account> by_customer_id(const QString& customer_id)
{
    for (const auto& a : facade()->getAccounts())
        if (a->customer_id == customer_id)
            return a;
    return nullptr;
}

// measurement times of one account, in seconds, sorted
QList<qint64> times_of(quint32 account_id)
{
    QList<qint64> out;
    for (const auto& m : facade()->getMeasurements(account_id))
        out << m->timestamp.toSecsSinceEpoch();
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

class tst_legacydbimport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void customers_and_values_become_records();
    void second_import_adds_nothing();
    void identical_customers_each_get_both_sets();
    void failures_import_nothing_data();
    void failures_import_nothing();

private:
    // runs the import of path and checks that it left no copy and no connection behind
    void import(const QString& path);

    std::unique_ptr<legacycloudrig> m_rig;
    QTemporaryDir m_files;
    std::unique_ptr<QTemporaryDir> m_tmp;
    QByteArray m_old_tmpdir;
};

void tst_legacydbimport::initTestCase()
{
    // local times of the older file are read in a zone with summer time
    qputenv("TZ", "Europe/Berlin");
    tzset();
    m_rig = std::make_unique<legacycloudrig>();
    QVERIFY(m_rig->isValid());
    QVERIFY(m_files.isValid());
    QVERIFY(!older_sql().isEmpty());
    // the facade's temporary copies go to a folder of the test's own
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    m_old_tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_tmp->path()));
}

void tst_legacydbimport::init()
{
    // Runs before every test function and every data row, so each import starts from an empty
    // store.
    QVERIFY(m_rig->reset());
}

void tst_legacydbimport::cleanupTestCase()
{
    m_rig.reset();
    // An unset variable reads as empty here, so in that case it is unset again instead of being
    // set to an empty value.
    if (m_old_tmpdir.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_old_tmpdir);
}

void tst_legacydbimport::import(const QString& path)
{
    facade()->import_legacy_database(path);
    // Hidden entries are listed too, so a leftover copy with a leading dot would still be found.
    QVERIFY2(QDir(m_tmp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty(),
             "a temporary copy was left behind");
    // The import must close its connection named "legacy"; a leftover one would still be
    // registered with QSqlDatabase.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("legacy")));
}

void tst_legacydbimport::customers_and_values_become_records()
{
    const QString path = m_files.filePath(QStringLiteral("mapped.sqlite"));
    QVERIFY(legacyfixture::build(path, older_sql()));
    // The digest taken before the import shows afterwards that the caller's file was not changed.
    const QByteArray before = damagedfile::digest(path);

    import(path);
    QCOMPARE(damagedfile::digest(path), before);
    // silent: the import announces nothing of its own
    QCOMPARE(m_rig->take_signals(), QStringList());

    // the two identical customers meet one stored account in local mode
    QCOMPARE(facade()->getAccounts().size(), 5);
    QCOMPARE(facade()->getMeasurements().size(), 5);

    const auto anna = by_customer_id(QStringLiteral("K-1"));
    QVERIFY(anna);
    QCOMPARE(anna->surname, QStringLiteral("Müller"));
    QCOMPARE(anna->forename, QStringLiteral("Anna"));
    QCOMPARE(anna->zipcode, QStringLiteral("8000"));
    QCOMPARE(anna->city, QStringLiteral("Zürich"));
    QCOMPARE(anna->street, QStringLiteral("Bahnhofstraße 1"));
    QCOMPARE(anna->phone1, QStringLiteral("044 123"));
    QCOMPARE(anna->phone2, QStringLiteral("079 456"));
    QCOMPARE(anna->country, QStringLiteral("Schweiz"));
    QCOMPARE(anna->canton, QStringLiteral("ZH"));
    QCOMPARE(anna->email, QStringLiteral("anna@example.org"));
    QCOMPARE(anna->fax, QStringLiteral("044 789"));
    QCOMPARE(anna->notes, QStringLiteral("Hallenbad"));
    QCOMPARE(anna->poolsize, 0.0);
    QCOMPARE(anna->poolnotes, QString());
    QCOMPARE(anna->gps, QStringLiteral("0/0"));

    auto values = facade()->getMeasurements(anna->id);
    QCOMPARE(values.size(), 2);
    // Sorting by parameter puts the value with parameter 7 first and the one with scenario 11
    // second.
    std::sort(values.begin(), values.end(), [](const auto& a, const auto& b) { return a->parameter_id < b->parameter_id; });
    const auto chlorine = values[0];
    QCOMPARE(chlorine->parameter_id, 7u);
    QCOMPARE(chlorine->scenario_id, 10u);
    // 10:15 summer time in the pinned zone
    QCOMPARE(chlorine->timestamp.toSecsSinceEpoch(), qint64(1719821700));
    QCOMPARE(chlorine->dev_serial, QStringLiteral("0000000000000000A12"));
    QCOMPARE(chlorine->value, 0.62);
    QCOMPARE(chlorine->ideal_low, 0.3);
    QCOMPARE(chlorine->ideal_high, 0.6);
    QCOMPARE(chlorine->operator_app, imported_by);
    // An imported value carries last_edited as epoch 0.
    QCOMPARE(chlorine->last_edited.toSecsSinceEpoch(), qint64(0));
    QCOMPARE(chlorine->cloud_status, 0u);
    QCOMPARE(chlorine->comment, QString());
    const auto ph = values[1];
    QCOMPARE(ph->scenario_id, 11u);
    // 08:00 winter time
    QCOMPARE(ph->timestamp.toSecsSinceEpoch(), qint64(1705302000));
    // six digits with two dashes: sixteen zeros and the six digits
    QCOMPARE(ph->dev_serial, QStringLiteral("0000000000000000123456"));
    // 22 characters: the sixteen zeros plus the six digits left once the dashes are gone.
    QCOMPARE(ph->dev_serial.size(), 22);

    // apostrophes in the selection values are only data
    const auto obrien = by_customer_id(QStringLiteral("K-2"));
    QVERIFY(obrien);
    QCOMPARE(obrien->surname, QStringLiteral("O'Brien"));
    QCOMPARE(obrien->forename, QStringLiteral("Seán"));
    QCOMPARE(obrien->street, QStringLiteral("Main's Street 1"));
    QCOMPARE(obrien->notes, QString());
    // the first hour of summer time
    QCOMPARE(times_of(obrien->id), QList<qint64>{1711848600});

    // a NULL surname reads as empty text and selects no values
    const auto otto = by_customer_id(QStringLiteral("K-3"));
    QVERIFY(otto);
    QCOMPARE(otto->surname, QString());
    QCOMPARE(otto->country, QStringLiteral("Österreich"));
    QVERIFY(times_of(otto->id).isEmpty());

    const auto weber = by_customer_id(QStringLiteral("K-4"));
    QVERIFY(weber);
    QCOMPARE(times_of(weber->id), (QList<qint64>{1717225200, 1717311600}));

    // a customer without values is imported alone
    const auto karl = by_customer_id(QStringLiteral("K-6"));
    QVERIFY(karl);
    QVERIFY(times_of(karl->id).isEmpty());
}

void tst_legacydbimport::second_import_adds_nothing()
{
    // The file is imported twice into the same store; the second run must recognise every record
    // and leave both counts unchanged.
    const QString path = m_files.filePath(QStringLiteral("twice.sqlite"));
    QVERIFY(legacyfixture::build(path, older_sql()));
    import(path);
    const auto accounts = facade()->getAccounts().size();
    const auto measurements = facade()->getMeasurements().size();
    QVERIFY(accounts > 0 && measurements > 0);

    import(path);
    QCOMPARE(facade()->getAccounts().size(), accounts);
    QCOMPARE(facade()->getMeasurements().size(), measurements);
}

void tst_legacydbimport::identical_customers_each_get_both_sets()
{
    // In cloud mode every handed-over record is added on the server and the
    // local data downloaded again, so the records as read are what arrives.
    m_rig->state().add_user(QStringLiteral("anna"), QStringLiteral("secret"));
    m_rig->activate();
    const QString path = m_files.filePath(QStringLiteral("cloud.sqlite"));
    QVERIFY(legacyfixture::build(path, older_sql()));

    import(path);
    // Six accounts and seven measurements reach the server, against five and five in local mode,
    // because here identical customers are not merged.
    QCOMPARE(m_rig->state().accounts(QStringLiteral("anna")).size(), 6);
    QCOMPARE(m_rig->state().measurements(QStringLiteral("anna")).size(), 7);
    const QStringList seen = m_rig->take_signals();
    // Even in cloud mode the import emits no started, result or userdata signal; the message lists
    // every signal seen if one does.
    QVERIFY2(seen.filter(QRegularExpression(QStringLiteral("^(started|result|userdata)"))).isEmpty(),
             qPrintable(seen.join(QLatin1Char(','))));

    QList<std::shared_ptr<account>> webers;
    for (const auto& a : facade()->getAccounts())
        if (a->customer_id == QLatin1String("K-4"))
            webers << a;
    // Both accounts with customer id K-4 must exist, each holding both of that customer's times.
    QCOMPARE(webers.size(), 2);
    for (const auto& a : webers)
        QCOMPARE(times_of(a->id), (QList<qint64>{1717225200, 1717311600}));
}

void tst_legacydbimport::failures_import_nothing_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("warning");

    // An empty content writes no file at all, so this row imports a path that does not exist.
    QTest::newRow("missing file") << QString() << "[import_legacy] Importing Failed: File to import does not exist";
    QTest::newRow("not a database") << "!plain text, no database" << "[import_legacy] Opening Legacy Database Failed";
    // Content starting with "sql:" is built as a database from the SQL after the prefix; any other
    // non-empty content is written as plain bytes.
    QTest::newRow("no customer table") << "sql:CREATE TABLE other (x INTEGER);\n"
                                       << "[import_legacy] result 1 invalid, query:\nSELECT * FROM userdaten";
    QTest::newRow("no values table")
        << "sql:CREATE TABLE userdaten (Nachname TEXT, Vorname TEXT, Postleitzahl TEXT, Ort TEXT, \"Straße\" TEXT, "
           "Kundennummer TEXT);\nINSERT INTO userdaten VALUES ('A', 'B', '1', 'C', 'D', 'E');\n"
        << "[import_legacy] result 2 invalid, query:\nSELECT Nachname AS surname";
}

void tst_legacydbimport::failures_import_nothing()
{
    QFETCH(QString, content);
    QFETCH(QString, warning);
    // The data tag in the file name gives each row its own file.
    const QString path = m_files.filePath(QStringLiteral("failing-%1.sqlite").arg(QTest::currentDataTag()));
    if (content.startsWith(QLatin1String("sql:"))) {
        QVERIFY(legacyfixture::build(path, content.mid(4)));
    } else if (!content.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content.toUtf8());
    }
    const QByteArray before = damagedfile::digest(path);

    logcapture log;
    import(path);
    // The expected text must match exactly one warning; the message lists every warning when it
    // does not.
    QVERIFY2(log.warnings().filter(warning).size() == 1, qPrintable(log.warnings().join(QLatin1Char('\n'))));
    QCOMPARE(facade()->getAccounts().size(), 0);
    QCOMPARE(facade()->getMeasurements().size(), 0);
    QCOMPARE(damagedfile::digest(path), before);
    // The import creates no file where none was, and it removes none that existed.
    QCOMPARE(QFile::exists(path), !content.isEmpty());
}

QTEST_MAIN(tst_legacydbimport)
#include "tst_legacydbimport.moc"
