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

#include <QDateTime>
#include <QDebug>
#include <QHash>
#include <QLibrary>
#include <QPair>

#include <cstring>
#include <ctime>
#include <limits>
#include <type_traits>

#include <xlsxwriter.h>


namespace exports {

namespace {

// Excel's limit of characters in one cell; the library drops longer texts.
constexpr int max_cell_text = 32767;

// libxlsxwriter, with the zip and crypto libraries under it, is loaded at the
// first export instead of with the program, whose start it would slow.
struct xlsx_library
{
    // Each pointer has the exact type of the libxlsxwriter function of the same name, so every
    // call through it is checked against the header's declaration. All stay null when the library
    // does not load.
    decltype(&::workbook_new) workbook_new = nullptr;
    decltype(&::workbook_set_properties) workbook_set_properties = nullptr;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
    decltype(&::workbook_close) workbook_close = nullptr;
    decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
    decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
    decltype(&::lxw_strerror) lxw_strerror = nullptr;
    QString error; // empty once every function is there
};

// Loads the library at the first call only, since the static's initializer runs once even when
// threads race. A failure is kept in error and handed back to every later call rather than
// retried.
const xlsx_library& xlsx()
{
    static const xlsx_library library = [] {
        xlsx_library l;
        // The version is the one the header was built with, so QLibrary looks for that versioned
        // library file rather than any xlsxwriter.
        QLibrary so(QStringLiteral("xlsxwriter"), QStringLiteral(LXW_SOVERSION));
        if (!so.load()) {
            l.error = so.errorString();
            return l;
        }
        // Resolves one symbol and casts it to the exact pointer type of the field it fills. Only
        // the first failure's error text is kept, so the message tells where loading first went
        // wrong.
        const auto get = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(so.resolve(name));
            if (!function && l.error.isEmpty())
                l.error = so.errorString();
        };
        get(l.workbook_new, "workbook_new");
        get(l.workbook_set_properties, "workbook_set_properties");
        get(l.workbook_add_worksheet, "workbook_add_worksheet");
        get(l.workbook_close, "workbook_close");
        get(l.worksheet_write_number, "worksheet_write_number");
        get(l.worksheet_write_string, "worksheet_write_string");
        get(l.lxw_strerror, "lxw_strerror");
        // Returned even when some symbols are missing, so callers must check error before calling
        // any pointer.
        return l;
    }();
    return library;
}

// Cells are written one by one: numbers as numbers, every text as a string
// cell without format, so no text ever becomes a formula or a link.
class sheet_writer
{
public:
    // The library is held by reference; the xlsx() static outlives every writer. The worksheet
    // belongs to the workbook; the writer only records the outcome of its calls.
    sheet_writer(const xlsx_library& lib, lxw_worksheet* sheet) : m_lib(lib), m_sheet(sheet) {}

    void number(lxw_row_t row, lxw_col_t col, double value)
    {
        note(m_lib.worksheet_write_number(m_sheet, row, col, value, nullptr));
    }
    void text(lxw_row_t row, lxw_col_t col, const QString& value)
    {
        // the library writes no cell for an empty text without format
        if (!value.isEmpty())
            utf8(row, col, cell_text(value));
    }
    // a text already made into a cell's UTF-8 bytes by cell_text
    void utf8(lxw_row_t row, lxw_col_t col, const QByteArray& value)
    {
        // Empty byte arrays are skipped as well, so cached texts that are empty, such as a missing
        // unit or scenario name, leave the cell blank.
        if (!value.isEmpty())
            note(m_lib.worksheet_write_string(m_sheet, row, col, value.constData(), nullptr));
    }
    // Cleans the text with reportcommon::printable, then cuts it at the limit counted in UTF-16
    // units. If the cut leaves the first half of a surrogate pair at the end, that half goes too,
    // so the UTF-8 conversion never meets a lone surrogate. Example: 32768 units with a pair at
    // indices 32766 and 32767 are cut to 32767 units; the last is a high surrogate, so 32766
    // remain.
    static QByteArray cell_text(const QString& value)
    {
        QString cut = reportcommon::printable(value);
        if (cut.size() > max_cell_text) {
            cut.truncate(max_cell_text);
            if (cut.at(cut.size() - 1).isHighSurrogate())
                cut.chop(1);
        }
        return cut.toUtf8();
    }
    // Writes the fixed ASCII titles into row 0 directly, without cell_text. The count must not
    // exceed the array's length.
    void header(const char* const* texts, int count)
    {
        for (int c = 0; c < count; ++c)
            note(m_lib.worksheet_write_string(m_sheet, 0, lxw_col_t(c), texts[c], nullptr));
    }
    // The first error any write returned, or LXW_NO_ERROR when all succeeded.
    lxw_error error() const { return m_error; }

private:
    // Later errors are dropped, so the reason reported is the earliest one.
    void note(lxw_error e)
    {
        if (e != LXW_NO_ERROR && m_error == LXW_NO_ERROR)
            m_error = e;
    }

