/*
 * Shows modal warning boxes with only an Ok button and translated titles. The cause is rendered as
 * plain text, so markup in record texts or paths shows literally.
 */
#include "failurebox.h"

#include "userdb/udb_exception.h"

#include <QMessageBox>

namespace failurebox {

void plain_box(QWidget* parent, int icon, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Icon(icon), title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void write_refused(QWidget* parent, const QString& cause)
{
    //% "Not saved"
    plain_box(parent, QMessageBox::Warning, qtTrId("ui_write_refused_title"), cause);
}

void write_refused(QWidget* parent, const udb_exception& e)
{
    // The exception's message is preferred; an empty one falls back to its full toString text.
    write_refused(parent, e.message().isEmpty() ? e.toString() : e.message());
}

void report_failed(QWidget* parent, const QString& cause)
{
    //% "Report not saved"
    plain_box(parent, QMessageBox::Warning, qtTrId("ui_report_failed_title"), cause);
}

} // namespace failurebox
