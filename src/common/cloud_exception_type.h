#pragma once

#include <cstdint>

// Failure kinds of cloud and database operations. The legacy database service
// raises and reports them; the cloud error box maps each to its title and body.
enum cloud_exception_type : std::int32_t {
    CET_NONE = 0,
    CET_UNEXPECTED = 1,
    CET_NOT_OPEN = 2,
    CET_NO_INTERNET = 3,
    CET_PROXY = 4,
    CET_SERVER_OFFLINE = 5,
    CET_TIMEOUT = 6,
    CET_PROTOCOL = 7,
    CET_READ_FAILED = 8,
    CET_LOGIN_FAILED = 9,
    CET_SU_FAILED = 10,
    CET_PRIVILEGE = 11,
    CET_ACCOUNT_CHANGED = 12,
    CET_SHARE_USER = 13,
    CET_FILE_IO = 16,
    CET_OLD_DB_FILE_IO = 17,
    CET_BACKUP_FAILED = 18,
};
