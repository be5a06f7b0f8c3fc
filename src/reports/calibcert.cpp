// The calibration certificate of a Vexamet after its self-calibration.

#include "exports.h"
#include "reportcommon.h"

#include <QDateTime>

namespace exports {

using reportcommon::esc;

// Builds the certificate as one HTML string: logo, title, the confirmation text, four labelled
// lines (serial, firmware, database, today's date) and the stamp image; nothing is rendered or
// saved here.
QString calibCert(const QString& serial, const QString& firmware, const QString& database)
{
    //% "CALIBRATION CONFIRMATION"
    const QString title = qtTrId("desktop_report_calib_title");
    //% "We confirm that the self-calibration of this Brivola photometer was carried out successfully. The device measures within its specified accuracy."
    QString text = qtTrId("desktop_report_calib_text_brivola");
    // The translated text names Brivola and every occurrence becomes Vexamet, so a translation
    // must keep that word exactly or it is printed unchanged.
    text.replace(QStringLiteral("Brivola"), QStringLiteral("Vexamet"));
    // The date is the moment the certificate is built, in the report_datetime_format option,
    // falling back to dd.MM.yyyy.
    const QString date = QDateTime::currentDateTime().toString(
        reportcommon::option(QStringLiteral("report_datetime_format"), QStringLiteral("dd.MM.yyyy")));
    // Labels go in unescaped while values pass through esc(), so a label is taken as markup.
    const auto line = [](const QString& label, const QString& value) {
        return QStringLiteral("<p style=\"font-size:12pt\">") + label + QLatin1Char(' ') + esc(value)
               + QStringLiteral("</p>");
    };

    // Both images come from the Qt resource system, and the title is escaped for the window title
    // and the heading alike.
    return QStringLiteral("<html><head><title>") + esc(title) + QStringLiteral("</title></head><body>")
           + QStringLiteral("<div align=\"right\"><img src=\":/images/vexalogo.png\" width=\"286\" height=\"50\"></div>")
           + QStringLiteral("<hr>") + reportcommon::spacer
           + QStringLiteral("<p align=\"center\" style=\"font-size:20pt\">") + esc(title) + QStringLiteral("</p>")
           + reportcommon::spacer + QStringLiteral("<p style=\"font-size:13pt\">") + esc(text)
           + QStringLiteral("</p>") + reportcommon::spacer
           + QStringLiteral("<div style=\"margin-left:100px; margin-top:50px;\">")
           //% "Serial Number:"
           + line(qtTrId("desktop_report_calib_serial"), serial)
           //% "Firmware:"
           + line(qtTrId("desktop_report_calib_fw"), firmware)
           //% "Database:"
           + line(qtTrId("desktop_report_calib_db"), database)
           //% "Calibration was performed:"
           + line(qtTrId("desktop_report_calib_performed"), date) + QStringLiteral("</div>")
           + QStringLiteral("<div style=\"margin-top:50px\"><img src=\":/images/wendrak-stamp.jpg\" width=\"227\" "
                            "height=\"100\" style=\"float:right; padding-right: 100px;\"></div>")
           + QStringLiteral("</body></html>");
}

} // namespace exports
