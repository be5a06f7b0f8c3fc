/*
 * These tests exercise the YModem sender through a vx_connection whose channel reaches the
 * installed simulator, or in the last test a pseudo-terminal running rb. Each test starts from
 * init's fresh simulator and connection, opens the link by waiting for io_ready, writes a
 * patterned file into the temporary directory and runs one transfer. Injected simulator faults and
 * the exception kind and message thrown by transfer() show where the retry limits and the refusals
 * are enforced.
 */
#include "support/logcapture.h"
#include "support/vexametsim.h"
#include "support/vxfdchannel.h"
#include "support/vxptypeer.h"

#include "devices/port/vx_portfactory.h"
#include "devices/vexamet/vexametexception.h"
#include "devices/vexamet/vx_connection.h"
#include "devices/vexamet/ymodem.h"
#include "devices/vexamet/ymodem_packets.h"
#include "model/model_exception.h"
#include "model/pacing.h"

#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The YModem sender against the simulated receiver and against lrzsz's rb.
class tst_vxymodem : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void crc_and_block_layout();
    void files_arrive_whole_data();
    void files_arrive_whole();
    void failures_data();
    void failures();
    void start_refused_with_a_line();
    void unreadable_and_unsendable_files();
    void empty_name_sends_the_path_name();
    void real_receiver_over_a_pty();

private:
    bool open_link();
    QString write_file(const QString& name, const QByteArray& bytes);
    static QByteArray pattern(int size);

    QTemporaryDir dir;
    std::unique_ptr<vexametsim> sim;
    std::unique_ptr<vx_connection> link;
};

void tst_vxymodem::init()
{
    // A fresh simulator per test keeps recorded files, received commands and faults from leaking
    // between tests.
    sim = std::make_unique<vexametsim>();
    sim->install();
    link = std::make_unique<vx_connection>(
        nullptr, QBluetoothDeviceInfo(QBluetoothAddress(QStringLiteral("00:18:DA:00:00:01")), "VX", 0));
}

void tst_vxymodem::cleanup()
{
    // The connection is released first so the simulator it talks to outlives it.
    link.reset();
    sim.reset();
}

bool tst_vxymodem::open_link()
{
    // The spy is attached before init() so an io_ready emitted during init is not missed.
    QSignalSpy ready(link.get(), &vx_connection::io_ready);
    link->init(true);
    // False when io_ready does not arrive within five seconds.
    return ready.wait(5000);
}

QString tst_vxymodem::write_file(const QString& name, const QByteArray& bytes)
{
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return f.fileName();
}

// Deterministic bytes; the i / 251 term keeps the sequence from repeating every 256 bytes, e.g. i
// = 251 gives (1757 + 1) & 0xFF = 222.
QByteArray tst_vxymodem::pattern(int size)
{
    QByteArray b(size, 0);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + i / 251) & 0xFF);
    return b;
}

