#pragma once

#include <QString>

// One entry of the device's parameter list: a parameter and its ideal range.
class h2oparameter
{
public:
    h2oparameter() = default;
    h2oparameter(int parameter_id, int second, double low, double high, int third);
    // a record line; throws requestexception unless its result code is success
    explicit h2oparameter(const QString& line);

    int parameter_id = 0;
    int second = 0;
    double low = 0.0;
    double high = 0.0;
    int third = 0;
};
