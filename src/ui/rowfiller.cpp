/*
 * Spreads row building over the event loop. start() builds the first slice inline. end_slice()
 * then calls done and, while rows remain, restarts the zero-interval single-shot timer, whose
 * timeout runs slice() for the next batch.
 */
#include "rowfiller.h"

#include <QElapsedTimer>

rowfiller::rowfiller(QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &rowfiller::slice);
}

void rowfiller::start(int count, std::function<void(int)> make, std::function<void()> done)
{
    m_timer.stop();
    m_make = std::move(make);
    m_slice_done = std::move(done);
    m_count = count;
    m_next = 0;
    QElapsedTimer t;
    t.start();
    // Stops at 40 rows or 12 ms, whichever comes first. When count is above 0, at least one row is
    // built.
    while (m_next < m_count && m_next < first_rows && t.elapsed() < first_slice_ms)
        m_make(m_next++);
    end_slice();
}

void rowfiller::stop()
{
    m_timer.stop();
    m_count = m_next = 0;
    m_make = nullptr;
    m_slice_done = nullptr;
}

void rowfiller::finish()
{
    m_timer.stop();
    while (m_next < m_count)
        m_make(m_next++);
    end_slice();
}

void rowfiller::end_slice()
{
    if (m_slice_done)
        m_slice_done();
    if (!done())
        m_timer.start();
}

void rowfiller::slice()
{
    QElapsedTimer t;
    t.start();
    while (m_next < m_count && t.elapsed() < slice_ms)
        m_make(m_next++);
    end_slice();
}
