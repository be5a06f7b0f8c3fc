#include "measvalue_format.h"

#include "legacy/parameter.h"
#include "legacy/unit.h"

#include <cmath>

namespace helpers {
namespace {

// Display decimals for a resolution; the bounds lie slightly above each power
// of ten to absorb rounding in stored values, and NaN gives 0.
int decimals_for(double resolution)
{
    static const struct {
        double bound;
        int decimals;
    } rows[] = {{1.0001e-5, 5}, {1.0001e-4, 4}, {0.0010001, 3}, {0.010001, 2}, {0.10001, 1}};
    for (const auto& row : rows) {
        if (resolution <= row.bound)
            return row.decimals;
    }
    return 0;
}

} // namespace

QString formatMeasValueCorrect(double value, const std::shared_ptr<legacy::parameter>& p)
{
    const int decimals = p ? decimals_for(p->resolution_abs) : 0;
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
