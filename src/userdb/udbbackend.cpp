/*
 * Runs the user database on its worker thread around one master container, which other threads
 * copy only under m_copy_lock. Proxies hand batches over through queue_commit on their own thread,
 * and commit_data_slot merges them into the master and the SQLite file. While a cloud operation
 * runs, the state stays ubs_committing and arriving batches wait in m_deferred; they are committed
 * in order once the state is back to ubs_loaded. Loading is staged: everything but the
 * measurements is read first, the state becomes loaded, and the measurements follow on a niced
 * thread, with waiters in await_measurements woken through m_measurements_read. Register, login
 * and sync share one cloudclient at a time, and its finish handlers rewrite options, reload the
 * file and announce the changed lists through database_updated.
 */
#include "udbbackend.h"

#include "cloud/cloudclient.h"
#include "cloud/cloudsettings.h"
#include "cloud/credentialstore.h"
#include "cloud/netrequest.h"
#include "common/logcategories.h"
#include "model/mdl_exception.h"
#include "udbcontainer.h"
#include "udbenums.h"
#include "udbsqlite.h"
#include "umdl_exception.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QDebug>
#include <QMetaObject>
#include <QMutexLocker>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Delay between a commit that touched accounts, measurements or wtps and the cloud synchronisation
// it starts; the sync runs only if the state is ubs_loaded when the timer fires.
const int resync_delay_ms = 1000;

// Niceness of the thread that reads the measurements after the first stage of
// a load: while the window is built and painted, the GUI thread gets the cores
// first; on an idle machine the read runs as fast as before.
constexpr int measurement_read_niceness = 10;

// Runs work on a thread of its own at a lower priority and waits for it; an
// exception of the work is thrown here. (On Linux the niceness set with
// setpriority applies to the calling thread alone, and an unprivileged thread
// could not take it back: hence a thread of its own.)
template <class F> void run_niced(F work)
{
    // An exception may not leave a std::thread's function without terminating the process, so it
    // is carried out in this pointer and rethrown on the caller's thread.
    std::exception_ptr failure;
    // Capturing by reference is sound because the caller joins before any captured local goes out
    // of scope.
    std::thread worker([&] {
        setpriority(PRIO_PROCESS, 0, measurement_read_niceness);
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    });
    // After the join, the write to failure made on the other thread is visible here.
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}

// the entry of the credential store that holds the cloud credential
const QString k_credential_entry = QStringLiteral("cloud-credential");
// Option in which older database files hold the cloud credential; migrate_credential moves it into
// the credential store and blanks it.
const QString k_passwd_option = QStringLiteral("var_cloud_account_passwd");

// Returns a heap object that the caller owns; every caller here frees it with delete or qDeleteAll
// once the options are merged.
d_option* make_option(const QString& key, const QVariant& value)
{
    auto* o = new d_option();
    o->set(QStringLiteral("key"), key);
    o->set(QStringLiteral("value"), value);
    return o;
}

} // namespace

udbbackend::udbbackend(QObject* parent)
    : QObject(parent)
{
}

udbbackend::~udbbackend()
{
    // a worker stopped during a cloud operation frees its client and the copies
    // of the user data it holds
    if (m_cloud_client) {
        // The client is disconnected before cancel so that nothing it emits while cancelling
        // reaches slots of an object being destroyed.
        m_cloud_client->disconnect(this);
        m_cloud_client->cancel();
        delete m_cloud_client;
    }
    // Batches still kept at this point were never committed and are dropped together with the
    // master.
    qDeleteAll(m_deferred);
    delete m_master;
}

udb_exception udbbackend::get_error() const
{
    // The error is written on the worker thread and read from others, so a copy is returned under
    // the lock.
    QMutexLocker lock(&m_error_lock);
    return m_last_error;
}

QString udbbackend::get_sql_database_path() const { return m_sql_database_path; }

bool udbbackend::commit_data(udbcontainer* newdata)
{
    // The batch is marked with the current renumbering generation, so renumber() will apply only
    // renumberings recorded after this call.
    return commit_data(newdata, renumber_generation());
}

bool udbbackend::commit_data(udbcontainer* newdata, quint64 renumber_mark)
{
    // Only a loaded database accepts commits; flush_data also accepts ubs_committing, where the
    // batch ends up kept until the cloud operation ends.
    if (get_state() != ubs_loaded || !newdata) {
        qCritical() << "commit_data() aborted (state != loaded)";
        return false;
    }
    return queue_commit(newdata, renumber_mark);
}

bool udbbackend::flush_data(udbcontainer* newdata, quint64 renumber_mark)
{
    const udbbstate state = get_state();
    if ((state != ubs_loaded && state != ubs_committing) || !newdata) {
        qCritical() << "flush_data() aborted (state" << int(state) << ")";
        return false;
    }
    return queue_commit(newdata, renumber_mark);
}

