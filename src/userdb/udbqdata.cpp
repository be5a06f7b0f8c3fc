#include "udbqdata.h"

#include "d_account.h"
#include "d_cloudshare.h"
#include "d_measurement.h"
#include "d_wtp.h"
#include "q_account.h"
#include "q_cloudshare.h"
#include "q_measurement.h"
#include "q_wtp.h"
#include "udb_exception.h"
#include "udbcolumns.h"
#include "udbcontainer.h"
#include "udbenums.h"

#include <algorithm>

using namespace udbcolumns;

namespace {


// Notes r as the newest revision of its id when it is newer than the one
// noted; of two records with the same id and revision the first noted stays.
// True when r became the newest.
template <class R> bool note_newest(QHash<int, R*>& newest, R* r, const QString& id_key)
{
    const int id = r->get_int(id_key);
    auto it = newest.find(id);
    if (it == newest.end()) {
        newest.insert(id, r);
        return true;
    }
    if (r->get_int(k_revision_id) > it.value()->get_int(k_revision_id)) {
        it.value() = r;
        return true;
    }
    return false;
}

// The newest revision per id. Of two records with the same id and revision the
// first in container order wins.
template <class R> QHash<int, R*> newest_revisions(const QList<R*>& records, const QString& id_key)
{
    QHash<int, R*> newest;
    newest.reserve(records.size());
    for (R* r : records)
        note_newest(newest, r, id_key);
    return newest;
}

template <class R> QList<int> ascending_ids(const QHash<int, R*>& newest)
{
    QList<int> ids = newest.keys();
    std::sort(ids.begin(), ids.end());
    return ids;
}

void sort_unique(QList<int>& ids)
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

bool deleted(const mdl_base* r) { return r->get_int(QStringLiteral("delete_state")) != 0; }

// the id an object was built with (its setters may have changed its own copy)
template <class Q> int built_id(const Q* o, const QString& id_key) { return o->get_data()->get_int(id_key); }

// Position of id in a list of objects in ascending id order. The search runs
// from `from` onwards in doubling steps, so an id near it costs a comparison or
// two: ids taken in ascending order pass the last one's position (a batch of
// deleted neighbours, from the front of an account's list), where a search of
// the whole list each time made deleting thousands a stall. A `from` with an
// id not below id before it is ignored.
template <class Q> int position(const QList<Q*>& list, int id, const QString& id_key, int from = 0)
{
    // new ids come after every id built: no search for the common append
    if (list.isEmpty() || built_id(list.last(), id_key) < id)
        return list.size();
    if (from < 0 || from >= list.size() || (from > 0 && built_id(list.at(from - 1), id_key) >= id))
        from = 0;
    // every id before lo is below id; the one at hi (if any) is not
    int lo = from;
    int hi = from;
    for (int step = 1; hi < list.size() && built_id(list.at(hi), id_key) < id; step *= 2) {
        lo = hi + 1;
        hi = from + step;
    }
    hi = std::min(hi, list.size());
    const auto it = std::lower_bound(list.cbegin() + lo, list.cbegin() + hi, id,
                                     [&](const Q* o, int wanted) { return built_id(o, id_key) < wanted; });
    return int(it - list.cbegin());
}

// the object with id in a list in ascending id order, or null
template <class Q> Q* find_built(const QList<Q*>& list, int pos, int id, const QString& id_key)
{
    return pos < list.size() && built_id(list.at(pos), id_key) == id ? list.at(pos) : nullptr;
}

// Puts now in place of old (either may be null) at pos of a list in ascending id order.
template <class Q> void replace_at(QList<Q*>& list, int pos, Q* old, Q* now)
{
    if (old && now)
        list[pos] = now;
    else if (old)
        list.removeAt(pos);
    else if (now)
        list.insert(pos, now);
}

// Ids whose objects a refresh rebuilds: those of records appended from index
// first on that became the newest revision of their id, and those of objects
// that a setter changed (noted in changes, which this empties); ascending, each once.
template <class R>
QList<int> ids_to_rebuild(const QList<R*>& records, int first, QHash<int, R*>& newest,
                          QVector<q_umodel*>& changes, const QString& id_key)
{
    QList<int> ids;
    for (int i = first; i < records.size(); ++i) {
        if (note_newest(newest, records.at(i), id_key))
            ids << records.at(i)->get_int(id_key);
    }
    for (const q_umodel* o : qAsConst(changes))
        ids << built_id(o, id_key);
    changes.clear();
    sort_unique(ids);
    return ids;
}

template <class T> void free_all(QList<T*>& list)
{
    qDeleteAll(list);
    list.clear();
}

} // namespace

