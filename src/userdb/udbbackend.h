#pragma once

#include "udb_exception.h"
#include "udbrenumbering.h"

#include <QList>
#include <QMutex>
#include <QPair>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QWaitCondition>

#include <atomic>
#include <functional>

class cloudclient;
class d_option;
class udbcontainer;

// The user-database worker on the thread "udbbackend": sole owner of the master
// container and the only writer of udb.sqlite. Other threads reach it through
// queued calls and its signals, read its state and copy the master under the
// copy lock.
class udbbackend : public QObject
{
    Q_OBJECT
public:
    enum udbbstate {
        ubs_unloaded = 0,
        ubs_loading = 1,
        ubs_loaded = 2,
        ubs_committing = 3,
        ubs_error = 4,
    };

    explicit udbbackend(QObject* parent = nullptr);
    ~udbbackend() override;

    // callable from any thread
    udbbstate get_state() const { return static_cast<udbbstate>(m_state.load()); }
    udb_exception get_error() const;
    // the master; read it only between lock_copy() and unlock_copy()
    udbcontainer* get_data() const { return m_master; }

    // A load reports state 2 once everything but the measurements is in the
    // master, which is then marked pending (udbcontainer::pending_measurements),
    // and reads the measurements in the same call: every slot queued after the
    // load sees a whole master. Copies taken in between carry the mark.
    enum measurement_stage {
        ms_whole,    // the master of that mark holds its measurements
        ms_failed,   // their read failed: the worker is in state 4
        ms_replaced, // another master has taken its place
    };
    // With the copy lock held: waits until the measurements of the master
    // marked `pending` are read or their read failed (the lock is released
    // while waiting). Never waits on the worker thread.
    measurement_stage await_measurements(quint64 pending);
    // true when the measurements of the current master could not be read
    bool measurements_failed() const { return m_measurements_failed.load(); }
    // Runs on the worker thread right before a load reads its measurements,
    // after state 2 was announced; tests hold the load there.
    void set_measurement_hook(std::function<void()> hook) { m_measurement_hook = std::move(hook); }
    void lock_copy() { m_copy_lock.lock(); }
    void unlock_copy() { m_copy_lock.unlock(); }
    QString get_sql_database_path() const;
    bool is_cloud_active() const { return m_cloud_active.load(); }
    // true from the start of a register, log-in or synchronisation to its result
    bool cloud_operation_running() const { return m_cloud_busy.load(); }
    // hands a batch over: copies it on the calling thread and queues the commit
    bool commit_data(udbcontainer* newdata);
    // the same for a batch whose ids follow the given renumbering generation
    bool commit_data(udbcontainer* newdata, quint64 renumber_mark);
    // Hands a batch over in any state but unloaded or failed: while the worker
    // commits or a cloud operation runs it is kept and committed afterwards.
    // For the last changes before the worker stops.
    bool flush_data(udbcontainer* newdata, quint64 renumber_mark);
    // Each synchronisation that renumbered local records starts a new generation.
    // renumber() moves a batch made against the ids of generation mark onto the
    // current ones and returns the current generation. Call it with the copy
    // lock held (or on the worker thread).
    quint64 renumber_generation() const { return m_renumber_seq.load(); }
    quint64 renumber(udbcontainer* batch, quint64 mark) const;
    // Batches are committed in the order they were handed over; a hand-over
    // stamps its serial on the caller's container. Every batch up to this
    // serial is in the master (or was empty). Read with the copy lock held.
    quint64 committed_serial() const { return m_committed_serial; }

    // on the worker thread only; both throw udb_exception (kind 3 for a copy
    // that failed or a backup that was refused) and leave the worker ready
    // Commits every batch handed over so far, then writes a complete copy of
    // the file to target.
    void export_backup(const QString& target);
    // Checks the file, commits what was handed over, cancels the running cloud
    // operation, puts a copy of the file in place of udb.sqlite and loads it;
    // every proxy then gets database_updated(31). On any failure udb.sqlite
    // stays as it was.
    void import_backup(const QString& source);
    void write_data() {}
    void clear_data();

signals:
    void state_changed(int newstate);
    void database_updated(int repomask);
    void cloud_register_result(int opresult);
    void cloud_login_result(int opresult);

public slots:
    void thread_init();
    void load_database(QString filepath);
    void create_database(QString filepath);
    // false (the error kept) when the reset failed and nothing changed
    bool clear_database();
    void cloud_register(QString email, QString passwd, bool syncup);
    void cloud_login(QString email, QString passwd, bool syncup);
    void cloud_disable();
    void cloud_resync();
    void commit_data_slot(udbcontainer* newdata);
    void cc_register_finished(int opstatus, qint64 timestamp);
    void cc_login_finished(int opstatus, qint64 timestamp);
    void cc_sync_started();
    void cc_sync_finished(int opstatus, qint64 timestamp);
    // cancels a running cloud operation (its result changes nothing), commits
    // every batch handed over or kept, and ends the worker thread's event loop
    void flush_and_quit();

private slots:
    void commit_deferred();

private:
    enum cloud_operation { co_none, co_registering, co_logging_in, co_syncing };

