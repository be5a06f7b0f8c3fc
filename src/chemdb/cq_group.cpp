/*
 * Builds a method group view named in the requested language and hands out its own scenarios in
 * name order. The constructor keeps the copy-time list of every scenario view. get_scenarios()
 * filters that list by the group's id on first use and caches the sorted result.
 */
#include "cq_group.h"

#include "cq_scenario.h"
#include "d_group.h"

#include <algorithm>

cq_group::cq_group(std::shared_ptr<d_group> record, int language, const cq_texts& texts,
                   const QList<cq_scenario_ptr>& scenarios)
    : cq_model(record)
    , language(language)
    , id(record->get_int(QStringLiteral("id")))
    , m_all(scenarios)
{
    cpstr(QStringLiteral("name_internal"), &name_internal);
    load_i18n(texts);
}

void cq_group::load_i18n(const cq_texts& texts)
{
    static const i18n_msgs msgs{"cq_group using fallback for language id", "group id",
                                "cq_group found no translation!"};
    // Falls back to the record's internal name when neither the requested language nor English has
    // a text.
    if (!find_i18n(texts, QStringLiteral("groups"), id, language, msgs, &name))
        name = name_internal;
}

QList<cq_scenario_ptr> cq_group::get_scenarios()
{
    // Only an empty cache triggers the filter, so a group with no scenarios scans the whole list
    // again on every call.
    if (m_sorted.isEmpty()) {
        for (const cq_scenario_ptr& s : qAsConst(m_all)) {
            if (s->group_id == id)
                m_sorted.append(s);
        }
        std::stable_sort(m_sorted.begin(), m_sorted.end(),
                         [](const cq_scenario_ptr& a, const cq_scenario_ptr& b) {
                             return a->name.toUpper() < b->name.toUpper();
                         });
    }
    return m_sorted;
}
