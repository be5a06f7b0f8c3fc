// The older desktop database import of 1,000 customers with 10 measured values
// each, through the facade into an empty customer database, beside one raw
// query of the same four-table join over the same file.
// Run by hand: build with -DTELLAMO_BUILD_BENCH=ON, then ./bench/bench_legacydbimport

#include "legacy/dbconnections.h"
#include "legacy/dbinterface.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

using namespace legacy;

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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString older = dir.filePath(QStringLiteral("older.sqlite"));
    const QString chem = dir.filePath(QStringLiteral("chem.sqlite"));
    const QString cust = dir.filePath(QStringLiteral("cust.sqlite"));
    fill_older(older);
    QFile(chem).open(QIODevice::WriteOnly);
    QFile(cust).open(QIODevice::WriteOnly);

    dbinterface::initialize(nullptr);
    dbinterface* db = dbinterface::instance();
    db->load_database(QStringLiteral("chemistry"), chem);
    db->load_database(QStringLiteral("customer"), cust);

    QElapsedTimer t;
    t.start();
    db->import_legacy_database(older);
    const qint64 import_ms = t.elapsed();
    const int accounts = db->getAccounts().size();
    const int measurements = db->getMeasurements().size();

    t.restart();
    int raw_rows = 0;
    {
        dbconnections::add(QStringLiteral("benchraw"), older);
        QSqlQuery q(dbconnections::database(QStringLiteral("benchraw")));
        q.setForwardOnly(true);
        q.exec(QStringLiteral(
            "SELECT Nachname, Vorname, Postleitzahl, Ort, \"Straße\", Kundennummer, TimeStamp, SerialNumber, "
            "Szenario_idSzenario, Wassergueteparameter_idWassergueteparameter, ParameterValue, IdealRangeMax, "
            "IdealRangeMin FROM measurementdata "
            "JOIN measszenario ON measurementdata.MeasSzenario_idMeasurementData = measszenario.ROWID "
            "JOIN userdaten ON userdaten.ROWID = measszenario.userdaten_iduserdaten "
            "JOIN devices ON devices.idDevices = measszenario.Devices_idDevices"));
        while (q.next())
            ++raw_rows;
    }
    dbconnections::remove(QStringLiteral("benchraw"));
    const qint64 raw_ms = t.elapsed();

    out << "older import of " << k_customers << " customers x " << k_values << " values: facade " << import_ms
        << " ms (" << accounts << " accounts, " << measurements << " measurements stored), raw join " << raw_ms
        << " ms (" << raw_rows << " rows)\n";
    dbinterface::deinit();
    return 0;
}
