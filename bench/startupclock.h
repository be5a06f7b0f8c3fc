#pragma once

// What a started window reports to bench_startup: the monotonic clock (shared
// by every process, so the parent can measure from just before it started the
// child) and the CPU time the whole process has used, both taken at the turn
// of the event loop after the window's first paint; and the resident memory.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include "memfigures.h"

#include <sys/resource.h>
#include <time.h>

#include <functional>

namespace startupclock {

using memfigures::rss_mb;

inline qint64 monotonic_ns()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// user and system time of every thread of the process so far
inline double cpu_ms()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

inline QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

// Prints "PAINTED <monotonic ns> <cpu ms>" after the first paint of the window
// that `is_window` picks: the first paint event of any widget in it (a window
// covered by its children gets none itself); the rest of that paint and the
// flush follow within the same turn of the event loop.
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
                const qint64 at = monotonic_ns();
                out() << "PAINTED " << at << ' ' << cpu_ms() << Qt::endl;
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

} // namespace startupclock
