#pragma once

#include <QtGlobal>

// The last measure result of a Brivola: arrival time and six raw channel values
// in the order the device sent them.
struct ble_rawmeasure
{
    quint64 time = 0; // seconds since the Unix epoch
    quint16 values[6] = {};
};