// Copies the caller's batch on the caller's thread and queues the copy for commit_data_slot, which
// takes ownership of it. Under m_handover_lock the copy gets the next serial before the call is
// posted, and the sequence advances only if posting succeeds, so a failed post uses up no serial.
// Example: with m_handover_seq at 4 the copy is numbered 5, the post succeeds, the sequence
// becomes 5 and the caller's container also records 5. Because posting happens inside the lock,
// queue order matches serial order across threads.
bool udbbackend::queue_commit(udbcontainer* newdata, quint64 renumber_mark)
{
    // the worker's own copy, taken on the caller's thread before returning
    auto* copy = new udbcontainer(newdata);
    copy->renumber_mark = renumber_mark;
    // The copy must live on the worker's thread before the queued slot uses and deletes it there.
    copy->moveToThread(thread());
    QMutexLocker lock(&m_handover_lock);
    copy->batch_serial = m_handover_seq + 1;
    if (!QMetaObject::invokeMethod(this, "commit_data_slot", Qt::QueuedConnection,
                                   Q_ARG(udbcontainer*, copy))) {
        delete copy;
        qCritical() << "invoke() commit_data_slot() failed";
        return false;
    }
    newdata->batch_serial = ++m_handover_seq;
    return true;
}

// Applies, in recorded order, each renumbering whose generation is above the batch's mark, then
// returns the newest generation as the batch's new mark. Example: with generations 1, 2 and 3
// recorded and mark 1, renumberings 2 and 3 are applied and 3 is returned. The caller holds
// m_copy_lock.
quint64 udbbackend::renumber(udbcontainer* batch, quint64 mark) const
{
    for (const auto& generation : m_renumberings) {
        if (generation.first > mark)
            generation.second.apply_to_batch(batch);
    }
    return m_renumber_seq.load();
}

// Generations are numbered upward from 1, and the atomic counter advances only after the list
// holds the entry, so a mark read from it never names a missing renumbering.
void udbbackend::record_renumbering(const udbrenumbering& renumbering)
{
    QMutexLocker lock(&m_copy_lock);
    const quint64 next = m_renumber_seq.load() + 1;
    m_renumberings.append(qMakePair(next, renumbering));
    m_renumber_seq.store(next);
}

void udbbackend::clear_data()
{
    QMutexLocker lock(&m_copy_lock);
    delete m_master;
    m_master = nullptr;
    // Advancing the serial and waking the waiters makes every thread blocked in await_measurements
    // return ms_replaced.
    ++m_master_serial;
    m_measurements_read.wakeAll();
}

// The caller must hold m_copy_lock, which wait() releases while blocked; pending is the master
// serial the caller found in pending_measurements. Off the worker thread it blocks while that same
// load still waits for its measurements. Result: ms_replaced when the master is gone or belongs to
// a newer load, ms_whole when the measurements arrived, ms_failed when their read failed. Example:
// a staged load under serial 7 sets pending_measurements to 7; a proxy waiting with 7 gets
// ms_whole once the read sets it to 0.
udbbackend::measurement_stage udbbackend::await_measurements(quint64 pending)
{
    auto waiting = [&] {
        return m_master && m_master_serial == pending && m_master->pending_measurements == pending
               && !m_measurements_failed.load();
    };
    // the worker reads them itself: it cannot wait for itself
    if (QThread::currentThread() != thread()) {
        while (waiting())
            m_measurements_read.wait(&m_copy_lock);
    }
    if (!m_master || m_master_serial != pending)
        return ms_replaced;
    if (m_master->pending_measurements == 0)
        return ms_whole;
    return m_measurements_failed.load() ? ms_failed : ms_replaced;
}

void udbbackend::_set_state(udbbstate newstate, bool announce)
{
    // The state is atomic so other threads read it without a lock; announce false keeps the change
    // silent, as when the state already was ubs_unloaded.
    qCDebug(lc_userdb) << "udbbackend state changed from" << m_state.load() << "to" << int(newstate);
    m_state.store(newstate);
    if (announce)
        emit state_changed(newstate);
    // Kept batches go through a queued call, so they are committed after the current slot returns
    // rather than inside it.
    if (newstate == ubs_loaded && !m_deferred.isEmpty())
        QMetaObject::invokeMethod(this, "commit_deferred", Qt::QueuedConnection);
}

void udbbackend::_set_err_state(const udb_exception& error, bool announce)
{
    qCDebug(lc_userdb) << "udbbackend error" << error.message();
    {
        // The error is stored before the state changes, so anyone who sees ubs_error can already
        // read its cause.
        QMutexLocker lock(&m_error_lock);
        m_last_error = error;
    }
    _set_state(ubs_error, announce);
}

