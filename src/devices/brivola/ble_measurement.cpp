/*
 * Decodes one stored 16-byte record, reading each multi-byte field little-endian at its fixed
 * offset.
 */
#include "ble_measurement.h"

#include <QtEndian>

#include <cstring>

ble_measurement ble_measurement::from_record(const QByteArray& block, int offset)
{
    const auto* b = reinterpret_cast<const uchar*>(block.constData()) + offset;
    ble_measurement m;
    m.number = qFromLittleEndian<quint16>(b);
    m.scenario_index = b[2];
    m.range_status = b[3];
    m.time = qFromLittleEndian<quint32>(b + 4);
    const quint32 bits = qFromLittleEndian<quint32>(b + 8);
    // Copies the bits, because a cast would convert the integer's value instead of reinterpreting
    // it as a float.
    std::memcpy(&m.value, &bits, sizeof m.value);
    return m;
}
