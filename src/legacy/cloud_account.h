/*
 * Declares the writable cloud account record: a user name plus integer access level and type. Its
 * four columns exclude origin_id.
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

class cloud_account
{
public:
    static const QString DATABASE_GROUP;
    static const QString TABLE_NAME;
    static const QString ID;
    static const QString ORIGIN_ID;
    static const QString USERNAME;
    static const QString ACCESS_LEVEL;
    static const QString TYPE;
    static constexpr unsigned NUM_FIELDS = 4;
    // false: unlike address, these rows may be written.
    static constexpr bool READ_ONLY = false;
    static const field_definition FIELDS[NUM_FIELDS];

    QVariant get(const QString& name) const;
    void set(const QString& name, const QVariant& value);
    QString to_string() const;

    // 0 until the record has an id.
    quint32 id = 0;
    quint32 origin_id = 0;
    QString username;
    quint32 access_level = 0;
    quint32 type = 0;

private:
    static const member_table<cloud_account>& members();
};

} // namespace legacy
