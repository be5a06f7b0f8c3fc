#pragma once

#include <QWidget>

class QLabel;
class QMovie;

// A waiting indicator: an animated image above a line of text.
class cst_busybox : public QWidget
{
    Q_OBJECT
public:
    cst_busybox(QWidget* parent, const QString& text);

    void start();
    void stop();
    void set_subtext(const QString& text);

    QMovie* movie() const { return m_movie; }
    QLabel* text_label() const { return m_text; }

private:
    QMovie* m_movie;
    QLabel* m_text;
};
