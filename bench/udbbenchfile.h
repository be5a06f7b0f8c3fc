/*
 * Builds user-database content for the benchmarks and times a plain SQLite insert as their
 * baseline. row() makes one measurement with every field set, some of them varying with its id.
 * build_file() fills a container with k_accounts accounts and the requested measurements and
 * writes it to a file through udbsqlite. raw_insert() adds rows to an existing file with one
 * prepared statement inside one transaction. cpu_ms() lets callers set process CPU time beside the
 * elapsed time.
 */
#pragma once
// Rows and files of the user-database benchmarks: 100 accounts and any number
// of complete measurements, written through the store.
#include "userdb/d_account.h"
#include "userdb/d_measurement.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbsqlite.h"
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <time.h>
#include <vector>

namespace udbbench {

const int k_accounts = 100;

inline d_measurement* row(int id, int account_id)
{
    auto* m = new d_measurement();
    m->set(QStringLiteral("measurement_id"), id);
    m->set(QStringLiteral("revision_id"), 1);
    m->set(QStringLiteral("revision_time"), qint64(1600000000) + id);
    m->set(QStringLiteral("revision_comment"), QStringLiteral(""));
    m->set(QStringLiteral("delete_state"), 0);
    m->set(QStringLiteral("sync_state"), 0);
    m->set(QStringLiteral("account_id"), account_id);
    m->set(QStringLiteral("timestamp"), qint64(1600000000) + id);
    m->set(QStringLiteral("device_type"), 1);
    m->set(QStringLiteral("device_serial"), QStringLiteral("VX0000000000000001"));
    m->set(QStringLiteral("scenario_id"), 400 + id % 20);
    m->set(QStringLiteral("parameter_id"), id % 7);
    m->set(QStringLiteral("value"), 7.2 + (id % 10) / 100.0);
    m->set(QStringLiteral("idealrange_low"), 7.0);
    m->set(QStringLiteral("idealrange_high"), 7.6);
    m->set(QStringLiteral("operator_name"), QStringLiteral("Ben"));
    m->set(QStringLiteral("comment_text"), QStringLiteral(""));
    return m;
}

inline void build_file(const QString& path, int measurements)
{
    udbcontainer content;
    for (int a = 1; a <= k_accounts; ++a) {
        auto* r = new d_account();
        // Every key is first set to "x" so no column is left unset, then the numeric fields
        // overwrite their entries.
        for (const QString& k : r->keys())
            r->set(k, QStringLiteral("x"));
        r->set(QStringLiteral("account_id"), a);
        r->set(QStringLiteral("revision_id"), 1);
        r->set(QStringLiteral("revision_time"), qint64(1600000000));
        r->set(QStringLiteral("delete_state"), 0);
        r->set(QStringLiteral("sync_state"), 0);
        r->set(QStringLiteral("volume"), 50.0);
        content.mdl_accounts << r;
    }
    // Account ids follow 1 + i % 100: i = 1 gives 2 and i = 100 gives 1, so the measurements
    // spread evenly over the accounts.
    for (int i = 1; i <= measurements; ++i)
        content.mdl_measurements << row(i, 1 + i % k_accounts);
    udbcontainer store;
    udbsqlite sql(&store, path, true);
    sql.write_data(&content);
}

// CPU time of the whole process, in ms
inline double cpu_ms()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// rows inserted with one prepared statement in one transaction
// (elapsed ms; the process's CPU time in *cpu when given)
inline double raw_insert(const QString& path, int first_id, int n, double* cpu = nullptr)
{
    double ms = 0;
    {
        // The connection lives in the inner scope, so no QSqlDatabase handle is left when
        // removeDatabase drops the "bench_raw" connection after that scope closes.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_raw"));
        db.setDatabaseName(path);
        db.open();
        std::vector<d_measurement*> rows;
        // All rows go to account 1 with ids counting up from first_id; they are built before the
        // timer starts.
        for (int i = 0; i < n; ++i)
            rows.push_back(row(first_id + i, 1));
        QElapsedTimer t;
        t.start();
        const double cpu0 = cpu_ms();
        db.transaction();
        {
            QSqlQuery q(db);
            // The statement text and the key order come from the first row, and the positional
            // binds rely on the placeholders following keys() order.
            q.prepare(rows.front()->sql_insert_str());
            const QStringList keys = rows.front()->keys();
            for (d_measurement* r : rows) {
                for (int i = 0; i < keys.size(); ++i)
                    q.bindValue(i, r->get(keys.at(i)));
                q.exec();
            }
        }
        db.commit();
        // The span covers only the transaction, the statement loop and the commit, not opening,
        // building rows or closing.
        ms = t.nsecsElapsed() / 1e6;
        if (cpu)
            *cpu = cpu_ms() - cpu0;
        qDeleteAll(rows);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_raw"));
    return ms;
}

} // namespace udbbench
