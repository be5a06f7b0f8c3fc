// Firmware and on-device database update of the Vexamet session: the firmware
// goes to the device's bootloader, the database files to the running firmware
// in an update session, each file by YModem; the link is rebuilt whenever the
// device restarts.
#include "vexametdevice.h"

#include "common/helpers.h"
#include "common/logcategories.h"
#include "model/model_exception.h"
#include "model/pacing.h"
#include "vexametexception.h"
#include "vx_connection.h"
#include "vx_request.h"
#include "ymodem.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

namespace {
// how long the update waits for the device to come back from its bootloader
constexpr int bootloader_exit_bound_ms = 60000;

void note(const QString& text)
{
    helpers::qdbg(QStringLiteral("[VX-UPD] ") + text);
}

// percent of the packets sent, truncated
int percent(int count, unsigned int total)
{
    return total == 0 ? 0 : int(double(count) / double(total) * 100.0);
}
}

void vexametdevice::updateDevice_(QString fw_file, QString db_path, bool reconnect_after)
{
    if (held([=] { updateDevice_(fw_file, db_path, reconnect_after); }))
        return;
    run_update(fw_file, db_path, reconnect_after);
    run_held_operations();
}

void vexametdevice::run_update(const QString& fw_file, const QString& db_path, bool reconnect_after)
{
    if (fw_file.isEmpty() && db_path.isEmpty())
        return;
    note(QStringLiteral("Update initiated: ") + fw_file + QStringLiteral(" db: ") + db_path);
    if (!link) {
        // the virtual debug device, or no device at all: nothing may be sent
        qWarning() << "[VX-UPD] no open link, nothing sent";
        emit updateStatus(vxu_failed, 0);
        return;
    }

    // Every image is read before the device is touched, so a missing file
    // cannot leave it half updated.
    std::unique_ptr<YModem> firmware;
    std::vector<std::unique_ptr<YModem>> database;
    try {
        if (!fw_file.isEmpty())
            firmware = std::make_unique<YModem>(nullptr, link, fw_file, QStringLiteral("firmware.bin"));
        if (!db_path.isEmpty()) {
            const QFileInfoList entries = QDir(db_path).entryInfoList(QDir::Files, QDir::Name);
            if (entries.isEmpty()) {
                qCritical() << "[VX-UPD] no database files in" << db_path;
                throw model_exception<me_update_file_unreadable>();
            }
            for (const QFileInfo& entry : entries)
                database.push_back(std::make_unique<YModem>(nullptr, link, entry.absoluteFilePath(), QString()));
        }
    } catch (const model_exception<me_update_file_unreadable>&) {
        emit updateStatus(vxu_failed, 1);
        return;
    }

    emit onStatusChanged(vxs_updating);
    if (getStatus() == vxs_synchronised && info.battery <= 29) {
        emit updateStatus(vxu_failed, 4);
        // receivers saw "updating": the session is as it was
        emit onStatusChanged(getStatus());
        return;
    }

    if (firmware && !update_firmware(std::move(firmware)))
        return;
    if (!database.empty() && !update_database(std::move(database)))
        return;

    try {
        vx_request(link, QStringLiteral("h2osorc"), 1500, QString(), false, true);
    } catch (const vexametexception&) {
    }
    try {
        link->close();
    } catch (...) {
    }
    delete link;
    link = nullptr;

    if (reconnect_after) {
        // the device restarts once more with its new firmware and database
        for (int i = 0; i < 1000; ++i) {
            pacing::sleep_ms(15);
            emit updateStatus(vxu_restarting, i / 10);
        }
        emit updateStatus(vxu_complete, 1);
        pacing::sleep_ms(500);
        m_status = vxs_disconnected;
        const QBluetoothDeviceInfo device = info.device;
        connect_(device);
    } else {
        changeStatus(vxs_disconnected, true);
    }
}

bool vexametdevice::update_firmware(std::unique_ptr<YModem> firmware)
{
    emit updateStatus(vxu_firmware_preparing, 1);
    try {
        switch (getStatus()) {
        case vxs_disconnected: // a session start that stopped at updateRequired, link open
        case vxs_connecting_virtual:
        case vxs_synchronised:
            qCDebug(lc_devices) << "starting FW update from raw/session mode";
            changeStatus(vxs_updating, true);
            startUpdateSession();
            pacing::sleep_ms(1000);
            vx_request(link, QStringLiteral("h2ofor"), 15000, QString(), false, true);
            pacing::sleep_ms(2000);
            startBootloader();
            pacing::sleep_ms(2000);
            startUpdateSession();
            pacing::sleep_ms(1000);
            break;
        case vxs_bootloader:
            changeStatus(vxs_updating, true);
            qCDebug(lc_devices) << "starting FW update from bootldr mode";
            pacing::sleep_ms(2000);
            startUpdateSession();
            pacing::sleep_ms(1000);
            break;
        case vxs_updating:
            break;
        }
        if (getStatus() != vxs_updating)
            throw requestexception(QStringLiteral("failed to start update session (FW)"));

        m_packet_total = unsigned(firmware->num_packets());
        m_fw_packets = 0;
        QObject::connect(firmware.get(), &YModem::progress, this, [this] {
            ++m_fw_packets;
            emit updateStatus(vxu_firmware_running, percent(m_fw_packets, m_packet_total));
        });
        firmware->transfer();
        firmware.reset();

        qCDebug(lc_devices) << "transfer complete, stopping bootloader";
        stopBootloader();
        pacing::sleep_ms(7500);
        qCDebug(lc_devices) << "entering busy-reconnect-loop";
        wait_for_bootloader_exit();
        vx_request(link, QStringLiteral("h2osarc"), 5000, QString(), false, true);
        return true;
    } catch (const vexametexception& e) {
        qCritical() << e.message;
        handleException(e);
        emit updateStatus(vxu_failed, 0);
        return false;
    }
}

