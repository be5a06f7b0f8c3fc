// Commit of 10,000 new measurements through the store (prepare_commit +
// write_data) beside a plain insert of the same rows in one transaction.
// Run by hand: build with -DTELLAMO_BUILD_BENCH=ON, then ./bench/bench_udb_commit

#include "userdb/udbcontainer.h"
#include "userdb/udbsqlite.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

const int k_rows = 10000;
const int k_runs = 5;

d_measurement* new_measurement(int n)
{
    auto* m = new d_measurement;
    m->set("measurement_id", n);
    m->set("revision_id", 1);
    m->set("revision_time", qint64(1700000000) + n);
    m->set("revision_comment", QStringLiteral("import"));
    m->set("delete_state", 0);
    m->set("sync_state", 0);
    m->set("account_id", 1);
    m->set("timestamp", qint64(1700000000) + n);
    m->set("device_type", 1);
    m->set("device_serial", QStringLiteral("VX-000123456789012"));
    m->set("scenario_id", 12);
    m->set("parameter_id", 3);
    m->set("value", 7.2 + (n % 10) / 100.0);
    m->set("idealrange_low", 7.0);
    m->set("idealrange_high", 7.4);
    m->set("operator_name", QStringLiteral("Ben"));
    m->set("comment_text", QStringLiteral(""));
    return m;
}

void fill_batch(udbcontainer* batch)
{
    for (int i = 1; i <= k_rows; ++i)
        batch->mdl_measurements.append(new_measurement(i));
}

// the store's way: numbering against the master, then one transaction
qint64 store_commit(const QString& path, int master_measurements)
{
    udbcontainer master;
    for (int i = 1; i <= master_measurements; ++i)
        master.mdl_measurements.append(new_measurement(i));
    { udbsqlite create(&master, path, true); }
    udbcontainer batch;
    fill_batch(&batch);

    QElapsedTimer t;
    t.start();
    master.prepare_commit(&batch);
    udbsqlite file(&master, path, false);
    file.write_data(&batch);
    return t.nsecsElapsed();
}

// the baseline: one prepared INSERT, the same rows, one transaction
qint64 raw_insert(const QString& path)
{
    { udbcontainer scratch; udbsqlite create(&scratch, path, true); }
    udbcontainer batch;
    fill_batch(&batch);
    const QString statement = batch.mdl_measurements.first()->sql_insert_str();
    qint64 elapsed = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "raw");
        db.setDatabaseName(path);
        db.open();
        QElapsedTimer t;
        t.start();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(statement);
        for (d_measurement* m : batch.mdl_measurements) {
            const QStringList keys = m->keys();
            for (int i = 0; i < keys.size(); ++i)
                q.bindValue(i, m->get(keys.at(i)));
            q.exec();
        }
        db.commit();
        elapsed = t.nsecsElapsed();
        q.clear();
        db.close();
    }
    QSqlDatabase::removeDatabase("raw");
    return elapsed;
}

template <class F>
double best_ms(F run)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < k_runs; ++i) {
        QTemporaryDir dir;
        best = std::min(best, run(dir.filePath("udb.sqlite")));
    }
    return best / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type != QtDebugMsg && type != QtWarningMsg)
            QTextStream(stderr) << msg << '\n';
    });

    const double raw = best_ms(raw_insert);
    const double store = best_ms([](const QString& p) { return store_commit(p, 0); });
    const double store_big = best_ms([](const QString& p) { return store_commit(p, 100000); });

    QTextStream out(stdout);
    out << "commit of " << k_rows << " new measurements, best of " << k_runs << " runs\n";
    out << "  raw SQLite insert, one transaction:            " << QString::number(raw, 'f', 1) << " ms\n";
    out << "  prepare_commit + write_data, empty master:     " << QString::number(store, 'f', 1)
        << " ms  (ratio " << QString::number(store / raw, 'f', 2) << ")\n";
    out << "  prepare_commit + write_data, 100,000 in master: " << QString::number(store_big, 'f', 1)
        << " ms  (ratio " << QString::number(store_big / raw, 'f', 2) << ")\n";
    return 0;
}
