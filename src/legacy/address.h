/*
 * Declares the read-only address record, which has four columns, integer members and a link to its
 * state. NUM_FIELDS counts the columns only, so origin_id is not part of it.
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

class state;

class address
{
public:
    static const QString DATABASE_GROUP;
    static const QString TABLE_NAME;
    static const QString ID;
    static const QString ORIGIN_ID;
    static const QString POSITION;
    static const QString VALUE;
    static const QString STATE_ID;
    static constexpr unsigned NUM_FIELDS = 4;
    // Marks these rows as not for writing; this is unlike account and cloud_account, whose flag is
    // false.
    static constexpr bool READ_ONLY = true;
    static const field_definition FIELDS[NUM_FIELDS];

    QVariant get(const QString& name) const;
    void set(const QString& name, const QVariant& value);
    QString to_string() const;

    std::shared_ptr<state> get_state() const;
    void set_state(const std::shared_ptr<state>& s);

    // A value of 0 means the record has no id yet.
    quint32 id = 0;
    quint32 origin_id = 0;
    quint32 position = 0;
    quint32 value = 0;
    // This is the id of the owning state; set_state() changes it only for a non-null state.
    quint32 state_id = 0;

private:
    static const member_table<address>& members();
};

} // namespace legacy
