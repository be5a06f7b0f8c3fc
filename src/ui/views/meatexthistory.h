#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QVBoxLayout;

// The edit history of one measurement: for every revision after the first,
// the edit date and each watched field it changed, with the previous and the
// new value. Each piece is a rich-text label of its own; stored values are
// escaped, so a comment with markup reads literally.
class meatexthistory : public QWidget
{
    Q_OBJECT
public:
    explicit meatexthistory(QWidget* parent);

    void load_history(int measurement_id);
    const QList<QLabel*>& pieces() const { return m_pieces; }

private:
    void add_piece(const QString& html);

    QWidget* m_content;
    QVBoxLayout* m_content_layout;
    QList<QLabel*> m_pieces;
};
