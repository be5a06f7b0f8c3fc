/*
 * Computes reference coordinates from the first six channel values: X, Y and Z as weighted sums,
 * then L, a, b, u, v, x and y from them.
 */
#include "colour_reference.h"

#include <cmath>

namespace {
const double rows[3][6] = {
    {0.2045, 0.1956, 0.1177, 0.8787, 0.8563, 0.0813},
    {0.0214, 0.1852, 0.7618, 0.9556, 0.3981, 0.0318},
    {0.9725, 1.3176, 0.0607, 0.0, 0.0, 0.0},
};

double weighted(int row, const double* s)
{
    double sum = 0.0;
    for (int i = 0; i < 6; ++i)
        sum += rows[row][i] * s[i];
    // The divisor is the sum of the Y row, so six channels of 1 give Y = 100 and thus L = 100.
    return sum * 100.0 / 2.3539;
}

double f(double t)
{
    return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 4.0 / 29.0;
}
}

colour_reference::colour_reference(const double* s)
    : X(weighted(0, s)), Y(weighted(1, s)), Z(weighted(2, s))
{
    L = 116.0 * f(Y / 100.0) - 16.0;
    a = 500.0 * (f(X / 100.0) - f(Y / 100.0));
    b = 200.0 * (f(Y / 100.0) - f(Z / 100.0));
    const double d = X + 15.0 * Y + 3.0 * Z;
    u = 4.0 * X / d;
    v = 9.0 * Y / d;
    x = X / (X + Y + Z);
    y = Y / (X + Y + Z);
}
