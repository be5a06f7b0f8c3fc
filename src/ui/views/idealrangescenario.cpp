/*
 * Builds the editor panel for one scenario's ideal range. The constructor loads the stored range
 * from the user database, then find_limits looks up the method's parameter in the chemistry
 * database for ids inside the Brivola span. Those limits become both the shown range of an unset
 * option and the bounds of the entry dialog. The switch and the two value buttons write straight
 * into m_range and save it whole, and show_state recolours the body to match the switch.
 */
#include "idealrangescenario.h"

#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_parameter.h"
#include "chemdb/cq_scenario.h"
#include "chemdb/cq_unit.h"
#include "devices/brivola/brivolamgr.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"
#include "ui/uifragment.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// the Brivola methods, whose parameters the chemistry database knows
constexpr int k_first_brivola = 421;
constexpr int k_last_brivola = 449;

QLabel* plain_label(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void fill(QWidget* w, const QColor& colour)
{
    QPalette pal = design::basePalette();
    pal.setBrush(QPalette::Window, colour);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// Each widget gets a stretch of 1, so each takes half the line; a negative spacing keeps the
// layout's default, and a null right widget leaves the left one alone.
QHBoxLayout* line(QWidget* left, QWidget* right, int spacing = -1)
{
    auto* l = new QHBoxLayout();
    if (spacing >= 0)
        l->setSpacing(spacing);
    l->addWidget(left, 1, Qt::AlignLeft | Qt::AlignVCenter);
    if (right)
        l->addWidget(right, 1, Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

} // namespace

idealrangescenario::idealrangescenario(const cq_scenario_ptr& scenario, uifragment* host)
    : m_host(host)
    , m_scenario(scenario)
    , m_range(scenario->id, false, 0.0, 1000.0)
{
    setFont(dynamic_design::get_font(dyn_fontsize(6)));
    // The load works on m_range, which starts as a disabled range of 0 to 1000 for this id.
    UDB()->load_scenario_idealranges(scenario->id, &m_range);

    double shown_low = 0.0;
    double shown_high = 100.0;
    // Without a known parameter the shown range stays 0 to 100, while the dialog bounds keep their
    // defaults of 0 and 150.
    find_limits(&shown_low, &shown_high);
    // an unset range starts from what its buttons show, so switching it on
    // stores the values the user sees
    if (!m_range.enabled) {
        m_range.low = shown_low;
        m_range.high = shown_high;
    }

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);

    m_titlebar = new QWidget();
    fill(m_titlebar, design::color_mainmenu_button_selected);
    auto* title_layout = new QVBoxLayout(m_titlebar);
    m_title_label = plain_label(scenario->name);
    title_layout->addWidget(m_title_label);
    layout->addWidget(m_titlebar);

    m_body = new QWidget();
    auto* body = new QVBoxLayout(m_body);
    body->setSpacing(4);
    // This has to come after find_limits, which sets m_has_parameter, m_parameter_name and
    // m_limit_text.
    if (m_has_parameter) {
        m_parameter_label = plain_label(m_parameter_name);
        //% "Parameter:"
        body->addLayout(line(plain_label(qtTrId("brivapp_idealranges_parameter")), m_parameter_label));
        m_limit_label = plain_label(m_limit_text);
        //% "Limit Range:"
        body->addLayout(line(plain_label(qtTrId("brivapp_idealranges_limitrange")), m_limit_label));
    }
    body->addSpacing(16);
    //% "Set on import"
    m_switch = dynamic_design::mkCheckBox(qtTrId("brivapp_idealranges_checktext"), dyn_fontsize(1));
    m_switch->setChecked(m_range.enabled);
    //% "Set Ideal Ranges"
    body->addLayout(line(plain_label(qtTrId("brivapp_idealranges_activeset")), m_switch));
    body->addSpacing(8);

    m_min = dynamic_design::mkPushButton(dyn_btn_s, false, caption(m_range.low), QString());
    m_max = dynamic_design::mkPushButton(dyn_btn_s, false, caption(m_range.high), QString());
    auto* min_line = new QHBoxLayout();
    min_line->setSpacing(0);
    min_line->addWidget(plain_label(QStringLiteral("Ideal Range")), 1, Qt::AlignLeft | Qt::AlignVCenter);
    min_line->addWidget(m_min, 1);
    body->addLayout(min_line);
    auto* max_line = new QHBoxLayout();
    max_line->setSpacing(0);
    max_line->addStretch(1);
    max_line->addWidget(m_max, 1);
    body->addLayout(max_line);
    layout->addWidget(m_body);

    // show_state needs m_min and m_max, so it runs after they exist; the signals are connected
    // only now, so the setChecked above does not save anything.
    show_state();
    connect(m_switch, &QCheckBox::stateChanged, this, &idealrangescenario::oncheckstate);
    connect(m_min, &QAbstractButton::released, this, &idealrangescenario::onminbtn);
    connect(m_max, &QAbstractButton::released, this, &idealrangescenario::onmaxbtn);
}

void idealrangescenario::find_limits(double* low, double* high)
{
    const int id = m_scenario->id;
    // Ids outside the span leave low, high and every member untouched.
    if (id < k_first_brivola || id > k_last_brivola)
        return;
    cq_parameter_ptr parameter;
    try {
        parameter = CDB()->get_parameter(brivolamgr::pszen_to_paramid(id));
        if (!parameter)
            return;
        m_limit_min = parameter->limit_min;
        m_limit_max = parameter->limit_max;
        // Limits of 0.1 and 10 give "0.10 - 10.00", to which a space and the unit name are added
        // below when the parameter has a unit.
        m_limit_text = QString::number(m_limit_min, 'f', 2) + QStringLiteral(" - ")
                       + QString::number(m_limit_max, 'f', 2);
        m_parameter_name = parameter->name_long;
        m_has_parameter = true;
        *low = m_limit_min;
        *high = m_limit_max;
        // Whatever was set before a throw is kept: a throw from the unit lookup leaves the limits
        // and the parameter lines in place with an empty unit.
        if (const cq_unit_ptr unit = parameter->get_unit()) {
            m_unit = unit->get_name();
            m_limit_text += QLatin1Char(' ') + m_unit;
        }
    } catch (...) {
        // the row is built with what was found
        if (parameter)
            qWarning() << "trycatch inner" << parameter->unit_id;
    }
}

QString idealrangescenario::caption(double value) const
{
    // 7.5 gives "7.50 " followed by the unit name; with no unit the text ends in that space.
    return QString::number(value, 'f', 2) + QLatin1Char(' ') + m_unit;
}

void idealrangescenario::show_state()
{
    m_min->setEnabled(m_range.enabled);
    m_max->setEnabled(m_range.enabled);
    fill(m_body, m_range.enabled ? design::color_chemgrp : design::color_bluegrey);
}

void idealrangescenario::oncheckstate()
{
    // A partially checked state counts as off.
    m_range.enabled = m_switch->checkState() == Qt::Checked;
    // The whole range is saved, so switching on also stores the low and high values the buttons
    // show.
    UDB()->save_scenario_idealranges(&m_range);
    show_state();
}

void idealrangescenario::edit_value(double* value, QAbstractButton* button)
{
    // One method serves both ends: value points at m_range.low or m_range.high, so saving m_range
    // stores the edit.
    bool ok = false;
    //% "Enter new Value"
    const double entered = m_host->dlgGetDouble(QString(), qtTrId("brivapp_dialog_enter_new_value"), *value,
                                                m_limit_min, m_limit_max, 2, &ok);
    // The dialog offers the current value with two decimals between the parameter limits; on
    // cancel the value is neither changed nor saved, and the caption is rewritten either way.
    if (ok) {
        *value = entered;
        UDB()->save_scenario_idealranges(&m_range);
    }
    button->setText(caption(*value));
}

void idealrangescenario::onminbtn()
{
    edit_value(&m_range.low, m_min);
}

void idealrangescenario::onmaxbtn()
{
    edit_value(&m_range.high, m_max);
}
