/*
 * Parses, prints and orders four-part version numbers; the two constructors decide validity
 * differently, and olderThan weighs validity before the parts.
 */
#include "versioncode.h"

#include <QStringList>

versioncode::versioncode(int a, int b, int c, int d)
    : valid(a != 0 || b != 0 || c != 0 || d != 0), part{a, b, c, d}
{
}

versioncode::versioncode(const QString& text)
{
    const QChar dot(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        part[i] = number(text.section(dot, i, i));
    valid = part[0] > 0;
}

QString versioncode::toString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(part[0]).arg(part[1]).arg(part[2]).arg(part[3]);
}

bool versioncode::olderThan(const versioncode& other) const
{
    if (!other.valid)
        return false;
    if (!valid)
        return true;
    for (int i = 0; i < 4; ++i) {
        if (part[i] != other.part[i])
            return part[i] < other.part[i];
    }
    return false;
}

int versioncode::number(const QString& text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}
