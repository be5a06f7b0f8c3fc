#pragma once

#include <QMetaType>

#include <cstdint>

// Access level on shared cloud data. Full access is the level of the user's
// own data.
enum share_type : std::int32_t {
    ST_NONE = 0,
    ST_READ = 1,        // check for and download newer data
    ST_ADD = 2,         // also add measurements
    ST_FULL = 3,        // also add, edit and delete accounts, edit and delete measurements
};

Q_DECLARE_METATYPE(share_type)
