/*
 * Keeps the connection details and derives the device serial from the address.
 */
#include "brivola_info.h"

brivola_info::brivola_info(QObject* parent)
    : QObject(parent)
{
}

void brivola_info::read_con_info(const QString& address) { con_address = address.trimmed().toUpper(); }

QString brivola_info::brivola_info_serial() const
{
    // mid(9) drops the first three octets with their colons, leaving DD:EE:FF.
    return bdaddr.mid(9).replace(QLatin1Char(':'), QLatin1Char('-'));
}
