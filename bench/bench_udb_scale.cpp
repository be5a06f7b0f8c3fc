// The user database at scale, each figure beside a plain SQLite baseline
// measured in the same run:
// - memory (RSS and heap) of the worker plus one ready GUI-thread proxy that
//   has built its objects (it does so on the first read),
//   beside a QSqlQuery read of every measurement row into QVector<QVariantList>;
// - time from the load request to the proxy's ready state and its first read,
//   beside that read;
// - the worker's commit of 10,000 new measurements into the loaded master,
//   first after the load and warm, each beside a raw insert of the same rows
//   made right after it (the first into its file, too), as a per-round ratio;
// - one edit on the GUI proxy to its database_updated, less the fixed delays
//   (debounce and refresh pause), beside a raw one-row commit.
// Each time is given as elapsed time and as the process's CPU time, which a
// busy machine disturbs far less and which leaves out the fixed sleeps.
// Every measurement runs in a fresh child process, so memory figures are its
// own; each child runs several times and the least figure counts, which keeps
// the other load of a busy machine out of the comparison.
// Run by hand: bench_udb_scale [count ...]   (default 10000 100000 1000000)
#include "app/metatypes.h"
#include "model/pacing.h"
#include "userdb/d_account.h"
#include "userdb/d_measurement.h"
#include "userdb/q_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"
#include "userdb/udbsqlite.h"
#include "memfigures.h"
#include "udbbenchfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVector>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <vector>

