/*
 * Drives netclient against a cloudtestserver on loopback: the client sends one request line over
 * TLS to a server whose certificate is pinned in the process-wide cloudsettings, then reports once
 * through its finished signal. init starts a new server before each test and pins its certificate
 * through pin. Each test then sets the server's answer or behaviour and calls run, which turns the
 * first finished report into an outcome. Tests that repin with another time-out or pin form change
 * only their own run, because init pins again before the next test.
 */
#include "cloud/cloudsettings.h"
#include "cloud/netclient.h"
#include "cloud/netrequest.h"
#include "cloud/netresponse.h"
#include "model/mdl_exception.h"
#include "support/cloudtestserver.h"

#include <QtTest>

#include <memory>

namespace {

// Result of one run; every field keeps its default when no finished signal came within run's wait,
// so reports == 0 marks a missing report.
struct outcome
{
    // Counts finished emissions, including any that arrive during run's extra 50 ms wait; the
    // tests expect exactly 1.
    int reports = 0;
    bool success = false;
    // Second finished argument; after a normal answer the server closes the socket, so
    // RemoteHostClosedError also comes with success.
    QAbstractSocket::SocketError error = QAbstractSocket::UnknownSocketError;
    QByteArray output;
    // Taken from get_ssl_errors after the report: zero when the handshake raised no TLS error, as
    // with a certificate signed by the pin.
    int ssl_errors = 0;
};

} // namespace

// The pinned TLS transport against the loopback cloud server.
class tst_netclient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void register_request_line_on_the_wire();
    void request_ending_in_line_feed_is_sent_unchanged();
    void answers_data();
    void answers();
    void split_answer_arrives_whole();
    void close_without_answer_fails();
    void stalled_request_times_out();
    void other_certificate_receives_nothing_data();
    void other_certificate_receives_nothing();
    void pinned_certificate_forms_data();
    void pinned_certificate_forms();
    void refused_connection_fails();
    void cancel_suppresses_finished();

private:
    // pins the server's certificate with the given time-out
    void pin(const cloudtestserver& server, int timeout_ms = 10000);
    // one request to the server; waits for the report and a little longer for a second one
    outcome run(quint16 port, const QByteArray& request, const QString& host = QStringLiteral("127.0.0.1"));

    // Replaced in init for every test, so connection counts, received bytes and behaviours never
    // carry over between tests.
    std::unique_ptr<cloudtestserver> m_server;
};

void tst_netclient::initTestCase()
{
    // SocketError is a finished argument; without the registration QSignalSpy could not store it
    // and value<>() could not extract it.
    qRegisterMetaType<QAbstractSocket::SocketError>();
    QVERIFY2(QSslSocket::supportsSsl(), "the TLS library is missing");
}

void tst_netclient::init()
{
    m_server = std::make_unique<cloudtestserver>();
    // A server that cannot start ends the test with the server's own error text.
    QVERIFY2(m_server->start(), qPrintable(m_server->error()));
    pin(*m_server);
}

void tst_netclient::pin(const cloudtestserver& server, int timeout_ms)
{
    // A fresh settings object, so only the pin and the time-out are set and values from earlier
    // tests are dropped.
    cloudsettings s;
    s.pinned_certificate = server.certificate_pem();
    s.timeout_ms = timeout_ms;
    cloudsettings::set_current(s);
}

outcome tst_netclient::run(quint16 port, const QByteArray& request, const QString& host)
{
    outcome o;
    // Parentless and on the stack: the client is destroyed when run returns, after its TLS errors
    // are read.
    netclient client(nullptr, host, port, request);
    QSignalSpy spy(&client, &netclient::finished);
    client.execute();
    // If no report comes within 15 s the default outcome goes back, which fails every test that
    // expects reports == 1.
    if (!spy.wait(15000))
        return o;
    // The extra wait lets a second, unwanted finished emission show in spy.count(); the fields
    // below come from the first emission only.
    QTest::qWait(50);
    o.reports = spy.count();
    // finished's arguments are read by position: success, socket error, received bytes.
    o.success = spy.first().at(0).toBool();
    o.error = spy.first().at(1).value<QAbstractSocket::SocketError>();
    o.output = spy.first().at(2).toByteArray();
    o.ssl_errors = client.get_ssl_errors().size();
    return o;
}

