/*
 * Formats a local time as a log prefix or file-name stamp, using the current time whenever the
 * given time is invalid.
 */
#include "timestamp.h"

static QDateTime or_now(const QDateTime& at)
{
    return at.isValid() ? at : QDateTime::currentDateTime();
}

QString timestamp(const QDateTime& at)
{
    return QLatin1Char('[') + or_now(at).toString(QStringLiteral("HH:mm:ss zzz")) + QStringLiteral("] ");
}

QString dtimestamp(const QDateTime& at)
{
    return or_now(at).toString(QStringLiteral("dd-MM-yyyy_HH-mm-ss"));
}