// Runs body and turns any exception into ubs_error with an announced signal, returning false.
// Model and QString exceptions become udb_ex_model; anything unknown becomes udb_ex_internal
// naming the operation.
template <class F> bool udbbackend::guarded(const char* operation, F body)
{
    try {
        body();
        return true;
    } catch (const udb_exception& e) {
        _set_err_state(e, true);
    } catch (const mdl_exception& e) {
        _set_err_state(udb_exception(udb_ex_model, QStringLiteral("model exception: ") + e.message()), true);
    } catch (const umdl_exception& e) {
        _set_err_state(udb_exception(udb_ex_model, QStringLiteral("model exception: ") + e.message()), true);
    } catch (const QString& e) {
        _set_err_state(udb_exception(udb_ex_model, QStringLiteral("QString exception: ") + e), true);
    } catch (...) {
        _set_err_state(udb_exception(udb_ex_internal, QStringLiteral("untyped exception in %1()")
                                                          .arg(QLatin1String(operation))),
                       true);
    }
    return false;
}

// Gives the worker an empty master before anything is loaded.
void udbbackend::thread_init() { replace_master(); }

void udbbackend::replace_master()
{
    // The new serial tells waiters and copies of the old master that it was replaced; the failure
    // flag is cleared for the new load.
    QMutexLocker lock(&m_copy_lock);
    delete m_master;
    m_master = new udbcontainer();
    ++m_master_serial;
    m_measurements_failed.store(false);
    m_measurements_read.wakeAll();
}

// Reads the file into the master while holding m_copy_lock, so no proxy copies a half-read master.
// When staged, the measurements are left out and the master is marked as awaiting them under its
// current serial. The cloud fields are then taken from the options just read.
void udbbackend::read_master(const QString& filepath, const char* operation, bool staged)
{
    guarded(operation, [&] {
        QMutexLocker lock(&m_copy_lock);
        udbsqlite sql(m_master, filepath, false);
        if (staged) {
            sql.load_data_but_measurements();
            m_master->pending_measurements = m_master_serial;
        } else {
            sql.load_data();
        }
        m_sql_database_path = filepath;
        read_cloud_settings();
    });
}

// Reads the measurements outside the lock on a lower-priority thread, then appends them under the
// lock, reindexes ids, clears the pending mark and wakes the waiters. If anything throws, guarded
// has already recorded the error when the failure flag is raised.
void udbbackend::read_pending_measurements(const QString& filepath)
{
    if (m_measurement_hook)
        m_measurement_hook();
    const bool read = guarded("load_database", [&] {
        // read into a list nothing else sees, so the proxies may copy the
        // master meanwhile; the lock is taken only to append the list
        udbcontainer measurements;
        run_niced([&] {
            udbsqlite sql(&measurements, filepath, false);
            sql.read_measurements();
        });
        qCDebug(lc_userdb) << "udbbackend: measurements read:" << measurements.mdl_measurements.size();
        QMutexLocker lock(&m_copy_lock);
        measurements.move_data_to(m_master, rm_measurements);
        m_master->index_ids();
        m_master->pending_measurements = 0;
        m_measurements_read.wakeAll();
    });
    if (!read)
        fail_pending_measurements();
}

void udbbackend::fail_pending_measurements()
{
    // called once the error is recorded, so that the waiters find it
    QMutexLocker lock(&m_copy_lock);
    m_measurements_failed.store(true);
    m_measurements_read.wakeAll();
}

void udbbackend::read_cloud_settings()
{
    // Only the value 1 counts as active; when the cloud is inactive, email, time stamp and share
    // id are left as they were.
    m_cloud_active.store(m_master->get_option(QStringLiteral("var_cloud_active")).toInt() == 1);
    if (!m_cloud_active.load())
        return;
    m_cloud_email = m_master->get_option(QStringLiteral("var_cloud_account_email")).toString();
    m_cloud_timestamp = m_master->get_option(QStringLiteral("var_cloud_timestamp")).toLongLong();
    m_share_user_id = m_master->get_option(QStringLiteral("var_cloud_suid")).toInt();
}

void udbbackend::load_database(QString filepath)
{
    const udbbstate before = get_state();
    // ubs_unloaded is announced only when the state actually changes.
    _set_state(ubs_unloaded, before != ubs_unloaded);
    replace_master();
    _set_state(ubs_loading, true);
    // The credential is migrated and loaded only after a read without error, and threads waiting
    // for measurements are released with a failure when the read did fail.
    read_master(filepath, "load_database", true);
    if (get_state() != ubs_error) {
        migrate_credential();
        load_credential();
    }
    if (get_state() == ubs_error) {
        fail_pending_measurements();
        return;
    }
    // the proxies copy what is read and get ready while the measurements follow
    _set_state(ubs_loaded, true);
    read_pending_measurements(filepath);
}

