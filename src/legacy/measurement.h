#pragma once

#include "legacy/record_access.h"
#include "legacy/repository_parent.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace legacy {

class account;
class parameter;
class scenario;

class measurement
{
public:
    static const QString DATABASE_GROUP;
    static const QString TABLE_NAME;
    static const QString ID;
    static const QString ORIGIN_ID;
    static const QString ACCOUNT_ID;
    static const QString TIMESTAMP;
    static const QString DEV_SERIAL;
    static const QString SCENARIO_ID;
    static const QString PARAMETER_ID;
    static const QString VALUE;
    static const QString IDEAL_LOW;
    static const QString IDEAL_HIGH;
    static const QString LAST_EDITED;
    static const QString OPERATOR_APP;
    static const QString CLOUDSTATUS;
    static const QString COMMENT;
    static constexpr unsigned NUM_FIELDS = 13;
    static constexpr bool READ_ONLY = false;
    static const field_definition FIELDS[NUM_FIELDS];

    QVariant get(const QString& name) const;
    void set(const QString& name, const QVariant& value);
    QString to_string() const;

    std::shared_ptr<account> get_account() const;
    std::shared_ptr<scenario> get_scenario() const;
    std::shared_ptr<parameter> get_parameter() const;
    void set_account(const std::shared_ptr<account>& a);

    // the cloud field list of the measurement, without its id and cloud status
    // (11 entries)
    QStringList net_serialize() const;
    // the same list with the id appended (12 entries)
    QStringList net_serialize_with_id() const;

    // The one-line text form: 12 quoted fields, each followed by ";", then a
    // line feed; no cloud status (csv_lines.cpp).
    QString to_CSV_string() const;
    // A new measurement read from such a line; empty when the line is too short.
    static std::shared_ptr<measurement> from_CSV(const QString& line);

    quint32 id = 0;
    quint32 origin_id = 0;
    quint32 account_id = 0;
    QDateTime timestamp = epoch();
    QString dev_serial;
    quint32 scenario_id = 0;
    quint32 parameter_id = 0;
    double value = 0;
    double ideal_low = 0;
    double ideal_high = 0;
    QDateTime last_edited = epoch();
    QString operator_app;
    quint32 cloud_status = 0;
    QString comment;

    // The start of the epoch in local time, the time stamps of a new record;
    // made once per zone, since each local-time conversion reads the zone anew.
    static const QDateTime& epoch();

private:
    static const member_table<measurement>& members();
};

} // namespace legacy
