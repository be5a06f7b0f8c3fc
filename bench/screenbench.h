#pragma once

// Timing of a list screen as the user sees it: the first paint of a row after
// an action, the longest stretch the GUI thread stays busy while the rest of
// the list fills, and the same-run baseline of as many plain labels shown at
// once.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace screenbench {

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

// Runs the event loop until done() holds; returns the longest time between
// two turns of the loop (a zero timer fires once per turn).
inline double longest_stretch_until(const std::function<bool()>& done, int timeout_ms = 60000)
{
    QElapsedTimer total, since;
    total.start();
    since.start();
    double longest = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = std::max(longest, since.nsecsElapsed() / 1e6);
        since.restart();
    });
    ticker.start();
    while (!done() && total.elapsed() < timeout_ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    longest = std::max(longest, since.nsecsElapsed() / 1e6);
    return longest;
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

// Baseline: ms from the start of building as many plain labels of the names
// in a scrolled box, shown, to their first paint (one stretch of the GUI thread).
inline double labels_baseline(const QStringList& names)
{
    paintwatch watch([](QObject* o) { return qobject_cast<QLabel*>(o) != nullptr; });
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
    return watch.at_ms();
}

} // namespace screenbench
