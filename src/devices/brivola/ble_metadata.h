#pragma once

#include <QtGlobal>

// The Brivola's metadata block (flash row 0x03FC) as the link keeps it.
struct ble_metadata
{
    quint16 MN = 0;
    quint16 MV = 0; // firmware version
    quint16 MP = 0;
    quint8 BT = 0;
    char name[32] = {};             // NUL-terminated
    unsigned char bdaddr[6] = {};   // most significant octet first

    // parses a 256-byte block (shorter blocks read as zeros past their end)
    static ble_metadata from_block(const QByteArray& block);
};
