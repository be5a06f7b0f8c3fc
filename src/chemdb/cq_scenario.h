#pragma once

#include "cq_model.h"

class d_scenario;

// A test method, named in the view's language. Its group and parameter are
// looked up on first use: the proxy builds the groups after the scenarios.
class cq_scenario : public cq_model
{
    Q_OBJECT

public:
    // groups: the proxy's group list (filled later, read at lookup time; a
    // scenario kept after the proxy dropped that list finds no group);
    // parameters: every parameter view of the proxy
    cq_scenario(std::shared_ptr<d_scenario> record, int language, const cq_texts& texts,
                std::weak_ptr<const QList<cq_group_ptr>> groups, const QList<cq_parameter_ptr>& parameters);

    void load_i18n(const cq_texts& texts);
    cq_group_ptr get_group();
    cq_parameter_ptr get_parameter();

    int language;
    int id;
    QString name_internal;
    QString name;
    int device_type;
    int group_id;
    int parameter_id;
    int device_internal_id;

private:
    std::weak_ptr<const QList<cq_group_ptr>> m_groups;
    QList<cq_parameter_ptr> m_parameters;
    // weak: a group holds its scenarios
    std::weak_ptr<cq_group> m_group;
    cq_parameter_ptr m_parameter;
};
