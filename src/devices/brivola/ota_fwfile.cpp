#include "ota_fwfile.h"

#include "common/logcategories.h"
#include "devices/brivola/ota_flash_row.h"
#include "devices/brivola/ota_fwfile_header.h"
#include "model/model_exception.h"

#include <QFile>
#include <QtDebug>

namespace {

constexpr int min_header_length = 12;

QString resource_path(ota_fwfile_type type)
{
    switch (type) {
    case ota_fwfile_application:
        return QStringLiteral(":/OTA/application.cyacd");
    case ota_fwfile_stack:
        return QStringLiteral(":/OTA/stack.cyacd");
    }
    //% "Update File Type Invalid. Please reinstall the Application and try again."
    throw model_exception<me_fwfile_invalid>(qtTrId("brivapp_OTA_error_file_invalid"));
}

model_exception<me_fwfile_open> open_failed()
{
    //% "Update File not found. Please reinstall the Application and try again."
    return model_exception<me_fwfile_open>(qtTrId("brivapp_OTA_error_file_open"));
}

model_exception<me_fwfile_read> read_failed()
{
    //% "Update File could not be read. Please reinstall the Application and try again."
    return model_exception<me_fwfile_read>(qtTrId("brivapp_OTA_error_file_read"));
}

// One line without its line end; the text mode has already turned CR LF into LF.
QString read_line(QFile& file)
{
    QByteArray line = file.readLine();
    if (line.endsWith('\n'))
        line.chop(1);
    return QString::fromLatin1(line);
}

} // namespace

ota_fwfile::ota_fwfile(QObject* parent, ota_fwfile_type type, QString path)
    : QObject(parent)
    , m_type(type)
    , m_path(path.isEmpty() ? resource_path(type) : path)
{
    readFile();
}

void ota_fwfile::readFile()
{
    QFile file(m_path);
    try {
        if (!QFile::exists(m_path)) {
            qCritical().noquote() << "ota_fwfile firmware file not found (path: " + m_path + ")";
            throw open_failed();
        }
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            qCritical().noquote() << "ota_fwfile unable to open the firmware file!";
            throw open_failed();
        }
    } catch (const model_exception<me_fwfile_open>&) {
        throw;
    } catch (...) {
        qCritical().noquote() << "ota_fwfile exception caught opening the firmware file!";
        throw open_failed();
    }

    // A bad row is logged where it is found; every other failure is logged
    // once below. Rows read so far die with the half-built object.
    bool bad_row = false;
    bool readable = false;
    try {
        qCDebug(lc_devices).noquote() << "ota_fwfile reading file";
        const QString header = file.atEnd() ? QString() : read_line(file);
        if (header.size() >= min_header_length) {
            qCDebug(lc_devices).noquote() << "ota_fwfile parsing header row";
            m_header = new ota_fwfile_header(this, header);
            qCDebug(lc_devices).noquote() << "ota_fwfile parsing data rows";
            while (!bad_row && !file.atEnd()) {
                const QString line = read_line(file);
                if (line.isEmpty()) {
                    qWarning().noquote() << "ota_fwfile skipping empty line!";
                    continue;
                }
                try {
                    m_rows.append(new ota_flash_row(this, line));
                } catch (const model_exception<me_flash_row_invalid>& e) {
                    qCritical().noquote() << "exception reading line: " + QString::number(e.kind) + " " + e.message();
                    bad_row = true;
                }
            }
            readable = file.error() == QFileDevice::NoError;
        }
    } catch (...) {
        readable = false;
    }
    file.close();
    if (bad_row)
        throw read_failed();
    if (!readable) {
        qCritical().noquote() << "ota_fwfile unexpected exception caught reading the firmware file!";
        throw read_failed();
    }
    m_current = 0;
}

ota_flash_row* ota_fwfile::get_current_row() const
{
    return m_current < unsigned(m_rows.size()) ? m_rows.at(int(m_current)) : nullptr;
}

bool ota_fwfile::load_next_row()
{
    if (m_current < unsigned(m_rows.size()))
        ++m_current;
    return m_current < unsigned(m_rows.size());
}

int ota_fwfile::total_packets() const
{
    return m_rows.size();
}

int ota_fwfile::current_packet() const
{
    return int(m_current);
}
