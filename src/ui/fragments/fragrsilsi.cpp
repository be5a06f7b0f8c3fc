/*
 * Computes the saturation pH, the Langelier index and the Ryznar index from temperature, pH,
 * alkalinity, hardness and dissolved solids. The five input rows start from values kept in user
 * database options; each change saves all five back and then recomputes from the options, so the
 * order save-then-calculate matters. The three result rows only display values. A descriptor label
 * below names the configured web site, or leaves out the line that would name it.
 */
#include "fragrsilsi.h"

#include "app/linksettings.h"
#include "ui/views/calclistrow.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Option keys for the five inputs; the defaults below are used when an option has no value yet.
const QString k_temp = QStringLiteral("var_calc_rsi_tempc");
const QString k_ph = QStringLiteral("var_calc_rsi_ph");
const QString k_alk = QStringLiteral("var_calc_rsi_alkalinity");
const QString k_hardness = QStringLiteral("var_calc_rsi_hardness");
const QString k_tds = QStringLiteral("var_calc_rsi_totaldsolids");
constexpr int k_temp_default = 20;
constexpr double k_ph_default = 7.54;
constexpr int k_alk_default = 120;
constexpr int k_hardness_default = 50;
constexpr int k_tds_default = 500;

// The descriptor with the web site in place of "%a"; without a site the lines
// that would name it are left out.
QString descriptor_text()
{
    //% "Langelier Saturation Index (LSI)\nMore information on these values are available on our website at %a"
    QString text = qtTrId("brivapp_calc_rsi_descriptor_new");
    const QString site = linksettings::current().web_site;
    if (!site.isEmpty())
        return text.replace(QStringLiteral("%a"), site);
    // With no site configured, every line containing the placeholder is dropped; from the two-line
    // default text only the first line is kept.
    QStringList kept;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.contains(QStringLiteral("%a")))
            kept << line;
    }
    return kept.join(QLatin1Char('\n'));
}

} // namespace

fragrsilsi::fragrsilsi(QWidget* parent, fragmentcontroller* controller)
    //% "Index Calculation"
    : chemsubscreen(parent, controller, fc_rsilsi, qtTrId("brivapp_fragment_rsilsi_title"))
{
    udbproxy* udb = UDB();
    const int temp = udb->get_optioni(k_temp, k_temp_default);
    const double ph = udb->get_optiond(k_ph, k_ph_default);
    const int alk = udb->get_optioni(k_alk, k_alk_default);
    const int hardness = udb->get_optioni(k_hardness, k_hardness_default);
    const int tds = udb->get_optioni(k_tds, k_tds_default);

    //% "Temperature (°C)"
    m_temp = new calclistrow(qtTrId("desktop_ui_toolbox_rsipsi_temperature_C"), temp, 1, 45,
                             QStringLiteral("C\u00B0"), true, true);
    //% "pH Value"
    m_ph = new calclistrow(qtTrId("desktop_ui_toolbox_rsipsi_phvalue"), ph, 6.4, 9.0, QStringLiteral("pH"), 2, false,
                           true);
    //% "Alkalinity (CaCO3 ppm)"
    m_alk = new calclistrow(qtTrId("desktop_ui_toolbox_rsipsi_alkalinity"), alk, 0, 10000,
                            QStringLiteral("ppm CaCO3"), true, true);
    //% "Hardness (Ca2+ ppm)"
    m_hardness = new calclistrow(qtTrId("desktop_ui_toolbox_rsipsi_hardness"), hardness, 0, 10000,
                                 QStringLiteral("ppm Ca2+"), false, true);
    //% "Total dissolved solids"
    m_tds = new calclistrow(qtTrId("desktop_ui_toolbox_rsipsi_tdsolids"), tds, 0, 10000, QStringLiteral("ppm TDS"),
                            true, true);
    //% "pHs Value"
    m_phs = new calclistrow(qtTrId("brivapp_calc_rsi_phs_result_label"), 0.0, -100.0, 100.0, QStringLiteral("pHs"), 2,
                            false, false);
    //% "Langelier Saturation Index"
    m_lsi = new calclistrow(qtTrId("brivapp_calc_rsi_lsi_result_label"), 0.0, -100.0, 100.0, QStringLiteral("LSI"), 2,
                            true, false);
    //% "Ryznar Stability Index"
    m_rsi = new calclistrow(qtTrId("brivapp_calc_rsi_rsi_result_label"), 0.0, -100.0, 100.0, QStringLiteral("RSI"), 2,
                            false, false);

    auto* layout = qobject_cast<QVBoxLayout*>(getBody()->layout());
    layout->setSpacing(0);
    for (calclistrow* row : {m_temp, m_ph, m_alk, m_hardness, m_tds, m_phs, m_lsi, m_rsi})
        layout->addWidget(row);
    // Runs once before the signals are connected, so the results show the stored values without
    // saving anything.
    calculate();
    for (calclistrow* row : {m_temp, m_ph, m_alk, m_hardness, m_tds})
        connect(row, &calclistrow::value_changed, this, &fragrsilsi::calcrowchanged);

    m_descriptor = new QLabel(descriptor_text());
    // Plain text keeps the inserted site string from being read as markup.
    m_descriptor->setTextFormat(Qt::PlainText);
    m_descriptor->setWordWrap(true);
    m_descriptor->setContentsMargins(4, 4, 4, 4);
    layout->addSpacing(14);
    layout->addWidget(m_descriptor);
    layout->addStretch(1);
}

