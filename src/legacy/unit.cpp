/*
 * Maps one row of the read-only chemistry "units" table, with get and set handed to the logged
 * name-based helpers, and computes a value's conversions into related units. get_converted_units
 * reads the conversion rows for this unit, resolves each target through the linked unit repository
 * and appends the identity conversion last.
 */
#include "unit.h"

#include "common/logcategories.h"
#include "legacy/links.h"
#include "legacy/repository.h"

#include <QSqlError>
#include <QSqlQuery>

namespace legacy {

const QString unit::DATABASE_GROUP = QStringLiteral("chemistry");
const QString unit::TABLE_NAME = QStringLiteral("units");
const QString unit::ID = QStringLiteral("id");
const QString unit::ORIGIN_ID = QStringLiteral("origin_id");
const QString unit::UNIT_NAME = QStringLiteral("unit_name");

// Two column definitions; origin_id appears only in the member table.
const field_definition unit::FIELDS[] = {
    {ID, repository_parent::INTEGER(), false, repository_parent::PRIMARY()},
    {UNIT_NAME, repository_parent::STRING(), false, repository_parent::NOTHING()},
};

const member_table<unit>& unit::members()
{
    static const member_table<unit> table{
        {&ID, &unit::id},
        {&ORIGIN_ID, &unit::origin_id},
        {&UNIT_NAME, &unit::unit_name},
    };
    return table;
}

QVariant unit::get(const QString& name) const
{
    return logged_get(*this, members(), name);
}

void unit::set(const QString& name, const QVariant& value)
{
    logged_set(*this, members(), name, value);
}

QString unit::to_string() const
{
    return unit_name;
}

QList<conversion> unit::get_converted_units(double value) const
{
    QList<conversion> out;
    QSqlQuery q(dbconnections::database(QStringLiteral("chemistry")));
    q.setForwardOnly(true);
    bool ok = q.prepare(QStringLiteral("SELECT unit2_id, offset, factor FROM unit_conversions WHERE unit1_id = ?"));
    if (ok) {
        q.addBindValue(id);
        ok = q.exec();
    }
    // A failed prepare or exec is logged and yields an empty list, without even the identity entry
    // that is appended below.
    if (!ok) {
        qCritical().noquote() << "Unit conversion SQL-Query failed: " + q.lastError().text();
        return out;
    }
    repository<unit>* units = linked_repository<unit>();
    if (!units)
        throw model_exception<me_not_found>();
    while (q.next()) {
        auto target = units->find_one_by(ID, QString::number(q.value(QStringLiteral("unit2_id")).toUInt()));
        qCDebug(lc_legacy).noquote() << "alt units: " + target->unit_name;
        // Factor comes before offset here, as the conversion constructor expects: factor 1.8,
        // offset 32 and value 20 give 68.
        out.append(conversion(q.value(QStringLiteral("factor")).toDouble(), q.value(QStringLiteral("offset")).toDouble(),
                              target, value));
    }
    // The unit itself closes the list with factor 1 and offset 0, so the value comes back
    // unchanged.
    out.append(conversion(1.0, 0.0, units->find_one_by(ID, QString::number(id)), value));
    return out;
}

} // namespace legacy
