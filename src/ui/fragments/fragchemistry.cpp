/*
 * Builds the chemistry menu from two headerbars whose buttons each carry a calcbtns id. Both bars
 * send every released button to btnindex, which maps the id to the screen to show. The second bar
 * has an empty title and its top row hidden.
 */
#include "fragchemistry.h"

#include "ui/views/headerbar.h"

#include <QVBoxLayout>

fragchemistry::fragchemistry(QWidget* parent, fragmentcontroller* controller)
    //% "Chemistry"
    : uifragment(parent, controller, fc_chemistry, qtTrId("brivapp_fragment_chemistry_title"))
{
    QWidget* body = getBody();

    //% "Calculators"
    m_calculators = new headerbar(qtTrId("brivapp_chemistry_parameter_calculators"), body);
    connect(m_calculators, &headerbar::button_released, this, &fragchemistry::btnindex);
    //% "RSI/LSI Index"
    m_calculators->addButton(qtTrId("brivapp_chemistry_rsilsi_button"), QStringLiteral("water-valve-orange"),
                             btn_rsilsi);
    //% "Active Chlorine"
    m_calculators->addButton(qtTrId("brivapp_chemistry_active_chlorine_button"),
                             QStringLiteral("water-percent-green"), btn_activechlorine);

    m_tools = new headerbar(QString(), body);
    m_tools->showTopRow(false);
    connect(m_tools, &headerbar::button_released, this, &fragchemistry::btnindex);
    //% "Water Treatment Products"
    m_tools->addButton(qtTrId("brivapp_wtp_list_title"), QStringLiteral("wtp_treeliquid"), btn_wtplist);
    //% "Ideal Ranges"
    m_tools->addButton(qtTrId("brivapp_chemistry_ideal_ranges_button"), QStringLiteral("test_tube"),
                       btn_idealranges);

    auto* layout = qobject_cast<QVBoxLayout*>(body->layout());
    // Spacing 0 makes the two bars touch, and the stretch keeps them at the top of the body.
    layout->setSpacing(0);
    layout->addWidget(m_calculators);
    layout->addWidget(m_tools);
    layout->addStretch(1);
}

void fragchemistry::btnindex(int id)
{
    // Left unset on purpose: every case assigns it and default returns, so it is never read unset.
    fragclass target;
    switch (id) {
    case btn_rsilsi:
        target = fc_rsilsi;
        break;
    case btn_activechlorine:
        target = fc_activechlorine;
        break;
    case btn_wtplist:
        target = fc_wtplist;
        break;
    case btn_idealranges:
        target = fc_idealranges;
        break;
    // An id outside calcbtns, such as 0 or 5, returns without navigating. Without a controller,
    // nothing is shown either.
    default:
        return;
    }
    if (m_controller)
        m_controller->showfragment(target, 0, nullptr);
}
