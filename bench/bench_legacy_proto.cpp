// Reading a full measurement list of 10,000 rows (answer 1262) into a packet,
// beside the same bytes split at line feeds and "|" with the Base64 fields
// decoded as the baseline.
#include "legacy/protocol/packet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QStringList>

#include <cstdio>

namespace {

// Ten thousand rows in the answer, and ten rounds per reader, whose times are averaged.
const int k_rows = 10000;
const int k_rounds = 10;

// Builds each row from 12 fields joined by "|": the fields at indices 3, 10 and 11 are Base64 and
// the others plain digits. A final "OK" line closes the answer.
QByteArray answer()
{
    QByteArray out;
    for (int i = 1; i <= k_rows; ++i) {
        out += QByteArray::number(i) + '|' + QByteArray::number(1 + i % 100) + "|1700000000|"
               + QByteArray("VX-20-").append(QByteArray::number(i)).toBase64() + "|12|3|7.456|7.2|7.6|1700000100|"
               + QByteArray("Operator Name").toBase64() + '|'
               + QByteArray("comment on the measurement ").append(QByteArray::number(i)).toBase64() + '\n';
    }
    return out + "OK\n";
}

// the baseline: split and decode, without the reader's rules
QList<QStringList> split_decode(const QByteArray& bytes)
{
    QList<QStringList> rows;
    // The line feed after "OK" leaves an empty last piece, which the next check skips along with
    // "OK".
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.isEmpty() || line == "OK")
            continue;
        const QList<QByteArray> fields = line.split('|');
        QStringList row;
        row.reserve(fields.size());
        for (int k = 0; k < fields.size(); ++k)
            row << QString::fromUtf8(k == 3 || k >= 10 ? QByteArray::fromBase64(fields.at(k)) : fields.at(k));
        rows << row;
    }
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray bytes = answer();
    const packet request(PT_GET_MEASUREMENTS_WITH_ID);

    QElapsedTimer t;
    t.start();
    int rows = 0;
    for (int r = 0; r < k_rounds; ++r)
        rows += split_decode(bytes).size();
    // Nanoseconds over all rounds, turned into mean milliseconds per round.
    const double baseline = double(t.nsecsElapsed()) / 1e6 / k_rounds;

    t.restart();
    int parsed = 0;
    for (int r = 0; r < k_rounds; ++r)
        parsed += packet(request, bytes).lists.size();
    const double reader = double(t.nsecsElapsed()) / 1e6 / k_rounds;

    std::printf("answer of %d rows, %d bytes, mean of %d rounds\n", k_rows, int(bytes.size()), k_rounds);
    std::printf("  split and Base64 decode (baseline): %8.2f ms (%d rows)\n", baseline, rows / k_rounds);
    std::printf("  packet reading the answer:          %8.2f ms (%d rows)\n", reader, parsed / k_rounds);
    // Exits with 1 when the reader and the baseline counted different rows, so a mismatch fails
    // the run.
    return rows == parsed ? 0 : 1;
}
