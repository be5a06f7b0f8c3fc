#pragma once

#include <QMetaType>

// Why a photometer scan failed.
enum bt_adaptererrortype : int {
    bt_unknown = 1, // also every service-discovery error
    bt_invalid_adapter = 2,
    bt_powered_off = 3,
    bt_unsupported = 4,
    bt_io_error = 5,
};

Q_DECLARE_METATYPE(bt_adaptererrortype)
