#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;

// A question of a measurement program with one button per answer. The text
// holds the question and the answers, one per line; the pressed answer's
// index (0 for the first) is signalled once, then the box goes away.
class jumpbox : public QWidget
{
    Q_OBJECT
public:
    explicit jumpbox(QString targets);

    QLabel* question() const { return m_question; }
    const QList<QPushButton*>& answers() const { return m_answers; }

signals:
    void onJumpClick(int index);

private:
    void answered(QPushButton* button, int index);

    bool m_answered = false;
    QLabel* m_question;
    QList<QPushButton*> m_answers;
};
