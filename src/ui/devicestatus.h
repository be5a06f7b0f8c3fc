#pragma once

class QWidget;

#include "devices/brivola/brivolamgr.h"
#include "devices/vexamet/vexamet_manager.h"
#include "devices/vexamet/vexametdevice.h"
#include "devices/vexamet/vx_status.h"

#include <QBluetoothDeviceInfo>
#include <QBluetoothServiceInfo>
#include <QObject>

// What the screens need to know of the two photometer links: the Vexamet
// session's status, whether a Brivola is connected, and the signals that tell
// of changes. A manager that has not been started (screens built without the
// application's model start) counts as a link without a device, and nothing
// is connected to it.
namespace devicestatus {

// the Vexamet session, or null while no manager runs
vexametdevice* vexamet_session();
// disconnected (0) while no manager runs
vx_status vexamet_status();
bool brivola_connected();
// the Brivola link, or null while there is none (or no manager runs)
ble_device* brivola_device();
// a connected Brivola whose firmware is older than the update on offer
bool brivola_update_available();
// a Brivola connection in progress / an update running (also a device in its bootloader)
bool brivola_connecting();
bool brivola_updating();

// Connection requests; false (nothing asked) while that link's manager does
// not run.
bool vexamet_connect(const QBluetoothDeviceInfo& info);
bool vexamet_connect(const QBluetoothServiceInfo& info);
bool brivola_connect(const QBluetoothDeviceInfo& info);
// A link with nothing to let go ignores these.
void vexamet_disconnect();
void brivola_disconnect();
// The Brivola's records into the account of "var_account_import_id"; the
// manager answers with device_measures_imported or device_import_failed.
void brivola_import();
// the firmware update of a connected Brivola / of one found in its bootloader
void brivola_start_update();
void brivola_start_update_bootloader();
// Replaces the connected Vexamet's database (the folder of the device's sensor
// revision) and, with `firmware`, its firmware first, then connects again;
// false without a manager.
bool vexamet_update_device(bool firmware = true);
// asks whether to update a Vexamet found in bootloader mode: Yes starts the
// update, No disconnects it
void ask_vexamet_update_required(QWidget* parent);

// The session lives on its own thread: its signals arrive queued.
template <class Signal, class R, class Slot> bool connect_vexamet(Signal signal, R* receiver, Slot slot)
{
    vexametdevice* session = vexamet_session();
    if (!session)
        return false;
    QObject::connect(session, signal, receiver, slot, Qt::QueuedConnection);
    return true;
}

template <class R> bool connect_vexamet_status(R* receiver, void (R::*slot)(vx_status))
{
    return connect_vexamet(&vexametdevice::onStatusChanged, receiver, slot);
}

// The end of an account write to the device, queued from the session's thread.
template <class R> bool connect_vexamet_accounts_imported(R* receiver, void (R::*slot)())
{
    return connect_vexamet(&vexametdevice::onAccountsImported, receiver, slot);
}

// The Brivola link runs on the GUI thread: delivered directly.
template <class Signal, class R, class Slot> bool connect_brivola(Signal signal, R* receiver, Slot slot)
{
    brivolamgr* manager = brivolamgr::instance();
    if (!manager)
        return false;
    QObject::connect(manager, signal, receiver, slot);
    return true;
}

template <class R> bool connect_brivola_connected(R* receiver, void (R::*slot)(bool))
{
    return connect_brivola(&brivolamgr::device_connected, receiver, slot);
}

} // namespace devicestatus
