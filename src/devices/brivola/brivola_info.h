#pragma once

#include <QObject>
#include <QString>

// What the device screen and the manager read about the connected Brivola.
class brivola_info : public QObject
{
    Q_OBJECT

public:
    explicit brivola_info(QObject* parent);

    // stores the connection address, trimmed and upper-cased
    void read_con_info(const QString& address);
    void read_msaved(unsigned count) { msaved = count; }
    // the last three octets of the device address joined by '-' (DD-EE-FF)
    QString brivola_info_serial() const;

    QString con_address;
    QString con_text;
    quint32 msaved = 0;    // records parsed by the last read; 0 after a confirmed reset
    quint32 fwversion = 0; // MV of the last metadata
    QString bdaddr;        // AA:BB:CC:DD:EE:FF, most significant first
};
