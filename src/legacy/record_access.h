#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <variant>
#include <vector>

namespace legacy {

// One member of a record reached by its column name, for get and set by name.
template <class T>
struct member_entry
{
    const QString* name;
    std::variant<quint32 T::*, double T::*, QString T::*, QDateTime T::*> member;
};

template <class T>
using member_table = std::vector<member_entry<T>>;

// Logs an unknown column name in get or set; the name itself is not logged.
void log_invalid_get();
void log_invalid_set();
// The same texts, for records whose unknown names are fatal.
QString invalid_get_text();
QString invalid_set_text();

// Value of the member named name; found tells whether one matched.
template <class T>
QVariant record_get(const T& record, const member_table<T>& members, const QString& name, bool* found)
{
    for (const member_entry<T>& e : members) {
        if (*e.name != name)
            continue;
        *found = true;
        return std::visit([&](auto ptr) { return QVariant::fromValue(record.*ptr); }, e.member);
    }
    *found = false;
    return QVariant(0);
}

// Stores value converted to the named member's type; false when no member matched.
template <class T>
bool record_set(T& record, const member_table<T>& members, const QString& name, const QVariant& value)
{
    for (const member_entry<T>& e : members) {
        if (*e.name != name)
            continue;
        std::visit(
            [&](auto ptr) {
                using M = std::decay_t<decltype(record.*ptr)>;
                if constexpr (std::is_same_v<M, quint32>)
                    record.*ptr = value.toUInt();
                else if constexpr (std::is_same_v<M, double>)
                    record.*ptr = value.toDouble();
                else if constexpr (std::is_same_v<M, QString>)
                    record.*ptr = value.toString();
                else
                    record.*ptr = value.toDateTime();
            },
            e.member);
        return true;
    }
    return false;
}

// get and set of the records whose unknown names are logged, not fatal.
template <class T>
QVariant logged_get(const T& record, const member_table<T>& members, const QString& name)
{
    bool found = false;
    QVariant v = record_get(record, members, name, &found);
    if (!found)
        log_invalid_get();
    return v;
}

template <class T>
void logged_set(T& record, const member_table<T>& members, const QString& name, const QVariant& value)
{
    if (!record_set(record, members, name, value))
        log_invalid_set();
}

// The sort text of records without a name of their own: {type: "<type>", id: "<id>"}.
QString type_and_id(const char* type, quint32 id);

} // namespace legacy
