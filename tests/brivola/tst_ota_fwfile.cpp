/*
 * Tests ota_fwfile's loading of cyacd firmware files and ota_flash_row's parsing of single row
 * lines. Each case writes fixture-built content to a new file in one temporary directory, loads
 * it, and walks the row cursor (get_current_row, load_next_row, current_packet) against the rows
 * the fixture generated. A malformed file must throw me_fwfile_read and log a critical line naming
 * the field and the line that failed. A path that cannot be opened must throw me_fwfile_open, and
 * an unknown type without a path must throw me_fwfile_invalid. carried_data rebuilds a row's data
 * from its two packets so it can be compared with the fixture data.
 */
#include "cyacd_fixture.h"
#include "devices/brivola/ota_flash_row.h"
#include "devices/brivola/ota_fwfile.h"
#include "model/model_exception.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace cyacd_fixture;

// The data bytes a row carries, taken back out of its two data packets.
static QByteArray carried_data(const ota_flash_row& row)
{
    // The send packet carries data bytes 0 to 132 after its 4-byte head; the program packet
    // carries the remaining 123 after its head and 3 id bytes, 256 bytes in all.
    return row.pkg_programRowSendDataCmd().mid(4, 133) + row.pkg_programRowCmd().mid(7, 123);
}

class tst_ota_fwfile : public QObject
{
    Q_OBJECT

private:
    // One directory for the whole run; each write gets its own file name in it.
    QTemporaryDir m_dir;
    int m_files = 0;

    QString write(const QByteArray& content)
    {
        // The counter numbers files fw1, fw2 and so on, so no case reads an earlier case's file.
        const QString path = m_dir.filePath(QStringLiteral("fw%1.cyacd").arg(++m_files));
        QFile file(path);
        // qFatal stops the run, so a short write never goes on to load truncated content.
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    std::unique_ptr<ota_fwfile> load(const QByteArray& content)
    {
        // The constructor reads and parses the file at once and throws on failure, so callers
        // catch the model exceptions around this call.
        return std::make_unique<ota_fwfile>(nullptr, ota_fwfile_application, write(content));
    }

    // the row lines of a resource, counted independently of the parser
    static int resource_rows(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        // Counts line breaks followed by ':', which are the rows after the header line; -1 for an
        // unreadable resource makes the comparison fail.
        return int(file.readAll().count("\n:"));
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void parses_rows_in_file_order_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QByteArray>("eol");
        QTest::addColumn<bool>("final_eol");
        // Eight cases: one or three rows, LF or CR LF, with or without a line end after the last
        // row.
        for (const int rows : {1, 3})
            for (const char* eol : {"\n", "\r\n"})
                for (const bool final_eol : {true, false})
                    QTest::addRow("%d row(s), %s, %s", rows, eol[0] == '\r' ? "CR LF" : "LF",
                                  final_eol ? "ended" : "unended")
                        << rows << QByteArray(eol) << final_eol;
    }

    void parses_rows_in_file_order()
    {
        QFETCH(int, rows);
        QFETCH(QByteArray, eol);
        QFETCH(bool, final_eol);
        QByteArray content = file(rows, eol.constData());
        if (!final_eol)
            content.chop(eol.size());

        const auto fw = load(content);
        QCOMPARE(fw->total_packets(), rows);
        QCOMPARE(fw->current_packet(), 0);
        for (int r = 0; r < rows; ++r) {
            const ota_flash_row* row = fw->get_current_row();
            QVERIFY(row);
            QCOMPARE(row->parent(), fw.get());
            // Fixture rows use array id 0 and row number r, so the high byte is 0 and the low byte
            // is r.
            QCOMPARE(row->get_array_id(), quint8(0));
            QCOMPARE(row->get_row_id_high(), quint8(0));
            QCOMPARE(row->get_row_id_low(), quint8(r));
            const QString line = row_line(0, quint16(r), row_data(r));
            // The expected checksum is the value of the last two hex digits of the generated line.
            QCOMPARE(row->get_line_checksum(), quint8(line.rightRef(2).toUInt(nullptr, 16)));
            QCOMPARE(carried_data(*row), row_data(r));
            // load_next_row returns true while another row follows and false when it moves past
            // the last one.
            QCOMPARE(fw->load_next_row(), r + 1 < rows);
        }
        QVERIFY(!fw->get_current_row());
    }

    void parses_row_fields_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("array_id");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("checksum");
        const QString data = QString::fromLatin1(row_data(5).toHex().toUpper());
        // Field order after the colon: array id 01, row number high 01 then low FE (510), data
        // length 0100, the 256 data bytes, then checksum 3C.
        QTest::newRow("row 510 of array 1") << ":0101FE0100" + data + "3C" << 1 << 0x01 << 0xFE << 0x3C;
        // The whole line in lower case must parse to the same fields, so hex digits are read
        // case-insensitively.
        QTest::newRow("lower-case digits") << (":0a12ab0100" + data + "c5").toLower() << 0x0A << 0x12 << 0xAB << 0xC5;
    }