void udbbackend::create_database(QString filepath)
{
    const udbbstate before = get_state();
    _set_state(ubs_unloaded, before != ubs_unloaded);
    replace_master();
    _set_state(ubs_loading, true);
    // The master stays empty, and no cloud settings or credential are read for a new file.
    guarded("create_database", [&] {
        QMutexLocker lock(&m_copy_lock);
        udbsqlite sql(m_master, filepath, true);
        m_sql_database_path = filepath;
    });
    if (get_state() != ubs_error)
        _set_state(ubs_loaded, true);
}

// Used after a synchronisation rewrote the file: the whole file, measurements included, is read in
// one go, and the state passes through neither unloaded nor loading; on error it stays ubs_error.
void udbbackend::reload_database(QString filepath)
{
    replace_master();
    read_master(filepath, "reload_database", false);
    if (get_state() != ubs_error)
        _set_state(ubs_loaded, true);
}

// Runs on the worker thread and owns newdata. Order of checks: during a cloud operation the batch
// is kept; with batches already kept it joins them and all are committed in order; outside
// ubs_loaded it is dropped and the error recorded; an empty batch only counts its serial as
// committed. Otherwise the batch is renumbered, prepared against the master and merged into the
// file under m_copy_lock, with the state at ubs_committing for the duration.
void udbbackend::commit_data_slot(udbcontainer* newdata)
{
    qCDebug(lc_userdb) << "udbbackend::commit_data_slot()";
    if (!newdata)
        return;
    if (get_state() == ubs_committing || m_cloud_client) {
        // a cloud operation was requested after the hand-over was accepted: keep
        // the batch and commit it once the operation has ended
        keep_batch(newdata);
        return;
    }
    if (!m_deferred.isEmpty()) {
        // kept batches go first: a later change must not be overwritten by an
        // earlier one that was waiting
        m_deferred.append(newdata);
        commit_deferred();
        return;
    }
    if (get_state() != ubs_loaded) {
        delete newdata;
        _set_err_state(udb_exception(udb_ex_internal, QStringLiteral("committing in wrong state")), true);
        return;
    }
    if (newdata->empty()) {
        QMutexLocker lock(&m_copy_lock);
        m_committed_serial = std::max(m_committed_serial, newdata->batch_serial);
        delete newdata;
        return;
    }
    _set_state(ubs_committing, true);
    // The mask is read before the batch is freed, because it decides both the signal and the
    // resync.
    const int mask = newdata->get_repomask();
    guarded("commit_data_slot", [&] {
        QMutexLocker lock(&m_copy_lock);
        // a batch made before a synchronisation renumbered its records follows them
        newdata->renumber_mark = renumber(newdata, newdata->renumber_mark);
        m_master->prepare_commit(newdata);
        newdata->set_sync_state(0);
        udbsqlite sql(m_master, m_sql_database_path, false);
        sql.merge_data(newdata);
        m_committed_serial = std::max(m_committed_serial, newdata->batch_serial);
    });
    // The batch is freed whether or not the merge succeeded.
    delete newdata;
    if (get_state() == ubs_error)
        return;
    qCDebug(lc_userdb) << "udbbackend::commit_data_slot() success";
    _set_state(ubs_loaded, true);
    emit database_updated(mask);
    if (mask & (rm_accounts | rm_measurements | rm_wtps))
        start_resync_timer();
}

// m_deferred takes ownership until commit_deferred, reset_userdata or the destructor deals with
// the batch.
void udbbackend::keep_batch(udbcontainer* newdata)
{
    qCDebug(lc_userdb) << "udbbackend: batch kept until the cloud operation ends";
    m_deferred.append(newdata);
    // the proxy that handed it over empties its pending container and, like
    // every other proxy, goes on collecting writes until the worker is back
    if (get_state() == ubs_loaded)
        _set_state(ubs_committing, true);
}

void udbbackend::end_keeping()
{
    // Only a committing state is returned to loaded; database_updated(rm_none) reports that no
    // list changed.
    if (get_state() != ubs_committing)
        return;
    _set_state(ubs_loaded, true);
    emit database_updated(rm_none);
}

void udbbackend::commit_deferred()
{
    // The list is copied and cleared first because commit_data_slot appends to m_deferred while it
    // is not empty; cleared, each batch commits directly. After a commit error, each remaining
    // batch reaches commit_data_slot's wrong-state branch and is freed.
    const QList<udbcontainer*> batches = m_deferred;
    m_deferred.clear();
    for (int i = 0; i < batches.size(); ++i) {
        if (get_state() == ubs_committing || m_cloud_client) {
            // another cloud operation started meanwhile: keep the rest for later
            m_deferred.append(batches.mid(i));
            return;
        }
        commit_data_slot(batches.at(i));
    }
}

