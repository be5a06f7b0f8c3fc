/*
 * Turns numbers and text into the fixed-size little-endian byte fields the device expects.
 */
#include "byte_encoders.h"

#include <QtEndian>

#include <cstring>

namespace byte_encoders {

namespace {
template <typename T>
QByteArray little_endian(T v)
{
    QByteArray out(int(sizeof(T)), '\0');
    qToLittleEndian(v, out.data());
    return out;
}
}

QByteArray uint16_le(unsigned int v)
{
    return little_endian(quint16(v & 0xffffu));
}

QByteArray double_le(double v)
{
    // The raw bit pattern is copied, so NaN and infinities keep their exact encoding.
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    return little_endian(bits);
}

QByteArray float_le(double v)
{
    const float f = float(v);
    quint32 bits;
    std::memcpy(&bits, &f, sizeof bits);
    return little_endian(bits);
}

QByteArray utf8_t32(const QString& s)
{
    constexpr int size = 32;
    // Cut to 31 bytes, so at least one zero byte is always appended; a 5-byte text gets 27 zero
    // bytes.
    QByteArray out = s.toUtf8().left(size - 1);
    out.append(size - out.size(), '\0');
    return out;
}

}
