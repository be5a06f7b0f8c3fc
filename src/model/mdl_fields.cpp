/*
 * Interns column layouts in a process-wide registry and implements record storage over them.
 * mdl_layout::of maps any column list, in any order and with repeats, to one sorted,
 * duplicate-free layout, so records with the same columns share one layout. mdl_fields then keeps
 * only a vector of values in that layout's order and finds a column by binary search. Every write
 * goes through writable(), which detaches shared storage first; inserting an unknown column moves
 * the record to a wider layout.
 */
#include "mdl_fields.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace {

// Layouts live as long as the process: there are a few dozen kinds of record.
struct layout_registry
{
    QMutex lock;
    QHash<QStringList, const mdl_layout*> layouts;
};

layout_registry& registry()
{
    static layout_registry* r = new layout_registry; // outlives every record
    return *r;
}

} // namespace

const mdl_layout* mdl_layout::of(const QStringList& names)
{
    layout_registry& r = registry();
    QMutexLocker lock(&r.lock);
    // A list asked for before, in the same order, is already a key here.
    const auto found = r.layouts.constFind(names);
    if (found != r.layouts.constEnd())
        return *found;
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end()); // by UTF-16 code units
    // Example: [c, a, a] becomes [a, c], which finds the layout made earlier for [a, c] or [c, a].
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    const mdl_layout* layout = nullptr;
    const auto same = r.layouts.constFind(sorted);
    if (same != r.layouts.constEnd())
        layout = *same;
    else
        layout = r.layouts.insert(sorted, new mdl_layout(sorted)).value();
    // The caller's own spelling is cached too, so the next call with it stops at the first
    // look-up.
    r.layouts.insert(names, layout);
    return layout;
}

int mdl_layout::index_of(const QString& name) const
{
    // Binary search works only because of() builds every layout from sorted names.
    const auto it = std::lower_bound(m_names.cbegin(), m_names.cend(), name);
    return it != m_names.cend() && *it == name ? int(it - m_names.cbegin()) : -1;
}

mdl_fields::mdl_fields()
{
    // every record starts with this, then takes its columns: no allocation
    static const QSharedDataPointer<data> empty(new data);
    d = empty;
}

mdl_fields::mdl_fields(const QStringList& names, const QVariant& value)
    : d(new data)
{
    d->layout = mdl_layout::of(names);
    d->values.fill(value, d->layout->size());
}

void mdl_fields::insert(const QString& key, const QVariant& value)
{
    const int i = index_of(key);
    if (i >= 0) {
        writable()->values[i] = value;
        return;
    }
    // a new column: the values move to the positions of the wider layout
    QStringList names = keys();
    names << key;
    const mdl_layout* wider = mdl_layout::of(names);
    QVector<QVariant> values(wider->size());
    // Example: a, c holding 1, 3 plus b = 2 gives a, b, c holding 1, 2, 3.
    for (int j = 0; j < size(); ++j)
        values[wider->index_of(d->layout->name(j))] = d->values.at(j);
    values[wider->index_of(key)] = value;
    data* own = writable();
    own->layout = wider;
    own->values = values;
}

void mdl_fields::detach()
{
    writable();
}

mdl_fields::const_iterator mdl_fields::constFind(const QString& key) const
{
    const int i = index_of(key);
    return const_iterator(this, i < 0 ? size() : i);
}

mdl_fields::iterator mdl_fields::begin()
{
    writable();
    return iterator(this, 0);
}

bool mdl_fields::operator==(const mdl_fields& other) const
{
    if (d == other.d)
        return true;
    // Equal names mean the same sorted order, so the values then compare position by position.
    if (size() != other.size() || keys() != other.keys())
        return false;
    return d->values == other.d->values;
}