// Each commit starts its own timer. Example: three commits within a second start three timers; the
// first to fire starts a sync, and the later ones find m_cloud_client set, so cloud_resync logs a
// warning and returns.
void udbbackend::start_resync_timer()
{
    // one timer per commit; not merged
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("resync"));
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        timer->deleteLater();
        if (get_state() == ubs_loaded)
            cloud_resync();
    });
    timer->start(resync_delay_ms);
}

bool udbbackend::clear_database()
{
    // a running synchronisation would write back the records read before the reset
    cancel_cloud_operation();
    // Records from an earlier failed upload are deleted by the reset, so there is nothing left to
    // hold back from the next sync.
    m_unwritten_upload.clear();
    _set_state(ubs_committing, true);
    disable_cloud_link();
    // A failed reset rolled back: the file and the lists hold what they held,
    // so the worker goes on; the cause stays readable through get_error().
    const bool reset = reset_userdata();
    _set_state(ubs_loaded, true);
    // every list changed, so the proxies refresh all of them
    if (reset)
        emit database_updated(rm_all);
    return reset;
}

// Registration and login take the same path and differ only in the client call and the signal that
// reports the result.
void udbbackend::cloud_register(QString email, QString passwd, bool syncup)
{
    start_account_operation(true, email, passwd, syncup);
}

void udbbackend::cloud_login(QString email, QString passwd, bool syncup)
{
    start_account_operation(false, email, passwd, syncup);
}

// Returns null when the client cannot be built; callers report a network error or skip the sync.
cloudclient* udbbackend::new_cloud_client()
{
    const cloudsettings settings = cloudsettings::current();
    try {
        auto* client = new cloudclient(settings.host, settings.port);
        client->set_database_path(m_sql_database_path);
        return client;
    } catch (const udb_exception& e) {
        qWarning() << "udbbackend: no cloud client:" << e.message();
        return nullptr;
    }
}

void udbbackend::emit_account_result(bool registering, int opresult)
{
    if (registering)
        emit cloud_register_result(opresult);
    else
        emit cloud_login_result(opresult);
}

void udbbackend::start_account_operation(bool registering, const QString& email,
                                         const QString& passwd, bool syncup)
{
    // Only one client exists at a time, so a second request is answered at once with a network
    // error.
    if (m_cloud_client) {
        qWarning() << "a cloud operation is running already";
        emit_account_result(registering, ops_network_error);
        return;
    }
    m_syncup = syncup;
    m_cloud_timestamp = 0;
    m_cloud_email = email;
    // Only the password's hash is kept and sent; the plain password is not stored.
    m_cloud_credential = netrequest::password_hash(passwd);
    m_cloud_client = new_cloud_client();
    if (!m_cloud_client) {
        finish_account_operation(registering, ops_network_error, 0);
        return;
    }
    m_cloud_operation = registering ? co_registering : co_logging_in;
    m_cloud_busy.store(true);
    if (registering) {
        // The connection is made before the request, so a result the client reports right away
        // still arrives.
        connect(m_cloud_client, &cloudclient::register_account_finished, this,
                &udbbackend::cc_register_finished);
        m_cloud_client->register_account(m_cloud_email, m_cloud_credential);
    } else {
        connect(m_cloud_client, &cloudclient::login_account_finished, this,
                &udbbackend::cc_login_finished);
        m_cloud_client->login_account(m_cloud_email, m_cloud_credential);
    }
}

void udbbackend::cc_register_finished(int opstatus, qint64 timestamp)
{
    finish_account_operation(true, opstatus, timestamp);
}

void udbbackend::cc_login_finished(int opstatus, qint64 timestamp)
{
    finish_account_operation(false, opstatus, timestamp);
}

// deleteLater is needed because this runs from inside the client's own signal. Kept batches resume
// through a queued call once the state is loaded.
void udbbackend::release_cloud_client()
{
    if (m_cloud_client) {
        // the client is still inside its own signal
        m_cloud_client->disconnect(this);
        m_cloud_client->deleteLater();
        m_cloud_client = nullptr;
    }
    m_cloud_operation = co_none;
    m_cloud_busy.store(false);
    if (!m_deferred.isEmpty() && get_state() == ubs_loaded)
        QMetaObject::invokeMethod(this, "commit_deferred", Qt::QueuedConnection);
}

void udbbackend::cancel_cloud_operation()
{
    if (!m_cloud_client)
        return;
    // The operation is read before release_cloud_client resets it to co_none. Only register and
    // login report a result; a cancelled sync emits nothing, and the callers set the state
    // themselves.
    const cloud_operation operation = m_cloud_operation;
    qCDebug(lc_userdb) << "udbbackend: cancelling the running cloud operation";
    m_cloud_client->cancel();
    release_cloud_client();
    if (operation == co_registering || operation == co_logging_in) {
        m_cloud_email.clear();
        m_cloud_credential.clear();
        m_cloud_timestamp = 0;
        m_cloud_active.store(false);
        m_syncup = false;
        emit_account_result(operation == co_registering, ops_network_error);
    }
}

