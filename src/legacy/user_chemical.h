/*
 * Declares the user_chemical record: its column-name constants, its eight-column table, its fields
 * and the group link accessors.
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

class group;

class user_chemical
{
public:
    static const QString DATABASE_GROUP;
    static const QString TABLE_NAME;
    static const QString ID;
    static const QString ORIGIN_ID;
    static const QString GROUP_ID;
    static const QString EFFECT;
    static const QString NAME;
    static const QString AMOUNT;
    static const QString UNIT;
    static const QString TYPE;
    static const QString CHANGE;
    // Eight stored columns; origin_id is a member but is not counted.
    static constexpr unsigned NUM_FIELDS = 8;
    // False here, while state and unit set it true.
    static constexpr bool READ_ONLY = false;
    static const field_definition FIELDS[NUM_FIELDS];

    QVariant get(const QString& name) const;
    void set(const QString& name, const QVariant& value);
    QString to_string() const;

    std::shared_ptr<group> get_group() const;
    void set_group(const std::shared_ptr<group>& g);

    // amount and change are the only DOUBLE columns.
    quint32 id = 0;
    quint32 origin_id = 0;
    // The id of the linked group, read by get_group and written by set_group.
    quint32 group_id = 0;
    quint32 effect = 0;
    QString name;
    double amount = 0;
    quint32 unit = 0;
    quint32 type = 0;
    double change = 0;

private:
    static const member_table<user_chemical>& members();
};

} // namespace legacy
