/*
 * Holds what is known about the connected photometer and derives from it the short serial, the
 * sensor revision, ideal ranges and per-account measurements.
 */
#include "vx_info.h"

#include <limits>

vx_info::vx_info()
{
    reset();
}

void vx_info::reset()
{
    name.clear();
    bt_id.clear();
    serial.clear();
    bootloader_version.clear();
    firmware_version = firmware_versioncode(QStringLiteral("0.0.0-0"));
    database_version = versioncode(QStringLiteral("0.0.0.0"));
    battery = 0;
    h2omem_value = 0;
    h2ogmu_value = 0;
    measure_mode = 1;
    parameters.clear();
    accounts.clear();
    measurements.clear();
}

QString vx_info::getShortSerial() const
{
    // A serial of 28 or more characters gives characters 22 to 27; a serial of 1 to 27 characters
    // is returned whole.
    if (serial.size() > 27)
        return serial.mid(22, 6);
    if (serial.isEmpty())
        return QStringLiteral("error");
    return serial;
}

int vx_info::getSensorRevision() const
{
    bool ok = false;
    const int n = getShortSerial().toInt(&ok, 10);
    // "110000" gives 2; "109999", "error" or any non-number gives 1.
    return ok && n > 109999 ? 2 : 1;
}

wp_minmax vx_info::getWpMinMax(int parameterId) const
{
    for (const h2oparameter& p : parameters)
        if (p.parameter_id == parameterId)
            return wp_minmax(p.low, p.high);
    // Infinite bounds lie outside ±1e9, so isValid rejects them.
    return wp_minmax(-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity());
}

std::vector<h2omeasurement> vx_info::getUserMeasurements(int accountId) const
{
    std::vector<h2omeasurement> out;
    // Copies the matches in their stored order.
    for (const h2omeasurement& m : measurements)
        if (m.account_id == accountId)
            out.push_back(m);
    return out;
}

std::vector<h2omeasurement> vx_info::getUserMeasurements(const h2oaccount& account) const
{
    return getUserMeasurements(account.id);
}
