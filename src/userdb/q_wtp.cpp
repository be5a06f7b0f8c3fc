/*
 * Copies one water-treatment product revision into the screen-side object and writes it back into
 * new records. The single column list in columns serves the reading locator and reader as well as
 * the writer.
 */
#include "q_wtp.h"

#include "d_wtp.h"

q_wtp::q_wtp()
    : q_umodel(nullptr)
{
}

q_wtp::q_wtp(d_wtp* record)
    : q_umodel(record)
{
    read_columns(*this, record);
}

template <class V> void q_wtp::columns(const V& v)
{
    // Reading goes by visit order against positions cached per kind of object, so the locator and
    // the reader must both walk this list, as they do.
    v(QStringLiteral("wtp_id"), m_wtp_id);
    v(QStringLiteral("revision_id"), m_revision_id);
    v(QStringLiteral("revision_time"), m_revision_time);
    v(QStringLiteral("revision_comment"), m_revision_comment);
    v(QStringLiteral("delete_state"), m_delete_state);
    v(QStringLiteral("sync_state"), m_sync_state);
    v(QStringLiteral("unit_id"), m_unit_id);
    v(QStringLiteral("group_id"), m_group_id);
    v(QStringLiteral("product_name"), m_product_name);
    v(QStringLiteral("product_type"), m_product_type);
    v(QStringLiteral("product_effect"), m_product_effect);
    v(QStringLiteral("product_change"), m_product_change);
    v(QStringLiteral("product_amount"), m_product_amount);
    v(QStringLiteral("product_change_amount"), m_product_change_amount);
    v(QStringLiteral("product_change_unit"), m_product_change_unit);
}

void q_wtp::d_create_new(d_wtp* record) { write_record(*this, record, 1); }
void q_wtp::d_create_revision(d_wtp* record) { write_record(*this, record, m_revision_id + 1); }

void q_wtp::show_values(const mdl_base* record) { read_values(*this, record); }