    const xlsx_library& m_lib;
    lxw_worksheet* m_sheet;
    lxw_error m_error = LXW_NO_ERROR;
};

// The titles for columns 0 to 16 must stay in the order that write_accounts fills them.
const char* const account_headers[] = {
    "Account ID", "Surname", "Forename", "Street", "ZIP", "City", "Customer ID", "Phone 1", "Phone 2",
    "Fax", "Email", "Country", "Canton", "Notes", "Pool Volume", "Pool Text", "GPS"};
// Seventeen titles for columns 0 to 16. "Waterparameter" appears twice, over the short name in
// column 9 and the long name in column 10.
const char* const measurement_headers[] = {
    "Measurement ID", "Account ID", "Unix Timestamp", "Date/Time", "Device Type ID", "Device Serial No.",
    "Scenario ID", "Scenario Name", "Waterparameter ID", "Waterparameter", "Waterparameter",
    "Result Unit", "Measurement Value", "Idealrange Minimum", "Idealrange Maximum", "Operator", "Comment"};

// Row 0 holds the titles, and each account gets one row from row 1 on. Id and pool volume are
// written as numbers, everything else as text.
void write_accounts(sheet_writer& w, const QList<q_account*>& accounts)
{
    w.header(account_headers, 17);
    lxw_row_t row = 1;
    for (const q_account* a : accounts) {
        w.number(row, 0, a->get_account_id());
        // Columns 1 to 13 take these thirteen texts in array order, so this order must match
        // account_headers.
        const QString texts[] = {a->get_surname(), a->get_forename(), a->get_street(), a->get_zipcode(),
                                 a->get_city(),    a->get_customerid(), a->get_phone1(), a->get_phone2(),
                                 a->get_fax(),     a->get_email(),    a->get_country(), a->get_canton(),
                                 a->get_notes()};
        // After the loop col stands at 14, the volume column written next.
        lxw_col_t col = 1;
        for (const QString& t : texts)
            w.text(row, col++, t);
        w.number(row, 14, a->get_volume());
        w.text(row, 15, a->get_pooltext());
        w.text(row, 16, a->get_gps());
        ++row;
    }
}

// Both paths of local_time_text yield this layout; the fast path builds exactly these 19
// characters by hand.
const QString date_format = QStringLiteral("dd.MM.yyyy HH:mm:ss");

// The date column's text of a timestamp: its local time as QDateTime writes
// it in date_format. From 1970 to 2038 QDateTime takes the local time from
// localtime_r; done here directly, that saves its time-zone file checks and
// format parsing on every row (tzset() is called once per export). Other
// times go through QDateTime.
QByteArray local_time_text(qint64 secs)
{
    struct tm local;
    const time_t t = time_t(secs);
    // The fast path is taken only for 0 to 2^31-1 seconds when localtime_r succeeds, the second is
    // not 60, and the year has four digits, so every field fits two digits. Anything else goes to
    // QDateTime.
    if (secs >= 0 && secs <= std::numeric_limits<qint32>::max() && localtime_r(&t, &local) && local.tm_sec <= 59
        && local.tm_year + 1900 >= 1000 && local.tm_year + 1900 <= 9999) {
        // 19 bytes and no terminator; the QByteArray is built with this explicit length.
        char text[19];
        // Writes v as two decimal digits, so v must lie in 0 to 99.
        const auto two = [&text](int at, int v) {
            text[at] = char('0' + v / 10);
            text[at + 1] = char('0' + v % 10);
        };
        two(0, local.tm_mday);
        text[2] = '.';
        two(3, local.tm_mon + 1);
        text[5] = '.';
        // The year is written as two pairs: 2024 becomes "20" and then "24".
        two(6, (local.tm_year + 1900) / 100);
        two(8, (local.tm_year + 1900) % 100);
        text[10] = ' ';
        two(11, local.tm_hour);
        text[13] = ':';
        two(14, local.tm_min);
        text[16] = ':';
        two(17, local.tm_sec);
        return QByteArray(text, int(sizeof text));
    }
    return QDateTime::fromSecsSinceEpoch(secs, Qt::LocalTime).toString(date_format).toUtf8();
}

// The texts of one export that repeat from row to row, each made once: the
// chemistry names by id, the serial forms, the formatted values.
class measurement_texts
{
public:
    // Keeps the parameter alive alongside its texts. For an unknown id the pointer is null and all
    // three texts are empty, leaving those cells blank.
    struct parameter_texts
    {
        cq_parameter_ptr parameter;
        QByteArray short_name, long_name, unit;
    };

