/*
 * Linearizes each sRGB channel, weights the three into a relative luminance, and gives the
 * contrast of two colours as (lighter + 0.05) / (darker + 0.05): white on black is 1.05 / 0.05 =
 * 21.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double channel(int v)
{
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

namespace colourcontrast {

double luminance(const QColor& c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace colourcontrast
