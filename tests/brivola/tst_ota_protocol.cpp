/*
 * Checks ota_protocol's packet building and reply validation byte for byte. Frames are compared
 * with literals laid out as start byte 01, command or status byte, 16-bit length low byte first,
 * data, 16-bit two's-complement checksum low byte first, end byte 17. Row packets come from
 * ota_flash_row objects built from fixture lines, and get_command must return the same bytes for
 * each command type. Each reply case pairs its input with the verdict and the exact log line,
 * which ignoreMessage requires to appear. The checksum helpers, byte swap and status parsing are
 * checked on fixed inputs.
 */
#include "cyacd_fixture.h"
#include "devices/brivola/ota_flash_row.h"
#include "devices/brivola/ota_protocol.h"
#include "model/model_exception.h"

#include <QLoggingCategory>
#include <QtTest>

using namespace cyacd_fixture;
using cmd = ota_protocol::ota_command_type;

// A reply framed with its correct checksum: status, then the data bytes.
static QByteArray reply(quint8 status, const QByteArray& data = QByteArray())
{
    // packet_head puts the status where a command byte would go, plus the data length;
    // finish_packet completes the frame with checksum and end byte.
    QByteArray packet = ota_protocol::packet_head(char(status), quint16(data.size())) + data;
    ota_protocol::finish_packet(packet);
    return packet;
}

