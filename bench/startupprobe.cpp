// Loaded into a started program by bench_startup (LD_PRELOAD), so that the
// real application and the bare window are timed by the same code without
// either carrying it: at the turn of the event loop after the first paint of
// a window it prints the monotonic clock and the CPU time of the process, then
// after BENCH_PROBE_LINGER_MS (default 0) the resident memory, and quits.
#include "startupclock.h"

#include <QApplication>
#include <QTimer>

namespace {

void probe_start()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    const int linger = qEnvironmentVariableIntValue("BENCH_PROBE_LINGER_MS");
    new startupclock::first_paint(
        [](QObject* o) {
            auto* w = qobject_cast<QWidget*>(o);
            return w && w->windowType() == Qt::Window;
        },
        [linger] {
            QTimer::singleShot(linger, qApp, [] {
                startupclock::out() << "RSS " << startupclock::rss_mb() << Qt::endl;
                QCoreApplication::quit();
            });
        });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(probe_start)
