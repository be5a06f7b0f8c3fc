// Vexamet import of 1,000 device measurements of 10 new accounts into a user
// database of 10,000 and of 100,000 stored measurements (or of the counts
// given as arguments): the importable count, the session's hand-over to its
// proxy, and the whole import until the GUI proxy shows the rows, beside a raw
// SQLite insert of the same rows into a copy of the same file. The proxy's
// 50 ms commit delay is reported apart.
// Memory: the process's RSS and heap once the GUI proxy has built its objects
// (as after start-up), and again once a session is connected and one import
// is shown; the difference is the session's share (with the 1,000 imported
// rows). Its growth per stored measurement comes from two counts. Beside it,
// in the same process, what a proxy with the whole copy adds once it has read
// its accounts and looked up the import's times (as the session's did).
// Each count runs in a child process of its own, so that its memory is its own.
// Every count runs three times (rounds); the import's figures are also given
// as the median of the per-round ratios.
// Run by hand: bench_vximport_scale [stored measurements ...]
#include "memfigures.h"
#include "udbbenchfile.h"

#include "support/udbworkerfixture.h"
#include "support/vexametsim.h"
#include "vxbenchdevice.h"

#include "app/metatypes.h"
#include "devices/vexamet/vexamet_manager.h"
#include "devices/vexamet/vexametdevice.h"
#include "model/pacing.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include "userdb/q_account.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtDebug>

#include <malloc.h>

#include <cstdio>
#include <algorithm>
#include <map>
#include <vector>

