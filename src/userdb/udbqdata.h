#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QVector>

#include <utility>
#include <vector>

class udbcontainer;
class d_account;
class d_measurement;
class q_account;
class q_measurement;
class q_wtp;
class q_cloudshare;
class q_umodel;

// The screen-side objects of one proxy's copy: for every id the newest revision
// that is not deleted, each account with its measurement objects. Owns every
// object; the objects point at records of the container they were built from,
// so a list is rebuilt whenever the container replaces its records.
class udbqdata : public QObject
{
    Q_OBJECT
public:
    explicit udbqdata(udbcontainer* data);
    ~udbqdata() override;

    void convert_data(udbcontainer* data);
    // rebuilds the lists named by repomask from data
    void reload_partial(udbcontainer* data, int repomask);
    // Gives the lists reload_partial would give, but when data's account and
    // measurement lists only grew since the last build from them, rebuilds
    // only the objects whose ids the new records carry, the objects a setter
    // changed, and the accounts whose measurement lists those touch; the other
    // objects stay as they are.
    void refresh_partial(udbcontainer* data, int repomask);
    void clear_data();

    QList<q_account*> get_accounts() const;
    QList<q_measurement*> get_measurements() const;
    QList<q_wtp*> get_wtps() const { return m_wtps; }
    QList<q_cloudshare*> get_cloudshares() const { return m_cloudshares; }
    // the current measurement objects whose measurement time is timestamp, in
    // list order; found through an index by time, built on first use
    QList<q_measurement*> measurements_at(qint64 timestamp);

private:
    // The account and measurement objects are built on the first read after a
    // rebuild, so a proxy that never reads them (or not yet) holds none.
    void defer_accounts_measurements(udbcontainer* data);
    void build_deferred() const;
    void rebuild_accounts_measurements(udbcontainer* data);
    bool update_accounts_measurements(udbcontainer* data);
    int update_measurement(int id, QList<int>& touched_accounts, int from);
    void update_account(int id);
    void release_group(int account);
    void remember_source(udbcontainer* data);
    void clear_time_index();
    void index_time(q_measurement* m);
    void unindex_time(q_measurement* m);
    void rebuild_wtps(udbcontainer* data);
    void rebuild_cloudshares(udbcontainer* data);

    QList<q_account*> m_accounts;
    QList<q_measurement*> m_measurements;
    QList<q_wtp*> m_wtps;
    QList<q_cloudshare*> m_cloudshares;

    // the container to build the account and measurement objects from at the
    // next read; null once they are built
    udbcontainer* m_deferred = nullptr;
    // what the account and measurement objects were built from, so that a
    // refresh can tell whether data only grew since
    udbcontainer* m_source = nullptr;
    quint64 m_account_generation = 0;
    quint64 m_measurement_generation = 0;
    int m_accounts_read = 0;
    int m_measurements_read = 0;
    // the newest revision of every id, deleted ones included
    QHash<int, d_account*> m_newest_accounts;
    QHash<int, d_measurement*> m_newest_measurements;
    // the current measurement objects of each account_id, ascending measurement_id
    QHash<int, QList<q_measurement*>> m_groups;
    // the account and measurement objects that a setter changed since the last refresh
    QVector<q_umodel*> m_changed_accounts;
    QVector<q_umodel*> m_changed_measurements;
    // The measurement objects by the time of the record they were built from,
    // kept up to date once built: the objects of the last full index (sorted by
    // time from the first look-up on), less those removed since, plus those
    // added since. The index is made whole again once the changes grow large.
    std::vector<std::pair<qint64, q_measurement*>> m_by_time;
    QSet<q_measurement*> m_by_time_removed;
    QMultiHash<qint64, q_measurement*> m_by_time_added;
    bool m_by_time_built = false;
    bool m_by_time_sorted = false;
};