void fragrsilsi::calcrowchanged()
{
    // Must come first: calculate reads the options, not the rows.
    saveValues();
    calculate();
}

void fragrsilsi::saveValues()
{
    udbproxy* udb = UDB();
    udb->set_option(k_temp, QVariant(m_temp->get_value_int()));
    udb->set_option(k_ph, QVariant(m_ph->get_value_dbl()));
    udb->set_option(k_alk, QVariant(m_alk->get_value_int()));
    udb->set_option(k_hardness, QVariant(m_hardness->get_value_int()));
    udb->set_option(k_tds, QVariant(m_tds->get_value_int()));
}

void fragrsilsi::calculate()
{
    // from the options, which hold what was just entered before it is committed
    udbproxy* udb = UDB();
    const indices r = compute(udb->get_optioni(k_temp, k_temp_default), udb->get_optiond(k_ph, k_ph_default),
                              udb->get_optioni(k_alk, k_alk_default), udb->get_optioni(k_hardness, k_hardness_default),
                              udb->get_optioni(k_tds, k_tds_default));
    m_phs->set_value_dbl(r.phs);
    m_lsi->set_value_dbl(r.lsi);
    m_rsi->set_value_dbl(r.rsi);
}

fragrsilsi::indices fragrsilsi::compute(int temperature, double ph, int alkalinity, int hardness,
                                        int dissolved_solids)
{
    // With the defaults (20, 7.54, 120, 50, 500): a = 0.170, b = 2.182, c = 1.299, d = 2.079, so
    // pHs = 11.652 - 3.378 = 8.27, LSI = 7.54 - 8.27 = -0.73 and RSI = 16.55 - 7.54 = 9.01.
    const double a = (std::log10(double(dissolved_solids)) - 1.0) / 10.0;
    const double b = -13.12 * std::log10(double(temperature) + 273.15) + 34.55;
    // A 0 in hardness, alkalinity or dissolved solids makes log10 return minus infinity, so the
    // results are not finite numbers.
    const double c = std::log10(double(hardness)) - 0.4;
    const double d = std::log10(double(alkalinity));
    const double phs = (9.3 + a + b) - (c + d);
    // LSI is pH minus pHs and RSI is twice pHs minus pH; both are derived only from pHs and the
    // entered pH.
    return {phs, ph - phs, 2.0 * phs - ph};
}