namespace {

using namespace memfigures;

const int k_readings = 1000;
const int k_new_accounts = 10;
const double k_commit_delay_ms = 50;

void quiet(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type >= QtCriticalMsg && !msg.startsWith(QLatin1String("udbproxy::buffer_timeout")))
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

double ms_of(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// Heap a proxy with the whole copy adds on a thread of its own once it has
// read the accounts and looked up the times of the readings, as the session's
// proxy did; MB.
double whole_copy_proxy_mb()
{
    const double before = heap_mb();
    double with = before;
    QThread thread;
    thread.start();
    QObject context;
    context.moveToThread(&thread);
    QMetaObject::invokeMethod(
        &context,
        [&] {
            udbproxy* p = UDB();
            p->proxy_init();
            p->get_accounts();
            for (int i = 0; i < k_readings; ++i)
                p->get_measurements_at(1700000000 + i);
            with = heap_mb();
            ucontroller::exit();
        },
        Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    return with - before;
}

void run(int stored)
{
    udbworkerfixture udb;
    QElapsedTimer setup;
    setup.start();
    if (!udbbench::build_file(udb.path(), stored)) {
        std::fprintf(stderr, "database not built\n");
        return;
    }
    const double build_ms = ms_of(setup);
    const QString raw_path = udb.path() + QStringLiteral(".raw");
    QFile::copy(udb.path(), raw_path);
    // the load reads every stored measurement: a minute per million is generous
    setup.start();
    udbproxy* gui = UDB();
    gui->proxy_init();
    gui->source_sqlite(udb.path());
    if (!wait_until([gui] { return gui->state() == udbproxy::ups_ready; }, 30000 + stored / 1000 * 60)) {
        std::fprintf(stderr, "database not loaded\n");
        return;
    }
    const double load_ms = ms_of(setup);
    // the proxy builds its objects on the first read, which the screens make
    // at start-up: timed apart
    setup.start();
    gui->get_measurements(-1);
    std::printf("(file of %d measurements built in %.0f ms, loaded in %.0f ms, first read %.0f ms)\n", stored,
                build_ms, load_ms, ms_of(setup));
    const double rss_start = rss_mb();
    const double heap_start = heap_mb();

    vexametsim sim(vexametsim::empty);
    install_device_with_readings(sim, k_new_accounts, k_readings);

    vexamet_manager::initialize(nullptr);
    vexametdevice* d = vexamet_manager::get_vexamet();
    QSignalSpy status(d, &vexametdevice::onStatusChanged);
    vexamet_manager::do_connect(
        QBluetoothDeviceInfo(QBluetoothAddress(QStringLiteral("00:18:DA:00:00:01")), QStringLiteral("VX"), 0));
    while (status.isEmpty() || status.last().at(0).toInt() != 3)
        if (!status.wait(120000)) {
            std::fprintf(stderr, "not synchronised\n");
            return;
        }

    QElapsedTimer t;
    // the count, three times: the first may still build what later ones reuse
    double count_ms[3];
    bool importable = false;
    for (double& c : count_ms) {
        t.start();
        importable = d->has_importable_data();
        c = ms_of(t);
    }

    t.start();
    QMetaObject::invokeMethod(d, "importData_", Qt::BlockingQueuedConnection);
    const double handover_ms = ms_of(t);
    const bool shown = wait_until(
        [&] { return gui->get_measurements(-1).size() == stored + k_readings && gui->state() == udbproxy::ups_ready; },
        600000);
    const double import_ms = ms_of(t);

    double raw_cpu = 0;
    const double raw_ms = udbbench::raw_insert(raw_path, stored + 1, k_readings, &raw_cpu);

    // the session's proxy has had its refresh after the commit
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const double rss_import = rss_mb();
    const double heap_import = heap_mb();
    const double whole_copy = whole_copy_proxy_mb();

    std::printf("%d readings of %d new accounts over %d stored measurements%s\n", k_readings, k_new_accounts, stored,
                shown ? "" : " (NOT ALL SHOWN)");
    std::printf("  baseline, raw SQLite insert of %d rows:     %8.1f ms\n", k_readings, raw_ms);
    std::printf("  importable count (%s):        %8.1f ms  %6.2fx  (first %.1f ms, %.2fx)\n",
                importable ? "importable " : "nothing new", count_ms[2], count_ms[2] / raw_ms, count_ms[0],
                count_ms[0] / raw_ms);
    std::printf("  hand-over to the session's proxy:           %8.1f ms  %6.2fx\n", handover_ms,
                handover_ms / raw_ms);
    std::printf("  import until the GUI proxy shows the rows:  %8.1f ms  %6.2fx  (less the %.0f ms commit delay: "
                "%.1f ms, %.2fx)\n",
                import_ms, import_ms / raw_ms, k_commit_delay_ms, import_ms - k_commit_delay_ms,
                (import_ms - k_commit_delay_ms) / raw_ms);
    std::printf("  memory after the GUI proxy's first read:    RSS %7.1f MB, heap %7.1f MB\n", rss_start, heap_start);
    std::printf("  with a session connected, one import shown: RSS %7.1f MB, heap %7.1f MB\n", rss_import, heap_import);
    std::printf("  the session's share (with the imported rows): heap %6.1f MB   a proxy with the whole copy would add "
                "%.1f MB\n",
                heap_import - heap_start, whole_copy);
    std::printf("share %d %f %f\n", stored, heap_import - heap_start, whole_copy);
    std::printf("ratio %d %f %f %f\n", stored, (import_ms - k_commit_delay_ms) / raw_ms, handover_ms / raw_ms,
                count_ms[2] / raw_ms);
    std::fflush(stdout);
    vexamet_manager::deinit();
    vexamet_manager::set_instance(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("child")) {
        register_metatypes();
        pacing::set_factor(0.01);
        run(args.value(1).toInt());
        return 0;
    }
    QList<int> counts;
    for (const QString& a : args)
        counts << a.toInt();
    if (counts.isEmpty())
        counts = {10000, 100000};
    // count -> (session's share, whole-copy proxy), MB
    std::map<int, std::pair<double, double>> shares;
    const int rounds = 3;
    for (int n : counts) {
      std::vector<double> imports, handovers, importables;
      for (int r = 0; r < rounds; ++r) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("child"), QString::number(n)});
        p.waitForFinished(-1);
        for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 4 && parts[0] == "share") {
                shares[parts[1].toInt()] = {parts[2].toDouble(), parts[3].toDouble()};
            } else if (parts.size() == 5 && parts[0] == "ratio") {
                imports.push_back(parts[2].toDouble());
                handovers.push_back(parts[3].toDouble());
                importables.push_back(parts[4].toDouble());
            } else if (!line.isEmpty()) {
                std::printf("%s\n", line.constData());
            }
        }
        std::fflush(stdout);
      }
      const auto median = [](std::vector<double> v) {
          std::sort(v.begin(), v.end());
          return v.empty() ? 0.0 : v[v.size() / 2];
      };
      std::printf("== %d stored, median of %d per-round ratios to the raw insert: import until shown (less the "
                  "commit delay) %.2fx, hand-over %.2fx, importable count %.2fx\n",
                  n, rounds, median(imports), median(handovers), median(importables));
    }
    if (shares.size() >= 2) {
        const auto first = shares.begin();
        const auto last = std::prev(shares.end());
        const double per = (last->second.first - first->second.first) * 1024 / (last->first - first->first);
        const double per_whole = (last->second.second - first->second.second) * 1024 / (last->first - first->first);
        std::printf("the session's share grows by %.4f KB per stored measurement (%d to %d; goal 0.05); a proxy with "
                    "the whole copy: %.4f KB\n",
                    per, first->first, last->first, per_whole);
    }
    return 0;
}
