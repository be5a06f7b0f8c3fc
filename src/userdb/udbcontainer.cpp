#include "udbcontainer.h"

#include "common/logcategories.h"
#include "userdb/udb_exception.h"
#include "userdb/udbcolumns.h"

#include <QDebug>
#include <QHash>
#include <QPair>

#include <algorithm>
#include <atomic>
#include <limits>
#include <vector>

using namespace udbcolumns;

namespace {


// columns on which the *_data_exists tests compare two records
const QStringList k_account_cmp = {
    QStringLiteral("account_id"), QStringLiteral("revision_id"), QStringLiteral("surname"),
    QStringLiteral("forename"), QStringLiteral("street"), QStringLiteral("zipcode"),
    QStringLiteral("city"), QStringLiteral("customerid"), QStringLiteral("phone1"),
    QStringLiteral("phone2"), QStringLiteral("fax"), QStringLiteral("email"),
    QStringLiteral("country"), QStringLiteral("canton"), QStringLiteral("notes"),
    QStringLiteral("volume"), QStringLiteral("pooltext"), QStringLiteral("gps"),
};
const QStringList k_measurement_cmp = {
    QStringLiteral("measurement_id"), QStringLiteral("revision_id"), QStringLiteral("timestamp"),
    QStringLiteral("revision_time"), QStringLiteral("scenario_id"), QStringLiteral("parameter_id"),
};
const QStringList k_wtp_cmp = {
    QStringLiteral("wtp_id"), QStringLiteral("revision_id"), QStringLiteral("unit_id"),
    QStringLiteral("group_id"), QStringLiteral("product_name"), QStringLiteral("product_type"),
    QStringLiteral("product_effect"), QStringLiteral("product_change"),
    QStringLiteral("product_amount"), QStringLiteral("product_change_amount"),
    QStringLiteral("product_change_unit"),
};

udb_exception model_error(const QString& text)
{
    return udb_exception(udb_ex_model, text);
}

template <class T>
void delete_all(QList<T*>& list)
{
    qDeleteAll(list);
    list.clear();
}

// Appends copies of the records of from, starting at index first. The copies
// share their column storage copy-on-write: a proxy's copy costs a record
// object, and neither side ever sees the other's writes.
template <class T>
void append_copies(const QList<T*>& from, QList<T*>& to, int first = 0)
{
    if (to.isEmpty()) {
        // Room for the next commits' records: a copy filled to the brim would
        // copy its whole pointer array at the first record appended after it.
        const int n = from.size() - first;
        to.reserve(n + n / 8 + 1024);
    }
    for (int i = first; i < from.size(); ++i)
        to.append(shared_copy(from.at(i)));
}

// list of each repomask bit in the generation and copy-mark arrays
int list_index(int bit)
{
    return qCountTrailingZeroBits(quint32(bit));
}

quint64 next_generation()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

template <class T>
void set_column(const QList<T*>& list, const QString& column, const QVariant& value)
{
    for (T* r : list)
        r->set(column, value);
}

template <class T>
void move_list(QList<T*>& from, QList<T*>& to)
{
    to.append(from);
    from.clear();
}

template <class T>
int next_free_id(const QList<T*>& list, const QString& idcol, const char* logname,
                 const char* listname, int max_id)
{
    qCDebug(lc_userdb).noquote() << logname << list.size();
    if (list.isEmpty())
        return 1;
    if (list.last()->get_int(idcol) != list.size())
        qWarning().noquote() << QStringLiteral("udbcontainer::%1 list not sorted!").arg(QLatin1String(listname));
    // Ids from the cloud may leave gaps: the next id lies above every id in
    // use, so a batch numbered from it never meets a taken id.
    if (max_id == std::numeric_limits<int>::max())
        throw model_error(QStringLiteral("udbcontainer::*nfid() could not find nfid!"));
    return std::max(max_id, 0) + 1;
}

QString nfrevid_error(const QString& idcol)
{
    return QStringLiteral("udbcontainer::*nfrevid() could not find %1!").arg(idcol);
}

int next_free_revision(const QHash<int, int>& revisions, const QString& idcol, int id)
{
    const auto it = revisions.constFind(id);
    if (it == revisions.constEnd())
        throw model_error(nfrevid_error(idcol));
    return *it + 1;
}

template <class T>
bool holds_equal(const QList<T*>& list, T* record, const QStringList& columns)
{
    for (T* r : list) {
        if (r->is_equal_to(record, columns))
            return true;
    }
    return false;
}

// The records of a list by (id, revision), so that a duplicate search costs a
// hash look-up instead of a scan. Id and revision are comparison columns of
// every kind, so equal records always share a bucket.
template <class T>
class revision_index
{
public:
    revision_index(const QList<T*>& list, const QString& idcol, const QStringList& columns)
        : m_idcol(idcol), m_columns(columns)
    {
        m_index.reserve(list.size());
        for (T* r : list)
            m_index.insert(key(r), r);
    }

