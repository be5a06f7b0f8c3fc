/*
 * Tests for vx_connection and vx_request against vexametsim, which init installs fresh for every
 * test function and cleanup tears down after the link. The link tests push raw bytes through the
 * simulator and check how recvLn and recvChar split lines, keep to time-outs and fail once the
 * connection drops. The request tests queue a canned answer, stop the simulator from answering the
 * command itself, and check either the parsed rcode, payload and counted lines or the exception
 * text. The pairing rows set the simulator's pairing status, result and confirmation prompts, then
 * check whether io_ready fires and the link opens.
 */
#include "support/vexametsim.h"

#include "devices/vexamet/vexametexception.h"
#include "devices/vexamet/vx_connection.h"
#include "devices/vexamet/vx_request.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>

// The serial link and the request exchange against the simulated photometer.
class tst_vxlink : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lines_are_cut_at_line_feeds_data();
    void lines_are_cut_at_line_feeds();
    void recvchar_short_timeout_does_not_wait();
    void dropped_link_fails_at_once();
    void silence_fails_after_the_paced_line_timeout();
    void overlong_line_is_refused();

    void request_answers_data();
    void request_answers();
    void failed_strict_counted_request_stays_in_step();
    void counted_answer_reads_its_lines_also_in_pieces();
    void command_line_forms();

    void pairing_data();
    void pairing();
    void connect_never_gives_no_ready();

private:
    // Starts the link and waits up to 5 s for io_ready; the count check comes first because init
    // may emit the signal before the wait begins, and a missed signal would leave wait() to time
    // out.
    bool open_link();
    // sim is created before link, and cleanup resets link first, so the connection never outlives
    // the simulator it was set up against.
    std::unique_ptr<vexametsim> sim;
    std::unique_ptr<vx_connection> link;
};

namespace {
// Address in the device info that every link under test is created with.
const QBluetoothAddress own(QStringLiteral("00:18:DA:00:00:01"));

// Runs f and returns a thrown vexametexception as kind, ':', message, or the text "no exception";
// other exception types are not caught.
QString failure(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vexametexception& e) {
        return QString::number(e.kind) + QLatin1Char(':') + e.message;
    }
    return QStringLiteral("no exception");
}
}

// A fresh simulator per test function keeps faults, queued bytes and connect modes from leaking
// between rows.
void tst_vxlink::init()
{
    sim = std::make_unique<vexametsim>();
    sim->install();
    link = std::make_unique<vx_connection>(nullptr, QBluetoothDeviceInfo(own, QStringLiteral("VX"), 0));
}

void tst_vxlink::cleanup()
{
    link.reset();
    sim.reset();
}

bool tst_vxlink::open_link()
{
    QSignalSpy ready(link.get(), &vx_connection::io_ready);
    link->init(true);
    return ready.count() == 1 || ready.wait(5000);
}

void tst_vxlink::lines_are_cut_at_line_feeds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // These rows show the split rules: a line ends at a line feed or a zero byte, carriage returns
    // are removed wherever they occur, bytes map as Latin-1, and bytes after the first line stay
    // buffered for the next recvLn.
    QTest::newRow("crlf, second line buffered") << QByteArray("0x00005000 12\r\nnext\r\n")
                                                << QStringList{"0x00005000 12", "next"};
    QTest::newRow("lone line feed") << QByteArray("\n") << QStringList{""};
    QTest::newRow("carriage returns anywhere dropped") << QByteArray("a\rb\r\n") << QStringList{"ab"};
    QTest::newRow("zero byte ends a line") << QByteArray("ab\0cd\n", 6) << QStringList{"ab", "cd"};
    QTest::newRow("high bytes read as Latin-1") << QByteArray("caf\xe9\xff\n")
                                                << QStringList{QString::fromLatin1("caf\xe9\xff")};
}

void tst_vxlink::lines_are_cut_at_line_feeds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QVERIFY(open_link());
    sim->send_raw(bytes);
    for (const QString& expected : lines)
        QCOMPARE(link->recvLn(), expected);
}

void tst_vxlink::recvchar_short_timeout_does_not_wait()
{
    QVERIFY(open_link());
    // With a first time-out of 50, recvChar returns 0 at once when nothing is buffered, rather
    // than waiting out the 50 ms.
    link->setTimeouts(50, 5000);
    QElapsedTimer t;
    t.start();
    QCOMPARE(link->recvChar(), char(0));
    QVERIFY(t.elapsed() < 50);

    sim->send_raw("Z");
    link->setTimeouts(2500, 5000);
    QCOMPARE(link->recvChar(), 'Z');
    // a buffered byte is returned also with the short time-out
    sim->send_raw("YX");
    QCOMPARE(link->recvChar(), 'Y');
    link->setTimeouts(50, 5000);
    QCOMPARE(link->recvChar(), 'X');
}

