#pragma once

#include "dovra2result.h"
#include "udb_exception.h"
#include "udbenums.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

class QTimer;
class d_account;
class d_measurement;
class d_wtp;
class q_account;
class q_cloudshare;
class q_measurement;
class q_wtp;
class sc_idealrange;
class udbbackend;
class udbcontainer;
class udbqdata;

// One thread's entry to the user database. Keeps its own copy of the worker's
// master and the objects built from it, collects writes in a pending container
// and hands them to the worker 50 ms after the last write. Belongs to the
// thread that created it; the objects it hands out stay on that thread and live
// until the next rebuild of their list (announced by database_updated).
class udbproxy : public QObject
{
    Q_OBJECT
public:
    enum uproxystate {
        ups_new = 0,
        ups_unloaded = 1,
        ups_loading = 2,
        ups_ready = 3,
        ups_buffering = 4,
        ups_handed_over = 5,
        ups_backend_committing = 6,
        ups_backend_error = 7,
        ups_proxy_error = 8,
    };

    // What a proxy copies of the worker's master. A thread that reads
    // measurements only by their time (a device session checking for readings
    // it has stored before) copies everything but the measurements: its
    // account objects then list none, get_measurements_at answers from the
    // worker's master, and the other reads of measurements find none.
    enum copy_scope {
        cs_everything = 0,
        cs_no_measurements = 1,
    };

    udbproxy();
    ~udbproxy() override;

    // binding and control
    void proxy_init(copy_scope scope = cs_everything);
    void source_sqlite(const QString& path);
    void create_database(const QString& path);
    uproxystate state() const { return m_state; }
    bool loaded() const { return m_state >= ups_ready && m_state <= ups_backend_committing; }
    bool readable() const { return loaded(); }
    bool writeable() const;
    bool error() const { return m_state == ups_backend_error || m_state == ups_proxy_error; }
    udb_exception get_proxy_error() const { return m_last_error; }
    udb_exception get_backend_error() const;
    // clears the user data and the cloud login on the worker thread; returns
    // when done. Throws udb_exception (the worker's error) when the reset failed:
    // the user data is then as it was.
    void reset_database();
    // Hands the collected writes to the worker at once, whatever the worker is
    // doing (it keeps them until it can commit); for the stop of the worker.
    // False when there was nothing the worker could take.
    bool flush_pending();
    // Writes a complete copy of udb.sqlite, with every write made so far, to
    // path (used as given); returns when it is there. Throws udb_exception
    // (kind 3 with the cause) and leaves a file at path as it was.
    void export_sqlite_backup(const QString& path);
    // Replaces the user database with the backup at path and returns when every
    // proxy has been told (database_updated(31)). Throws udb_exception (kind 3
    // with the reason) and leaves the database as it was.
    void import_sqlite_backup(const QString& path);

    // reads
    QList<q_account*> get_accounts(datasort sort = ds_stored) const;
    q_account* get_account(int account_id) const;
    q_account* find_account(const QMap<QString, QVariant>& match) const;
    QList<q_measurement*> get_measurements(int account_id, datasort sort = ds_stored) const;
    q_measurement* get_measurement(int measurement_id) const;
    q_measurement* find_measurement(const QMap<QString, QVariant>& match) const;
    // the current measurement objects taken at timestamp (the measurement
    // time), ascending measurement_id; found by index, not by a scan. Without
    // a copy of the measurements, objects of the master's current revisions,
    // kept until the next refresh.
    QList<q_measurement*> get_measurements_at(qint64 timestamp) const;
    QList<d_measurement*> get_measurement_history(int measurement_id) const;
    QList<d_measurement*> get_measurement_history(q_measurement* measurement) const;
    QList<q_wtp*> get_wtps(datasort sort = ds_stored) const;
    q_wtp* get_wtp(int wtp_id) const;
    QList<int> get_used_scenario_ids() const;

    // options and settings; these never throw
    // true when stored or already current, false when the proxy cannot write
    bool set_option(const QString& key, const QVariant& value);
    // the current value, else the default (stored as the option when not
    // null); null when the proxy is not readable
    QVariant get_option(const QString& key, const QVariant& default_value);
    QString get_options(const QString& key, const QVariant& default_value);
    double get_optiond(const QString& key, const QVariant& default_value);
    int get_optioni(const QString& key, const QVariant& default_value);
    qint64 get_optioni64(const QString& key, const QVariant& default_value);
    // the write admission as a public call: true when a write is admitted
    bool start_buffer();
    void set_application_language(int language);
    // 1 when unset or not a number
    int get_application_language();
    void set_operator_name(const QString& name);
    QString get_operator_name();
    void load_scenario_idealranges(int scenario_id, sc_idealrange* range);
    void save_scenario_idealranges(sc_idealrange* range);
    // queues the older generation's database at path as new records and
    // options; throws udb_exception (kind 6 when the proxy cannot write).
    // Returns what the import left out.
    dovra2result import_dovra2DB(const QString& path);