    bool holds_equal(T* record) const
    {
        for (auto it = m_index.constFind(key(record)); it != m_index.constEnd() && it.key() == key(record); ++it) {
            if (it.value()->is_equal_to(record, m_columns))
                return true;
        }
        return false;
    }

private:
    QPair<int, int> key(T* r) const { return qMakePair(r->get_int(m_idcol), r->get_int(k_revision_id)); }

    QString m_idcol;
    QStringList m_columns;
    QMultiHash<QPair<int, int>, T*> m_index;
};

template <class T>
void drop_duplicates(QList<T*>& own, const QList<T*>& other, const QString& idcol,
                     const QStringList& columns, const char* logline)
{
    const revision_index<T> index(other, idcol, columns);
    QList<T*> kept;
    QList<T*> duplicates;
    for (T* r : own) {
        if (index.holds_equal(r)) {
            duplicates.append(r);
        } else {
            qCDebug(lc_userdb) << logline;
            kept.append(r);
        }
    }
    own = kept;
    qDeleteAll(duplicates);
}

template <class T>
void split_list(const QList<T*>& list, QList<T*>& synced, QList<T*>& unsynced)
{
    for (T* r : list)
        (r->get_int(k_sync_state) != 0 ? synced : unsynced).append(shared_copy(r));
}

template <class T>
void sort_list(QList<T*>& list, const QString& idcol, bool ids_ascending, bool revisions_ascending)
{
    struct entry { int id; int revision; T* record; };
    std::vector<entry> entries;
    entries.reserve(list.size());
    for (T* r : list)
        entries.push_back({r->get_int(idcol), r->get_int(k_revision_id), r});
    std::sort(entries.begin(), entries.end(), [&](const entry& a, const entry& b) {
        if (a.id != b.id)
            return ids_ascending ? a.id < b.id : a.id > b.id;
        return revisions_ascending ? a.revision < b.revision : a.revision > b.revision;
    });
    for (int i = 0; i < list.size(); ++i)
        list[i] = entries[size_t(i)].record;
}

// The numbering of one kind within one prepare_commit call. It only computes
// the new id and revision of every record; apply() writes them, so a batch
// refused half-way stays as it was handed in.
template <class T>
class numbering
{
public:
    numbering(const QString& idcol, int (udbcontainer::*nfid)(), int (udbcontainer::*nfrevid)(int),
              udbcontainer* owner)
        : m_idcol(idcol), m_nfid(nfid), m_nfrevid(nfrevid), m_owner(owner)
    {
    }

    void number(T* r)
    {
        const int id = r->get_int(m_idcol);
        if (r->get_int(k_revision_id) == 1) {
            const int n = take_next_id();
            m_temporary.insert(-id, n);
            if (!m_first_new.contains(-id))
                m_first_new.insert(-id, n);
            m_revisions.insert(n, 1);
            m_plan.push_back({r, n, 1});
        } else if (id < 0) {
            const auto it = m_temporary.constFind(id);
            if (it == m_temporary.constEnd())
                throw model_error(QStringLiteral("udbcontainer::prepare_commit() %1 %2 refers to no new record of the batch")
                                      .arg(m_idcol).arg(id));
            record_revision(r, *it, m_revisions.value(*it) + 1);
        } else {
            const auto it = m_revisions.constFind(id);
            record_revision(r, id, it != m_revisions.constEnd() ? *it + 1 : (m_owner->*m_nfrevid)(id));
        }
    }

    // room for n records, so that a large batch does not rehash as it is numbered
    void reserve(int n)
    {
        m_temporary.reserve(n);
        m_first_new.reserve(n);
        m_revisions.reserve(n);
        m_plan.reserve(size_t(n));
    }

