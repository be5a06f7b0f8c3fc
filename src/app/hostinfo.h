#pragma once

#include <QMap>
#include <QString>

// A description of the host, built where it is needed: processor family,
// operating system, device class (3 is the desktop) and a few constant traits.
class hostinfo
{
public:
    // the running host, from QSysInfo
    hostinfo();
    // a host with the given QSysInfo names of processor and system
    hostinfo(const QString& cpu_architecture, const QString& product_type);

    QString to_string() const;

    void load_deploymethod();
    void load_deviceclass();
    void load_powertype();
    void load_screentype();
    void load_cpuisa();
    void load_operatingsystem();

    QMap<QString, int> cpu_table;
    QMap<QString, int> os_table;
    int deploymethod = 0;
    int cpuisa = 0;
    int operatingsystem = 0;
    int deviceclass = 0;
    int powertype = 0;
    int screentype = 0;

private:
    void build();
    QString m_cpu_name;
    QString m_os_name;
};