    // A miss, including an unknown id, is cached too, so the database is asked once per id per
    // export. The returned reference may only be used until the next call, since an insert can
    // rehash; write_measurements keeps it for one row only.
    const parameter_texts& parameter(int id)
    {
        auto it = m_parameters.find(id);
        if (it == m_parameters.end()) {
            parameter_texts p;
            p.parameter = CDB()->get_parameter(id);
            if (p.parameter) {
                p.short_name = sheet_writer::cell_text(p.parameter->name_short);
                p.long_name = sheet_writer::cell_text(p.parameter->name_long);
                const cq_unit_ptr unit = p.parameter->get_unit();
                p.unit = unit ? sheet_writer::cell_text(unit->get_name()) : QByteArray();
            }
            it = m_parameters.insert(id, p);
        }
        return *it;
    }
    // An unknown scenario id caches an empty text, which leaves its cell blank.
    const QByteArray& scenario(int id)
    {
        auto it = m_scenarios.find(id);
        if (it == m_scenarios.end()) {
            const cq_scenario_ptr scenario = CDB()->get_scenario(id);
            it = m_scenarios.insert(id, scenario ? sheet_writer::cell_text(scenario->name) : QByteArray());
        }
        return *it;
    }
    // Keyed by the raw serial, so equal serials are formatted only once.
    const QByteArray& serial(const QString& serial)
    {
        auto it = m_serials.find(serial);
        if (it == m_serials.end())
            it = m_serials.insert(serial, sheet_writer::cell_text(helpers::formatVexametSN(serial)));
        return *it;
    }
    // the value as formatMeasValueCorrect2_nounit gives it with the parameter
    const QByteArray& value(double v, cq_parameter* parameter)
    {
        // The text depends only on the value and the decimals, so the key holds the decimals
        // rather than the parameter, and parameters with the same decimals share entries.
        const int decimals = parameter ? parameter->get_format_decimals() : -1;
        // The key uses the double's bit pattern. As a double, NaN never equals itself, so each NaN
        // would add a new entry; as bits, each NaN pattern is one key, and 0.0 and -0.0 stay
        // apart.
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        const QPair<quint64, int> key(bits, decimals);
        auto it = m_values.find(key);
        if (it == m_values.end())
            it = m_values.insert(key, sheet_writer::cell_text(helpers::formatMeasValueCorrect2_nounit(v, parameter)));
        return *it;
    }

private:
    QHash<int, parameter_texts> m_parameters;
    QHash<int, QByteArray> m_scenarios;
    QHash<QString, QByteArray> m_serials;
    QHash<QPair<quint64, int>, QByteArray> m_values;
};

// Row 0 holds the titles, then one row per measurement. Column 2 keeps the raw timestamp as a
// number and column 3 its local-time text. Repeating texts come from the per-export cache.
void write_measurements(sheet_writer& w, const QList<q_measurement*>& measurements)
{
    w.header(measurement_headers, 17);
    // the local time of every row under the time-zone rules in force now
    tzset();
    measurement_texts texts;
    // Written as text in both limit columns when the ideal range is not valid.
    const QByteArray zero("0");
    lxw_row_t row = 1;
    for (const q_measurement* m : measurements) {
        const measurement_texts::parameter_texts& p = texts.parameter(m->get_parameter_id());
        cq_parameter* parameter = p.parameter.get();

        w.number(row, 0, m->get_measurement_id());
        w.number(row, 1, m->get_account_id());
        // Converted to double for the number cell; this is exact for any timestamp below 2^53.
        w.number(row, 2, double(m->get_timestamp()));
        w.utf8(row, 3, local_time_text(m->get_timestamp()));
        w.number(row, 4, m->get_device_type());
        w.utf8(row, 5, texts.serial(m->get_device_serial()));
        w.number(row, 6, m->get_scenario_id());
        w.utf8(row, 7, texts.scenario(m->get_scenario_id()));
        w.number(row, 8, m->get_parameter_id());
        w.utf8(row, 9, p.short_name);
        w.utf8(row, 10, p.long_name);
        w.utf8(row, 11, p.unit);
        w.utf8(row, 12, texts.value(m->get_value(), parameter));
        // When the range is not valid, both limit columns get "0" as text instead of formatted
        // limits.
        const wp_minmax range(m->get_idealrange_low(), m->get_idealrange_high());
        if (range.isValid()) {
            w.utf8(row, 13, texts.value(range.min, parameter));
            w.utf8(row, 14, texts.value(range.max, parameter));
        } else {
            w.utf8(row, 13, zero);
            w.utf8(row, 14, zero);
        }
        // Operator and comment differ per row, so they go through text() uncached, which cleans
        // and cuts them.
        w.text(row, 15, m->get_operator_name());
        w.text(row, 16, m->get_comment_text());
        ++row;
    }
}

// Every failure of export_XLSX leaves through here: the reason is logged with the target name and
// thrown as me_report_write, and nothing is returned.
[[noreturn]] void fail(const QString& fileName, const QString& reason)
{
    qWarning() << "XLSX export to" << fileName << "failed:" << reason;
    throw model_exception<me_report_write>(reason);
}

} // namespace

