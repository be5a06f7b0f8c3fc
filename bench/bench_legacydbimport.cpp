// The older desktop database import of 1,000 customers with 10 measured values
// each, through the facade, into a customer database that already holds the
// number of measurements given as the first argument (0 by default; ten per
// account, other customers), then the same file again (every record a
// duplicate). Beside each round, in the same run, its baseline: one raw read of
// the same four-table join over the same file (every value fetched) plus the
// raw insert of the rows that round's import stored (none in the second),
// done the same way (one prepared statement per table, executed per row, one
// transaction) into a copy of the customer file as it stood before that round. Times are elapsed and process
// CPU (the import runs on the worker thread while this one waits).
// Run by hand: build with -DTELLAMO_BUILD_BENCH=ON, then
// ./bench/bench_legacydbimport [stored measurements]

#include "bench_legacy_baseline.h"
#include "legacy/dbconnections.h"
#include "legacy/dbinterface.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

using namespace legacy;
using namespace legacybench;

namespace {

const int k_customers = 1000;
const int k_values = 10;

void fill_older(const QString& path)
{
    dbconnections::add(QStringLiteral("benchold"), path);
    QSqlDatabase db = dbconnections::database(QStringLiteral("benchold"));
    QSqlQuery q(db);
    q.exec(QStringLiteral("CREATE TABLE userdaten (iduserdaten INTEGER PRIMARY KEY, Nachname TEXT, Vorname TEXT, "
                          "Postleitzahl TEXT, Ort TEXT, \"Straße\" TEXT, Telefonnummer TEXT, Handynummer TEXT, "
                          "Kundennummer TEXT, Land TEXT, Bundesland TEXT, Mail TEXT, Fax TEXT, Bemerkungen TEXT)"));
    q.exec(QStringLiteral("CREATE TABLE devices (idDevices INTEGER PRIMARY KEY, SerialNumber TEXT)"));
    q.exec(QStringLiteral("CREATE TABLE measszenario (idMeasSzenario INTEGER PRIMARY KEY, userdaten_iduserdaten "
                          "INTEGER, Devices_idDevices INTEGER, Szenario_idSzenario INTEGER, TimeStamp TEXT)"));
    q.exec(QStringLiteral("CREATE TABLE measurementdata (idMeasurementData INTEGER PRIMARY KEY, "
                          "MeasSzenario_idMeasurementData INTEGER, Wassergueteparameter_idWassergueteparameter "
                          "INTEGER, ParameterValue REAL, IdealRangeMin REAL, IdealRangeMax REAL)"));
    q.exec(QStringLiteral("INSERT INTO devices VALUES (1, '12-34-56')"));
    db.transaction();
    QSqlQuery u(db), s(db), m(db);
    u.prepare(QStringLiteral("INSERT INTO userdaten VALUES (?, ?, 'Anna', '8000', 'Zürich', 'Gasse 1', '', '', ?, "
                             "'Schweiz', 'ZH', '', '', '')"));
    s.prepare(QStringLiteral("INSERT INTO measszenario VALUES (?, ?, 1, 10, ?)"));
    m.prepare(QStringLiteral("INSERT INTO measurementdata VALUES (?, ?, 7, ?, 0.3, 0.6)"));
    int row = 0;
    for (int c = 1; c <= k_customers; ++c) {
        u.addBindValue(c);
        u.addBindValue(QStringLiteral("Kunde %1").arg(c));
        u.addBindValue(QStringLiteral("K-%1").arg(c));
        u.exec();
        for (int v = 0; v < k_values; ++v) {
            ++row;
            s.addBindValue(row);
            s.addBindValue(c);
            s.addBindValue(QStringLiteral("2024-05-%1T10:%2:00").arg(1 + v, 2, 10, QLatin1Char('0')).arg(c % 60, 2, 10,
                                                                                                      QLatin1Char('0')));
            s.exec();
            m.addBindValue(row);
            m.addBindValue(row);
            m.addBindValue(0.1 * v);
            m.exec();
        }
    }
    db.commit();
    dbconnections::remove(QStringLiteral("benchold"));
}

// Stored data of other customers: ten measurements per account.
// a copy of the customer file as it stands, made through a connection of its own
void copy_customer(const QString& cust, const QString& copy)
{
    QFile::remove(copy);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchcopy"));
        db.setDatabaseName(cust);
        db.open();
        QSqlQuery(db).exec(QStringLiteral("VACUUM INTO '%1'").arg(copy));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchcopy"));
}

void fill_customer(QSqlDatabase db, int measurements)
{
    db.transaction();
    QSqlQuery a(db), m(db);
    a.prepare(QStringLiteral("INSERT INTO accounts (id, surname, forename, street, zipcode, city, "
                             "customer_id, phone1, phone2, fax, email, country, canton, notes, poolsize, poolnotes, gps) "
                             "VALUES (?, ?, 'Stored', 'Weg 2', '3000', 'Bern', ?, '', '', '', '', '', '', '', 0, '', '')"));
    m.prepare(QStringLiteral("INSERT INTO measurements (account_id, timestamp, dev_serial, scenario_id, parameter_id, "
                             "value, ideal_low, ideal_high, last_edited, operator_app, cloud_status, comment) "
                             "VALUES (?, ?, '0000000000000000123456', 10, ?, ?, 0.3, 0.6, "
                             "'1970-01-01T00:00:00.000', 'manual', 0, '')"));
    const QDateTime start(QDate(2015, 1, 1), QTime(8, 0));
    for (int i = 0; i < measurements; ++i) {
        const int account = i / 10 + 1;
        if (i % 10 == 0) {
            a.addBindValue(account);
            a.addBindValue(QStringLiteral("Stored %1").arg(account));
            a.addBindValue(QStringLiteral("S-%1").arg(account));
            a.exec();
        }
        m.addBindValue(account);
        m.addBindValue(start.addSecs(600 * i).toString(Qt::ISODateWithMs));
        m.addBindValue(7 + i % 3);
        m.addBindValue(0.01 * (i % 100));
        m.exec();
    }
    db.commit();
}

// The four-table join of the import over the older file, every value fetched.
int raw_read(const QString& older)
{
    int rows = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchraw"));
        db.setDatabaseName(older);
        db.open();
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(QStringLiteral(
            "SELECT Nachname, Vorname, Postleitzahl, Ort, \"Straße\", Kundennummer, TimeStamp, SerialNumber, "
            "Szenario_idSzenario, Wassergueteparameter_idWassergueteparameter, ParameterValue, IdealRangeMax, "
            "IdealRangeMin FROM measurementdata "
            "JOIN measszenario ON measurementdata.MeasSzenario_idMeasurementData = measszenario.ROWID "
            "JOIN userdaten ON userdaten.ROWID = measszenario.userdaten_iduserdaten "
            "JOIN devices ON devices.idDevices = measszenario.Devices_idDevices"));
        QVariantList values;
        while (q.next()) {
            for (int i = 0; i < 13; ++i)
                values << q.value(i);
            ++rows;
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchraw"));
    return rows;
}

QString count(const QString& table)
{
    QSqlQuery q(dbconnections::database(QStringLiteral("customer")));
    q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    return q.next() ? q.value(0).toString() : QString();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int prefill = argc > 1 ? QByteArray(argv[1]).toInt() : 0;
    QTemporaryDir dir;
    const QString older = dir.filePath(QStringLiteral("older.sqlite"));
    const QString chem = dir.filePath(QStringLiteral("chem.sqlite"));
    const QString cust = dir.filePath(QStringLiteral("cust.sqlite"));
    const QString raw_copy = dir.filePath(QStringLiteral("raw.sqlite"));
    fill_older(older);
    QFile(chem).open(QIODevice::WriteOnly);
    QFile(cust).open(QIODevice::WriteOnly);

    dbinterface::initialize(nullptr);
    dbinterface* db = dbinterface::instance();
    db->load_database(QStringLiteral("chemistry"), chem);
    db->load_database(QStringLiteral("customer"), cust);
    {
        QSqlDatabase fill = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchfill"));
        fill.setDatabaseName(cust);
        fill.open();
        fill_customer(fill, prefill);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchfill"));
    QSqlDatabase customer = dbconnections::database(QStringLiteral("customer"));

    out << "older import of " << k_customers << " customers x " << k_values << " values into " << prefill
        << " stored measurements\n";
    for (const char* round : {"new records", "same file again"}) {
        const QString copy = dir.filePath(QStringLiteral("import.sqlite"));
        QFile::copy(older, copy); // the import deletes the file it read
        // the baseline's copy of the file as it stands before this round, and
        // the ids above which this round's rows will lie
        copy_customer(cust, raw_copy);
        const qint64 accounts_before = max_id(customer, QStringLiteral("accounts"));
        const qint64 measurements_before = max_id(customer, QStringLiteral("measurements"));
        stopwatch w(CLOCK_PROCESS_CPUTIME_ID);
        db->import_legacy_database(copy);
        const timing import = taken(w);

        w.restart();
        const int read_rows_count = raw_read(older);
        const timing read = taken(w);
        const QVector<table_rows> rows{read_rows(customer, QStringLiteral("accounts"), accounts_before),
                                       read_rows(customer, QStringLiteral("measurements"), measurements_before)};
        QSqlDatabase target = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchinsert"));
        {
            const QString fresh = dir.filePath(QStringLiteral("raw-round.sqlite"));
            QFile::remove(fresh);
            QFile::copy(raw_copy, fresh);
            target.setDatabaseName(fresh);
            target.open();
            w.restart();
            raw_insert(target, rows);
        }
        const timing insert = taken(w);
        target.close();
        target = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("benchinsert"));
        const double base_ms = read.elapsed_ms + insert.elapsed_ms;
        const double base_cpu = read.cpu_ms + insert.cpu_ms;
        out << round << ": import " << qRound(import.elapsed_ms) << " ms (cpu " << qRound(import.cpu_ms)
            << " ms); raw read " << qRound(read.elapsed_ms) << " ms (" << read_rows_count << " rows) + raw insert "
            << qRound(insert.elapsed_ms) << " ms (" << rows.at(0).rows.size() << " accounts, "
            << rows.at(1).rows.size() << " measurements; cpu " << qRound(base_cpu) << " ms): "
            << ratio(import.elapsed_ms, base_ms) << " elapsed, " << ratio(import.cpu_ms, base_cpu)
            << " cpu; stored " << count(QStringLiteral("accounts")) << " accounts, "
            << count(QStringLiteral("measurements")) << " measurements\n";
        out.flush();
    }
    customer = QSqlDatabase();
    dbinterface::deinit();
    return 0;
}
