#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Builds the rows of a long list in slices, so the first screenful is drawn at
// once and the GUI thread is never held longer than one slice: the first slice
// runs inside start(), the others from the event loop, each until its time is
// used up. make(i) builds row i; rows are built in order, each exactly once.
class rowfiller : public QObject
{
    Q_OBJECT
public:
    explicit rowfiller(QObject* parent = nullptr);

    // forgets any earlier fill and builds rows 0 to count - 1
    void start(int count, std::function<void(int)> make, std::function<void()> done = nullptr);
    // forgets the rest of the fill
    void stop();
    // builds every row not yet built, now
    void finish();
    bool done() const { return m_next >= m_count; }
    int built() const { return m_next; }

    // time of the first slice, which also stops after a screenful of rows, and
    // of each later one
    static constexpr int first_slice_ms = 12;
    static constexpr int slice_ms = 10;
    static constexpr int first_rows = 40;

private:
    void slice();
    void end_slice();

    std::function<void(int)> m_make;
    std::function<void()> m_slice_done;
    int m_count = 0;
    int m_next = 0;
    // a dispatcher timer, not a posted call: pending layout and paint events
    // run before each slice
    QTimer m_timer;
};
