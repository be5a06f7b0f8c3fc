// The dosage recommendation: how much of each product moves a measured value
// to the target, for the account's water volume.

#include "exports.h"
#include "reportcommon.h"
#include "valuetexts.h"

#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_parameter.h"
#include "userdb/ucontroller.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/q_wtp.h"
#include "userdb/udbproxy.h"

#include <QDateTime>

#include <cmath>

namespace exports {

using reportcommon::esc;

namespace {

QString amount_line(double x, int unit)
{
    return helpers::formatMeasValue(x, helpers::userchem_unit_to_string(unit, false), 2);
}

// The amount in every unit of the product's kind (mass or volume), one line
// each, computed as written so the doubles match the table of conversions;
// pieces give one line without a break and unknown units none.
QString amount_text(double x, int unit)
{
    QList<QPair<double, int>> lines;
    switch (unit) {
    case 0: lines = {{x, 0}, {x / 1000, 1}, {x / 1000000, 2}, {x / 1000000000, 3}}; break;
    case 1: lines = {{x * 1000, 0}, {x, 1}, {x / 1000, 2}, {x / 1000000, 3}}; break;
    case 2: lines = {{x * 1000 * 1000, 0}, {x * 1000, 1}, {x, 2}, {x / 1000, 3}}; break;
    case 3: lines = {{x * 1000 * 1000 * 1000, 0}, {x * 1000 * 1000, 1}, {x * 1000, 2}, {x, 3}}; break;
    case 4: lines = {{x, 4}, {x / 1000, 5}, {x / 1000000, 6}}; break;
    case 5: lines = {{x * 1000, 4}, {x, 5}, {x / 1000, 6}}; break;
    case 6: lines = {{x * 1000 * 1000, 4}, {x * 1000, 5}, {x, 6}}; break;
    case 7: return amount_line(x, 7);
    default: return QString();
    }
    QString out;
    for (const auto& l : lines)
        out += amount_line(l.first, l.second) + QStringLiteral("<br>");
    return out;
}

} // namespace

QString dsr_html(q_measurement* measurement, const QList<q_wtp*>& products, double target)
{
    //% "Dosage Recommendation"
    const QString title = qtTrId("desktop_report_dsr_title");
    const reportcommon::journal_labels t;
    //% "Test Base:"
    const QString l_poolsize = qtTrId("desktop_report_poolsize");
    //% "Selected Parameter:"
    const QString l_selected = qtTrId("desktop_ui_dsr_report_selected_parameter");
    //% "Chemical Name:"
    const QString l_name = qtTrId("desktop_ui_dsr_report_ucname");
    //% "Target Value:"
    const QString l_target = qtTrId("desktop_ui_dsr_report_uctarget");
    //% "Amount:"
    const QString l_amount = qtTrId("desktop_ui_dsr_report_ucamount");

    // Whatever of the account, method or parameter is missing stays empty
    // (volume 0): the report is still written.
    const q_account* account = UDB()->get_account(measurement->get_account_id());
    const double volume = account ? account->get_volume() : 0.0;
    const QString method = reportcommon::method_name(measurement->get_scenario_id());
    const cq_parameter_ptr parameter = CDB()->get_parameter(measurement->get_parameter_id());
    const QString unit = reportcommon::unit_name(measurement->get_parameter_id());

    const QDateTime when = measurement->get_timestamp_dt();
    const QString now = QDateTime::currentDateTime().toString(
        reportcommon::option(QStringLiteral("report_datetime_format"), QStringLiteral("dd.MM.yyyy")));
    const QString date_format =
        reportcommon::option(QStringLiteral("report_date_format"), QStringLiteral("dd-MM-yyyy"));
    const QString time_format =
        reportcommon::option(QStringLiteral("report_time_format"), QStringLiteral("hh:mm:ss"));

    const auto cells = [](const QStringList& texts, int size) {
        QString out;
        for (const QString& t : texts)
            out += QStringLiteral("<td><font size=\"%1\">%2</font></td>").arg(QString::number(size), t);
        return out;
    };

    const QString header =
        QStringLiteral("<center><img src=\"mydata://logo.png\"></center><hr><table>")
        + reportcommon::label_row(t.date, esc(now), 4)
        + reportcommon::label_row(t.account, esc(reportcommon::account_name(account)), 4)
        + reportcommon::label_row(l_poolsize, QString::number(volume, 'g', 6) + QStringLiteral(" m³"), 4)
        + reportcommon::label_row(
            l_selected, esc(method + QStringLiteral(" / ") + (parameter ? parameter->name_long : QString())), 4)
        + QStringLiteral("</table>") + reportcommon::spacer
        + QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\"><tr bgcolor=\"#b7b7b7\">")
        + cells({t.date, t.time, t.serial, t.op, t.parameter, t.result, t.status}, 2)
        + QStringLiteral("</tr><tr bgcolor=\"#e0e0e0\">")
        + cells({esc(when.toString(date_format)), esc(when.toString(time_format)),
                 esc(helpers::formatVexametSN(measurement->get_device_serial())),
                 esc(measurement->get_operator_name()), esc(method),
                 esc(helpers::formatMeasValue(measurement->get_value(), unit, 2)),
                 esc(helpers::formatMeasStatus(measurement->get_value(), measurement->get_idealrange_low(),
                                               measurement->get_idealrange_high()))},
                1)
        + QStringLiteral("</tr></table>") + reportcommon::spacer + QStringLiteral("<hr>");
    const QString target_text = esc(helpers::formatMeasValue(target, unit, 2));
    const double delta = std::fabs(measurement->get_value() - target);

    QString html = QStringLiteral("<html><head><title>") + esc(title) + QStringLiteral("</title></head><body>");
    int count = 0;
    for (const q_wtp* p : products) {
        if (count == 0)
            html += header;
        const double k = p->get_product_change_unit() == 1 ? 1000.0 : 1.0;
        const double a = (volume * 1000) / (p->get_product_change_amount() * k);
        const double b = p->get_product_change() / p->get_product_amount();
        const double amount = (delta / b) * a;
        html += QStringLiteral("<p><font size=\"4\">") + esc(title) + QStringLiteral("</font></p><table>")
                + reportcommon::label_row(l_name, esc(p->get_product_name()), 3)
                + reportcommon::label_row(l_target, target_text, 3)
                + reportcommon::label_row(l_amount, amount_text(amount, p->get_unit_id()), 3)
                + QStringLiteral("</table><hr>");
        if (++count == 10) {
            count = 0;
            html += reportcommon::page_break;
        }
    }
    //% "Legal Notice"
    html += QStringLiteral("<center><font size=\"5\">") + qtTrId("desktop_ui_dsr_legal_notice_title")
            + QStringLiteral("</font></center><br><p><font size=\"3\">")
            //% "This recommendation is calculated from your own measurements and the product data you entered. It is a guide only: check the result against the manufacturer's instructions before you dose. The authors of this software give no warranty for the recommendation and accept no liability for its use."
            + qtTrId("desktop_ui_dsr_legal_text") + QStringLiteral("</font></p></body></html>");
    return html;
}

} // namespace exports