void udbbackend::finish_account_operation(bool registering, int opstatus, qint64 timestamp)
{
    release_cloud_client();
    // The credential must reach the credential store; otherwise success becomes a protocol error
    // and the account is rolled back like any other failure.
    if (opstatus == ops_success
        && credentialstore::current()->write(k_credential_entry, m_cloud_credential)
               != credentialstore::result::ok) {
        // no plain-text fallback: without the store the cloud stays logged out
        qWarning() << "udbbackend: the credential store is unavailable; the cloud stays logged out";
        opstatus = ops_protocol_error;
    }
    // On failure the account fields are cleared and kept batches may go on.
    if (opstatus != ops_success) {
        m_cloud_email.clear();
        m_cloud_credential.clear();
        m_cloud_timestamp = 0;
        m_cloud_active.store(false);
        m_syncup = false;
        end_keeping();
        emit_account_result(registering, opstatus);
        return;
    }

    // On success the link is written to the options. With syncup, every local record is marked
    // unsynchronised so the sync uploads it; without it, the local user data is deleted so the
    // cloud's copy replaces it.
    m_cloud_active.store(true);
    // a registration that starts empty takes the service's time stamp; every
    // other case asks for all records changed since 0
    const bool keep_local = m_syncup;
    const qint64 cloud_timestamp = (registering && !keep_local) ? timestamp : 0;
    const QList<d_option*> options{
        make_option(QStringLiteral("var_cloud_account_email"), m_cloud_email),
        make_option(QStringLiteral("var_cloud_active"), 1),
        make_option(QStringLiteral("var_cloud_timestamp"), cloud_timestamp),
    };
    m_cloud_timestamp = cloud_timestamp;
    merge_options(options);
    qDeleteAll(options);
    if (keep_local)
        set_all_unsync();
    else
        reset_userdata();
    m_syncup = false;

    // the proxies refresh what changed: the options and either every record's
    // sync state or the deleted user data
    if (get_state() != ubs_error) {
        _set_state(ubs_committing, true);
        _set_state(ubs_loaded, true);
        emit database_updated(keep_local ? rm_options | rm_accounts | rm_measurements | rm_wtps
                                         : rm_all);
    }
    // Example: register with syncup or any login syncs now; register without syncup does not,
    // since local data was just cleared and the time stamp came from the service.
    if (keep_local || !registering)
        cloud_resync();
    // The result is emitted last, after the options and records already reflect it.
    emit_account_result(registering, opstatus);
}

void udbbackend::cloud_resync()
{
    if (m_cloud_client) {
        qWarning() << "a cloud operation is running already";
        return;
    }
    // Syncs only a loaded database with an active link; the local time is stored first and a
    // failed write cancels the sync.
    if (get_state() != ubs_loaded || !m_cloud_active.load())
        return;
    if (!set_option(QStringLiteral("var_cloud_local_timestamp"), QDateTime::currentSecsSinceEpoch()))
        return;
    m_cloud_client = new_cloud_client();
    if (!m_cloud_client)
        return;
    m_cloud_operation = co_syncing;
    m_cloud_busy.store(true);
    // Records already on the server from an earlier failed sync are passed along so they are not
    // uploaded again.
    m_cloud_client->set_unwritten_upload(m_unwritten_upload);
    connect(m_cloud_client, &cloudclient::sync_finished, this, &udbbackend::cc_sync_finished);
    connect(m_cloud_client, &cloudclient::sync_started, this, &udbbackend::cc_sync_started);
    // The client reads the master while m_copy_lock is held, so no other thread changes or
    // replaces it meanwhile.
    QMutexLocker lock(&m_copy_lock);
    m_cloud_client->sync_data(m_cloud_email, m_cloud_credential, m_share_user_id,
                              m_cloud_timestamp, m_master);
}

void udbbackend::cc_sync_started() { _set_state(ubs_committing, true); }

void udbbackend::cc_sync_finished(int opstatus, qint64 timestamp)
{
    Q_UNUSED(timestamp)
    qCDebug(lc_userdb) << "sync result:" << opstatus;
    if (m_cloud_client) {
        // Status 0 is success: any renumbering the server did is recorded, so batches made before
        // it are adjusted when committed.
        if (opstatus == 0) {
            m_unwritten_upload.clear();
            if (!m_cloud_client->renumbering().empty())
                record_renumbering(m_cloud_client->renumbering());
        } else if (m_cloud_client->uploaded()) {
            // the server holds the upload, the file does not: remembered so
            // that the next synchronisation sends none of it again
            m_unwritten_upload.merge(m_cloud_client->renumbering());
        }
    }
    release_cloud_client();
    // After success reload_database brings the state back to loaded; after failure the state
    // returns to loaded unless an error was recorded.
    if (opstatus == 0) {
        // the file was rewritten from the merged data
        reload_database(m_sql_database_path);
        qCDebug(lc_userdb) << "emitting database_updated()";
        emit database_updated(rm_all);
        return;
    }
    if (get_state() == ubs_error)
        return;
    qCDebug(lc_userdb) << "udbbackend::cc_sync_finished() failed, but recoverable";
    _set_state(ubs_loaded, true);
    emit database_updated(rm_none);
}