    // the id given to the first new record handed in with id -key
    const QHash<int, int>& first_new_ids() const { return m_first_new; }

    void apply() const
    {
        for (const assignment& a : m_plan) {
            a.record->set(m_idcol, a.id);
            a.record->set(k_revision_id, a.revision);
        }
    }

private:
    struct assignment { T* record; int id; int revision; };

    void record_revision(T* r, int id, int revision)
    {
        m_revisions.insert(id, revision);
        m_plan.push_back({r, id, revision});
    }

    int take_next_id()
    {
        if (m_next_id == 0)
            m_next_id = (m_owner->*m_nfid)();
        if (m_next_id == std::numeric_limits<int>::max())
            throw model_error(QStringLiteral("udbcontainer::*nfid() could not find nfid!"));
        return m_next_id++;
    }

    QString m_idcol;
    int (udbcontainer::*m_nfid)();
    int (udbcontainer::*m_nfrevid)(int);
    udbcontainer* m_owner;
    int m_next_id = 0;
    QHash<int, int> m_temporary;
    QHash<int, int> m_first_new;
    QHash<int, int> m_revisions;
    std::vector<assignment> m_plan;
};

} // namespace

udbcontainer::udbcontainer()
{
    renew(31);
    qCDebug(lc_userdb) << "udbcontainer() created";
}

udbcontainer::udbcontainer(udbcontainer* source)
{
    renew(31);
    copy_lists(source, 31, false);
    qCDebug(lc_userdb) << "udbcontainer() created from copy";
}

udbcontainer::~udbcontainer()
{
    clear_data();
}

void udbcontainer::clear_data()
{
    renew(31);
    delete_all(mdl_accounts);
    delete_all(mdl_measurements);
    delete_all(mdl_wtps);
    delete_all(mdl_cloudshares);
    delete_all(mdl_options);
}

void udbcontainer::clear()
{
    clear_data();
}

bool udbcontainer::empty() const
{
    return get_repomask() == 0;
}

int udbcontainer::get_repomask() const
{
    int mask = 0;
    if (!mdl_options.isEmpty())
        mask |= 1;
    if (!mdl_accounts.isEmpty())
        mask |= 2;
    if (!mdl_measurements.isEmpty())
        mask |= 4;
    if (!mdl_wtps.isEmpty())
        mask |= 8;
    if (!mdl_cloudshares.isEmpty())
        mask |= 16;
    return mask;
}

void udbcontainer::reload_partial(udbcontainer* source, int repomask)
{
    qCDebug(lc_userdb) << "udbcontainer::reload_partial() repomask:" << repomask;
    copy_lists(source, repomask, false);
}

void udbcontainer::refresh_partial(udbcontainer* source, int repomask)
{
    qCDebug(lc_userdb) << "udbcontainer::refresh_partial() repomask:" << repomask;
    copy_lists(source, repomask, true);
}

// options are updated in place and cloud shares are few: always copied whole
void udbcontainer::copy_lists(udbcontainer* source, int repomask, bool appended_only)
{
    if (repomask & 2)
        copy_list(&udbcontainer::mdl_accounts, 2, source, appended_only);
    if (repomask & 4) {
        copy_list(&udbcontainer::mdl_measurements, 4, source, appended_only);
        pending_measurements = source->pending_measurements;
    }
    if (repomask & 8)
        copy_list(&udbcontainer::mdl_wtps, 8, source, appended_only);
    if (repomask & 16)
        copy_list(&udbcontainer::mdl_cloudshares, 16, source, false);
    if (repomask & 1)
        copy_list(&udbcontainer::mdl_options, 1, source, false);
}

quint64 udbcontainer::generation(int repomask_bit) const
{
    return m_generation[list_index(repomask_bit)];
}

void udbcontainer::renew(int repomask)
{
    for (int bit = 1; bit <= 16; bit <<= 1) {
        if (repomask & bit)
            m_generation[list_index(bit)] = next_generation();
    }
}

