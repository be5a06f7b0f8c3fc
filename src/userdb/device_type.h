#pragma once

// Kind of device that produced a measurement, stored as an int.
enum device_type {
    devt_none = 0,    // manual result, guided measurement, Brivola, older import without serial
    devt_vexamet = 1, // a Vexamet photometer
    devt_other = 2,   // another device (older import with a short serial)
};

inline int devt_to_int(device_type t) { return static_cast<int>(t); }
inline device_type int_to_devt(int v) { return static_cast<device_type>(v); }
