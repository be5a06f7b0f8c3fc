/*
 * Converts a test method's ideal range to and from its option text.
 */
#include "sc_idealrange.h"

#include <QStringList>

sc_idealrange::sc_idealrange(int scenario_id, bool enabled, double low, double high)
    : scenario_id(scenario_id)
    , enabled(enabled)
    , low(low)
    , high(high)
{
}

QString sc_idealrange::option_key(int scenario_id)
{
    return QStringLiteral("var_scenario_idealranges_") + QString::number(scenario_id);
}

bool sc_idealrange::is_saveable_id(int scenario_id)
{
    return scenario_id < 1000;
}

bool sc_idealrange::load_option_text(int id, const QString& stored)
{
    scenario_id = id;
    enabled = false;
    low = 0.0;
    high = 1000.0;

    // Text made only of whitespace counts as empty, so there is nothing to clear.
    const QString text = stored.trimmed();
    if (text.isEmpty())
        return false;
    // For example, "6.8;7.6" enables 6.8 to 7.6 and returns false. "7" has one part and returns
    // true. "a;7" has two parts but fails to parse, so it stays disabled and returns false.
    const QStringList parts = text.split(QLatin1Char(';'));
    if (parts.size() != 2)
        return true;

    // QString::toDouble always reads the C locale
    bool ok_low = false;
    bool ok_high = false;
    const double l = parts.at(0).toDouble(&ok_low);
    const double h = parts.at(1).toDouble(&ok_high);
    if (ok_low && ok_high) {
        low = l;
        high = h;
        enabled = true;
    }
    return false;
}

QString sc_idealrange::to_option_text() const
{
    // a NaN limit fails the comparison and so stores nothing
    if (!enabled || !(high > low))
        return QStringLiteral(""); // empty but not null: option values are never null
    // Low 6.8 and high 7.6 give "6.80;7.60".
    return QString::number(low, 'f', 2) + QLatin1Char(';') + QString::number(high, 'f', 2);
}
