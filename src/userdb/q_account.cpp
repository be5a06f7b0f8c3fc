#include "q_account.h"

#include "d_account.h"

q_account::q_account()
    : q_umodel(nullptr)
{
}

q_account::q_account(d_account* record, QList<q_measurement*> measurements)
    : q_umodel(record)
    , m_measurements(std::move(measurements))
{
    columns(reader{record});
}

template <class V> void q_account::columns(const V& v)
{
    v("account_id", m_account_id);
    v("revision_id", m_revision_id);
    v("revision_time", m_revision_time);
    v("revision_comment", m_revision_comment);
    v("delete_state", m_delete_state);
    v("sync_state", m_sync_state);
    v("surname", m_surname);
    v("forename", m_forename);
    v("street", m_street);
    v("zipcode", m_zipcode);
    v("city", m_city);
    v("customerid", m_customerid);
    v("phone1", m_phone1);
    v("phone2", m_phone2);
    v("fax", m_fax);
    v("email", m_email);
    v("country", m_country);
    v("canton", m_canton);
    v("notes", m_notes);
    v("volume", m_volume);
    v("pooltext", m_pooltext);
    v("gps", m_gps);
}

QDateTime q_account::get_revision_time_dt() const
{
    return QDateTime::fromSecsSinceEpoch(m_revision_time, Qt::LocalTime);
}

void q_account::d_create_new(d_account* record) { write_record(*this, record, 1); }
void q_account::d_create_revision(d_account* record) { write_record(*this, record, m_revision_id + 1); }
