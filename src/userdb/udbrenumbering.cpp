/*
 * Records how a synchronisation renumbered local entities and revisions, per table, and replays
 * that mapping onto lists of records. set_id and set_revision fill two hashes keyed by table;
 * merge folds a later renumbering in, and id looks an old id up, falling back to the id itself.
 * apply_to_batch moves the own ids of later revisions and the account references of measurements
 * onto the new ids. apply_to_uploaded first moves account references, then gives each uploaded
 * (id, revision) the server's pair and renumbers the other later revisions.
 */
#include "udbrenumbering.h"

#include "userdb/udbcolumns.h"
#include "userdb/udbcontainer.h"

using namespace udbcolumns;

namespace {

const int k_accounts = 2;
const int k_measurements = 4;
const int k_wtps = 8;

} // namespace

void udbrenumbering::clear()
{
    m_ids.clear();
    m_revisions.clear();
}

// Mapping an id onto itself drops any earlier entry instead of storing an identity, and a table
// left without entries is removed. So an empty m_ids means no id changes at all, which empty() and
// apply_to_batch rely on. Example: set_id(2, 5, 9) then set_id(2, 5, 5) leaves no table 2.
void udbrenumbering::set_id(int table, int old_id, int new_id)
{
    if (old_id == new_id)
        m_ids[table].remove(old_id);
    else
        m_ids[table].insert(old_id, new_id);
    if (m_ids.value(table).isEmpty())
        m_ids.remove(table);
}

void udbrenumbering::set_revision(int table, revision_key old_key, revision_key new_key)
{
    // A later pair for the same old key overwrites the earlier one; unlike set_id, identity pairs
    // are kept.
    m_revisions[table].insert(old_key, new_key);
}

// Entries are keyed by old id, so one of this object's entries changes only when later names the
// same old id. Because the ids go through set_id, an identity mapping in later erases this
// object's entry for that id.
void udbrenumbering::merge(const udbrenumbering& later)
{
    for (auto t = later.m_ids.cbegin(); t != later.m_ids.cend(); ++t) {
        for (auto it = t.value().cbegin(); it != t.value().cend(); ++it)
            set_id(t.key(), it.key(), it.value());
    }
    for (auto t = later.m_revisions.cbegin(); t != later.m_revisions.cend(); ++t) {
        for (auto it = t.value().cbegin(); it != t.value().cend(); ++it)
            set_revision(t.key(), it.key(), it.value());
    }
}

int udbrenumbering::id(int table, int old_id) const
{
    const auto t = m_ids.constFind(table);
    // An unknown table or an unmapped id gives old_id back: with no entry for 7, id(4, 7) is 7.
    return t == m_ids.cend() ? old_id : t.value().value(old_id, old_id);
}

namespace {

template <class T>
void renumber_later_revisions(const udbrenumbering& map, int table, const QList<T*>& records,
                              const QString& idcol)
{
    // Records with revision 1 keep their own ids, and so do ids not above zero. Every other id is
    // replaced by its mapping, which is the id itself when unmapped.
    for (T* r : records) {
        const int id = r->get_int(idcol);
        if (r->get_int(k_revision_id) != 1 && id > 0)
            r->set(idcol, map.id(table, id));
    }
}

void renumber_accounts_of(const udbrenumbering& map, const QList<d_measurement*>& measurements)
{
    for (d_measurement* m : measurements) {
        const int account = m->get_int(k_account_id);
        // Only positive account references are mapped; provisional (negative) ones and zero stay.
        if (account > 0)
            m->set(k_account_id, map.id(k_accounts, account));
    }
}

} // namespace

void udbrenumbering::apply_to_batch(udbcontainer* batch) const
{
    // Only id changes matter here; revision entries alone leave the batch untouched.
    if (m_ids.isEmpty())
        return;
    renumber_later_revisions(*this, k_accounts, batch->mdl_accounts, k_account_id);
    renumber_later_revisions(*this, k_measurements, batch->mdl_measurements, k_measurement_id);
    renumber_later_revisions(*this, k_wtps, batch->mdl_wtps, k_wtp_id);
    renumber_accounts_of(*this, batch->mdl_measurements);
}

namespace {

// one pass, so that a record moved onto an id is not looked up again under it
template <class T>
void move_uploaded(const udbrenumbering& map, int table,
                   const QHash<udbrenumbering::revision_key, udbrenumbering::revision_key>& uploaded,
                   const QList<T*>& records, const QString& idcol)
{
    for (T* r : records) {
        const int id = r->get_int(idcol);
        const int revision = r->get_int(k_revision_id);
        // An exact (id, revision) match takes the server's pair into both columns. Example: with
        // uploaded mapping (45, 2) to (51, 3), that record becomes (51, 3); a record (45, 4)
        // missing from uploaded becomes (51, 4) when set_id mapped 45 to 51.
        const auto it = uploaded.constFind(qMakePair(id, revision));
        if (it != uploaded.cend()) {
            r->set(idcol, it.value().first);
            r->set(k_revision_id, it.value().second);
        } else if (revision != 1 && id > 0) {
            // a later revision made since, of an entity that was renumbered
            r->set(idcol, map.id(table, id));
        }
    }
}

} // namespace

void udbrenumbering::apply_to_uploaded(udbcontainer* unsynced) const
{
    if (empty())
        return;
    // Account references are moved with the id map before the records' own ids change, so they are
    // looked up under the old account ids.
    renumber_accounts_of(*this, unsynced->mdl_measurements);
    // A table with no uploaded revisions gets this empty hash, so only the id mapping applies to
    // its records.
    const QHash<revision_key, revision_key> none;
    move_uploaded(*this, k_accounts, m_revisions.value(k_accounts, none), unsynced->mdl_accounts, k_account_id);
    move_uploaded(*this, k_measurements, m_revisions.value(k_measurements, none), unsynced->mdl_measurements,
                  k_measurement_id);
    move_uploaded(*this, k_wtps, m_revisions.value(k_wtps, none), unsynced->mdl_wtps, k_wtp_id);
}