    // writes; a refused write throws udb_exception kind 6 "proxy not writeable"
    void add_account(q_account* account);
    void edit_account(q_account* account);
    void delete_account(q_account* account);
    void add_accounts(const QList<q_account*>& accounts);
    void edit_accounts(const QList<q_account*>& accounts);
    void delete_accounts(const QList<q_account*>& accounts);
    void add_measurement(q_measurement* measurement);
    void edit_measurement(q_measurement* measurement);
    void delete_measurement(q_measurement* measurement);
    void add_measurements(const QList<q_measurement*>& measurements);
    void edit_measurements(const QList<q_measurement*>& measurements);
    void delete_measurements(const QList<q_measurement*>& measurements);
    void add_wtp(q_wtp* wtp);
    void edit_wtp(q_wtp* wtp);
    void delete_wtp(q_wtp* wtp);
    void import_data(const QList<q_account*>& accounts, const QList<q_measurement*>& measurements,
                     const QList<q_wtp*>& wtps);
    void import_data(const QList<d_account*>& accounts, const QList<d_measurement*>& measurements,
                     const QList<d_wtp*>& wtps);

    // cloud
    void register_account(const QString& email, const QString& passwd, bool syncup);
    void login_account(const QString& email, const QString& passwd, bool syncup);
    void disable_cloud();
    void check_for_updates();
    bool is_cloud_active() const;
    bool has_cloud_buffered_data() const { return false; }
    QString cloud_account_name() const;
    QDateTime get_last_update_check() const;
    bool cloud_using_shared_account() const;
    QString get_current_shared_username() const;
    void select_shared_account(const QString&) {}
    void share_data(const QString&, int) {}
    // sharing lists: the caller owns the listed objects
    QList<q_cloudshare*> get_shared_to_me() const { return {}; }
    QList<q_cloudshare*> get_shared_by_me() const { return {}; }

signals:
    void proxy_ready_signal();
    void state_changed();
    void database_updated(int repomask);
    void cloud_register_result(int opresult);
    void cloud_login_result(int opresult);
    void cloud_state_changed();
    void cloud_op_started();

public slots:
    void reload();
    void ubackend_state_changed(int newstate);
    void ubackend_database_updated(int repomask);
    void buffer_timeout();

private:
    void set_state(uproxystate newstate);
    // runs the operation on the worker thread and waits; rethrows its failure
    void run_on_worker(const std::function<void()>& operation);
    void set_proxy_error(const udb_exception& error);
    void drop_data();
    // the write rule: admits a write or throws
    void admit_write();
    // the same for a write of accounts or measurements, once the copy holds
    // every measurement
    void admit_record_write();
    // A copy taken while the worker still reads a load's measurements lacks
    // them: every read or write of accounts and measurements settles first.
    // Waits on this thread until the worker has read them, then takes them
    // into the copy and the objects, silently. When their read failed the
    // data is dropped and the proxy takes the worker's error state at once
    // (reads empty, writes refused). Options and states never wait.
    void settle_measurements() const;
    // the objects, settled
    udbqdata* settled_objects() const;
    // the waiting and taking; false when the read failed (the data dropped)
    bool take_measurements();
    void start_countdown();
    void commit_to_backend();
    void hand_over_pending();
    void copy_data();
    // runs a copy step, under the worker's copy guard unless told otherwise;
    // failures drop the data (state 8)
    template <class F> bool guarded_copy(F step, bool hold_guard = true);
    void import_records(const QList<d_account*>& accounts, const QList<d_measurement*>& measurements,
                        const QList<d_wtp*>& wtps);
    template <class Q, class R> void append_records(const QList<Q*>& objects, bool new_entity,
                                                    QList<R*>& target);
    void queue_on_worker(const char* slot, const QString& failure,
                         QGenericArgument a0 = QGenericArgument(),
                         QGenericArgument a1 = QGenericArgument(),
                         QGenericArgument a2 = QGenericArgument());
    // an option's current value (pending first, then the batches handed over,
    // newest first, then the copy), null when absent
    QVariant current_option(const QString& key) const;
    // A handed-over batch leaves the pending container when the worker starts
    // committing; it is kept for reads until every list it touches has been
    // refreshed from a master that holds it.
    struct handed_batch
    {
        udbcontainer* batch;
        int unrefreshed; // repomask of its lists the copy does not show yet
    };
    void keep_handed_over();
    // after a copy: forgets the batches the copy now shows (those the worker
    // has settled, on the lists refreshed) and renumbers the rest
    void settle_handed_over(int refreshed);
    void drop_handed_over();
    // Puts the edits and deletions of the batches not yet in the copy back on
    // the rebuilt objects, or, with revert, the copy's values on the objects
    // that those writes changed in place.
    void show_unsettled_writes(bool revert);
    // the worker's failure: the writes it will never store stop showing
    void enter_backend_error();
    bool cloud_ready() const;
    // the lists the copy holds
    int copied_lists() const;
    // get_measurements_at without a copy of the measurements
    QList<q_measurement*> master_measurements_at(qint64 timestamp);
    void drop_looked_up();

    uproxystate m_state = ups_new;
    copy_scope m_scope = cs_everything;
    // the worker ends before a queued refresh of this proxy may arrive (flush and
    // stop at quit): a guarded pointer turns that late refresh into a no-op
    QPointer<udbbackend> m_worker;
    udbcontainer* m_copy = nullptr;
    udbcontainer* m_pending = nullptr;
    udbqdata* m_objects = nullptr;
    QTimer* m_commit_timer = nullptr;
    udb_exception m_last_error;
    bool m_ready_announced = false;
    // the worker's renumbering generation that the pending writes follow
    quint64 m_renumber_mark = 0;
    // handed over, committing or kept by the worker, oldest first
    QList<handed_batch> m_handed_over;
    // Without a copy of the measurements: the objects looked up by time since
    // the last refresh, by time, and the copies of the master's records they
    // were built from.
    QHash<qint64, QList<q_measurement*>> m_looked_up;
    QList<d_measurement*> m_looked_up_records;
};
