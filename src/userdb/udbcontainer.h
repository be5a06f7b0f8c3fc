#pragma once

#include "userdb/d_account.h"
#include "userdb/d_cloudshare.h"
#include "userdb/d_measurement.h"
#include "userdb/d_option.h"
#include "userdb/d_wtp.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

// The in-memory store of the user database: five owning record lists.
// Accounts, measurements and products keep every revision ever stored.
// Serves as the worker's master, a proxy's copy, a proxy's pending batch and
// the cloud client's scratch containers. Failures are udb_exception kind 4.
class udbcontainer : public QObject
{
    Q_OBJECT

public:
    QList<d_account*> mdl_accounts;         // repomask 2
    QList<d_measurement*> mdl_measurements; // repomask 4
    QList<d_wtp*> mdl_wtps;                 // repomask 8
    QList<d_cloudshare*> mdl_cloudshares;   // repomask 16
    QList<d_option*> mdl_options;           // repomask 1

    // For a batch handed to the worker: the worker's renumbering generation
    // whose ids its records carry (not copied with the container).
    quint64 renumber_mark = 0;
    // For a batch handed to the worker: its place in the order of hand-overs
    // (not copied with the container); 0 for a batch never handed over.
    quint64 batch_serial = 0;
    // Non-zero while the measurement list lacks the stored measurements: the
    // worker's master between the two stages of a load, and every copy taken
    // from it then, carry the number of that master (see udbbackend). A copy
    // takes the mark with its measurement list.
    quint64 pending_measurements = 0;

    udbcontainer();
    // copy of all five lists of the source (records shared copy-on-write)
    explicit udbcontainer(udbcontainer* source);
    ~udbcontainer() override;

    void clear_data();
    bool empty() const;
    int get_repomask() const;

    // replaces the lists named by the mask with copies of the source's
    void reload_partial(udbcontainer* source, int repomask);
    // Brings the lists named by the mask to the state reload_partial would
    // give, copying only what the source appended since this container last
    // copied the list from it. A list that the source replaced, shortened or
    // rewrote in place (the sync states), or that changed here, is recopied
    // whole; options and cloud shares, which are updated in place, always are.
    void refresh_partial(udbcontainer* source, int repomask);
    // Changes whenever the container's own operations remove, reorder, replace
    // or rewrite records of the list named by the repomask bit, never when
    // records are appended; no two lists or containers share a value.
    quint64 generation(int repomask_bit) const;
    // sets the sync state of every account, measurement and product in place
    void set_sync_state(int state);

    // Called on the master: numbers the batch in place (new ids, next
    // revisions, negative provisional references). Changes nothing in the master.
    // A refused batch (kind 4) is left exactly as it was handed in.
    void prepare_commit(udbcontainer* batch);

    // Brings the id/revision indexes of accounts, measurements and products up
    // to date; a load calls it, so the first commit after it numbers its batch
    // without a scan of the stored revisions.
    void index_ids();
    // how many records of the list named by the repomask bit the index covers
    int indexed_records(int repomask_bit) const;

    // The current measurements (the newest revision of their id, not deleted)
    // taken at timestamp, ascending measurement_id. Found through an index of
    // every revision by time, built at the first look-up and brought up to date
    // with the records appended since at each later one; the records stay the
    // container's.
    QList<d_measurement*> current_measurements_at(qint64 timestamp);

    // next id above every id in use
    int get_accounts_nfid();
    int get_measurements_nfid();
    int get_wtps_nfid();

    // next revision above every revision of the id; kind 4 when no record carries it
    int get_account_nfrevid(int id);
    int get_measurement_nfrevid(int id);
    int get_wtp_nfrevid(int id);

    bool account_id_exists(int id) const;
    bool measurement_id_exists(int id) const;
    bool wtp_id_exists(int id) const;

    // true when a record equals the given one on the comparison columns of its kind
    bool account_data_exists(d_account* record) const;
    bool measurement_data_exists(d_measurement* record) const;
    bool wtp_data_exists(d_wtp* record) const;

    // copies of accounts, measurements and products: sync_state != 0 to
    // synced, 0 to unsynced
    void split_database(udbcontainer* synced, udbcontainer* unsynced);
    // hands the records of the named lists to the target without copying
    void move_data_to(udbcontainer* target, int repomask);
    // deletes the accounts, measurements and products that the other holds too,
    // and all options and cloud shares
    void remove_duplicates(udbcontainer* other);
    void sort(bool ids_ascending, bool revisions_ascending);

    QVariant get_option(QString key);

public slots:
    void clear();

private:
    // what this container last copied of one of its source's lists
    struct copy_mark
    {
        quint64 source_generation = 0; // 0: never copied
        quint64 own_generation = 0;
        int size = 0;                  // records copied, the same in both lists
    };

    // highest id, and highest revision of every id, of one list
    struct id_index
    {
        quint64 generation;
        int size; // records indexed
        int max_id;
        QHash<int, int> revisions;
    };

    void renew(int repomask);
    template <class T> const id_index& indexed(const QList<T*>& list, int bit, const QString& idcol);
    void copy_lists(udbcontainer* source, int repomask, bool appended_only);
    template <class T> void copy_list(QList<T*> udbcontainer::*list, int bit, udbcontainer* source,
                                      bool appended_only);

    quint64 m_generation[5];
    // every measurement revision by time: (timestamp, place in the list),
    // sorted; covers the first `size` records of the list's generation
    struct time_index
    {
        quint64 generation = 0;
        int size = 0;
        std::vector<std::pair<qint64, int>> entries;
    };

    copy_mark m_copied[5];
    id_index m_ids[5] = {};
    time_index m_times;
};
