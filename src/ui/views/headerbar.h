#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class cst_toolbutton;

// A banner at the top of a screen body: a centred title row, a row of up to
// five equal-width image buttons and a content area (hidden until asked for).
// Every button reports its release as button_released with its own id, so a
// screen routes all of them through one slot.
class headerbar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int max_buttons = 5;

    headerbar(const QString& title, QWidget* parent);

    // null when the bar already holds max_buttons buttons
    cst_toolbutton* addButton(const QString& text, const QString& image, int id);
    void addTopItem(QWidget* widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    void addSubItem(QWidget* widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    void addContentItem(QWidget* widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    void addContentLayout(QBoxLayout* layout, int stretch = 0);

    // the label text only: a top row hidden for an empty title stays hidden
    void setTitle(const QString& title);
    void showButtons(bool show);
    void showTopRow(bool show);
    void showContent(bool show);

    // the first button added with this id, else null
    cst_toolbutton* get_button_at(int id) const;

    QString title() const { return m_title; }
    QWidget* topRow() const { return m_toprow; }
    QWidget* buttonRow() const { return m_btnrow; }
    QWidget* contentArea() const { return m_content; }
    QLabel* titleLabel() const { return m_title_label; }

signals:
    void button_released(int button_id);

private:
    QString m_title;
    QLabel* m_title_label;
    QWidget* m_toprow;
    QHBoxLayout* m_toprow_layout;
    QWidget* m_btnrow;
    QHBoxLayout* m_btnrow_layout;
    QWidget* m_content;
    QVBoxLayout* m_content_layout;
    QList<cst_toolbutton*> m_buttons;
};
