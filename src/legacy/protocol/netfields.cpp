#include "netfields.h"

#include <QDateTime>

namespace netfields {

QString unsigned_text(quint32 value)
{
    return QString::number(value, 10);
}

QString number_text(double value)
{
    return QString::number(value, 'g', 6);
}

QString seconds_text(const QDateTime& time)
{
    // 4294967295 itself stands for "no time", so the last second that counts is
    // one before it
    constexpr qint64 no_time = 4294967295;
    qint64 secs = time.isValid() ? time.toSecsSinceEpoch() : no_time;
    if (secs < 0 || secs >= no_time)
        secs = no_time;
    return QString::number(secs);
}

} // namespace netfields
