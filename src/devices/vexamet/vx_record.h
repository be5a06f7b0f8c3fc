#pragma once

#include <QString>
#include <QStringList>

// The layout shared by the device's record lines: a result code, one blank,
// then fields separated by ";".
namespace vx_record {

inline const QString success = QStringLiteral("0x00005000");

// the fields after the first blank, padded with empty texts to at least n
QStringList fields(const QString& line, int n);

}