udbqdata::udbqdata(udbcontainer* data)
    : QObject(nullptr)
{
    convert_data(data);
}

udbqdata::~udbqdata() { clear_data(); }

void udbqdata::convert_data(udbcontainer* data)
{
    if (!data)
        throw udb_exception(udb_ex_internal, QStringLiteral("udbqdata: udbcontainer null"));
    reload_partial(data, rm_all);
}

void udbqdata::reload_partial(udbcontainer* data, int repomask)
{
    if (!data)
        throw udb_exception(udb_ex_internal, QStringLiteral("udbqdata: udbcontainer null"));
    if (repomask & (rm_accounts | rm_measurements))
        defer_accounts_measurements(data);
    if (repomask & rm_wtps)
        rebuild_wtps(data);
    if (repomask & rm_cloudshares)
        rebuild_cloudshares(data);
}

void udbqdata::refresh_partial(udbcontainer* data, int repomask)
{
    if (!data)
        throw udb_exception(udb_ex_internal, QStringLiteral("udbqdata: udbcontainer null"));
    if (repomask & (rm_accounts | rm_measurements)) {
        if (m_deferred)
            m_deferred = data; // not read since the last rebuild: built from data when read
        else if (!update_accounts_measurements(data))
            defer_accounts_measurements(data);
    }
    // products and cloud shares are few: rebuilt whole
    if (repomask & rm_wtps)
        rebuild_wtps(data);
    if (repomask & rm_cloudshares)
        rebuild_cloudshares(data);
}

void udbqdata::clear_data()
{
    free_all(m_measurements);
    free_all(m_accounts);
    free_all(m_wtps);
    free_all(m_cloudshares);
    m_source = nullptr;
    m_newest_accounts.clear();
    m_newest_measurements.clear();
    m_groups.clear();
    m_changed_accounts.clear();
    m_changed_measurements.clear();
    clear_time_index();
    m_deferred = nullptr;
}

QList<q_account*> udbqdata::get_accounts() const
{
    build_deferred();
    return m_accounts;
}

QList<q_measurement*> udbqdata::get_measurements() const
{
    build_deferred();
    return m_measurements;
}

// Frees the account and measurement objects now (the records they point at
// may be about to go) and builds their successors from data at the next read.
void udbqdata::defer_accounts_measurements(udbcontainer* data)
{
    free_all(m_measurements);
    free_all(m_accounts);
    m_groups.clear();
    clear_time_index();
    m_changed_accounts.clear();
    m_changed_measurements.clear();
    m_source = nullptr;
    m_deferred = data;
}

void udbqdata::build_deferred() const
{
    if (!m_deferred)
        return;
    // the lists are a cache of the container: filling them on the first read
    // changes nothing a reader can tell apart from building them earlier
    auto* self = const_cast<udbqdata*>(this);
    udbcontainer* data = m_deferred;
    self->m_deferred = nullptr;
    self->rebuild_accounts_measurements(data);
}

// The time a measurement object was built with: its setters may have changed
// its own copy, which the look-up checks on the object itself.
// The column's place is found once per layout and thread: an index over every
// object reads it 100,000 times.
static qint64 built_time(const q_measurement* m)
{
    static const QString timestamp = QStringLiteral("timestamp");
    thread_local const mdl_layout* layout = nullptr;
    thread_local int place = -1;
    const mdl_fields& fields = *m->get_data()->get_fields();
    if (fields.layout() != layout) {
        layout = fields.layout();
        place = fields.index_of(timestamp);
    }
    return place >= 0 ? fields.at(place).toLongLong() : m->get_data()->get_int64(timestamp);
}

