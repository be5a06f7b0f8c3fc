#pragma once

#include "legacy/record_access.h"
#include "legacy/repository_parent.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace legacy {

class measurement;

class account
{
public:
    static const QString DATABASE_GROUP;
    static const QString TABLE_NAME;
    static const QString ID;
    static const QString ORIGIN_ID;
    static const QString FORENAME;
    static const QString SURNAME;
    static const QString STREET;
    static const QString ZIPCODE;
    static const QString CITY;
    static const QString CUSTOMER_ID;
    static const QString PHONE1;
    static const QString PHONE2;
    static const QString FAX;
    static const QString EMAIL;
    static const QString COUNTRY;
    static const QString CANTON;
    static const QString NOTES;
    static const QString POOLSIZE;
    static const QString POOLNOTES;
    static const QString GPS;
    static constexpr unsigned NUM_FIELDS = 17;
    static constexpr bool READ_ONLY = false;
    static const field_definition FIELDS[NUM_FIELDS];

    QVariant get(const QString& name) const;
    void set(const QString& name, const QVariant& value);
    QString to_string() const;

    std::vector<std::shared_ptr<measurement>> get_measurements() const;
    QList<std::shared_ptr<measurement>> get_measurementsQ() const;

    // the cloud field list of the account, without its id (16 entries)
    QStringList net_serialize() const;
    // the same list with the id appended (17 entries)
    QStringList net_serialize_with_id() const;

    // The one-line text form: 17 quoted fields, each followed by ";", then a
    // line feed (csv_lines.cpp).
    QString to_CSV_string() const;
    // A new account read from such a line; empty when the line is too short.
    static std::shared_ptr<account> from_CSV(const QString& line);

    quint32 id = 0;
    quint32 origin_id = 0;
    QString forename;
    QString surname;
    QString street;
    QString zipcode;
    QString city;
    QString customer_id;
    QString phone1;
    QString phone2;
    QString fax;
    QString email;
    QString country;
    QString canton;
    QString notes;
    double poolsize = 0;
    QString poolnotes;
    QString gps = QStringLiteral("0/0");

private:
    static const member_table<account>& members();
};

} // namespace legacy
