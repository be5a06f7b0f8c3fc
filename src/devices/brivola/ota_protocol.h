#pragma once

#include <QByteArray>
#include <QObject>
#include <array>

class ota_flash_row;

// The Brivola bootloader's packet protocol: framing, checksum, the packets
// without row data, the dispatch from a command type to its packet and the
// validation of a reply. Every packet and reply is framed as
//   01 | code or status | length (LE16) | data | checksum (LE16) | 17
// where the checksum is the 16-bit two's complement of the sum of all bytes
// before it. The packets that carry a flash row are built by ota_flash_row.
class ota_protocol
{
    Q_GADGET

public:
    enum ota_command_type {
        OTA_CMDTYPE_INVALID = 0,
        OTA_CMDTYPE_ENTERBOOTLDRCMD = 1,
        OTA_CMDTYPE_EXITBOOTLDRCMD = 2,
        OTA_CMDTYPE_PRGROWSENDDATACMD = 3,
        OTA_CMDTYPE_PRGROWCMD = 4,
        OTA_CMDTYPE_VERIFYROWCMD = 5,
        OTA_CMDTYPE_VERIFYFLASHCMD = 6,
    };
    Q_ENUM(ota_command_type)

    // status byte of a reply; only OTA_SCODE_SUCCESS counts as success
    enum ota_status_code {
        OTA_SCODE_SUCCESS = 0,
        OTA_SCODE_EFILE = 1,
        OTA_SCODE_EEOF = 2,
        OTA_SCODE_ELENGTH = 3,
        OTA_SCODE_EDATA = 4,
        OTA_SCODE_ECMD = 5,
        OTA_SCODE_EDEVICE = 6,
        OTA_SCODE_EVERSION = 7,
        OTA_SCODE_ECHECKSUM = 8,
        OTA_SCODE_EARRAY = 9,
        OTA_SCODE_EROW = 10,
        OTA_SCODE_BTLDR = 11,
        OTA_SCODE_EAPP = 12,
        OTA_SCODE_EACTIVE = 13,
        OTA_SCODE_EUNK = 14,
        OTA_SCODE_ABORT = 15,
    };
    Q_ENUM(ota_status_code)

    static constexpr char start_of_packet = 0x01;
    static constexpr char end_of_packet = 0x17;

    // The packet for `type`; the row commands (3 to 5) need `row`.
    // Throws model_exception 12 for a row command without a row, 11 for an
    // unknown type and 9 when the row's data text is malformed.
    static QByteArray get_command(ota_command_type type, ota_flash_row* row);

    static QByteArray command_enterBootloader();
    static QByteArray command_exitBootloader();
    static QByteArray command_verifyChecksum();

    // two's complement of the 16-bit sum of the first `len` bytes of `data`
    // (at most all of them)
    static quint16 checksum_2scompl(unsigned int len, QByteArray data);

    // True when `reply` is a well-formed, successful reply to `type`; logs the
    // reason and returns false otherwise. `row` is read only for verify row.
    static bool parse_response_valid(ota_command_type type, QByteArray* reply, ota_flash_row* row);

    // Appends the checksum of `packet` (low byte first) and the end byte.
    static void finish_packet(QByteArray& packet);
    // The four header bytes of a packet: start, code, length (low byte first).
    static QByteArray packet_head(char code, quint16 length);

    // CRC-16/ARC (reflected polynomial 0xA001, initial value 0)
    static const std::array<quint16, 256> CRC16_TABLE;
    static quint16 checksum_crc16(const QByteArray& data);
    // plain sum of the bytes
    static quint32 checksum_vyrow(const QByteArray& data);
    // reverses the byte order of a 32-bit value
    static quint32 int_bytewise_swap(quint32 value);
    // the status byte of a reply; OTA_SCODE_EUNK when the reply is too short
    static ota_status_code parse_statuscode(const QByteArray& reply);
};
