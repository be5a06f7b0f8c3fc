#pragma once

#include <QByteArray>
#include <QString>

// Synthetic cyacd firmware files for the bootloader tests.
namespace cyacd_fixture {

// a 12-character header line
QString header();
// 256 data bytes that differ from row to row
QByteArray row_data(int seed);
// ":" array id, row number (high, low), length 0100, the data as hex digits
// and the line checksum
QString row_line(quint8 array_id, quint16 row, const QByteArray& data);
// the header and `rows` rows (array 0, rows 0, 1, ...), each line ended by `eol`
QByteArray file(int rows, const char* eol = "\n");
// the bytes of a hex text that may hold blanks ("01 38 00")
QByteArray bytes(const char* hex);
// true when `packet` is framed: start byte, end byte, and a checksum over the
// bytes before it such that all bytes up to it sum to 0 modulo 65536
bool framed(const QByteArray& packet);

} // namespace cyacd_fixture
