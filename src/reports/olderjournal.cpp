// The measurement journal in two older office formats: RTF and SpreadsheetML 2003.

#include "exports.h"
#include "reportcommon.h"
#include "valuetexts.h"

#include "userdb/q_account.h"
#include "userdb/q_measurement.h"

#include <QDateTime>
#include <QHash>

namespace exports {

namespace {

// --- RTF ---------------------------------------------------------------------

const QString rtf_start = QStringLiteral("{\\rtf1\n");
// Written once, right after the opening brace of rtf_start; rtf_end closes that outermost group at
// the very end.
const QString rtf_generator = QStringLiteral("{\\*\\generator VexametDOVRA2;}");
const QString rtf_title_start = QStringLiteral("\\viewkind4\\uc1\\pard\\sa200\\sl276\\slmult1\\qc\\lang7\\f0\\fs56 ");
// Returns to 11 points (\fs22), adds an empty paragraph after the title and resets paragraph
// formatting with \pard, so the centring does not carry into the information lines.
const QString rtf_title_end = QStringLiteral("\\fs22\\par\n\\par\\pard\n");
const QString rtf_par = QStringLiteral("\\par\n");
// Seven cells whose right edges step by 1200 twips up to 8400; rtf_row is always given seven texts
// because the unit is part of the result text, so a change in columns needs a matching \cellx
// list.
const QString rtf_row_def =
    QStringLiteral("\\trowd\\trgaph100\\cellx1200\\cellx2400\\cellx3600\\cellx4800\\cellx6000\\cellx7200\\cellx8400\n");
// Each cell paragraph is reset, marked as table text (\intbl) and set to 9 points.
const QString rtf_cell_start = QStringLiteral("\\pard\\fs18\\intbl ");
const QString rtf_cell_end = QStringLiteral(" \\cell\n");
const QString rtf_row_end = QStringLiteral("\\row\n");
const QString rtf_end = QStringLiteral("}");

// Builds one table row: the row definition, each text escaped into its own cell, then \row;
// callers pass exactly seven texts to match the seven \cellx edges.
QString rtf_row(const QStringList& cells)
{
    QString out = rtf_row_def;
    for (const QString& c : cells)
        out += rtf_cell_start + rtfEscape(c) + rtf_cell_end;
    return out + rtf_row_end;
}

// --- SpreadsheetML -----------------------------------------------------------

const QString xml_head = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><?mso-application progid=\"Excel.Sheet\"?>"
    "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\""
    " xmlns:c=\"urn:schemas-microsoft-com:office:component:spreadsheet\""
    " xmlns:html=\"http://www.w3.org/TR/REC-html40\""
    " xmlns:o=\"urn:schemas-microsoft-com:office:office\""
    " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\""
    " xmlns:x2=\"http://schemas.microsoft.com/office/excel/2003/xml\""
    " xmlns:x=\"urn:schemas-microsoft-com:office:excel\""
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
    "<OfficeDocumentSettings xmlns=\"urn:schemas-microsoft-com:office:office\"><Colors>"
    "<Color><Index>3</Index><RGB>#c0c0c0</RGB></Color><Color><Index>4</Index><RGB>#ff0000</RGB></Color>"
    "</Colors></OfficeDocumentSettings>"
    "<ExcelWorkbook xmlns=\"urn:schemas-microsoft-com:office:excel\"><WindowHeight>9000</WindowHeight>"
    "<WindowWidth>13860</WindowWidth><WindowTopX>240</WindowTopX><WindowTopY>75</WindowTopY>"
    "<ProtectStructure>False</ProtectStructure><ProtectWindows>False</ProtectWindows></ExcelWorkbook>"
    "<Styles><Style ss:ID=\"Default\" ss:Name=\"Default\"/>"
    "<Style ss:ID=\"ce1\" ss:Name=\"ce1\"><Font ss:Bold=\"1\" ss:Italic=\"0\" ss:Size=\"16\"/></Style>"
    "<Style ss:ID=\"theader\" ss:Name=\"theader\"><Font ss:Bold=\"1\" ss:Italic=\"0\" ss:Size=\"12\"/></Style>"
    "<Style ss:ID=\"tdata\" ss:Name=\"tdata\"><Font ss:Bold=\"0\" ss:Italic=\"0\" ss:Size=\"10\"/></Style>"
    "<Style ss:ID=\"co1\"/><Style ss:ID=\"ta1\"/></Styles>");

// These macros only build string literals that the compiler joins into xml_sheet and xml_row, and
// they are undefined again below so they reach no other code; the style IDs used (ce1, theader,
// tdata) are the ones defined in the Styles of xml_head.
#define XML_CELL(style, text) "<Cell ss:StyleID=\"" style "\"><Data ss:Type=\"String\">" text "</Data></Cell>"
// A header-styled cell placed in column 3 by ss:Index, leaving column 2 empty between a label and
// its value.
#define XML_CELL3(text) "<Cell ss:StyleID=\"theader\" ss:Index=\"3\"><Data ss:Type=\"String\">" text "</Data></Cell>"
// An empty cell in column 7, closing the title, blank and label rows.
#define XML_EMPTY7 "<Cell ss:Index=\"7\"/>"
#define XML_ROW "<Row ss:Height=\"12.8126\">"

// One worksheet per account: the title, a blank row, three label/value rows, another blank row and
// the eight column headers; each %name% is filled by fill() from report_xml's sheet_values, and
// %shid% becomes the worksheet's name.
const QString xml_sheet = QStringLiteral(
    "<ss:Worksheet ss:Name=\"%shid%\"><Table ss:StyleID=\"ta1\">"
    "<Row ss:Height=\"22.0535\">" XML_CELL("ce1", "%title%") XML_EMPTY7 "</Row>"
    XML_ROW XML_EMPTY7 "</Row>"
    XML_ROW XML_CELL("theader", "%dor%") XML_CELL3("%dorv%") XML_EMPTY7 "</Row>"
    XML_ROW XML_CELL("theader", "%stf%") XML_CELL3("%stfv%") XML_EMPTY7 "</Row>"
    XML_ROW XML_CELL("theader", "%suc%") XML_CELL3("%sucv%") XML_EMPTY7 "</Row>"
    XML_ROW XML_EMPTY7 "</Row>"
    XML_ROW XML_CELL("theader", "%tdate%") XML_CELL("theader", "%ttime%") XML_CELL("theader", "%tsn%")
    XML_CELL("theader", "%top%") XML_CELL("theader", "%tparam%") XML_CELL("theader", "%tresult%")
    XML_CELL("theader", "%tunit%") XML_CELL("theader", "%tstatus%") "</Row>");

// One data row with eight cells in the header's column order; unlike the RTF table, the unit has a
// column of its own.
const QString xml_row = QStringLiteral(
    XML_ROW XML_CELL("tdata", "%xdate%") XML_CELL("tdata", "%xtime%") XML_CELL("tdata", "%xsn%")
    XML_CELL("tdata", "%xop%") XML_CELL("tdata", "%xparam%") XML_CELL("tdata", "%xresult%")
    XML_CELL("tdata", "%xunit%") XML_CELL("tdata", "%xstatus%") "</Row>");

// Closes the table and the worksheet that xml_sheet opens, so it must follow each sheet's rows
// before the next sheet starts.
const QString xml_sheet_end = QStringLiteral("</Table><x:WorksheetOptions/></ss:Worksheet>");
const QString xml_end = QStringLiteral("</Workbook>");

#undef XML_CELL
#undef XML_CELL3
#undef XML_EMPTY7
#undef XML_ROW

// Works on whole code points, following the XML 1.0 Char production: e.g. U+0001 and U+FFFE give
// false, while U+0009 and U+1F600 give true.
bool xml_char_allowed(uint c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

// Text for element content and attribute values: markup characters escaped,
// characters that XML 1.0 forbids (lone surrogates included) dropped.
QString xml_text(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // printable() first drops C0/C1 controls and DEL; the UCS-4 view then lets a supplementary
    // character be tested as one code point instead of two surrogate halves.
    const QVector<uint> points = reportcommon::printable(text).toUcs4();
    for (uint c : points) {
        switch (c) {
        // Only these four are escaped; the apostrophe stays as it is, since every attribute in the
        // templates is quoted with double quotes.
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default:
            // toUcs4 turns a lone surrogate into U+FFFD; forbidden characters go
            if (xml_char_allowed(c))
                out += QString::fromUcs4(&c, 1);
        }
    }
    return out;
}

// Replaces every %name% of the template whose name is a key in one pass, so a
// replacement text is never searched for placeholders again.
QString fill(const QString& tmpl, const QHash<QString, QString>& values)
{
    QString out;
    out.reserve(tmpl.size() * 2);
    int pos = 0;
    // Example: "<a>%x%</a>" with x mapped to "1<2" copies "<a>", appends "1&lt;2", resumes after
    // the second %, and ends with "</a>"; template text itself is copied without escaping because
    // it is markup.
    while (pos < tmpl.size()) {
        const int open = tmpl.indexOf(QLatin1Char('%'), pos);
        const int close = open < 0 ? -1 : tmpl.indexOf(QLatin1Char('%'), open + 1);
        // No further pair of % signs remains, so the rest is copied as it is, a single unmatched %
        // included.
        if (close < 0) {
            out += tmpl.midRef(pos);
            break;
        }
        const auto it = values.constFind(tmpl.mid(open + 1, close - open - 1));
        // An unknown name is copied with its opening % only; its closing % becomes the start of
        // the next search, so a lone unknown "%a%" still comes out unchanged.
        if (it == values.constEnd()) {
            out += tmpl.midRef(pos, close - pos);
            pos = close;
            continue;
        }
        out += tmpl.midRef(pos, open - pos);
        // Only the replacement is escaped, and it is appended rather than searched again.
        out += xml_text(*it);
        pos = close + 1;
    }
    return out;
}


} // namespace

QString rtfEscape(const QString& text)
{
    const QString clean = reportcommon::printable(text);
    QString out;
    out.reserve(clean.size() * 7);
    for (const QChar c : clean)
        out += QStringLiteral("\\u") + QString::number(c.unicode()) + QLatin1Char('?');
    return out;
}

// Emits, for each account that has measurements, a title, the report date, the time frame from the
// group's earliest to latest measurement and the account name, then a header row and one row per
// measurement in group order; accounts follow each other without a page break, and with no such
// accounts only the opening, generator and closing remain.
QString report_doc(const QList<q_account*>& accounts, const QList<q_measurement*>& measurements)
{
    const reportcommon::journal_labels t;
    // The report date uses report_datetime_format; the time frame and the row dates both use
    // report_date_format.
    const QString date_of_report = QDateTime::currentDateTime().toString(
        reportcommon::option(QStringLiteral("report_datetime_format"), QStringLiteral("dd.MM.yyyy")));
    const QString date_format =
        reportcommon::option(QStringLiteral("report_date_format"), QStringLiteral("dd.MM.yyyy"));
    const QString time_format =
        reportcommon::option(QStringLiteral("report_time_format"), QStringLiteral("hh:mm:ss"));

    QString out = rtf_start + rtf_generator;
    for (const reportcommon::account_rows& group : reportcommon::group_by_account(accounts, measurements)) {
        out += rtf_title_start + rtfEscape(t.title) + rtf_title_end;
        out += rtfEscape(t.date_of_report + QLatin1Char(' ') + date_of_report) + rtf_par;
        out += rtfEscape(t.timeframe + QLatin1Char(' ') + group.first.toString(date_format)
                         + QStringLiteral(" - ") + group.last.toString(date_format))
               + rtf_par;
        // Two further empty paragraphs separate the account line from the table.
        out += rtfEscape(t.account + QLatin1Char(' ') + reportcommon::account_name(group.account)) + rtf_par
               + rtf_par + rtf_par;
        // Seven header labels: the unit label is left out because the result text carries the
        // unit.
        out += rtf_row({t.date, t.time, t.serial, t.op, t.parameter, t.result, t.status});
        for (const q_measurement* m : group.measurements) {
            const QDateTime when = m->get_timestamp_dt();
            // The result has two decimals and the parameter's unit, e.g. 7.5 with mg/l gives "7.50
            // mg/l"; out-of-range or NaN values become the Underrange, Overrange or error text
            // instead.
            out += rtf_row({when.toString(date_format), when.toString(time_format),
                            helpers::formatVexametSN(m->get_device_serial()), m->get_operator_name(),
                            reportcommon::method_name(m->get_scenario_id()),
                            helpers::formatMeasValue(m->get_value(),
                                                     reportcommon::unit_name(m->get_parameter_id()), 2),
                            helpers::formatMeasStatus(m->get_value(), m->get_idealrange_low(),
                                                      m->get_idealrange_high())});
        }
    }
    return out + rtf_end;
}

// Emits xml_head, then for each account with measurements one worksheet from xml_sheet, one
// xml_row per measurement and xml_sheet_end, and finally xml_end; every value passes through
// fill(), so all of them are XML-escaped.
QString report_xml(const QList<q_account*>& accounts, const QList<q_measurement*>& measurements)
{
    const reportcommon::journal_labels t;
    const QString date_of_report = QDateTime::currentDateTime().toString(
        reportcommon::option(QStringLiteral("report_datetime_format"), QStringLiteral("dd.MM.yyyy")));
    // while unset, the time frame and the rows have different defaults
    const QString frame_format =
        reportcommon::option(QStringLiteral("report_date_format"), QStringLiteral("dd.MM.yyyy"));
    const QString row_date_format =
        reportcommon::option(QStringLiteral("report_date_format"), QStringLiteral("dd-MM-yyyy"));
    const QString time_format =
        reportcommon::option(QStringLiteral("report_time_format"), QStringLiteral("hh:mm:ss"));

    // The fixed labels and the report date are shared by every sheet; the per-account keys below
    // go into the same hash and replace the previous account's values on each round.
    QHash<QString, QString> sheet_values{
        {QStringLiteral("title"), t.title},      {QStringLiteral("dor"), t.date_of_report},
        {QStringLiteral("stf"), t.timeframe},    {QStringLiteral("suc"), t.account},
        {QStringLiteral("tdate"), t.date},       {QStringLiteral("ttime"), t.time},
        {QStringLiteral("tsn"), t.serial},       {QStringLiteral("top"), t.op},
        {QStringLiteral("tparam"), t.parameter}, {QStringLiteral("tresult"), t.result},
        {QStringLiteral("tunit"), t.unit},       {QStringLiteral("tstatus"), t.status},
        {QStringLiteral("dorv"), date_of_report}};

    QString out = xml_head;
    for (const reportcommon::account_rows& group : reportcommon::group_by_account(accounts, measurements)) {
        const QString name = reportcommon::account_name(group.account);
        // The account name serves both as the worksheet name and as the account value shown on the
        // sheet.
        sheet_values.insert(QStringLiteral("shid"), name);
        sheet_values.insert(QStringLiteral("sucv"), name);
        sheet_values.insert(QStringLiteral("stfv"), group.first.toString(frame_format) + QStringLiteral(" - ")
                                                        + group.last.toString(frame_format));
        out += fill(xml_sheet, sheet_values);
        for (const q_measurement* m : group.measurements) {
            const QDateTime when = m->get_timestamp_dt();
            // The result is formatted without a unit, because the unit goes into its own column.
            out += fill(xml_row,
                        {{QStringLiteral("xdate"), when.toString(row_date_format)},
                         {QStringLiteral("xtime"), when.toString(time_format)},
                         {QStringLiteral("xsn"), helpers::formatVexametSN(m->get_device_serial())},
                         {QStringLiteral("xop"), m->get_operator_name()},
                         {QStringLiteral("xparam"), reportcommon::method_name(m->get_scenario_id())},
                         {QStringLiteral("xresult"), helpers::formatMeasValue(m->get_value(), QString(), 2)},
                         {QStringLiteral("xunit"), reportcommon::unit_name(m->get_parameter_id())},
                         {QStringLiteral("xstatus"),
                          helpers::formatMeasStatus(m->get_value(), m->get_idealrange_low(),
                                                    m->get_idealrange_high())}});
        }
        out += xml_sheet_end;
    }
    return out + xml_end;
}

} // namespace exports