    void parses_row_fields()
    {
        QFETCH(QString, line);
        QFETCH(int, array_id);
        QFETCH(int, high);
        QFETCH(int, low);
        QFETCH(int, checksum);
        const ota_flash_row row(nullptr, line);
        QCOMPARE(int(row.get_array_id()), array_id);
        QCOMPARE(int(row.get_row_id_high()), high);
        QCOMPARE(int(row.get_row_id_low()), low);
        QCOMPARE(int(row.get_line_checksum()), checksum);
        QCOMPARE(carried_data(row), row_data(5));
    }

    void cursor_stops_after_the_last_row()
    {
        const auto three = load(file(3));
        QVERIFY(three->load_next_row());
        QCOMPARE(three->current_packet(), 1);
        QVERIFY(three->load_next_row());
        // The third advance moves past the last row and returns false, yet current_packet still
        // reaches 3, the row count.
        QVERIFY(!three->load_next_row());
        QCOMPARE(three->current_packet(), 3);
        QVERIFY(!three->get_current_row());
        // Further advances past the end return false and leave current_packet at 3.
        QVERIFY(!three->load_next_row());
        QCOMPARE(three->current_packet(), 3);

        // A header-only file has zero rows and its cursor starts at the end.
        const auto none = load(file(0));
        QCOMPARE(none->total_packets(), 0);
        QVERIFY(!none->get_current_row());
        QVERIFY(!none->load_next_row());
        QCOMPARE(none->current_packet(), 0);
    }

    void cursor_reaches_rows_beyond_16_bits()
    {
        // the cursor is a full unsigned index: a long image is sent to its end
        const int rows = 0x10001;
        // 65537 rows, one more than a 16-bit index can reach past 65535.
        const QByteArray line = row_line(0, 0, row_data(0)).toLatin1() + "\n";
        QByteArray content = header().toLatin1() + "\n";
        // Reserving once avoids repeated reallocation while 65537 lines are appended.
        content.reserve(content.size() + rows * line.size());
        for (int r = 0; r < rows; ++r)
            content += line;
        const auto fw = load(content);
        QCOMPARE(fw->total_packets(), rows);
        int advanced = 0;
        while (fw->load_next_row())
            ++advanced;
        // 65537 rows give 65536 successful advances, a count above the 16-bit maximum.
        QCOMPARE(advanced, rows - 1);
        QVERIFY(!fw->get_current_row());
    }

    void skips_empty_lines()
    {
        // Three blank lines: after the header, between the rows and after the last row; each must
        // be logged once.
        const QByteArray content = header().toLatin1() + "\n\n" + row_line(0, 0, row_data(0)).toLatin1() + "\r\n\r\n"
            + row_line(0, 1, row_data(1)).toLatin1() + "\n\n";
        // Each ignoreMessage consumes one occurrence, so the three calls expect exactly three
        // warnings.
        QTest::ignoreMessage(QtWarningMsg, "ota_fwfile skipping empty line!");
        QTest::ignoreMessage(QtWarningMsg, "ota_fwfile skipping empty line!");
        QTest::ignoreMessage(QtWarningMsg, "ota_fwfile skipping empty line!");
        const auto fw = load(content);
        QCOMPARE(fw->total_packets(), 2);
        QVERIFY(fw->load_next_row());
        QCOMPARE(carried_data(*fw->get_current_row()), row_data(1));
    }

    void refuses_malformed_files_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("log");
        const QByteArray head = header().toLatin1() + "\n";
        const QByteArray good = row_line(0, 0, row_data(0)).toLatin1();
        // Faults outside row parsing only give this generic log.
        const QByteArray unexpected("ota_fwfile unexpected exception caught reading the firmware file!");
        auto row_log = [](const char* text, const QByteArray& line) {
            // Builds the expected critical line: fixed prefix, the text for the failing field,
            // then the line itself.
            return QStringLiteral("exception reading line: 9 ") + QLatin1String(text) + QString::fromLatin1(line);
        };
        QByteArray bad;

