#pragma once

#include "firmware_versioncode.h"
#include "h2oaccount.h"
#include "h2omeasurement.h"
#include "h2oparameter.h"
#include "mz_cm.h"
#include "versioncode.h"
#include "wp_minmax.h"

#include <QBluetoothDeviceInfo>
#include <QString>

#include <vector>

// What the application knows of the connected photometer.
class vx_info
{
public:
    vx_info();

    // empties identity, versions, figures and records; keeps the device, the
    // colour measurements and the stored zero
    void reset();

    // the six serial characters from index 22 of a long serial, "error" for none
    QString getShortSerial() const;
    // 2 when the short serial is a number above 109999, otherwise 1
    int getSensorRevision() const;
    // the first parameter with that id; an unusable range when there is none
    wp_minmax getWpMinMax(int parameterId) const;
    std::vector<h2omeasurement> getUserMeasurements(int accountId) const;
    std::vector<h2omeasurement> getUserMeasurements(const h2oaccount& account) const;

    QString name;
    // "DEBUG" marks the virtual debug device
    QString bt_id;
    QBluetoothDeviceInfo device;
    QString serial;
    QString bootloader_version;
    firmware_versioncode firmware_version;
    versioncode database_version;
    int battery = 0;
    int h2omem_value = 0;
    int h2ogmu_value = 0;
    int measure_mode = 1;
    std::vector<h2oparameter> parameters;
    std::vector<h2oaccount> accounts;
    std::vector<h2omeasurement> measurements;
    std::vector<mz_cm> colour_measurements;
    mz_cm stored_zero;
    int stored_zero_mode = -1;
    bool stored_zero_valid = false;
};
