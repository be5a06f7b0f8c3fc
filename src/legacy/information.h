/*
 * Declares the information record: its column name constants, the definitions of its three stored
 * columns and the field members that get and set reach by name.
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

class information
{
public:
    static const QString DATABASE_GROUP;
    static const QString TABLE_NAME;
    static const QString ID;
    static const QString ORIGIN_ID;
    static const QString KEY;
    static const QString VALUE;
    // Counts the entries of FIELDS (id, key, value); origin_id has a member and a name but no
    // column definition.
    static constexpr unsigned NUM_FIELDS = 3;
    static constexpr bool READ_ONLY = true;
    static const field_definition FIELDS[NUM_FIELDS];

    QVariant get(const QString& name) const;
    void set(const QString& name, const QVariant& value);
    QString to_string() const;

    quint32 id = 0;
    quint32 origin_id = 0;
    QString key;
    QString value;

private:
    static const member_table<information>& members();
};

} // namespace legacy