void tst_vxymodem::crc_and_block_layout()
{
    // 0x31C3 is the published CRC-16/XMODEM check value for "123456789".
    QCOMPARE(calc_crc16("123456789", 9), (unsigned short)0x31C3);

    // Block 0 is SOH, number 0, complement 0xFF, a 128-byte payload and a two-byte CRC, 133 bytes
    // on the wire; data_size counts everything but the CRC.
    const initpkg block0(QStringLiteral("firmware.bin"), 2049);
    QCOMPARE(block0.data_size(), 131u);
    const QByteArray w0 = block0.wire();
    QCOMPARE(w0.size(), 133);
    QCOMPARE(w0.left(3), QByteArray("\x01\x00\xff", 3));
    // The payload is the name, a zero byte, the size in decimal and zero padding: 12 + 1 + 4 + 2 =
    // 19 bytes checked here.
    QCOMPARE(w0.mid(3, 19), QByteArray("firmware.bin\0" "2049\0\0", 19));
    // Only the 12 name bytes and 4 digit bytes are non-zero.
    QCOMPARE(w0.mid(3, 128).count('\0'), 128 - 16);
    const unsigned short crc0 = calc_crc16(w0.constData() + 3, 128);
    // The CRC covers only the 128 payload bytes and goes out high byte first.
    QCOMPARE(w0.right(2), QByteArray().append(char(crc0 >> 8)).append(char(crc0 & 0xFF)));

    const QByteArray data = pattern(2049);
    const char numbers[3][2] = {{1, char(0xFE)}, {2, char(0xFD)}, {3, char(0xFC)}};
    for (int i = 0; i < 3; ++i) {
        // Data blocks are 1K (STX): 3 header bytes, 1024 payload bytes, 2 CRC bytes, 1029 in all;
        // 2049 bytes leave one byte in block 3.
        const datapkg block(&data, unsigned(i * 1024), 1024, (unsigned char)(i + 1));
        const QByteArray w = block.wire();
        QCOMPARE(w.size(), 1029);
        QCOMPARE(block.data_size(), 1027u);
        QCOMPARE(w.at(0), char(0x02));
        QCOMPARE(w.at(1), numbers[i][0]);
        QCOMPARE(w.at(2), numbers[i][1]);
        if (i == 2) {
            // A short last block is padded with 0x1A after its real bytes.
            QCOMPARE(w.at(3), data.at(2048));
            QCOMPARE(w.mid(4, 1023), QByteArray(1023, 0x1A));
        } else {
            QCOMPARE(w.mid(3, 1024), data.mid(i * 1024, 1024));
        }
    }
    // A zero-length slice produces a block that is padding only.
    const datapkg nothing(&data, 0, 0, 9);
    QCOMPARE(nothing.wire().mid(3, 1024), QByteArray(1024, 0x1A));

    const stoppkg end;
    // The end block is block 0 with an all-zero payload, whose CRC is zero too, so 130 zero bytes
    // follow the header.
    QCOMPARE(end.wire(), QByteArray("\x01\x00\xff", 3) + QByteArray(130, '\0'));
}

void tst_vxymodem::files_arrive_whole_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("progress");
    // Progress equals the number of data blocks plus two, while num_packets predicts size / 1024 +
    // 3, which is one too many for an exact multiple of 1024 such as 2048.
    QTest::newRow("empty") << 0 << 2;
    QTest::newRow("1500") << 1500 << 4;
    QTest::newRow("2048, one fewer than predicted") << 2048 << 4;
    QTest::newRow("2049") << 2049 << 5;
    // 301 data blocks pass 255, so the one-byte block number must wrap.
    QTest::newRow("block numbers wrap") << 300 * 1024 + 5 << 303;
}

void tst_vxymodem::files_arrive_whole()
{
    QFETCH(int, size);
    QVERIFY(open_link());
    const QByteArray bytes = pattern(size);
    YModem ym(nullptr, link.get(), write_file(QStringLiteral("image.bin"), bytes), QStringLiteral("db_1.bin"));
    QSignalSpy progress(&ym, &YModem::progress);
    QCOMPARE(ym.num_packets(), size / 1024 + 3);
    // transfer() returns the text line the device sends after the file.
    QCOMPARE(ym.transfer(), QStringLiteral("0x00005000 file stored"));
    QTEST(progress.count(), "progress");
    QCOMPARE(sim->files().size(), 1);
    QCOMPARE(sim->files()[0].name, QStringLiteral("db_1.bin"));
    QCOMPARE(sim->files()[0].declared_size, qint64(size));
    QVERIFY(sim->files()[0].bytes == bytes);
    // The simulator saw one command line naming the target file, sent before the YModem exchange.
    QCOMPARE(sim->received(), QStringList{QStringLiteral("h2oymr db_1.bin")});
}

