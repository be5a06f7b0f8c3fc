/*
 * One clickable tab that paints its background through the design palette and shows its underline
 * and page only while active. While an inactive tab is hovered, the cursor becomes a pointing
 * hand. A click on an inactive tab or its icon emits activated. The tab bar sends that id to every
 * tab through tabbar_tab_activated, and each tab sets its own state from it.
 */
#include "cst_tabbar_tab.h"

#include "ui/cst_horizdivider.h"
#include "ui/cst_iconlabel.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

cst_tabbar_tab::cst_tabbar_tab(const cst_tabbar_tab_item& item)
    : QWidget(nullptr)
    , m_id(item.id)
    , m_icon(item.icon)
    , m_text(item.text)
    , m_page(item.page)
    , m_active(item.id == 0)
{
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(12, 4, 12, 4);
    row->setSpacing(12);
    if (!m_icon.isEmpty()) {
        m_iconlabel = new cst_iconlabel(dynamic_design::image_name_to_path(m_icon), dyn_iconsize(0), 2,
                                        design::color_mainmenu_button, 0, false, true, true);
        connect(m_iconlabel, &cst_iconlabel::released, this, &cst_tabbar_tab::clicked);
        row->addWidget(m_iconlabel);
    }
    m_label = new QLabel(m_text);
    m_label->setTextFormat(Qt::PlainText);
    row->addWidget(m_label, 1, Qt::AlignVCenter);
    // The label and the trailing stretch share the spare width equally.
    row->addStretch(1);
    set_background(m_active ? design::color_tabbar_active : design::color_tabbar_inactive);

    m_underline = new cst_horizdivider(3, 220, design::color_tabbar_active_underline);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(row);
    column->addWidget(m_underline);
    if (!m_active) {
        m_underline->hide();
        if (m_page)
            m_page->hide();
    }
}

cst_tabbar_tab::~cst_tabbar_tab()
{
    if (m_cursor_pushed)
        QApplication::restoreOverrideCursor();
}

void cst_tabbar_tab::set_background(const QColor& c)
{
    QPalette pal = design::basePalette();
    pal.setBrush(QPalette::Window, c);
    design::setPalette(this, pal);
}

void cst_tabbar_tab::clicked()
{
    if (m_active)
        return;
    // The cursor is restored before activation because leaveEvent returns early on an active tab
    // and would never restore it.
    if (m_cursor_pushed) {
        QApplication::restoreOverrideCursor();
        m_cursor_pushed = false;
    }
    emit activated(m_id);
}

void cst_tabbar_tab::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        clicked();
}

void cst_tabbar_tab::enterEvent(QEvent*)
{
    if (m_active)
        return;
    // The flag keeps the pushes and restores of the application-wide override cursor paired, at
    // most one push per tab.
    if (!m_cursor_pushed) {
        QApplication::setOverrideCursor(Qt::PointingHandCursor);
        m_cursor_pushed = true;
    }
    set_background(design::color_tabbar_inactive_hover);
}

void cst_tabbar_tab::leaveEvent(QEvent*)
{
    if (m_active)
        return;
    if (m_cursor_pushed) {
        QApplication::restoreOverrideCursor();
        m_cursor_pushed = false;
    }
    set_background(design::color_tabbar_inactive);
}

void cst_tabbar_tab::tabbar_tab_activated(int tabid)
{
    // Each tab receives every activation and compares the id with its own.
    m_active = tabid == m_id;
    set_background(m_active ? design::color_tabbar_active : design::color_tabbar_inactive);
    m_underline->setVisible(m_active);
    if (m_page)
        m_page->setVisible(m_active);
}
