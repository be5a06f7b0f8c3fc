#pragma once

#include <QString>

class cq_parameter;
class wp_minmax;

// Display texts of measured values, their status against an ideal range,
// device serials and water-treatment product codes. Every text is looked up
// with qtTrId at the moment of the call.
namespace helpers {

// value in fixed notation with the given decimals, a blank and the unit (no
// blank when the unit is empty); "Underrange" at or below -1e10, "Overrange" at
// or above 1e10, "error" for NaN
QString formatMeasValue(double value, const QString& unit, unsigned int decimals);
// formatMeasValue with the parameter's decimals and unit name (empty when the
// parameter has no unit or is null)
QString formatMeasValueCorrect2(double value, cq_parameter* parameter);
// the same without the unit
QString formatMeasValueCorrect2_nounit(double value, cq_parameter* parameter);

// "-" for an empty range (low equal to high) and for NaN, the range texts at
// the limits of the double type, otherwise "Too Low!", "Too High!" or "OK"
// (both bounds inside)
QString formatMeasStatus(double value, double low, double high);
// formatMeasStatus for a finite value and a usable range, "-" otherwise
QString formatMeasStatusWp(double value, const wp_minmax& range);

// short display form of a device serial: dashes removed, characters 22 to 27
// of a serial of 28 or more, the serial itself when shorter, "error" when empty
QString formatVexametSN(const QString& serial);

// product amount unit (codes 0..7, anything else pieces), "/l" appended per litre
QString userchem_unit_to_string(int unit, bool per_litre);
QString userchem_effect_to_string(int effect);
QString userchem_type_to_string(int type);
QString userchem_effect_to_imgres(int effect);
QString userchem_type_to_imgres(int type);

} // namespace helpers
