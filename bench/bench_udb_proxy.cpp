// Time from a write on the GUI thread's proxy to its database_updated signal,
// with 100,000 stored measurements, beside raw SQLite inserts of the same rows.
// Run by hand: bench_udb_proxy [measurements]
#include "app/metatypes.h"
#include "model/pacing.h"
#include "userdb/d_account.h"
#include "userdb/d_measurement.h"
#include "userdb/q_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"
#include "userdb/udbqdata.h"
#include "userdb/udbsqlite.h"
#include "udbbenchfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

using namespace udbbench;

// Used only in the printed summary line; the count of accounts the file holds is set by the shared
// udbbench constant, not passed to build_file here.
const int accounts = k_accounts;
// Five rounds per figure, so median() below returns the third smallest of the five values.
const int runs = 5;

// ms from calling write() to the proxy's database_updated
template <class W> double until_updated(udbproxy* proxy, W write)
{
    // The connection is made and the timer started before write() runs, so the measured span
    // covers the call and all event processing until the proxy emits database_updated and quits
    // this loop.
    QEventLoop loop;
    auto c = QObject::connect(proxy, &udbproxy::database_updated, &loop, &QEventLoop::quit);
    QElapsedTimer t;
    t.start();
    write();
    loop.exec();
    QObject::disconnect(c);
    // Nanoseconds to fractional milliseconds, e.g. 52,300,000 ns gives 52.3 ms.
    return t.nsecsElapsed() / 1e6;
}

// Takes the vector by value, so sorting leaves the caller's list untouched; it needs at least one
// element, and with an even count it returns the upper of the two middle values.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    // Every Qt log message is dropped, so library output cannot mix with the figures written to
    // stdout.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // A non-numeric argument converts to 0 measurements.
    const int measurements = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    QTextStream out(stdout);
    // The directory and both database files in it are deleted when dir goes out of scope at the
    // end of main.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("udb.sqlite"));
    const QString raw_path = dir.filePath(QStringLiteral("raw.sqlite"));

    QElapsedTimer t;
    t.start();
    build_file(path, measurements);
    out << "file with " << accounts << " accounts and " << measurements << " measurements written in "
        << t.elapsed() << " ms\n";
    // The raw baseline file is copied before the proxy loads or writes anything, so both start
    // from the same rows and the proxy's edits never reach raw_path.
    QFile::copy(path, raw_path);

    register_metatypes();
    ucontroller::initialize();
    udbproxy* proxy = UDB();
    proxy->proxy_init();
    t.restart();
    const double load_ms = until_updated(proxy, [&] { proxy->source_sqlite(path); });
    out << "load and first full copy: " << load_ms << " ms\n";
    // Printed so a reader can tell how much of each commit figure below is fixed waiting rather
    // than work.
    out << "fixed delays per commit: 50 ms debounce + " << pacing::scaled(100)
        << " ms refresh pause (pacing factor " << pacing::factor() << ")\n";

    std::vector<double> edit, import, raw_edit, raw_import;
    // Raw ids continue past the stored ones: with 100,000 measurements round 0 inserts 100001,
    // then 100002 to 101001, and round 1 starts at 101002, so no two inserts share an id.
    int next_raw = measurements + 1;
    for (int r = 0; r < runs; ++r) {
        edit.push_back(until_updated(proxy, [&] {
            // Each round edits a different stored measurement, ids 1 to 5.
            q_measurement* m = proxy->get_measurement(1 + r);
            m->set_value(m->get_value() + 0.1);
            proxy->edit_measurement(m);
        }));
        // The batch is built outside the timed lambda, so creating the 1,000 objects is not
        // counted in the import figure.
        QList<q_measurement*> batch;
        for (int i = 0; i < 1000; ++i) {
            auto* m = new q_measurement();
            m->set_measurement_id(i + 1);
            m->set_account_id(-1); // an existing account
            m->set_timestamp(1700000000 + i);
            m->set_device_serial(QStringLiteral("VX0000000000000001"));
            batch << m;
        }
        import.push_back(until_updated(proxy, [&] {
            proxy->import_data(QList<q_account*>{}, batch, QList<q_wtp*>{});
        }));
        // The benchmark deletes the batch objects itself once database_updated has arrived.
        qDeleteAll(batch);
        raw_edit.push_back(raw_insert(raw_path, next_raw, 1));
        next_raw += 1;
        raw_import.push_back(raw_insert(raw_path, next_raw, 1000));
        next_raw += 1000;
    }
    out << "one edited measurement -> database_updated: median " << median(edit) << " ms"
        << " (raw SQLite insert of the row: " << median(raw_edit) << " ms)\n";
    out << "1,000 imported measurements -> database_updated: median " << median(import) << " ms"
        << " (raw SQLite insert of the rows: " << median(raw_import) << " ms)\n";

    // where the time of one refresh goes: the whole measurement list copied and
    // every object rebuilt (a load), beside the refresh after one appended revision
    {
        // A separate container read straight from the raw file, with no proxy or worker, so each
        // refresh phase can be timed on its own.
        udbcontainer store;
        udbsqlite sql(&store, raw_path, false);
        t.restart();
        sql.load_data();
        const double read_ms = t.nsecsElapsed() / 1e6;
        t.restart();
        udbcontainer copy(&store);
        const double copy_ms = t.nsecsElapsed() / 1e6;
        t.restart();
        udbqdata objects(&copy);
        const double rebuild_ms = t.nsecsElapsed() / 1e6;
        // An appended revision 2 of measurement 1 is added only to store, so copy and objects lag
        // it by exactly that row when the partial refreshes run.
        d_measurement* edited = row(1, 1);
        edited->set(QStringLiteral("revision_id"), 2);
        store.mdl_measurements << edited;
        t.restart();
        copy.refresh_partial(&store, 4);
        const double delta_copy_ms = t.nsecsElapsed() / 1e6;
        t.restart();
        // Runs after the copy's refresh, since the objects refresh from copy and would otherwise
        // not see the new revision.
        objects.refresh_partial(&copy, 4);
        out << "refresh parts for " << copy.mdl_measurements.size() << " measurements: list copy "
            << delta_copy_ms << " ms (whole list " << copy_ms << " ms), object refresh "
            << t.nsecsElapsed() / 1e6 << " ms (full rebuild " << rebuild_ms << " ms)\n";
        out << "load phases for " << copy.mdl_measurements.size() << " measurements: file read "
            << read_ms << " ms, first full copy " << copy_ms << " ms, object build " << rebuild_ms << " ms\n";
    }

    // The controller is told to exit before it is shut down.
    ucontroller::exit();
    ucontroller::shutdown();
    return 0;
}
