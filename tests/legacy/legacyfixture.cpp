/*
 * Creates the chemistry and customer database files for the legacy facade and then loads them
 * through it. Each file is built through its own short-lived, uniquely named connection: the
 * chemistry file runs the embedded script and the customer file runs an empty one. The facade is
 * then initialised and loads both files under the names chemistry and customer. exec is the shared
 * statement runner used here and by the cloud rig, and option_row reads the customer options
 * table.
 */
#include "legacyfixture.h"

#include "legacy/dbconnections.h"
#include "legacy/dbinterface.h"
#include "legacy/legacy_metatypes.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Seed data for the chemistry file. Some rows refer to ids that have no row: unit_conversions row
// 7 and parameters row 8 name unit 99, and addresses and coefficients row 4 name state 99.
// unit_conversions also holds two rows for units 4 to 1. Every statement must end with a semicolon
// and a newline, because exec splits only there.
const char* const chemistry = R"SQL(
CREATE TABLE languages (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, language_code TEXT NOT NULL, language_name TEXT NOT NULL);
INSERT INTO languages VALUES (1, 'en', 'English'), (2, 'de', 'Deutsch'), (3, 'fr', 'Français');
CREATE TABLE groups (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT);
INSERT INTO groups VALUES (1), (2), (3);
CREATE TABLE information (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, key TEXT NOT NULL UNIQUE, value TEXT);
INSERT INTO information VALUES (1, 'version', '3'), (2, 'note', NULL);
CREATE TABLE units (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, unit_name TEXT NOT NULL);
INSERT INTO units VALUES (1, 'mg/l'), (2, 'ppm'), (3, 'mmol/l'), (4, '°dH'), (5, 'broken');
CREATE TABLE unit_conversions (id INTEGER PRIMARY KEY, unit1_id INTEGER, unit2_id INTEGER, factor DOUBLE, offset DOUBLE);
INSERT INTO unit_conversions VALUES (1, 1, 2, 1.0, 0.0), (2, 1, 3, 0.5, 0.25), (3, 3, 4, 0.0, 5.0),
  (4, 4, 1, 2.0, 0.0), (5, 4, 1, 3.0, 1.0), (6, 5, 2, 1.0, 0.0), (7, 5, 99, 1.0, 0.0);
CREATE TABLE parameters (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, unit_id INTEGER NOT NULL, limit_min DOUBLE NOT NULL,
  limit_max DOUBLE NOT NULL, name_long TEXT NOT NULL, name_short TEXT NOT NULL, resolution_rel DOUBLE NOT NULL,
  resolution_abs DOUBLE NOT NULL, ideal_range INTEGER NOT NULL);
INSERT INTO parameters VALUES (7, 1, 0.0, 10.0, 'Free chlorine', 'Cl2', 0.0, 0.01, 1), (8, 99, 6.5, 8.5, 'pH value', 'pH', 0.0, 0.1, 2);
CREATE TABLE reagents (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, substance TEXT NOT NULL);
INSERT INTO reagents VALUES (1, 'DPD 1');
CREATE TABLE scenarios (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, group_position INTEGER NOT NULL, group_id INTEGER NOT NULL);
INSERT INTO scenarios VALUES (10, 2, 1), (11, 0, 1), (12, 1, 2);
CREATE TABLE states (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, position INTEGER NOT NULL, function INTEGER NOT NULL,
  scenario_id INTEGER NOT NULL, parameter_id INTEGER NOT NULL, reagent_id INTEGER NOT NULL, device_version INTEGER NOT NULL,
  template_id INTEGER NOT NULL, pch_a TEXT, pch_b TEXT, pch_c TEXT, pch_d TEXT, pch_e TEXT, pch_f TEXT, pch_g TEXT);
