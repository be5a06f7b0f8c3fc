#pragma once
// Baselines and clocks of the older stack's benchmarks. The raw insert writes
// rows as a customer database stores them again into a copy of its schema
// (indexes included): one prepared statement per table, executed once per row
// with every value bound as text (as the repository binds them), all in one
// transaction.
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <time.h>

namespace legacybench {

// Elapsed time and CPU time of one clock (the calling thread's or the process's).
class stopwatch
{
public:
    explicit stopwatch(clockid_t cpu_clock = CLOCK_THREAD_CPUTIME_ID)
        : m_clock(cpu_clock)
    {
        restart();
    }
    void restart()
    {
        m_elapsed.start();
        m_cpu = cpu_now();
    }
    double elapsed_ms() const { return double(m_elapsed.nsecsElapsed()) / 1e6; }
    double cpu_ms() const { return cpu_now() - m_cpu; }

private:
    double cpu_now() const
    {
        timespec t{};
        clock_gettime(m_clock, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }
    QElapsedTimer m_elapsed;
    clockid_t m_clock;
    double m_cpu = 0;
};

struct timing
{
    double elapsed_ms = 0;
    double cpu_ms = 0;
};

inline timing taken(const stopwatch& w)
{
    return {w.elapsed_ms(), w.cpu_ms()};
}

// The rows of one table as text, with its column names.
struct table_rows
{
    QString table;
    QStringList columns;
    QVector<QStringList> rows;
};

// The rows of table whose id is above after_id, in id order.
inline table_rows read_rows(QSqlDatabase db, const QString& table, qint64 after_id = 0)
{
    table_rows t;
    t.table = table;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM %1 WHERE id > ? ORDER BY id").arg(table));
    q.addBindValue(after_id);
    q.exec();
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        t.columns << r.fieldName(i);
    while (q.next()) {
        QStringList row;
        for (int i = 0; i < r.count(); ++i) {
            const QString v = q.value(i).toString();
            row << (v.isNull() ? QStringLiteral("") : v);
        }
        t.rows.append(row);
    }
    return t;
}

inline qint64 max_id(QSqlDatabase db, const QString& table)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM ") + table);
    return q.next() ? q.value(0).toLongLong() : 0;
}

// Creates in `to` every table and index of `from` (SQLite's own tables aside).
inline void copy_schema(QSqlDatabase from, QSqlDatabase to)
{
    QSqlQuery q(from);
    q.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' "
                          "ORDER BY type DESC"));
    QSqlQuery w(to);
    while (q.next())
        w.exec(q.value(0).toString());
}

// Inserts the tables' rows into db: one prepared statement per table, one
// execution per row, one transaction; `clear_first` empties the tables first
// in the same transaction (a replacement, as a full download does it).
inline void raw_insert(QSqlDatabase db, const QVector<table_rows>& tables, bool clear_first = false)
{
    db.transaction();
    for (const table_rows& t : tables) {
        QSqlQuery q(db);
        if (clear_first)
            q.exec(QStringLiteral("DELETE FROM ") + t.table);
        QStringList marks;
        for (int i = 0; i < t.columns.size(); ++i)
            marks << QStringLiteral("?");
        q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(t.table, t.columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        for (const QStringList& row : t.rows) {
            for (const QString& v : row)
                q.addBindValue(v);
            q.exec();
        }
    }
    db.commit();
}

inline QString ratio(double value, double baseline)
{
    return baseline > 0 ? QString::number(value / baseline, 'f', 2) + QLatin1Char('x') : QStringLiteral("-");
}

} // namespace legacybench