    bool queue_commit(udbcontainer* newdata, quint64 renumber_mark);
    void _set_state(udbbstate newstate, bool announce);
    void _set_err_state(const udb_exception& error, bool announce);
    // Runs body; whatever it throws becomes the last error (state 4).
    template <class F> bool guarded(const char* operation, F body);
    void replace_master();
    // rebuilds the master from the file without leaving state 2 first
    void reload_database(QString filepath);
    // Reads the file into the (empty) master; failures become the last error.
    // Staged, it reads everything but the measurements and marks them pending.
    void read_master(const QString& filepath, const char* operation, bool staged);
    // the second stage of a load: the measurements into the master, then
    // every waiter wakes; failures become the last error
    void read_pending_measurements(const QString& filepath);
    // the pending measurements will not come: wakes the waiters
    void fail_pending_measurements();
    void read_cloud_settings();
    void start_resync_timer();
    // ends the cloud link in the options and marks every record unsynced
    void disable_cloud_link();
    // a credential that an older database holds as an option moves to the
    // credential store; the option is emptied once the store has it
    void migrate_credential();
    // the credential of an active link from the store; without it the cloud
    // stays logged out for the session
    void load_credential();

    // the cloud client for the configured host, null (logged) when it cannot be made
    cloudclient* new_cloud_client();
    void start_account_operation(bool registering, const QString& email, const QString& passwd,
                                 bool syncup);
    void finish_account_operation(bool registering, int opstatus, qint64 timestamp);
    // releases the client after its result signal; held batches follow
    void release_cloud_client();
    // Stops the running cloud operation before a reset, a disable or the stop:
    // its answer and its rewrite of the file never come. An account operation
    // reports a network failure once.
    void cancel_cloud_operation();
    // keeps a batch handed over while a cloud operation runs; the proxies are
    // told that the worker commits, so that they go on collecting
    void keep_batch(udbcontainer* newdata);
    // back to state 2 after a cloud operation that kept batches without a
    // commit cycle of its own
    void end_keeping();
    // cancels the running cloud operation and commits every kept batch now
    void commit_kept_now();
    // refuses an export or import while nothing is loaded or the worker failed
    void require_ready(const char* operation) const;
    // the renumbering of a successful synchronisation becomes a new generation
    void record_renumbering(const udbrenumbering& renumbering);
    void emit_account_result(bool registering, int opresult);

    bool merge_options(QList<d_option*> options);
    bool merge_option(d_option* option);
    bool set_option(const QString& key, const QVariant& value);
    bool reset_userdata();
    bool set_all_unsync();

    udb_exception m_last_error;
    mutable QMutex m_error_lock;
    std::atomic<int> m_state{ubs_unloaded};
    QMutex m_copy_lock;
    // numbers the masters (under the copy lock); a pending mark is one of them
    quint64 m_master_serial = 0;
    // wakes the waiters of await_measurements (with the copy lock)
    QWaitCondition m_measurements_read;
    std::atomic<bool> m_measurements_failed{false};
    std::function<void()> m_measurement_hook;
    QString m_sql_database_path;
    udbcontainer* m_master = nullptr;
    cloudclient* m_cloud_client = nullptr;
    cloud_operation m_cloud_operation = co_none;
    std::atomic<bool> m_cloud_busy{false};
    // what a synchronisation uploaded when the rewrite of the file failed after
    // it; the next synchronisation takes those local records as uploaded
    udbrenumbering m_unwritten_upload;
    // renumberings of the synchronisations, by generation (under the copy lock)
    QList<QPair<quint64, udbrenumbering>> m_renumberings;
    std::atomic<quint64> m_renumber_seq{0};
    // serials of hand-overs: numbered and queued under one lock, so the queue
    // holds them in ascending order
    QMutex m_handover_lock;
    quint64 m_handover_seq = 0;
    // the last batch in the master (under the copy lock)
    quint64 m_committed_serial = 0;
    std::atomic<bool> m_cloud_active{false};
    QString m_cloud_email;
    QString m_cloud_credential;
    qint64 m_cloud_timestamp = 0;
    int m_share_user_id = 0;
    bool m_syncup = false;
    // batches that arrived while a cloud operation ran (from the moment it was
    // requested, so that the rewrite of the file cannot overwrite them) or while
    // the worker was in state 3; committed in order once it is back in state 2
    QList<udbcontainer*> m_deferred;
};