// Copies the source's list whole, or with appended_only only the records the
// source appended since the last copy, when nothing else can have changed:
// neither list was replaced, reordered or rewritten in place since.
template <class T>
void udbcontainer::copy_list(QList<T*> udbcontainer::*list, int bit, udbcontainer* source,
                             bool appended_only)
{
    QList<T*>& own = this->*list;
    const QList<T*>& from = source->*list;
    copy_mark& mark = m_copied[list_index(bit)];
    const bool grown_only = appended_only && mark.source_generation == source->generation(bit)
                            && mark.own_generation == generation(bit) && mark.size == own.size()
                            && mark.size <= from.size();
    if (!grown_only) {
        renew(bit);
        delete_all(own);
        mark = copy_mark();
    }
    const int first = own.size();
    append_copies(from, own, first);
    mark.source_generation = source->generation(bit);
    mark.own_generation = generation(bit);
    mark.size = own.size();
}

void udbcontainer::set_sync_state(int state)
{
    set_column(mdl_accounts, k_sync_state, state);
    set_column(mdl_measurements, k_sync_state, state);
    set_column(mdl_wtps, k_sync_state, state);
    renew(2 | 4 | 8);
}

void udbcontainer::prepare_commit(udbcontainer* batch)
{
    // Measurements: new ones are numbered first, then revisions carrying a
    // provisional (negative) id, then revisions of stored measurements.
    QList<d_measurement*> new_measurements, negative_revisions, positive_revisions;
    for (d_measurement* m : batch->mdl_measurements) {
        const int id = m->get_int(k_measurement_id);
        if (m->get_int(k_revision_id) == 1)
            new_measurements.append(m);
        else if (id < 0)
            negative_revisions.append(m);
        else if (id > 0)
            positive_revisions.append(m);
        else
            throw model_error(QStringLiteral("udbcontainer::prepare_commit() measurement_id must not be 0 when revision_id > 1"));
    }

    numbering<d_account> accounts(k_account_id, &udbcontainer::get_accounts_nfid,
                                  &udbcontainer::get_account_nfrevid, this);
    for (d_account* a : batch->mdl_accounts)
        accounts.number(a);

    // a measurement of a new account carries the negation of the account's
    // handed-in id; the first new account with that id takes it
    std::vector<QPair<d_measurement*, int>> owners;
    for (d_measurement* m : batch->mdl_measurements) {
        const int aid = m->get_int(k_account_id);
        const auto it = accounts.first_new_ids().constFind(aid);
        if (it != accounts.first_new_ids().constEnd())
            owners.push_back(qMakePair(m, *it));
        else if (aid < 0)
            throw model_error(QStringLiteral("udbcontainer::prepare_commit() account_id %1 of a measurement refers to no new account of the batch")
                                  .arg(aid));
    }

    numbering<d_measurement> measurements(k_measurement_id, &udbcontainer::get_measurements_nfid,
                                          &udbcontainer::get_measurement_nfrevid, this);
    measurements.reserve(batch->mdl_measurements.size());
    for (const QList<d_measurement*>* group : {&new_measurements, &negative_revisions, &positive_revisions}) {
        for (d_measurement* m : *group)
            measurements.number(m);
    }

    numbering<d_wtp> wtps(k_wtp_id, &udbcontainer::get_wtps_nfid, &udbcontainer::get_wtp_nfrevid, this);
    for (d_wtp* w : batch->mdl_wtps)
        wtps.number(w);

    // the batch is accepted: write what was computed
    batch->renew(2 | 4 | 8);
    for (d_measurement* m : batch->mdl_measurements) {
        if (m->get(k_value).isNull())
            m->set(k_value, 0.0);
    }
    accounts.apply();
    for (const auto& owner : owners)
        owner.first->set(k_account_id, owner.second);
    measurements.apply();
    wtps.apply();
}

int udbcontainer::get_accounts_nfid()
{
    return next_free_id(mdl_accounts, k_account_id, "get_accounts_nfid", "mdl_accounts",
                        indexed(mdl_accounts, 2, k_account_id).max_id);
}

int udbcontainer::get_measurements_nfid()
{
    return next_free_id(mdl_measurements, k_measurement_id, "get_measurements_nfid", "mdl_measurements",
                        indexed(mdl_measurements, 4, k_measurement_id).max_id);
}

int udbcontainer::get_wtps_nfid()
{
    return next_free_id(mdl_wtps, k_wtp_id, "get_wtps_nfid", "mdl_wtps", indexed(mdl_wtps, 8, k_wtp_id).max_id);
}

int udbcontainer::get_account_nfrevid(int id)
{
    return next_free_revision(indexed(mdl_accounts, 2, k_account_id).revisions, k_account_id, id);
}

