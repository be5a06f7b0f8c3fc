/*
 * Drives the protocol object from both sides. Each request builder must emit exactly one
 * request_send carrying the packet bytes. recv_response must gather answer bytes, possibly split
 * across many calls, and emit one recv_response_ signal once the answer counts as complete.
 * Answers are read against the last request sent, and that request stays in force until the next
 * one is sent. answer_spies watches all answer signals together, so a row can also assert that
 * nothing else fired.
 */
#include "app/metatypes.h"
#include "legacy/protocol/protocol.h"
#include "support/logcapture.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// One spy per answer signal of a protocol object, by signal name.
class answer_spies
{
public:
    // Starting at methodOffset leaves QObject's own methods out. The trailing underscore in the
    // prefix leaves the recv_response entry point itself out, so only answer signals get a spy,
    // stored in declaration order.
    explicit answer_spies(protocol* p)
    {
        const QMetaObject* mo = p->metaObject();
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.methodType() == QMetaMethod::Signal && m.name().startsWith("recv_response_"))
                m_spies.emplace_back(QString::fromLatin1(m.name()), std::make_unique<QSignalSpy>(p, m));
        }
    }

    int size() const { return int(m_spies.size()); }

    // names of the signals raised so far, one entry per emission
    QStringList raised() const
    {
        QStringList names;
        // Names come out grouped by spy in declaration order, not in emission order. A test can
        // therefore check how often each signal fired, but not the order between different
        // signals.
        for (const auto& s : m_spies)
            for (int i = 0; i < s.second->count(); ++i)
                names << s.first;
        return names;
    }

    // Returns the arguments of the named signal's first emission only, or an empty list if it
    // never fired; later emissions are not visible here.
    QList<QVariant> arguments(const QString& name) const
    {
        for (const auto& s : m_spies)
            if (s.first == name && !s.second->isEmpty())
                return s.second->first();
        return {};
    }

private:
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> m_spies;
};

} // namespace

// Requests by name; answers gathered from pieces and raised as one signal.
class tst_protocol : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void every_builder_sends_its_request();
    void answer_signals_data();
    void answer_signals();
    void completion_data();
    void completion();
    void rows_over_many_calls();
    void answer_read_against_the_same_request_until_the_next();
    void signals_cross_threads();
    void from_protocol_double_data();
    void from_protocol_double();
};

void tst_protocol::initTestCase()
{
    // Must run before any spy or queued connection carries a QList<QStringList>, as the users and
    // measurements answers do.
    register_metatypes();
}

void tst_protocol::every_builder_sends_its_request()
{
    protocol p;
    QSignalSpy sent(&p, QOverload<QByteArray>::of(&protocol::request_send));
    const QStringList f{QStringLiteral("a")};
    p.request_register(f);
    p.request_login(f);
    p.request_exit();
    p.request_get_users();
    p.request_add_user(f);
    p.request_edit_user(f);
    p.request_remove_user(f);
    p.request_get_measurements();
    p.request_add_measurement(f);
    p.request_edit_measurement(f);
    p.request_delete_measurement(f);
    p.request_get_timestamp();
    p.request_add_measurement_noack(f);
    p.request_malformed();
    p.request_pdf_measurements(f);
    p.request_pdf_accounts(f);
    p.request_supervisor_su(QStringLiteral("a"));
    p.request_get_shares();
    p.request_set_share(f);

    // These are the type numbers in the order the builders are called above. The i-th emission
    // must equal a packet built from the i-th number. The supervisor request carries one text
    // instead of a list, so its expected packet is built from that string.
    const QList<int> types{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16, 17, 18, 19, 21, 25, 26};
    QCOMPARE(sent.count(), types.size());
    for (int i = 0; i < types.size(); ++i) {
        const packet expected = types[i] == 21 ? packet(PT_SUPERVISOR_SU, QStringLiteral("a"))
                                               : packet(packet_type(types[i]), f);
        QCOMPARE(sent.at(i).first().toByteArray(), expected.build());
    }
    // The builders also record the request they send, so set_share, the last one called, becomes
    // the request that later answers are read against.
    QCOMPARE(p.last_request().type, PT_SET_SHARE);
}

