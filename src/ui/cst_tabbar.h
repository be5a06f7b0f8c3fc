#pragma once

#include "ui/cst_tabbar_tab_item.h"

#include <QList>
#include <QWidget>

class QHBoxLayout;
class cst_tabbar_tab;

// A row of tabs switching between pages the caller placed itself.
class cst_tabbar : public QWidget
{
    Q_OBJECT
public:
    explicit cst_tabbar(const QList<cst_tabbar_tab_item>& items);

    const QList<cst_tabbar_tab*>& tabs() const { return m_tabs; }
    // the layout stretch of a tab
    int stretch_of(const cst_tabbar_tab* tab) const;

signals:
    void tab_activated(int tabid);

public slots:
    void view();

private slots:
    void _tab_activated(int tabid);

private:
    QList<cst_tabbar_tab*> m_tabs;
    QWidget* m_inner;
    QHBoxLayout* m_inner_layout;
};
