/*
 * Builds the bootloader packets for a firmware update and checks the device's replies to them.
 * Every packet is framed the same way: packet_head writes the start byte, the command code and a
 * little-endian data length, the caller appends the data, and finish_packet appends the
 * two's-complement sum of all bytes so far plus the end byte. get_command picks the packet for a
 * command type, taking row packets from ota_flash_row. parse_response_valid checks the reply to
 * that same command type.
 */
#include "ota_protocol.h"

#include "common/logcategories.h"
#include "devices/brivola/ota_flash_row.h"
#include "model/model_exception.h"

#include <QMetaEnum>
#include <QtDebug>

namespace {

// Codes of the packets that carry no data; the row commands' codes are kept with ota_flash_row.
constexpr char code_enter_bootloader = 0x38;
constexpr char code_exit_bootloader = 0x3B;
constexpr char code_verify_flash = 0x31;

// the name of an enumerator, or its number when it has none
template <typename E>
QString enum_name(int value)
{
    // valueToKey gives null for a value that has no enumerator, which selects the number instead.
    const char* key = QMetaEnum::fromType<E>().valueToKey(value);
    return key ? QString::fromLatin1(key) : QString::number(value);
}

quint8 byte_at(const QByteArray& data, int i)
{
    // Read as unsigned, so a byte of 0x80 or more adds 128 to 255, not a negative value, to sums
    // and shifts.
    return quint8(data.at(i));
}

QByteArray packet_without_data(char code)
{
    // With a length field of 0, the finished packet is 7 bytes: head, two checksum bytes and the
    // end byte.
    QByteArray packet = ota_protocol::packet_head(code, 0);
    ota_protocol::finish_packet(packet);
    return packet;
}

// Logs why a reply was refused, then the reply itself.
bool refuse(const QString& reason, const QByteArray& reply)
{
    qCritical().noquote() << reason;
    qCritical().noquote() << "Response data:" + QString::fromLatin1(reply.toHex(':'));
    return false;
}

// A reply is 7 framing bytes plus its data: none for most commands, one result byte for the two
// verify commands, and eight bytes for entering the bootloader.
int expected_reply_length(ota_protocol::ota_command_type type)
{
    switch (type) {
    case ota_protocol::OTA_CMDTYPE_ENTERBOOTLDRCMD:
        return 15;
    case ota_protocol::OTA_CMDTYPE_VERIFYROWCMD:
    case ota_protocol::OTA_CMDTYPE_VERIFYFLASHCMD:
        return 8;
    default:
        return 7;
    }
}

constexpr std::array<quint16, 256> make_crc16_table()
{
    // Entry i is byte i run through eight shift steps, so checksum_crc16 handles a whole byte with
    // one lookup.
    std::array<quint16, 256> table {};
    for (unsigned int i = 0; i < 256; ++i) {
        quint16 crc = quint16(i);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
        table[i] = crc;
    }
    return table;
}

} // namespace

// Filled once, at static initialization, by the constexpr builder.
const std::array<quint16, 256> ota_protocol::CRC16_TABLE = make_crc16_table();

QByteArray ota_protocol::get_command(ota_command_type type, ota_flash_row* row)
{
    switch (type) {
    case OTA_CMDTYPE_ENTERBOOTLDRCMD:
        return command_enterBootloader();
    case OTA_CMDTYPE_EXITBOOTLDRCMD:
        return command_exitBootloader();
    case OTA_CMDTYPE_VERIFYFLASHCMD:
        return command_verifyChecksum();
    case OTA_CMDTYPE_PRGROWSENDDATACMD:
        // The three row commands need the row whose packets they send; the other commands ignore
        // `row`.
        if (!row)
            throw model_exception<me_ota_row_missing>(QStringLiteral("PRGROWSNDDATA must have valid flashrow ptr"));
        return row->pkg_programRowSendDataCmd();
    case OTA_CMDTYPE_PRGROWCMD:
        if (!row)
            throw model_exception<me_ota_row_missing>(QStringLiteral("PRGROW must have valid flashrow ptr"));
        return row->pkg_programRowCmd();
    case OTA_CMDTYPE_VERIFYROWCMD:
        if (!row)
            throw model_exception<me_ota_row_missing>(QStringLiteral("VERIFYROW must have valid flashrow ptr"));
        return row->pkg_verifyRowCmd();
    default:
        break;
    }
    // Any type without a case ends here, logged by name and thrown as unknown.
    qCritical().noquote() << "ota_protocol get_command() for invalid ota_cmd_type: "
                                 + enum_name<ota_command_type>(type);
    throw model_exception<me_ota_command_unknown>(QStringLiteral("cmd id not found:") + QString::number(int(type)));
}

QByteArray ota_protocol::command_enterBootloader()
{
    return packet_without_data(code_enter_bootloader);
}

QByteArray ota_protocol::command_exitBootloader()
{
    return packet_without_data(code_exit_bootloader);
}

QByteArray ota_protocol::command_verifyChecksum()
{
    return packet_without_data(code_verify_flash);
}

quint16 ota_protocol::checksum_2scompl(unsigned int len, QByteArray data)
{
    // Only existing bytes are summed, so a `len` past the end counts the whole array.
    const unsigned int n = qMin(len, unsigned(data.size()));
    quint16 sum = 0;
    for (unsigned int i = 0; i < n; ++i)
        sum = quint16(sum + byte_at(data, int(i)));
    // Example: bytes summing to 0x0123 give 0xFEDD, so bytes plus checksum total 0 modulo 0x10000;
    // a sum of 0 gives 0.
    return quint16(0x10000 - sum);
}

