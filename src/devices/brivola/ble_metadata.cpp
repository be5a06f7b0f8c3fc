/*
 * Parses the 256-byte metadata block, zero-padding shorter input so that every fixed offset stays
 * readable.
 */
#include "ble_metadata.h"

#include <QByteArray>
#include <QtEndian>

#include <cstring>

ble_metadata ble_metadata::from_block(const QByteArray& source)
{
    QByteArray block = source;
    if (block.size() < 256)
        block.append(QByteArray(256 - block.size(), '\0'));
    const auto* b = reinterpret_cast<const uchar*>(block.constData());
    ble_metadata md;
    md.MN = qFromLittleEndian<quint16>(b + 0);
    md.MV = qFromLittleEndian<quint16>(b + 2);
    md.MP = qFromLittleEndian<quint16>(b + 4);
    md.BT = b[6];
    std::memcpy(md.name, b + 8, 31);
    md.name[31] = '\0';
    for (int i = 0; i < 6; ++i)
        md.bdaddr[i] = b[45 - i];
    return md;
}
