/*
 * Drives a statemachine from a test: each connection records its signal as text and, for signals
 * that wait for the view, hands the matching answer to answer(). Every answer is a captureless
 * lambda, because answer() takes a plain function pointer; it acts on the driver passed in, not on
 * captured state.
 */
#include "smdriver.h"

#include "devices/vexamet/statemachine.h"

#include <QTimer>

smdriver::smdriver(statemachine* sm) : QObject(sm), m_sm(sm)
{
    auto cont = [](smdriver* d) { d->m_sm->continueExecution(); };
    connect(sm, &statemachine::clearText, this, [this] { events << QStringLiteral("clear"); });
    connect(sm, &statemachine::printText, this, [this, cont](const QString& t) {
        events << QStringLiteral("print:") + t;
        answer(cont);
    });
    connect(sm, &statemachine::zeroNext, this, [this, cont] {
        events << QStringLiteral("zero");
        answer(cont);
    });
    connect(sm, &statemachine::testNext, this, [this, cont] {
        events << QStringLiteral("test");
        answer(cont);
    });
    connect(sm, &statemachine::uiwait, this, [this, cont](int s) {
        events << QStringLiteral("wait:") + QString::number(s);
        answer(cont);
    });
    connect(sm, &statemachine::askReuseZero, this, [this] {
        events << QStringLiteral("askReuse");
        answer([](smdriver* d) {
            if (d->reuse_zero)
                d->m_sm->reuseZero();
            else
                d->m_sm->continueExecution();
        });
    });
    connect(sm, &statemachine::jump, this, [this](const QString& t) {
        events << QStringLiteral("jump:") + t;
        // Choices are consumed front first; once none are left, index 0 is chosen.
        answer([](smdriver* d) { d->m_sm->jumpSelected(d->jump_choices.isEmpty() ? 0 : d->jump_choices.takeFirst()); });
    });
    connect(sm, &statemachine::result, this, [this, cont](int i) {
        events << QStringLiteral("result:") + QString::number(i);
        // the user saves or discards after the step; a finished program takes no answer
        answer([](smdriver* d) {
            if (!d->m_sm->isFinished())
                d->m_sm->continueExecution();
        });
    });
    connect(sm, &statemachine::finished, this, [this] { events << QStringLiteral("finished"); });
    connect(sm, &statemachine::crashed, this, [this](const QString& m) { events << QStringLiteral("crashed:") + m; });
}

// True once a finished or crashed event has been recorded; later events do not change that.
bool smdriver::done() const
{
    for (const QString& e : events)
        if (e == QLatin1String("finished") || e.startsWith(QLatin1String("crashed:")))
            return true;
    return false;
}

void smdriver::answer(void (*act)(smdriver*))
{
    // a prompt emits its text and then its prompt: one answer for both
    if (!autorun || m_pending)
        return;
    if (at_once) {
        act(this);
        return;
    }
    // m_pending stays set until the queued answer runs, so a second signal from the same step is
    // dropped; the at_once path above never sets it, so there every signal is answered.
    m_pending = true;
    QTimer::singleShot(0, this, [this, act] {
        m_pending = false;
        act(this);
    });
}
