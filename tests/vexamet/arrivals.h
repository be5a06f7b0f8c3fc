#pragma once

#include <QObject>

// Counts a signal of an object on another thread as it arrives on this
// thread's event loop, so that the count is only ever touched here.
class arrivals : public QObject
{
public:
    template <typename Sender, typename Signal>
    arrivals(Sender* sender, Signal signal)
    {
        connect(sender, signal, this, [this] { ++count; }, Qt::QueuedConnection);
    }

    int count = 0;
};