void tst_vxlink::dropped_link_fails_at_once()
{
    QVERIFY(open_link());
    QVERIFY(link->is_open());
    // After the drop, the first read must fail within 150 ms with a kind-0 exception and close the
    // link, rather than waiting out a read time-out.
    sim->drop();
    QElapsedTimer t;
    t.start();
    QCOMPARE(failure([&] { link->recvLn(); }), QStringLiteral("0:Timeout waiting for new data"));
    QVERIFY2(t.elapsed() < 150, qPrintable(QString::number(t.elapsed())));
    QVERIFY(!link->is_open());
    // the released socket makes every later read fail without a wait
    t.restart();
    QCOMPARE(failure([&] { link->recvLn(); }), QStringLiteral("0:Timeout waiting for new data"));
    // Even with a 15000 time-out, recvChar returns 0 at once because the socket is gone.
    link->setTimeouts(15000, 5000);
    QCOMPARE(link->recvChar(), char(0));
    QVERIFY(t.elapsed() < 50);
}

void tst_vxlink::silence_fails_after_the_paced_line_timeout()
{
    QVERIFY(open_link());
    sim->send_raw("partial");
    QElapsedTimer t;
    t.start();
    QCOMPARE(failure([&] { link->recvLn(); }), QStringLiteral("0:Timeout waiting for new data"));
    // 15000 ms paced by 0.01, raised to the 200 ms floor
    QVERIFY2(t.elapsed() >= 190, qPrintable(QString::number(t.elapsed())));
    // The 3000 ms ceiling leaves room for scheduling while still proving that the full 15000 ms
    // was not waited.
    QVERIFY(t.elapsed() < 3000);
}

void tst_vxlink::overlong_line_is_refused()
{
    QVERIFY(open_link());
    // A line longer than max_line_bytes is refused as kind 1 instead of being buffered without
    // limit; the message matches the one the line-count check gives.
    sim->send_raw(QByteArray(vx_connection::max_line_bytes + 10, 'a') + "\n");
    QCOMPARE(failure([&] { link->recvLn(); }),
             QStringLiteral("1:response invalid (expected line count (int))"));
}

void tst_vxlink::request_answers_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("counted");
    QTest::addColumn<bool>("strict");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("rcode");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<int>("lines");

    // The answer's first word becomes rcode and the rest of the line payload; a counted request
    // reads its payload as a line count and then that many further lines.
    QTest::newRow("bare success, lenient") << "h2ogbs" << false << false << QByteArray("0x00005000\r\n") << ""
                                           << "0x00005000" << "" << 0;
    QTest::newRow("payload with blanks") << "h2ogetbta" << false << true << QByteArray("0x00005000 a b c\r\n")
                                         << "" << "0x00005000" << "a b c" << 0;
    QTest::newRow("counted three") << "h2ogau" << true << true << QByteArray("0x00005000 3\r\nx\r\ny\r\nz\r\n")
                                   << "" << "0x00005000" << "3" << 3;
    QTest::newRow("missing x") << "h2ogbs" << false << true << QByteArray("OK\r\n")
                               << "1:response invalid (missing x)" << "" << "" << 0;
    // Line counts must be a plain non-negative integer: 3a, -1 and 65536 all fail with the same
    // message, strict or lenient.
    QTest::newRow("count no number") << "h2ogau" << true << true << QByteArray("0x00005000 3a\r\n")
                                     << "1:response invalid (expected line count (int))" << "" << "" << 0;
    QTest::newRow("count negative") << "h2ogau" << true << false << QByteArray("0x00005000 -1\r\n")
                                    << "1:response invalid (expected line count (int))" << "" << "" << 0;
    QTest::newRow("count beyond bound") << "h2ogau" << true << false << QByteArray("0x00005000 65536\r\n")
                                        << "1:response invalid (expected line count (int))" << "" << "" << 0;
    QTest::newRow("counted without count, lenient")
        << "h2ogpl" << true << false << QByteArray("0x00005001\r\n")
        << "1:response invalid (expected line count), rcode: 0x00005001" << "" << "" << 0;
    // A strict failure's message depends on whether a payload follows: a bare rcode is reported as
    // raw data, while one with a payload shows only the rcode in parentheses.
    QTest::newRow("strict bare failure") << "h2osdn" << false << true << QByteArray("0x00005001\r\n")
                                         << "1:request h2osdn unsuccessful, raw data: (0x00005001)" << "" << ""
                                         << 0;
    QTest::newRow("strict failure with payload") << "h2ogbv" << false << true
                                                 << QByteArray("0x0000500a low\r\n")
                                                 << "1:request h2ogbv unsuccessful (0x0000500a)" << "" << "" << 0;
    // A lenient request accepts this rcode and keeps its payload, where a strict one fails on
    // 0x00005001 above.
    QTest::newRow("lenient unknown code") << "h2oau" << false << false << QByteArray("0x0000500A x\r\n") << ""
                                          << "0x0000500A" << "x" << 0;
    // A zero byte ends the line, so the payload is "2." and the bytes after it stay unread.
    QTest::newRow("zero byte inside") << "h2ogbv" << false << true << QByteArray("0x00005000 2.\0001\n", 16)
                                      << "" << "0x00005000" << "2." << 0;
}