namespace {

using namespace memfigures;

using namespace udbbench;

const int k_batch = 10000;
const int k_edits = 5;

qint64 rss_bytes()
{
    QFile f(QStringLiteral("/proc/self/status"));
    f.open(QIODevice::ReadOnly);
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

double ms_since(const QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

// --- child modes: each prints "key value" lines -----------------------------

// every measurement row read into QVector<QVariantList>
int run_read(const QString& path, QTextStream& out)
{
    const double heap0 = heap_bytes();
    QElapsedTimer t;
    QVector<QVariantList> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_read"));
        db.setDatabaseName(path);
        db.open();
        t.start();
        const double cpu0 = cpu_ms();
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(d_measurement().sql_select_str(false, {}, QStringLiteral("measurement_id ASC, revision_id")));
        const int n = q.record().count();
        while (q.next()) {
            QVariantList r;
            r.reserve(n);
            for (int i = 0; i < n; ++i)
                r.append(q.value(i));
            rows.append(r);
        }
        out << "read_ms " << ms_since(t) << '\n';
        out << "read_cpu_ms " << cpu_ms() - cpu0 << '\n';
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_read"));
    out << "read_rss " << rss_bytes() << '\n';
    out << "read_heap_per_row " << double(heap_bytes() - heap0) / std::max(1, rows.size()) << '\n';
    return 0;
}

// ms from calling write() to the proxy's database_updated
// (the CPU time of the process over the same span goes to *cpu)
template <class W> double until_updated(udbproxy* proxy, W write, double* cpu)
{
    QEventLoop loop;
    auto c = QObject::connect(proxy, &udbproxy::database_updated, &loop, &QEventLoop::quit);
    QElapsedTimer t;
    t.start();
    const double cpu0 = cpu_ms();
    write();
    loop.exec();
    *cpu = cpu_ms() - cpu0;
    QObject::disconnect(c);
    return ms_since(t);
}

// the worker and the GUI thread's proxy: load, memory, then single edits
int run_proxy(const QString& path, int measurements, QTextStream& out)
{
    register_metatypes();
    const double heap0 = heap_bytes();
    ucontroller::initialize();
    udbproxy* proxy = UDB();
    proxy->proxy_init();
    double cpu = 0;
    double load_ms = until_updated(proxy, [&] { proxy->source_sqlite(path); }, &cpu);
    // the proxy builds its objects on the first read: counted with the load,
    // as the screens read them right after it
    QElapsedTimer first_read;
    first_read.start();
    const double read_cpu0 = cpu_ms();
    proxy->get_measurements(-1);
    load_ms += ms_since(first_read);
    cpu += cpu_ms() - read_cpu0;
    out << "load_ms " << load_ms << '\n';
    out << "load_cpu_ms " << cpu << '\n';
    out << "proxy_rss " << rss_bytes() << '\n';
    out << "proxy_heap_per_row " << double(heap_bytes() - heap0) / measurements << '\n';
    const double fixed = 50 + pacing::scaled(100);
    std::vector<double> edits, edit_cpus;
    for (int r = 0; r < k_edits; ++r) {
        const double ms = until_updated(proxy, [&] {
            q_measurement* m = proxy->get_measurement(1 + r);
            m->set_value(m->get_value() + 0.1);
            proxy->edit_measurement(m);
        }, &cpu);
        if (r == 0) {
            out << "first_edit_work_ms " << ms - fixed << '\n';
            out << "first_edit_cpu_ms " << cpu << '\n';
        } else {
            edits.push_back(ms - fixed);
            edit_cpus.push_back(cpu);
        }
    }
    out << "warm_edit_work_ms " << *std::min_element(edits.begin(), edits.end()) << '\n';
    out << "warm_edit_cpu_ms " << *std::min_element(edit_cpus.begin(), edit_cpus.end()) << '\n';
    ucontroller::exit();
    ucontroller::shutdown();
    return 0;
}

void fill_batch(udbcontainer* batch, int first_id)
{
    for (int i = 0; i < k_batch; ++i)
        batch->mdl_measurements << row(first_id + i, 1);
}

// the worker's commit of a batch: numbering against the master, one transaction
double store_commit(udbcontainer* master, const QString& path, int first_id, double* cpu)
{
    udbcontainer batch;
    fill_batch(&batch, first_id);
    QElapsedTimer t;
    t.start();
    const double cpu0 = cpu_ms();
    master->prepare_commit(&batch);
    batch.set_sync_state(0);
    udbsqlite sql(master, path, false);
    sql.merge_data(&batch);
    *cpu = cpu_ms() - cpu0;
    return ms_since(t);
}

int run_commit(const QString& path, const QString& raw_path, int measurements, QTextStream& out)
{
    udbcontainer master;
    {
        udbsqlite sql(&master, path, false);
        sql.load_data();
    }
    const auto least = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    // each commit beside the raw insert of the same rows right after it: the
    // first of each into its file, then three warm rounds
    int next = measurements + 1;
    double cpu = 0;
    double raw_cpu_one = 0;
    const double first = store_commit(&master, path, next, &cpu);
    const double raw_first = raw_insert(raw_path, next, k_batch, &raw_cpu_one);
    out << "first_commit_ms " << first << '\n';
    out << "first_commit_cpu_ms " << cpu << '\n';
    out << "raw_first_ms " << raw_first << '\n';
    out << "raw_first_cpu_ms " << raw_cpu_one << '\n';
    out << "first_ratio " << first / raw_first << '\n';
    next += k_batch;
    std::vector<double> warm, warm_cpu, raw, raw_cpu, warm_ratio;
    for (int r = 0; r < 3; ++r, next += k_batch) {
        warm.push_back(store_commit(&master, path, next, &cpu));
        warm_cpu.push_back(cpu);
        raw.push_back(raw_insert(raw_path, next, k_batch, &cpu));
        raw_cpu.push_back(cpu);
        warm_ratio.push_back(warm.back() / raw.back());
    }
    out << "warm_commit_ms " << least(warm) << '\n';
    out << "warm_commit_cpu_ms " << least(warm_cpu) << '\n';
    out << "warm_ratio " << median(warm_ratio) << '\n';
    std::vector<double> raw_one, raw_one_cpu;
    for (int r = 0; r < k_edits; ++r) {
        raw_one.push_back(raw_insert(raw_path, next++, 1, &cpu));
        raw_one_cpu.push_back(cpu);
    }
    out << "raw_insert_ms " << least(raw) << '\n';
    out << "raw_insert_cpu_ms " << least(raw_cpu) << '\n';
    out << "raw_one_row_ms " << least(raw_one) << '\n';
    out << "raw_one_row_cpu_ms " << least(raw_one_cpu) << '\n';
    return 0;
}

// --- parent -------------------------------------------------------------------

// the least of each figure over the runs of a child
QMap<QString, double> child(const QStringList& args, int runs = 1)
{
    QMap<QString, double> values;
    for (int r = 0; r < runs; ++r) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), args);
        p.waitForFinished(-1);
        for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() != 2)
                continue;
            const QString key = QString::fromLatin1(parts[0]);
            const double v = parts[1].toDouble();
            values.insert(key, values.contains(key) ? std::min(values.value(key), v) : v);
        }
    }
    return values;
}

QString num(double v, int decimals = 1)
{
    return QString::number(v, 'f', decimals);
}

