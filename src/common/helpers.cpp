/*
 * Implements the shared helpers over Qt and the C library. The fatal-box handler is shared state
 * guarded by a mutex, so it can be installed on one thread while nFatal runs on another.
 */
#include "helpers.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QThread>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <mutex>

namespace helpers {

QString b64encode(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString b64decode(const QString& text)
{
    QByteArray bytes = QByteArray::fromBase64(text.toUtf8());
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QString out = QString::fromUtf8(bytes);
    // fromUtf8 of an empty array can give a null QString, which is replaced by an empty one.
    if (out.isNull())
        out = QStringLiteral("");
    return out;
}

QString sha256_hex(const QString& text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

static QString random_from(const char* alphabet, int size, int n)
{
    QString out;
    if (n <= 0)
        return out;
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.append(QLatin1Char(alphabet[std::rand() % size]));
    return out;
}

QString getRandomString(int n)
{
    return random_from("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 62, n);
}

QString getRandomNumberString(int n)
{
    return random_from("0123456789", 10, n);
}

QString threadName(QThread* thread)
{
    if (!thread)
        return QThread::currentThread()->objectName();
    const QString name = thread->objectName();
    return name.isEmpty() ? QStringLiteral("UNSET") : name;
}

QString currentThreadId()
{
    return QThread::currentThread()->objectName();
}

void qdbg(const QString&) {}

namespace {
std::mutex g_fatal_mutex;
fatal_box_handler g_fatal_box;
}

void set_fatal_box_handler(fatal_box_handler handler)
{
    std::lock_guard<std::mutex> lock(g_fatal_mutex);
    g_fatal_box = std::move(handler);
}

void nFatal(const QString& text)
{
    // Copied under the lock and called outside it, so a modal box does not hold the mutex while it
    // is open.
    fatal_box_handler box;
    {
        std::lock_guard<std::mutex> lock(g_fatal_mutex);
        box = g_fatal_box;
    }
    const QCoreApplication* app = QCoreApplication::instance();
    // Off the GUI thread, or without an application object or handler, no box is shown and the
    // process aborts at once.
    if (box && app && QThread::currentThread() == app->thread())
        box(QStringLiteral("Fatal error"), text);
    std::abort();
}

bool valueValid(double x)
{
    // Infinities and NaN fail, and so do DBL_MAX and -DBL_MAX because both comparisons are strict.
    return x > -DBL_MAX && x < DBL_MAX && !std::isnan(x);
}

bool sameValue(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace helpers

bool approximatelyEqual(double a, double b)
{
    // The bound is absolute: 1.0 and the next larger double differ by exactly DBL_EPSILON, so they
    // do not compare equal.
    return std::fabs(a - b) < DBL_EPSILON;
}
