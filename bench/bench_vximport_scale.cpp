// Vexamet import of 1,000 device measurements of 10 new accounts into a user
// database of 100,000 stored measurements (and of 1,000,000 with the argument
// 1000000): the importable count, the session's hand-over to its proxy, and
// the whole import until the GUI proxy shows the rows, beside a raw SQLite
// insert of the same rows into a copy of the same file. The proxy's 50 ms
// commit delay is reported apart.
#include "udbbenchfile.h"

#include "support/udbworkerfixture.h"
#include "support/vexametsim.h"

#include "app/metatypes.h"
#include "devices/vexamet/vexamet_manager.h"
#include "devices/vexamet/vexametdevice.h"
#include "model/pacing.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QtDebug>

#include <cstdio>

namespace {

const int k_readings = 1000;
const int k_new_accounts = 10;
const double k_commit_delay_ms = 50;

void quiet(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type >= QtCriticalMsg && !msg.startsWith(QLatin1String("udbproxy::buffer_timeout")))
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

double ms_of(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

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

    vexametsim sim(vexametsim::empty);
    vexametsim::device dev = sim.state();
    for (int a = 1; a <= k_new_accounts; ++a)
        dev.accounts.append({a, QStringLiteral("Surname%1").arg(a), QStringLiteral("Forename%1").arg(a),
                             QStringLiteral("Street"), QStringLiteral("8000"), QStringLiteral("City"), QString()});
    for (int i = 0; i < k_readings; ++i)
        dev.measurements.append(QStringLiteral("%1;%2;422;194;7.%3;7.20;7.60")
                                    .arg(1700000000 + i)
                                    .arg(1 + i % k_new_accounts)
                                    .arg(i % 100));
    sim.set_state(dev);
    sim.install();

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
    std::fflush(stdout);
    vexamet_manager::deinit();
    vexamet_manager::set_instance(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    register_metatypes();
    pacing::set_factor(0.01);
    run(100000);
    for (int i = 1; i < argc; ++i)
        run(QString::fromLocal8Bit(argv[i]).toInt());
    return 0;
}
