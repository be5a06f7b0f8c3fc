// Time to load the embedded chemistry database (load_database until state 3)
// beside plain QSqlQuery reading the same tables, and the time a proxy needs
// to build its localised views from the loaded records. Run by hand.

#include "chemdb/ccontroller.h"
#include "chemdb/cdbloader.h"
#include "chemdb/cdbproxy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <atomic>

namespace {

constexpr int rounds = 15;

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    // v is a sorted copy; for 15 rounds the index is 7, the eighth smallest.
    return v[v.size() / 2];
}

// loader: queued load_database until the loader announces state 3
double time_loader(cdbloader* loader, const QString& path)
{
    // The main thread only sleeps below and runs no events, so the queued load runs on the
    // loader's own thread. The direct-connected slot sets this atomic flag there.
    std::atomic<bool> done{false};
    QElapsedTimer timer;
    qint64 elapsed_ns = 0;
    auto c = QObject::connect(loader, &cdbloader::state_changed, loader, [&] {
        // An error also ends the wait, and is then fatal below.
        if (loader->get_state() == cdbl_complete || loader->get_state() == cdbl_error) {
            elapsed_ns = timer.nsecsElapsed();
            done = true;
        }
    }, Qt::DirectConnection);
    // The timer starts before the call is queued, so the hand-over to the loader's thread is
    // counted.
    timer.start();
    QMetaObject::invokeMethod(loader, "load_database", Qt::QueuedConnection, Q_ARG(QString, path));
    while (!done)
        QThread::usleep(50);
    // The slot captures this call's locals by reference, so it is disconnected before they go out
    // of scope.
    QObject::disconnect(c);
    if (loader->get_state() != cdbl_complete)
        qFatal("load failed: %s", qPrintable(loader->get_error().message()));
    return elapsed_ns / 1e6;
}

// baseline: the same tables read with plain queries, every value fetched
double time_plain(const QString& path)
{
    static const QStringList tables{"languages", "ci18n", "conversions", "units", "scenarios", "text_templates",
                                    "groups", "parameters", "vx1states", "vx1states_tokens",
                                    "vx1states_addresses", "vx1states_coefficients"};
    QElapsedTimer timer;
    timer.start();
    qint64 values = 0;
    {
        // The enclosing block destroys db and the queries before removeDatabase, which needs the
        // connection to be out of use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "plain");
        db.setDatabaseName(path);
        db.open();
        for (const QString& t : tables) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.exec("SELECT * FROM " + t + " ORDER BY id");
            const int n = q.record().count();
            // Each value is fetched, and the valid ones are counted so that an empty read is
            // caught below.
            while (q.next())
                for (int i = 0; i < n; ++i)
                    values += q.value(i).isValid();
        }
    }
    QSqlDatabase::removeDatabase("plain");
    const double ms = timer.nsecsElapsed() / 1e6;
    if (values == 0)
        qFatal("no rows read");
    return ms;
}

// proxy: proxy_init on a fresh thread after the load, until state 5
double time_proxy(int language)
{
    double ms = 0;
    QThread thread;
    QObject ctx;
    // ctx lives on the new thread, so the blocking queued lambda runs there while this thread
    // waits.
    ctx.moveToThread(&thread);
    thread.start();
    QMetaObject::invokeMethod(&ctx, [&] {
        QElapsedTimer timer;
        timer.start();
        CDB()->proxy_init(language);
        ms = timer.nsecsElapsed() / 1e6;
        if (CDB()->state() != cps_complete)
            qFatal("proxy not complete");
        // ctx is moved back from inside its own thread, the only thread allowed to move it, before
        // it is destroyed here.
        ctx.moveToThread(QCoreApplication::instance()->thread());
    }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qSetMessagePattern("%{if-critical}%{message}%{endif}");
    QTemporaryDir dir;
    const QString path = dir.filePath("cdb.sqlite");
    // A failure to extract the database ends the run with 1.
    if (!ccontroller::extract_database(path))
        return 1;
    ccontroller::initialize();

    QList<double> loads, plains, proxies;
    // Each round times the loader, then the plain reads, then the proxy on the freshly loaded
    // records.
    for (int i = 0; i < rounds; ++i) {
        loads << time_loader(ccontroller::get_loader(), path);
        plains << time_plain(path);
        proxies << time_proxy(2);
    }
    QTextStream out(stdout);
    out << "chemistry database: " << QFileInfo(path).size() << " bytes, median of " << rounds << " rounds\n";
    out << "  loader, load_database to state 3: " << QString::number(median(loads), 'f', 2) << " ms\n";
    out << "  plain QSqlQuery, same tables:     " << QString::number(median(plains), 'f', 2) << " ms\n";
    out << "  proxy views, proxy_init to 5:     " << QString::number(median(proxies), 'f', 2) << " ms\n";
    ccontroller::shutdown();
    return 0;
}
