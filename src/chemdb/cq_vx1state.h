#pragma once

#include "cq_model.h"

#include <QStringList>

class d_vx1state;

// One step of a measurement program: operation code, addresses, coefficients,
// an optional parameter and an optional localised instruction text.
class cq_vx1state : public cq_model
{
    Q_OBJECT

public:
    // parameters: every parameter view of the proxy
    cq_vx1state(std::shared_ptr<d_vx1state> record, int language, const cq_texts& texts,
                const QList<cq_parameter_ptr>& parameters);

    void load_i18n(const cq_texts& texts);
    // the text keeps its placeholders; substrings are carried for the consumers
    void load_i18n_substrings() {}
    cq_parameter_ptr get_parameter();
    QString dbg_string() const;

    int language;
    int scenario_id;
    int sensor_rev;
    int position;
    int function;
    int parameter_id;
    int text_template_id;
    QList<int> addresses;
    QList<double> coefficients;
    QStringList substrings;
    QString text;

private:
    cq_parameter_ptr m_parameter;
    QList<cq_parameter_ptr> m_parameters;
};
