#pragma once

#include <QColor>

// Contrast as the accessibility guidelines define it: the relative luminance
// of a colour, and the ratio (1 to 21) between two colours' luminances.
namespace colourcontrast {

double luminance(const QColor& c);
double contrast(const QColor& a, const QColor& b);

} // namespace colourcontrast
