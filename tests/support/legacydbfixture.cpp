/*
 * Builds a SQLite file in the older layout on a connection of its own, then lets tests add rows to
 * it and close it. The constructor opens the file and runs the CREATE statement of each asked-for
 * table in turn; m_valid is true only when the open and every statement succeeded. insert and
 * add_option reach the open file by the connection's name; close, which the destructor also runs,
 * closes and removes that connection. The row helpers give filled column maps that a test changes
 * and passes to insert.
 */
#include "legacydbfixture.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QtTest>

namespace {

// counts fixtures so that each gets its own connection name and several fixtures can hold files at
// once
int next_connection = 0;

const char* const create_accounts =
    "CREATE TABLE accounts (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, forename TEXT, surname TEXT, "
    "street TEXT, zipcode TEXT, city TEXT, customer_id TEXT, phone1 TEXT, phone2 TEXT, fax TEXT, "
    "email TEXT, country TEXT, canton TEXT, notes TEXT, poolsize DOUBLE, poolnotes TEXT, gps TEXT)";
const char* const create_measurements =
    "CREATE TABLE measurements (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, account_id INTEGER, "
    "timestamp TEXT, dev_serial TEXT, scenario_id INTEGER, parameter_id INTEGER, value DOUBLE, "
    "ideal_low DOUBLE, ideal_high DOUBLE, last_edited TEXT, operator_app TEXT, cloud_status INTEGER, "
    "comment TEXT)";
const char* const create_user_chemicals =
    "CREATE TABLE user_chemicals (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, group_id INTEGER, "
    "effect INTEGER, name TEXT, amount DOUBLE, unit INTEGER, type INTEGER, change DOUBLE)";
// key is UNIQUE: a second add_option with the same key fails its insert, which only logs a warning
const char* const create_options =
    "CREATE TABLE options (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, key TEXT UNIQUE, value TEXT)";

} // namespace

// the first fixture of the process uses LEGACYDBFIXTURE1, the next LEGACYDBFIXTURE2
legacydbfixture::legacydbfixture(const QString& path, int tables)
    : m_connection(QStringLiteral("LEGACYDBFIXTURE%1").arg(++next_connection))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
    // each step runs only while all before it succeeded, so after a failed open or CREATE the
    // later tables are never made; tables 3 (accounts and measurements) makes just those two
    m_valid = db.open();
    if (m_valid && (tables & t_accounts))
        m_valid = exec(QLatin1String(create_accounts));
    if (m_valid && (tables & t_measurements))
        m_valid = exec(QLatin1String(create_measurements));
    if (m_valid && (tables & t_user_chemicals))
        m_valid = exec(QLatin1String(create_user_chemicals));
    if (m_valid && (tables & t_options))
        m_valid = exec(QLatin1String(create_options));
}

legacydbfixture::~legacydbfixture()
{
    close();
}

bool legacydbfixture::exec(const QString& sql)
{
    // false: the connection is looked up, not opened again
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (q.exec(sql))
        return true;
    qWarning() << "fixture statement failed:" << sql << q.lastError().text();
    return false;
}

qint64 legacydbfixture::insert(const QString& table, const QVariantMap& row)
{
    // a QVariantMap keeps its keys sorted, and values are bound in that same order, so each value
    // meets its column; {value, key} becomes "INSERT INTO options (key,value) VALUES (?,?)"
    const QStringList columns = row.keys();
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, columns.join(QLatin1Char(',')),
                                 QStringLiteral("?,").repeated(columns.size()).chopped(1));
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(sql);
    for (const QString& c : columns)
        q.addBindValue(row.value(c));
    if (!q.exec()) {
        qWarning() << "fixture insert failed:" << sql << q.lastError().text();
        return -1;
    }
    // with an AUTOINCREMENT id column this is the new row's id
    return q.lastInsertId().toLongLong();
}

void legacydbfixture::add_option(const QString& key, const QVariant& value)
{
    insert(QStringLiteral("options"), {{QStringLiteral("key"), key}, {QStringLiteral("value"), value}});
}

void legacydbfixture::close()
{
    // a second close, as the destructor runs after an explicit one, ends here
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        // the handle lives in its own scope so that it is gone before removeDatabase, which warns
        // while a handle to the connection still exists
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

// every field is filled and only the forename changes, so rows from different calls differ by that
// one column
QVariantMap legacydbfixture::account_row(const QString& forename)
{
    return {
        {QStringLiteral("forename"), forename}, {QStringLiteral("surname"), QStringLiteral("Muster")},
        {QStringLiteral("street"), QStringLiteral("Seeweg 4")}, {QStringLiteral("zipcode"), QStringLiteral("8000")},
        {QStringLiteral("city"), QStringLiteral("Zug")}, {QStringLiteral("customer_id"), QStringLiteral("K-17")},
        {QStringLiteral("phone1"), QStringLiteral("041 000 00 00")}, {QStringLiteral("phone2"), QStringLiteral("")},
        {QStringLiteral("fax"), QStringLiteral("")}, {QStringLiteral("email"), QStringLiteral("a@example.org")},
        {QStringLiteral("country"), QStringLiteral("CH")}, {QStringLiteral("canton"), QStringLiteral("ZG")},
        {QStringLiteral("notes"), QStringLiteral("")}, {QStringLiteral("poolsize"), 48.5},
        {QStringLiteral("poolnotes"), QStringLiteral("outdoor")}, {QStringLiteral("gps"), QStringLiteral("0/0")},
    };
}

// last_edited takes the same text as timestamp, and cloud_status starts at 0
QVariantMap legacydbfixture::measurement_row(qint64 account_id, const QString& timestamp, const QString& serial)
{
    return {
        {QStringLiteral("account_id"), account_id}, {QStringLiteral("timestamp"), timestamp},
        {QStringLiteral("dev_serial"), serial}, {QStringLiteral("scenario_id"), 420},
        {QStringLiteral("parameter_id"), 7}, {QStringLiteral("value"), 7.3},
        {QStringLiteral("ideal_low"), 7.2}, {QStringLiteral("ideal_high"), 7.6},
        {QStringLiteral("last_edited"), timestamp}, {QStringLiteral("operator_app"), QStringLiteral("Bob")},
        {QStringLiteral("cloud_status"), 0}, {QStringLiteral("comment"), QStringLiteral("")},
    };
}

QVariantMap legacydbfixture::chemical_row(const QString& name)
{
    return {
        {QStringLiteral("group_id"), 3}, {QStringLiteral("effect"), 1}, {QStringLiteral("name"), name},
        {QStringLiteral("amount"), 2.5}, {QStringLiteral("unit"), 5}, {QStringLiteral("type"), 2},
        {QStringLiteral("change"), 0.1},
    };
}
