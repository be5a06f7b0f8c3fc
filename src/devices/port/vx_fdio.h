#pragma once

#include <QByteArray>

// Blocking-free reads and bounded writes on a connected stream descriptor,
// shared by the descriptor-based byte channels.
namespace vx_fdio {

// writes all bytes, waiting while the descriptor is full; the count written, -1 when none
qint64 write_all(int fd, const QByteArray& bytes);
// true when bytes (or the peer's end) are readable within ms
bool wait_readable(int fd, int ms);
// every byte readable now; sets closed when the peer has gone
QByteArray read_available(int fd, bool& closed);

}
