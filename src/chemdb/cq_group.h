#pragma once

#include "cq_model.h"

class d_group;

// A method group, named in the view's language.
class cq_group : cq_model
{
    Q_OBJECT

public:
    // scenarios: every scenario view of the proxy (complete when groups are built)
    cq_group(std::shared_ptr<d_group> record, int language, const cq_texts& texts,
             const QList<cq_scenario_ptr>& scenarios);

    void load_i18n(const cq_texts& texts);
    int get_id() const { return id; }
    const QString& get_name() const { return name; }
    const QString& get_name_internal() const { return name_internal; }
    // this group's scenarios, sorted by upper-cased localised name
    QList<cq_scenario_ptr> get_scenarios();

    int language;
    int id;
    QString name_internal;
    QString name;

private:
    QList<cq_scenario_ptr> m_sorted;
    QList<cq_scenario_ptr> m_all;
};
