/*
 * Turns measurement values, range statuses, device serials and the codes of user chemicals into
 * display texts and image resource paths, using localised strings. formatMeasValue and
 * formatMeasStatus carry the value checks, while the Correct2 and Wp variants only gather
 * decimals, unit or range and pass them on. A failed parameter lookup gives an empty unit and two
 * decimals instead of an exception.
 */
#include "valuetexts.h"

#include "chemdb/cq_parameter.h"
#include "chemdb/cq_unit.h"
#include "common/logcategories.h"
#include "devices/vexamet/wp_minmax.h"

#include <QDebug>

#include <cfloat>
#include <cmath>

namespace helpers {

namespace {

// The localised text is fetched on every call, so it follows whatever translation is loaded at
// that time.
QString underrange()
{
    //% "Underrange"
    return qtTrId("desktop_ui_value_underrange");
}

QString overrange()
{
    //% "Overrange"
    return qtTrId("desktop_ui_value_overrange");
}

QString value_error()
{
    //% "error"
    return qtTrId("desktop_ui_value_error");
}

QString status_not_set()
{
    //% "-"
    return qtTrId("desktop_ui_value_status_not_set");
}

QString unit_name(cq_parameter* parameter)
{
    if (!parameter)
        return QString();
    // Any exception from the unit lookup becomes an empty unit, so formatting a value never throws
    // from here.
    try {
        const cq_unit_ptr unit = parameter->get_unit();
        return unit ? unit->get_name() : QString();
    } catch (...) {
        return QString();
    }
}

int decimals_of(cq_parameter* parameter)
{
    // a parameter the chemistry data lack is shown with 2 decimals
    return parameter ? parameter->get_format_decimals() : 2;
}

} // namespace

QString formatMeasValue(double value, const QString& unit, unsigned int decimals)
{
    // The text is built first so that the checks below can also catch infinite and NaN values by
    // their printed form.
    const QString text = QString::number(value, 'f', int(decimals));
    // The thresholds sit at ±1e10: e.g. -2e10 gives Underrange and 3e10 gives Overrange. The
    // "-inf" test must stay before the "inf" test, because "-inf" also contains "inf".
    if (value <= -1e10 || text.contains(QLatin1String("-inf")))
        return underrange();
    if (value >= 1e10 || text.contains(QLatin1String("inf")))
        return overrange();
    // NaN fails both comparisons above, so it reaches this test.
    if (std::isnan(value) || text.contains(QLatin1String("nan"), Qt::CaseInsensitive))
        return value_error();
    // E.g. 7.5 with two decimals gives "7.50", or "7.50 mg/l" with a unit.
    if (unit.isEmpty())
        return text;
    return text + QLatin1Char(' ') + unit;
}

QString formatMeasValueCorrect2(double value, cq_parameter* parameter)
{
    return formatMeasValue(value, unit_name(parameter), unsigned(decimals_of(parameter)));
}

QString formatMeasValueCorrect2_nounit(double value, cq_parameter* parameter)
{
    return formatMeasValue(value, QString(), unsigned(decimals_of(parameter)));
}

QString formatMeasStatus(double value, double low, double high)
{
    // Bounds equal within DBL_EPSILON mean no range is set, so low = high = 0 gives "-"; NaN also
    // gives "-".
    if (std::fabs(low - high) < DBL_EPSILON || std::isnan(value))
        return status_not_set();
    const QString text = QString::number(value, 'f', 2);
    if (value <= -DBL_MAX || text.contains(QLatin1String("-inf")))
        return underrange();
    if (value >= DBL_MAX || text.contains(QLatin1String("inf")))
        return overrange();
    // The bounds themselves count as OK because both tests are strict: with low 7.2 and high 7.6,
    // a value of 7.6 is OK and 7.8 is Too High!.
    if (value < low) {
        //% "Too Low!"
        return qtTrId("desktop_ui_value_status_low");
    }
    if (value > high) {
        //% "Too High!"
        return qtTrId("desktop_ui_value_status_high");
    }
    //% "OK"
    return qtTrId("desktop_ui_value_status_ok");
}

QString formatMeasStatusWp(double value, const wp_minmax& range)
{
    // Infinite values, and any range that reports itself invalid, give "-" here rather than
    // Underrange or Overrange.
    if (value > -DBL_MAX && value < DBL_MAX && range.isValid())
        return formatMeasStatus(value, range.min, range.max);
    return status_not_set();
}

QString formatVexametSN(const QString& serial)
{
    qCDebug(lc_reports).noquote() << "format S/N: " + serial;
    QString s = serial;
    s.remove(QLatin1Char('-'));
    // Hyphens are removed first; a result of 28 or more characters yields the six starting at
    // index 22, so a 30-character serial gives its characters 23 to 28, and a shorter non-empty
    // one is returned whole.
    if (s.length() >= 28)
        return s.mid(22, 6);
    if (s.isEmpty())
        return value_error();
    return s;
}

// Codes 0 to 6 name mass and volume units; any other code, negative ones included, gives pieces.
// per_litre appends "/l", e.g. code 1 with true gives "mg/l".
QString userchem_unit_to_string(int unit, bool per_litre)
{
    QString text;
    switch (unit) {
    case 0:
        //% "µg"
        text = qtTrId("desktop_ui_dsr_unit_microgram");
        break;
    case 1:
        //% "mg"
        text = qtTrId("desktop_ui_dsr_unit_milligram");
        break;
    case 2:
        //% "g"
        text = qtTrId("desktop_ui_dsr_unit_gram");
        break;
    case 3:
        //% "kg"
        text = qtTrId("desktop_ui_dsr_unit_kilogram");
        break;
    case 4:
        //% "µl"
        text = qtTrId("desktop_ui_dsr_unit_microliter");
        break;
    case 5:
        //% "ml"
        text = qtTrId("desktop_ui_dsr_unit_milliliter");
        break;
    case 6:
        //% "l"
        text = qtTrId("desktop_ui_dsr_unit_liter");
        break;
    default:
        //% "pcs"
        text = qtTrId("desktop_ui_dsr_unit_pieces");
        break;
    }
    if (per_litre)
        text += QLatin1String("/l");
    return text;
}

// 0 means increase; every other value gives decrease.
QString userchem_effect_to_string(int effect)
{
    if (effect == 0) {
        //% "increase"
        return qtTrId("desktop_ui_dsr_increase");
    }
    //% "decrease"
    return qtTrId("desktop_ui_dsr_decrease");
}

// Codes 0 to 2 have their own names; all other codes give Other.
QString userchem_type_to_string(int type)
{
    switch (type) {
    case 0:
        //% "Powder"
        return qtTrId("desktop_ui_wtpdialog_type_poweder");
    case 1:
        //% "Tablet"
        return qtTrId("desktop_ui_wtpdialog_type_pill");
    case 2:
        //% "Liquid"
        return qtTrId("desktop_ui_wtpdialog_type_liquid");
    default:
        //% "Other"
        return qtTrId("desktop_ui_wtpdialog_type_other");
    }
}

// Follows the same rule as userchem_effect_to_string: 0 gets the upward image and any other value
// the downward one.
QString userchem_effect_to_imgres(int effect)
{
    return effect == 0 ? QStringLiteral(":/images/circle-up-green.png")
                       : QStringLiteral(":/images/circle-down-red.png");
}

// Uses the same codes as userchem_type_to_string, with the "other" image for any unknown code.
QString userchem_type_to_imgres(int type)
{
    switch (type) {
    case 0:
        return QStringLiteral(":/images/wtp_treepowder.png");
    case 1:
        return QStringLiteral(":/images/wtp_treepills.png");
    case 2:
        return QStringLiteral(":/images/wtp_treeliquid.png");
    default:
        return QStringLiteral(":/images/wtp_treeother.png");
    }
}

} // namespace helpers
