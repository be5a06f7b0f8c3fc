/*
 * Holds one process-wide delay factor, read from TELLAMO_PACING on first use (1.0 when missing,
 * unparsable, non-positive or non-finite), and scales each millisecond count passed to scaled()
 * and sleep_ms().
 */
#include "pacing.h"

#include <QThread>
#include <QtGlobal>

#include <atomic>
#include <cmath>

namespace {

double initial_factor()
{
    bool ok = false;
    const double f = qEnvironmentVariable("TELLAMO_PACING").toDouble(&ok);
    return ok && f > 0 && std::isfinite(f) ? f : 1.0;
}

std::atomic<double>& current()
{
    static std::atomic<double> f(initial_factor());
    return f;
}

} // namespace

double pacing::factor() { return current().load(); }

void pacing::set_factor(double f)
{
    if (f > 0 && std::isfinite(f))
        current().store(f);
}

int pacing::scaled(int ms)
{
    if (ms <= 0)
        return 0;
    // 10 ms at factor 0.01 rounds to 0 and is raised to 1.
    return qMax(1, static_cast<int>(std::lround(ms * factor())));
}

void pacing::sleep_ms(int ms)
{
    const int s = scaled(ms);
    if (s > 0)
        QThread::msleep(static_cast<unsigned long>(s));
}