int udbcontainer::get_measurement_nfrevid(int id)
{
    return next_free_revision(indexed(mdl_measurements, 4, k_measurement_id).revisions, k_measurement_id, id);
}

int udbcontainer::get_wtp_nfrevid(int id)
{
    return next_free_revision(indexed(mdl_wtps, 8, k_wtp_id).revisions, k_wtp_id, id);
}

void udbcontainer::index_ids()
{
    indexed(mdl_accounts, 2, k_account_id);
    indexed(mdl_measurements, 4, k_measurement_id);
    indexed(mdl_wtps, 8, k_wtp_id);
}

int udbcontainer::indexed_records(int repomask_bit) const
{
    const id_index& index = m_ids[list_index(repomask_bit)];
    return index.generation == generation(repomask_bit) ? index.size : 0;
}

// The index of a list, brought up to date with the records appended since it
// was last read; built anew when the container's own operations changed the
// list otherwise (outside code only appends to the lists). Every commit numbers
// its batch against the master, which only grows between loads, so this costs
// what was appended rather than a scan of every stored revision.
template <class T>
const udbcontainer::id_index& udbcontainer::indexed(const QList<T*>& list, int bit, const QString& idcol)
{
    id_index& index = m_ids[list_index(bit)];
    if (index.generation != generation(bit) || index.size > list.size())
        index = id_index{generation(bit), 0, std::numeric_limits<int>::min(), {}};
    // Room for the whole list at once, doubled when it runs out: growing the
    // hash insert by insert would rehash every revision of the list within
    // the commit that happens to cross a power of two.
    if (index.revisions.capacity() < list.size())
        index.revisions.reserve(list.size() * 2);
    // the two columns' places are looked up once per layout, not per record
    const mdl_layout* layout = nullptr;
    int id_place = -1;
    int revision_place = -1;
    for (int i = index.size; i < list.size(); ++i) {
        const mdl_fields& fields = *list.at(i)->get_fields();
        if (fields.layout() != layout) {
            layout = fields.layout();
            id_place = fields.index_of(idcol);
            revision_place = fields.index_of(k_revision_id);
        }
        const T* r = list.at(i);
        const int id = id_place >= 0 ? fields.at(id_place).toInt() : r->get_int(idcol);
        const int revision = revision_place >= 0 ? fields.at(revision_place).toInt() : r->get_int(k_revision_id);
        index.max_id = std::max(index.max_id, id);
        auto it = index.revisions.find(id);
        if (it == index.revisions.end())
            index.revisions.insert(id, revision);
        else
            *it = std::max(*it, revision);
    }
    index.size = list.size();
    return index;
}

QList<d_measurement*> udbcontainer::current_measurements_at(qint64 timestamp)
{
    static const QString k_timestamp = QStringLiteral("timestamp");
    static const QString k_delete_state = QStringLiteral("delete_state");
    const id_index& ids = indexed(mdl_measurements, 4, k_measurement_id);
    time_index& index = m_times;
    if (index.generation != generation(4) || index.size > mdl_measurements.size())
        index = time_index{generation(4), 0, {}};
    if (index.size < mdl_measurements.size()) {
        // the records appended since the last look-up, sorted, then merged in:
        // a commit costs its own records, not a sort of every revision
        const auto earlier = [](const auto& a, const auto& b) { return a.first < b.first; };
        const size_t sorted = index.entries.size();
        index.entries.reserve(size_t(mdl_measurements.size()));
        const mdl_layout* layout = nullptr;
        int place = -1;
        for (int i = index.size; i < mdl_measurements.size(); ++i) {
            const mdl_fields& fields = *mdl_measurements.at(i)->get_fields();
            if (fields.layout() != layout) {
                layout = fields.layout();
                place = fields.index_of(k_timestamp);
            }
            const qint64 time = place >= 0 ? fields.at(place).toLongLong()
                                           : mdl_measurements.at(i)->get_int64(k_timestamp);
            index.entries.emplace_back(time, i);
        }
        const auto middle = index.entries.begin() + std::ptrdiff_t(sorted);
        // read in id order, the times mostly ascend already
        const auto unsorted = std::is_sorted_until(middle, index.entries.end(), earlier);
        std::sort(unsorted, index.entries.end(), earlier);
        std::inplace_merge(middle, unsorted, index.entries.end(), earlier);
        std::inplace_merge(index.entries.begin(), middle, index.entries.end(), earlier);
        index.size = mdl_measurements.size();
    }
    // (id, place) of each current revision; of two records with the same id
    // and revision the first in the list counts, as in the screens' objects
    std::vector<std::pair<int, int>> current;
    const auto at = std::equal_range(index.entries.cbegin(), index.entries.cend(), std::make_pair(timestamp, 0),
                                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto it = at.first; it != at.second; ++it) {
        const d_measurement* r = mdl_measurements.at(it->second);
        const int id = r->get_int(k_measurement_id);
        if (r->get_int(k_delete_state) == 0 && r->get_int(k_revision_id) == ids.revisions.value(id))
            current.emplace_back(id, it->second);
    }
    std::sort(current.begin(), current.end());
    QList<d_measurement*> found;
    for (size_t i = 0; i < current.size(); ++i) {
        if (i == 0 || current[i].first != current[i - 1].first)
            found << mdl_measurements.at(current[i].second);
    }
    return found;
}