class tst_ota_protocol : public QObject
{
    Q_OBJECT

private slots:
    // the tests expect some of the protocol's debug lines
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("tellamo.devices.debug=true")); }
    void builds_packets_without_data_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("built");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("enter bootloader") << int(ota_protocol::OTA_CMDTYPE_ENTERBOOTLDRCMD)
                                          << ota_protocol::command_enterBootloader() << bytes("01 38 00 00 C7 FF 17");
        QTest::newRow("exit bootloader") << int(ota_protocol::OTA_CMDTYPE_EXITBOOTLDRCMD)
                                         << ota_protocol::command_exitBootloader() << bytes("01 3B 00 00 C4 FF 17");
        QTest::newRow("verify flash") << int(ota_protocol::OTA_CMDTYPE_VERIFYFLASHCMD)
                                      << ota_protocol::command_verifyChecksum() << bytes("01 31 00 00 CE FF 17");
    }

    void builds_packets_without_data()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, built);
        QFETCH(QByteArray, expected);
        QCOMPARE(built, expected);
        // For commands without data, get_command with a null row must give the same bytes.
        QCOMPARE(ota_protocol::get_command(cmd(type), nullptr), expected);
    }

    void builds_verify_row()
    {
        const ota_flash_row row(nullptr, row_line(0, 0x012C, row_data(1)));
        // Length 3, then array 00, row low 2C, row high 01; the bytes before the checksum add up
        // to 0x6B, and 0x10000 - 0x6B = 0xFF95, stored as 95 FF.
        const QByteArray expected = bytes("01 3A 03 00 00 2C 01 95 FF 17");
        QCOMPARE(row.pkg_verifyRowCmd(), expected);
        QCOMPARE(ota_protocol::get_command(ota_protocol::OTA_CMDTYPE_VERIFYROWCMD,
                                           const_cast<ota_flash_row*>(&row)),
                 expected);
    }

    void splits_a_row_between_its_packets_data()
    {
        QTest::addColumn<int>("array_id");
        QTest::addColumn<int>("row_number");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("pattern") << 0 << 0x0000 << row_data(3);
        // Extreme data and ids: all-FF data, and all-zero data with the largest array id and row
        // number.
        QTest::newRow("all FF, high row number") << 1 << 0x01FE << QByteArray(256, char(0xFF));
        QTest::newRow("all zero") << 0xFF << 0xFFFF << QByteArray(256, '\0');
    }

    void splits_a_row_between_its_packets()
    {
        QFETCH(int, array_id);
        QFETCH(int, row_number);
        QFETCH(QByteArray, data);
        ota_flash_row row(nullptr, row_line(quint8(array_id), quint16(row_number), data));
        // Ids in packet order: array id, then row number low byte, then high byte.
        const QByteArray ids = QByteArray(1, char(array_id)) + char(row_number & 0xFF) + char(row_number >> 8);

        const QByteArray send = row.pkg_programRowSendDataCmd();
        QCOMPARE(send.size(), 140);
        // Length 0x85 = 133 data bytes; 4 head bytes + 133 + 3 tail bytes = 140.
        QCOMPARE(send.left(4), bytes("01 37 85 00"));
        QCOMPARE(send.mid(4, 133), data.left(133));
        QVERIFY(framed(send));
        QCOMPARE(ota_protocol::get_command(ota_protocol::OTA_CMDTYPE_PRGROWSENDDATACMD, &row), send);

        const QByteArray program = row.pkg_programRowCmd();
        QCOMPARE(program.size(), 133);
        // Length 0x7E = 126, the 3 id bytes plus 123 data bytes; 4 + 126 + 3 = 133.
        QCOMPARE(program.left(4), bytes("01 39 7E 00"));
        QCOMPARE(program.mid(4, 3), ids);
        QCOMPARE(program.mid(7, 123), data.mid(133));
        QVERIFY(framed(program));
        QCOMPARE(ota_protocol::get_command(ota_protocol::OTA_CMDTYPE_PRGROWCMD, &row), program);

        const QByteArray verify = row.pkg_verifyRowCmd();
        QCOMPARE(verify.mid(4, 3), ids);
        QVERIFY(framed(verify));
    }

    void refuses_row_commands_without_a_row_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::newRow("send row data") << int(ota_protocol::OTA_CMDTYPE_PRGROWSENDDATACMD)
                                       << "PRGROWSNDDATA must have valid flashrow ptr";
        QTest::newRow("program row") << int(ota_protocol::OTA_CMDTYPE_PRGROWCMD) << "PRGROW must have valid flashrow ptr";
        QTest::newRow("verify row") << int(ota_protocol::OTA_CMDTYPE_VERIFYROWCMD)
                                    << "VERIFYROW must have valid flashrow ptr";
    }

    void refuses_row_commands_without_a_row()
    {
        QFETCH(int, type);
        QFETCH(QString, message);
        try {
            // Any row command with a null row throws me_ota_row_missing.
            ota_protocol::get_command(cmd(type), nullptr);
            QFAIL("a row packet was built without a row");
        } catch (const model_exception<me_ota_row_missing>& e) {
            QCOMPARE(e.message(), message);
        }
    }

    void refuses_unknown_command_types_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("log");
        // Type 0 is logged by its enum name and 7 as a number, because it has no name; the
        // exception text uses the number in both cases.
        QTest::newRow("invalid") << 0 << "ota_protocol get_command() for invalid ota_cmd_type: OTA_CMDTYPE_INVALID";
        QTest::newRow("beyond the table") << 7 << "ota_protocol get_command() for invalid ota_cmd_type: 7";
    }

    void refuses_unknown_command_types()
    {
        QFETCH(int, type);
        QFETCH(QString, log);
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(log));
        try {
            ota_protocol::get_command(cmd(type), nullptr);
            QFAIL("a packet was built for an unknown type");
        } catch (const model_exception<me_ota_command_unknown>& e) {
            QCOMPARE(e.message(), QStringLiteral("cmd id not found:%1").arg(type));
        }
    }

    void validates_replies_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("log");
        const int enter = ota_protocol::OTA_CMDTYPE_ENTERBOOTLDRCMD;
        const int send = ota_protocol::OTA_CMDTYPE_PRGROWSENDDATACMD;
        const int program = ota_protocol::OTA_CMDTYPE_PRGROWCMD;
        const int verify_row = ota_protocol::OTA_CMDTYPE_VERIFYROWCMD;
        const int verify_flash = ota_protocol::OTA_CMDTYPE_VERIFYFLASHCMD;
        const int exit = ota_protocol::OTA_CMDTYPE_EXITBOOTLDRCMD;
        // Status 0 without data: the bytes add up to 1, so the checksum is 0xFFFF.
        const QByteArray ok = bytes("01 00 00 00 FF FF 17");

        QTest::newRow("program row, success") << program << ok << true << QString();
        QTest::newRow("send row data, success") << send << ok << true << QString();
        QTest::newRow("enter bootloader, success")
            << enter << reply(0, bytes("1E 96 02 AA 00 01 01 00")) << true
            << "Entered Bootloader, Sil.ID: 1E9602AA Sil.Rev: 0";
        QTest::newRow("verify row, success") << verify_row << reply(0, bytes("5A")) << true << QString();
        QTest::newRow("verify flash, success") << verify_flash << reply(0, bytes("01")) << true << QString();
        // Replies to exit are always accepted, even empty or garbage.
        QTest::newRow("exit, empty reply") << exit << QByteArray() << true << QString();
        QTest::newRow("exit, garbage") << exit << bytes("FF") << true << QString();

        // Size is checked first: 0 and 4 bytes are refused as too small before the start and end
        // bytes are looked at.
        QTest::newRow("empty") << program << QByteArray() << false
                               << "parse_response_valid response invalid, packet too small: 0";
        QTest::newRow("four bytes") << program << bytes("01 00 00 17") << false
                                    << "parse_response_valid response invalid, packet too small: 4";
        QTest::newRow("wrong start byte") << program << bytes("02 00 00 00 FE FF 17") << false
                                          << "parse_response_valid response invalid, no start/stop byte found 7";
        QTest::newRow("wrong end byte") << program << bytes("01 00 00 00 FF FF 18") << false
                                        << "parse_response_valid response invalid, no start/stop byte found 7";
        // Verify flash needs 8 bytes with its result byte, so the 7-byte success reply is refused.
        QTest::newRow("short for its command") << verify_flash << ok << false
                                               << "parse_response_valid response invalid size, expected 8 - have 7";
        QTest::newRow("long for its command") << program << reply(0, bytes("01")) << false
                                              << "parse_response_valid response invalid size, expected 7 - have 8";
        // 01 + 0A = 0x0B gives 0x10000 - 0x0B = 0xFFF5, which differs from the received FFFF.
        QTest::newRow("bad checksum") << program << bytes("01 0A 00 00 FF FF 17") << false
                                      << "parse_response_valid response invalid, XSUM error. Received FFFF Calculated FFF5";
        // Bytes FF FE are read low byte first as 0xFEFF, which shows the byte order of the
        // checksum.
        QTest::newRow("checksum high byte") << program << bytes("01 00 00 00 FF FE 17") << false
                                            << "parse_response_valid response invalid, XSUM error. Received FEFF Calculated FFFF";
        // The checksum here is correct, so the check reaches status 0x0A, named OTA_SCODE_EROW.
        QTest::newRow("status EROW") << program << bytes("01 0A 00 00 F5 FF 17") << false
                                     << "response status code error! code: OTA_SCODE_EROW";
        QTest::newRow("flash not verified") << verify_flash << reply(0, bytes("00")) << false
                                            << "response RESULT code error! expected 1 got 0";
        QTest::newRow("invalid type") << int(ota_protocol::OTA_CMDTYPE_INVALID) << ok << false
                                      << "invalid CMD type parsed as notification result! OTA_CMDTYPE_INVALID";
        QTest::newRow("type beyond the table") << 7 << ok << false
                                               << "invalid CMD type parsed as notification result! 7";
    }

    void validates_replies()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, reply);
        QFETCH(bool, valid);
        QFETCH(QString, log);
        // Successful cases log at debug level, failures at critical.
        if (!log.isEmpty())
            QTest::ignoreMessage(valid ? QtDebugMsg : QtCriticalMsg, qPrintable(log));
        // For types 1 to 6 a refusal also logs the reply as colon-separated hex; types 0 and 7 do
        // not.
        if (!valid && type >= 1 && type <= 6)
            QTest::ignoreMessage(QtCriticalMsg, qPrintable("Response data:" + QString::fromLatin1(reply.toHex(':'))));
        // A row is passed so the verify-row case also goes through its row path.
        ota_flash_row row(nullptr, row_line(0, 1, row_data(1)));
        QCOMPARE(ota_protocol::parse_response_valid(cmd(type), &reply, &row), valid);
    }

    void refuses_every_failure_status()
    {
        const QMetaEnum names = QMetaEnum::fromType<ota_protocol::ota_status_code>();
        // Every nonzero status byte must be refused; the expected log uses the enum name where
        // there is one, otherwise the number.
        for (int status = 1; status <= 255; ++status) {
            QByteArray packet = reply(quint8(status));
            const char* name = names.valueToKey(status);
            QTest::ignoreMessage(QtCriticalMsg,
                                 qPrintable("response status code error! code: "
                                            + (name ? QString::fromLatin1(name) : QString::number(status))));
            QTest::ignoreMessage(QtCriticalMsg, qPrintable("Response data:" + QString::fromLatin1(packet.toHex(':'))));
            QVERIFY2(!ota_protocol::parse_response_valid(ota_protocol::OTA_CMDTYPE_PRGROWCMD, &packet, nullptr),
                     qPrintable(QString::number(status)));
        }
    }

    void verify_row_logs_the_expected_row_checksum()
    {
        // expected: low byte of line checksum + array id + row number + 0x0100;
        // here FF + 01 + 01 + FE + 00 + 01 = 0x200
        ota_flash_row row(nullptr, QStringLiteral(":0101FE0100") + QString(512, QLatin1Char('0')) + "FF");
        QByteArray packet = reply(0, bytes("5A"));
        QTest::ignoreMessage(QtDebugMsg, "VERIFY CHECKSUM ::\n XSUM expect/receive: 5a ?= 0");
        // The row's expected checksum only appears in the debug line; the verdict here rests on
        // the frame.
        QVERIFY(ota_protocol::parse_response_valid(ota_protocol::OTA_CMDTYPE_VERIFYROWCMD, &packet, &row));
        // without a row the reply is still judged by its frame
        QVERIFY(ota_protocol::parse_response_valid(ota_protocol::OTA_CMDTYPE_VERIFYROWCMD, &packet, nullptr));
        // A null reply pointer is treated as an empty packet: too small at size 0, with an empty
        // data dump.
        QTest::ignoreMessage(QtCriticalMsg, "parse_response_valid response invalid, packet too small: 0");
        QTest::ignoreMessage(QtCriticalMsg, "Response data:");
        QVERIFY(!ota_protocol::parse_response_valid(ota_protocol::OTA_CMDTYPE_PRGROWCMD, nullptr, nullptr));
    }

    void checksums()
    {
        const QByteArray check = QByteArrayLiteral("123456789");
        // 0xBB3D is the standard CRC-16/ARC check value for this input; 0x1DD is the byte sum 0x31
        // through 0x39, that is 9 × 0x35 = 477.
        QCOMPARE(ota_protocol::checksum_crc16(check), quint16(0xBB3D));
        QCOMPARE(ota_protocol::checksum_vyrow(check), quint32(0x1DD));
        // the sum covers only the first `len` bytes, never more than there are
        QCOMPARE(ota_protocol::checksum_2scompl(2, bytes("01 38 FF")), quint16(0xFFC7));
        // A length beyond the data only sums the bytes that exist, here 01 + 38.
        QCOMPARE(ota_protocol::checksum_2scompl(100, bytes("01 38")), quint16(0xFFC7));
        QCOMPARE(ota_protocol::checksum_2scompl(0, QByteArray()), quint16(0));
        // 600 × 0xFF = 0x255A8, which wraps to 0x55A8 at 16 bits, giving 0x10000 - 0x55A8 =
        // 0xAA58.
        QCOMPARE(ota_protocol::checksum_2scompl(600, QByteArray(600, char(0xFF))), quint16(0x10000 - (600 * 0xFF) % 0x10000));
        // Reverses the order of the four bytes.
        QCOMPARE(ota_protocol::int_bytewise_swap(0x1E9602AAu), 0xAA02961Eu);
        // The status is taken from the second byte; with only one byte the result is
        // OTA_SCODE_EUNK.
        QCOMPARE(ota_protocol::parse_statuscode(bytes("01 0A")), ota_protocol::OTA_SCODE_EROW);
        QCOMPARE(ota_protocol::parse_statuscode(bytes("01")), ota_protocol::OTA_SCODE_EUNK);
    }
};

QTEST_GUILESS_MAIN(tst_ota_protocol)
#include "tst_ota_protocol.moc"