// Builds into empty lists (see defer_accounts_measurements).
void udbqdata::rebuild_accounts_measurements(udbcontainer* data)
{
    m_newest_measurements = newest_revisions(data->mdl_measurements, k_measurement_id);
    // the time index is gathered while each record is at hand and, unless it
    // arrives in time order, sorted at its first look-up: gathered later, it
    // would visit 100,000 cold objects
    clear_time_index();
    m_by_time.reserve(size_t(m_newest_measurements.size()));
    bool ascending = true; // times gathered in id order usually are
    for (int id : ascending_ids(m_newest_measurements)) {
        d_measurement* r = m_newest_measurements.value(id);
        if (deleted(r))
            continue;
        auto* m = new q_measurement(r);
        m->set_change_list(&m_changed_measurements);
        m_measurements.append(m);
        m_groups[m->get_account_id()].append(m);
        const qint64 time = built_time(m);
        if (!m_by_time.empty() && time < m_by_time.back().first)
            ascending = false;
        m_by_time.emplace_back(time, m);
    }
    m_by_time_built = true;
    m_by_time_sorted = ascending;
    m_newest_accounts = newest_revisions(data->mdl_accounts, k_account_id);
    for (int id : ascending_ids(m_newest_accounts)) {
        d_account* r = m_newest_accounts.value(id);
        if (deleted(r))
            continue;
        auto* a = new q_account(r, m_groups.value(id));
        a->set_change_list(&m_changed_accounts);
        m_accounts.append(a);
    }
    remember_source(data);
}

// The incremental form of rebuild_accounts_measurements; false when data
// changed otherwise than by appended records, so that only a rebuild is right.
bool udbqdata::update_accounts_measurements(udbcontainer* data)
{
    if (data != m_source || data->generation(rm_accounts) != m_account_generation
        || data->generation(rm_measurements) != m_measurement_generation
        || data->mdl_accounts.size() < m_accounts_read
        || data->mdl_measurements.size() < m_measurements_read)
        return false;

    const QList<int> measurements = ids_to_rebuild(data->mdl_measurements, m_measurements_read,
                                             m_newest_measurements, m_changed_measurements, k_measurement_id);
    QList<int> accounts = ids_to_rebuild(data->mdl_accounts, m_accounts_read, m_newest_accounts,
                                         m_changed_accounts, k_account_id);
    // the ids ascend: each search starts where the last one ended
    int from = 0;
    for (int id : qAsConst(measurements))
        from = update_measurement(id, accounts, from);
    sort_unique(accounts);
    for (int id : qAsConst(accounts))
        update_account(id);

    remember_source(data);
    return true;
}

// Replaces the object of measurement id by one built from its newest revision,
// or removes it when that is deleted; notes the accounts whose lists change.
// Searches the list from position from; returns the position of id.
int udbqdata::update_measurement(int id, QList<int>& touched_accounts, int from)
{
    const int pos = position(m_measurements, id, k_measurement_id, from);
    q_measurement* old = find_built(m_measurements, pos, id, k_measurement_id);
    if (old) {
        const int account = built_id(old, k_account_id);
        auto group = m_groups.find(account);
        if (group != m_groups.end()) {
            release_group(account);
            const int at = position(*group, id, k_measurement_id);
            if (find_built(*group, at, id, k_measurement_id) == old)
                group->removeAt(at);
            else
                group->removeOne(old);
            if (group->isEmpty())
                m_groups.erase(group);
        }
        touched_accounts << account;
        unindex_time(old);
    }
    d_measurement* r = m_newest_measurements.value(id);
    q_measurement* now = deleted(r) ? nullptr : new q_measurement(r);
    if (now) {
        now->set_change_list(&m_changed_measurements);
        index_time(now);
        QList<q_measurement*>& group = m_groups[now->get_account_id()];
        release_group(now->get_account_id());
        group.insert(position(group, id, k_measurement_id), now);
        touched_accounts << now->get_account_id();
    }
    replace_at(m_measurements, pos, old, now);
    delete old;
    return pos;
}

// Lets the object of account give up its share of the account's measurement
// list before the list changes: a change to a list still shared copies it
// whole. The account is noted as touched, so its object is replaced before any
// reader sees it again.
void udbqdata::release_group(int account)
{
    const auto group = m_groups.constFind(account);
    if (group == m_groups.cend() || group->isDetached())
        return;
    if (q_account* a = find_built(m_accounts, position(m_accounts, account, k_account_id), account, k_account_id))
        a->m_measurements = QList<q_measurement*>();
}

