#pragma once

#include "cq_conversion.h"
#include "cq_model.h"
#include "d_conversion.h"

class d_unit;

// A unit and the conversions that start from it.
class cq_unit : public cq_model
{
    Q_OBJECT

public:
    explicit cq_unit(std::shared_ptr<d_unit> record);

    // called once after every unit view of the proxy exists
    void init_conversions(const QList<cq_unit_ptr>& units,
                          const QList<std::shared_ptr<d_conversion>>& conversions);
    int get_id() const { return id; }
    const QString& get_name() const { return name; }
    // the value in every unit that a conversion row leads to, in row order
    QList<cq_conversion> get_converted_values(double value) const;

    int id;
    QString name;

private:
    QList<d_conversion> m_conversions;
    // weak: every unit is in this list, itself included
    QList<std::weak_ptr<cq_unit>> m_units;
};
