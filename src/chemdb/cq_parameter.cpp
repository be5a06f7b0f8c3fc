/*
 * Builds a parameter view from its record. Its long name is localised only where an exact text
 * exists. Its unit is found among the proxy's unit views on first use.
 */
#include "cq_parameter.h"

#include "cq_unit.h"
#include "d_parameter.h"
#include "common/decimals.h"

#include <QDebug>

cq_parameter::cq_parameter(std::shared_ptr<d_parameter> record, const QList<cq_unit_ptr>& units, int language,
                           const cq_texts& texts)
    : cq_model(record)
    , id(record->get_int(QStringLiteral("id")))
    , unit_id(record->get_int(QStringLiteral("unit_id")))
    , limit_min(record->get_double(QStringLiteral("limit_min")))
    , limit_max(record->get_double(QStringLiteral("limit_max")))
    , resolution(record->get_double(QStringLiteral("resolution")))
    , m_units(units)
{
    cpstr(QStringLiteral("name_short"), &name_short);
    // No English fallback and no warning here: a missing text keeps the record's own long name.
    if (!find_i18n_exact(texts, QStringLiteral("parameters"), id, language, &name_long))
        cpstr(QStringLiteral("name_long"), &name_long);
}

cq_unit_ptr cq_parameter::get_unit()
{
    // A found unit is cached; a miss logs the record and returns null, and the next call searches
    // again.
    if (m_unit)
        return m_unit;
    for (const cq_unit_ptr& u : qAsConst(m_units)) {
        if (u->get_id() == unit_id)
            return m_unit = u;
    }
    qCritical() << "parameter: unit not found, id:" << unit_id;
    qCritical().noquote() << QString::fromUtf8(m_record->serialize(false));
    return nullptr;
}

int cq_parameter::get_format_decimals() const
{
    return helpers::format_decimals(resolution);
}
