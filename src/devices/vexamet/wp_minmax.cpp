#include "wp_minmax.h"

namespace {
constexpr double bound_limit = 1e9;

// Each comparison is false for NaN, so a NaN bound fails the test.
bool inside_limits(double v)
{
    return v > -bound_limit && v < bound_limit;
}
}

wp_minmax::wp_minmax(double min, double max)
    : min(min), max(max)
{
}

bool wp_minmax::isValid() const
{
    return min < max && inside_limits(min) && inside_limits(max);
}

QString wp_minmax::toString(int decimals) const
{
    if (!isValid())
        return QString();
    return QString::number(min, 'f', decimals) + QStringLiteral(" - ") + QString::number(max, 'f', decimals);
}