        // Faults in the header line, including an empty file or empty first line, only give the
        // generic log.
        QTest::newRow("empty file") << QByteArray() << QString::fromLatin1(unexpected);
        QTest::newRow("empty first line") << "\n" + good + "\n" << QString::fromLatin1(unexpected);
        QTest::newRow("11-character header") << "1E9602AA000\n" + good + "\n" << QString::fromLatin1(unexpected);
        // Without the colon the log carries no field text, only the line.
        bad = good.mid(1);
        QTest::newRow("row without ':'") << head + bad + "\n" << "exception reading line: 9 " + QString::fromLatin1(bad);
        bad = good;
        // Index 2 falls inside the two array id digits after the colon.
        bad[2] = 'G';
        QTest::newRow("non-hex array id") << head + bad << row_log("array_id invalid for line ", bad);
        bad = good;
        // Index 5 falls inside the four row number digits.
        bad[5] = 'x';
        QTest::newRow("non-hex row number") << head + bad << row_log("row_id invalid for line ", bad);
        bad = good;
        // The last character is part of the two checksum digits.
        bad[bad.size() - 1] = ' ';
        QTest::newRow("non-hex line checksum") << head + bad << row_log("row_file_checksum invalid for line ", bad);
        bad = good;
        bad[200] = 'z';
        QTest::newRow("non-hex data digit") << head + bad << row_log("data invalid for line ", bad);
        bad = good;
        // Removing one digit leaves an odd number of data digits.
        bad.remove(100, 1);
        QTest::newRow("odd number of data digits") << head + bad << row_log("data invalid for line ", bad);
        bad = good;
        // Two extra digits make 257 data bytes, which is refused.
        bad.insert(100, "00");
        QTest::newRow("257 data bytes") << head + bad << row_log("data invalid for line ", bad);
        // A last row cut to its first 300 characters, with no line end after it.
        bad = good.left(300);
        QTest::newRow("truncated last row") << head + good + "\n" + bad << row_log("data invalid for line ", bad);
        // These short lines show the fields are checked in the order checksum, array id, row
        // number, data: each added field moves the failure one step on.
        QTest::newRow("only the colon") << head + ":\n" << row_log("row_file_checksum invalid for line ", ":");
        QTest::newRow("checksum only") << head + ":C5\n" << row_log("array_id invalid for line ", ":C5");
        QTest::newRow("array id, no row number") << head + ":0100\n" << row_log("row_id invalid for line ", ":0100");
        QTest::newRow("no data length") << head + ":000001C5\n" << row_log("data invalid for line ", ":000001C5");
        // One bad row between good rows refuses the whole file.
        QTest::newRow("bad row between good ones") << head + good + "\n:zz\n" + good + "\n"
                                                   << row_log("row_file_checksum invalid for line ", ":zz");
    }

    void refuses_malformed_files()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, log);
        // ignoreMessage also fails the test if this critical line never appears.
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(log));
        try {
            load(content);
            QFAIL("a malformed file was loaded");
        } catch (const model_exception<me_fwfile_read>& e) {
            // The exception carries the translated text for its message id.
            QCOMPARE(e.message(), qtTrId("brivapp_OTA_error_file_read"));
        }
    }

    void reports_files_that_cannot_be_opened_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("log");
        const QString missing = m_dir.filePath(QStringLiteral("missing.cyacd"));
        // A missing file logs its path; a folder exists but cannot be opened as a file, giving a
        // different log.
        QTest::newRow("missing") << missing << "ota_fwfile firmware file not found (path: " + missing + ")";
        QTest::newRow("a folder") << m_dir.path() << QStringLiteral("ota_fwfile unable to open the firmware file!");
    }

    void reports_files_that_cannot_be_opened()
    {
        QFETCH(QString, path);
        QFETCH(QString, log);
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(log));
        try {
            ota_fwfile fw(nullptr, ota_fwfile_application, path);
            QFAIL("a file that cannot be opened was loaded");
        } catch (const model_exception<me_fwfile_open>& e) {
            QCOMPARE(e.message(), qtTrId("brivapp_OTA_error_file_open"));
        }
    }

    void chooses_the_file_by_type_or_path()
    {
        // An empty path selects the built-in resource for the type.
        const ota_fwfile application(nullptr, ota_fwfile_application, QString());
        QCOMPARE(application.total_packets(), resource_rows(QStringLiteral(":/OTA/application.cyacd")));
        QVERIFY(application.total_packets() > 0);
        const ota_fwfile stack(nullptr, ota_fwfile_stack, QString());
        QCOMPARE(stack.total_packets(), resource_rows(QStringLiteral(":/OTA/stack.cyacd")));
        // Different row counts show the two types load different resources.
        QVERIFY(stack.total_packets() != application.total_packets());

        // a given path wins over any type
        const ota_fwfile given(nullptr, ota_fwfile_type(2), write(file(2)));
        QCOMPARE(given.total_packets(), 2);

        try {
            // With neither a known type nor a path there is no file to load, so me_fwfile_invalid
            // is thrown.
            ota_fwfile invalid(nullptr, ota_fwfile_type(2), QString());
            QFAIL("an unknown type without a path was loaded");
        } catch (const model_exception<me_fwfile_invalid>& e) {
            QCOMPARE(e.message(), qtTrId("brivapp_OTA_error_file_invalid"));
        }
    }
};

QTEST_GUILESS_MAIN(tst_ota_fwfile)
#include "tst_ota_fwfile.moc"
