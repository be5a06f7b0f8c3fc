// Loads the shipped chemistry database through the chemistry proxy in German
// and checks that every name a screen shows (groups, methods, parameters and
// the instructions of the measurement programs) is the German text, and that
// English and the languages without texts still read the English names.

#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_group.h"
#include "chemdb/cq_parameter.h"
#include "chemdb/cq_scenario.h"
#include "chemdb/cq_vx1state.h"

#include "support/logcapture.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Name of the test's own read-only connection to the database file; stored() looks the connection
// up by this name, and cleanupTestCase closes and removes it.
const char* const connection = "chemistry_german";
// Language ids passed to proxy_init and matched against ci18n.language_id.
constexpr int english = 1;
constexpr int german = 2;
constexpr int french = 4; // a language without texts of its own

} // namespace

// Loads the database once in German during initTestCase; the remaining tests switch the proxy's
// language and compare what it shows with rows read directly from ci18n.
class tst_chemistry_german : public QObject
{
    Q_OBJECT

private:
    // Holds the writable copy of the database for the whole run, so the file outlives every test
    // that reads it.
    QTemporaryDir m_dir;
    QString m_file;
    QStringList m_load_warnings; // warnings of the German load

    // the stored text of (type, id) in language, or a null string
    QString stored(const QString& type, int id, int language) const
    {
        // Reads ci18n directly, without the proxy, so the expected text does not come from the
        // code under test; it returns a null string when the query fails or no row matches.
        QSqlQuery q(QSqlDatabase::database(connection));
        q.prepare("SELECT i18n FROM ci18n WHERE type_id = ? AND model_id = ? AND language_id = ?");
        q.addBindValue(type);
        q.addBindValue(id);
        q.addBindValue(language);
        if (!q.exec() || !q.next())
            return QString();
        return q.value(0).toString();
    }