void run_count(int n, QTextStream& out)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("udb.sqlite"));
    QElapsedTimer t;
    t.start();
    child({QStringLiteral("build"), path, QString::number(n)});
    out << "== " << n << " measurements (file " << num(QFile(path).size() / 1048576.0) << " MB, written in "
        << t.elapsed() << " ms)\n";
    out.flush();

    const int runs = n >= 1000000 ? 2 : 3;
    const auto read = child({QStringLiteral("read"), path}, runs);
    QMap<QString, double> proxy, commit;
    std::vector<double> first_ratios, warm_ratios;
    for (int r = 0; r < runs; ++r) {
        // fresh copies: a run's commits must not grow the next run's master
        const QString proxy_path = dir.filePath(QStringLiteral("proxy%1.sqlite").arg(r));
        const QString commit_path = dir.filePath(QStringLiteral("commit%1.sqlite").arg(r));
        const QString raw_path = dir.filePath(QStringLiteral("raw%1.sqlite").arg(r));
        for (const QString& copy : {proxy_path, commit_path, raw_path})
            synced_copy(path, copy);
        const auto least = [](QMap<QString, double>& into, const QMap<QString, double>& from) {
            for (auto it = from.cbegin(); it != from.cend(); ++it)
                into.insert(it.key(), into.contains(it.key()) ? std::min(into.value(it.key()), *it) : *it);
        };
        least(proxy, child({QStringLiteral("proxy"), proxy_path, QString::number(n)}));
        const auto round = child({QStringLiteral("commit"), commit_path, raw_path, QString::number(n)});
        first_ratios.push_back(round.value(QStringLiteral("first_ratio")));
        warm_ratios.push_back(round.value(QStringLiteral("warm_ratio")));
        least(commit, round);
        for (const QString& copy : {proxy_path, commit_path, raw_path})
            QFile::remove(copy);
    }
    const double mb = 1048576.0;
    out << "  RSS worker + ready proxy: " << num(proxy["proxy_rss"] / mb) << " MB   QSqlQuery read: "
        << num(read["read_rss"] / mb) << " MB   ratio " << num(proxy["proxy_rss"] / read["read_rss"], 2) << '\n';
    out << "  heap per measurement:     " << num(proxy["proxy_heap_per_row"], 0) << " B    QVariantList row: "
        << num(read["read_heap_per_row"], 0) << " B    ratio "
        << num(proxy["proxy_heap_per_row"] / read["read_heap_per_row"], 2) << '\n';
    out << "  load, proxy ready, first read: " << num(proxy["load_ms"]) << " ms   QSqlQuery read: "
        << num(read["read_ms"]) << " ms   ratio " << num(proxy["load_ms"] / read["read_ms"], 2) << '\n';
    const auto per_round = [&](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        QStringList each;
        for (double x : v)
            each << num(x, 2);
        return QStringLiteral("per-round ratio, median %1 (%2)").arg(num(v[v.size() / 2], 2), each.join(QStringLiteral(" ")));
    };
    out << "  commit 10,000, first:     " << num(commit["first_commit_ms"]) << " ms   raw insert, first: "
        << num(commit["raw_first_ms"]) << " ms   " << per_round(first_ratios) << '\n';
    out << "  commit 10,000, warm:      " << num(commit["warm_commit_ms"]) << " ms   raw insert: "
        << num(commit["raw_insert_ms"]) << " ms   " << per_round(warm_ratios) << '\n';
    out << "  edit -> updated, beyond fixed delays: first " << num(proxy["first_edit_work_ms"]) << " ms, warm "
        << num(proxy["warm_edit_work_ms"]) << " ms   raw one-row commit: " << num(commit["raw_one_row_ms"])
        << " ms   ratio (warm) " << num(proxy["warm_edit_work_ms"] / commit["raw_one_row_ms"], 2) << '\n';
    const auto cpu_line = [&](const char* what, double v, const char* base_name, double base) {
        out << "  CPU " << what << num(v) << " ms   " << base_name << num(base) << " ms   ratio " << num(v / base, 2)
            << '\n';
    };
    cpu_line("load, ready, first read:", proxy["load_cpu_ms"], "QSqlQuery read: ", read["read_cpu_ms"]);
    cpu_line("commit 10,000, first: ", commit["first_commit_cpu_ms"], "raw insert, first: ", commit["raw_first_cpu_ms"]);
    cpu_line("commit 10,000, warm:  ", commit["warm_commit_cpu_ms"], "raw insert: ", commit["raw_insert_cpu_ms"]);
    cpu_line("edit -> updated, first: ", proxy["first_edit_cpu_ms"], "raw one-row commit: ", commit["raw_one_row_cpu_ms"]);
    cpu_line("edit -> updated, warm:  ", proxy["warm_edit_cpu_ms"], "raw one-row commit: ", commit["raw_one_row_cpu_ms"]);
    out.flush();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            QTextStream(stderr) << msg << '\n';
    });
    QTextStream out(stdout);
    const QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0);
    if (mode == QLatin1String("build")) {
        build_file(args.value(1), args.value(2).toInt());
        return 0;
    }
    if (mode == QLatin1String("read"))
        return run_read(args.value(1), out);
    if (mode == QLatin1String("proxy"))
        return run_proxy(args.value(1), args.value(2).toInt(), out);
    if (mode == QLatin1String("commit"))
        return run_commit(args.value(1), args.value(2), args.value(3).toInt(), out);

    QList<int> counts;
    for (const QString& a : args)
        counts << a.toInt();
    if (counts.isEmpty())
        counts = {10000, 100000, 1000000};
    out << "pacing factor " << pacing::factor() << "; fixed delays per edit: 50 ms debounce + "
        << pacing::scaled(100) << " ms refresh pause\n";
    for (int n : counts)
        run_count(n, out);
    return 0;
}
