#pragma once

#include <QWidget>

class QLabel;

// One line of a measurement program's text, on the program's own background.
class rttext : public QWidget
{
    Q_OBJECT
public:
    rttext(QWidget* parent, QString text);

    QLabel* label() const { return m_label; }

private:
    QLabel* m_label;
};
