/*
 * Parses a measurement record line from the photometer, maps out-of-range readings to fixed values
 * of minus or plus 1e11, and exposes the keys a search uses.
 */
#include "h2omeasurement.h"

#include "vexametexception.h"
#include "vx_record.h"

namespace {
// the device writes out-of-range results as infinities or NaN
double measured_value(const QString& field)
{
    const QString text = field.toLower().trimmed();
    if (text == QLatin1String("-inf") || text == QLatin1String("-nan"))
        return -1e11;
    if (text == QLatin1String("inf") || text == QLatin1String("nan"))
        return 1e11;
    // Text that is neither an infinity nor NaN and fails to parse, such as "abc", also becomes
    // 1e11.
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? v : 1e11;
}
}

h2omeasurement::h2omeasurement(const QString& line)
{
    const QString code = line.section(QLatin1Char(' '), 0, 0).trimmed();
    // The result code is checked first, and the thrown message carries the whole line.
    if (code != vx_record::success)
        throw requestexception(QStringLiteral("h2omeasurement rcode invalid:") + code + QStringLiteral(" for ")
                               + line);
    // Fields in order are time stamp, account, scenario, parameter, value, ideal low and ideal
    // high; comment is not read and stays empty.
    const QStringList f = vx_record::fields(line, 7);
    timestamp = f[0].toLongLong();
    account_id = f[1].toInt();
    scenario_id = f[2].toInt();
    parameter_id = f[3].toInt();
    value = measured_value(f[4]);
    ideal_low = f[5].toDouble();
    ideal_high = f[6].toDouble();
}

QVariantMap h2omeasurement::getSearchMap() const
{
    return {{QStringLiteral("scenario_id"), scenario_id},
            {QStringLiteral("parameter_id"), parameter_id},
            {QStringLiteral("timestamp"), timestamp}};
}
