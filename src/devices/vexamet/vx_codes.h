#pragma once

#include <QMetaType>

// Warnings of the session; the session stays open.
enum vx_warning : int {
    vxw_not_synchronised = 0,
    vxw_battery_low = 2,
    vxw_idealrange_failed = 4,
    vxw_calibration_invalid = 7,
    vxw_add_accounts_failed = 9,
    vxw_edit_accounts_failed = 10,
    vxw_delete_accounts_failed = 11,
    vxw_delete_measurements_failed = 12,
};

// Errors of the session.
enum vx_error : int {
    vxe_link = 0,        // link failure or unexpected failure; link closed
    vxe_protocol = 1,    // malformed or unsuccessful answer; link closed
    vxe_measurement = 2, // a measurement failed with another result code
    vxe_calibration = 3,
    vxe_colour = 4,
};

// Steps of a firmware or database update.
enum updater_status : int {
    vxu_firmware_preparing = 1,
    vxu_firmware_running = 2,
    vxu_database_preparing = 3,
    vxu_database_running = 4,
    vxu_restarting = 5,
    vxu_complete = 6,
    vxu_failed = 7,
};

Q_DECLARE_METATYPE(vx_warning)
Q_DECLARE_METATYPE(vx_error)
Q_DECLARE_METATYPE(updater_status)
