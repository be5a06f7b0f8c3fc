#include "fragactivechlorine.h"

#include "ui/design.h"
#include "ui/views/calclistrow.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString k_fcl = QStringLiteral("var_calc_acl_fcl");
const QString k_ph = QStringLiteral("var_calc_acl_phv");
const QString k_cya = QStringLiteral("var_calc_acl_cya");
constexpr double k_fcl_default = 5.0;
constexpr double k_ph_default = 7.54;
constexpr double k_cya_default = 30.0;

QLabel* note_label(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setContentsMargins(4, 4, 4, 4);
    return label;
}

} // namespace

fragactivechlorine::fragactivechlorine(QWidget* parent, fragmentcontroller* controller)
    //% "Active Chlorine"
    : chemsubscreen(parent, controller, fc_activechlorine, qtTrId("brivapp_fragment_active_chlorine_title"))
{
    const double fcl = UDB()->get_optiond(k_fcl, k_fcl_default);
    const double ph = UDB()->get_optiond(k_ph, k_ph_default);
    const double cya = UDB()->get_optiond(k_cya, k_cya_default);

    //% "Free Chlorine"
    m_fcl = new calclistrow(qtTrId("brivapp_calc_acl_fcl_value"), fcl, 0.0, 1000.0, QStringLiteral("ppm fCl"), 2,
                            true, true);
    //% "pH Value"
    m_ph = new calclistrow(qtTrId("brivapp_calc_acl_ph_value"), ph, 6.4, 9.0, QStringLiteral("pH"), 2, false, true);
    //% "Cyanuric Acid"
    m_cya = new calclistrow(qtTrId("brivapp_calc_acl_cya_value"), cya, 0.0, 150.0, QStringLiteral("ppm Cya"), 0,
                            true, true);
    //% "Active Chlorine"
    m_result = new calclistrow(qtTrId("brivapp_calc_acl_acl_value_result"), 0.0, 0.0, 10000.0,
                               QStringLiteral("ppm HOCl-"), 2, false, false);

    auto* layout = qobject_cast<QVBoxLayout*>(getBody()->layout());
    layout->setSpacing(0);
    for (calclistrow* row : {m_fcl, m_ph, m_cya, m_result})
        layout->addWidget(row);
    calculate();
    for (calclistrow* row : {m_fcl, m_ph, m_cya})
        connect(row, &calclistrow::value_changed, this, &fragactivechlorine::calcrowchanged);

    //% "Calculations are done for samples at 25°C / 77°F. Accuracy is +- 10%."
    QLabel* footnote = note_label(qtTrId("brivapp_calc_acl_footnote"));
    if (design::font_text_small)
        footnote->setFont(*design::font_text_small);
    //% "Active chlorine is the part of the free chlorine that is present as hypochlorous acid (HOCl) and is not bound to cyanuric acid. It is what actually disinfects the water: a higher pH and more cyanuric acid leave less of the free chlorine active. Values from 0.05 to 3.0 ppm are the usual range for pool water."
    QLabel* descriptor = note_label(qtTrId("brivapp_calc_acl_descriptor"));

    layout->addSpacing(6);
    layout->addWidget(footnote);
    layout->addSpacing(14);
    layout->addWidget(descriptor);
    layout->addStretch(1);
}

void fragactivechlorine::calcrowchanged()
{
    saveValues();
    calculate();
}

void fragactivechlorine::saveValues()
{
    UDB()->set_option(k_fcl, QVariant(m_fcl->get_value_dbl()));
    UDB()->set_option(k_ph, QVariant(m_ph->get_value_dbl()));
    UDB()->set_option(k_cya, QVariant(m_cya->get_value_dbl()));
}

void fragactivechlorine::calculate()
{
    // from the options, which hold what was just entered before it is committed
    const double fcl = UDB()->get_optiond(k_fcl, k_fcl_default);
    const double ph = UDB()->get_optiond(k_ph, k_ph_default);
    const double cya = UDB()->get_optiond(k_cya, k_cya_default);
    m_result->set_value_dbl(active_chlorine(fcl, ph, cya));
}

double fragactivechlorine::active_chlorine(double free_chlorine, double ph, double cyanuric_acid)
{
    // share of hypochlorous acid at this pH (pKa 7.54)
    const double f = 1.0 - 1.0 / (std::pow(10.0, 7.54 - ph) + 1.0);
    // share not bound to cyanuric acid
    const double g = cyanuric_acid <= 0.0
                         ? 1.0
                         : 0.8251075 / std::pow(cyanuric_acid / 7.080457 + 1.0, 0.8515161) + 0.1326018;
    return free_chlorine * f * g;
}
