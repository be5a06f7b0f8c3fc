#include "measvalue_format.h"

#include "legacy/parameter.h"
#include "legacy/unit.h"
#include "common/decimals.h"

#include <cmath>

namespace helpers {

QString formatMeasValueCorrect(double value, const std::shared_ptr<legacy::parameter>& p)
{
    const int decimals = p ? helpers::format_decimals(p->resolution_abs) : 0;
    QString unit_name;
    if (p) {
        try {
            if (auto u = p->get_unit())
                unit_name = u->unit_name;
        } catch (...) {
            unit_name.clear();
        }
    }
    const QString text = QString::number(value, 'f', decimals);
    if (value <= -1e10 || text.contains(QLatin1String("-inf")))
        //% "Underrange"
        return qtTrId("desktop_ui_value_underrange");
    if (value >= 1e10 || text.contains(QLatin1String("inf")))
        //% "Overrange"
        return qtTrId("desktop_ui_value_overrange");
    if (std::isnan(value) || text.contains(QLatin1String("nan"), Qt::CaseInsensitive))
        //% "error"
        return qtTrId("desktop_ui_value_error");
    return unit_name.isEmpty() ? text : text + QLatin1Char(' ') + unit_name;
}

} // namespace helpers