void udbbackend::disable_cloud_link()
{
    // A null email is written as an empty string, and the link is reset to inactive with time
    // stamp 0.
    const QList<d_option*> options{
        make_option(QStringLiteral("var_cloud_account_email"),
                    m_cloud_email.isNull() ? QStringLiteral("") : m_cloud_email),
        make_option(QStringLiteral("var_cloud_active"), 0),
        make_option(QStringLiteral("var_cloud_timestamp"), qint64(0)),
    };
    // the credential leaves the store with the link
    if (credentialstore::current()->remove(k_credential_entry) == credentialstore::result::unavailable)
        qWarning() << "udbbackend: the credential store is unavailable; the stored cloud credential stays";
    // The in-memory account is cleared even if the option write fails; records are marked
    // unsynchronised only after the options were written.
    m_cloud_email.clear();
    m_cloud_credential.clear();
    m_cloud_timestamp = 0;
    m_cloud_active.store(false);
    if (merge_options(options))
        set_all_unsync();
    qDeleteAll(options);
}

void udbbackend::cloud_disable()
{
    // a running synchronisation would set the sync states back
    cancel_cloud_operation();
    m_unwritten_upload.clear();
    disable_cloud_link();
    _set_state(ubs_committing, true);
    _set_state(ubs_loaded, true);
    emit database_updated(rm_options);
}

bool udbbackend::merge_options(QList<d_option*> options)
{
    // Values of secret keys are masked in the log. The list stays owned by the caller.
    for (const d_option* o : qAsConst(options)) {
        const QString key = o->get_string(QStringLiteral("key"));
        qCDebug(lc_userdb).noquote() << "inserting raw option: " + key + "="
                                  + (d_option::is_secret_key(key) ? QStringLiteral("***")
                                                           : o->get_string(QStringLiteral("value")));
    }
    return guarded("merge_options", [&] {
        QMutexLocker lock(&m_copy_lock);
        udbsqlite sql(m_master, m_sql_database_path, false);
        sql.merge_options(options);
    });
}

bool udbbackend::merge_option(d_option* option)
{
    return merge_options({option});
}

// Returns false when the write failed; the state is then ubs_error.
bool udbbackend::set_option(const QString& key, const QVariant& value)
{
    d_option* option = make_option(key, value);
    const bool written = merge_option(option);
    delete option;
    return written;
}

// The old option is blanked only after the store accepted the credential, so a failed move is
// tried again on the next load.
void udbbackend::migrate_credential()
{
    const QString old = m_master->get_option(k_passwd_option).toString();
    if (old.isEmpty())
        return;
    if (credentialstore::current()->write(k_credential_entry, old) != credentialstore::result::ok) {
        qWarning() << "udbbackend: the credential store is unavailable; the older cloud login is not moved";
        return;
    }
    set_option(k_passwd_option, QStringLiteral(""));
}

void udbbackend::load_credential()
{
    // A missing credential turns the cloud off in memory only; the var_cloud_active option in the
    // file is left as it was.
    if (!m_cloud_active.load())
        return;
    QString credential;
    if (credentialstore::current()->read(k_credential_entry, &credential) != credentialstore::result::ok
        || credential.isEmpty()) {
        qWarning() << "udbbackend: no cloud credential in the credential store; the cloud stays logged out";
        m_cloud_active.store(false);
        m_cloud_credential.clear();
        return;
    }
    m_cloud_credential = credential;
}

// Deletes accounts, measurements, wtps and cloud shares from the file and the master, but not
// options.
bool udbbackend::reset_userdata()
{
    const int user_data = rm_accounts | rm_measurements | rm_wtps | rm_cloudshares;
    const bool reset = guarded("reset_userdata", [&] {
        QMutexLocker lock(&m_copy_lock);
        udbsqlite sql(m_master, m_sql_database_path, false);
        sql.clear_database(user_data);
    });
    if (reset) {
        // Batches kept while a cloud operation runs were handed over before the
        // reset: their user data goes with the rest (revisions of deleted
        // records could not be committed anyway); their options stay.
        for (udbcontainer* batch : qAsConst(m_deferred)) {
            // Moving a batch's user data into a local container that is destroyed at the end of
            // each pass drops it from the batch.
            udbcontainer dropped;
            batch->move_data_to(&dropped, user_data);
        }
    }
    return reset;
}