void tst_vxlink::request_answers()
{
    QFETCH(QString, command);
    QFETCH(bool, counted);
    QFETCH(bool, strict);
    QFETCH(QByteArray, answer);
    QFETCH(QString, error);
    QVERIFY(open_link());
    // no_answer keeps the simulator from replying to the command, so the row's queued bytes are
    // the only answer the request reads.
    sim->set_fault(command, vexametsim::no_answer);
    sim->send_raw(answer);
    std::unique_ptr<vx_request> r;
    // r is set only if the constructor returns, so a row expecting an error ends after this check;
    // "no exception" is blanked so success rows match their empty error column.
    QCOMPARE(failure([&] { r = std::make_unique<vx_request>(link.get(), command, 500, QString(), counted, strict); })
                 .replace(QStringLiteral("no exception"), QString()),
             error);
    if (!r)
        return;
    QTEST(r->rcode, "rcode");
    QTEST(r->payload, "payload");
    QTEST(int(r->lines.size()), "lines");
    // toString must give back the first received line up to its first carriage return or zero
    // byte.
    QCOMPARE(r->toString(), QString::fromLatin1(answer).section(QLatin1Char('\r'), 0, 0).section(QChar(0), 0, 0));
}

void tst_vxlink::failed_strict_counted_request_stays_in_step()
{
    QVERIFY(open_link());
    sim->set_fault(QStringLiteral("h2ogau"), vexametsim::no_answer);
    // The queued answer is a failing rcode announcing 2 lines, followed by those 2 lines; the next
    // request then gets its own answer, which shows the failed request still consumed both lines
    // and left the link in step.
    sim->send_raw("0x00005001 2\r\n0x00005000 1;QQ==\r\n0x00005000 2;Qg==\r\n");
    QCOMPARE(failure([&] { vx_request(link.get(), QStringLiteral("h2ogau"), 5000, QString(), true, true); }),
             QStringLiteral("1:request h2ogau unsuccessful (0x00005001)"));
    vx_request next(link.get(), QStringLiteral("h2ogbs"), 500, QString(), false, true);
    QCOMPARE(next.payload, QStringLiteral("87"));
}

void tst_vxlink::counted_answer_reads_its_lines_also_in_pieces()
{
    QVERIFY(open_link());
    // split_answer sends the answer in pieces; the request must join them and still read all 3
    // counted lines.
    sim->set_fault(QStringLiteral("h2ogpl"), vexametsim::split_answer);
    vx_request r(link.get(), QStringLiteral("h2ogpl"), 15000, QStringLiteral("0"), true, true);
    QCOMPARE(int(r.lines.size()), 3);
    QCOMPARE(r.lines[0], QStringLiteral("0x00005000 194;2;1;7.20;7.60"));

    // drop_inside cuts the link in the middle of the answer, which surfaces as the kind-0 time-out
    // rather than a short list of lines.
    sim->set_fault(QStringLiteral("h2ogmd"), vexametsim::drop_inside);
    QCOMPARE(failure([&] { vx_request(link.get(), QStringLiteral("h2ogmd"), 5000, QStringLiteral("0"), true, true); }),
             QStringLiteral("0:Timeout waiting for new data"));
}

