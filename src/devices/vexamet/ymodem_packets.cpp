/*
 * Builds the YModem blocks sent to the device. The base constructor lays down the start byte, the
 * block number and its complement, then a payload of fill bytes. Each subclass copies its bytes
 * over that payload and calls seal() last, which appends a CRC over the payload alone. Any byte
 * changed after seal() would leave the CRC stale.
 */
#include "ymodem_packets.h"

#include <algorithm>
#include <cstring>

unsigned short calc_crc16(const char* bytes, unsigned int length)
{
    // The shifts run past bit 15 in a wider unsigned int, and only the low 16 bits are kept at the
    // end.
    unsigned int crc = 0;
    for (unsigned int i = 0; i < length; ++i) {
        // The cast through unsigned char keeps bytes above 0x7F from sign-extending before they
        // enter at the high end.
        crc ^= (unsigned(static_cast<unsigned char>(bytes[i])) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? ((crc << 1) ^ 0x1021) : (crc << 1);
    }
    return static_cast<unsigned short>(crc & 0xFFFF);
}

ymodem_packet::ymodem_packet(unsigned char start, unsigned char number, int data_length, char fill)
    : m_bytes(3 + data_length, fill)
{
    m_bytes[0] = char(start);
    m_bytes[1] = char(number);
    m_bytes[2] = char(0xFF - number);
}

void ymodem_packet::seal()
{
    // Skips the three header bytes, so the number and its complement are not covered.
    const unsigned short crc = calc_crc16(m_bytes.constData() + 3, unsigned(m_bytes.size()) - 3);
    m_bytes.append(char(crc >> 8));
    m_bytes.append(char(crc & 0xFF));
}

namespace {
QByteArray block0_text(const QString& name, unsigned int size)
{
    QByteArray text = name.toUtf8();
    text.append('\0');
    text.append(QByteArray::number(size));
    return text;
}
}

bool initpkg::fits(const QString& name, unsigned int size)
{
    return block0_text(name, size).size() <= 128;
}

initpkg::initpkg(const QString& name, unsigned int size) : ymodem_packet(SOH, 0, 128, 0)
{
    const QByteArray text = block0_text(name, size);
    // fits() is not consulted here; a longer text is cut at 128 bytes.
    std::memcpy(payload(), text.constData(), size_t(std::min(text.size(), 128)));
    seal();
}

datapkg::datapkg(const QByteArray* data, unsigned int offset, unsigned int count, unsigned char blockNumber)
    : ymodem_packet(STX, blockNumber, 1024, 0x1A)
{
    // Example: a 3000-byte file at offset 2048 copies min(1024, 952) = 952 bytes, and 0x1A pads
    // the last 72.
    unsigned int n = std::min(count, 1024u);
    // An offset at or past the end copies nothing, so the block is all 0x1A.
    if (offset >= unsigned(data->size()))
        n = 0;
    else
        n = std::min(n, unsigned(data->size()) - offset);
    std::memcpy(payload(), data->constData() + offset, n);
    seal();
}

// Block number 0 with 128 zero bytes.
stoppkg::stoppkg() : ymodem_packet(SOH, 0, 128, 0)
{
    seal();
}
