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
    const QString s = m_record->get_string(key);
    *out = QString(s.constData(), s.size());
}

void q_umodel::reader::operator()(const QString& key, int& v) const { v = rec->get_int(key); }
void q_umodel::reader::operator()(const QString& key, qint64& v) const { v = rec->get_int64(key); }
void q_umodel::reader::operator()(const QString& key, double& v) const { v = rec->get_double(key); }
void q_umodel::reader::operator()(const QString& key, QString& v) const { v = rec->get_string(key); }

void q_umodel::writer::operator()(const QString& key, const int& v) const { rec->set(key, v); }
void q_umodel::writer::operator()(const QString& key, const qint64& v) const { rec->set(key, v); }
void q_umodel::writer::operator()(const QString& key, const double& v) const { rec->set(key, v); }
void q_umodel::writer::operator()(const QString& key, const QString& v) const { rec->set(key, v.trimmed()); }

void q_umodel::finish_record(mdl_base* rec, int revision_id)
{
    rec->set(QStringLiteral("revision_id"), revision_id);
    rec->set(QStringLiteral("revision_time"), QDateTime::currentSecsSinceEpoch());
    rec->detach_data();
}
