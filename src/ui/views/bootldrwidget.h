#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class cst_toolbutton;

// The progress card of the Vexamet update: a main text, a progress bar, a
// sub-text and a Cancel button that stays without effect, since a transfer
// that has started must not be cut.
class bootldrwidget : public QWidget
{
    Q_OBJECT
public:
    explicit bootldrwidget(QWidget* parent);

    QWidget* card() const { return m_card; }
    QLabel* text_label() const { return m_text; }
    QLabel* subtext_label() const { return m_subtext; }
    QProgressBar* bar() const { return m_bar; }
    cst_toolbutton* cancel_button() const { return m_cancel; }

public slots:
    void set_text(QString text);
    void set_subtext(QString text);
    void on_cancel();
    // 0 or below: busy bar; above: the value of 100
    void set_progress(int val);

private:
    cst_toolbutton* m_cancel;
    QProgressBar* m_bar;
    QLabel* m_text;
    QLabel* m_subtext;
    QWidget* m_card;
};
