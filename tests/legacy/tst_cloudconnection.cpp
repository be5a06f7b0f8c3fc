/*
 * Runs cloudconnection's blocking reads and writes against a loopback legacycloudserver and checks
 * which cloud_exception kind each failure raises. Most tests run twice, over TLS and plain,
 * through the shared modes() rows. Each test calls serve() to start a fresh server and install
 * matching current settings, either the server's pinned certificate or the plain opt-in, and
 * open() then connects. init and cleanup reset the process-wide settings and application proxy so
 * nothing carries into the next test. Socket factories in the settings inject connect failures
 * without any name lookup, and logcapture checks what reaches the log.
 */
#include "legacy/cloud_exception.h"
#include "legacy/protocol/cloudconnection.h"
#include "legacy/protocol/cloudconnectionsettings.h"
#include "legacy/protocol/packet.h"
#include "support/legacycloudserver.h"
#include "support/logcapture.h"

#include <QNetworkProxy>
#include <QSslSocket>
#include <QTcpServer>
#include <QtTest>

#include <memory>

using fault = legacycloudserver::fault;
using link = legacycloudserver::mode;

// Lets the QTest data columns and QFETCH carry the server mode enum.
Q_DECLARE_METATYPE(legacycloudserver::mode)

namespace {

// A socket whose connect fails at once with the given error, as a failed host
// look-up or an unreachable network does, without asking any name service.
class failing_socket : public QSslSocket
{
public:
    // Keeps the error that every later connect attempt reports.
    failing_socket(QAbstractSocket::SocketError error, QObject* parent)
        : QSslSocket(parent)
        , m_error(error)
    {
    }

    using QSslSocket::connectToHost;
    // Opens nothing and only records m_error, so the socket stays unconnected with that error;
    // connect_failures expects cloudconnection to map each error to one kind.
    void connectToHost(const QString&, quint16, OpenMode, NetworkLayerProtocol) override
    {
        setSocketError(m_error);
        setErrorString(QStringLiteral("injected failure"));
    }

private:
    QAbstractSocket::SocketError m_error;
};

// kind of the cloud_exception that f throws, -1 when it throws none
template <typename F>
int kind_of(F f)
{
    // Returns the kind as an int so it can be compared with int(CET_...) values; exceptions of
    // other types pass through.
    try {
        f();
    } catch (const cloud_exception& e) {
        return int(e.type());
    }
    return -1;
}

// Default read timeout of 10 s, long enough that a wait this long means a test hung;
// host_closing_mid_line also uses it as the upper bound for a read that must not wait.
const unsigned int wait_ms = 10000;

} // namespace

// The blocking line transport against the loopback legacy cloud server.
class tst_cloudconnection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void two_lines_in_one_chunk_data() { modes(); }
    void two_lines_in_one_chunk();
    void line_in_three_chunks_data() { modes(); }
    void line_in_three_chunks();
    void host_closing_mid_line_data() { modes(); }
    void host_closing_mid_line();
    void host_closing_without_a_word_data();
    void host_closing_without_a_word();
    void nul_byte_closes_the_link_data();
    void nul_byte_closes_the_link();
    void read_on_never_opened_connection();
    void multi_line_answer_data() { modes(); }
    void multi_line_answer();
    void write_line_data() { modes(); }
    void write_line();
    void bytes_come_back_as_received_data() { modes(); }
    void bytes_come_back_as_received();
    void stall_times_out_data() { modes(); }
    void stall_times_out();
    void overlong_line_is_a_protocol_error();
    void connect_failures_data();
    void connect_failures();
    void refused_and_proxy_failures_data();
    void refused_and_proxy_failures();
    void other_certificate_receives_nothing();
    void unpinned_self_signed_host_is_refused();
    void plain_server_needs_the_opt_in();
    void log_holds_no_request_or_answer_bytes();

private:
    static void modes();
    // starts the server in the mode of the current data row and points the
    // settings at it (pin in TLS, the plain opt-in otherwise)
    legacycloudserver& serve(link m);
    legacycloudserver& serve();
    std::unique_ptr<cloudconnection> open(unsigned int timeout_ms = wait_ms);

    std::unique_ptr<legacycloudserver> m_server;
};