bool udbcontainer::account_id_exists(int id) const
{
    return std::any_of(mdl_accounts.cbegin(), mdl_accounts.cend(),
                       [id](d_account* r) { return r->get_int(k_account_id) == id; });
}

bool udbcontainer::measurement_id_exists(int id) const
{
    return std::any_of(mdl_measurements.cbegin(), mdl_measurements.cend(),
                       [id](d_measurement* r) { return r->get_int(k_measurement_id) == id; });
}

bool udbcontainer::wtp_id_exists(int id) const
{
    return std::any_of(mdl_wtps.cbegin(), mdl_wtps.cend(),
                       [id](d_wtp* r) { return r->get_int(k_wtp_id) == id; });
}

bool udbcontainer::account_data_exists(d_account* record) const
{
    return holds_equal(mdl_accounts, record, k_account_cmp);
}

bool udbcontainer::measurement_data_exists(d_measurement* record) const
{
    return holds_equal(mdl_measurements, record, k_measurement_cmp);
}

bool udbcontainer::wtp_data_exists(d_wtp* record) const
{
    return holds_equal(mdl_wtps, record, k_wtp_cmp);
}

void udbcontainer::split_database(udbcontainer* synced, udbcontainer* unsynced)
{
    split_list(mdl_accounts, synced->mdl_accounts, unsynced->mdl_accounts);
    split_list(mdl_measurements, synced->mdl_measurements, unsynced->mdl_measurements);
    split_list(mdl_wtps, synced->mdl_wtps, unsynced->mdl_wtps);
}

void udbcontainer::move_data_to(udbcontainer* target, int repomask)
{
    renew(repomask);
    if (repomask & 2)
        move_list(mdl_accounts, target->mdl_accounts);
    if (repomask & 4)
        move_list(mdl_measurements, target->mdl_measurements);
    if (repomask & 8)
        move_list(mdl_wtps, target->mdl_wtps);
    if (repomask & 16)
        move_list(mdl_cloudshares, target->mdl_cloudshares);
    if (repomask & 1)
        move_list(mdl_options, target->mdl_options);
}

void udbcontainer::remove_duplicates(udbcontainer* other)
{
    renew(31);
    drop_duplicates(mdl_accounts, other->mdl_accounts, k_account_id, k_account_cmp,
                    "removing account from unsync");
    drop_duplicates(mdl_measurements, other->mdl_measurements, k_measurement_id, k_measurement_cmp,
                    "removing measurement from unsync");
    drop_duplicates(mdl_wtps, other->mdl_wtps, k_wtp_id, k_wtp_cmp, "removing wtp from unsync");
    delete_all(mdl_options);
    delete_all(mdl_cloudshares);
}

void udbcontainer::sort(bool ids_ascending, bool revisions_ascending)
{
    renew(2 | 4 | 8);
    sort_list(mdl_accounts, k_account_id, ids_ascending, revisions_ascending);
    sort_list(mdl_measurements, k_measurement_id, ids_ascending, revisions_ascending);
    sort_list(mdl_wtps, k_wtp_id, ids_ascending, revisions_ascending);
}

QVariant udbcontainer::get_option(QString key)
{
    const QVariant wanted(key);
    for (d_option* o : mdl_options) {
        if (o->get(k_key) == wanted)
            return o->get(k_value);
    }
    return QVariant();
}
