#pragma once

// Colour coordinates of six channel values computed straight from the CIE
// formulas, independently of the production conversion.
struct colour_reference
{
    explicit colour_reference(const double* channels);

    double X, Y, Z;
    double L, a, b;
    double u, v;
    double x, y;
};
