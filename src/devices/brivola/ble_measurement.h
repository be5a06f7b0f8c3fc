#pragma once

#include <QByteArray>
#include <QtGlobal>

// One stored measurement of a Brivola, parsed from its 16-byte record.
struct ble_measurement
{
    quint16 number = 0;
    quint8 scenario_index = 0; // 0: empty slot
    quint8 range_status = 0;   // 1 below, 2 above the measuring range
    quint32 time = 0;          // seconds since the Unix epoch
    float value = 0;

    static constexpr int record_size = 16;
    // reads the record at `offset` of `block` (which must hold 16 bytes there)
    static ble_measurement from_record(const QByteArray& block, int offset);
};
