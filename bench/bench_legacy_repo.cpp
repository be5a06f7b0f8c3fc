// The legacy repository's row paths: find_all of 100,000 measurements (13
// columns) and persist of 10,000 in one transaction, each beside raw QSqlQuery
// on the same rows. Run by hand: build with -DTELLAMO_BUILD_BENCH=ON, then
// ./bench/bench_legacy_repo

#include "legacy/dbconnections.h"
#include "legacy/measurement.h"
#include "legacy/repository.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

using namespace legacy;

namespace {

// 10,000 rows are written by each path, and 100,000 are read.
const int k_read_rows = 100000;
const int k_write_rows = 10000;

// Account ids cycle through 1 to 50, timestamps are one second apart and values run from 7.20 to
// 7.29.
measurement sample(int n)
{
    measurement m;
    m.account_id = 1 + n % 50;
    m.timestamp = QDateTime::fromSecsSinceEpoch(1700000000 + n);
    m.dev_serial = QStringLiteral("VX-000123456789012");
    m.scenario_id = 12;
    m.parameter_id = 3;
    m.value = 7.2 + (n % 10) / 100.0;
    m.ideal_low = 7.0;
    m.ideal_high = 7.4;
    m.last_edited = m.timestamp;
    m.operator_app = QStringLiteral("Ben");
    m.comment = QStringLiteral("after rain");
    return m;
}

// The id goes in as NULL so SQLite assigns it, and fields 1 onward fill the twelve placeholders in
// FIELDS order.
qint64 raw_insert(int rows)
{
    QSqlDatabase db = dbconnections::database(QStringLiteral("customer"));
    QElapsedTimer t;
    t.start();
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO measurements (id, account_id, timestamp, dev_serial, scenario_id, "
                             "parameter_id, value, ideal_low, ideal_high, last_edited, operator_app, cloud_status, "
                             "comment) VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);"));
    for (int n = 0; n < rows; ++n) {
        const measurement m = sample(n);
        for (int i = 1; i < int(measurement::NUM_FIELDS); ++i)
            q.addBindValue(m.get(measurement::FIELDS[i].name).toString());
        q.exec();
    }
    db.commit();
    return t.elapsed();
}

qint64 raw_select()
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q(dbconnections::database(QStringLiteral("customer")));
    // Forward-only, so the query keeps no rows it has already passed.
    q.setForwardOnly(true);
    q.exec(QStringLiteral("SELECT id, account_id, timestamp, dev_serial, scenario_id, parameter_id, value, ideal_low, "
                          "ideal_high, last_edited, operator_app, cloud_status, comment FROM measurements"));
    std::vector<measurement> rows;
    while (q.next()) {
        // All 13 columns are selected, but only seven are copied into the measurement.
        measurement m;
        m.id = q.value(0).toUInt();
        m.account_id = q.value(1).toUInt();
        m.timestamp = q.value(2).toDateTime();
        m.dev_serial = q.value(3).toString();
        m.value = q.value(6).toDouble();
        m.last_edited = q.value(9).toDateTime();
        m.comment = q.value(12).toString();
        rows.push_back(m);
    }
    return t.elapsed();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    dbconnections::add(QStringLiteral("customer"), dir.filePath(QStringLiteral("bench.sqlite")));
    repository<measurement> repo;

    // Raw write first, then the repository writes the same 10,000 samples inside one transaction
    // of its own.
    const qint64 raw_write = raw_insert(k_write_rows);
    repo.clear();
    QElapsedTimer t;
    t.start();
    repo.begin_transaction();
    for (int n = 0; n < k_write_rows; ++n) {
        measurement m = sample(n);
        repo.persist(&m);
    }
    repo.commit_transaction();
    const qint64 repo_write = t.elapsed();

    // Adds 90,000 more raw rows, so both reads scan the table that holds the rows written above.
    raw_insert(k_read_rows - k_write_rows);
    const qint64 raw_read = raw_select();
    t.restart();
    const auto rows = repo.find_all();
    const qint64 repo_read = t.elapsed();

    out << "persist " << k_write_rows << " rows in one transaction: repository " << repo_write << " ms, raw "
        << raw_write << " ms\n";
    out << "find_all of " << rows.size() << " rows: repository " << repo_read << " ms, raw " << raw_read << " ms\n";
    // Drops the connection before the QTemporaryDir removes the database file.
    dbconnections::remove(QStringLiteral("customer"));
    return 0;
}
