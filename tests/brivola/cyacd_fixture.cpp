/*
 * Builds synthetic cyacd firmware text and checks packet framing for the bootloader tests. file()
 * writes header() and then one row_line() per row, filling each row with row_data(). bytes() and
 * framed() help tests compare what the device receives.
 */
#include "cyacd_fixture.h"

namespace cyacd_fixture {

QString header()
{
    return QStringLiteral("1E9602AA0000");
}

QByteArray row_data(int seed)
{
    QByteArray data(256, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char((i * 7 + seed * 31 + (i >> 3) * seed) & 0xFF);
    return data;
}

QString row_line(quint8 array_id, quint16 row, const QByteArray& data)
{
    QByteArray fields;
    fields.append(char(array_id));
    fields.append(char(row >> 8));
    fields.append(char(row & 0xFF));
    // Row and length are written high byte first; a 256-byte row gives the length bytes 01 00.
    fields.append(char(data.size() >> 8));
    fields.append(char(data.size() & 0xFF));
    fields.append(data);
    quint8 sum = 0;
    for (const char c : fields)
        sum = quint8(sum + quint8(c));
    // The negated sum makes all bytes of the line, checksum included, add up to 0 modulo 256.
    fields.append(char(quint8(-sum)));
    return QLatin1Char(':') + QString::fromLatin1(fields.toHex().toUpper());
}

QByteArray file(int rows, const char* eol)
{
    QByteArray text = header().toLatin1() + eol;
    for (int r = 0; r < rows; ++r)
        text += row_line(0, quint16(r), row_data(r)).toLatin1() + eol;
    return text;
}

QByteArray bytes(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

bool framed(const QByteArray& packet)
{
    const int n = packet.size();
    if (n < 7 || packet.at(0) != 0x01 || packet.at(n - 1) != 0x17)
        return false;
    quint32 sum = 0;
    for (int i = 0; i < n - 3; ++i)
        sum += quint8(packet.at(i));
    // Bytes n-3 and n-2 hold the checksum as a little-endian word, which is added to the running
    // sum before the 16-bit test.
    sum += quint8(packet.at(n - 3)) | quint8(packet.at(n - 2)) << 8;
    return (sum & 0xFFFF) == 0;
}

} // namespace cyacd_fixture