void tst_cloudconnection::initTestCase()
{
    // Every tls row needs a working TLS backend, so the whole run stops without one.
    QVERIFY2(QSslSocket::supportsSsl(), "the TLS library is missing");
}

void tst_cloudconnection::init()
{
    // Starts each test from default settings, so a pin, plain opt-in or socket factory left by an
    // earlier test cannot leak in.
    cloudconnectionsettings::set_current(cloudconnectionsettings());
}

void tst_cloudconnection::cleanup()
{
    // The server goes first, then the settings and the application proxy that
    // refused_and_proxy_failures may have changed.
    m_server.reset();
    cloudconnectionsettings::set_current(cloudconnectionsettings());
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

// Shared data rows: one "tls" and one "plain" value in the "mode" column that serve() fetches.
void tst_cloudconnection::modes()
{
    QTest::addColumn<link>("mode");
    QTest::newRow("tls") << link::tls;
    QTest::newRow("plain") << link::plain;
}

legacycloudserver& tst_cloudconnection::serve(link m)
{
    // Assigning the new server destroys any earlier one; without a server no check can run, so a
    // failed start aborts.
    m_server = std::make_unique<legacycloudserver>();
    if (!m_server->start(m))
        qFatal("legacy cloud server: %s", qPrintable(m_server->error()));
    cloudconnectionsettings s;
    // TLS uses the server's own certificate as the pin; plain needs the explicit opt-in.
    if (m == link::tls)
        s.pinned_certificate = m_server->certificate();
    else
        s.allow_plain = true;
    cloudconnectionsettings::set_current(s);
    return *m_server;
}

legacycloudserver& tst_cloudconnection::serve()
{
    // Only tests whose data has a "mode" column may call this overload.
    QFETCH(link, mode);
    return serve(mode);
}

std::unique_ptr<cloudconnection> tst_cloudconnection::open(unsigned int timeout_ms)
{
    // sock_connect throws a cloud_exception on failure, so a test that cannot connect ends there.
    auto c = std::make_unique<cloudconnection>(QStringLiteral("127.0.0.1"), m_server->port(), timeout_ms);
    c->sock_connect();
    return c;
}

void tst_cloudconnection::two_lines_in_one_chunk()
{
    // Both lines arrive in a single reply.
    serve().add_reply("OK|1\nOK|2\n");
    auto c = open();
    c->writeByteArray(packet(PT_GET_TIMESTAMP).build());
    QCOMPARE(c->readLine(), QByteArray("OK|1\n"));
    // the second line is served from what the first read brought, even with the
    // link closed
    c->sock_disconnect();
    QCOMPARE(c->readLine(), QByteArray("OK|2\n"));
    QCOMPARE(kind_of([&] { c->readLine(); }), int(CET_NOT_OPEN));
}

void tst_cloudconnection::line_in_three_chunks()
{
    // The 23-byte line is sent in three pieces 60 ms apart, so readLine has to wait across several
    // arrivals and join them.
    legacycloudserver::reply r;
    r.bytes = "OK|1700000000|abcdefgh\n";
    r.how = fault::split;
    r.chunks = 3;
    r.delay_ms = 60;
    serve().add_reply(r);
    auto c = open();
    QSignalSpy io(c.get(), &cloudconnection::onDataIO);
    c->writeByteArray(packet(PT_GET_TIMESTAMP).build());
    QCOMPARE(c->readLine(), r.bytes);
    // onDataIO fires for the write and once for the complete line, not once per piece, and its
    // argument is the line's byte count, 23.
    QCOMPARE(io.count(), 2); // the write and the one line
    QCOMPARE(io.last().first().toUInt(), unsigned(r.bytes.size()));
}

void tst_cloudconnection::host_closing_mid_line()
{
    // close_after makes the server close the link right after sending "1|QQ==\n2|Q".
    serve().add_reply("1|QQ==\n2|Q", fault::close_after);
    auto c = open();
    c->writeByteArray(packet(PT_GET_USERS).build());
    QCOMPARE(c->readLine(), QByteArray("1|QQ==\n"));
    QCOMPARE(c->readLineStr(), QStringLiteral("2|Q")); // the end of the stream ends the line
    // Once the stream has ended, a further read is expected to time out rather than report the
    // link as not open.
    QCOMPARE(kind_of([&] { c->readLine(); }), int(CET_TIMEOUT));

    // a multi-line answer cut off by the host: nothing more comes, no "OK" line
    m_server->add_reply("1|QQ==\n2|Q", fault::close_after);
    // A second connection to the same server gets the second queued reply.
    auto d = open();
    d->writeByteArray(packet(PT_GET_USERS).build());
    QElapsedTimer t;
    t.start();
    QCOMPARE(kind_of([&] { d->readMultiLine(); }), int(CET_TIMEOUT));
    // Finishing well before the 10 s timeout shows that the closed link was noticed and not waited
    // out.
    QVERIFY(t.elapsed() < wait_ms); // a closed link is not waited on
}

void tst_cloudconnection::host_closing_without_a_word_data()
{
    QTest::addColumn<link>("mode");
    QTest::addColumn<bool>("on_connect");
    // -1 means sock_connect must not throw; only the TLS row with a close on connect fails to
    // connect.
    QTest::addColumn<int>("connect_kind");
    QTest::newRow("tls: after the request") << link::tls << false << -1;
    QTest::newRow("plain: after the request") << link::plain << false << -1;
    // a TLS link cannot be set up with a host that closes at once
    QTest::newRow("tls: on connect") << link::tls << true << int(CET_SERVER_OFFLINE);
    QTest::newRow("plain: on connect") << link::plain << true << -1;
}

void tst_cloudconnection::host_closing_without_a_word()
{
    QFETCH(bool, on_connect);
    QFETCH(int, connect_kind);
    legacycloudserver& server = serve();
    // The server closes either at once on connect or after the request, sending an empty reply.
    server.set_close_on_connect(on_connect);
    server.add_reply(QByteArray(), fault::close_after);
    cloudconnection c(QStringLiteral("127.0.0.1"), server.port(), wait_ms);
    QCOMPARE(kind_of([&] { c.sock_connect(); }), connect_kind);
    // A failed connect leaves nothing to read.
    if (connect_kind >= 0)
        return;
    // In the on_connect rows no request is written, because the server has already closed.
    if (!on_connect)
        c.writeByteArray(packet(PT_GET_TIMESTAMP).build());
    // the answer is the end of the stream, once, and then nothing more comes
    QCOMPARE(c.readLine(), QByteArray());
    QCOMPARE(kind_of([&] { c.readLine(); }), int(CET_TIMEOUT));
}

void tst_cloudconnection::nul_byte_closes_the_link_data()
{
    QTest::addColumn<link>("mode");
    QTest::addColumn<QByteArray>("answer");
    // Splitting the literal keeps "\0" and "2" apart, so they are not read as one octal escape.
    // The explicit sizes keep the bytes after the NUL, which the char* constructor would cut off.
    QTest::newRow("tls: in the line") << link::tls << QByteArray("OK|1\0" "2\n", 7);
    QTest::newRow("tls: behind the line feed") << link::tls << QByteArray("OK|1\n\0", 6);
    QTest::newRow("plain: in the line") << link::plain << QByteArray("OK|1\0" "2\n", 7);
    QTest::newRow("plain: behind the line feed") << link::plain << QByteArray("OK|1\nOK\0", 8);
}

void tst_cloudconnection::nul_byte_closes_the_link()
{
    QFETCH(QByteArray, answer);
    serve().add_reply(answer);
    auto c = open();
    c->writeByteArray(packet(PT_GET_TIMESTAMP).build());
    // The NUL makes the read fail even when a complete line comes before it.
    QCOMPARE(kind_of([&] { c->readLine(); }), int(CET_PROTOCOL));
    // the link is closed and nothing of the answer was kept
    QCOMPARE(kind_of([&] { c->readLine(); }), int(CET_NOT_OPEN));
    // Writing on the link the protocol error closed raises CET_NO_INTERNET.
    QCOMPARE(kind_of([&] { c->writeLine(QStringLiteral("x")); }), int(CET_NO_INTERNET));
}

void tst_cloudconnection::read_on_never_opened_connection()
{
    QSslSocket* socket = nullptr;
    cloudconnectionsettings s;
    // The factory hands back the socket it makes so the test can inspect it after the failed
    // reads.
    s.socket_factory = [&socket](QObject* parent) { return socket = new QSslSocket(parent); };
    cloudconnectionsettings::set_current(s);
    // No sock_connect is called, so the socket is never opened; port 1 is never contacted.
    cloudconnection c(QStringLiteral("127.0.0.1"), 1, wait_ms);
    logcapture log(false);
    QCOMPARE(kind_of([&] { c.readLine(); }), int(CET_NOT_OPEN));
    QCOMPARE(kind_of([&] { c.readMultiLine(); }), int(CET_NOT_OPEN));
    QVERIFY(socket);
    // The failed reads must leave the socket untouched: still unconnected, no error set and no
    // warnings logged.
    QCOMPARE(socket->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(socket->error(), QAbstractSocket::UnknownSocketError);
    QCOMPARE(log.warnings(), QStringList()); // not even read while closed
}

void tst_cloudconnection::multi_line_answer()
{
    // Stops at the "OK" line and leaves "next" for the following readLine.
    serve().add_reply("1|QQ==|\n2|Qg==|\nOK\nnext\n");
    auto c = open();
    c->writeByteArray(packet(PT_GET_USERS).build());
    // The spy is attached after the write, so only read signals are counted.
    QSignalSpy io(c.get(), &cloudconnection::onDataIO);
    const QByteArray answer = c->readMultiLine();
    QCOMPARE(answer, QByteArray("1|QQ==|\n2|Qg==|\nOK\n"));
    // One signal per line (8, 8 and 3 bytes), then one for the whole answer: 8 + 8 + 3 = 19.
    QCOMPARE(io.count(), 4);
    QCOMPARE(io.at(0).first().toUInt(), 8u);
    QCOMPARE(io.at(1).first().toUInt(), 8u);
    QCOMPARE(io.at(2).first().toUInt(), 3u);
    QCOMPARE(io.at(3).first().toUInt(), 19u);
    QCOMPARE(c->readLine(), QByteArray("next\n"));
    // The "OK" line ends the list and is not a row, so two rows remain.
    QCOMPARE(packet(packet(PT_GET_USERS), answer).lists.size(), 2);
}

void tst_cloudconnection::write_line()
{
    legacycloudserver& server = serve();
    auto c = open();
    QSignalSpy io(c.get(), &cloudconnection::onDataIO);
    // "abc" goes out as "abc\n", 4 bytes, and both signals report those 4 bytes.
    c->writeLine(QStringLiteral("abc"));
    QCOMPARE(io.count(), 2);
    QCOMPARE(io.at(0).first().toUInt(), 4u);
    QCOMPARE(io.at(1).first().toUInt(), 4u);
    // The server receives asynchronously, so the check is repeated until the bytes arrive.
    QTRY_COMPARE_WITH_TIMEOUT(server.received(), QByteArray("abc\n"), 10000);
    // request_lines holds each request without its line feed.
    QCOMPARE(server.request_lines(), QList<QByteArray>{"abc"});
}

void tst_cloudconnection::bytes_come_back_as_received()
{
    // a plain field in UTF-8 reaches the answer reader unchanged; the text form
    // maps each byte to one character
    serve().add_reply("OK|m\xc3\xbcller|2\nOK|m\xc3\xbcller|2\n");
    auto c = open();
    c->writeByteArray(packet(PT_GET_SHARES).build());
    const QByteArray line = c->readLine();
    QCOMPARE(line, QByteArray("OK|m\xc3\xbcller|2\n"));
    // Parsing the packet decodes the field as UTF-8, giving "müller".
    QCOMPARE(packet(packet(PT_GET_SHARES), line).list.first(), QStringLiteral("müller"));
    // readLineStr maps each byte to one Latin-1 character, so "ü" comes back as two characters.
    QCOMPARE(c->readLineStr(), QString::fromLatin1("OK|m\xc3\xbcller|2\n"));
}

void tst_cloudconnection::stall_times_out()
{
    // stall sends nothing; the connection is opened with a 300 ms timeout.
    serve().add_reply(QByteArray(), fault::stall);
    auto c = open(300);
    c->writeByteArray(packet(PT_GET_TIMESTAMP).build());
    QElapsedTimer t;
    t.start();
    QCOMPARE(kind_of([&] { c->readLine(); }), int(CET_TIMEOUT));
    // The read must really have waited, allowing 50 ms below the 300 ms timeout.
    QVERIFY(t.elapsed() >= 250);
}

void tst_cloudconnection::overlong_line_is_a_protocol_error()
{
    // One byte over max_line_bytes with no line feed; plain only, since the limit does not depend
    // on the mode.
    serve(link::plain).add_reply(QByteArray(cloudconnection::max_line_bytes + 1, 'a'));
    auto c = open();
    c->writeByteArray(packet(PT_GET_TIMESTAMP).build());
    QCOMPARE(kind_of([&] { c->readLine(); }), int(CET_PROTOCOL));
    // The protocol error also closes the link.
    QCOMPARE(kind_of([&] { c->readLine(); }), int(CET_NOT_OPEN));
}

void tst_cloudconnection::connect_failures_data()
{
    // host-not-found, network and unknown errors map to CET_NO_INTERNET; refused and closed map to
    // CET_SERVER_OFFLINE; both proxy errors map to CET_PROXY.
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("kind");
    QTest::newRow("host not found") << int(QAbstractSocket::HostNotFoundError) << int(CET_NO_INTERNET);
    QTest::newRow("network") << int(QAbstractSocket::NetworkError) << int(CET_NO_INTERNET);
    QTest::newRow("refused") << int(QAbstractSocket::ConnectionRefusedError) << int(CET_SERVER_OFFLINE);
    QTest::newRow("closed") << int(QAbstractSocket::RemoteHostClosedError) << int(CET_SERVER_OFFLINE);
    QTest::newRow("proxy refused") << int(QAbstractSocket::ProxyConnectionRefusedError) << int(CET_PROXY);
    QTest::newRow("proxy protocol") << int(QAbstractSocket::ProxyProtocolError) << int(CET_PROXY);
    QTest::newRow("unknown") << int(QAbstractSocket::UnknownSocketError) << int(CET_NO_INTERNET);
}

void tst_cloudconnection::connect_failures()
{
    QFETCH(int, error);
    QFETCH(int, kind);
    cloudconnectionsettings s;
    s.socket_factory = [error](QObject* parent) {
        return new failing_socket(QAbstractSocket::SocketError(error), parent);
    };
    cloudconnectionsettings::set_current(s);
    // ".invalid" is a reserved name that never resolves, and failing_socket does not look it up
    // anyway.
    cloudconnection c(QStringLiteral("cloud.invalid"), 5037, wait_ms);
    QCOMPARE(kind_of([&] { c.sock_connect(); }), kind);
    // After a failed connect nothing is open.
    QCOMPARE(kind_of([&] { c.readLine(); }), int(CET_NOT_OPEN));
}

void tst_cloudconnection::refused_and_proxy_failures_data()
{
    QTest::addColumn<bool>("through_proxy");
    QTest::addColumn<int>("kind");
    QTest::newRow("refused") << false << int(CET_SERVER_OFFLINE);
    QTest::newRow("SOCKS5 proxy not listening") << true << int(CET_PROXY);
}

void tst_cloudconnection::refused_and_proxy_failures()
{
    QFETCH(bool, through_proxy);
    QFETCH(int, kind);
    // a loopback port that nobody listens on
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 closed_port = probe.serverPort();
    probe.close();

    // loopback hosts bypass a proxy, so the host is a name that only the proxy
    // would resolve
    if (through_proxy)
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"), closed_port));
    cloudconnection c(through_proxy ? QStringLiteral("cloud.invalid") : QStringLiteral("127.0.0.1"),
                      through_proxy ? 5037 : closed_port, wait_ms);
    QCOMPARE(kind_of([&] { c.sock_connect(); }), kind);
}

void tst_cloudconnection::other_certificate_receives_nothing()
{
    // Two TLS servers: the pin names one server's certificate while the link goes to the other.
    legacycloudserver pinned;
    QVERIFY2(pinned.start(link::tls), qPrintable(pinned.error()));
    legacycloudserver& other = serve(link::tls);
    cloudconnectionsettings s;
    s.pinned_certificate = pinned.certificate();
    cloudconnectionsettings::set_current(s);

    cloudconnection c(QStringLiteral("127.0.0.1"), other.port(), wait_ms);
    logcapture log(false);
    // The pin mismatch fails the connect, and the following write fails the same way.
    QCOMPARE(kind_of([&] { c.sock_connect(); }), int(CET_NO_INTERNET));
    QCOMPARE(kind_of([&] { c.writeByteArray(packet(PT_LOGIN, QStringList{"u", "d"}).build()); }),
             int(CET_NO_INTERNET));
    // The other server still sees the TCP connection, but after a short wait for late bytes it
    // must have received none.
    QTRY_COMPARE_WITH_TIMEOUT(other.connection_count(), 1, 10000);
    QTest::qWait(100);
    QCOMPARE(other.received(), QByteArray());
}

void tst_cloudconnection::unpinned_self_signed_host_is_refused()
{
    // without a pin the system's authorities decide, and none signed the test host
    legacycloudserver& server = serve(link::tls);
    // Resetting the settings removes the pin that serve() installed.
    cloudconnectionsettings::set_current(cloudconnectionsettings());
    cloudconnection c(QStringLiteral("127.0.0.1"), server.port(), wait_ms);
    QCOMPARE(kind_of([&] { c.sock_connect(); }), int(CET_NO_INTERNET));
    QTest::qWait(100);
    QCOMPARE(server.received(), QByteArray());
}

void tst_cloudconnection::plain_server_needs_the_opt_in()
{
    legacycloudserver& plain = serve(link::plain);
    legacycloudserver tls;
    // The TLS server exists only to give the settings a pin, so the first attempt differs from the
    // second only in the plain opt-in.
    QVERIFY2(tls.start(link::tls), qPrintable(tls.error()));
    cloudconnectionsettings s;
    s.pinned_certificate = tls.certificate();
    cloudconnectionsettings::set_current(s);

    {
        // by default the link starts TLS, which a plain server does not speak
        cloudconnection c(QStringLiteral("127.0.0.1"), plain.port(), 1000);
        // Any exception kind counts; kind_of returns -1 when nothing is thrown.
        QVERIFY(kind_of([&] { c.sock_connect(); }) > 0);
    }
    plain.add_reply("OK|1700000000\n");

    s.allow_plain = true;
    cloudconnectionsettings::set_current(s);
    logcapture log(false);
    cloudconnection c(QStringLiteral("127.0.0.1"), plain.port(), wait_ms);
    c.sock_connect();
    c.writeByteArray(packet(PT_GET_TIMESTAMP).build());
    QCOMPARE(c.readLine(), QByteArray("OK|1700000000\n"));
    // A plain link is allowed only with a single "not encrypted" warning in the log.
    QCOMPARE(log.count(QStringLiteral("not encrypted")), 1);
}

void tst_cloudconnection::log_holds_no_request_or_answer_bytes()
{
    // Sample user and digest, checked below in the base64 form the packets carry.
    const QString user = QStringLiteral("alice@example.org");
    const QString digest = QStringLiteral("5e884898da28047151d0e56f8dc62927");
    legacycloudserver& server = serve(link::tls);
    server.add_reply("OK|session-secret\n");
    server.add_reply("1|" + QByteArray("Customer Name").toBase64() + "|\nOK\n");

    logcapture log(false);
    auto c = open();
    const QByteArray login = packet(PT_LOGIN, QStringList{user, digest}).build();
    c->writeByteArray(login);
    QCOMPARE(packet(packet(PT_LOGIN), c->readLine()).str, QStringLiteral("session-secret"));
    c->writeByteArray(packet(PT_GET_USERS).build());
    QCOMPARE(packet(packet(PT_GET_USERS), c->readMultiLine()).lists.first().at(1), QStringLiteral("Customer Name"));
    c->sock_disconnect();

    const QString all = log.all();
    // None of the request fields, the session token or the customer name may appear in the log in
    // any form the packets or answers carry.
    for (const QByteArray& secret : {user.toUtf8().toBase64(), digest.toUtf8().toBase64(),
                                      QByteArray("session-secret"), QByteArray("Customer Name").toBase64()})
        QVERIFY2(!all.contains(QString::fromLatin1(secret)), secret.constData());
    // A send is logged only as a number and a byte count, once for each request.
    QCOMPARE(log.count(QStringLiteral("[cc] sent: 1 %1 bytes").arg(login.size())), 1);
    QCOMPARE(log.count(QStringLiteral("[cc] sent: 3 3 bytes")), 1);
    // The login packet ends with the line feed that request_lines removes.
    QCOMPARE(server.request_lines().first(), login.left(login.size() - 1));
}

// Sockets need an event loop but no GUI, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_cloudconnection)
#include "tst_cloudconnection.moc"