bool udbbackend::set_all_unsync()
{
    // Marks every record as not yet synchronised so the next sync uploads all of them.
    return guarded("set_all_unsync", [&] {
        QMutexLocker lock(&m_copy_lock);
        udbsqlite sql(m_master, m_sql_database_path, false);
        sql.set_data_desync();
    });
}

// Ends any cloud operation and commits kept batches now, instead of through a queued call.
void udbbackend::commit_kept_now()
{
    cancel_cloud_operation();
    end_keeping();
    if (get_state() == ubs_loaded && !m_deferred.isEmpty())
        commit_deferred();
}

void udbbackend::flush_and_quit()
{
    // every batch handed over or kept is committed before the thread ends
    commit_kept_now();
    // Batches still kept here, for example because a commit failed, are logged and freed before
    // the thread's event loop ends.
    if (!m_deferred.isEmpty()) {
        qCritical() << "udbbackend: stopping with" << m_deferred.size() << "uncommitted batches";
        qDeleteAll(m_deferred);
        m_deferred.clear();
    }
    thread()->quit();
}

void udbbackend::require_ready(const char* operation) const
{
    const udbbstate state = get_state();
    // Throws udb_ex_internal unless the state is loaded or committing.
    if (state != ubs_loaded && state != ubs_committing)
        throw udb_exception(udb_ex_internal, QStringLiteral("%1: the user database is not ready (state %2)")
                                                 .arg(QLatin1String(operation))
                                                 .arg(int(state)));
}

// Kept batches are committed first so the copy includes them; a failure there is thrown as the
// recorded error.
void udbbackend::export_backup(const QString& target)
{
    require_ready("export_backup");
    // batches kept for a cloud operation belong in the copy too
    if (!m_deferred.isEmpty())
        commit_kept_now();
    if (get_state() == ubs_error)
        throw get_error();
    udbsqlite sql(m_master, m_sql_database_path, false);
    sql.export_copy(target);
    qCDebug(lc_userdb) << "udbbackend: backup written";
}

// Restores the file from a backup without losing the current one. After checks and committing kept
// batches, the current file is kept under a second name, replaced, and loaded into a fresh
// container apart from the master. If that load fails, the kept file is renamed back and the error
// thrown; if it succeeds, the master is swapped and the cloud settings and credential are read
// again.
void udbbackend::import_backup(const QString& source)
{
    require_ready("import_backup");
    // refused before anything changes
    udbsqlite::check_backup(source);
    commit_kept_now();
    if (get_state() == ubs_error)
        throw get_error();

    // the file as it is, kept under a second name until the restored one loads
    const QString path = m_sql_database_path;
    const QString kept = path + QStringLiteral(".before-restore");
    if (QFileInfo::exists(kept))
        QFile::remove(kept);
    // A hard link is tried first and a copy only if linking fails; without either, nothing is
    // replaced.
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()) != 0
        && !QFile::copy(path, kept))
        throw udb_exception(udb_ex_copy, QStringLiteral("Database restore cannot keep the current file: ") + path);
    auto put_back = [&] {
        std::error_code error;
        std::filesystem::rename(QFile::encodeName(kept).toStdString(), QFile::encodeName(path).toStdString(), error);
        if (error)
            qCritical() << "udbbackend: the database file could not be put back:" << QString::fromStdString(error.message());
    };
    try {
        udbsqlite::replace_with(path, source);
    } catch (...) {
        QFile::remove(kept);
        throw;
    }

    // The backup is read completely, not staged, so the master is replaced only by a file that
    // loads.
    auto fresh = std::make_unique<udbcontainer>();
    QString failure;
    try {
        udbsqlite sql(fresh.get(), path, false);
        sql.load_data();
    } catch (const udb_exception& e) {
        failure = e.message();
    } catch (const mdl_exception& e) {
        failure = e.message();
    } catch (...) {
        failure = QStringLiteral("untyped exception");
    }
    if (!failure.isEmpty()) {
        put_back();
        throw udb_exception(udb_ex_copy, QStringLiteral("The backup %1 could not be loaded: %2").arg(source, failure));
    }
    QFile::remove(kept);

    _set_state(ubs_committing, true);
    {
        QMutexLocker lock(&m_copy_lock);
        delete m_master;
        m_master = fresh.release();
        // The new serial makes threads still waiting for the old load's measurements return
        // ms_replaced.
        ++m_master_serial;
        m_measurements_failed.store(false);
        m_measurements_read.wakeAll();
    }
    // Uploads remembered for the old file do not apply to the restored one.
    m_unwritten_upload.clear();
    read_cloud_settings();
    migrate_credential();
    load_credential();
    qCDebug(lc_userdb) << "udbbackend: database restored from a backup";
    _set_state(ubs_loaded, true);
    emit database_updated(rm_all);
}