INSERT INTO states VALUES (1, 1, 5, 10, 7, 1, 1, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (2, 3, 5, 10, 7, 1, 1, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (7, 2, 3, 10, 7, 1, 2, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (8, 1, 4, 10, 7, 1, 2, 0, '10 ml', 'DPD 1', NULL, NULL, NULL, NULL, NULL),
  (9, 2, 6, 10, 7, 1, 2, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (20, 1, 1, 11, 8, 1, 2, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
CREATE TABLE addresses (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, position INTEGER NOT NULL, value INTEGER NOT NULL, state_id INTEGER NOT NULL);
INSERT INTO addresses VALUES (1, 1, 10, 1), (2, 2, 20, 1), (3, 1, 30, 2), (4, 1, 40, 99);
CREATE TABLE coefficients (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, position INTEGER NOT NULL, value DOUBLE NOT NULL, state_id INTEGER NOT NULL);
INSERT INTO coefficients VALUES (1, 1, 0.5, 1), (2, 2, 1.25, 1), (3, 1, 7.0, 2), (4, 1, 2.0, 99);
CREATE TABLE device_text (id INTEGER PRIMARY KEY, mz_module_id INTEGER, mz_item_id INTEGER, language_id INTEGER, i18n TEXT);
INSERT INTO device_text VALUES (1, 4, 1, 3, 'Rincer'), (2, 4, 2, 3, 'Attendre'), (3, 4, 1, 1, 'Rinse');
CREATE TABLE group_i18n (id INTEGER PRIMARY KEY, group_id INTEGER, language_id INTEGER, i18n TEXT);
INSERT INTO group_i18n VALUES (1, 1, 1, 'Disinfection'), (2, 1, 3, 'Désinfection'), (3, 2, 1, 'pH'), (4, 3, 1, 'algae');
CREATE TABLE scenario_i18n (id INTEGER PRIMARY KEY, scenario_id INTEGER, language_id INTEGER, i18n TEXT);
INSERT INTO scenario_i18n VALUES (1, 10, 1, 'Free chlorine'), (2, 10, 3, 'Chlore libre'), (3, 11, 1, 'pH');
CREATE TABLE state_texts (id INTEGER PRIMARY KEY, state_id INTEGER, language_id INTEGER, i18n TEXT);
INSERT INTO state_texts VALUES (1, 8, 1, 'Fill %a of sample, add %b'), (2, 8, 3, 'Remplir %a, ajouter %b'), (3, 1, 1, 'Zero'), (4, 2, 1, 'zero again');
CREATE TABLE state_texts_device (id INTEGER PRIMARY KEY, state_id INTEGER, language_id INTEGER, i18n TEXT);
INSERT INTO state_texts_device VALUES (1, 8, 3, 'Remplir');
)SQL";

// Numbers the build connections LEGACYFIXTURE1, LEGACYFIXTURE2 and so on, so two builds never
// share a name.
int next_connection = 0;

} // namespace

bool legacyfixture::exec(const QString& connection, const QString& sql)
{
    QSqlQuery q(legacy::dbconnections::database(connection));
    // Splits only at a semicolon followed by a newline, so statements may span lines. For example
    // "A;\nB;\n" gives "A" and "B"; empty parts are dropped.
    const QStringList statements = sql.split(QStringLiteral(";\n"), Qt::SkipEmptyParts);
    for (QString s : statements) {
        s = s.trimmed();
        // The last statement may keep its semicolon when no newline follows it, so the semicolon
        // is chopped off.
        if (s.endsWith(QLatin1Char(';')))
            s.chop(1);
        // Parts that are only whitespace are skipped.
        if (s.isEmpty())
            continue;
        // Stops at the first failing statement; statements already run stay applied.
        if (!q.exec(s)) {
            qWarning() << "fixture statement failed:" << s << q.lastError().text();
            return false;
        }
    }
    return true;
}

bool legacyfixture::build(const QString& path, const QString& sql)
{
    const QString name = QStringLiteral("LEGACYFIXTURE%1").arg(++next_connection);
    // With the empty customer script, exec has nothing to run, so success rests only on add.
    bool ok = legacy::dbconnections::add(name, path);
    if (ok)
        ok = exec(name, sql);
    // The connection is removed even when add or exec failed, so the temporary name does not
    // linger.
    legacy::dbconnections::remove(name);
    return ok;
}

QString legacyfixture::option_row(const QString& key)
{
    QSqlQuery q(legacy::dbconnections::database(QStringLiteral("customer")));
    // The key is bound, not spliced. "<no row>" is returned on a failed query or a missing key.
    q.prepare(QStringLiteral("SELECT value FROM options WHERE key = ?"));
    q.addBindValue(key);
    if (!q.exec() || !q.next())
        return QStringLiteral("<no row>");
    return q.value(0).toString();
}

QString legacyfixture::chemistry_sql()
{
    // Decoded as UTF-8 because the script holds non-ASCII names such as Français and °dH.
    return QString::fromUtf8(chemistry);
}

legacyfixture::legacyfixture()
{
    legacy::register_metatypes();
    // Short-circuits: any failure leaves m_valid false and the facade uninitialised.
    if (!m_dir.isValid() || !build(chemistry_path(), chemistry_sql()) || !build(customer_path(), QString()))
        return;
    legacy::dbinterface::initialize(nullptr);
    // load_database may throw, so m_valid is set only after both loads succeed and no exception
    // leaves the constructor.
    try {
        legacy::dbinterface::instance()->load_database(QStringLiteral("chemistry"), chemistry_path());
        legacy::dbinterface::instance()->load_database(QStringLiteral("customer"), customer_path());
        m_valid = true;
    } catch (...) {
        qWarning() << "fixture could not load its databases";
    }
}

legacyfixture::~legacyfixture()
{
    // Runs unconditionally, including when construction stopped before initialize.
    legacy::dbinterface::deinit();
}