void tst_vxymodem::failures_data()
{
    QTest::addColumn<QList<QPoint>>("faults"); // (block, times) of wrong answers; block -1 is the end block
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("error");
    // The rows show nine wrong answers tolerated over the whole transfer and the tenth failing,
    // with the message naming the block type it hit; kind -1 means no exception is expected.
    QTest::newRow("nine spread over data and end blocks") << QList<QPoint>{{1, 3}, {3, 2}, {-1, 4}} << -1 << "";
    QTest::newRow("tenth in a data block") << QList<QPoint>{{1, 5}, {2, 5}} << 0 << "Data PKG failure";
    QTest::newRow("tenth in the end block") << QList<QPoint>{{2, 6}, {-1, 4}} << 0 << "Stop PKG failure";
    QTest::newRow("nine at block 0") << QList<QPoint>{{0, 9}} << -1 << "";
    QTest::newRow("ten at block 0") << QList<QPoint>{{0, 10}} << 0 << "Init PKG failure";
    QTest::newRow("corrupted blocks count alike") << QList<QPoint>{{-2, 9}} << -1 << "";
    QTest::newRow("silence at EOT") << QList<QPoint>{{-3, 10}} << 0 << "EOT failure";
    QTest::newRow("link dropped mid-transfer") << QList<QPoint>{{-4, 1}} << 0 << "Data PKG failure";
}

void tst_vxymodem::failures()
{
    QFETCH(QList<QPoint>, faults);
    QFETCH(int, kind);
    QFETCH(QString, error);
    // Negative x values select other fault kinds: -2 corrupts block 2, -3 keeps silent at EOT, -4
    // drops the link at block 1; y is how many times.
    for (const QPoint& f : faults) {
        if (f.x() == -2)
            sim->set_ym_fault(vexametsim::ym_corrupt_block, 2, f.y());
        else if (f.x() == -3)
            sim->set_ym_fault(vexametsim::ym_silent_eot, 0, f.y());
        else if (f.x() == -4)
            sim->set_ym_fault(vexametsim::ym_drop, 1, f.y());
        else
            sim->set_ym_fault(vexametsim::ym_wrong_answer, f.x(), f.y());
    }
    QVERIFY(open_link());
    const QByteArray bytes = pattern(3000);
    YModem ym(nullptr, link.get(), write_file(QStringLiteral("firmware.bin"), bytes), QString());
    try {
        ym.transfer();
        // Reaching this line means transfer() returned, which only the success rows allow.
        QCOMPARE(kind, -1);
        QCOMPARE(sim->files().size(), 1);
        QVERIFY(sim->files()[0].bytes == bytes);
    } catch (const vexametexception& e) {
        QCOMPARE(e.kind, kind);
        QCOMPARE(e.message, error);
    }
}

void tst_vxymodem::start_refused_with_a_line()
{
    // The simulator answers the start with a text line instead of "C".
    sim->set_ym_fault(vexametsim::ym_line_instead_of_c);
    QVERIFY(open_link());
    logcapture log;
    YModem ym(nullptr, link.get(), write_file(QStringLiteral("firmware.bin"), pattern(10)), QString());
    try {
        ym.transfer();
        QFAIL("no exception");
    } catch (const vexametexception& e) {
        QCOMPARE(e.kind, 1);
        QCOMPARE(e.message, QStringLiteral("failed to start file transfer"));
    }
    // the device's line was read and logged before the failure
    QCOMPARE(log.count(QStringLiteral("0x00005001 not ready")), 1);
    QVERIFY(sim->files().isEmpty());

    // silence at the result text: the file is delivered, the text is empty
    sim->set_ym_fault(vexametsim::ym_silent_result);
    // The same open link is reused for a second transfer after the failed one.
    YModem again(nullptr, link.get(), write_file(QStringLiteral("firmware.bin"), pattern(10)), QString());
    QCOMPARE(again.transfer(), QString());
    QCOMPARE(sim->files().size(), 1);
}

