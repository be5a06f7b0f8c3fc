/*
 * Sends one file to the photometer with YModem framing after an h2oymr command. transfer waits for
 * 'C', then sends block 0 with name and size until it gets ACK and then 'C'. It sends each
 * 1024-byte data block until ACK and repeats EOT until ACK. It then sends the end block and
 * returns the text the device answers with. progress is emitted after block 0, after each data
 * block and once at the end. Byte reads return 0 when nothing arrives within the first timeout set
 * here.
 */
#include "ymodem.h"

#include "common/logcategories.h"
#include "model/model_exception.h"
#include "model/pacing.h"
#include "vexametexception.h"
#include "vx_connection.h"
#include "ymodem_packets.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr char EOT = 0x04;
constexpr char ACK = 0x06;
constexpr char CRC = 'C';
constexpr int max_failures = 10;
constexpr int max_eot_attempts = 10;
constexpr int max_result_chars = 256;

QString byteText(char c)
{
    return QStringLiteral("0x%1").arg(unsigned(static_cast<unsigned char>(c)), 2, 16, QLatin1Char('0'));
}
}

// A name left empty becomes the file name of path, and an unreadable file throws.
YModem::YModem(QObject* parent, vx_connection* link, const QString& path, const QString& name)
    : QObject(parent), m_name(name.isEmpty() ? QFileInfo(path).fileName() : name), m_link(link)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical() << "failed to read vexamet fw/db file";
        throw model_exception<me_update_file_unreadable>();
    }
    m_bytes = file.readAll();
}

YModem::YModem(QObject* parent, vx_connection* link, const vx_file& file)
    : QObject(parent), m_name(file.name), m_bytes(file.bytes), m_link(link)
{
    // An empty byte array counts as unreadable.
    if (m_bytes.isEmpty()) {
        qCritical() << "failed to read vexamet fw/db file";
        throw model_exception<me_update_file_unreadable>();
    }
}

int YModem::num_packets() const
{
    // Example: 2500 bytes give 2 + 3 = 5, matching block 0, three data blocks and the final
    // progress.
    return m_bytes.size() / 1024 + 3;
}

void YModem::send(const QByteArray& bytes)
{
    m_link->send_bytes(reinterpret_cast<const unsigned char*>(bytes.constData()), unsigned(bytes.size()));
}

QString YModem::transfer()
{
    // block 0 must hold name, zero byte and size digits
    if (!initpkg::fits(m_name, unsigned(m_bytes.size())))
        throw vexametexception(1, QStringLiteral("file name too long"));

    m_link->setTimeouts(2500, 5000);
    m_link->send(QStringLiteral("h2oymr ") + m_name + QLatin1Char('\n'));

    // Any other first byte, including 0 from a silent link, aborts after one answer line is
    // logged.
    if (m_link->recvChar() != CRC) {
        qWarning() << m_link->recvLn();
        throw vexametexception(1, QStringLiteral("failed to start file transfer"));
    }

    const initpkg block0(m_name, unsigned(m_bytes.size()));
    // Block 0 has its own count of up to 10 sends.
    for (int attempt = 1;; ++attempt) {
        send(block0.wire());
        const char a = m_link->recvChar();
        if (a == ACK) {
            const char c = m_link->recvChar();
            if (c == CRC) {
                emit progress();
                qCDebug(lc_devices) << "[YM] Init PKG success";
                break;
            }
            qCDebug(lc_devices) << "YM Init expected CRC16, got " << byteText(c);
        } else {
            qCDebug(lc_devices) << "YM Init expected ACK, got " << byteText(a);
        }
        if (attempt >= max_failures)
            throw socketexception(QStringLiteral("Init PKG failure"));
    }

    // one failure count for the data and the end blocks together
    int failures = 0;
    unsigned char number = 1;
    // Block numbers start at 1 and wrap modulo 256 as an unsigned char.
    for (int offset = 0; offset < m_bytes.size(); offset += 1024, ++number) {
        const datapkg block(&m_bytes, unsigned(offset), 1024, number);
        for (;;) {
            send(block.wire());
            pacing::sleep_ms(50);
            const char a = m_link->recvChar();
            if (a == ACK)
                break;
            // Anything but ACK, including 0 on silence, resends the same block and counts a
            // failure.
            qCDebug(lc_devices) << "YM data expected ACK, got " << byteText(a);
            if (++failures >= max_failures)
                throw socketexception(QStringLiteral("Data PKG failure"));
        }
        emit progress();
    }
    qCDebug(lc_devices) << "[YM] payload transmitted";

    // EOT is resent up to 10 times with its own count.
    for (int attempt = 1;; ++attempt) {
        send(QByteArray(1, EOT));
        if (m_link->recvChar() == ACK)
            break;
        if (attempt >= max_eot_attempts)
            throw socketexception(QStringLiteral("EOT failure"));
    }

    // A receiver may ask for the end block with "C" only after it was sent
    // once, so a "C" seen on an earlier attempt lets a lone ACK complete it.
    // Every data byte was acknowledged before the EOT: a receiver that asked
    // for the end block and then closed the link has ended the batch.
    const stoppkg end;
    bool askedForEnd = false;
    auto closedAfterRequest = [&] {
        if (!askedForEnd || m_link->is_open())
            return false;
        qWarning() << "YModem link closed after the end block was requested";
        return true;
    };
    for (;;) {
        send(end.wire());
        const char first = m_link->recvChar();
        if (first == CRC) {
            askedForEnd = true;
            const char second = m_link->recvChar();
            // After a 'C', either an ACK or a link closed since then ends the batch.
            if (second == ACK || closedAfterRequest())
                break;
            qCDebug(lc_devices) << "YM Stop expected ACK, got " << byteText(second);
        } else if ((first == ACK && askedForEnd) || closedAfterRequest()) {
            break;
        } else {
            qCDebug(lc_devices) << "YM Stop expected CRC16, got " << byteText(first);
        }
        if (++failures >= max_failures)
            throw socketexception(QStringLiteral("Stop PKG failure"));
    }

    // The file is delivered; a silent link from here on only shortens the text.
    QString result;
    bool complete = false;
    // Two bytes ahead of the result text are read and discarded.
    m_link->recvChar();
    m_link->recvChar();
    while (result.size() < max_result_chars) {
        const char c = m_link->recvChar();
        // CR ends the text and the byte after it is consumed; NUL, including 0 on silence, ends
        // the text without that extra read.
        if (c == 13) {
            m_link->recvChar();
            complete = true;
            break;
        }
        if (c == 0)
            break;
        result.append(QChar(static_cast<unsigned char>(c)));
    }
    // A text cut at 256 characters is returned without a warning.
    if (!complete && result.size() < max_result_chars)
        qWarning() << "YModem result text incomplete:" << result;
    emit progress();
    qCDebug(lc_devices) << "YModem Transmit RCode " << result;
    return result;
}
