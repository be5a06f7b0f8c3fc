/*
 * Builds one method row of the method browser: an icon chosen by the method id, the name as plain
 * text, and a Select button. Select stores the method id as a user option and opens the
 * new-measurement screen. match_filter lets the enclosing block test the name against the filter
 * text.
 */
#include "chemistry_groupview_method.h"

#include "chemdb/cq_scenario.h"
#include "common/logcategories.h"
#include "ui/cst_horizdivider.h"
#include "ui/cst_iconlabel.h"
#include "ui/cst_toolbutton.h"
#include "ui/design.h"
#include "ui/fragmentcontroller.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

QString chemistry_groupview_method::icon_for(int scenario_id)
{
    // Ids up to 419 get the Vexamet image, 420 to 499 get the logo icon, and 500 or above get the
    // drop image; for example, 450 gives the logo icon.
    if (scenario_id <= 419)
        return QStringLiteral(":/images/vexamet_squared.png");
    if (scenario_id <= 499)
        return QStringLiteral(":/images/logo_icon.png");
    return QStringLiteral(":/images/drop.png");
}

chemistry_groupview_method::chemistry_groupview_method(cq_scenario* scenario)
    : m_scenario_id(scenario->id), m_search(scenario->name)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(8);
    auto* icon = new cst_iconlabel(icon_for(m_scenario_id), dyn_icon_xs, 2, QColor(255, 255, 255, 255), 31, false,
                                   false, false);
    row->addWidget(icon, 0, Qt::AlignLeft | Qt::AlignVCenter);
    try {
        // a name comes from the chemistry data: never read as markup
        auto* name = new QLabel(m_search);
        name->setTextFormat(Qt::PlainText);
        row->addWidget(name, 1);
    } catch (...) {
        // If the name label fails to build, this is logged and the row goes on without a name.
        qCDebug(lc_ui) << "exception creating method item";
    }
    row->addStretch();
    //% "Select"
    m_select = new cst_toolbutton(QStringLiteral(":/images/test_tube.png"), dyn_btn_xs, qtTrId("desktop_ui_select"),
                                  false, false);
    row->addWidget(m_select);
    connect(m_select, &cst_toolbutton::released, this, &chemistry_groupview_method::on_test_button);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addLayout(row);
    outer->addWidget(new cst_horizdivider(4, 96, design::color_tabbar_active_underline));
}

bool chemistry_groupview_method::match_filter(const QString& text) const
{
    return m_search.contains(text, Qt::CaseInsensitive);
}

void chemistry_groupview_method::on_test_button()
{
    // Stored as an int under selected_method_id before the new-measurement screen is requested.
    UDB()->set_option(QStringLiteral("selected_method_id"), QVariant(int(m_scenario_id)));
    fragmentcontroller::instance()->showfragment(fc_newmeasurement, 0, nullptr);
}
