#pragma once

#include <QList>

// Stateless maths of the measurement-program interpreter: calibration-curve
// evaluators, decimal scaling of polynomial coefficients, and the conversion
// of the photometer's channel values into colour coordinates.
namespace mzlib {

// c0 + sum over values x_j of a*(e^(1/b))^(x_j + c), (a, b, c) = c(3j+1..3j+3)
double exponential(const QList<double>& values, const QList<double>& coefficients);
// c0 + sum over values x_j of a*(x_j + c)^p, (a, p, c) = c(3j+1..3j+3)
double power(const QList<double>& values, const QList<double>& coefficients);
// constant c0 plus, per value, a polynomial of the given order whose block of
// order + 1 scaled coefficients follows in value order; 0 on a mismatch
double polyinter(const QList<double>& values, const QList<double>& coefficients, int order);
// constant + sum of k(i) * x^(i+1); with unscale, k(i) is first divided by 10^(i+1)
double polyinter(double x, double constant, const QList<double>& k, bool unscale);

// entry i multiplied, respectively divided, by 10^(i+1)
QList<double> pow_qlist(const QList<double>& list);
QList<double> unpow_qlist(const QList<double>& list);
// in place: entries from start on multiplied, respectively divided, by 10, 100, ...
void pow_array(double* array, int length, int start);
void unpow_array(double* array, int length, int start);

// one exponential term a*(e^(1/b))^(c + d)
double exponential_internal(double a, double b, double c, double d);
// one power term a*(b + c)^p
double power_internal(double a, double p, double b, double c);

// Curve limits are not supported: always throws std::logic_error.
[[noreturn]] void interlimits(const QList<double>& values, const QList<double>& coefficients);

// The first six channel values in; XYZ, L*a*b*, L*u'v' and xyY out (three each).
void spectraConversion(const double* spectra, double* xyz, double* lab, double* luv, double* yxY);

}
