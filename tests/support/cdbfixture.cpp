/*
 * Builds SQLite test databases in the fixture's temporary folder by running the CREATE TABLE
 * statements, then the standard rows, then statements from the caller. Every call goes through one
 * helper that opens its own connection. Because create() joins the three lists in that order,
 * extra statements can rely on the tables and standard rows already existing, for example to add
 * or change rows. exec() is static and works on any file path.
 */
#include "cdbfixture.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

cdbfixture::cdbfixture() = default;

QString cdbfixture::create(const QString& name, const QStringList& extra)
{
    const QString path = m_dir.filePath(name);
    // Nothing is rolled back: statements that ran before the failing one stay in the file, since
    // each runs on its own without a transaction.
    if (!exec(path, schema() + standard_rows() + extra))
        return QString();
    return path;
}

QStringList cdbfixture::schema()
{
    // Most tables use INT PRIMARY KEY, which in SQLite is not an alias for the row id. Only
    // languages and ci18n (INTEGER PRIMARY KEY) number themselves, and the ci18n insert relies on
    // this by leaving id out.
    return {
        "CREATE TABLE languages (id INTEGER PRIMARY KEY, code TEXT NOT NULL, name_english TEXT, name_local TEXT)",
        "CREATE TABLE ci18n (id INTEGER PRIMARY KEY, type_id TEXT NOT NULL, language_id INT NOT NULL, model_id INT NOT NULL, i18n TEXT NOT NULL)",
        "CREATE TABLE conversions (id INT PRIMARY KEY, from_id INT NOT NULL, to_id INT NOT NULL, factor DOUBLE NOT NULL, offset DOUBLE NOT NULL)",
        "CREATE TABLE units (id INT PRIMARY KEY, name TEXT NOT NULL)",
        "CREATE TABLE scenarios (id INT PRIMARY KEY, name_internal TEXT NOT NULL, device_type INT NOT NULL, group_id INT NOT NULL, parameter_id INT NOT NULL, device_internal_id INT)",
        "CREATE TABLE text_templates (id INT PRIMARY KEY, numsubstrings INT NOT NULL)",
        "CREATE TABLE groups (id INT PRIMARY KEY, name_internal TEXT NOT NULL)",
        "CREATE TABLE parameters (id INT PRIMARY KEY, unit_id INT NOT NULL, limit_min DOUBLE NOT NULL, limit_max DOUBLE NOT NULL, resolution DOUBLE NOT NULL, name_short TEXT NOT NULL, name_long TEXT NOT NULL)",
        "CREATE TABLE vx1states (id INT PRIMARY KEY, scenario_id INT NOT NULL, sensor_rev INT NOT NULL, position INT NOT NULL, function INT NOT NULL, parameter_id INT NOT NULL, text_template_id INT NOT NULL)",
        "CREATE TABLE vx1states_tokens (id INT PRIMARY KEY, vx1state_id INT NOT NULL, position INT NOT NULL, token TEXT NOT NULL)",
        "CREATE TABLE vx1states_addresses (id INT PRIMARY KEY, vx1state_id INT NOT NULL, position INT NOT NULL, value INT NOT NULL)",
        "CREATE TABLE vx1states_coefficients (id INT PRIMARY KEY, vx1state_id INT NOT NULL, position INT NOT NULL, value DOUBLE NOT NULL)",
    };
}

QStringList cdbfixture::standard_rows()
{
    // Most inserts name no columns, so their values follow the column order of schema(); changing
    // a table there means changing its insert here too.
    return {
        "INSERT INTO languages VALUES (1, 'en', 'English', ''), (2, 'de', 'German', ''), (3, 'fr', 'French', '')",
        "INSERT INTO units VALUES (1, '°C'), (2, '°F'), (3, 'mg/l')",
        "INSERT INTO conversions VALUES (1, 1, 2, 1.8, 32.0), (2, 2, 1, 0.5555555555555556, -17.77777777777778),"
        " (3, 3, 99, 1.0, 0.0)",
        "INSERT INTO parameters VALUES (1, 3, 0.0, 10.0, 0.01, 'Cl', 'Chlorine free'),"
        " (2, 1, 0.0, 50.0, 0.1, 'T', 'Temperature'), (3, 77, 0.0, 14.0, 0.00001, 'pH', 'pH value')",
        "INSERT INTO groups VALUES (1, 'Chlorine'), (2, 'pH'), (3, 'Alkalinity'), (4, 'Temperature')",
        "INSERT INTO scenarios VALUES (10, '10-pH-tab', 1, 1, 3, NULL), (11, '11-Alka-tab', 1, 1, 0, NULL),"
        " (12, '12-Chlorine-free', 1, 1, 1, NULL), (13, '13-Orphan', 2, 99, 0, NULL)",
        "INSERT INTO text_templates VALUES (1, 1), (2, 0), (3, 0)",
        "INSERT INTO ci18n (type_id, language_id, model_id, i18n) VALUES"
        " ('groups', 1, 1, 'Chlorine'), ('groups', 2, 1, 'Chlor'), ('groups', 1, 2, 'pH value'),"
        " ('Groups', 2, 3, 'Alkalität'), ('groups', 1, 4, 'Water temperature'), ('groups', 2, 4, 'Bad-Temperatur'),"
        " ('scenarios', 1, 10, 'pH'), ('scenarios', 2, 10, 'pH-Wert'), ('scenarios', 1, 11, 'Alkalinity'),"
        " ('scenarios', 1, 12, 'chlorine (free)'), ('scenarios', 1, 13, 'Orphan'),"
        " ('texttemplates', 1, 1, 'Add tablet %a'), ('texttemplates', 2, 1, 'Tablette %a zugeben'),"
        " ('texttemplates', 1, 2, 'Wait'), ('TextTemplates', 1, 3, 'Shout')",
        "INSERT INTO vx1states VALUES (1, 10, 0, 3, 5, 3, 0), (2, 10, 0, 1, 9, 0, 1), (3, 10, 0, 2, 2, 0, 2),"
        " (4, 11, 1, 1, 26, 99, 3), (5, 11, 0, 1, 1, 0, 0)",
        "INSERT INTO vx1states_tokens VALUES (1, 2, 3, 'c'), (2, 2, 1, 'a'), (3, 2, 2, 'b'), (4, 99, 1, 'x')",
        "INSERT INTO vx1states_addresses VALUES (1, 1, 2, 2048), (2, 1, 1, 2049), (3, 99, 1, 7)",
        "INSERT INTO vx1states_coefficients VALUES (1, 1, 1, 1.5), (2, 99, 1, 2.5)",
    };
}

bool cdbfixture::exec(const QString& path, const QStringList& statements)
{
    // A fresh unique connection name keeps this connection apart from the default one and from any
    // other open connection. Fixtures and the code under test then don't interfere.
    const QString conn = QUuid::createUuid().toString();
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        // If open() failed, ok is already false and nothing runs. Otherwise the loop stops at the
        // first failing statement and logs it with the driver's error text.
        for (const QString& sql : statements) {
            if (!ok)
                break;
            ok = query.exec(sql);
            if (!ok)
                qWarning() << "fixture statement failed:" << sql << query.lastError().text();
        }
        // The query and database handle are released inside this block because Qt's removeDatabase
        // expects nothing to still use the connection; otherwise it warns that the connection is
        // in use.
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(conn);
    return ok;
}
