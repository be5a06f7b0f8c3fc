#pragma once

// Memory figures of the running process, as the benchmarks report them: the
// resident set and the heap in use (small blocks and blocks mapped on their own).

#include <QByteArray>
#include <QFile>

#include <malloc.h>

namespace memfigures {

inline double rss_mb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

inline double heap_bytes()
{
    const struct mallinfo2 mi = mallinfo2();
    return double(mi.uordblks + mi.hblkhd);
}

inline double heap_mb()
{
    return heap_bytes() / 1048576;
}

} // namespace memfigures
