#include "reportcommon.h"

#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_parameter.h"
#include "chemdb/cq_scenario.h"
#include "chemdb/cq_unit.h"
#include "userdb/ucontroller.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/udbproxy.h"

#include <QHash>
#include <QSaveFile>

namespace reportcommon {

const QString page_break =
    QStringLiteral("<p style=\"page-break-after:always;\"></p><p><!-- pagebreak --></p>");
const QString spacer = QStringLiteral("<p>&nbsp;</p>");

QString option(const QString& key, const QString& default_value)
{
    const QString value = UDB()->get_option(key, QVariant()).toString();
    return value.isEmpty() ? default_value : value;
}

bool write_whole_file(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // a short write shows in the count or only in the flush
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush()
                    && file.commit();
    if (!ok && error)
        *error = file.errorString();
    return ok;
}

QFont report_base_font()
{
    return QFont(QStringLiteral("Noto Sans"), 7);
}

QString esc(const QString& text)
{
    return text.toHtmlEscaped();
}

QList<account_rows> group_by_account(const QList<q_account*>& accounts,
                                     const QList<q_measurement*>& measurements)
{
    QHash<int, QList<q_measurement*>> by_account;
    for (q_measurement* m : measurements)
        by_account[m->get_account_id()].append(m);

    const QDateTime now = QDateTime::currentDateTime();
    QList<account_rows> out;
    for (q_account* a : accounts) {
        const auto it = by_account.constFind(a->get_account_id());
        if (it == by_account.constEnd())
            continue;
        account_rows rows;
        rows.account = a;
        rows.measurements = *it;
        rows.first = now.addYears(10);
        rows.last = QDateTime::fromSecsSinceEpoch(0);
        for (q_measurement* m : qAsConst(rows.measurements)) {
            const QDateTime t = m->get_timestamp_dt();
            if (t < rows.first)
                rows.first = t;
            if (t > rows.last)
                rows.last = t;
        }
        out.append(rows);
    }
    return out;
}

QString account_name(const q_account* account)
{
    if (!account)
        return QString();
    return account->get_forename() + QLatin1Char(' ') + account->get_surname();
}

QString method_name(int scenario_id)
{
    const cq_scenario_ptr scenario = CDB()->get_scenario(scenario_id);
    return scenario ? scenario->name : QString();
}

QString unit_name(int parameter_id)
{
    const cq_parameter_ptr parameter = CDB()->get_parameter(parameter_id);
    if (!parameter)
        return QString();
    const cq_unit_ptr unit = parameter->get_unit();
    return unit ? unit->get_name() : QString();
}

QString label_row(const QString& label, const QString& value, int font_size)
{
    return QStringLiteral("<tr><td width=\"120\"><font size=\"%1\">%2</font></td>"
                          "<td><font size=\"%1\">%3</font></td></tr>")
        .arg(QString::number(font_size), label, value);
}

journal_labels::journal_labels()
{
    //% "Measurement-Journal"
    title = qtTrId("desktop_report_measurement_journal");
    //% "Date of Report:"
    date_of_report = qtTrId("desktop_report_date_of_report");
    //% "Selected Timeframe:"
    timeframe = qtTrId("desktop_report_selected_timeframe");
    //% "Account:"
    account = qtTrId("desktop_report_selected_account");
    //% "Date"
    date = qtTrId("desktop_report_date");
    //% "Time"
    time = qtTrId("desktop_report_time");
    //% "S/N"
    serial = qtTrId("desktop_report_serial");
    //% "Operator"
    op = qtTrId("desktop_report_operator");
    //% "Parameter"
    parameter = qtTrId("desktop_report_parameter");
    //% "Result"
    result = qtTrId("desktop_report_result");
    //% "Unit"
    unit = qtTrId("desktop_report_unit");
    //% "Status"
    status = qtTrId("desktop_report_status");
}

} // namespace reportcommon