void tst_protocol::answer_signals_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QVariant>("argument");

    const QVariant none;
    // The same answer text means different things depending on the request. "OK|tok" after login
    // yields just the token, and "OK|12|34" after add-user yields a two-entry list. A bare "OK"
    // after add-user still raises that signal, with two null strings.
    QTest::newRow("ok") << 5 << QByteArray("OK\n") << "recv_response_ok" << none;
    QTest::newRow("login failed") << 1 << QByteArray("LF\n") << "recv_response_login_failed" << none;
    QTest::newRow("login ok") << 1 << QByteArray("OK|tok\n") << "recv_response_login_ok" << QVariant(QStringLiteral("tok"));
    QTest::newRow("time") << 15 << QByteArray("OK|1700000000\n") << "recv_response_time"
                          << QVariant(QStringLiteral("1700000000"));
    QTest::newRow("operation failed") << 9 << QByteArray("OF\n") << "recv_response_operation_failed" << none;
    QTest::newRow("user already exists") << 4 << QByteArray("UAE|\n") << "recv_response_user_already_exists" << none;
    QTest::newRow("confirmation required") << 0 << QByteArray("AREQ\nOK\n")
                                           << "recv_response_register_confirmation_required" << none;
    QTest::newRow("registration denied") << 0 << QByteArray("RD\nOK\n") << "recv_response_register_registration_denied"
                                         << none;
    // User rows are handed out with their encoded field decoded, while measurement rows below come
    // back exactly as received.
    QTest::newRow("users") << 3 << QByteArray("7|QQ==\nOK\n") << "recv_response_get_users"
                           << QVariant::fromValue(QList<QStringList>{{QStringLiteral("7"), QStringLiteral("A")}});
    QTest::newRow("add user") << 4 << QByteArray("OK|12|34\n") << "recv_response_add_user"
                              << QVariant(QStringList{QStringLiteral("12"), QStringLiteral("34")});
    QTest::newRow("add user, bare OK") << 4 << QByteArray("OK\n") << "recv_response_add_user"
                                       << QVariant(QStringList{QString(), QString()});
    QTest::newRow("measurements") << 7 << QByteArray("1|2\nOK\n") << "recv_response_get_measurements"
                                  << QVariant::fromValue(QList<QStringList>{{QStringLiteral("1"), QStringLiteral("2")}});
    QTest::newRow("add measurement") << 8 << QByteArray("OK|5|6\n") << "recv_response_add_measurement"
                                     << QVariant(QStringList{QStringLiteral("5"), QStringLiteral("6")});
    QTest::newRow("shares") << 25 << QByteArray("OK|a|b\n") << "recv_response_get_shares"
                            << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b")});
    // Type 28 has no answer signal. Its list answer completes but is only logged as an invariant
    // error, which answer_signals counts.
    QTest::newRow("full list raises nothing") << 28 << QByteArray("1|2\nOK\n") << QString() << none;
}

void tst_protocol::answer_signals()
{
    QFETCH(int, request);
    QFETCH(QByteArray, answer);
    QFETCH(QString, signal);
    QFETCH(QVariant, argument);

    protocol p;
    answer_spies spies(&p);
    // protocol has 13 answer signals. Adding a recv_response_ signal changes this count and needs
    // a row here.
    QCOMPARE(spies.size(), 13);
    // The packet overload is called directly so that any type number can become the current
    // request without a builder.
    p.request_send(packet(packet_type(request)));
    // Created after the send, so that only messages produced by recv_response are counted.
    logcapture log(false);
    p.recv_response(answer);

    if (signal.isEmpty()) {
        QCOMPARE(spies.raised(), QStringList());
        QCOMPARE(log.count(qtTrId("desktop_model_error_invariant_invalid")), 1);
        return;
    }
    QCOMPARE(spies.raised(), QStringList{signal});
    const QList<QVariant> args = spies.arguments(signal);
    if (!argument.isValid()) {
        QVERIFY(args.isEmpty());
    } else if (argument.userType() == qMetaTypeId<QList<QStringList>>()) {
        QCOMPARE(args.first().value<QList<QStringList>>(), argument.value<QList<QStringList>>());
    } else {
        QCOMPARE(args.first(), argument);
    }
}

void tst_protocol::completion_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<QByteArrayList>("pieces");
    // signals raised after each piece, "-" for none
    QTest::addColumn<QStringList>("raised");

    // "OK|" ends an answer as soon as it is seen. After add-user, the piece "OK|1" is parsed
    // without its line feed: it raises nothing and logs twice, and the remainder "2|34\n" raises
    // nothing either. AREQ waits for the following OK line. LF and OF, split after their first
    // letter, complete on the piece that brings the line feed.
    QTest::newRow("OK| completes before its line feed")
        << 4 << QByteArrayList{"OK|1", "2|34\n"} << QStringList{"-", "-"};
    QTest::newRow("AREQ alone does not complete")
        << 0 << QByteArrayList{"AREQ\n", "OK\n"} << QStringList{"-", "recv_response_register_confirmation_required"};
    QTest::newRow("LF completes anywhere") << 1 << QByteArrayList{"L", "F\n"} << QStringList{"-", "recv_response_login_failed"};
    QTest::newRow("OF completes at the end") << 9 << QByteArrayList{"O", "F\n"}
                                             << QStringList{"-", "recv_response_operation_failed"};
    // a Base64 field ending in "OK" ("xÊ" is eMOK) completes the rows early
    QTest::newRow("OK| inside a row")
        << 3 << QByteArrayList{"1|QQ==\n2|eMOK|", "QQ==\nOK\n"}
        << QStringList{"recv_response_get_users", "recv_response_get_users"};
}

