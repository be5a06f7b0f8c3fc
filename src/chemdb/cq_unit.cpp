/*
 * Builds a unit view and converts values into the other units the database links it to.
 * init_conversions() must run once every unit view exists: it keeps the unit list and this unit's
 * outgoing conversion records. get_converted_values() then matches those records to their target
 * units.
 */
#include "cq_unit.h"

#include "d_unit.h"

cq_unit::cq_unit(std::shared_ptr<d_unit> record)
    : cq_model(record)
    , id(record->get_int(QStringLiteral("id")))
{
    cpstr(QStringLiteral("name"), &name);
}

void cq_unit::init_conversions(const QList<cq_unit_ptr>& units,
                               const QList<std::shared_ptr<d_conversion>>& conversions)
{
    m_units.clear();
    for (const cq_unit_ptr& u : units)
        m_units.append(u);
    for (const auto& c : conversions) {
        // Only conversions from this unit are kept, each as its own copy with detach_data() called
        // on it.
        if (c->get_int(QStringLiteral("from_id")) == id) {
            d_conversion copy(*c);
            copy.detach_data();
            m_conversions.append(copy);
        }
    }
}

QList<cq_conversion> cq_unit::get_converted_values(double value) const
{
    QList<cq_conversion> out;
    for (const d_conversion& c : m_conversions) {
        const int to_id = c.get_int(QStringLiteral("to_id"));
        // Units are held weakly and locked on each use. A conversion whose target unit is gone or
        // missing gives no entry; for example, two conversions with one missing target give one
        // result.
        for (const auto& weak : m_units) {
            cq_unit_ptr target = weak.lock();
            if (target && target->get_id() == to_id) {
                out.append(cq_conversion(c.get_double(QStringLiteral("factor")),
                                         c.get_double(QStringLiteral("offset")), target, value));
                break;
            }
        }
    }
    return out;
}
