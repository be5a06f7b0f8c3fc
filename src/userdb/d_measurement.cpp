/*
 * Defines a measurement record by its column names. The legacy import fills these from aliased
 * query columns, its own revision fields, and a device_type it derives from the serial.
 */
#include "d_measurement.h"

d_measurement::d_measurement()
{
    // Timestamps and revision times are stored here as seconds since the epoch by the import.
    init_columns({
        QStringLiteral("account_id"), QStringLiteral("comment_text"),
        QStringLiteral("delete_state"), QStringLiteral("device_serial"),
        QStringLiteral("device_type"), QStringLiteral("idealrange_high"),
        QStringLiteral("idealrange_low"), QStringLiteral("measurement_id"),
        QStringLiteral("operator_name"), QStringLiteral("parameter_id"),
        QStringLiteral("revision_comment"), QStringLiteral("revision_id"),
        QStringLiteral("revision_time"), QStringLiteral("scenario_id"),
        QStringLiteral("sync_state"), QStringLiteral("timestamp"), QStringLiteral("value"),
    });
}
