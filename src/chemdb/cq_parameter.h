#pragma once

#include "cq_model.h"

class d_parameter;

// A measured parameter: limits, resolution and unit.
class cq_parameter : public cq_model
{
    Q_OBJECT

public:
    // units: every unit view of the proxy. The long name is the record's
    // (English) one unless texts hold a "parameters" text in language.
    cq_parameter(std::shared_ptr<d_parameter> record, const QList<cq_unit_ptr>& units, int language = 1,
                 const cq_texts& texts = {});

    cq_unit_ptr get_unit();
    // display decimals from the resolution
    int get_format_decimals() const;

    int id;
    int unit_id;
    double limit_min;
    double limit_max;
    double resolution;
    QString name_short;
    QString name_long;

private:
    cq_unit_ptr m_unit;
    QList<cq_unit_ptr> m_units;
};
