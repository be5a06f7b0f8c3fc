#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class statemachine;

// Answers an interpreter's signals as the guided-measurement view does and
// records each signal as a short text ("print:<text>", "wait:120", ...).
// Answers go out from the event loop, one per step, unless `at_once` asks
// for them from inside the interpreter's own call.
class smdriver : public QObject
{
    Q_OBJECT

public:
    explicit smdriver(statemachine* sm);

    // false: record only, answer nothing
    bool autorun = true;
    // answer from inside the signal, as a view that does not wait for the user
    bool at_once = false;
    // the answer to askReuseZero(): reuseZero() or continueExecution()
    bool reuse_zero = false;
    // indexes handed to jumpSelected(), in order
    QList<int> jump_choices;

    QStringList events;
    bool done() const;

private:
    void answer(void (*act)(smdriver*));
    statemachine* m_sm;
    bool m_pending = false;
};
