/*
 * Sends random and mutated text through the cyacd row parser and the file reader, and random or
 * mutated byte replies through the reply validator. Each accepted input is checked against
 * properties worked out apart from the code under test. A single seeded generator makes every
 * choice, so each run is the same, and a failing input is printed by QFAIL. mutate edits a known
 * valid seed, so most cases stay close to the accepted format, while random_bytes and raw random
 * replies cover inputs far from it.
 */
#include "cyacd_fixture.h"
#include "devices/brivola/ota_flash_row.h"
#include "devices/brivola/ota_fwfile.h"
#include "devices/brivola/ota_protocol.h"
#include "model/model_exception.h"

#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace cyacd_fixture;

// Random and mutated inputs through the cyacd reader, the row parser and the
// reply validator: each either accepts its input with a consistent result or
// refuses it with its documented error, and never crashes or reads past it.
class tst_ota_fuzz : public QObject
{
    Q_OBJECT

private:
    // Fixed seed: every run draws the same sequence, so an input printed on failure can be
    // reproduced.
    QRandomGenerator m_rng {0x7E11A40u};

    // Uniform integer in [0, n); qMax keeps the bound at least 1, so a size of 0 still gives a
    // valid bound and yields 0.
    int below(int n) { return int(m_rng.bounded(quint32(qMax(n, 1)))); }

    char random_char()
    {
        // Hex digits of both cases, the row colon, line ends, a space and the non-hex G and g, so
        // most edits stay near the cyacd syntax.
        static const char alphabet[] = "0123456789abcdefABCDEF:\r\n Gg";
        // One draw in four is an arbitrary byte, otherwise an alphabet character; the minus 1
        // keeps the terminating NUL out of the draw.
        return below(4) == 0 ? char(m_rng.bounded(256u)) : alphabet[below(int(sizeof alphabet) - 1)];
    }

    // one to four edits: overwrite, insert, delete or cut
    QByteArray mutate(QByteArray text)
    {
        for (int edits = 1 + below(4); edits > 0; --edits) {
            // at runs from 0 to size inclusive, so inserts and cuts can also happen at the very
            // end; an overwrite there is skipped.
            const int at = below(text.size() + 1);
            switch (below(4)) {
            case 0:
                if (at < text.size())
                    text[at] = random_char();
                break;
            case 1:
                text.insert(at, random_char());
                break;
            case 2:
                // Removes 1 to 8 characters; QByteArray::remove stops at the end of the array.
                text.remove(at, 1 + below(8));
                break;
            default:
                text.truncate(at);
                break;
            }
        }
        return text;
    }

    QByteArray random_bytes(int max_size)
    {
        // Length is 0 to max_size inclusive, so empty input is also tried.
        QByteArray text(below(max_size + 1), '\0');
        for (char& c : text)
            c = random_char();
        return text;
    }

    // every packet of an accepted row is framed and of its fixed size
    static void check_packets(const ota_flash_row& row)
    {
        const QByteArray send = row.pkg_programRowSendDataCmd();
        const QByteArray program = row.pkg_programRowCmd();
        const QByteArray verify = row.pkg_verifyRowCmd();
        // Any accepted row must give these fixed sizes, whatever its data.
        QCOMPARE(send.size(), 140);
        QCOMPARE(program.size(), 133);
        QCOMPARE(verify.size(), 10);
        QVERIFY(framed(send) && framed(program) && framed(verify));
    }

    // the validator's verdict, worked out independently from the frame
    static bool expected_valid(ota_protocol::ota_command_type type, const QByteArray& reply)
    {
        // Reply sizes indexed by command type; index 0 is never read, because type < 1 returns
        // first, and the short-circuit on type > 6 keeps larger values off the table.
        static const int lengths[] = {0, 15, 0, 7, 7, 8, 8};
        if (type == ota_protocol::OTA_CMDTYPE_EXITBOOTLDRCMD)
            return true;
        // A reply passes only with the exact size for its command, an intact frame and status byte
        // 0.
        if (type < 1 || type > 6 || reply.size() != lengths[type] || !framed(reply) || reply.at(1) != 0)
            return false;
        // Verify flash also needs its first data byte, the result, to be 1.
        return type != ota_protocol::OTA_CMDTYPE_VERIFYFLASHCMD || reply.at(4) == 1;
    }

private slots:
    void initTestCase()
    {
        // thousands of refusals are logged; keep the output readable
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false\n*.critical=false"));
    }

