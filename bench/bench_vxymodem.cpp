// Throughput of the YModem sender: a 256 KiB file to the simulated Vexamet and
// to lrzsz's rb over a pty, at pacing factors 1 and 0.01, beside lrzsz's own
// sz --ymodem sending the same file to rb across a pty.
#include "support/vexametsim.h"
#include "support/vxfdchannel.h"
#include "support/vxptypeer.h"

#include "devices/port/vx_portfactory.h"
#include "devices/vexamet/vexametexception.h"
#include "devices/vexamet/vx_connection.h"
#include "devices/vexamet/ymodem.h"
#include "model/pacing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <poll.h>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Both the file's length and the divisor of every throughput figure, so a figure is KiB per second
// of this file.
const int size = 256 * 1024;

double send_with_link(const QString& path, bool to_rb, double factor)
{
    // Sets the pacing factor for the whole process, so each call also sets it for the calls after
    // it.
    pacing::set_factor(factor);
    vexametsim sim;
    sim.install();
    QTemporaryDir target;
    vxptypeer peer;
    if (to_rb) {
        peer.start(QStandardPaths::findExecutable(QStringLiteral("rb")), {QStringLiteral("-q")}, target.path());
        const int master = peer.take_master();
        // Links made after this get a channel attached to rb's pty master; in main the simulator
        // runs come first, and this maker is not cleared here.
        vx_portfactory::set_channel_maker([master](QObject* parent) {
            return new vxfdchannel(parent, [master](vxfdchannel* c) { c->attach(master); });
        });
    }
    vx_connection link(nullptr, QBluetoothDeviceInfo(QBluetoothAddress(QStringLiteral("00:18:DA:00:00:01")), "VX", 0));
    QSignalSpy ready(&link, &vx_connection::io_ready);
    link.init(true);
    // For rb the send waits up to 10 s for the pty to become readable, so it does not start before
    // rb is listening.
    if (!ready.wait(5000) || (to_rb && !peer.wait_readable(10000)))
        return -1;
    QElapsedTimer t;
    t.start();
    try {
        YModem(nullptr, &link, path, QString()).transfer();
    } catch (const vexametexception& e) {
        std::fprintf(stderr, "failed: %s\n", qPrintable(e.message));
        return -1;
    }
    // Waiting for rb to exit counts its handling of the end of the transfer too.
    if (to_rb)
        peer.wait_exit(10000);
    // For example, 256 KiB in 2,000 ms gives 256 / 2 = 128 KiB/s.
    return size / 1024.0 / (t.elapsed() / 1000.0);
}

// sz and rb each on the slave side of its own pty; the two masters are joined
double sz_to_rb(const QString& path)
{
    QTemporaryDir target;
    vxptypeer receiver;
    vxptypeer sender;
    receiver.start(QStandardPaths::findExecutable(QStringLiteral("rb")), {QStringLiteral("-q")}, target.path());
    const int a = receiver.take_master();
    QElapsedTimer t;
    // The clock starts before sz is launched, so sz's start-up counts, while rb's does not.
    t.start();
    sender.start(QStandardPaths::findExecutable(QStringLiteral("sz")), {QStringLiteral("--ymodem"), QStringLiteral("-q"), path},
                 target.path());
    const int b = sender.take_master();
    std::atomic<bool> done{false};
    std::thread bridge([&] {
        char buf[4096];
        while (!done) {
            // The 50 ms poll timeout lets the loop look at done again even when neither side sends
            // anything.
            pollfd p[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
            if (::poll(p, 2, 50) <= 0)
                continue;
            for (int i = 0; i < 2; ++i) {
                if (!(p[i].revents & POLLIN))
                    continue;
                const ssize_t n = ::read(p[i].fd, buf, sizeof buf);
                // A failed write only leaves the inner loop; the bridge keeps polling until done
                // is set.
                if (n > 0 && ::write(p[1 - i].fd, buf, size_t(n)) < 0)
                    break;
            }
        }
    });
    // The time is taken when rb exits, at the end of the receiving side.
    receiver.wait_exit(120000);
    const qint64 ms = t.elapsed();
    sender.wait_exit(5000);
    // done is set only after sz has exited, so the bridge still forwards sz's last bytes.
    done = true;
    bridge.join();
    ::close(a);
    ::close(b);
    return size / 1024.0 / (ms / 1000.0);
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("image.bin"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QByteArray bytes(size, 0);
    // The same formula as write_image with seed 0, so both files of bytes are built alike.
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + i / 1021) & 0xFF);
    f.write(bytes);
    f.close();

    std::printf("sender -> simulator, pacing 1:    %8.1f KiB/s\n", send_with_link(path, false, 1.0));
    std::printf("sender -> simulator, pacing 0.01: %8.1f KiB/s\n", send_with_link(path, false, 0.01));
    std::printf("sender -> rb, pacing 1:           %8.1f KiB/s\n", send_with_link(path, true, 1.0));
    std::printf("sender -> rb, pacing 0.01:        %8.1f KiB/s\n", send_with_link(path, true, 0.01));
    std::printf("sz --ymodem -> rb (baseline):     %8.1f KiB/s\n", sz_to_rb(path));
    return 0;
}
