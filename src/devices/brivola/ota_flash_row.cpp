#include "ota_flash_row.h"

#include "devices/brivola/ota_protocol.h"
#include "model/model_exception.h"

namespace {

constexpr char code_send_row_data = 0x37;
constexpr char code_program_row = 0x39;
constexpr char code_verify_row = 0x3A;

int hex_digit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The byte written as two hex digits at `pos`; false when the text is too
// short there or a digit is not hexadecimal.
bool hex_byte_at(const QString& text, int pos, quint8* value)
{
    if (pos < 0 || pos + 2 > text.size())
        return false;
    const int high = hex_digit(text.at(pos));
    const int low = hex_digit(text.at(pos + 1));
    if (high < 0 || low < 0)
        return false;
    *value = quint8(high << 4 | low);
    return true;
}

// Decodes the bytes `from` up to `to` (exclusive) of a hex text into `out`
// (when given); false when a pair is missing or not hexadecimal.
bool decode_hex(const QString& text, int from, int to, QByteArray* out)
{
    if (out)
        out->reserve(to - from);
    for (int i = from; i < to; ++i) {
        quint8 value = 0;
        if (!hex_byte_at(text, 2 * i, &value))
            return false;
        if (out)
            out->append(char(value));
    }
    return true;
}

[[noreturn]] void invalid_row(const char* what, const QString& line)
{
    throw model_exception<me_flash_row_invalid>(QLatin1String(what) + line);
}

} // namespace

ota_flash_row::ota_flash_row(QObject* parent, QString line)
    : QObject(parent)
{
    if (line.isEmpty() || line.at(0) != QLatin1Char(':'))
        throw model_exception<me_flash_row_invalid>(line);
    QString rest = line.mid(1);

    if (!hex_byte_at(rest, rest.size() - 2, &m_line_checksum))
        invalid_row("row_file_checksum invalid for line ", line);
    rest.chop(2);
    if (!hex_byte_at(rest, 0, &m_array_id))
        invalid_row("array_id invalid for line ", line);
    if (!hex_byte_at(rest, 2, &m_row_id_high) || !hex_byte_at(rest, 4, &m_row_id_low))
        invalid_row("row_id invalid for line ", line);
    // the four digits after the row number are the data length, always 256 bytes
    m_data = rest.mid(10);

    // Refuse a row whose data would fail or be cut short when it is sent, so
    // that a damaged file is rejected before the device's flash is touched.
    if (m_data.size() != 2 * row_size || !decode_hex(m_data, 0, row_size, nullptr))
        invalid_row("data invalid for line ", line);
}

QByteArray ota_flash_row::data_bytes(int from, int to) const
{
    QByteArray bytes;
    if (!decode_hex(m_data, from, to, &bytes))
        invalid_row("data invalid for line ", m_data);
    return bytes;
}

QByteArray ota_flash_row::pkg_programRowSendDataCmd() const
{
    QByteArray packet = ota_protocol::packet_head(code_send_row_data, send_data_bytes);
    packet.append(data_bytes(0, send_data_bytes));
    ota_protocol::finish_packet(packet);
    return packet;
}

QByteArray ota_flash_row::pkg_programRowCmd() const
{
    QByteArray packet = ota_protocol::packet_head(code_program_row, 3 + row_size - send_data_bytes);
    packet.append(char(m_array_id));
    packet.append(char(m_row_id_low));
    packet.append(char(m_row_id_high));
    packet.append(data_bytes(send_data_bytes, row_size));
    ota_protocol::finish_packet(packet);
    return packet;
}

QByteArray ota_flash_row::pkg_verifyRowCmd() const
{
    QByteArray packet = ota_protocol::packet_head(code_verify_row, 3);
    packet.append(char(m_array_id));
    packet.append(char(m_row_id_low));
    packet.append(char(m_row_id_high));
    ota_protocol::finish_packet(packet);
    return packet;
}