bool vexametdevice::update_database(std::vector<std::unique_ptr<YModem>> files)
{
    try {
        if (getStatus() != vxs_updating)
            changeStatus(vxs_updating, true);
        emit updateStatus(vxu_database_preparing, 1);
        startUpdateSession();
        pacing::sleep_ms(1000);
        vx_request(link, QStringLiteral("h2ofor"), 15000, QString(), false, true);

        m_packet_total = 0;
        m_db_packets = 0;
        emit updateStatus(vxu_database_running, 0);
        for (const std::unique_ptr<YModem>& file : files)
            m_packet_total += unsigned(file->num_packets());
        for (std::unique_ptr<YModem>& file : files) {
            QObject::connect(file.get(), &YModem::progress, this, [this] {
                ++m_db_packets;
                emit updateStatus(vxu_database_running, percent(m_db_packets, m_packet_total));
            });
            file->transfer();
            file.reset();
        }

        stopUpdateSession();
        pacing::sleep_ms(1000);
        vx_request(link, QStringLiteral("h2osarc"), 15000, QString(), false, true);
        return true;
    } catch (const vexametexception& e) {
        handleException(e);
        emit updateStatus(vxu_failed, 0);
        changeStatus(vxs_disconnected, true);
        return false;
    }
}

void vexametdevice::startUpdateSession()
{
    vx_request(link, QStringLiteral("h2osaup"), 5000, QString(), false, true);
}

void vexametdevice::stopUpdateSession()
{
    vx_request(link, QStringLiteral("h2osoup"), 40000, QString(), false, true);
}

// The device restarts into its bootloader and normally drops the link before
// it answers; the link is then rebuilt to the bootloader.
void vexametdevice::startBootloader()
{
    try {
        vx_request(link, QStringLiteral("h2osab"), 7500, QString(), false, true);
        return;
    } catch (const vexametexception&) {
    }
    note(QStringLiteral("Connection lost during bootloader startup"));
    pacing::sleep_ms(3500);
    link->init(true);
    note(QStringLiteral("Reconnected"));
    pacing::sleep_ms(2500);
    const vx_request version(link, QStringLiteral("h2ogbv"), 500, QString(), false, true);
    note(QStringLiteral("BootLdr version ") + version.payload);
}

// Leaving the bootloader restarts the device whether or not it answered: the
// link is closed and rebuilt, and its readiness marks the device as back.
void vexametdevice::stopBootloader()
{
    qCDebug(lc_devices) << "stopping bootloader";
    try {
        vx_request(link, QStringLiteral("h2osob"), 4000, QString(), false, true);
        pacing::sleep_ms(500);
        qCDebug(lc_devices) << "no exception, closing connection manually";
        link->close();
        qCDebug(lc_devices) << "still no exception, throwing";
    } catch (const vexametexception&) {
    } catch (...) {
        qCritical() << "untyped exception during bootloader exit";
        return;
    }
    note(QStringLiteral("Connection lost during bootloader exit"));
    pacing::sleep_ms(5000);
    QObject::connect(link, &vx_connection::io_ready, this, &vexametdevice::reconnect_after_bootldr,
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    link->init(true);
    note(QStringLiteral("Reconnected"));
}

// Processes this thread's events (where the link reports that it is ready)
// until the device is back, for a bounded time. Session operations arriving
// meanwhile are held: they would run on the link the update is using.
void vexametdevice::wait_for_bootloader_exit()
{
    struct holding
    {
        bool& flag;
        explicit holding(bool& f) : flag(f) { flag = true; }
        ~holding() { flag = false; }
    } hold(m_holding_operations);
    QElapsedTimer waited;
    waited.start();
    const qint64 bound = pacing::scaled(bootloader_exit_bound_ms);
    while (!m_bootloader_reconnected) {
        if (waited.elapsed() >= bound)
            throw socketexception(QStringLiteral("device not back after leaving the bootloader"));
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
}

bool vexametdevice::held(std::function<void()> operation)
{
    if (!m_holding_operations)
        return false;
    qCDebug(lc_devices) << "[VX-UPD] session operation held until the update has ended";
    m_held_operations.push_back(std::move(operation));
    return true;
}

void vexametdevice::run_held_operations()
{
    while (!m_held_operations.empty()) {
        const std::function<void()> operation = std::move(m_held_operations.front());
        m_held_operations.erase(m_held_operations.begin());
        operation();
    }
}

void vexametdevice::updateDevice2_(bool, bool)
{
    for (int i = 0; i < 5; ++i)
        qCritical() << "VEXAMET UPDATE FUNCTION DEPRECATED: vexametdevice::updateDevice2_() !!!";
}

void vexametdevice::reconnect_after_bootldr()
{
    qCDebug(lc_devices) << "reconnect_after_bootldr";
    m_bootloader_reconnected = true;
}

void vexametdevice::ymodem_progress() {}
