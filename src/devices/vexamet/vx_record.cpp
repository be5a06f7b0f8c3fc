/*
 * Splits a record line's fields on ';' after its first blank, padding them to n.
 */
#include "vx_record.h"

QStringList vx_record::fields(const QString& line, int n)
{
    const int blank = line.indexOf(QLatin1Char(' '));
    QStringList f = blank < 0 ? QStringList() : line.mid(blank + 1).split(QLatin1Char(';'));
    while (f.size() < n)
        f.append(QString());
    return f;
}