QByteArray ota_protocol::packet_head(char code, quint16 length)
{
    QByteArray packet;
    // The length counts data bytes only, low byte first: 256 is written as 0x00, then 0x01.
    packet.append(start_of_packet);
    packet.append(code);
    packet.append(char(length & 0xFF));
    packet.append(char(length >> 8));
    return packet;
}

void ota_protocol::finish_packet(QByteArray& packet)
{
    // The sum covers start byte, code, length and data; the end byte comes after it and is not
    // summed.
    const quint16 sum = checksum_2scompl(unsigned(packet.size()), packet);
    packet.append(char(sum & 0xFF));
    packet.append(char(sum >> 8));
    packet.append(end_of_packet);
}

bool ota_protocol::parse_response_valid(ota_command_type type, QByteArray* reply, ota_flash_row* row)
{
    // Only the command types from ENTERBOOTLDRCMD to VERIFYFLASHCMD are accepted; any other is
    // refused.
    if (type < OTA_CMDTYPE_ENTERBOOTLDRCMD || type > OTA_CMDTYPE_VERIFYFLASHCMD) {
        qCritical().noquote() << "invalid CMD type parsed as notification result! "
                                     + enum_name<ota_command_type>(type);
        return false;
    }
    // Exit is accepted without looking at the reply, which may be null.
    if (type == OTA_CMDTYPE_EXITBOOTLDRCMD)
        return true;

    // A null reply becomes empty and is then refused as too small.
    const QByteArray data = reply ? *reply : QByteArray();
    const int len = data.size();
    const int expected = expected_reply_length(type);
    // Checked before the first and last bytes are read, so those reads stay in range.
    if (len <= 4)
        return refuse(QStringLiteral("parse_response_valid response invalid, packet too small: %1").arg(len), data);
    if (data.at(0) != start_of_packet || data.at(len - 1) != end_of_packet)
        return refuse(QStringLiteral("parse_response_valid response invalid, no start/stop byte found %1").arg(len), data);
    if (len != expected)
        return refuse(QStringLiteral("parse_response_valid response invalid size, expected %1 - have %2").arg(expected).arg(len),
                      data);

    // The received checksum sits low byte first, just before the end byte, and covers every byte
    // before it.
    const quint16 received = quint16(byte_at(data, len - 3) + 256 * byte_at(data, len - 2));
    const quint16 calculated = checksum_2scompl(unsigned(len - 3), data);
    if (received != calculated)
        return refuse(QStringLiteral("parse_response_valid response invalid, XSUM error. Received %1 Calculated %2")
                          .arg(QString::number(received, 16).toUpper(), QString::number(calculated, 16).toUpper()),
                      data);

    // In a reply, the byte at the command code's position holds the status.
    const quint8 status = byte_at(data, 1);
    if (status != OTA_SCODE_SUCCESS)
        return refuse(QStringLiteral("response status code error! code: ") + enum_name<ota_status_code>(status), data);

    // The single data byte of the verify-flash reply must be 1.
    if (type == OTA_CMDTYPE_VERIFYFLASHCMD && byte_at(data, 4) != 1)
        return refuse(QStringLiteral("response RESULT code error! expected 1 got %1").arg(byte_at(data, 4)), data);

    if (type == OTA_CMDTYPE_ENTERBOOTLDRCMD) {
        // Bytes 4 to 7 are read high byte first, unlike lengths and checksums, and byte 8 is the
        // revision.
        const quint32 silicon_id = quint32(byte_at(data, 4)) << 24 | quint32(byte_at(data, 5)) << 16
            | quint32(byte_at(data, 6)) << 8 | byte_at(data, 7);
        qCDebug(lc_devices).noquote() << QStringLiteral("Entered Bootloader, Sil.ID: %1 Sil.Rev: %2")
                                  .arg(QString::number(silicon_id, 16).toUpper())
                                  .arg(byte_at(data, 8));
    } else if (type == OTA_CMDTYPE_VERIFYROWCMD && row) {
        // the device answers with the low byte of the sum over the row's
        // bytes; only logged, the reply is accepted either way
        const quint8 expect = quint8(row->get_line_checksum() + row->get_array_id() + row->get_row_id_high()
                                     + row->get_row_id_low() + 0x00 + 0x01);
        qCDebug(lc_devices).noquote() << QStringLiteral("VERIFY CHECKSUM ::\n XSUM expect/receive: %1 ?= %2")
                                  .arg(QString::number(byte_at(data, 4), 16), QString::number(expect, 16));
    }
    return true;
}

quint16 ota_protocol::checksum_crc16(const QByteArray& data)
{
    quint16 crc = 0;
    // Table-driven, starting from 0 and taking the bytes in order; empty data gives 0.
    for (const char c : data)
        crc = quint16((crc >> 8) ^ CRC16_TABLE[(crc ^ quint8(c)) & 0xFF]);
    return crc;
}

quint32 ota_protocol::checksum_vyrow(const QByteArray& data)
{
    // A plain 32-bit sum of unsigned byte values: bytes 0xFF and 0x01 give 0x100.
    quint32 sum = 0;
    for (const char c : data)
        sum += quint8(c);
    return sum;
}

quint32 ota_protocol::int_bytewise_swap(quint32 value)
{
    // Reverses the four bytes: 0x11223344 becomes 0x44332211.
    return (value >> 24) | ((value >> 8) & 0xFF00) | ((value << 8) & 0xFF0000) | (value << 24);
}

ota_protocol::ota_status_code ota_protocol::parse_statuscode(const QByteArray& reply)
{
    // Reads byte 1 without checking framing or checksum; a reply shorter than 2 bytes gives
    // OTA_SCODE_EUNK.
    return reply.size() < 2 ? OTA_SCODE_EUNK : ota_status_code(byte_at(reply, 1));
}
