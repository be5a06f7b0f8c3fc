#pragma once

#include <QString>

class QDateTime;

// Text forms of the entries of the cloud field lists of accounts and
// measurements, as the line protocol carries them.
namespace netfields {

// decimal digits, no sign
QString unsigned_text(quint32 value);
// general form with 6 significant digits in the C locale: "7.456", "7",
// "1.23457e+06", "1e-05", "inf", "-inf", "nan"
QString number_text(double value);
// whole seconds since 1970-01-01T00:00:00 UTC; 4294967295 for an invalid time
// and for one outside what 32 unsigned bits hold
QString seconds_text(const QDateTime& time);

} // namespace netfields