void tst_vxymodem::unreadable_and_unsendable_files()
{
    logcapture log;
    try {
        // The link is never opened here: both constructors throw while reading the file, before
        // any transfer.
        YModem ym(nullptr, link.get(), dir.filePath(QStringLiteral("missing.bin")), QString());
        QFAIL("no exception");
    } catch (const model_exception<me_update_file_unreadable>& e) {
        QVERIFY(e.isEmpty());
    }
    try {
        YModem ym(nullptr, link.get(), vx_file(QStringLiteral("x.bin"), QByteArray()));
        QFAIL("no exception");
    } catch (const model_exception<5>&) {
    }
    // Each of the two failed reads logs the same message once.
    QCOMPARE(log.count(QStringLiteral("failed to read vexamet fw/db file")), 2);

    QVERIFY(open_link());
    // 122 name bytes, a zero byte and the five digits of 12345 fill the 128 bytes
    const QString fits = QString(122, QLatin1Char('n'));
    QVERIFY(initpkg::fits(fits, 12345));
    QVERIFY(!initpkg::fits(fits + QStringLiteral("n"), 12345));
    // The name is only 63 characters, yet it is refused, so the limit is not a character count.
    YModem tooLong(nullptr, link.get(), vx_file(QString(60, QChar(0x00e9)) + "bin", pattern(12345)));
    try {
        tooLong.transfer();
        QFAIL("no exception");
    } catch (const vexametexception& e) {
        QCOMPARE(e.kind, 1);
        QCOMPARE(e.message, QStringLiteral("file name too long"));
    }
    // The short wait lets any stray bytes reach the simulator before checking that nothing was
    // sent.
    QTest::qWait(50);
    QVERIFY(sim->received().isEmpty());
}

void tst_vxymodem::empty_name_sends_the_path_name()
{
    QVERIFY(open_link());
    YModem ym(nullptr, link.get(), write_file(QStringLiteral("firmware.bin"), pattern(1500)), QString());
    ym.transfer();
    // With an empty target name the file name of the source path is used, both in the command and
    // in block 0.
    QCOMPARE(sim->received(), QStringList{QStringLiteral("h2oymr firmware.bin")});
    QCOMPARE(sim->files().value(0).name, QStringLiteral("firmware.bin"));
}

void tst_vxymodem::real_receiver_over_a_pty()
{
    const QString rb = QStandardPaths::findExecutable(QStringLiteral("rb"));
    QVERIFY2(!rb.isEmpty(), "lrzsz's rb is installed by scripts/setup");
    QTemporaryDir target;
    vxptypeer peer;
    // rb runs in the target directory, so the file it receives lands there under the name sent in
    // block 0.
    QVERIFY(peer.start(rb, {QStringLiteral("-q")}, target.path()));
    const int master = peer.take_master();
    // New channels are attached to the pty master, so the connection talks to rb instead of the
    // simulator.
    vx_portfactory::set_channel_maker(
        [master](QObject* parent) { return new vxfdchannel(parent, [master](vxfdchannel* c) { c->attach(master); }); });
    QVERIFY(open_link());
    // rb asks with "C" first; the sender reads it as the device's answer
    QVERIFY(peer.wait_readable(10000));

    const double factor = pacing::factor();
    // Pacing is forced to factor 1.0 for the real receiver and restored on both the failure and
    // the success path.
    pacing::set_factor(1.0);
    const QByteArray bytes = pattern(100 * 1024 + 77);
    YModem ym(nullptr, link.get(), write_file(QStringLiteral("db_2.bin"), bytes), QString());
    QString result;
    try {
        result = ym.transfer();
    } catch (const vexametexception& e) {
        pacing::set_factor(factor);
        QFAIL(qPrintable(e.message));
    }
    pacing::set_factor(factor);
    // rb exiting with status 0 confirms it accepted the whole transfer.
    QCOMPARE(peer.wait_exit(10000), 0);
    QFile got(target.filePath(QStringLiteral("db_2.bin")));
    QVERIFY(got.open(QIODevice::ReadOnly));
    QVERIFY(got.readAll() == bytes);
}

QTEST_GUILESS_MAIN(tst_vxymodem)
#include "tst_vxymodem.moc"
