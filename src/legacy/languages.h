/*
 * Declares the languages record: one row per language, with the column name constants, the three
 * column definitions and the fields that get and set reach by name.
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

class languages
{
public:
    static const QString DATABASE_GROUP;
    static const QString TABLE_NAME;
    static const QString ID;
    static const QString ORIGIN_ID;
    static const QString LANGUAGE_CODE;
    static const QString LANGUAGE_NAME;
    // Counts FIELDS: id, language code and language name; origin_id is reachable by name but has
    // no column definition.
    static constexpr unsigned NUM_FIELDS = 3;
    static constexpr bool READ_ONLY = true;
    static const field_definition FIELDS[NUM_FIELDS];

    QVariant get(const QString& name) const;
    void set(const QString& name, const QVariant& value);
    QString to_string() const;

    quint32 id = 0;
    quint32 origin_id = 0;
    QString language_code;
    QString language_name;

private:
    static const member_table<languages>& members();
};

} // namespace legacy
