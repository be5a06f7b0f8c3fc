#pragma once

#include <QString>
#include <QWidget>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class cst_toolbutton;

// A titled box of form rows: a coloured title bar above a body of label and
// value rows, widget rows, layouts, dividers and detail blocks.
class cst_formwidget : public QWidget
{
    Q_OBJECT
public:
    cst_formwidget(QWidget* parent, const QString& title, bool noshadow);
    cst_formwidget(const QString& title, bool noshadow);

    void setTitle(const QString& title);
    // returns the value label, for later updates
    QLabel* addLabelRow(const QString& label, const QString& value);
    void addWidgetRow(const QString& label, QWidget* widget);
    void addWidgetRow(QWidget* left, QWidget* right);
    void addLabelLayout(const QString& label, QBoxLayout* layout);
    void addLayoutRow(QBoxLayout* layout);
    void addSingleWidget(QWidget* widget, int stretch, Qt::Alignment alignment);
    void addRowBreak();
    cst_toolbutton* addDetailContent(const QString& title, const QString& text, const QString& buttontext,
                                     const QString& buttonicon);

    QBoxLayout* get_inner_layout() const;
    QBoxLayout* get_sub_layout() const;

    QWidget* title_bar() const { return m_titlebar; }
    QWidget* container() const { return m_container; }

private:
    void build(const QString& title, bool noshadow);
    QLabel* faded_label(const QString& text) const;
    void add_row(QWidget* left, QWidget* right);

    bool m_singlepane = false;
    QVBoxLayout* m_outer = nullptr;
    QWidget* m_titlebar = nullptr;
    QHBoxLayout* m_titlebar_layout = nullptr;
    QLabel* m_title = nullptr;
    QWidget* m_container = nullptr;
    QVBoxLayout* m_inner = nullptr;
    QVBoxLayout* m_sub = nullptr;
};
