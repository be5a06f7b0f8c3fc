/*
 * Builds the method browser: a search field and a divider as the first row of a form, then one
 * collapsible block for each method group of the chemistry database. load_list fills the form
 * once, and reload throws the blocks away and builds them again. Every change of the search text
 * is handed whole to each block, which then shows or hides itself and its rows.
 */
#include "chemistry_groupview.h"

#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_group.h"
#include "ui/cst_formwidget.h"
#include "ui/cst_horizdivider.h"
#include "ui/cst_lineedit.h"
#include "ui/design.h"
#include "ui/views/chemistry_groupview_group.h"

#include <QBoxLayout>
#include <QVBoxLayout>

chemistry_groupview::chemistry_groupview(QWidget* parent) : QWidget(parent)
{
    m_header = new QWidget();
    auto* header = new QVBoxLayout(m_header);
    header->setContentsMargins(4, 4, 4, 8);
    header->setSpacing(4);
    //% "Search:"
    m_search = new cst_lineedit(qtTrId("desktop_ui_paramsearchbox_search"), false, QString(), 32, true);
    m_search->setClearButtonEnabled(true);
    header->addWidget(m_search);
    header->addWidget(new cst_horizdivider(0, 128, design::color_content_divider));

    m_form = new cst_formwidget(QString(), true);
    m_form->addSingleWidget(m_header, 0, Qt::Alignment());
    m_form->get_inner_layout()->setSpacing(0);
    m_form->get_inner_layout()->addSpacing(4);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_form);

    connect(m_search, &QLineEdit::textChanged, this, &chemistry_groupview::onFilterValue);
}

void chemistry_groupview::load_list()
{
    // A second call does nothing, so the blocks are never added twice.
    if (m_loaded)
        return;
    m_loaded = true;
    for (const cq_group_ptr& group : CDB()->get_groups_sort_i18n()) {
        auto* view = new chemistry_groupview_group(group.get());
        m_groups.append(view);
        m_form->addSingleWidget(view, 0, Qt::Alignment());
    }
}

void chemistry_groupview::reload()
{
    if (!m_loaded)
        return;
    for (chemistry_groupview_group* g : qAsConst(m_groups)) {
        // Hidden at once so they leave the view now; deleteLater frees them only when the event
        // loop runs again.
        g->hide();
        g->deleteLater();
    }
    m_groups.clear();
    // Cleared so that load_list passes its guard and rebuilds from the database.
    m_loaded = false;
    load_list();
}

void chemistry_groupview::expand_all()
{
    for (chemistry_groupview_group* g : qAsConst(m_groups))
        g->expand();
}

void chemistry_groupview::contract_all()
{
    for (chemistry_groupview_group* g : qAsConst(m_groups))
        g->contract();
}

void chemistry_groupview::onFilterValue(QString newvalue)
{
    for (chemistry_groupview_group* g : qAsConst(m_groups))
        g->match_filter(newvalue);
}
