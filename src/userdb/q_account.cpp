/*
 * Copies one account revision into the screen-side object and writes the object back into new
 * records. One column list, columns, drives both directions: read_columns visits it with a locator
 * and then a reader, while d_create_new and d_create_revision visit it with a writer. fullname_key
 * keeps an upper-cased name key cached between calls.
 */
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
    read_columns(*this, record);
}

// Keys are read by visit order, so the cached positions stay valid only because the locator and
// the reader both walk this same list.
template <class V> void q_account::columns(const V& v)
{
    v(QStringLiteral("account_id"), m_account_id);
    v(QStringLiteral("revision_id"), m_revision_id);
    v(QStringLiteral("revision_time"), m_revision_time);
    v(QStringLiteral("revision_comment"), m_revision_comment);
    v(QStringLiteral("delete_state"), m_delete_state);
    v(QStringLiteral("sync_state"), m_sync_state);
    v(QStringLiteral("surname"), m_surname);
    v(QStringLiteral("forename"), m_forename);
    v(QStringLiteral("street"), m_street);
    v(QStringLiteral("zipcode"), m_zipcode);
    v(QStringLiteral("city"), m_city);
    v(QStringLiteral("customerid"), m_customerid);
    v(QStringLiteral("phone1"), m_phone1);
    v(QStringLiteral("phone2"), m_phone2);
    v(QStringLiteral("fax"), m_fax);
    v(QStringLiteral("email"), m_email);
    v(QStringLiteral("country"), m_country);
    v(QStringLiteral("canton"), m_canton);
    v(QStringLiteral("notes"), m_notes);
    v(QStringLiteral("volume"), m_volume);
    v(QStringLiteral("pooltext"), m_pooltext);
    v(QStringLiteral("gps"), m_gps);
}

QDateTime q_account::get_revision_time_dt() const
{
    return QDateTime::fromSecsSinceEpoch(m_revision_time, Qt::LocalTime);
}

void q_account::d_create_new(d_account* record) { write_record(*this, record, 1); }
// An object read from revision 3 writes revision 4.
void q_account::d_create_revision(d_account* record) { write_record(*this, record, m_revision_id + 1); }

void q_account::show_values(const mdl_base* record) { read_values(*this, record); }

QString q_account::fullname_key() const
{
    // The key is reused while both names still share the strings it was built from, and a setter
    // storing new text breaks that sharing; "Anna" and "Berg" give "ANNA BERG".
    const bool current = !m_fullname_key.isNull() && m_key_forename.isSharedWith(m_forename)
                         && m_key_surname.isSharedWith(m_surname);
    if (!current) {
        m_key_forename = m_forename;
        m_key_surname = m_surname;
        m_fullname_key = QString(m_forename + QLatin1Char(' ') + m_surname).toUpper();
    }
    return m_fullname_key;
}
