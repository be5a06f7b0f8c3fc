/*
 * Declares the scenario record: the statics that repository<scenario> builds its statements from,
 * members reached by column name, and links to its group and states. READ_ONLY makes the
 * repository refuse persist, update, remove and clear, and skip table creation.
 */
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

class group;
class state;

class scenario
{
public:
    static const QString DATABASE_GROUP;
    static const QString TABLE_NAME;
    static const QString ID;
    static const QString ORIGIN_ID;
    static const QString GROUP_POSITION;
    static const QString GROUP_ID;
    // Must equal the length of FIELDS: load_object reads that many columns, then takes origin_id
    // from the position stored right after them.
    static constexpr unsigned NUM_FIELDS = 3;
    static constexpr bool READ_ONLY = true;
    static const field_definition FIELDS[NUM_FIELDS];

    QVariant get(const QString& name) const;
    void set(const QString& name, const QVariant& value);
    QString to_string() const;

    std::shared_ptr<group> get_group() const;
    void set_group(const std::shared_ptr<group>& g);
    // The states of this scenario for one device version, in ascending position.
    QList<std::shared_ptr<state>> get_states(unsigned int device_version) const;

    quint32 id = 0;
    quint32 origin_id = 0;
    quint32 group_position = 0;
    quint32 group_id = 0;

private:
    static const member_table<scenario>& members();
};

} // namespace legacy
