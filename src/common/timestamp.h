#pragma once

#include <QDateTime>
#include <QString>

// Log-line prefix "[HH:mm:ss zzz] " of the given local time (now by default).
QString timestamp(const QDateTime& at = QDateTime());
// File-name time "dd-MM-yyyy_HH-mm-ss" of the given local time (now by default).
QString dtimestamp(const QDateTime& at = QDateTime());
