#include "q_wtp.h"

#include "d_wtp.h"

q_wtp::q_wtp()
    : q_umodel(nullptr)
{
}

q_wtp::q_wtp(d_wtp* record)
    : q_umodel(record)
{
    columns(reader{record});
}

template <class V> void q_wtp::columns(const V& v)
{
    v("wtp_id", m_wtp_id);
    v("revision_id", m_revision_id);
    v("revision_time", m_revision_time);
    v("revision_comment", m_revision_comment);
    v("delete_state", m_delete_state);
    v("sync_state", m_sync_state);
    v("unit_id", m_unit_id);
    v("group_id", m_group_id);
    v("product_name", m_product_name);
    v("product_type", m_product_type);
    v("product_effect", m_product_effect);
    v("product_change", m_product_change);
    v("product_amount", m_product_amount);
    v("product_change_amount", m_product_change_amount);
    v("product_change_unit", m_product_change_unit);
}

void q_wtp::d_create_new(d_wtp* record) { write_record(*this, record, 1); }
void q_wtp::d_create_revision(d_wtp* record) { write_record(*this, record, m_revision_id + 1); }
