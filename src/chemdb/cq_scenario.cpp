/*
 * Builds a test method view named in the requested language and resolves its group and parameter
 * lazily from the proxy's lists. The group list arrives empty and is read only at lookup time
 * through a weak reference, because the proxy fills it after building every scenario. A found
 * parameter is kept strongly, while a found group is kept weakly.
 */
#include "cq_scenario.h"

#include "cq_group.h"
#include "cq_parameter.h"
#include "d_scenario.h"

#include <QDebug>

cq_scenario::cq_scenario(std::shared_ptr<d_scenario> record, int language, const cq_texts& texts,
                         std::weak_ptr<const QList<cq_group_ptr>> groups,
                         const QList<cq_parameter_ptr>& parameters)
    : cq_model(record)
    , language(language)
    , id(record->get_int(QStringLiteral("id")))
    , device_type(record->get_int(QStringLiteral("device_type")))
    , group_id(record->get_int(QStringLiteral("group_id")))
    , parameter_id(record->get_int(QStringLiteral("parameter_id")))
    , device_internal_id(record->get_int(QStringLiteral("device_internal_id")))
    , m_groups(std::move(groups))
    , m_parameters(parameters)
{
    cpstr(QStringLiteral("name_internal"), &name_internal);
    load_i18n(texts);
}

void cq_scenario::load_i18n(const cq_texts& texts)
{
    static const i18n_msgs msgs{"cq_scenario using fallback for language id", "scenario id",
                                "cq_scenario found no translation!"};
    if (!find_i18n(texts, QStringLiteral("scenarios"), id, language, msgs, &name))
        name = name_internal;
}

cq_group_ptr cq_scenario::get_group()
{
    // A group freed since the last lookup is searched for again.
    if (cq_group_ptr cached = m_group.lock())
        return cached;
    // Returns null, with a log, when the proxy has replaced or dropped the list this scenario was
    // built with, or when no group has the id.
    if (const auto groups = m_groups.lock()) {
        for (const cq_group_ptr& g : *groups) {
            if (g->get_id() == group_id) {
                m_group = g;
                return g;
            }
        }
    }
    qCritical() << "scenario group not found, id:" << group_id;
    return nullptr;
}

cq_parameter_ptr cq_scenario::get_parameter()
{
    // A found parameter is cached; a miss logs and is searched for again on the next call.
    if (m_parameter)
        return m_parameter;
    for (const cq_parameter_ptr& p : qAsConst(m_parameters)) {
        if (p->id == parameter_id)
            return m_parameter = p;
    }
    qCritical() << "scenario parameter not found, id:" << parameter_id;
    return nullptr;
}
