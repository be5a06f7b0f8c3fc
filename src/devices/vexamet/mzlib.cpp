/*
 * Implements the measurement-program maths. Exponential and power curves share triple_sum, which
 * checks the coefficient count and adds one term per input value. polyinter splits its
 * coefficients into one block per value, unscales each block by powers of ten and evaluates it as
 * a polynomial. spectraConversion turns six channel values into XYZ and from those into L*a*b*,
 * L*u'v' and xyY. Nothing holds state; a bad coefficient list is logged and gives NaN from the
 * triple sums but 0 from polyinter.
 */
#include "mzlib.h"

#include <QDebug>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace mzlib {

namespace {

// c0 plus term(a, b, c, x_j) per value with (a, b, c) = c(3j+1..3j+3); too
// few coefficients give no result rather than a read past the list
template <typename Term>
double triple_sum(const char* name, const QList<double>& values, const QList<double>& coefficients, Term term)
{
    // Two values need at least seven coefficients; any beyond 1 + 3n are ignored.
    if (coefficients.size() < 1 + 3 * values.size()) {
        qCritical() << "invalid" << name << "parameters:" << values << coefficients;
        return std::numeric_limits<double>::quiet_NaN();
    }
    double result = coefficients.at(0);
    for (int j = 0; j < values.size(); ++j)
        result += term(coefficients.at(3 * j + 1), coefficients.at(3 * j + 2), coefficients.at(3 * j + 3), values.at(j));
    return result;
}

// entry start + k - 1 is multiplied or divided by 10^k
template <typename Indexable>
void scale_decimal(Indexable& entries, int length, int start, bool up)
{
    double factor = 1.0;
    // A negative start counts as 0; with start 0, scaling up turns [1, 2, 3] into [10, 200, 3000].
    for (int i = qMax(start, 0); i < length; ++i) {
        factor *= 10.0;
        entries[i] = up ? entries[i] * factor : entries[i] / factor;
    }
}

// The list is taken by value, so the caller's list stays unchanged.
QList<double> scale_list(QList<double> list, bool up)
{
    scale_decimal(list, list.size(), 0, up);
    return list;
}

// CIE L*a*b* companding against the white point 100
double lab_f(double t)
{
    // At or below 0.008856, the linear piece 7.787 t + 16/116 replaces the cube root, as in CIE
    // L*a*b*.
    return t > 0.008856 ? std::pow(t, 0.3333333333333333) : 7.787 * t + 16.0 / 116.0;
}

}

double exponential(const QList<double>& values, const QList<double>& coefficients)
{
    // exponential_internal adds its last two arguments, so passing x before the offset gives the
    // same term.
    return triple_sum("exponential", values, coefficients,
                      [](double a, double b, double c, double x) { return exponential_internal(a, b, x, c); });
}

double power(const QList<double>& values, const QList<double>& coefficients)
{
    return triple_sum("power", values, coefficients,
                      [](double a, double p, double c, double x) { return power_internal(a, p, x, c); });
}

double polyinter(const QList<double>& values, const QList<double>& coefficients, int order)
{
    // An empty value list, an order below 1 or no coefficients gives 0 after logging.
    if (values.isEmpty() || order < 1 || coefficients.isEmpty()) {
        qCritical() << "invalid polyinter parameters:" << values << coefficients << order;
        return 0.0;
    }
    const double constant = coefficients.first();
    const QList<double> blocks = coefficients.mid(1);
    const int block_size = order + 1;
    // Order 2 with two values needs 1 + 2 * 3 = 7 coefficients: c0, then one block of three for
    // each value.
    if (blocks.size() % block_size != 0) {
        qCritical() << "invalid polyinter parameters 2:" << values << blocks << order;
        return 0.0;
    }
    if (blocks.size() / block_size != values.size()) {
        qCritical() << "invalid polyinter parameters 3:" << values.size() << blocks.size() << order;
        return 0.0;
    }
    // Entry 0 of each block is unused; entries 1..order scale x^1..x^order.
    double result = constant;
    for (int i = 0; i < values.size(); ++i)
        result += polyinter(values.at(i), 0.0, blocks.mid(i * block_size + 1, order), true);
    return result;
}

