/*
 * Hosts the chemistry group view, loading its list on the first visit only, and adds two title
 * icons that expand or collapse every group.
 */
#include "fragparameters.h"

#include "ui/cst_iconlabel.h"
#include "ui/views/chemistry_groupview.h"

#include <QVBoxLayout>

fragparameters::fragparameters(QWidget* parent, fragmentcontroller* controller)
    //% "Parameters"
    : uifragment(parent, controller, fc_parameters, qtTrId("desktop_ui_fragment_parameters"))
{
    auto* body = static_cast<QVBoxLayout*>(getBody()->layout());
    m_view = new chemistry_groupview(getBody());
    body->addWidget(m_view, 0);
    body->addSpacing(16);
    body->addStretch(1);

    cst_iconlabel* expand = addTitleMenuItem(QStringLiteral(":/images/expand.png"));
    cst_iconlabel* collapse = addTitleMenuItem(QStringLiteral(":/images/collapse.png"));
    // Direct connections run the view call at once, inside the icon's release signal.
    connect(expand, &cst_iconlabel::released, this, [this] { m_view->expand_all(); }, Qt::DirectConnection);
    connect(collapse, &cst_iconlabel::released, this, [this] { m_view->contract_all(); }, Qt::DirectConnection);
}

void fragparameters::onView(unsigned int, void*)
{
    // Later visits reuse the loaded list, so its state remains as it was.
    if (!m_view->list_loaded())
        m_view->load_list();
}

void fragparameters::on_header_btn(int btnid)
{
    // Ids other than 1 and 2 are ignored.
    if (btnid == 1)
        m_view->expand_all();
    else if (btnid == 2)
        m_view->contract_all();
}
