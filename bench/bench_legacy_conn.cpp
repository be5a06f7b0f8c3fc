// A multi-line answer of 10,000 rows (about 2 MB) read with readMultiLine over
// loopback, beside a raw socket read of the same bytes as the baseline, in TLS
// and in plain TCP.
#include "legacy/protocol/cloudconnection.h"
#include "legacy/protocol/cloudconnectionsettings.h"
#include "support/legacycloudserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSslConfiguration>
#include <QSslSocket>

#include <cstdio>

namespace {

const int k_rows = 10000;
const int k_timeout_ms = 30000;

// Each row is the row number, then "|1700000000|", then a 176-character Base64 filler (130 bytes
// encoded), then "|12|3|7.456|" and a newline. That is about 206 bytes a row, about 2 MB for
// 10,000 rows, ending with "OK\n".
QByteArray answer()
{
    QByteArray out;
    const QByteArray filler = QByteArray(130, 'x').toBase64();
    for (int i = 1; i <= k_rows; ++i)
        out += QByteArray::number(i) + "|1700000000|" + filler + "|12|3|7.456|\n";
    return out + "OK\n";
}

// the same request and answer over a bare socket: read until the closing line
qint64 raw_read(const legacycloudserver& server, bool tls)
{
    QSslSocket s;
    if (tls) {
        QSslConfiguration conf = s.sslConfiguration();
        conf.setCaCertificates({server.certificate()});
        conf.setPeerVerifyMode(QSslSocket::VerifyNone);
        s.setSslConfiguration(conf);
        s.connectToHostEncrypted(QStringLiteral("127.0.0.1"), server.port());
        if (!s.waitForEncrypted(k_timeout_ms))
            return -1;
    } else {
        s.connectToHost(QStringLiteral("127.0.0.1"), server.port());
        if (!s.waitForConnected(k_timeout_ms))
            return -1;
    }
    s.write("7|\n");
    s.waitForBytesWritten(k_timeout_ms);
    QByteArray got;
    // Reads until the buffer ends with the last row's newline followed by "OK\n". A
    // waitForReadyRead timeout returns -1, which makes run report failure.
    while (!got.endsWith("\nOK\n")) {
        if (s.bytesAvailable() <= 0 && !s.waitForReadyRead(k_timeout_ms))
            return -1;
        got += s.readAll();
    }
    // Returns the byte count, which run compares with the size of the prepared answer.
    return got.size();
}

qint64 line_read(const legacycloudserver& server)
{
    // Connects, sends the same request as raw_read, and reads through readMultiLine. The size of
    // the result is compared with the answer in run.
    cloudconnection c(QStringLiteral("127.0.0.1"), server.port(), k_timeout_ms);
    c.sock_connect();
    c.writeByteArray("7|\n");
    return c.readMultiLine().size();
}

bool run(bool tls, const QByteArray& bytes)
{
    legacycloudserver server;
    if (!server.start(tls ? legacycloudserver::mode::tls : legacycloudserver::mode::plain)) {
        std::fprintf(stderr, "server: %s\n", qPrintable(server.error()));
        return false;
    }
    cloudconnectionsettings s;
    s.pinned_certificate = tls ? server.certificate() : QSslCertificate();
    s.allow_plain = !tls;
    // Settings are made current before any connection. In TLS the server's certificate is pinned;
    // in plain mode plain connections are allowed.
    cloudconnectionsettings::set_current(s);
    // a first round warms up both sides; the second is reported
    qint64 raw = 0;
    qint64 lines = 0;
    double raw_ms = 0;
    double line_ms = 0;
    for (int round = 0; round < 2; ++round) {
        // Two replies are queued each round, one for raw_read and one for line_read, which run in
        // that order.
        server.add_reply(bytes);
        server.add_reply(bytes);
        QElapsedTimer t;
        t.start();
        raw = raw_read(server, tls);
        raw_ms = double(t.nsecsElapsed()) / 1e6;
        t.restart();
        lines = line_read(server);
        line_ms = double(t.nsecsElapsed()) / 1e6;
    }

    std::printf("%s, %d rows, %d bytes\n", tls ? "TLS" : "plain TCP", k_rows, int(bytes.size()));
    std::printf("  raw socket read (baseline): %8.2f ms (%lld bytes)\n", raw_ms, raw);
    std::printf("  readMultiLine:              %8.2f ms (%lld bytes)\n", line_ms, lines);
    // Succeeds only if both reads returned exactly the answer's size. A -1 from a timeout fails
    // the check.
    return raw == bytes.size() && lines == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    const QByteArray bytes = answer();
    // && short-circuits, so the plain TCP run happens only if the TLS run succeeded.
    const bool ok = run(true, bytes) && run(false, bytes);
    return ok ? 0 : 1;
}
