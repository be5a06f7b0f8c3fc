/*
 * Describes the host as small integer codes. The QSysInfo processor architecture and product type
 * names are looked up in two fixed tables, and the other traits are set to constants. Both
 * constructors end in build(), which fills the tables before the two lookups read them. A name
 * missing from its table logs a critical message and leaves that code at 0.
 */
#include "hostinfo.h"

#include <QDebug>
#include <QSysInfo>

// Delegates to the named constructor with the running system's names.
hostinfo::hostinfo()
    : hostinfo(QSysInfo::currentCpuArchitecture(), QSysInfo::productType())
{
}

hostinfo::hostinfo(const QString& cpu_architecture, const QString& product_type)
    : m_cpu_name(cpu_architecture)
    , m_os_name(product_type)
{
    build();
}

void hostinfo::build()
{
    // Keys are matched exactly and case-sensitively; e.g. "x86_64" gives cpuisa 2, while a name
    // such as "riscv64" is absent and leaves 0.
    cpu_table = {{QStringLiteral("unknown"), 0}, {QStringLiteral("i386"), 1}, {QStringLiteral("x86_64"), 2},
                 {QStringLiteral("ia64"), 3},    {QStringLiteral("arm"), 4},  {QStringLiteral("arm64"), 5},
                 {QStringLiteral("mips"), 6},    {QStringLiteral("mips64"), 7}, {QStringLiteral("power"), 8},
                 {QStringLiteral("power64"), 9}, {QStringLiteral("sparc"), 10}, {QStringLiteral("sparcv9"), 11}};
    // Several product types share a code: "linux", "debian" and "ubuntu" all give 2, and "osx" and
    // "macos" give 3.
    os_table = {{QStringLiteral("unknown"), 0}, {QStringLiteral("darwin"), 0}, {QStringLiteral("linux"), 2},
                {QStringLiteral("debian"), 2},  {QStringLiteral("ubuntu"), 2}, {QStringLiteral("osx"), 3},
                {QStringLiteral("macos"), 3},   {QStringLiteral("windows"), 4}, {QStringLiteral("winrt"), 5},
                {QStringLiteral("android"), 6}, {QStringLiteral("ios"), 7},    {QStringLiteral("tvos"), 7},
                {QStringLiteral("watchos"), 7}};
    // Every code is reset first, so a failed lookup leaves 0 rather than an earlier value.
    deploymethod = cpuisa = operatingsystem = deviceclass = powertype = screentype = 0;
    deploymethod = 3;
    load_cpuisa();
    load_operatingsystem();
    deviceclass = 3;
    powertype = 2;
    screentype = 1;
}

QString hostinfo::to_string() const
{
    return QString();
}

// These helpers set the same constants that build() sets.
void hostinfo::load_deploymethod() { deploymethod = 3; }
void hostinfo::load_deviceclass() { deviceclass = 3; }
void hostinfo::load_powertype() { powertype = 2; }
void hostinfo::load_screentype() { screentype = 1; }

void hostinfo::load_cpuisa()
{
    const auto it = cpu_table.constFind(m_cpu_name);
    if (it == cpu_table.constEnd()) {
        qCritical() << "hostinfo::load_cpuisa() failed";
        return;
    }
    cpuisa = it.value();
}

void hostinfo::load_operatingsystem()
{
    const auto it = os_table.constFind(m_os_name);
    if (it == os_table.constEnd()) {
        qCritical() << "hostinfo::load_operatingsystem() failed";
        return;
    }
    operatingsystem = it.value();
}
