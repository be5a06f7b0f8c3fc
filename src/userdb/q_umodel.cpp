/*
 * Implements the shared plumbing of the screen-side objects. It reads a record's columns by cached
 * layout position, or by name where no position is known. It writes columns trimmed into a new
 * record, then stamps revision and time before detaching it. get and cpstr read straight from the
 * source record and yield a null value, or leave the output alone, when there is none.
 */
#include "q_umodel.h"

#include "model/mdl_base.h"

#include <QDateTime>

q_umodel::q_umodel(mdl_base* record)
    : QObject(nullptr)
    , m_record(record)
{
}

QVariant q_umodel::get(const QString& key) const
{
    return m_record ? m_record->get(key) : mdl_base::null_value();
}

void q_umodel::cpstr(const QString& key, QString* out) const
{
    if (!m_record || !out)
        return;
    // Building the result from the raw characters gives a deep copy, so it shares no buffer with
    // the record.
    const QString s = m_record->get_string(key);
    *out = QString(s.constData(), s.size());
}

const mdl_layout* q_umodel::layout_of(const mdl_base* rec)
{
    return const_cast<mdl_base*>(rec)->get_fields()->layout();
}

int q_umodel::locator::place(const QString& key) const { return layout ? layout->index_of(key) : -1; }

const QVariant* q_umodel::reader::value() const
{
    // next counts visits, so the third visited key takes positions[2]; it advances even for a -1
    // entry, which keeps later keys aligned.
    const int i = positions ? positions[next++] : -1;
    return i >= 0 ? &const_cast<mdl_base*>(rec)->get_fields()->at(i) : nullptr;
}

// the same conversions as the record's typed getters, which serve unknown keys
template <class Reader, class T, class Convert>
static T read_one(const Reader& r, const QString& key, Convert convert,
                  T (mdl_base::*get)(const QString&) const)
{
    const QVariant* x = r.value();
    // An unknown position falls back to the typed getter, which looks the key up by name.
    return x ? convert(*x) : (r.rec->*get)(key);
}

void q_umodel::reader::operator()(const QString& key, int& v) const
{
    v = read_one(*this, key, [](const QVariant& x) { return x.toInt(); }, &mdl_base::get_int);
}
void q_umodel::reader::operator()(const QString& key, qint64& v) const
{
    v = read_one(*this, key, [](const QVariant& x) { return x.toLongLong(); }, &mdl_base::get_int64);
}
void q_umodel::reader::operator()(const QString& key, double& v) const
{
    v = read_one(*this, key, [](const QVariant& x) { return x.toDouble(); }, &mdl_base::get_double);
}
void q_umodel::reader::operator()(const QString& key, QString& v) const
{
    v = read_one(*this, key, [](const QVariant& x) { return x.toString(); }, &mdl_base::get_string);
}

void q_umodel::writer::operator()(const QString& key, const int& v) const { rec->set(key, v); }
void q_umodel::writer::operator()(const QString& key, const qint64& v) const { rec->set(key, v); }
void q_umodel::writer::operator()(const QString& key, const double& v) const { rec->set(key, v); }
void q_umodel::writer::operator()(const QString& key, const QString& v) const { rec->set(key, v.trimmed()); }

void q_umodel::finish_record(mdl_base* rec, int revision_id)
{
    rec->set(QStringLiteral("revision_id"), revision_id);
    rec->set(QStringLiteral("revision_time"), QDateTime::currentSecsSinceEpoch());
    // Revision and time are set before detaching, so the detached record carries them.
    rec->detach_data();
}
