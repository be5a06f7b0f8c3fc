// Reads a counted answer of 10,000 measurement lines through the serial link
// and parses them, beside splitting the same bytes read from a socketpair.
#include "support/vexametsim.h"

#include "devices/vexamet/h2omeasurement.h"
#include "devices/vexamet/vx_connection.h"
#include "devices/vexamet/vx_request.h"
#include "model/pacing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <cstdio>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Pacing factor 0.01 shortens the link's paced pauses, so the link figure is mostly reading
    // and parsing.
    pacing::set_factor(0.01);
    const int n = 10000;

    vexametsim sim(vexametsim::empty);
    vexametsim::device d = sim.state();
    // The baseline bytes are built next to the simulator's list: a header line with the count n,
    // then one line per measurement, each ended by "\r\n".
    QByteArray raw = "0x00005000 " + QByteArray::number(n) + "\r\n";
    for (int i = 0; i < n; ++i) {
        // The first field starts at 1477000000 and rises by one per line, so no two of the 10,000
        // lines are alike; the modulo fields only vary the text.
        const QString m = QStringLiteral("%1;%2;421;194;7.%3;7.20;7.60").arg(1477000000 + i).arg(i % 20).arg(i % 100);
        d.measurements.append(m);
        raw += "0x00005000 " + m.toLatin1() + "\r\n";
    }
    sim.set_state(d);
    sim.install();

    vx_connection link(nullptr, QBluetoothDeviceInfo(QBluetoothAddress(QStringLiteral("00:18:DA:00:00:01")), "VX", 0));
    QSignalSpy ready(&link, &vx_connection::io_ready);
    link.init(true);
    if (!ready.wait(5000))
        return 1;

    QElapsedTimer t;
    t.start();
    // The request finishes inside its constructor, since r.lines is read right after; the timer
    // covers the request, the reading and the parsing.
    vx_request r(&link, QStringLiteral("h2ogmd"), 5000, QStringLiteral("0"), true, true);
    std::vector<h2omeasurement> parsed;
    parsed.reserve(r.lines.size());
    for (const QString& line : r.lines)
        parsed.emplace_back(line);
    const qint64 link_ms = t.elapsed();

    int fds[2];
    ::socketpair(AF_UNIX, SOCK_STREAM, 0, fds);
    t.restart();
    // The writer runs on its own thread because a single thread would block once the socket buffer
    // filled with nobody reading; closing fds[1] makes read return 0 and ends the loop.
    std::thread writer([&] {
        ::write(fds[1], raw.constData(), size_t(raw.size()));
        ::close(fds[1]);
    });
    QByteArray got;
    char chunk[8192];
    ssize_t k;
    while ((k = ::read(fds[0], chunk, sizeof chunk)) > 0)
        got.append(chunk, int(k));
    const QList<QByteArray> split = got.split('\n');
    const qint64 raw_ms = t.elapsed();
    writer.join();
    ::close(fds[0]);

    std::printf("link: %d lines read and parsed in %lld ms (includes the 1 ms paced request pause)\n",
                int(parsed.size()), link_ms);
    // The trailing '\n' leaves one empty part after the split: the header plus 10,000 lines give
    // 10,002 parts, printed as 10,001.
    std::printf("baseline: %d lines read from a socketpair and split in %lld ms\n", int(split.size()) - 1, raw_ms);
    return 0;
}