void tst_netclient::register_request_line_on_the_wire()
{
    m_server->set_response(rs_success, 1700000000);
    const netrequest request(rq_register, QStringLiteral("a@b.c"),
                             netrequest::password_hash(QStringLiteral("secret")), 0, 0, QString());

    // serialize(true) gives the compact line without a line feed; the bytes the server received
    // end in one, so the client adds it.
    const outcome o = run(m_server->port(), request.serialize(true));

    QCOMPARE(m_server->received(),
             QByteArray(R"({"datab64":"","password":"2bb80d537b1da3e38bd30361aa855686bde0eacd7162fef6a25fe97bf527a25b",)"
                        R"("protocol_version":1,"request_type":1,"suid":0,"timestamp":0,"username":"a@b.c"})"
                        "\n"));
    QCOMPARE(o.reports, 1);
    QVERIFY(o.success);
    // The server closes after answering, so a successful exchange still carries
    // RemoteHostClosedError.
    QCOMPARE(o.error, QAbstractSocket::RemoteHostClosedError);
    netresponse r;
    r.deserialize(&o.output);
    QCOMPARE(r.response_type(), quint8(rs_success));
    QCOMPARE(r.get_int64("timestamp"), 1700000000LL);
}

void tst_netclient::request_ending_in_line_feed_is_sent_unchanged()
{
    // A request that already ends in a line feed does not get a second one.
    const outcome o = run(m_server->port(), "{\"a\":1}\n");
    QVERIFY(o.success);
    QCOMPARE(m_server->received(), QByteArray("{\"a\":1}\n"));
}

void tst_netclient::answers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("type");       // expected low byte of "response_type"
    QTest::addColumn<QString>("failure"); // expected parse failure, empty when it parses

    // Builds a well-formed answer line of the given type with timestamp 42.
    const auto line = [](int type) { return netresponse(responsetype(type), 42, "e30=").serialize(true); };
    QTest::newRow("success") << line(rs_success) << 1 << "";
    QTest::newRow("login refused") << line(rs_login_refused) << 68 << "";
    QTest::newRow("registration refused") << line(rs_register_refused) << 69 << "";
    QTest::newRow("push refused") << line(rs_push_refused) << 72 << "";
    // Only the low byte of response_type counts: 257 & 0xFF = 1, the value of rs_success.
    QTest::newRow("257 reads as success") << QByteArray(R"({"datab64":"","response_type":257,"timestamp":42})") << 1 << "";
    // A text type does not throw; response_type() reads it as 0.
    QTest::newRow("non-numeric type") << QByteArray(R"({"datab64":"","response_type":"one","timestamp":42})") << 0 << "";
    QTest::newRow("not json") << QByteArray("500 Internal Server Error") << 0 << "JSON Parse Error";
    // Extra and missing keys both fail on the field count before any key name is checked.
    QTest::newRow("extra key") << QByteArray(R"({"datab64":"","extra":0,"response_type":1,"timestamp":42})") << 0
                               << "JSON Parse Error: field count does not match";
    QTest::newRow("missing key") << QByteArray(R"({"response_type":1,"timestamp":42})") << 0
                                 << "JSON Parse Error: field count does not match";
    // With the right count but a wrong name, the message names the unknown key.
    QTest::newRow("unknown key") << QByteArray(R"({"data":"","response_type":1,"timestamp":42})") << 0
                                 << "netresponseSET unknown key data";
}

void tst_netclient::answers()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, type);
    QFETCH(QString, failure);

    m_server->set_raw_answer(answer);
    const outcome o = run(m_server->port(), "{}");
    QCOMPARE(o.reports, 1);
    QVERIFY(o.success);
    // The output is the raw answer plus a trailing line feed, whatever the answer holds.
    QCOMPARE(o.output, answer + '\n');

    netresponse r;
    QString thrown;
    // A malformed answer throws mdl_exception; its message must equal the row's failure, and an
    // empty failure means nothing was thrown.
    try {
        r.deserialize(&o.output);
    } catch (const mdl_exception& e) {
        thrown = e.message();
    }
    QCOMPARE(thrown, failure);
    if (failure.isEmpty())
        QCOMPARE(int(r.response_type()), type);
}

void tst_netclient::split_answer_arrives_whole()
{
    m_server->set_behaviour(cloudtestserver::behaviour::split_answer);
    m_server->set_response(rs_success, 77, QStringLiteral("eyJhY2NvdW50cyI6W119"));
    const outcome o = run(m_server->port(), "{}");
    // split_answer makes the server write the answer in at least three pieces; the client must
    // gather them into a single report.
    QVERIFY(m_server->writes_of_last_answer() >= 3);
    QCOMPARE(o.reports, 1);
    QVERIFY(o.success);
    netresponse r;
    r.deserialize(&o.output);
    QCOMPARE(r.get_int64("timestamp"), 77LL);
    QCOMPARE(r.get_string("datab64"), QStringLiteral("eyJhY2NvdW50cyI6W119"));
}

void tst_netclient::close_without_answer_fails()
{
    m_server->set_behaviour(cloudtestserver::behaviour::close_without_answer);
    const outcome o = run(m_server->port(), "{}");
    // The request did reach the server once; the failure comes only from the close without an
    // answer.
    QCOMPARE(m_server->request_lines().size(), 1);
    QCOMPARE(o.reports, 1);
    QVERIFY(!o.success);
    QVERIFY(o.output.isEmpty());
}

