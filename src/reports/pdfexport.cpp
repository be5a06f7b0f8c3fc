// PDF rendering, preview, opening, and the text-file writer.

#include "exports.h"
#include "common/logcategories.h"
#include "reportcommon.h"

#include "model/model_exception.h"
#include "userdb/ucontroller.h"
#include "userdb/q_account.h"
#include "userdb/udbproxy.h"

#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QPageLayout>
#include <QPdfWriter>
#include <QBuffer>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QUrl>

namespace exports {

namespace {

[[noreturn]] void throw_writer_error()
{
    //% "Document Writer Exception"
    throw model_exception<me_report_write>(qtTrId("desktop_report_dcw_exception"));
}

} // namespace

QImage report_logo(const QImage& image)
{
    if (image.isNull() || image.width() == 450)
        return image;
    return image.scaledToWidth(450, Qt::SmoothTransformation);
}

void save_pdf(const QString& html, const QString& fileName)
{
    // Rendered in memory, then written beside the target and renamed over it,
    // so a failure never leaves a truncated report or announces a file that
    // does not exist.
    QByteArray pdf;
    try {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(96);
        writer.setPageMargins(QMarginsF(15, 17, 13, 20), QPageLayout::Point);
        writer.setPageOrientation(QPageLayout::Landscape);
        const QSizeF page(writer.width(), writer.height());

        QTextDocument document;
        // laid out on the writer's own metrics, so fonts, rows and page
        // breaks come out the same whatever screen the application runs on
        document.documentLayout()->setPaintDevice(&writer);
        document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("mydata://logo.png")),
                             report_logo(QImage(QStringLiteral(":/images/logo_report2.png"))));
        document.setDefaultFont(reportcommon::report_base_font());
        const int nul = html.indexOf(QChar(0));
        document.setHtml(nul < 0 ? html : html.left(nul));
        document.setPageSize(page);
        document.print(&writer);
    } catch (...) {
        throw_writer_error();
    }
    // print() reports nothing: a document that produced no bytes failed
    if (pdf.isEmpty())
        throw_writer_error();
    QString error;
    if (!reportcommon::write_whole_file(fileName, pdf, &error)) {
        qWarning() << "report: writing" << fileName << "failed:" << error;
        // the user is told which file and why, as the system gave it
        //% "The file %1 could not be written: %2"
        throw model_exception<me_report_write>(qtTrId("desktop_report_file_write_failed").arg(fileName, error));
    }
}

void preview_pdf(const QString& html)
{
    QString stamp = QDateTime::currentDateTime().toString(
        reportcommon::option(QStringLiteral("report_date_format_filename"),
                             QStringLiteral("dd-MM-yyyy_hh-mm-ss")));
    // the format is a user option: it must not lead out of the folder
    stamp.remove(QLatin1Char('/'));
    stamp.remove(QLatin1Char('\\'));
    const QString path = QDir::tempPath() + QStringLiteral("/report_") + stamp + QStringLiteral(".pdf");
    save_pdf(html, path);
    open_pdf(path);
}

void open_pdf(const QString& path)
{
    // a local file, so blanks, "#" and "?" stay part of the name; a NUL ends it
    const int nul = path.indexOf(QChar(0));
    const QUrl url = QUrl::fromLocalFile(nul < 0 ? path : path.left(nul));
    qCDebug(lc_reports).noquote() << "Opening URL: " + url.toString(QUrl::FullyEncoded) << url.toLocalFile();
    const bool ok = QDesktopServices::openUrl(url);
    qCDebug(lc_reports).noquote() << "OPENURL RV: " + QString::fromLatin1(ok ? "true" : "false");
}

void save_raw_text(const QString& text, const QString& fileName)
{
    QString error;
    if (!reportcommon::write_whole_file(fileName, reportcommon::printable(text).toUtf8(), &error))
        throw model_exception<me_report_write>(error);
}

QString dump_csv()
{
    for (q_account* account : UDB()->get_accounts())
        UDB()->get_measurements(account->get_account_id());
    return QString(QLatin1String(""));
}

} // namespace exports
