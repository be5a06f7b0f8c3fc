#include "cst_tabbar.h"

#include "ui/cst_tabbar_tab.h"

#include <QHBoxLayout>

cst_tabbar::cst_tabbar(const QList<cst_tabbar_tab_item>& items)
    : QWidget(nullptr)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    setAutoFillBackground(true);
    m_inner = new QWidget(this);
    m_inner_layout = new QHBoxLayout(m_inner);
    m_inner_layout->setContentsMargins(0, 0, 0, 0);
    m_inner_layout->setSpacing(0);
    for (const cst_tabbar_tab_item& item : items) {
        auto* tab = new cst_tabbar_tab(item);
        connect(tab, &cst_tabbar_tab::activated, this, &cst_tabbar::_tab_activated);
        connect(this, &cst_tabbar::tab_activated, tab, &cst_tabbar_tab::tabbar_tab_activated);
        m_inner_layout->addWidget(tab, m_tabs.isEmpty() ? 15 : 14);
        m_tabs.append(tab);
    }
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_inner);
}

int cst_tabbar::stretch_of(const cst_tabbar_tab* tab) const
{
    const int i = m_inner_layout->indexOf(const_cast<cst_tabbar_tab*>(tab));
    return i < 0 ? -1 : m_inner_layout->stretch(i);
}

void cst_tabbar::view() {}

// The tabs keep the widths they were built with: widening the active one would
// shift every tab and its text each time the user switches.
void cst_tabbar::_tab_activated(int tabid)
{
    emit tab_activated(tabid);
}
