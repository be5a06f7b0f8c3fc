#pragma once

#include "devices/brivola/brivolamgr.h"
#include "devices/vexamet/vexamet_manager.h"
#include "devices/vexamet/vexametdevice.h"
#include "devices/vexamet/vx_status.h"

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

// The session lives on its own thread: its status changes arrive queued.
template <class R> bool connect_vexamet_status(R* receiver, void (R::*slot)(vx_status))
{
    vexametdevice* session = vexamet_session();
    if (!session)
        return false;
    QObject::connect(session, &vexametdevice::onStatusChanged, receiver, slot, Qt::QueuedConnection);
    return true;
}

// The end of an account write to the device, queued from the session's thread.
template <class R> bool connect_vexamet_accounts_imported(R* receiver, void (R::*slot)())
{
    vexametdevice* session = vexamet_session();
    if (!session)
        return false;
    QObject::connect(session, &vexametdevice::onAccountsImported, receiver, slot, Qt::QueuedConnection);
    return true;
}

// The Brivola link runs on the GUI thread: delivered directly.
template <class R> bool connect_brivola_connected(R* receiver, void (R::*slot)(bool))
{
    brivolamgr* manager = brivolamgr::instance();
    if (!manager)
        return false;
    QObject::connect(manager, &brivolamgr::device_connected, receiver, slot);
    return true;
}

} // namespace devicestatus
