#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class cst_toolbutton;

// The card shown while a photometer is being connected: "Connecting...", a
// progress bar and a Cancel button that asks both links to let go.
class connectingWx : public QWidget
{
    Q_OBJECT
public:
    explicit connectingWx(QWidget* parent);

    QProgressBar* bar() const { return m_bar; }
    QLabel* label() const { return m_label; }
    cst_toolbutton* cancel_button() const { return m_cancel; }

public slots:
    // Asks the Brivola and the Vexamet link to disconnect, whichever is being
    // connected; their answers bring the device list back.
    void on_cancel();
    // 0 or less: a busy bar without range; else 0..100 at the value
    void set_progress(int val);

private:
    QLabel* m_label;
    QProgressBar* m_bar;
    cst_toolbutton* m_cancel;
};
