/*
 * Saves a report as a PDF and tells the user how it went: ask_pdf_path supplies the path, and
 * save_and_offer renders, writes and reports.
 */
#include "reportflow.h"

#include "app/hostapi.h"
#include "reports/exports.h"
#include "ui/failurebox.h"
#include "ui/savedialog.h"

#include <QDebug>
#include <QMessageBox>

namespace reportflow {

QString ask_pdf_path(QWidget* parent)
{
    //% "Report"
    return savedialog::ask(parent, qtTrId("brivapp_measures_account_report_btn"),
                           hostapi::get_dir_path(hostapi::dir_userdata), QStringLiteral("*.pdf"));
}

bool save_and_offer(QWidget* parent, const std::function<QString()>& html, const QString& path,
                    const char* failure_log)
{
    // Stays a null string unless a catch sets it, and isNull() below tests for that. html() runs
    // inside the try, so a throw while the report is being built counts as a failure too.
    QString failure;
    try {
        exports::save_pdf(html(), path);
    } catch (const QString& e) {
        // An empty message falls back to the path, so the failure box has something to name.
        failure = e.isEmpty() ? path : e;
    } catch (...) {
        failure = path;
    }
    if (!failure.isNull()) {
        if (failure_log)
            qCritical() << failure_log;
        failurebox::report_failed(parent, failure);
        return false;
    }
    QMessageBox box(QMessageBox::Question,
                    //% "PDF Saved"
                    qtTrId("brivapp_pdf_report_saved_title"),
                    //% "PDF saved. Open file now?"
                    qtTrId("brivapp_pdf_report_saved_body"), QMessageBox::Yes | QMessageBox::No, parent);
    // Enter and Escape both answer No, so the file opens only on an explicit Yes.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    if (box.exec() == QMessageBox::Yes)
        hostapi::open_pdf(path);
    return true;
}

} // namespace reportflow
