#pragma once

#include <QString>

#include <functional>

class QWidget;

// The way every screen writes a PDF report: the save dialog, the file, and the
// offer to open it. A report that cannot be built or written is shown as
// "Report not saved"; nothing is announced as saved that was not.
namespace reportflow {

// the save dialog: caption "Report", the user data folder, filter "*.pdf"
// (a name without a suffix gets ".pdf"); empty when cancelled
QString ask_pdf_path(QWidget* parent);

// renders html() to the PDF at path, then asks "PDF Saved" and opens the file on
// Yes. A failure logs failure_log (when given) as critical, shows "Report not
// saved" and returns false.
bool save_and_offer(QWidget* parent, const std::function<QString()>& html, const QString& path,
                    const char* failure_log = nullptr);

} // namespace reportflow
