#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// The reagent's reaction time counted down once a second; at the tick that
// shows 0 it clicks on, unless the user went on first.
class waitbox : public QWidget
{
    Q_OBJECT
public:
    waitbox(QWidget* parent, int seconds);

    QLabel* countdown_label() const { return m_countdown; }
    bool done() const { return m_done; }

signals:
    void click();

public slots:
    void onTimer();
    // the user went on: stops without a click
    void onNextClicked();

private:
    int m_remaining;
    bool m_done = false;
    QLabel* m_countdown;
    QTimer* m_timer;
};