void tst_vxlink::command_line_forms()
{
    QVERIFY(open_link());
    // The simulator records each command line it got: an empty argument sends the bare command,
    // otherwise command, a space and the argument; QTRY_COMPARE retries until the lines have
    // arrived.
    vx_request(link.get(), QStringLiteral("h2osarc"), 10000, QString(), false, false);
    vx_request(link.get(), QStringLiteral("h2odu"), 5000, QStringLiteral("7"), false, false);
    // characters outside Latin-1 go out as "?"
    vx_request(link.get(), QStringLiteral("h2oxx"), 5000, QStringLiteral("\u00e9\u20ac"), false, false);
    QTRY_COMPARE(sim->received(), (QStringList{"h2osarc", "h2odu 7", QString::fromLatin1("h2oxx \xe9?")}));
}

void tst_vxlink::pairing_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("result_address");
    QTest::addColumn<QStringList>("confirmations");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<QList<bool>>("answers");

    // Each row sets the status the local device reports before pairing, the result pairing ends
    // with, the address that result names and the addresses of the confirmation prompts; answers
    // holds the reply recorded for each prompt in order.
    const int paired = QBluetoothLocalDevice::Paired;
    const int unpaired = QBluetoothLocalDevice::Unpaired;
    const int authorized = QBluetoothLocalDevice::AuthorizedPaired;
    QTest::newRow("already paired") << paired << paired << "" << QStringList() << true << QList<bool>();
    QTest::newRow("paired on request") << unpaired << paired << "" << QStringList{""} << true
                                       << QList<bool>{true};
    // The prompt naming 11:22:33:44:55:66 is refused and the other one accepted, so pairing still
    // completes.
    QTest::newRow("other address confirmation refused")
        << unpaired << paired << "" << QStringList{"11:22:33:44:55:66", ""} << true << QList<bool>{false, true};
    QTest::newRow("pairing refused") << unpaired << unpaired << "" << QStringList() << false << QList<bool>();
    // Only a Paired result opens the link here: AuthorizedPaired, and a Paired result reported for
    // another address, both end with no io_ready and a closed link.
    QTest::newRow("authorized result ends silently") << unpaired << authorized << "" << QStringList() << false
                                                     << QList<bool>();
    QTest::newRow("result for another address ignored")
        << unpaired << paired << "11:22:33:44:55:66" << QStringList() << false << QList<bool>();
}

void tst_vxlink::pairing()
{
    QFETCH(int, status);
    QFETCH(int, result);
    QFETCH(QString, result_address);
    QFETCH(QStringList, confirmations);
    QFETCH(bool, ready);
    sim->pairing.status = QBluetoothLocalDevice::Pairing(status);
    sim->pairing.result = QBluetoothLocalDevice::Pairing(result);
    sim->pairing.result_address = result_address;
    sim->pairing.confirmations = confirmations;

    QSignalSpy spy(link.get(), &vx_connection::io_ready);
    link->init(true);
    // Rows expecting no signal wait 300 ms for one that must not come; the count check then also
    // rejects a second emission on ready rows.
    if (ready)
        QVERIFY(spy.wait(5000));
    else
        QVERIFY(!spy.wait(300));
    QCOMPARE(spy.count(), ready ? 1 : 0);
    QTEST(sim->pairing.answers, "answers");
    QCOMPARE(link->is_open(), ready);
}

void tst_vxlink::connect_never_gives_no_ready()
{
    // With connect_never, init gets no socket: io_ready does not fire, reads fail with the kind-0
    // time-out, and send only logs.
    sim->set_connect_mode(vexametsim::connect_never);
    QSignalSpy spy(link.get(), &vx_connection::io_ready);
    link->init(true);
    QVERIFY(!spy.wait(300));
    QCOMPARE(failure([&] { link->recvLn(); }), QStringLiteral("0:Timeout waiting for new data"));
    // sending without a socket only logs
    link->send(QStringLiteral("h2osarc\n"));

    // A second init on the same link must reach io_ready and serve requests, so a failed first
    // connect leaves the link reusable.
    sim->set_connect_mode(vexametsim::connect_late, 100);
    link->init(true);
    QVERIFY(spy.wait(5000));
    vx_request r(link.get(), QStringLiteral("h2ogbs"), 500, QString(), false, true);
    QCOMPARE(r.payload, QStringLiteral("87"));
}

QTEST_GUILESS_MAIN(tst_vxlink)
#include "tst_vxlink.moc"
