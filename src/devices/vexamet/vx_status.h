#pragma once

#include <QMetaType>

// State of the Vexamet session, as getStatus() and onStatusChanged report it.
enum vx_status : int {
    vxs_disconnected = 0, // also while a real link is being opened
    vxs_connecting_virtual = 1,
    vxs_bootloader = 2,
    vxs_synchronised = 3,
    vxs_updating = 4,
};

Q_DECLARE_METATYPE(vx_status)
