#pragma once

#include <QString>

#include <functional>

class QThread;

// Helpers every layer may call: Base64 over UTF-8, the SHA-256 text digest,
// random texts, thread names, the debug hook and the fatal stop. None of them
// touches a widget; the fatal stop shows its box through a handler that the
// application installs on start-up.
namespace helpers {

// Standard padded Base64 of the UTF-8 bytes of text.
QString b64encode(const QString& text);
// Tolerant decode: characters outside the alphabet are skipped, the bytes end at
// the first zero byte and are read as UTF-8. Never a null text.
QString b64decode(const QString& text);

// Lower-case hexadecimal SHA-256 of the UTF-8 bytes of text (64 characters).
QString sha256_hex(const QString& text);

// n characters drawn with the C library's rand(); n <= 0 gives "".
QString getRandomString(int n);
QString getRandomNumberString(int n);

// Object name of thread, "UNSET" when it has none; for nullptr the calling
// thread's name as it stands.
QString threadName(QThread* thread);
QString currentThreadId();

// Debug hook: callers pass debug texts here and nothing is printed.
void qdbg(const QString& text);

// Shows a box with the fixed title "Fatal error" and text (through the installed
// handler, GUI thread only), then aborts. Never returns.
[[noreturn]] void nFatal(const QString& text);

// Installed by the application: shows the modal "Fatal error" box and returns
// when it is closed. Called by nFatal on the GUI thread only.
using fatal_box_handler = std::function<void(const QString& title, const QString& text)>;
void set_fatal_box_handler(fatal_box_handler handler);

// True when the value is strictly between the lowest and the largest finite double.
bool valueValid(double x);

// True when a and b are the same stored number; NaN counts as equal to NaN, so
// that a record without a value is recognised after it was stored.
bool sameValue(double a, double b);

} // namespace helpers

// True when a and b differ by less than DBL_EPSILON.
bool approximatelyEqual(double a, double b);
