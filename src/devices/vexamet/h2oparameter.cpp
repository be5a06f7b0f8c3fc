/*
 * Builds parameter-list entries either from values or from a device record line, where NaN bounds
 * stand for an open range.
 */
#include "h2oparameter.h"

#include "vexametexception.h"
#include "vx_record.h"

#include <limits>

h2oparameter::h2oparameter(int parameter_id, int second, double low, double high, int third)
    : parameter_id(parameter_id), second(second), low(low), high(high), third(third)
{
}

namespace {
double bound(const QString& text)
{
    // Unlike measurements, "-nan" and "nan" become minus and plus infinity, so the bound never
    // limits; the text is compared exactly, without trimming or case folding.
    if (text == QLatin1String("-nan"))
        return -std::numeric_limits<double>::infinity();
    if (text == QLatin1String("nan"))
        return std::numeric_limits<double>::infinity();
    return text.toDouble();
}
}

h2oparameter::h2oparameter(const QString& line)
{
    // The code is not trimmed here, unlike in the other records.
    const QString code = line.section(QLatin1Char(' '), 0, 0);
    if (code != vx_record::success)
        throw requestexception(QStringLiteral("h2oparameter rcode invalid: ") + line);
    // The field order differs from the value constructor's: id, second, third, then low and high.
    const QStringList f = vx_record::fields(line, 5);
    parameter_id = f[0].toInt();
    second = f[1].toInt();
    third = f[2].toInt();
    low = bound(f[3]);
    high = bound(f[4]);
}
