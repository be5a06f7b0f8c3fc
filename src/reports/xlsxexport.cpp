// The XLSX export of accounts and measurements, written with libxlsxwriter.

#include "exports.h"
#include "reportcommon.h"
#include "valuetexts.h"

#include "app/zarp.h"
#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_parameter.h"
#include "chemdb/cq_scenario.h"
#include "chemdb/cq_unit.h"
#include "devices/vexamet/wp_minmax.h"
#include "model/model_exception.h"
#include "userdb/ucontroller.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/udbproxy.h"

#include <QDebug>

#include <xlsxwriter.h>


namespace exports {

namespace {

// Excel's limit of characters in one cell; the library drops longer texts.
constexpr int max_cell_text = 32767;

// Cells are written one by one: numbers as numbers, every text as a string
// cell without format, so no text ever becomes a formula or a link.
class sheet_writer
{
public:
    explicit sheet_writer(lxw_worksheet* sheet) : m_sheet(sheet) {}

    void number(lxw_row_t row, lxw_col_t col, double value)
    {
        note(worksheet_write_number(m_sheet, row, col, value, nullptr));
    }
    void text(lxw_row_t row, lxw_col_t col, const QString& value)
    {
        QString cut = reportcommon::printable(value);
        if (cut.size() > max_cell_text) {
            cut.truncate(max_cell_text);
            if (cut.at(cut.size() - 1).isHighSurrogate())
                cut.chop(1);
        }
        note(worksheet_write_string(m_sheet, row, col, cut.toUtf8().constData(), nullptr));
    }
    void header(const char* const* texts, int count)
    {
        for (int c = 0; c < count; ++c)
            note(worksheet_write_string(m_sheet, 0, lxw_col_t(c), texts[c], nullptr));
    }
    lxw_error error() const { return m_error; }

private:
    void note(lxw_error e)
    {
        if (e != LXW_NO_ERROR && m_error == LXW_NO_ERROR)
            m_error = e;
    }

    lxw_worksheet* m_sheet;
    lxw_error m_error = LXW_NO_ERROR;
};

const char* const account_headers[] = {
    "Account ID", "Surname", "Forename", "Street", "ZIP", "City", "Customer ID", "Phone 1", "Phone 2",
    "Fax", "Email", "Country", "Canton", "Notes", "Pool Volume", "Pool Text", "GPS"};
const char* const measurement_headers[] = {
    "Measurement ID", "Account ID", "Unix Timestamp", "Date/Time", "Device Type ID", "Device Serial No.",
    "Scenario ID", "Scenario Name", "Waterparameter ID", "Waterparameter", "Waterparameter",
    "Result Unit", "Measurement Value", "Idealrange Minimum", "Idealrange Maximum", "Operator", "Comment"};

void write_accounts(sheet_writer& w, const QList<q_account*>& accounts)
{
    w.header(account_headers, 17);
    lxw_row_t row = 1;
    for (const q_account* a : accounts) {
        w.number(row, 0, a->get_account_id());
        const QString texts[] = {a->get_surname(), a->get_forename(), a->get_street(), a->get_zipcode(),
                                 a->get_city(),    a->get_customerid(), a->get_phone1(), a->get_phone2(),
                                 a->get_fax(),     a->get_email(),    a->get_country(), a->get_canton(),
                                 a->get_notes()};
        lxw_col_t col = 1;
        for (const QString& t : texts)
            w.text(row, col++, t);
        w.number(row, 14, a->get_volume());
        w.text(row, 15, a->get_pooltext());
        w.text(row, 16, a->get_gps());
        ++row;
    }
}

void write_measurements(sheet_writer& w, const QList<q_measurement*>& measurements)
{
    w.header(measurement_headers, 17);
    lxw_row_t row = 1;
    for (const q_measurement* m : measurements) {
        const cq_parameter_ptr parameter = CDB()->get_parameter(m->get_parameter_id());
        const cq_scenario_ptr scenario = CDB()->get_scenario(m->get_scenario_id());
        cq_unit_ptr unit = parameter ? parameter->get_unit() : nullptr;

        w.number(row, 0, m->get_measurement_id());
        w.number(row, 1, m->get_account_id());
        w.number(row, 2, double(m->get_timestamp()));
        w.text(row, 3, m->get_timestamp_dt().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
        w.number(row, 4, m->get_device_type());
        w.text(row, 5, helpers::formatVexametSN(m->get_device_serial()));
        w.number(row, 6, m->get_scenario_id());
        w.text(row, 7, scenario ? scenario->name : QString());
        w.number(row, 8, m->get_parameter_id());
        w.text(row, 9, parameter ? parameter->name_short : QString());
        w.text(row, 10, parameter ? parameter->name_long : QString());
        w.text(row, 11, unit ? unit->get_name() : QString());
        w.text(row, 12, helpers::formatMeasValueCorrect2_nounit(m->get_value(), parameter.get()));
        const wp_minmax range(m->get_idealrange_low(), m->get_idealrange_high());
        if (range.isValid()) {
            w.text(row, 13, helpers::formatMeasValueCorrect2_nounit(range.min, parameter.get()));
            w.text(row, 14, helpers::formatMeasValueCorrect2_nounit(range.max, parameter.get()));
        } else {
            w.text(row, 13, QStringLiteral("0"));
            w.text(row, 14, QStringLiteral("0"));
        }
        w.text(row, 15, m->get_operator_name());
        w.text(row, 16, m->get_comment_text());
        ++row;
    }
}

[[noreturn]] void fail(const QString& fileName, const QString& reason)
{
    qWarning() << "XLSX export to" << fileName << "failed:" << reason;
    throw model_exception<me_report_write>(reason);
}

} // namespace

void export_XLSX(const QList<q_account*>& accounts, const QList<q_measurement*>& measurements,
                 const QString& fileName)
{
    if (fileName.isEmpty() || (accounts.isEmpty() && measurements.isEmpty()))
        return;

    // The workbook goes to a file beside the target that replaces it only
    // once the library has written it completely; the target is checked by
    // the rule every report writer follows.
    reportcommon::staged_file staged(fileName, "xlsx");
    if (!staged.ok())
        fail(fileName, staged.error());
    const QByteArray temp_path = staged.temporary_path();

    lxw_workbook* workbook = workbook_new(temp_path.constData());
    if (!workbook)
        fail(fileName, QStringLiteral("cannot create the workbook"));

    QByteArray title("Tellamo Data Export");
    QByteArray author = (QStringLiteral("Tellamo ") + zarp::sw_version().toString()).toUtf8();
    QByteArray manager = reportcommon::printable(UDB()->get_operator_name()).toUtf8();
    lxw_doc_properties properties = {};
    properties.title = title.data();
    properties.author = author.data();
    properties.manager = manager.data();
    workbook_set_properties(workbook, &properties);

    lxw_error error = LXW_NO_ERROR;
    if (!accounts.isEmpty()) {
        sheet_writer w(workbook_add_worksheet(workbook, "Accounts"));
        write_accounts(w, accounts);
        error = w.error();
    }
    if (!measurements.isEmpty()) {
        sheet_writer w(workbook_add_worksheet(workbook, "Measurements"));
        write_measurements(w, measurements);
        if (error == LXW_NO_ERROR)
            error = w.error();
    }
    const lxw_error closed = workbook_close(workbook);
    if (error == LXW_NO_ERROR)
        error = closed;
    if (error != LXW_NO_ERROR)
        fail(fileName, QString::fromUtf8(lxw_strerror(error)));
    if (!staged.commit())
        fail(fileName, staged.error());
}

} // namespace exports
