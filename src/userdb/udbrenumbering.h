#pragma once

#include <QHash>
#include <QPair>

class udbcontainer;

// How a synchronisation renumbered local records of accounts (repomask 2),
// measurements (4) and products (8) against the cloud's data: for each table
// the entity ids that changed and the (id, revision) that each uploaded local
// revision took on the server.
class udbrenumbering
{
public:
    using revision_key = QPair<int, int>; // (id, revision)

    bool empty() const { return m_ids.isEmpty() && m_revisions.isEmpty(); }
    void clear();

    void set_id(int table, int old_id, int new_id);
    void set_revision(int table, revision_key old_key, revision_key new_key);
    // entries of later replace those of this one
    void merge(const udbrenumbering& later);

    int id(int table, int old_id) const;

    // Moves a batch of changes made against the old ids onto the new ones: the
    // own id of every later revision and every account a measurement refers to.
    // First revisions keep their provisional ids; negative (provisional)
    // references are left alone.
    void apply_to_batch(udbcontainer* batch) const;
    // Gives every local revision that was uploaded the id and revision the server
    // holds it under, and moves the references to renumbered entities with it.
    void apply_to_uploaded(udbcontainer* unsynced) const;

private:
    QHash<int, QHash<int, int>> m_ids;
    QHash<int, QHash<revision_key, revision_key>> m_revisions;
};
