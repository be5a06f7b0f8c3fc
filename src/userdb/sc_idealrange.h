#pragma once

#include <QString>

// One test method's saved ideal range, stored as the option
// "var_scenario_idealranges_<scenario id>" holding "low;high" (or an empty
// text when no range is set). The proxy reads and writes the option; the
// text rules live here.
class sc_idealrange
{
public:
    sc_idealrange() = default;
    sc_idealrange(int scenario_id, bool enabled, double low, double high);

    // the option key of a scenario's range
    static QString option_key(int scenario_id);
    // ranges are saved only for ids below 1000
    static bool is_saveable_id(int scenario_id);

    // Resets the range to the given id, disabled, 0 to 1000, then reads the
    // stored text: two numbers "low;high" (C locale) enable it, anything else
    // leaves it disabled. Returns true when the text does not have exactly two
    // parts and so must be cleared.
    bool load_option_text(int id, const QString& stored);
    // "low;high" with two decimals when enabled and high > low, else empty
    QString to_option_text() const;

    int scenario_id = 0;
    bool enabled = false;
    double low = 0.0;
    double high = 1000.0;
};
