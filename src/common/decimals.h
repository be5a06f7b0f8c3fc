#pragma once

namespace helpers {

// Display decimals of a value measured at resolution r: r <= 1.0001e-5 gives 5,
// <= 1.0001e-4 gives 4, <= 0.0010001 gives 3, <= 0.010001 gives 2,
// <= 0.10001 gives 1, anything larger (and NaN) gives 0. The bounds lie just
// above each power of ten so that stored resolutions with rounding noise still
// land on their decimal.
int format_decimals(double resolution);

} // namespace helpers
