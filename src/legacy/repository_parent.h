#pragma once

#include <QObject>
#include <QPair>
#include <QString>

namespace legacy {

// One column of an entity's table, in table order.
struct column_entry
{
    QString name;
    QString type;
    bool nullable;
    QString constraint;
};

enum sort_order { ASC = 1, DESC = 2 };

using sort_argument = QPair<QString, sort_order>;

// The name under which entity records declare their columns.
using field_definition = column_entry;

// The untyped base of every repository: the change signal and the column-type
// texts with which entity types fill their column tables.
class repository_parent : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void emit_changed() = 0;

    static QString INTEGER() { return QStringLiteral("INTEGER"); }
    static QString STRING() { return QStringLiteral("TEXT"); }
    static QString DOUBLE() { return QStringLiteral("DOUBLE"); }
    static QString PRIMARY() { return QStringLiteral("PRIMARY KEY AUTOINCREMENT"); }
    static QString UNIQUE() { return QStringLiteral("UNIQUE"); }
    static QString NOTHING() { return QString(); }
    static QString NULL_VALUE() { return QStringLiteral("__NULL__"); }
    static sort_argument DEFAULT_SORT() { return sort_argument(QString(), ASC); }

signals:
    void changed();
};

} // namespace legacy
