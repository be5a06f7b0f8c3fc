#include "q_measurement.h"

#include "d_measurement.h"

q_measurement::q_measurement()
    : q_umodel(nullptr)
{
}

q_measurement::q_measurement(d_measurement* record)
    : q_umodel(record)
{
    columns(reader{record});
}

template <class V> void q_measurement::columns(const V& v)
{
    v("measurement_id", m_measurement_id);
    v("revision_id", m_revision_id);
    v("revision_time", m_revision_time);
    v("revision_comment", m_revision_comment);
    v("delete_state", m_delete_state);
    v("sync_state", m_sync_state);
    v("account_id", m_account_id);
    v("timestamp", m_timestamp);
    v("device_type", m_device_type);
    v("device_serial", m_device_serial);
    v("scenario_id", m_scenario_id);
    v("parameter_id", m_parameter_id);
    v("value", m_value);
    v("idealrange_low", m_idealrange_low);
    v("idealrange_high", m_idealrange_high);
    v("operator_name", m_operator_name);
    v("comment_text", m_comment_text);
}

QDateTime q_measurement::get_revision_time_dt() const
{
    return QDateTime::fromSecsSinceEpoch(m_revision_time, Qt::LocalTime);
}

QDateTime q_measurement::get_timestamp_dt() const
{
    return QDateTime::fromSecsSinceEpoch(m_timestamp, Qt::LocalTime);
}

void q_measurement::d_create_new(d_measurement* record) { write_record(*this, record, 1); }
void q_measurement::d_create_revision(d_measurement* record) { write_record(*this, record, m_revision_id + 1); }