void tst_netclient::stalled_request_times_out()
{
    m_server->set_behaviour(cloudtestserver::behaviour::stall);
    // Repins with a 300 ms time-out; staying under 5000 ms shows the client's own timer ended the
    // run, not run's 15 s wait.
    pin(*m_server, 300);
    QElapsedTimer t;
    t.start();
    const outcome o = run(m_server->port(), "{}");
    QCOMPARE(m_server->request_lines().size(), 1);
    QCOMPARE(o.reports, 1);
    QVERIFY(!o.success);
    QCOMPARE(o.error, QAbstractSocket::SocketTimeoutError);
    QVERIFY(t.elapsed() < 5000);
}

void tst_netclient::other_certificate_receives_nothing_data()
{
    QTest::addColumn<bool>("signed_by_pin");
    QTest::addColumn<QString>("host");

    // refused in the handshake: the TLS library reports the unknown certificate
    QTest::newRow("self-signed") << false << "127.0.0.1";
    // the pin is no certificate authority: a certificate it signed, valid for the
    // host name, passes the TLS library's checks and is refused before writing
    QTest::newRow("signed by the pin") << true << "localhost";
}

void tst_netclient::other_certificate_receives_nothing()
{
    QFETCH(bool, signed_by_pin);
    QFETCH(QString, host);

    cloudtestserver impostor;
    // Passing m_server makes the impostor's certificate signed by the pinned one; nullptr gives a
    // self-signed one.
    QVERIFY2(impostor.start(signed_by_pin ? m_server.get() : nullptr), qPrintable(impostor.error()));
    // The body carries a password field, so an empty received() shows nothing was written to the
    // impostor.
    const outcome o = run(impostor.port(), "{\"password\":\"x\"}", host);
    // TLS errors appear exactly when the impostor's certificate is self-signed.
    QCOMPARE(o.ssl_errors == 0, signed_by_pin);
    // Both rows do connect; the refusal falls after the TCP connection and before any byte is
    // sent.
    QCOMPARE(impostor.connection_count(), 1);
    QVERIFY(impostor.received().isEmpty());
    QCOMPARE(o.reports, 1);
    QVERIFY(!o.success);
    QVERIFY(o.output.isEmpty());
}

void tst_netclient::pinned_certificate_forms_data()
{
    QTest::addColumn<QByteArray>("pin");
    QTest::addColumn<bool>("connects");

    QTest::newRow("none") << QByteArray() << false;
    QTest::newRow("unreadable") << QByteArray("-----BEGIN CERTIFICATE-----\nxyz\n") << false;
    // "pem" and "der" are markers that pinned_certificate_forms replaces with the server
    // certificate in that encoding; other rows are used as they stand.
    QTest::newRow("PEM") << QByteArray("pem") << true;
    QTest::newRow("DER") << QByteArray("der") << true;
}

// Without a readable pin no connection is made at all; PEM and DER both pin.
void tst_netclient::pinned_certificate_forms()
{
    QFETCH(QByteArray, pin);
    QFETCH(bool, connects);

    const QSslCertificate cert(m_server->certificate_pem(), QSsl::Pem);
    cloudsettings s;
    s.pinned_certificate = pin == "pem" ? cert.toPem() : pin == "der" ? cert.toDer() : pin;
    cloudsettings::set_current(s);

    const outcome o = run(m_server->port(), "{}");
    QCOMPARE(o.reports, 1);
    QCOMPARE(o.success, connects);
    // An empty or unreadable pin fails without the server ever seeing a connection.
    QCOMPARE(m_server->connection_count(), connects ? 1 : 0);
}

void tst_netclient::refused_connection_fails()
{
    // The port is kept before closing, so the client dials a port with no listener.
    const quint16 port = m_server->port();
    m_server->close();
    const outcome o = run(port, "{}");
    QCOMPARE(o.reports, 1);
    QVERIFY(!o.success);
    QCOMPARE(o.error, QAbstractSocket::ConnectionRefusedError);
}

void tst_netclient::cancel_suppresses_finished()
{
    netclient client(nullptr, QStringLiteral("127.0.0.1"), m_server->port(), "{}");
    QSignalSpy spy(&client, &netclient::finished);
    client.execute();
    // Cancel comes right after execute, before any answer.
    client.cancel();
    // The request is still sent and reaches the server after cancel.
    QTRY_COMPARE(m_server->request_lines().size(), 1);
    QTest::qWait(200); // the answer arrives and the server closes
    // Even after the answer and the server's close, a cancelled client emits no finished.
    QCOMPARE(spy.count(), 0);
}

QTEST_GUILESS_MAIN(tst_netclient)
#include "tst_netclient.moc"
