/*
 * Builds, prints and compares a.b.c-d firmware versions on top of versioncode's four parts and
 * validity flag.
 */
#include "firmware_versioncode.h"

firmware_versioncode::firmware_versioncode(int a, int b, int c, int d)
    : versioncode(a, b, c, d)
{
    valid = true;
}

firmware_versioncode::firmware_versioncode(const QString& text)
{
    const QChar dot(QLatin1Char('.'));
    const QChar hyphen(QLatin1Char('-'));
    // The third dot section carries both c and d: "1.2.3-45" gives "3-45", which is split at the
    // hyphen.
    const QString build = text.section(dot, 2, 2);
    part[0] = number(text.section(dot, 0, 0));
    part[1] = number(text.section(dot, 1, 1));
    part[2] = number(build.section(hyphen, 0, 0));
    part[3] = number(build.section(hyphen, 1, 1));
    // Only a major part above 0 makes a parsed version valid.
    valid = part[0] > 0;
}

QString firmware_versioncode::toString() const
{
    // d is padded to four digits, so 1.2.3-45 prints as 1.2.3-0045.
    return QStringLiteral("%1.%2.%3-%4")
        .arg(part[0])
        .arg(part[1])
        .arg(part[2])
        .arg(part[3], 4, 10, QLatin1Char('0'));
}

bool firmware_versioncode::operator==(const firmware_versioncode& other) const
{
    return valid && other.valid && part[0] == other.part[0] && part[1] == other.part[1]
           && part[2] == other.part[2] && part[3] == other.part[3];
}