    // switches the test thread's proxy to language and waits for its views
    static bool use_language(int language)
    {
        // proxy_init rebuilds the views; this polls until the state reaches cps_complete and
        // returns false after 10 seconds, so callers wrap it in QVERIFY.
        CDB()->proxy_init(language);
        return QTest::qWaitFor([] { return CDB()->state() == cps_complete; }, 10000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_file = m_dir.filePath("cdb.sqlite");
        // A file copied out of a Qt resource is read-only, so the next line grants the owner write
        // access.
        QVERIFY(QFile::copy(":/db/db/chemistry.sqlite", m_file));
        QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
        QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", connection);
        d.setDatabaseName(m_file);
        // The test's own connection is read-only, so its queries cannot change the data the proxy
        // loads.
        d.setConnectOptions("QSQLITE_OPEN_READONLY");
        QVERIFY2(d.open(), qPrintable(d.lastError().text()));

        ccontroller::initialize();
        // The capture starts before proxy_init and source_sqlite, so it records every warning of
        // the German load; the warnings are copied out before it goes out of scope.
        logcapture log;
        // The language is set before the source, so the first load is already German.
        CDB()->proxy_init(german);
        CDB()->source_sqlite(m_file);
        QVERIFY(QTest::qWaitFor([] { return CDB()->state() == cps_complete; }, 10000));
        m_load_warnings = log.warnings();
    }
    void cleanupTestCase()
    {
        ccontroller::exit();
        ccontroller::shutdown();
        QSqlDatabase::database(connection).close();
        QSqlDatabase::removeDatabase(connection);
    }

    // A missing German group, method or instruction text falls back to English
    // with a warning.
    void german_needs_no_fallback()
    {
        // Both the "fallback" and the "found no" warnings count as failures, and the failure
        // message lists every captured warning.
        QVERIFY2(m_load_warnings.filter("fallback").isEmpty()
                     && m_load_warnings.filter("found no").isEmpty(),
                 qPrintable(m_load_warnings.join('\n')));
    }

    void every_shown_name_is_german()
    {
        QVERIFY(use_language(german));
        QStringList missing;
        // Records a mismatch when the German row is missing or empty, or when the shown text
        // differs from it; all mismatches are gathered, so one run reports every one.
        auto check = [&](const QString& type, int id, const QString& shown) {
            const QString de = stored(type, id, german);
            if (de.isEmpty() || shown != de)
                missing << QString("%1 %2: \"%3\"").arg(type).arg(id).arg(shown);
        };

        // The fixed counts tie the test to the shipped database, so a lost row fails the test
        // instead of shrinking what is checked.
        QCOMPARE(CDB()->get_groups().size(), 64);
        for (const cq_group_ptr& g : CDB()->get_groups())
            check("groups", g->get_id(), g->get_name());

        QCOMPARE(CDB()->get_scenarios().size(), 75);
        for (const cq_scenario_ptr& s : CDB()->get_scenarios())
            check("scenarios", s->id, s->name);

        QCOMPARE(CDB()->get_parameters().size(), 78);
        for (const cq_parameter_ptr& p : CDB()->get_parameters())
            check("parameters", p->id, p->name_long);

        int instructions = 0;
        for (const cq_scenario_ptr& s : CDB()->get_scenarios()) {
            // Instruction steps are read for revisions 1 and 2 of every scenario.
            for (int revision : {1, 2}) {
                for (const cq_vx1state_ptr& step : CDB()->get_vx1states(s, revision)) {
                    // A step with template id 0 has no instruction text, so it is neither counted
                    // nor checked.
                    if (step->text_template_id == 0)
                        continue;
                    ++instructions;
                    check("texttemplates", step->text_template_id, step->text);
                }
            }
        }
        // Guards against passing with no instruction checked at all.
        QVERIFY(instructions > 0);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    }

    void terminology_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("de");

        QTest::newRow("free chlorine") << "parameter" << 5 << "Free chlorine" << "Freies Chlor";
        QTest::newRow("total chlorine") << "parameter" << 6 << "Total chlorine" << "Gesamtchlor";
        QTest::newRow("combined chlorine") << "parameter" << 7 << "Combined chlorine" << "Gebundenes Chlor";
        // A second parameter id that shares the English and German names of id 5.
        QTest::newRow("Brivola free chlorine") << "parameter" << 188 << "Free chlorine" << "Freies Chlor";
        QTest::newRow("pH") << "parameter" << 21 << "pH value" << "pH-Wert";
        QTest::newRow("alkalinity") << "parameter" << 2 << "Total alkalinity" << "Gesamtalkalität";
        QTest::newRow("calcium hardness") << "parameter" << 15 << "Calcium hardness" << "Calciumhärte";
        QTest::newRow("cyanuric acid") << "parameter" << 14 << "Cyanuric acid" << "Cyanursäure";
        QTest::newRow("salt") << "parameter" << 153 << "Salt content (NaCl)" << "Salzgehalt (NaCl)";
        QTest::newRow("method total chlorine") << "scenario" << 421 << "Chlorine, total" << "Gesamtchlor";
        QTest::newRow("method free chlorine") << "scenario" << 422 << "Chlorine, free" << "Freies Chlor";
        QTest::newRow("method pH") << "scenario" << 456 << "pH, medium range" << "pH-Wert, mittlerer Messbereich";
        QTest::newRow("group chlorine") << "group" << 9 << "Chlorine" << "Chlor";
    }
    // The German name in German; the English name in English and in a
    // language without texts of its own.
    void terminology()
    {
        QFETCH(QString, kind);
        QFETCH(int, id);
        QFETCH(QString, en);
        QFETCH(QString, de);
        // Looks the object up through the proxy on each call, so it reads the current language; a
        // missing object gives a null string, which fails the comparison, and any kind other than
        // parameter or scenario is looked up as a group.
        auto shown = [&]() -> QString {
            if (kind == "parameter")
                return CDB()->get_parameter(id) ? CDB()->get_parameter(id)->name_long : QString();
            if (kind == "scenario")
                return CDB()->get_scenario(id) ? CDB()->get_scenario(id)->name : QString();
            return CDB()->get_group(id) ? CDB()->get_group(id)->get_name() : QString();
        };
        QVERIFY(use_language(german));
        QCOMPARE(shown(), de);
        QVERIFY(use_language(english));
        QCOMPARE(shown(), en);
        // Declared before the switch to French, so it takes in the warnings of that load.
        logcapture quiet(false); // the fallback warnings of groups and methods
        QVERIFY(use_language(french));
        QCOMPARE(shown(), en);
    }
};

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(tst_chemistry_german)
#include "tst_chemistry_german.moc"
