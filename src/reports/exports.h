#pragma once

#include <QImage>
#include <QList>
#include <QString>

class q_account;
class q_measurement;
class q_wtp;

// Report writers: HTML reports rendered to PDF, the XLSX export, the older RTF
// and SpreadsheetML journals, and small file helpers. All run on the GUI thread
// and read that thread's user-database and chemistry proxies.
namespace exports {

// Renders the HTML (up to its first NUL) onto an A4 landscape PDF at 96 dpi.
// The file is written beside the target and renamed over it when complete;
// throws model_exception<4> and leaves an existing file as it was otherwise
// (a file that cannot be written: its name and the system's reason).
void save_pdf(const QString& html, const QString& fileName);
// Renders into TMPDIR as report_<date>.pdf and opens it.
void preview_pdf(const QString& html);
// Asks the desktop to open the local file; the outcome is only logged.
void open_pdf(const QString& path);
// Writes the text, without control characters other than tab and line
// breaks, as UTF-8 beside the target and renames it over it; throws
// model_exception<4> with the system's reason on failure. The target rule of
// every writer (reportcommon::staged_file) holds for save_pdf and export_XLSX too.
void save_raw_text(const QString& text, const QString& fileName);
// Placeholder of a CSV export: reads the accounts and returns "".
QString dump_csv();

// The report logo as rendered: scaled to 450 px width when it is not.
QImage report_logo(const QImage& image);

// The measurement journal of the accounts' measurements.
QString report_html2(const QList<q_account*>& accounts, const QList<q_measurement*>& measurements);
// The dosage recommendation of one measurement with the given products.
QString dsr_html(q_measurement* measurement, const QList<q_wtp*>& products, double target);
// The calibration certificate of a Vexamet.
QString calibCert(const QString& serial, const QString& firmware, const QString& database);

// The XLSX export of accounts and measurements; throws model_exception<4>
// when the workbook cannot be written.
void export_XLSX(const QList<q_account*>& accounts, const QList<q_measurement*>& measurements,
                 const QString& fileName);

// Older journal writers: RTF and SpreadsheetML 2003.
QString rtfEscape(const QString& text);
QString report_doc(const QList<q_account*>& accounts, const QList<q_measurement*>& measurements);
QString report_xml(const QList<q_account*>& accounts, const QList<q_measurement*>& measurements);

} // namespace exports
