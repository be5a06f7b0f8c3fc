// The whole application (started as main() does, with every screen) on a user
// database of 100 accounts and 100,000 measurements (or the count given), with
// a simulated Vexamet: the process's RSS and heap once the start has settled,
// and again once the Vexamet is connected and one import of 1,000 readings of
// 10 new accounts is shown by the GUI thread's proxy. The first is the
// baseline of the second, measured in the same run; each round is a start of
// its own (a forked process).
// Run by hand: QT_QPA_PLATFORM=offscreen bench_vximport_app [measurements] [rounds]
#include "memfigures.h"
#include "udbbenchfile.h"

#include "support/journeyharness.h"
#include "support/vexametsim.h"
#include "vxbenchdevice.h"

#include "devices/vexamet/vexamet_manager.h"
#include "devices/vexamet/vexametdevice.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QSignalSpy>

#include <malloc.h>

#include <cstdio>
#include <memory>

namespace {

using namespace memfigures;

const int k_readings = 1000;
const int k_new_accounts = 10;

void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

std::shared_ptr<void> device_with_readings()
{
    auto sim = std::make_shared<vexametsim>(vexametsim::empty);
    install_device_with_readings(*sim, k_new_accounts, k_readings);
    return sim;
}

// runs in the application's process once the start has settled
void journey(int stored)
{
    settle(2000);
    const double rss0 = rss_mb();
    const double heap0 = heap_mb();
    vexametdevice* d = vexamet_manager::get_vexamet();
    QSignalSpy status(d, &vexametdevice::onStatusChanged);
    vexamet_manager::do_connect(
        QBluetoothDeviceInfo(QBluetoothAddress(QStringLiteral("00:18:DA:00:00:01")), QStringLiteral("VX"), 0));
    while (status.isEmpty() || status.last().at(0).toInt() != 3) {
        if (!status.wait(120000)) {
            std::printf("not synchronised\n");
            return;
        }
    }
    QMetaObject::invokeMethod(d, "importData_", Qt::BlockingQueuedConnection);
    udbproxy* gui = UDB();
    QElapsedTimer t;
    t.start();
    while (!(gui->get_measurements(-1).size() == stored + k_readings && gui->state() == udbproxy::ups_ready)
           && t.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const bool shown = gui->get_measurements(-1).size() == stored + k_readings;
    settle(2000);
    std::printf("  after the start: RSS %6.1f MB, heap %6.1f MB; Vexamet connected, one import shown%s: RSS %6.1f MB, "
                "heap %6.1f MB; the session adds RSS %5.1f MB, heap %5.1f MB\n",
                rss0, heap0, shown ? "" : " (NOT SHOWN)", rss_mb(), heap_mb(), rss_mb() - rss0, heap_mb() - heap0);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
    const int stored = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    const int rounds = argc > 2 ? QByteArray(argv[2]).toInt() : 3;
    std::printf("the whole application on %d stored measurements, one Vexamet import of %d readings\n", stored,
                k_readings);
    std::fflush(stdout);
    for (int r = 0; r < rounds; ++r) {
        journeyharness h;
        QDir().mkpath(h.folder());
        if (!udbbench::build_file(h.udb_path(), stored)) {
            std::printf("database not built\n");
            return 1;
        }
        h.stand_ins(device_with_readings);
        h.start([stored](journeyharness&) { journey(stored); }, {}, 120000, 600000);
    }
    return 0;
}