double polyinter(double x, double constant, const QList<double>& k, bool unscale)
{
    const QList<double> factors = unscale ? unpow_qlist(k) : k;
    double result = constant;
    // Factor i multiplies x to the power i + 1; any constant comes in separately.
    for (int i = 0; i < factors.size(); ++i)
        result += std::pow(x, i + 1) * factors.at(i);
    return result;
}

QList<double> pow_qlist(const QList<double>& list)
{
    return scale_list(list, true);
}

QList<double> unpow_qlist(const QList<double>& list)
{
    return scale_list(list, false);
}

void pow_array(double* array, int length, int start)
{
    scale_decimal(array, length, start, true);
}

void unpow_array(double* array, int length, int start)
{
    scale_decimal(array, length, start, false);
}

double exponential_internal(double a, double b, double c, double d)
{
    // e raised to 1/b and then to c + d is e to the power (c + d)/b.
    return a * std::pow(std::pow(2.71828182846, 1.0 / b), c + d);
}

double power_internal(double a, double p, double b, double c)
{
    return a * std::pow(b + c, p);
}

void interlimits(const QList<double>& values, const QList<double>& coefficients)
{
    qCritical() << "interlimits is not supported:" << values << coefficients;
    // The arguments are logged first so that the rejected call can be seen in the log.
    throw std::logic_error("interlimits is not supported");
}

void spectraConversion(const double* spectra, double* xyz, double* lab, double* luv, double* yxY)
{
    // Tristimulus weights of the six channels; the scale is 100 / 2.3539 (the
    // sum of the Y row), so six channel values of 1 give Y = 100.
    static const double weights[3][6] = {
        {0.2045, 0.1956, 0.1177, 0.8787, 0.8563, 0.0813},
        {0.0214, 0.1852, 0.7618, 0.9556, 0.3981, 0.0318},
        {0.9725, 1.3176, 0.0607, 0.0, 0.0, 0.0},
    };
    constexpr double scale = 42.4826883045;

    for (int i = 0; i < 3; ++i) {
        xyz[i] = lab[i] = luv[i] = yxY[i] = 0.0;
    }
    // zero weights are multiplied too, so a non-finite channel reaches every sum
    for (int row = 0; row < 3; ++row) {
        double sum = 0.0;
        for (int ch = 0; ch < 6; ++ch)
            sum += weights[row][ch] * spectra[ch];
        // Only channels 0 to 5 are weighted; the seventh channel value never reaches the
        // coordinates.
        xyz[row] = sum * scale;
    }
    const double X = xyz[0], Y = xyz[1], Z = xyz[2];

    // Coordinates are divided by 100 for the white point; with all channels 1, Y = 100 gives fy =
    // 1 and L* = 116 - 16 = 100.
    const double fx = lab_f(X / 100.0), fy = lab_f(Y / 100.0), fz = lab_f(Z / 100.0);
    lab[0] = 116.0 * fy - 16.0;
    lab[1] = 500.0 * (fx - fy);
    lab[2] = 200.0 * (fy - fz);

    // u' and v' share the denominator X + 15Y + 3Z, and L*u'v' reuses L*; when all channels are 0,
    // this denominator and the xyY sum are 0, so those quotients are not finite.
    const double uv_denominator = X + 15.0 * Y + 3.0 * Z;
    luv[0] = lab[0];
    luv[1] = 4.0 * X / uv_denominator;
    luv[2] = 9.0 * Y / uv_denominator;

    const double sum = X + Y + Z;
    yxY[0] = X / sum;
    yxY[1] = Y / sum;
    // xyY keeps Y itself as its third value, after the chromaticities x and y.
    yxY[2] = Y;
}

}
