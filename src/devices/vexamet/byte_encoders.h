#pragma once

#include <QByteArray>
#include <QString>

// Encoders of binary device fields, all little-endian.
namespace byte_encoders {

// the low two bytes of v, low byte first
QByteArray uint16_le(unsigned int v);
// the eight bytes of the IEEE-754 double
QByteArray double_le(double v);
// v as an IEEE-754 single, four bytes
QByteArray float_le(double v);
// UTF-8 cut to at most 31 bytes (a cut may split a character) and padded
// with zero bytes to exactly 32; always ends in a zero byte
QByteArray utf8_t32(const QString& s);

}
