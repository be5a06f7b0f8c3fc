#pragma once

#include "legacy/record_access.h"
#include "legacy/repository_parent.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace legacy {

class unit;

// One value expressed in a target unit: value × factor + offset.
struct conversion
{
    conversion(double f, double o, std::shared_ptr<unit> target, double value)
        : target_unit(std::move(target)), factor(f), offset(o), converted_value(value * f + o)
    {
    }

    std::shared_ptr<unit> target_unit;
    double factor;
    double offset;
    double converted_value;
};

class unit
{
public:
    static const QString DATABASE_GROUP;
    static const QString TABLE_NAME;
    static const QString ID;
    static const QString ORIGIN_ID;
    static const QString UNIT_NAME;
    static constexpr unsigned NUM_FIELDS = 2;
    static constexpr bool READ_ONLY = true;
    static const field_definition FIELDS[NUM_FIELDS];

    QVariant get(const QString& name) const;
    void set(const QString& name, const QVariant& value);
    QString to_string() const;

    // The value in every unit the conversion table relates to this one, in row
    // order, then in this unit itself. Throws not-found for a unit id without row.
    QList<conversion> get_converted_units(double value) const;

    quint32 id = 0;
    quint32 origin_id = 0;
    QString unit_name;

private:
    static const member_table<unit>& members();
};

} // namespace legacy
