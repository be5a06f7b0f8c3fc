#pragma once

#include <QList>
#include <QObject>
#include <QVariant>

// A signal spy for objects that live on another thread. QSignalSpy appends on
// the emitting thread while the test reads on its own; here every emission
// reaches the spy through a queued connection and is recorded on the thread
// that made the spy, so only that thread touches the list. The record follows
// the emission one pass of that thread's event loop later: wait with wait(),
// wait_until or QTRY_* before counting.
class queuedspy : public QObject, public QList<QList<QVariant>>
{
public:
    template <class Obj, class Sender, class... Args>
    queuedspy(const Obj* sender, void (Sender::*signal)(Args...))
    {
        connect(sender, signal, this, [this](Args... args) { append(QList<QVariant>{QVariant::fromValue(args)...}); },
                Qt::QueuedConnection);
    }

    // handles events until one more emission is recorded; false after timeout_ms
    bool wait(int timeout_ms = 5000);
};
