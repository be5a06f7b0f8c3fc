// Export and import of a user database with 100,000 measurements through the
// GUI thread's proxy, beside the sqlite3 tool's ".backup" of the same file in
// the same run. Run by hand: bench_udb_backup [measurements]
#include "app/metatypes.h"
#include "userdb/d_account.h"
#include "userdb/d_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"
#include "userdb/udbsqlite.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace {

// Measurements cycle through account ids 1 to 100 by 1 + i % accounts.
const int accounts = 100;

void build_file(const QString& path, int measurements)
{
    udbcontainer content;
    for (int a = 1; a <= accounts; ++a) {
        auto* r = new d_account();
        // Every key first gets a placeholder, then the state fields and real values are set, so no
        // column is left without a value.
        for (const QString& k : r->keys())
            r->set(k, QStringLiteral("x"));
        for (const char* k : {"delete_state", "sync_state"})
            r->set(QLatin1String(k), 0);
        r->set(QStringLiteral("account_id"), a);
        r->set(QStringLiteral("revision_id"), 1);
        r->set(QStringLiteral("revision_time"), qint64(1600000000));
        r->set(QStringLiteral("volume"), 50.0);
        content.mdl_accounts << r;
    }
    for (int i = 1; i <= measurements; ++i) {
        auto* m = new d_measurement();
        for (const QString& k : m->keys())
            m->set(k, QStringLiteral(""));
        for (const char* k : {"delete_state", "sync_state", "device_type"})
            m->set(QLatin1String(k), 0);
        m->set(QStringLiteral("measurement_id"), i);
        m->set(QStringLiteral("revision_id"), 1);
        m->set(QStringLiteral("revision_time"), qint64(1600000000) + i);
        // For i = 250: account 51, scenario 410, parameter 5.
        m->set(QStringLiteral("account_id"), 1 + i % accounts);
        m->set(QStringLiteral("timestamp"), qint64(1600000000) + i);
        m->set(QStringLiteral("scenario_id"), 400 + i % 20);
        m->set(QStringLiteral("parameter_id"), i % 7);
        for (const char* k : {"value", "idealrange_low", "idealrange_high"})
            m->set(QLatin1String(k), 7.2);
        m->set(QStringLiteral("device_serial"), QStringLiteral("VX0000000000000001"));
        content.mdl_measurements << m;
    }
    udbcontainer store;
    udbsqlite sql(&store, path, true);
    sql.write_data(&content);
}

// Runs a nested event loop, polled every 5 ms, until the proxy is ready or reports an error. There
// is no timeout. True only when ready.
bool wait_ready(udbproxy* proxy)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (proxy->state() == udbproxy::ups_ready || proxy->error())
            loop.quit();
    });
    poll.start(5);
    loop.exec();
    return proxy->state() == udbproxy::ups_ready;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // A non-numeric argument gives 0 measurements.
    const int measurements = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("udb.sqlite"));
    build_file(path, measurements);
    out << "file with " << measurements << " measurements: " << QFileInfo(path).size() / 1024 << " KiB\n";

    // Metatypes are registered before the controller and proxy are set up.
    register_metatypes();
    ucontroller::initialize();
    udbproxy* proxy = UDB();
    proxy->proxy_init();
    proxy->source_sqlite(path);
    if (!wait_ready(proxy)) {
        out << "load failed\n";
        return 1;
    }

    const QString exported = dir.filePath(QStringLiteral("export.sqlite"));
    const QString tool = dir.filePath(QStringLiteral("tool.sqlite"));
    QElapsedTimer t;
    // Three runs on the same loaded proxy, each doing an export, a tool backup and an import.
    for (int run = 1; run <= 3; ++run) {
        t.start();
        proxy->export_sqlite_backup(exported);
        const double export_ms = t.nsecsElapsed() / 1e6;

        t.start();
        QProcess sqlite3;
        // sqlite3 is found on PATH and backs up the original file, not the export. Its time
        // includes starting the process.
        sqlite3.start(QStringLiteral("sqlite3"), {path, QStringLiteral(".backup '%1'").arg(tool)});
        sqlite3.waitForFinished(120000);
        const double tool_ms = t.nsecsElapsed() / 1e6;

        t.start();
        // This imports the file just exported. Its return value is not checked.
        proxy->import_sqlite_backup(exported);
        const double import_ms = t.nsecsElapsed() / 1e6;
        // Waiting starts after import_ms is taken, so any wait for readiness after the call
        // returns is not counted. The next run begins only once the proxy is ready again.
        wait_ready(proxy);

        out << "run " << run << ": export " << export_ms << " ms, import (check, copy, load) " << import_ms
            << " ms; sqlite3 .backup " << tool_ms << " ms\n";
        // Flushed every run so that each run's line appears as soon as it finishes.
        out.flush();
    }
    // Same teardown order as the parameter bench: exit, then shutdown.
    ucontroller::exit();
    ucontroller::shutdown();
    return 0;
}
