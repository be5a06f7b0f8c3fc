// The measurement journal as HTML: one block per account with measurements.

#include "exports.h"
#include "reportcommon.h"
#include "valuetexts.h"

#include "userdb/q_account.h"
#include "userdb/q_measurement.h"

#include <QDateTime>

namespace exports {

using reportcommon::esc;

namespace {

// Text goes in as given, so callers escape it first; a width of 0 or less leaves the width
// attribute out.
QString cell(const QString& text, int width = 0)
{
    const QString w = width > 0 ? QStringLiteral(" width=\"%1\"").arg(width) : QString();
    return QStringLiteral("<td%1><font size=\"2\">%2</font></td>").arg(w, text);
}

} // namespace

// Builds the journal HTML: one block per group from group_by_account, each with logo, heading,
// report date, the group's date range and account name, then its measurement table split across
// pages.
QString report_html2(const QList<q_account*>& accounts, const QList<q_measurement*>& measurements)
{
    const reportcommon::journal_labels t;

    const QString datetime_format =
        reportcommon::option(QStringLiteral("report_datetime_format"), QStringLiteral("dd.MM.yyyy"));
    const QString date_format =
        reportcommon::option(QStringLiteral("report_date_format"), QStringLiteral("dd.MM.yyyy"));
    const QString time_format =
        reportcommon::option(QStringLiteral("report_time_format"), QStringLiteral("hh:mm:ss"));
    // Read once, so every block shows the same report time.
    const QString date_of_report = QDateTime::currentDateTime().toString(datetime_format);

    const QString logo = QStringLiteral("<center><img src=\"mydata://logo.png\"></center><hr>");
    // Repeated after each page break, so every page of the table starts with the column titles.
    const QString column_header =
        QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\"><tr bgcolor=\"#b7b7b7\">")
        + cell(t.date) + cell(t.time) + cell(t.serial) + cell(t.op) + cell(t.parameter)
        + cell(t.result) + cell(t.status) + QStringLiteral("</tr>");

    QString html = QStringLiteral("<html><head><title>") + esc(t.title)
                   + QStringLiteral("</title></head><body>");
    bool first_block = true;
    // Each group starts on its own page, hence the break before every block except the first.
    for (const reportcommon::account_rows& group :
         reportcommon::group_by_account(accounts, measurements)) {
        if (!first_block)
            html += reportcommon::page_break;
        first_block = false;
        html += logo;
        html += QStringLiteral("<h1>") + esc(t.title) + QStringLiteral("</h1><hr><table>");
        html += reportcommon::label_row(t.date_of_report, esc(date_of_report), 3);
        // The range shows only dates, formatted with the date format.
        html += reportcommon::label_row(t.timeframe, esc(group.first.toString(date_format) + QStringLiteral(" - ")
                                          + group.last.toString(date_format)), 3);
        html += reportcommon::label_row(t.account, esc(reportcommon::account_name(group.account)), 3);
        html += QStringLiteral("</table><hr>");
        html += reportcommon::spacer + column_header;

        // the first page holds the heading, so it takes 34 rows (counter 7 to
        // 40); every later page 41 (counter 0 to 40)
        int counter = 6;
        for (q_measurement* m : group.measurements) {
            if (counter < 40) {
                ++counter;
            } else {
                // Closes the current table before the break and reopens it under a fresh logo and
                // column header; the report heading is not repeated.
                html += QStringLiteral("</table>") + reportcommon::page_break + logo
                        + reportcommon::spacer + column_header;
                counter = 0;
            }
            // Inside the loop t is the timestamp, hiding the labels of the same name.
            const QDateTime t = m->get_timestamp_dt();
            // Shading follows the counter, so it alternates and restarts on each page: the first
            // row after a break (counter 0) is #f0f0f0, the first row of a block (counter 7) is
            // #e0e0e0.
            html += QStringLiteral("<tr bgcolor=\"%1\">")
                        .arg(counter % 2 == 0 ? QStringLiteral("#f0f0f0") : QStringLiteral("#e0e0e0"));
            // Widths are 80 for date, time and serial and 140 for operator, method, result and
            // status.
            html += cell(esc(t.toString(date_format)), 80);
            html += cell(esc(t.toString(time_format)), 80);
            html += cell(esc(helpers::formatVexametSN(m->get_device_serial())), 80);
            html += cell(esc(m->get_operator_name()), 140);
            // The method name comes from the scenario id and the unit name from the parameter id.
            html += cell(esc(reportcommon::method_name(m->get_scenario_id())), 140);
            html += cell(esc(helpers::formatMeasValue(m->get_value(),
                                                      reportcommon::unit_name(m->get_parameter_id()), 2)),
                         140);
            html += cell(esc(helpers::formatMeasStatus(m->get_value(), m->get_idealrange_low(),
                                                       m->get_idealrange_high())),
                         140);
            html += QStringLiteral("</tr>");
        }
        // Closes the table opened by the header or by the last page break.
        html += QStringLiteral("</table>");
    }
    html += QStringLiteral("</body></html>");
    return html;
}

} // namespace exports
