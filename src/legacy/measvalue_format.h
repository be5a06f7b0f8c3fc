#pragma once

#include <QString>

#include <memory>

namespace legacy {
class parameter;
}

namespace helpers {

// The value text of a legacy parameter: fixed-point with the decimals its
// absolute resolution calls for, a blank and its unit name (no unit when it
// has none or the lookup fails); "Underrange", "Overrange" or "error" for
// values out of range or not a number.
QString formatMeasValueCorrect(double value, const std::shared_ptr<legacy::parameter>& p);

} // namespace helpers
