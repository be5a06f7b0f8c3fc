#pragma once

#include <QString>
#include <QWidget>

class cst_lineedit;
class cst_toolbutton;

// A search bar for a list of parameters: a labelled search field and the
// buttons "Unfold all" and "Fold all". It holds no list; it reports the whole
// filter text on every change and which of the two buttons was pressed.
class chemlistfilter : public QWidget
{
    Q_OBJECT
public:
    explicit chemlistfilter(QWidget* parent);

    cst_lineedit* search_field() const { return m_search; }
    cst_toolbutton* unfold_button() const { return m_unfold; }
    cst_toolbutton* fold_button() const { return m_fold; }

signals:
    void onFilterChange(QString wildcard);
    void onUnfoldAll(bool unfold);

public slots:
    void onFilterText(QString t);
    void onUnfoldClick();
    void onFoldClick();

private:
    cst_lineedit* m_search = nullptr;
    cst_toolbutton* m_unfold = nullptr;
    cst_toolbutton* m_fold = nullptr;
};
