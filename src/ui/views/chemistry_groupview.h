#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class chemistry_groupview_group;
class cst_formwidget;
class cst_lineedit;

// The method browser: every method group of the chemistry database as a
// collapsible block of method rows, under one search field. The list is built
// once; the search only shows and hides the rows and blocks it built.
class chemistry_groupview : public QWidget
{
    Q_OBJECT
public:
    explicit chemistry_groupview(QWidget* parent);

    bool list_loaded() const { return m_loaded; }
    void load_list();
    void reload();

    cst_lineedit* search_field() const { return m_search; }
    const QList<chemistry_groupview_group*>& groups() const { return m_groups; }

public slots:
    void expand_all();
    void contract_all();
    void onFilterValue(QString newvalue);

private:
    bool m_loaded = false;
    QWidget* m_header = nullptr;
    cst_lineedit* m_search = nullptr;
    cst_formwidget* m_form = nullptr;
    QList<chemistry_groupview_group*> m_groups;
};
