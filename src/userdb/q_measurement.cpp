/*
 * Copies one measurement revision into the screen-side object and writes it back into new records,
 * both through the single column list in columns. Its two time columns come back as local
 * QDateTime values.
 */
#include "q_measurement.h"

#include "d_measurement.h"

q_measurement::q_measurement()
    : q_umodel(nullptr)
{
}

q_measurement::q_measurement(d_measurement* record)
    : q_umodel(record)
{
    read_columns(*this, record);
}

template <class V> void q_measurement::columns(const V& v)
{
    // Visit order indexes the cached layout positions; the locator and the reader both walk this
    // list, so they agree.
    v(QStringLiteral("measurement_id"), m_measurement_id);
    v(QStringLiteral("revision_id"), m_revision_id);
    v(QStringLiteral("revision_time"), m_revision_time);
    v(QStringLiteral("revision_comment"), m_revision_comment);
    v(QStringLiteral("delete_state"), m_delete_state);
    v(QStringLiteral("sync_state"), m_sync_state);
    v(QStringLiteral("account_id"), m_account_id);
    v(QStringLiteral("timestamp"), m_timestamp);
    v(QStringLiteral("device_type"), m_device_type);
    v(QStringLiteral("device_serial"), m_device_serial);
    v(QStringLiteral("scenario_id"), m_scenario_id);
    v(QStringLiteral("parameter_id"), m_parameter_id);
    v(QStringLiteral("value"), m_value);
    v(QStringLiteral("idealrange_low"), m_idealrange_low);
    v(QStringLiteral("idealrange_high"), m_idealrange_high);
    v(QStringLiteral("operator_name"), m_operator_name);
    v(QStringLiteral("comment_text"), m_comment_text);
}

QDateTime q_measurement::get_revision_time_dt() const
{
    return QDateTime::fromSecsSinceEpoch(m_revision_time, Qt::LocalTime);
}

QDateTime q_measurement::get_timestamp_dt() const
{
    // Seconds since the epoch, shown as the local clock time.
    return QDateTime::fromSecsSinceEpoch(m_timestamp, Qt::LocalTime);
}

void q_measurement::d_create_new(d_measurement* record) { write_record(*this, record, 1); }
// Built from revision 3, the object writes revision 4 with the current time.
void q_measurement::d_create_revision(d_measurement* record) { write_record(*this, record, m_revision_id + 1); }

void q_measurement::show_values(const mdl_base* record) { read_values(*this, record); }
