#pragma once

#include <QByteArray>
#include <QString>

// CRC-16/XMODEM (polynomial 0x1021, initial 0, no reflection, no final XOR)
unsigned short calc_crc16(const char* bytes, unsigned int length);

// One YModem block: header and data bytes followed by the CRC of the data,
// high byte first.
class ymodem_packet
{
public:
    static constexpr unsigned char SOH = 0x01;
    static constexpr unsigned char STX = 0x02;

    // header and data bytes, without the CRC
    const char* get_data() const { return m_bytes.constData(); }
    unsigned int data_size() const { return unsigned(m_bytes.size()) - 2; }
    // everything that goes on the wire
    const QByteArray& wire() const { return m_bytes; }

protected:
    // header (start byte, number, complement) and data_length bytes of fill
    ymodem_packet(unsigned char start, unsigned char number, int data_length, char fill);
    char* payload() { return m_bytes.data() + 3; }
    // appends the CRC over the data bytes
    void seal();

private:
    QByteArray m_bytes;
};

// Block 0: file name, a zero byte, the size in decimal, zero fill to 128 bytes.
class initpkg : public ymodem_packet
{
public:
    // false when name, zero byte and size digits do not fit the 128 bytes
    static bool fits(const QString& name, unsigned int size);
    initpkg(const QString& name, unsigned int size);
};

// A data block of 1024 bytes, filled with 0x1A after the end of the file.
class datapkg : public ymodem_packet
{
public:
    datapkg(const QByteArray* data, unsigned int offset, unsigned int count, unsigned char blockNumber);
};

// The empty block that ends the batch.
class stoppkg : public ymodem_packet
{
public:
    stoppkg();
};
