// Firmware update of a 1,000-row image against the simulated bootloader at a
// tiny pacing factor (0.002: every step at least 1 ms, the reply time-out
// 20 ms) in ms per row, beside building and validating the same
// packets with the protocol code alone in the same run.
#include "devices/brivola/ble_device.h"
#include "devices/brivola/ota_flash_row.h"
#include "devices/brivola/ota_fwfile.h"
#include "devices/brivola/ota_protocol.h"
#include "model/pacing.h"
#include "support/simbrivola.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <QtDebug>

#include <cstdio>

namespace {

// The image's row count, used when building the image and when checking the replies and the
// flashed rows.
constexpr int rows = 1000;

QByteArray image_text()
{
    // One header line, then one line per row: a colon followed by the row's bytes in upper-case
    // hex.
    QByteArray text = "1E9602AA0000\n";
    for (int r = 0; r < rows; ++r) {
        QByteArray fields;
        // Five leading bytes, with the row index r split high byte first into the second and
        // third.
        fields.append(char(0)).append(char(r >> 8)).append(char(r & 0xFF)).append(char(1)).append(char(0));
        for (int i = 0; i < 256; ++i)
            fields.append(char((i * 7 + r * 31) & 0xFF));
        quint8 sum = 0;
        for (char c : fields)
            sum = quint8(sum + quint8(c));
        // The checksum is the two's complement of the byte sum, so the fields and checksum add to
        // zero modulo 256; a sum of 0x2A appends 0xD6.
        fields.append(char(quint8(-sum)));
        text += ':' + fields.toHex().toUpper() + '\n';
    }
    return text;
}

// embeds the image as ":/OTA/application.cyacd" through a binary resource made by rcc
bool register_image(const QTemporaryDir& dir)
{
    QFile image(dir.filePath(QStringLiteral("application.cyacd")));
    QFile qrc(dir.filePath(QStringLiteral("ota.qrc")));
    // Both files are written and closed before the program named by TELLAMO_RCC runs on them. A
    // failed open or a non-zero exit returns false.
    if (!image.open(QIODevice::WriteOnly) || !qrc.open(QIODevice::WriteOnly))
        return false;
    image.write(image_text());
    image.close();
    qrc.write("<RCC><qresource prefix=\"/OTA\"><file>application.cyacd</file></qresource></RCC>\n");
    qrc.close();
    const QString rcc_out = dir.filePath(QStringLiteral("ota.rcc"));
    if (QProcess::execute(QStringLiteral(TELLAMO_RCC), {QStringLiteral("--binary"), qrc.fileName(),
                                                        QStringLiteral("-o"), rcc_out})
        != 0)
        return false;
    return QResource::registerResource(rcc_out);
}

void quiet(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type >= QtCriticalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    QTemporaryDir dir;
    if (!register_image(dir)) {
        std::fprintf(stderr, "could not embed the image\n");
        return 1;
    }

    // baseline: the packets of every row and the validation of their replies
    QElapsedTimer t;
    t.start();
    {
        ota_fwfile image(nullptr, ota_fwfile_application, QString());
        int valid = 0;
        // The do-while handles the row already current before calling load_next_row, and stops
        // once that returns false.
        do {
            ota_flash_row* row = image.get_current_row();
            for (auto type : {ota_protocol::OTA_CMDTYPE_PRGROWSENDDATACMD, ota_protocol::OTA_CMDTYPE_PRGROWCMD,
                              ota_protocol::OTA_CMDTYPE_VERIFYROWCMD}) {
                const QByteArray packet = ota_protocol::get_command(type, row);
                // The built reply carries one zero byte for the verify command and nothing for the
                // other two.
                QByteArray reply = simbrivola::btl_frame(0, type == ota_protocol::OTA_CMDTYPE_VERIFYROWCMD
                                                                 ? QByteArray(1, '\0')
                                                                 : QByteArray());
                // A command counts only if its packet is non-empty and its reply parses, so a full
                // pass gives rows * 3 = 3,000.
                valid += packet.size() > 0 && ota_protocol::parse_response_valid(type, &reply, row);
            }
        } while (image.load_next_row());
        // A shortfall is reported, but the timing still stands.
        if (valid != rows * 3)
            std::fprintf(stderr, "baseline: %d of %d replies valid\n", valid, rows * 3);
    }
    const double baseline_ms = t.nsecsElapsed() / 1e6;

    // the update through the link against the simulated bootloader
    pacing::set_factor(0.002);
    simbrivola sim;
    sim.install();
    sim.current_mode = simbrivola::bootloader;
    QBluetoothDeviceInfo info(QBluetoothAddress(QStringLiteral("00:A0:50:11:22:33")), QStringLiteral("Brivola 1"), 0);
    ble_device link(nullptr, info);
    bool done = false;
    QString error;
    QObject::connect(&link, &ble_device::device_in_bootloadermode, [&] {
        // The timer, reused from the baseline, restarts when the device reports bootloader mode,
        // so connecting is left out of the update time.
        t.restart();
        link.start_OTA_btldr();
    });
    // Either a disconnect or an error ends the wait; the loop below has no time-out.
    QObject::connect(&link, &ble_device::disconnected, [&] { done = true; });
    QObject::connect(&link, &ble_device::onerror, [&](const QString& e) {
        error = e;
        done = true;
    });
    link.connect_();
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double update_ms = t.nsecsElapsed() / 1e6;
    // Success needs no error and exactly `rows` entries in the simulator's flash.
    if (!error.isEmpty() || sim.flash.size() != rows) {
        std::fprintf(stderr, "update failed: %s (%d rows flashed)\n", qPrintable(error), int(sim.flash.size()));
        return 1;
    }
    std::printf("update of %d rows, pacing factor 0.002: %.1f ms, %.3f ms per row\n", rows, update_ms,
                update_ms / rows);
    std::printf("baseline, packets built and replies validated alone: %.1f ms, %.4f ms per row\n", baseline_ms,
                baseline_ms / rows);
    return 0;
}
