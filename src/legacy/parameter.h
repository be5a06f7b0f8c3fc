/*
 * Declares the parameter record: its column name constants, nine column definitions and the fields
 * that get, set and get_unit read.
 */
#pragma once

#include "legacy/record_access.h"
#include "legacy/repository_parent.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace legacy {

// A forward declaration is enough here, because get_unit returns a unit only through a shared
// pointer.
class unit;

class parameter
{
public:
    static const QString DATABASE_GROUP;
    static const QString TABLE_NAME;
    static const QString ID;
    static const QString ORIGIN_ID;
    static const QString UNIT_ID;
    static const QString LIMIT_MIN;
    static const QString LIMIT_MAX;
    static const QString NAME_LONG;
    static const QString NAME_SHORT;
    static const QString RESOLUTION_REL;
    static const QString RESOLUTION_ABS;
    static const QString IDEAL_RANGE;
    static constexpr unsigned NUM_FIELDS = 9;
    static constexpr bool READ_ONLY = true;
    static const field_definition FIELDS[NUM_FIELDS];

    QVariant get(const QString& name) const;
    void set(const QString& name, const QVariant& value);
    QString to_string() const;

    std::shared_ptr<unit> get_unit() const;

    quint32 id = 0;
    quint32 origin_id = 0;
    quint32 unit_id = 0;
    double limit_min = 0;
    double limit_max = 0;
    QString name_long;
    QString name_short;
    double resolution_rel = 0;
    // The smallest step of the value; formatMeasValueCorrect derives the display decimals from it,
    // e.g. 0.01 gives 2 and 0.5 gives 0.
    double resolution_abs = 0;
    quint32 ideal_range = 0;

private:
    static const member_table<parameter>& members();
};

} // namespace legacy
