#pragma once

#include <QMetaType>
#include <QString>

// The ideal range of one measured parameter: a lower and an upper bound.
// A range is usable only when min < max and both lie strictly inside ±1e9;
// a NaN bound makes it unusable.
class wp_minmax
{
public:
    wp_minmax() = default;
    wp_minmax(double min, double max);

    bool isValid() const;
    // "min - max" in fixed notation, or the empty text for an unusable range
    QString toString(int decimals) const;

    double min = 0.0;
    double max = 0.0;
};

Q_DECLARE_METATYPE(wp_minmax)
