#pragma once

// Bit set of changed record lists, carried by database_updated(int repomask).
enum repomask {
    rm_none = 0,
    rm_options = 1,
    rm_accounts = 2,
    rm_measurements = 4,
    rm_wtps = 8,
    rm_cloudshares = 16,
    rm_all = 31,
};

// Sort key of the record lists a proxy returns.
enum datasort {
    ds_stored = 0,
    ds_id = 1,
    ds_time = 2,
    ds_fullname = 17,
    ds_count = 18,
    ds_surname = 19,
};
