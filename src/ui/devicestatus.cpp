/*
 * Wraps the two device managers behind free functions that check for the manager first. When the
 * manager is absent, a query returns a disconnected, false or null result, and an action returns
 * false or does nothing. The Vexamet side goes through vexamet_session and the Brivola side
 * through brivolamgr::instance, looked up again on every call.
 */
#include "devicestatus.h"

#include <QMessageBox>

namespace devicestatus {

vexametdevice* vexamet_session()
{
    // get_vexamet() waits for a manager that is being started; without one it
    // would wait forever
    return vexamet_manager::get_instance() ? vexamet_manager::get_vexamet() : nullptr;
}

vx_status vexamet_status()
{
    vexametdevice* session = vexamet_session();
    // No session counts as vxs_disconnected.
    return session ? session->getStatus() : vxs_disconnected;
}

bool brivola_connected()
{
    const brivolamgr* manager = brivolamgr::instance();
    return manager && manager->isConnected();
}

ble_device* brivola_device()
{
    const brivolamgr* manager = brivolamgr::instance();
    return manager ? manager->getDevice() : nullptr;
}

bool brivola_update_available()
{
    const brivolamgr* manager = brivolamgr::instance();
    return manager && manager->isOTAavailable();
}

bool brivola_connecting()
{
    const brivolamgr* manager = brivolamgr::instance();
    return manager && manager->isConnecting();
}

bool brivola_updating()
{
    const brivolamgr* manager = brivolamgr::instance();
    return manager && manager->isOTArunning();
}

bool vexamet_connect(const QBluetoothDeviceInfo& info)
{
    // The session only gates the call; do_connect is called on the manager class, not on the
    // session.
    if (!vexamet_session())
        return false;
    vexamet_manager::do_connect(info);
    return true;
}

bool vexamet_connect(const QBluetoothServiceInfo& info)
{
    if (!vexamet_session())
        return false;
    vexamet_manager::do_connect(info);
    return true;
}

bool brivola_connect(const QBluetoothDeviceInfo& info)
{
    // True means the request was handed on, not that a connection was made.
    brivolamgr* manager = brivolamgr::instance();
    if (!manager)
        return false;
    manager->connect_device(info);
    return true;
}

void vexamet_disconnect()
{
    if (vexametdevice* session = vexamet_session())
        session->disconnectDevice();
}

void brivola_disconnect()
{
    if (brivolamgr* manager = brivolamgr::instance())
        manager->disconnect_device();
}

void brivola_import()
{
    if (brivolamgr* manager = brivolamgr::instance())
        manager->import_measurements();
}

void brivola_start_update()
{
    if (brivolamgr* manager = brivolamgr::instance())
        manager->start_OTA();
}

void brivola_start_update_bootloader()
{
    if (brivolamgr* manager = brivolamgr::instance())
        manager->start_OTA_btldr();
}

bool vexamet_update_device(bool firmware)
{
    vexametdevice* session = vexamet_session();
    if (!session)
        return false;
    // a copy: the snapshot belongs to the session's thread
    const int revision = session->getInfoCopy().getSensorRevision();
    // Without firmware, an empty path is passed. The database is chosen by sensor revision: 1
    // gives database-1, any other value gives database-2.
    session->updateDevice(firmware ? QStringLiteral(":/vexametbin/firmware/firmware.bin") : QString(),
                          revision == 1 ? QStringLiteral(":/vexametbin/database-1")
                                        : QStringLiteral(":/vexametbin/database-2"),
                          true);
    return true;
}

void ask_vexamet_update_required(QWidget* parent)
{
    //% "Update required"
    const QString title = qtTrId("desktop_vexamet_update_required_title");
    //% "Your Vexamet device is in bootloader mode and requires an update. Update now?"
    const QString text = qtTrId("desktop_vexamet_update_required_text");
    // Any answer other than Yes disconnects the session.
    if (QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        vexamet_update_device();
    else
        vexamet_disconnect();
}

} // namespace devicestatus
