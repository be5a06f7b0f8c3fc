// Start-up: time from constructing the application object to the main window's
// first paint and to the last screen created (menu unlocked), on a fresh data
// folder and on a user database of 100 accounts and 100,000 measurements, beside
// a bare QApplication painting an empty window and a raw SQLite read of the
// same file. Both windows are timed alike: at the turn of the event loop after
// their first paint event, when the user first sees them.
// The whole process's RSS is taken one second after the last screen, when the
// threads' proxies have settled, beside the bare window's. Every start runs in
// a child process of its own (one application object per process).
// Run by hand: bench_startup [measurements] [runs]
#include "app/zarp.h"
#include "support/udbworkerfixture.h"
#include "ui/centralwidget.h"
#include "ui/fragmentcontroller.h"
#include "ui/mainwindow.h"
#include "userdb/d_account.h"
#include "userdb/d_measurement.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbsqlite.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

QElapsedTimer& clock_since_start()
{
    static QElapsedTimer t;
    return t;
}

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

double rss_mb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

bool child_mode(const char* mode)
{
    const QStringList args = QCoreApplication::arguments();
    return args.size() > 1 && args.at(1) == QLatin1String(mode);
}

double elapsed_ms()
{
    return clock_since_start().nsecsElapsed() / 1e6;
}

// Reports "WINDOW" after the first paint of the window that `is_window` picks:
// the first paint event of any widget in it (a window covered by its children
// gets none itself); the rest of that paint and the flush follow within the
// same turn of the event loop.
class first_paint : public QObject
{
public:
    first_paint(std::function<bool(QObject*)> is_window, std::function<void()> then)
        : QObject(qApp)
        , m_is_window(std::move(is_window))
        , m_then(std::move(then))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && m_is_window(static_cast<QWidget*>(watched)->window())) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                out() << "WINDOW " << elapsed_ms() << Qt::endl;
                if (m_then)
                    m_then();
            });
        }
        return false;
    }

private:
    std::function<bool(QObject*)> m_is_window;
    std::function<void()> m_then;
};

// In the application child: reports the window and the last screen, then closes.
void watch_start()
{
    if (!child_mode("app"))
        return;
    new first_paint(
        [](QObject* o) { return zarp::instance() && o == zarp::instance()->get_mainwindow(); }, nullptr);
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll] {
        mainwindow* w = zarp::instance() ? zarp::instance()->get_mainwindow() : nullptr;
        if (!w)
            return;
        fragmentcontroller* c = w->get_centralwidget()->controller();
        if (c && c->fragments().size() > 2 && !c->is_menu_locked()) {
            out() << "SCREENS " << elapsed_ms() << Qt::endl;
            poll->stop();
            QTimer::singleShot(1000, w, [w] {
                out() << "RSS " << rss_mb() << Qt::endl;
                w->close();
            });
        }
    });
    poll->start(1);
}

int run_bare(int argc, char** argv)
{
    clock_since_start().start();
    QApplication app(argc, argv);
    QWidget w;
    new first_paint([&w](QObject* o) { return o == &w; }, [] {
        out() << "RSS " << rss_mb() << Qt::endl;
        QCoreApplication::quit();
    });
    w.resize(800, 600);
    w.show();
    return app.exec();
}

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
    double window = -1;
    double screens = -1;
    double rss = -1;
};

// one child; a HOME of its own, the user database copied in when given
start_times run_child(const QString& mode, const QString& udb_source)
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
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationFilePath(), {mode});
    p.waitForFinished(120000);
    start_times r;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("WINDOW ")))
            r.window = line.mid(7).toDouble();
        else if (line.startsWith(QLatin1String("SCREENS ")))
            r.screens = line.mid(8).toDouble();
        else if (line.startsWith(QLatin1String("RSS ")))
            r.rss = line.mid(4).toDouble();
    }
    return r;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

void report(const QString& what, const std::vector<start_times>& runs)
{
    std::vector<double> window, screens, rss;
    for (const start_times& r : runs) {
        window.push_back(r.window);
        screens.push_back(r.screens);
        rss.push_back(r.rss);
    }
    out() << what << ": window painted median " << median(window) << " ms, last screen created median "
          << median(screens) << " ms, RSS a second later median " << median(rss) << " MB (" << runs.size()
          << " runs)" << Qt::endl;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch_start)

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "app") {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
        QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
        QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
        clock_since_start().start();
        return zarp::run(argc, argv);
    }
    if (argc > 1 && QByteArray(argv[1]) == "bare")
        return run_bare(argc, argv);

    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const int measurements = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int runs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 5;
    const int accounts = 100;

    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("udb.sqlite"));
    QElapsedTimer t;
    t.start();
    build_file(big, accounts, measurements);
    out() << "udb.sqlite with " << accounts << " accounts and " << measurements << " measurements ("
          << QFileInfo(big).size() / 1024 << " KiB) written in " << t.elapsed() << " ms" << Qt::endl;

    std::vector<start_times> fresh, loaded, bare;
    std::vector<double> raw;
    for (int r = 0; r < runs; ++r) {
        bare.push_back(run_child(QStringLiteral("bare"), QString()));
        fresh.push_back(run_child(QStringLiteral("app"), QString()));
        loaded.push_back(run_child(QStringLiteral("app"), big));
        raw.push_back(raw_read_ms(big));
    }
    report(QStringLiteral("fresh data folder"), fresh);
    report(QStringLiteral("100 accounts, %1 measurements").arg(measurements), loaded);
    std::vector<double> bare_window, bare_rss;
    for (const start_times& b : bare) {
        bare_window.push_back(b.window);
        bare_rss.push_back(b.rss);
    }
    out() << "bare QApplication, empty window painted: median " << median(bare_window) << " ms, RSS "
          << median(bare_rss) << " MB" << Qt::endl;
    out() << "raw SQLite read of every row of the same file: median " << median(raw) << " ms" << Qt::endl;
    return 0;
}
