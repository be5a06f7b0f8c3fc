// Start-up, per round: the time from just before the process is started to
// the main window's first paint, and the CPU the process spent until then, of
// the application itself (the tellamo executable) on a fresh data folder and
// on a user database of 100 accounts and 100,000 measurements, beside a
// program of Qt alone (bench_barewindow) painting an empty window, started
// before and after it in the same round. Both are timed by the same probe
// loaded into them (startupprobe.cpp), at the turn of the event loop after
// their first paint, when the user first sees the window. The application's
// resident memory is taken two seconds after its paint, beside the bare
// window's; a raw SQLite read of the same file is the database's own baseline.
// Run by hand, pinned to two cores: taskset -c 4,5 bench_startup [measurements] [rounds]
#include "startupclock.h"
#include "support/udbworkerfixture.h"
#include "userdb/d_account.h"
#include "userdb/d_measurement.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbsqlite.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

using namespace startupclock;

void build_file(const QString& path, int accounts, int measurements)
{
    udbcontainer content;
    for (int a = 1; a <= accounts; ++a)
        content.mdl_accounts << udbrecords::account(a, 1, QStringLiteral("Fore %1").arg(a), QStringLiteral("Sur"));
    for (int i = 1; i <= measurements; ++i)
        content.mdl_measurements << udbrecords::measurement(i, 1, 1 + i % accounts, qint64(1600000000) + i,
                                                            421 + i % 20);
    udbcontainer store;
    udbsqlite sql(&store, path, true);
    sql.write_data(&content);
}

// every row of the two big tables read through QSQLITE
double raw_read_ms(const QString& path)
{
    double ms = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_raw"));
        db.setDatabaseName(path);
        db.open();
        QElapsedTimer t;
        t.start();
        qint64 cells = 0;
        for (const char* table : {"accounts", "measurements", "options"}) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.exec(QStringLiteral("SELECT * FROM ") + QLatin1String(table));
            while (q.next()) {
                for (int c = 0; c < q.record().count(); ++c)
                    cells += q.value(c).isValid() ? 1 : 0;
            }
        }
        ms = t.nsecsElapsed() / 1e6;
        db.close();
        Q_UNUSED(cells)
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_raw"));
    return ms;
}

struct start_times
{
    double window = -1; // ms from just before the start to the first paint
    double cpu = -1;    // CPU ms of the process until then
    double rss = -1;
};

// One child with the probe loaded; a HOME of its own, the user database copied
// in when given; the probe ends it linger_ms after the paint.
start_times run_child(const QString& program, const QString& udb_source, int linger_ms)
{
    QTemporaryDir home;
    const QString folder = home.path() + QStringLiteral("/Documents/Tellamo");
    QDir().mkpath(folder);
    if (!udb_source.isEmpty())
        QFile::copy(udb_source, folder + QStringLiteral("/udb.sqlite"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TELLAMO_PROBE));
    env.insert(QStringLiteral("BENCH_PROBE_LINGER_MS"), QString::number(linger_ms));
    p.setProcessEnvironment(env);
    const qint64 started = monotonic_ns();
    p.start(program, QStringList());
    p.waitForFinished(120000);
    start_times r;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList f = line.split(QLatin1Char(' '));
        if (f.size() == 3 && f.at(0) == QLatin1String("PAINTED")) {
            r.window = (f.at(1).toLongLong() - started) / 1e6;
            r.cpu = f.at(2).toDouble();
        } else if (f.size() == 2 && f.at(0) == QLatin1String("RSS")) {
            r.rss = f.at(1).toDouble();
        }
    }
    return r;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

QString num(double v, int decimals = 1)
{
    return QString::number(v, 'f', decimals);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const int measurements = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int runs = std::max(1, argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 7);
    const int accounts = 100;

    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("udb.sqlite"));
    QElapsedTimer t;
    t.start();
    build_file(big, accounts, measurements);
    out() << "udb.sqlite with " << accounts << " accounts and " << measurements << " measurements ("
          << QFileInfo(big).size() / 1024 << " KiB) written in " << t.elapsed() << " ms" << Qt::endl;

    const QString bare_program = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_barewindow");
    const QString app_program = QStringLiteral(TELLAMO_APP);
    constexpr int settle_ms = 2000;
    out() << "round | bare window: painted ms, CPU ms | application, fresh folder: painted ms, CPU ms | "
             "application, "
          << measurements << " measurements: painted ms, CPU ms, ratio of time, ratio of CPU" << Qt::endl;
    std::vector<double> ratio, cpu_ratio, fresh_ratio, rss, bare_rss, raw;
    for (int r = 0; r < runs; ++r) {
        // the bare window before and after the application's, so that both
        // see the same load; the round's baseline is the mean of the two
        const start_times bare1 = run_child(bare_program, QString(), 0);
        const start_times fresh = run_child(app_program, QString(), 0);
        const start_times loaded = run_child(app_program, big, settle_ms);
        const start_times bare2 = run_child(bare_program, QString(), 0);
        const double bare_ms = (bare1.window + bare2.window) / 2;
        const double bare_cpu = (bare1.cpu + bare2.cpu) / 2;
        ratio.push_back(loaded.window / bare_ms);
        cpu_ratio.push_back(loaded.cpu / bare_cpu);
        fresh_ratio.push_back(fresh.window / bare_ms);
        rss.push_back(loaded.rss);
        bare_rss.push_back(bare1.rss);
        raw.push_back(raw_read_ms(big));
        out() << r + 1 << " | " << num(bare_ms) << ", " << num(bare_cpu) << " | " << num(fresh.window) << ", "
              << num(fresh.cpu) << " | " << num(loaded.window) << ", " << num(loaded.cpu) << ", "
              << num(ratio.back(), 2) << "x, " << num(cpu_ratio.back(), 2) << "x" << Qt::endl;
    }
    out() << "window painted, " << measurements << " measurements / bare window: median " << num(median(ratio), 2)
          << "x, highest " << num(*std::max_element(ratio.begin(), ratio.end()), 2) << "x; CPU before the paint: median "
          << num(median(cpu_ratio), 2) << "x, highest " << num(*std::max_element(cpu_ratio.begin(), cpu_ratio.end()), 2)
          << "x; fresh folder / bare window: median " << num(median(fresh_ratio), 2) << "x (" << runs << " rounds)"
          << Qt::endl;
    out() << "RSS two seconds after the paint, " << measurements << " measurements: median " << num(median(rss))
          << " MB (bare window " << num(median(bare_rss)) << " MB)" << Qt::endl;
    out() << "raw SQLite read of every row of the same file: median " << num(median(raw)) << " ms" << Qt::endl;
    return 0;
}