void tst_protocol::completion()
{
    QFETCH(int, request);
    QFETCH(QByteArrayList, pieces);
    QFETCH(QStringList, raised);

    protocol p;
    answer_spies spies(&p);
    p.request_send(packet(packet_type(request)));
    logcapture log(false);
    QStringList expected;
    for (int i = 0; i < pieces.size(); ++i) {
        p.recv_response(pieces.at(i));
        if (raised.at(i) != QLatin1String("-"))
            expected << raised.at(i);
        // The check runs after every piece, so a signal that fires one piece too early or too late
        // fails at that piece.
        QCOMPARE(spies.raised(), expected);
    }
    if (request == PT_ADD_USER) {
        // the first piece was read as an answer without a line feed
        QCOMPARE(log.count(QStringLiteral("invalid package recieved")), 1);
        QCOMPARE(log.count(qtTrId("desktop_model_error_invariant_invalid")), 1);
    }
    if (request == PT_GET_USERS) {
        const QList<QStringList> early = spies.arguments(QStringLiteral("recv_response_get_users"))
                                             .first()
                                             .value<QList<QStringList>>();
        QCOMPARE(early, (QList<QStringList>{{QStringLiteral("1"), QStringLiteral("A")},
                                            {QStringLiteral("2"), QStringLiteral("xÊ"), QString()}}));
    }
}

// Fifty rows of the form "i|encoded i|" plus "OK\n" arrive in 7-byte slices. Nothing may fire
// before the final OK line, and the single emission must hold all 50 rows. The trailing separator
// gives each row an empty third field, as the last row {"49","49",""} shows.
void tst_protocol::rows_over_many_calls()
{
    protocol p;
    answer_spies spies(&p);
    QSignalSpy users(&p, &protocol::recv_response_get_users);
    p.request_get_users();
    QByteArray answer;
    for (int i = 0; i < 50; ++i)
        answer += QByteArray::number(i) + "|" + QByteArray::number(i).toBase64() + "|\n";
    answer += "OK\n";
    for (int i = 0; i < answer.size(); i += 7) {
        QCOMPARE(spies.raised(), QStringList());
        p.recv_response(answer.mid(i, 7));
    }
    QCOMPARE(users.count(), 1);
    const auto rows = users.first().first().value<QList<QStringList>>();
    QCOMPARE(rows.size(), 50);
    QCOMPARE(rows.last(), (QStringList{QStringLiteral("49"), QStringLiteral("49"), QString()}));
}

void tst_protocol::answer_read_against_the_same_request_until_the_next()
{
    protocol p;
    answer_spies spies(&p);
    p.request_login({QStringLiteral("u"), QStringLiteral("d")});
    // Both answers are read as login answers because the login request stays current.
    p.recv_response("OK|a\n");
    p.recv_response("OK|b\n");
    QCOMPARE(spies.raised(), (QStringList{"recv_response_login_ok", "recv_response_login_ok"}));
    // After edit_user, the same "OK|" form reads as a plain ok. recv_response_ok comes first in
    // the expected list only because raised() groups by declaration order.
    p.request_edit_user({});
    p.recv_response("OK|c\n");
    QCOMPARE(spies.raised(), (QStringList{"recv_response_ok", "recv_response_login_ok", "recv_response_login_ok"}));
}

void tst_protocol::signals_cross_threads()
{
    // a queued receiver gets the rows intact
    protocol p;
    QThread thread;
    QObject receiver;
    // The receiver lives in another thread, so the queued connection copies the rows across. QTRY
    // polls for up to 10 s until the slot has run once.
    receiver.moveToThread(&thread);
    thread.start();
    QList<QStringList> got;
    QAtomicInt calls;
    connect(&p, &protocol::recv_response_get_users, &receiver,
            [&](const QList<QStringList>& rows) {
                got = rows;
                calls.ref();
            },
            Qt::QueuedConnection);
    p.request_get_users();
    p.recv_response("1|QQ==\nOK\n");
    QTRY_COMPARE_WITH_TIMEOUT(calls.loadAcquire(), 1, 10000);
    // got is written in the worker thread and read only after wait() returns, which orders the
    // write before the read.
    thread.quit();
    thread.wait();
    QCOMPARE(got, (QList<QStringList>{{QStringLiteral("1"), QStringLiteral("A")}}));
}

void tst_protocol::from_protocol_double_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("abc") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("inf") << "inf" << inf;
    QTest::newRow("-inf") << "-inf" << -inf;
    QTest::newRow("2.5") << "2.5" << 2.5;
    QTest::newRow("negative") << "-7.25" << -7.25;
    QTest::newRow("exponent") << "1.23457e+06" << 1.23457e+06;
    QTest::newRow("small exponent") << "1e-05" << 1e-05;
    QTest::newRow("decimal comma is no number") << "2,5" << 0.0;
    QTest::newRow("trailing junk") << "2.5x" << 0.0;
}

void tst_protocol::from_protocol_double()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(protocol::from_protocol_double(text), expected);
}

QTEST_GUILESS_MAIN(tst_protocol)
#include "tst_protocol.moc"
