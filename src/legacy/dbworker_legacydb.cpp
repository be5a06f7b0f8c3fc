// Import of the older desktop application's database: its customers become
// accounts, its measured values measurements, and both go to the silent
// importData, whose duplicate rules make a second import of the same file a no-op.
#include "dbworker.h"

#include "legacy/account.h"
#include "legacy/measurement.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

namespace legacy {
namespace {

const QString connection_name = QStringLiteral("legacy");
const QString imported_by = QStringLiteral("Vexamet Desktop Application 1.0 Imported Measurement");
const QString serial_prefix = QStringLiteral("0000000000000000");

const QString customers_query = QStringLiteral("SELECT * FROM userdaten");

// The measured values of all customers: the four-table join of the older
// schema, whose column names stand unqualified (each is unique across the
// four tables).
const QString values_join = QStringLiteral(
    "SELECT Nachname AS surname, Vorname AS forename, Postleitzahl AS zipcode, Ort AS city, "
    "\"Straße\" AS street, Kundennummer AS customer_id, TimeStamp AS timestamp, SerialNumber AS dev_serial, "
    "Szenario_idSzenario AS scenario_id, Wassergueteparameter_idWassergueteparameter AS parameter_id, "
    "ParameterValue AS value, IdealRangeMax AS ideal_high, IdealRangeMin AS ideal_low, "
    "'Vexamet Desktop Application 1.0 Imported Measurement' AS operator_app "
    "FROM measurementdata "
    "JOIN measszenario ON measurementdata.MeasSzenario_idMeasurementData = measszenario.ROWID "
    "JOIN userdaten ON userdaten.ROWID = measszenario.userdaten_iduserdaten "
    "JOIN devices ON devices.idDevices = measszenario.Devices_idDevices");

// The join runs once into an indexed temporary table (the file is read-only
// and has no indexes on the join keys, so SQLite would build them anew for
// every customer); each customer's values are then one indexed query with the
// six customer values bound. The temporary table keeps the columns' affinity,
// so a value matches as it would in the join itself.
const QString values_table = QStringLiteral("CREATE TEMP TABLE legacy_values AS ") + values_join;
const QString values_index = QStringLiteral(
    "CREATE INDEX temp.legacy_values_customer ON legacy_values (surname, forename, zipcode, city, street, customer_id)");
const QString values_query = QStringLiteral(
    "SELECT timestamp, dev_serial, scenario_id, parameter_id, value, ideal_high, ideal_low FROM temp.legacy_values "
    "WHERE surname = ? AND forename = ? AND zipcode = ? AND city = ? AND street = ? AND customer_id = ?");

// A column's value as text; a missing column or NULL reads as empty text.
QString text(const QSqlRecord& row, const QString& column)
{
    const QString s = row.value(column).toString();
    return s.isNull() ? QLatin1String("") : s;
}

// The older customer columns and the account columns they fill.
const std::pair<QString, const QString*> customer_columns[] = {
    {QStringLiteral("Nachname"), &account::SURNAME},       {QStringLiteral("Vorname"), &account::FORENAME},
    {QStringLiteral("Postleitzahl"), &account::ZIPCODE},   {QStringLiteral("Ort"), &account::CITY},
    {QStringLiteral("Straße"), &account::STREET},          {QStringLiteral("Telefonnummer"), &account::PHONE1},
    {QStringLiteral("Handynummer"), &account::PHONE2},     {QStringLiteral("Kundennummer"), &account::CUSTOMER_ID},
    {QStringLiteral("Land"), &account::COUNTRY},           {QStringLiteral("Bundesland"), &account::CANTON},
    {QStringLiteral("Mail"), &account::EMAIL},             {QStringLiteral("Fax"), &account::FAX},
    {QStringLiteral("Bemerkungen"), &account::NOTES},
};

std::shared_ptr<account> account_of(const QSqlRecord& row, quint32 running_number)
{
    auto a = std::make_shared<account>();
    a->id = running_number;
    for (const auto& [older, column] : customer_columns)
        a->set(*column, text(row, older));
    return a;
}

std::shared_ptr<measurement> measurement_of(const QSqlQuery& row, quint32 account_id)
{
    auto m = std::make_shared<measurement>();
    m->account_id = account_id;
    m->timestamp = QDateTime::fromString(row.value(0).toString(), Qt::ISODateWithMs);
    m->dev_serial = serial_prefix + row.value(1).toString().remove(QLatin1Char('-'));
    m->scenario_id = row.value(2).toUInt();
    m->parameter_id = row.value(3).toUInt();
    m->value = row.value(4).toDouble();
    m->ideal_high = row.value(5).toDouble();
    m->ideal_low = row.value(6).toDouble();
    m->operator_app = imported_by;
    m->last_edited = measurement::epoch();
    return m;
}

// Reads every customer and its measured values; false after a logged failure,
// with nothing kept.
bool read_older_database(QSqlDatabase db, QList<std::shared_ptr<account>>& accounts,
                         QList<std::shared_ptr<measurement>>& measures)
{
    QSqlQuery customers(db);
    customers.setForwardOnly(true);
    if (!customers.exec(customers_query)) {
        qWarning().noquote() << "[import_legacy] result 1 invalid, query:\n" + customers_query;
        return false;
    }
    QSqlQuery values(db);
    values.setForwardOnly(true);
    bool values_ready = false;
    quint32 running_number = 1;
    while (customers.next()) {
        const auto a = account_of(customers.record(), running_number);
        accounts.append(a);
        if (!values_ready) {
            QSqlQuery setup(db);
            values_ready = setup.exec(values_table) && setup.exec(values_index) && values.prepare(values_query);
        }
        if (values_ready) {
            for (const QString& v : {a->surname, a->forename, a->zipcode, a->city, a->street, a->customer_id})
                values.addBindValue(v);
        }
        if (!values_ready || !values.exec()) {
            qWarning().noquote() << "[import_legacy] result 2 invalid, query:\n" + values_join;
            accounts.clear();
            measures.clear();
            return false;
        }
        while (values.next())
            measures.append(measurement_of(values, running_number));
        values.finish();
        ++running_number;
    }
    return true;
}

} // namespace

void dbworker::import_legacy_database(QString file_location)
{
    if (!QFileInfo::exists(file_location)) {
        qWarning() << "[import_legacy] Importing Failed: File to import does not exist";
        return;
    }
    QList<std::shared_ptr<account>> accounts;
    QList<std::shared_ptr<measurement>> measures;
    bool read = false;
    {
        // read-only: the file is only read, and a damaged one stays as it is
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_name);
        db.setDatabaseName(file_location);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // SQLite opens any file lazily: a file that is no database fails here
        bool opened = db.open();
        if (opened) {
            QSqlQuery probe(db);
            opened = probe.exec(QStringLiteral("PRAGMA schema_version"));
        }
        if (!opened)
            qWarning() << "[import_legacy] Opening Legacy Database Failed";
        else
            read = read_older_database(db, accounts, measures);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_name);
    if (!read)
        return;

    importData(accounts, measures, true);
    if (!QFile::remove(file_location))
        qWarning() << "could not delete legacy temp file";
}

} // namespace legacy
