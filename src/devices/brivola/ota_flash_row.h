#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// One flash row of a cyacd firmware file, parsed from its line
//   ":" array id (2) | row number high, low (4) | data length (4) | data | line checksum (2)
// and the three bootloader packets that carry it.
class ota_flash_row : public QObject
{
    Q_OBJECT

public:
    // data bytes of every row, and how they are split between the packets
    static constexpr int row_size = 256;
    static constexpr int send_data_bytes = 133;

    // Parses `line`; throws model_exception 9 when it is malformed.
    ota_flash_row(QObject* parent, QString line);

    quint8 get_array_id() const { return m_array_id; }
    quint8 get_row_id_low() const { return m_row_id_low; }
    quint8 get_row_id_high() const { return m_row_id_high; }
    quint8 get_line_checksum() const { return m_line_checksum; }

    // send row data: the first 133 data bytes (140 bytes)
    QByteArray pkg_programRowSendDataCmd() const;
    // program row: array id, row number low and high, data bytes 133 to 255 (133 bytes)
    QByteArray pkg_programRowCmd() const;
    // verify row: array id, row number low and high (10 bytes)
    QByteArray pkg_verifyRowCmd() const;

private:
    // the data bytes `from` up to `to` (exclusive); throws model_exception 9
    // when the data text does not hold them as hexadecimal digit pairs
    QByteArray data_bytes(int from, int to) const;

    quint8 m_array_id = 0;
    quint8 m_row_id_low = 0;
    quint8 m_row_id_high = 0;
    quint8 m_line_checksum = 0;
    QString m_data;
};