// Replaces the object of account id by one built from its newest revision and
// its current measurements, or removes it when there is none or it is deleted.
void udbqdata::update_account(int id)
{
    const int pos = position(m_accounts, id, k_account_id);
    q_account* old = find_built(m_accounts, pos, id, k_account_id);
    d_account* r = m_newest_accounts.value(id);
    q_account* now = r && !deleted(r) ? new q_account(r, m_groups.value(id)) : nullptr;
    if (now)
        now->set_change_list(&m_changed_accounts);
    replace_at(m_accounts, pos, old, now);
    delete old;
}

void udbqdata::remember_source(udbcontainer* data)
{
    m_source = data;
    m_account_generation = data->generation(rm_accounts);
    m_measurement_generation = data->generation(rm_measurements);
    m_accounts_read = data->mdl_accounts.size();
    m_measurements_read = data->mdl_measurements.size();
}

void udbqdata::clear_time_index()
{
    m_by_time.clear();
    m_by_time.shrink_to_fit();
    m_by_time_removed.clear();
    m_by_time_added.clear();
    m_by_time_built = false;
    m_by_time_sorted = false;
}

void udbqdata::index_time(q_measurement* m)
{
    if (m_by_time_built)
        m_by_time_added.insert(built_time(m), m);
}

// An object of the sorted part is only noted as removed: its address may come
// back for a new object, which then sits among the added ones.
void udbqdata::unindex_time(q_measurement* m)
{
    if (!m_by_time_built)
        return;
    if (m_by_time_added.remove(built_time(m), m) == 0)
        m_by_time_removed.insert(m);
    if (m_by_time_added.size() + m_by_time_removed.size() > int(m_by_time.size() / 8) + 1024)
        clear_time_index(); // made whole at the next look-up
}

QList<q_measurement*> udbqdata::measurements_at(qint64 timestamp)
{
    build_deferred();
    if (!m_by_time_built) {
        clear_time_index();
        m_by_time.reserve(size_t(m_measurements.size()));
        for (q_measurement* m : qAsConst(m_measurements))
            m_by_time.emplace_back(built_time(m), m);
        m_by_time_built = true;
    }
    if (!m_by_time_sorted) {
        // Gathered in id order, the times mostly ascend already: only the part
        // after the first one out of order is sorted, then merged in.
        const auto earlier = [](const auto& a, const auto& b) { return a.first < b.first; };
        const auto unsorted = std::is_sorted_until(m_by_time.begin(), m_by_time.end(), earlier);
        if (unsorted != m_by_time.end()) {
            std::sort(unsorted, m_by_time.end(), earlier);
            std::inplace_merge(m_by_time.begin(), unsorted, m_by_time.end(), earlier);
        }
        m_by_time_sorted = true;
    }
    // the indexed objects of that time and the objects changed in place since
    // they were built, each once, as the objects themselves read now
    QList<q_measurement*> found;
    const auto at = std::equal_range(m_by_time.cbegin(), m_by_time.cend(), std::make_pair(timestamp, nullptr),
                                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto it = at.first; it != at.second; ++it) {
        if (!m_by_time_removed.contains(it->second) && it->second->get_timestamp() == timestamp)
            found << it->second;
    }
    for (auto it = m_by_time_added.constFind(timestamp); it != m_by_time_added.cend() && it.key() == timestamp; ++it) {
        if (it.value()->get_timestamp() == timestamp)
            found << it.value();
    }
    for (q_umodel* o : qAsConst(m_changed_measurements)) {
        auto* m = static_cast<q_measurement*>(o);
        if (m->get_timestamp() == timestamp && built_time(m) != timestamp)
            found << m;
    }
    std::sort(found.begin(), found.end(), [](const q_measurement* a, const q_measurement* b) {
        return built_id(a, k_measurement_id) < built_id(b, k_measurement_id);
    });
    return found;
}

void udbqdata::rebuild_wtps(udbcontainer* data)
{
    free_all(m_wtps);
    const auto newest = newest_revisions(data->mdl_wtps, QStringLiteral("wtp_id"));
    for (int id : ascending_ids(newest)) {
        d_wtp* r = newest.value(id);
        if (!deleted(r))
            m_wtps.append(new q_wtp(r));
    }
}

void udbqdata::rebuild_cloudshares(udbcontainer* data)
{
    free_all(m_cloudshares);
    for (d_cloudshare* r : data->mdl_cloudshares)
        m_cloudshares.append(new q_cloudshare(r));
}
