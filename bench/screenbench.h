#pragma once

// Timing of a list screen as the user sees it: the first paint of a row after
// an action, the time until the whole list is filled, the longest stretch the
// GUI thread stays busy meanwhile, the heap the rows hold, and the same-run
// baseline of as many plain labels shown at once.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <malloc.h>

#include <algorithm>
#include <functional>

namespace screenbench {

// Bytes of the heap in use in small blocks: what rows and labels hold, without
// the blocks mapped on their own (a window's backing store among them).
inline double heap_bytes()
{
    return double(mallinfo2().uordblks);
}

// Records the first paint of a widget that the predicate accepts.
class paintwatch : public QObject
{
public:
    explicit paintwatch(std::function<bool(QObject*)> accept)
        : m_accept(std::move(accept))
    {
        qApp->installEventFilter(this);
    }
    ~paintwatch() override { qApp->removeEventFilter(this); }
    void arm()
    {
        m_painted = false;
        m_clock.start();
    }
    bool painted() const { return m_painted; }
    double at_ms() const { return m_at; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!m_painted && e->type() == QEvent::Paint && m_accept(o)) {
            m_painted = true;
            m_at = m_clock.nsecsElapsed() / 1e6;
        }
        return false;
    }

private:
    std::function<bool(QObject*)> m_accept;
    QElapsedTimer m_clock;
    bool m_painted = false;
    double m_at = 0;
};

// The longest time between two turns of the event loop since it was made (a
// zero timer fires once per turn); the stretch still running counts too.
class stretchwatch
{
public:
    stretchwatch()
    {
        m_ticker.setInterval(0);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_since.nsecsElapsed() / 1e6);
            m_since.restart();
        });
        m_since.start();
        m_ticker.start();
    }
    double longest_ms() const { return std::max(m_longest, m_since.nsecsElapsed() / 1e6); }

private:
    QTimer m_ticker;
    QElapsedTimer m_since;
    double m_longest = 0;
};

// Runs the event loop until done() holds; returns the longest stretch the
// GUI thread spent without turning the loop.
inline double longest_stretch_until(const std::function<bool()>& done, int timeout_ms = 60000)
{
    QElapsedTimer total;
    total.start();
    stretchwatch stretches;
    while (!done() && total.elapsed() < timeout_ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return stretches.longest_ms();
}

// Processes events until the watch saw its paint; false on time-out.
inline bool wait_painted(const paintwatch& watch, int timeout_ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!watch.painted() && t.elapsed() < timeout_ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return watch.painted();
}

// What an action on a list costs: ms from its start to the first paint of a
// row and to the whole list filled, and the longest stretch the GUI thread
// spent without turning its event loop (the action itself included).
struct fill_figures
{
    double first_ms = -1;
    double fill_ms = -1;
    double stretch_ms = -1;
};

inline fill_figures time_fill(const std::function<void()>& action, const std::function<bool(QObject*)>& is_row,
                              const std::function<bool()>& filled, int timeout_ms = 120000)
{
    paintwatch watch(is_row);
    QElapsedTimer total;
    watch.arm();
    total.start();
    stretchwatch stretches;
    action();
    while (!(watch.painted() && filled()) && total.elapsed() < timeout_ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    fill_figures f;
    f.fill_ms = total.nsecsElapsed() / 1e6;
    f.stretch_ms = stretches.longest_ms();
    f.first_ms = watch.painted() ? watch.at_ms() : -1;
    return f;
}

// The baseline figures: as many plain labels of the names, built at once in a
// shown scroll area; ms to their first paint and the heap each label holds.
struct label_figures
{
    double paint_ms = 0;
    double bytes_per_label = 0;
};

inline label_figures labels_figures(const QStringList& names)
{
    label_figures f;
    paintwatch watch([](QObject* o) { return qobject_cast<QLabel*>(o) != nullptr; });
    const double heap = heap_bytes();
    watch.arm();
    QScrollArea area;
    area.resize(1000, 700);
    auto* box = new QWidget();
    auto* layout = new QVBoxLayout(box);
    for (const QString& n : names)
        layout->addWidget(new QLabel(n));
    area.setWidget(box);
    area.show();
    wait_painted(watch);
    f.paint_ms = watch.at_ms();
    f.bytes_per_label = names.isEmpty() ? 0 : (heap_bytes() - heap) / names.size();
    return f;
}

// Baseline: ms from the start of building as many plain labels of the names
// in a scrolled box, shown, to their first paint (one stretch of the GUI thread).
inline double labels_baseline(const QStringList& names)
{
    return labels_figures(names).paint_ms;
}

} // namespace screenbench
