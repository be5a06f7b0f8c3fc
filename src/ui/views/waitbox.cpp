/*
 * Shows a reaction-time countdown in a styled box, driven by a one-second QTimer owned by the
 * widget. Each onTimer tick shows the remaining seconds and then counts down. The tick that shows
 * 0 stops the timer and emits click once. onNextClicked stops everything without a click, and
 * m_done keeps later ticks from doing anything.
 */
#include "waitbox.h"

#include "ui/views/programbox.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

waitbox::waitbox(QWidget* parent, int seconds) : QWidget(parent), m_remaining(seconds)
{
    programbox::style(this, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 6, 16, 6);
    //% "Wait until the reagent has fully reacted"
    auto* heading = new QLabel(qtTrId("desktop_ui_remote_wait_until_the_chemical_fully_reacted"));
    heading->setWordWrap(true);
    layout->addWidget(heading);
    // The label stays empty until the first tick, one second after construction.
    m_countdown = new QLabel();
    layout->addWidget(m_countdown);

    // a time the user watches: not paced
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &waitbox::onTimer);
    m_timer->start(1000);
}

void waitbox::onTimer()
{
    // onTimer is a public slot and may be called after the stop, so m_done makes every later call
    // a no-op.
    if (m_done)
        return;
    //% "Time Left:"
    const QString left = qtTrId("desktop_ui_remote_time_left");
    //% "seconds"
    m_countdown->setText(left + QLatin1Char(' ') + QString::number(m_remaining) + QLatin1Char(' ')
                         + qtTrId("desktop_ui_remote_seconds"));
    // Example: with 3 seconds, the ticks show 3, 2, 1 and 0, and click is emitted at the fourth
    // tick, about four seconds after start.
    if (m_remaining > 0) {
        --m_remaining;
        return;
    }
    m_timer->stop();
    m_done = true;
    emit click();
}

void waitbox::onNextClicked()
{
    m_done = true;
    m_timer->stop();
    m_remaining = 0;
    hide();
}