    void row_parser()
    {
        // Seed row: array 3, row 0x0123, data pattern 7.
        const QByteArray valid = row_line(3, 0x0123, row_data(7)).toLatin1();
        int accepted = 0;
        for (int i = 0; i < 4000; ++i) {
            // Every fourth case is random text of up to 600 characters; the rest are edits of the
            // valid line.
            const QByteArray line = i % 4 == 0 ? random_bytes(600) : mutate(valid);
            try {
                // Construction either succeeds or throws me_flash_row_invalid; any other exception
                // escapes and fails the test.
                const ota_flash_row row(nullptr, QString::fromLatin1(line));
                check_packets(row);
                ++accepted;
            } catch (const model_exception<me_flash_row_invalid>&) {
            }
            // A QCOMPARE inside check_packets only returns from that helper, so the failure is
            // caught here and the offending line is printed.
            if (QTest::currentTestFailed())
                QFAIL(line.constData());
        }
        QVERIFY(accepted > 0); // some overwrites keep a row valid
    }

    void file_reader()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("fuzz.cyacd"));
        // Seed file: header and three rows ending in CR LF.
        const QByteArray valid = file(3, "\r\n");
        int accepted = 0;
        for (int i = 0; i < 600; ++i) {
            // Every fifth case is random content of up to 200 bytes.
            const QByteArray content = i % 5 == 0 ? random_bytes(200) : mutate(valid);
            QFile out(path);
            // Truncate makes each case replace the previous content completely.
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(content);
            out.close();
            try {
                ota_fwfile fw(nullptr, ota_fwfile_application, path);
                // Edits of the three-row seed are expected never to produce more rows than it had.
                QVERIFY(fw.total_packets() <= 3);
                int rows = 0;
                // Walks the cursor until get_current_row returns null after the last row.
                for (ota_flash_row* row = fw.get_current_row(); row; row = fw.get_current_row()) {
                    check_packets(*row);
                    ++rows;
                    fw.load_next_row();
                }
                QCOMPARE(rows, fw.total_packets());
                ++accepted;
            } catch (const model_exception<me_fwfile_read>&) {
            }
            // Printed as hex because the content may hold bytes that cannot be printed.
            if (QTest::currentTestFailed())
                QFAIL(content.toHex().constData());
        }
        QVERIFY(accepted > 0);
    }

    void reply_validator()
    {
        // A valid 15-byte enter-bootloader reply: head with status 0 and 8 data bytes, completed
        // by finish_packet.
        QByteArray ok = ota_protocol::packet_head(0, 8) + QByteArray::fromHex("1E9602AA00010100");
        ota_protocol::finish_packet(ok);
        // Seeds: the 15-byte reply, a 7-byte success reply without data, and an 8-byte reply with
        // the single data byte 01 and checksum FFFE stored low byte first.
        const QByteArray seeds[] = {ok, QByteArray::fromHex("01000000FFFF17"), QByteArray::fromHex("0100010001FEFF17")};
        ota_flash_row row(nullptr, row_line(0, 1, row_data(1)));
        for (int i = 0; i < 30000; ++i) {
            // Values 0 to 7, so the invalid type 0 and the type 7 beyond the table are tried as
            // well.
            const auto type = ota_protocol::ota_command_type(below(8));
            QByteArray reply;
            if (i % 3 == 0) {
                // A third of the cases are raw bytes of length 0 to 19.
                reply = QByteArray(below(20), '\0');
                for (char& c : reply)
                    c = char(m_rng.bounded(256u));
            } else {
                reply = mutate(seeds[below(3)]);
            }
            if (below(2) && reply.size() >= 5) {
                // re-frame the mutated reply so that the checks behind the
                // frame (size, status, result) are reached too
                reply[0] = 0x01;
                reply[reply.size() - 1] = 0x17;
                // The checksum covers every byte except the last three (checksum low, checksum
                // high, end byte) and is stored low byte first.
                const quint16 sum = ota_protocol::checksum_2scompl(unsigned(reply.size() - 3), reply);
                reply[reply.size() - 3] = char(sum & 0xFF);
                reply[reply.size() - 2] = char(sum >> 8);
            }
            // expected_valid takes no row, so the verdict must be the same whether or not a row is
            // passed.
            const bool valid = ota_protocol::parse_response_valid(type, &reply, below(2) ? &row : nullptr);
            if (valid != expected_valid(type, reply))
                QFAIL(qPrintable(QStringLiteral("type %1, reply %2").arg(int(type)).arg(QString::fromLatin1(reply.toHex(':')))));
        }
    }
};

QTEST_GUILESS_MAIN(tst_ota_fuzz)
#include "tst_ota_fuzz.moc"
