/*
 * Declares the states record: its column-name constants, its column table, its typed fields and
 * the accessors that resolve its links and its localised text.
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

class address;
class coefficient;
class parameter;
class reagent;

class state
{
public:
    static const QString DATABASE_GROUP;
    static const QString TABLE_NAME;
    static const QString ID;
    static const QString ORIGIN_ID;
    static const QString POSITION;
    static const QString FUNCTION;
    static const QString SCENARIO_ID;
    static const QString PARAMETER_ID;
    static const QString REAGENT_ID;
    static const QString DEVICE_VERSION;
    static const QString TEMPLATE_ID;
    static const QString PCH_A;
    static const QString PCH_B;
    static const QString PCH_C;
    static const QString PCH_D;
    static const QString PCH_E;
    static const QString PCH_F;
    static const QString PCH_G;
    // Counts the FIELDS entries, fifteen, which leave out origin_id; the member table has sixteen
    // entries.
    static constexpr unsigned NUM_FIELDS = 15;
    // Set true here, as it is for unit; user_chemical sets it false.
    static constexpr bool READ_ONLY = true;
    static const field_definition FIELDS[NUM_FIELDS];

    QVariant get(const QString& name) const;
    void set(const QString& name, const QVariant& value);
    QString to_string() const;

    std::vector<std::shared_ptr<address>> get_addresses() const;
    std::vector<std::shared_ptr<coefficient>> get_coefficients() const;
    std::shared_ptr<parameter> get_parameter() const;
    std::shared_ptr<reagent> get_reagent() const;
    QString to_dbgstring() const;

    // The key for the address and coefficient lookups and for the localised template that
    // to_string fetches.
    quint32 id = 0;
    quint32 origin_id = 0;
    quint32 position = 0;
    quint32 function = 0;
    quint32 scenario_id = 0;
    quint32 parameter_id = 0;
    quint32 reagent_id = 0;
    quint32 device_version = 0;
    quint32 template_id = 0;
    // Seven texts, substituted for %a to %g in the template that to_string fetches; their columns
    // are nullable.
    QString pch_a;
    QString pch_b;
    QString pch_c;
    QString pch_d;
    QString pch_e;
    QString pch_f;
    QString pch_g;

private:
    static const member_table<state>& members();
};

} // namespace legacy