// With no file name, or nothing to export, returns without creating any file. Otherwise the steps
// are: stage the file, load the library, create the workbook, set its properties, write the
// sheets, close, then commit. Any failure throws before commit, so the target is never replaced by
// a partial file.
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

    // The library is loaded only after staging succeeded.
    const xlsx_library& lib = xlsx();
    if (!lib.error.isEmpty())
        fail(fileName, QStringLiteral("cannot load the XLSX library: ") + lib.error);
    lxw_workbook* workbook = lib.workbook_new(temp_path.constData());
    if (!workbook)
        fail(fileName, QStringLiteral("cannot create the workbook"));

    QByteArray title("Tellamo Data Export");
    QByteArray author = (QStringLiteral("Tellamo ") + zarp::sw_version().toString()).toUtf8();
    QByteArray manager = reportcommon::printable(UDB()->get_operator_name()).toUtf8();
    // Zero-initialized, so every property not set below is null.
    lxw_doc_properties properties = {};
    properties.title = title.data();
    properties.author = author.data();
    // The byte arrays own the texts these pointers refer to and live until the function ends.
    properties.manager = manager.data();
    lib.workbook_set_properties(workbook, &properties);

    lxw_error error = LXW_NO_ERROR;
    // A sheet is added only for a non-empty list; the early return guarantees at least one sheet.
    if (!accounts.isEmpty()) {
        sheet_writer w(lib, lib.workbook_add_worksheet(workbook, "Accounts"));
        write_accounts(w, accounts);
        error = w.error();
    }
    if (!measurements.isEmpty()) {
        sheet_writer w(lib, lib.workbook_add_worksheet(workbook, "Measurements"));
        write_measurements(w, measurements);
        // The first error wins across both sheets.
        if (error == LXW_NO_ERROR)
            error = w.error();
    }
    // Closed in every case, which writes the file; the close error is reported only when the
    // sheets had none.
    const lxw_error closed = lib.workbook_close(workbook);
    if (error == LXW_NO_ERROR)
        error = closed;
    if (error != LXW_NO_ERROR)
        fail(fileName, QString::fromUtf8(lib.lxw_strerror(error)));
    // Only now does the fully written workbook replace the target.
    if (!staged.commit())
        fail(fileName, staged.error());
}

} // namespace exports
