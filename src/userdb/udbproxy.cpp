/*
 * Gives one thread its own copy of the worker's user database as objects, and collects that
 * thread's writes until the worker stores them. proxy_init must come first: it connects the
 * worker's state and update signals through queued connections, and the worker's states then drive
 * the proxy's states. On a loaded worker, copy_data copies the master under the worker's copy
 * guard and builds the udbqdata objects. Writes go into m_pending behind a short countdown, are
 * handed to the worker, and are kept in m_handed_over until a refreshed copy shows them. Reads go
 * through settled_objects, which first takes any measurements a staged load still owes the copy.
 */
#include "udbproxy.h"

#include "common/logcategories.h"
#include "d_account.h"
#include "d_measurement.h"
#include "d_option.h"
#include "d_wtp.h"
#include "dovra2import.h"
#include "model/pacing.h"
#include "q_account.h"
#include "q_cloudshare.h"
#include "q_measurement.h"
#include "q_wtp.h"
#include "sc_idealrange.h"
#include "ucontroller.h"
#include "udbbackend.h"
#include "udbcontainer.h"
#include "udbqdata.h"

#include <QDebug>
#include <QHash>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

// Every write restarts this countdown, so writes made less than 50 ms apart reach the worker as
// one batch.
const int commit_delay_ms = 50;
// Pause taken by every delta refresh between recopying the lists and rebuilding the objects, while
// the copy guard is still held.
const int delta_pause_ms = 100;

// The one error a proxy records on entering the backend error state; the worker's own error is
// read through get_backend_error.
udb_exception backend_error() { return udb_exception(udb_ex_internal, QStringLiteral("ubackend error")); }

// Sorts by a key computed once per object; equal keys keep no particular order.
template <class T, class K> void sort_by(QList<T*>& list, K key)
{
    // decltype does not evaluate the call, so an empty list is fine: list.value(0) only supplies
    // the key type.
    std::vector<std::pair<decltype(key(list.value(0))), T*>> keyed;
    keyed.reserve(static_cast<size_t>(list.size()));
    for (T* o : qAsConst(list))
        keyed.emplace_back(key(o), o);
    // Only the keys are compared, so each key is computed once per object rather than once per
    // comparison.
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // The list keeps its size, so each slot is overwritten with the object sorted into it.
    for (int i = 0; i < list.size(); ++i)
        list[i] = keyed[static_cast<size_t>(i)].second;
}

// The first object whose record matches every pair, keys in ascending order.
template <class T> T* find_first(const QList<T*>& objects, const QMap<QString, QVariant>& match)
{
    // Objects are tried in list order and the first full match wins. An empty map therefore
    // matches the first object, and no match gives nullptr.
    for (T* o : objects) {
        bool all = true;
        // Values are compared as QVariants, and the loop stops at the first pair that differs.
        for (auto it = match.cbegin(); all && it != match.cend(); ++it)
            all = o->get(it.key()) == it.value();
        if (all)
            return o;
    }
    return nullptr;
}

template <class T, class F> T* find_by(const QList<T*>& objects, F pred)
{
    // The first object in list order that satisfies pred, or nullptr.
    auto it = std::find_if(objects.cbegin(), objects.cend(), pred);
    return it == objects.cend() ? nullptr : *it;
}

// the largest absolute value of column key over the records
template <class R> int max_abs(const QList<R*>& records, const QString& key)
{
    // Starts at 0, so an empty list gives 0. Negative references count by size: values 3 and -5
    // give 5.
    int m = 0;
    for (const R* r : records)
        m = std::max(m, std::abs(r->get_int(key)));
    return m;
}

} // namespace

// Only fetches the worker. Nothing is connected and no state is entered until proxy_init.
udbproxy::udbproxy()
    : QObject(nullptr)
    , m_worker(ucontroller::get_backend())
{
    qCDebug(lc_userdb) << "udbproxy::udbproxy() created";
}

udbproxy::~udbproxy()
{
    // Writes still pending are deleted with the pending container and never reach the worker.
    drop_data();
    drop_handed_over();
}

// --- binding and state -----------------------------------------------------

void udbproxy::proxy_init(copy_scope scope)
{
    // The scope is taken only on the first call; a second call keeps it and reports a proxy error.
    if (m_state == ups_new)
        m_scope = scope;
    m_worker = ucontroller::get_backend();
    if (!m_worker) {
        set_proxy_error(udb_exception(udb_ex_internal, QStringLiteral("udbproxy: ubackend not ready")));
        return;
    }
    if (m_state != ups_new) {
        set_proxy_error(udb_exception(udb_ex_internal, QStringLiteral("proxy already initialized!")));
        return;
    }
    // The queued connections deliver the worker's signals through this proxy's own thread.
    set_state(ups_unloaded);
    connect(m_worker, &udbbackend::state_changed, this, &udbproxy::ubackend_state_changed,
            Qt::QueuedConnection);
    connect(m_worker, &udbbackend::database_updated, this, &udbproxy::ubackend_database_updated,
            Qt::QueuedConnection);
    connect(m_worker, &udbbackend::cloud_register_result, this, &udbproxy::cloud_register_result,
            Qt::QueuedConnection);
    connect(m_worker, &udbbackend::cloud_login_result, this, &udbproxy::cloud_login_result,
            Qt::QueuedConnection);
    // Applies the worker's present state at once, so a worker that is already loaded gives a copy
    // without waiting for its next signal.
    ubackend_state_changed(m_worker->get_state());
}

void udbproxy::source_sqlite(const QString& path)
{
    qCDebug(lc_userdb) << "sourcing database from" << path;
    // Queued and not awaited: the load's outcome reaches this proxy as state changes. Throws
    // udb_ex_internal when there is no worker or the call cannot be queued.
    queue_on_worker("load_database", QStringLiteral("udbproxy: failed to invoke() load_database()"),
                    Q_ARG(QString, path));
}

void udbproxy::create_database(const QString& path)
{
    qCDebug(lc_userdb) << "creating new database at" << path;
    queue_on_worker("create_database", QStringLiteral("udbproxy: failed to invoke() create_database()"),
                    Q_ARG(QString, path));
}

bool udbproxy::writeable() const
{
    // The states in which admit_write collects writes instead of throwing.
    return m_state == ups_ready || m_state == ups_buffering || m_state == ups_handed_over
        || m_state == ups_backend_committing;
}

udb_exception udbproxy::get_backend_error() const
{
    // A default udb_exception when no worker is bound.
    return m_worker ? m_worker->get_error() : udb_exception();
}

void udbproxy::reset_database()
{
    // Runs on the worker thread and waits; a false result is rethrown here as the worker's error.
    run_on_worker([this] {
        if (!m_worker->clear_database())
            throw m_worker->get_error();
    });
}

void udbproxy::reload()
{
    // A proxy that was never initialized is initialized with the default scope instead.
    if (m_state == ups_new) {
        proxy_init();
        return;
    }
    qCDebug(lc_userdb) << "udbproxy::reload()";
    // Unflushed writes are deleted with the pending container; handed-over batches stay kept.
    drop_data();
    set_state(ups_unloaded);
    // A loaded worker gives a fresh copy at once through this call.
    if (m_worker)
        ubackend_state_changed(m_worker->get_state());
}

void udbproxy::ubackend_state_changed(int newstate)
{
    qCDebug(lc_userdb) << "backend state changed to:" << newstate;
    // Worker states map onto proxy states. Only unloaded, loading and ready-type states react, so
    // updates to an existing copy arrive through ubackend_database_updated instead.
    switch (newstate) {
    case udbbackend::ubs_unloaded:
        if (m_state != ups_unloaded) {
            // what was handed over is kept apart already: the worker commits it
            // after its reload
            drop_data();
            set_state(ups_unloaded);
        }
        break;
    case udbbackend::ubs_loading:
        if (m_state == ups_unloaded)
            set_state(ups_loading);
        break;
    case udbbackend::ubs_loaded:
        // A proxy that already holds a copy does not recopy here.
        if (m_state == ups_unloaded || m_state == ups_loading)
            copy_data();
        break;
    case udbbackend::ubs_committing:
        // A commit seen before any copy is treated as a load: the copy follows at ubs_loaded.
        if (m_state == ups_unloaded) {
            set_state(ups_loading);
        } else if (m_state == ups_ready || m_state == ups_buffering || m_state == ups_handed_over) {
            set_state(ups_backend_committing);
        }
        break;
    case udbbackend::ubs_error:
        // A proxy not yet initialized ignores the worker's error.
        if (m_state != ups_new)
            enter_backend_error();
        break;
    default:
        qWarning() << "udbproxy::ubackend_state_changed() unknown state:"
                   << (m_worker ? int(m_worker->get_state()) : newstate);
    }
}

void udbproxy::set_state(uproxystate newstate)
{
    // Setting the same state again is silent, except for the two error states: they emit every
    // time, so each new error is announced.
    if (newstate == m_state && newstate != ups_backend_error && newstate != ups_proxy_error)
        return;
    qCDebug(lc_userdb) << "udbproxy changing state from" << int(m_state) << "to" << int(newstate);
    m_state = newstate;
    emit state_changed();
}

void udbproxy::set_proxy_error(const udb_exception& error)
{
    m_last_error = error;
    set_state(ups_proxy_error);
}

void udbproxy::drop_data()
{
    // the objects point into the copy, so they go first
    drop_looked_up();
    // Objects are deleted before the copy whose records they were built from.
    delete m_objects;
    m_objects = nullptr;
    delete m_copy;
    m_copy = nullptr;
    delete m_pending;
    m_pending = nullptr;
    // Deleting the timer also cancels a running countdown.
    delete m_commit_timer;
    m_commit_timer = nullptr;
}

// --- hand-over ---------------------------------------------------------------

void udbproxy::admit_write()
{
    // The worker's state is read directly, because its queued state signal may still be on its way
    // to this thread.
    if (writeable() && m_worker && m_worker->get_state() == udbbackend::ubs_error) {
        // the worker failed before this proxy heard of it: report its error
        // instead of collecting a write that could never be committed
        enter_backend_error();
        throw m_worker->get_error();
    }
    // ready starts the countdown and moves to buffering; buffering restarts it. Writes at 0, 30
    // and 70 ms therefore reach the worker together after the countdown ends at 120 ms.
    switch (m_state) {
    case ups_ready:
        start_countdown();
        set_state(ups_buffering);
        break;
    case ups_buffering:
        start_countdown();
        break;
    case ups_handed_over:
    case ups_backend_committing:
        // collected behind the batch the worker holds; the refresh after its
        // commit starts the next countdown
        break;
    default:
        // new, unloaded, loading and both error states refuse writes.
        throw udb_exception(udb_ex_not_writeable, QStringLiteral("proxy not writeable"));
    }
}

void udbproxy::start_countdown()
{
    // Created on first use, owned by this proxy and single-shot.
    if (!m_commit_timer) {
        m_commit_timer = new QTimer(this);
        m_commit_timer->setSingleShot(true);
        connect(m_commit_timer, &QTimer::timeout, this, &udbproxy::buffer_timeout);
    }
    m_commit_timer->start(commit_delay_ms);
}

void udbproxy::buffer_timeout()
{
    const int backend = m_worker ? int(m_worker->get_state()) : int(udbbackend::ubs_unloaded);
    qCritical() << "udbproxy::buffer_timeout() backendstate:" << backend;
    // A timeout that arrives after a state change has already moved the proxy on is ignored.
    if (m_state != ups_buffering)
        return;
    switch (backend) {
    // Nothing is rescheduled here, so the batch waits for a later write or state change.
    case udbbackend::ubs_unloaded:
        qCritical() << "udbproxy buffer t/o while backend is unloaded";
        break;
    case udbbackend::ubs_loading:
    case udbbackend::ubs_committing:
        // A busy worker delays the commit by one more countdown.
        start_countdown();
        break;
    case udbbackend::ubs_loaded:
        commit_to_backend();
        break;
    default:
        // Any other worker state is treated as the worker's failure.
        enter_backend_error();
    }
}

void udbproxy::commit_to_backend()
{
    // called from the timer's own signal, so it is released afterwards
    m_commit_timer->deleteLater();
    m_commit_timer = nullptr;
    // An empty buffer does not make a hand-over; the proxy simply returns to ready.
    if (m_pending->empty()) {
        set_state(ups_ready);
        return;
    }
    // The renumbering generation tells the worker which ids the batch's records carry.
    if (m_worker->commit_data(m_pending, m_renumber_mark)) {
        hand_over_pending();
    } else {
        // A refused batch stays pending and is offered again after another countdown.
        set_state(ups_buffering);
        start_countdown();
    }
}

// Runs the operation on the worker thread and returns once it has finished. Exceptions are caught
// there and rethrown here, since they cannot cross the queued call; an exception of any other type
// becomes udb_ex_internal.
void udbproxy::run_on_worker(const std::function<void()>& operation)
{
    // A stopped worker thread could never run a queued call, so the call is refused here.
    if (!m_worker || !m_worker->thread()->isRunning())
        throw udb_exception(udb_ex_internal, QStringLiteral("udbproxy: ubackend not ready"));
    udb_exception failure;
    bool failed = false;
    auto guarded = [&] {
        try {
            operation();
        } catch (const udb_exception& e) {
            failure = e;
            failed = true;
        } catch (...) {
            failure = udb_exception(udb_ex_internal, QStringLiteral("untyped exception on the worker"));
            failed = true;
        }
    };
    // A blocking queued call from the worker's own thread would wait on itself, so there the
    // operation runs directly.
    if (QThread::currentThread() == m_worker->thread())
        guarded();
    else if (!QMetaObject::invokeMethod(m_worker, guarded, Qt::BlockingQueuedConnection))
        throw udb_exception(udb_ex_internal, QStringLiteral("udbproxy: the worker cannot be reached"));
    if (failed)
        throw failure;
}

void udbproxy::export_sqlite_backup(const QString& path)
{
    // what this proxy collected goes first, so that the copy holds it
    flush_pending();
    run_on_worker([this, path] { m_worker->export_backup(path); });
}

void udbproxy::import_sqlite_backup(const QString& path)
{
    flush_pending();
    run_on_worker([this, path] { m_worker->import_backup(path); });
}

bool udbproxy::flush_pending()
{
    // a handed-over batch is the worker's already; anything else pending goes now
    if (!m_pending || m_pending->empty() || !m_worker)
        return false;
    // false leaves the batch pending: either nothing was pending or flush_data refused it.
    if (!m_worker->flush_data(m_pending, m_renumber_mark))
        return false;
    // The batch is gone, so its countdown must not fire.
    if (m_commit_timer) {
        m_commit_timer->stop();
        m_commit_timer->deleteLater();
        m_commit_timer = nullptr;
    }
    hand_over_pending();
    return true;
}

void udbproxy::hand_over_pending()
{
    // The worker took its own copy. The batch is kept for reads until the copy
    // shows it, and the pending container starts empty, so writes made before
    // the worker starts committing form the next hand-over instead of being
    // refused.
    keep_handed_over();
    // A proxy already in backend_committing keeps that state; only ready and buffering move to
    // handed_over.
    if (m_state == ups_ready || m_state == ups_buffering)
        set_state(ups_handed_over);
}

// --- copies ------------------------------------------------------------------

template <class F> bool udbproxy::guarded_copy(F step, bool hold_guard)
{
    // Runs step, holding the worker's copy guard when hold_guard is set. The guard is released on
    // success and on failure alike, because every exception is caught first. A failure drops all
    // data, including handed-over batches, and sets the proxy error. With no worker it returns
    // false and changes nothing.
    udb_exception failure;
    bool ok = false;
    if (!m_worker)
        return false;
    if (hold_guard)
        m_worker->lock_copy();
    try {
        step();
        ok = true;
    } catch (const udb_exception& e) {
        failure = e;
    } catch (...) {
        failure = udb_exception(udb_ex_internal, QStringLiteral("untyped exception in udbproxy::copy_data()"));
    }
    if (hold_guard)
        m_worker->unlock_copy();
    if (!ok) {
        drop_data();
        drop_handed_over();
        set_proxy_error(failure);
    }
    return ok;
}

void udbproxy::copy_data()
{
    qCDebug(lc_userdb) << "udbproxy() copy_data()";
    drop_data();
    const bool ok = guarded_copy([this] {
        udbcontainer* master = m_worker->get_data();
        if (!master)
            throw udb_exception(udb_ex_internal, QStringLiteral("udbqdata: udbcontainer null"));
        // With cs_no_measurements the copy leaves the measurement list out; see copied_lists.
        if (m_scope == cs_everything) {
            m_copy = new udbcontainer(master);
        } else {
            m_copy = new udbcontainer();
            m_copy->reload_partial(master, copied_lists());
        }
        m_pending = new udbcontainer();
        // Read under the same guard as the copy, so the mark matches the ids the copy carries.
        m_renumber_mark = m_worker->renumber_generation();
        // Batches the worker has already committed are shown by this copy, so they are dropped
        // here.
        settle_handed_over(rm_all);
    });
    // the objects are built from the proxy's own copy: the worker and the
    // other threads' copies need not wait for them
    if (!ok || !guarded_copy([this] { m_objects = new udbqdata(m_copy); }, false))
        return;
    // Shows batches still handed over, which this copy does not hold yet.
    show_unsettled_writes(false);
    set_state(ups_ready);
    // proxy_ready_signal is emitted once in the proxy's life; database_updated(rm_all) follows
    // every full copy.
    if (!m_ready_announced) {
        m_ready_announced = true;
        emit proxy_ready_signal();
    }
    emit database_updated(rm_all);
}

void udbproxy::ubackend_database_updated(int repomask)
{
    // Updates are taken only while in backend_committing; in every other state the proxy's own
    // copy path covers them.
    if (m_state != ups_backend_committing || !m_worker)
        return;
    settle_measurements();
    if (!m_copy)
        return;
    qCDebug(lc_userdb) << "udbproxy() copy_data_delta()";
    const bool ok = guarded_copy([this, repomask] {
        qCDebug(lc_userdb) << "localdata reload";
        // Between loads the master's lists only grow, so the copy takes the
        // appended records and the objects of their ids are rebuilt. A reset or
        // a cloud rewrite (mask 31) replaces everything: recopied whole.
        if (repomask == rm_all)
            m_copy->reload_partial(m_worker->get_data(), copied_lists());
        else
            m_copy->refresh_partial(m_worker->get_data(), repomask & copied_lists());
        drop_looked_up();
        pacing::sleep_ms(delta_pause_ms);
        qCDebug(lc_userdb) << "qdata reload";
        m_objects->refresh_partial(m_copy, repomask);
        // writes collected against ids that a synchronisation has renumbered
        // since follow the records, as the refreshed copy does
        m_renumber_mark = m_worker->renumber(m_pending, m_renumber_mark);
        settle_handed_over(repomask);
    });
    if (!ok)
        return;
    // the rebuilt objects show this proxy's writes that the copy lacks yet
    show_unsettled_writes(false);
    // Writes collected during the worker's commit start their countdown now, as admit_write left
    // them to.
    if (m_pending->empty()) {
        set_state(ups_ready);
    } else {
        set_state(ups_buffering);
        start_countdown();
    }
    emit database_updated(repomask);
}

// --- the measurements of a staged load ------------------------------------------

bool udbproxy::take_measurements()
{
    // true when there is nothing to take. false only when the worker reports that the load's
    // measurements failed, after the data has been dropped.
    if (!m_copy || !m_copy->pending_measurements || !m_worker)
        return true;
    const quint64 pending = m_copy->pending_measurements;
    // Stays ms_replaced if the guarded step fails, so that case takes no further action.
    udbbackend::measurement_stage stage = udbbackend::ms_replaced;
    const bool copied = guarded_copy([&] {
        // pending is the number of the master the copy was taken from; the answer tells whether
        // those measurements arrived whole, failed, or belong to a master that has since been
        // replaced.
        stage = m_worker->await_measurements(pending);
        // the records appended to the master are shared, as in every refresh
        if (stage == udbbackend::ms_whole)
            m_copy->refresh_partial(m_worker->get_data(), rm_measurements);
    });
    if (!copied)
        return true; // the proxy's own error (state 8), its data dropped
    switch (stage) {
    case udbbackend::ms_whole:
        // objects built before (none unless writes had to be shown) follow the
        // copy; to the reader the measurements have been there all along
        if (m_objects)
            m_objects->refresh_partial(m_copy, rm_accounts | rm_measurements);
        show_unsettled_writes(false);
        return true;
    case udbbackend::ms_failed:
        drop_data();
        return false;
    case udbbackend::ms_replaced:
        break; // the worker's next load reaches this proxy through its states
    }
    return true;
}

void udbproxy::settle_measurements() const
{
    // Readers are const but may have to take the measurements, so the cast lets them change the
    // proxy.
    auto* self = const_cast<udbproxy*>(this);
    // A failure is reported once: a proxy already in backend error is not reported again.
    if (!self->take_measurements() && m_state != ups_backend_error)
        self->enter_backend_error();
}

udbqdata* udbproxy::settled_objects() const
{
    settle_measurements();
    return m_objects;
}

void udbproxy::admit_record_write()
{
    settle_measurements();
    admit_write();
}

// --- reads -------------------------------------------------------------------

QList<q_account*> udbproxy::get_accounts(datasort sort) const
{
    udbqdata* objects = settled_objects();
    // ds_stored, ds_id and unknown keys keep the order udbqdata returns. ds_count sorts by number
    // of measurements, fewest first.
    QList<q_account*> list = objects ? objects->get_accounts() : QList<q_account*>();
    switch (sort) {
    case ds_time:
        sort_by(list, [](q_account* a) { return a->get_revision_time(); });
        break;
    case ds_fullname:
        sort_by(list, [](q_account* a) { return a->fullname_key(); });
        break;
    case ds_count:
        sort_by(list, [](q_account* a) { return a->get_measurements().size(); });
        break;
    case ds_surname:
        sort_by(list, [](q_account* a) { return a->get_surname().toUpper(); });
        break;
    default:
        break;
    }
    return list;
}

q_account* udbproxy::get_account(int account_id) const
{
    udbqdata* objects = settled_objects();
    if (!objects)
        return nullptr;
    return find_by(objects->get_accounts(),
                   [account_id](q_account* a) { return a->get_account_id() == account_id; });
}

q_account* udbproxy::find_account(const QMap<QString, QVariant>& match) const
{
    udbqdata* objects = settled_objects();
    return objects ? find_first(objects->get_accounts(), match) : nullptr;
}

QList<q_measurement*> udbproxy::get_measurements(int account_id, datasort sort) const
{
    QList<q_measurement*> list;
    // A negative account id means all measurements. An unknown account gives an empty list, and
    // only ds_time sorts the result.
    if (account_id < 0) {
        if (udbqdata* objects = settled_objects())
            list = objects->get_measurements();
    } else if (q_account* account = get_account(account_id)) {
        list = account->get_measurements();
    }
    if (sort == ds_time)
        sort_by(list, [](q_measurement* m) { return m->get_timestamp(); });
    return list;
}

q_measurement* udbproxy::get_measurement(int measurement_id) const
{
    udbqdata* objects = settled_objects();
    if (!objects)
        return nullptr;
    return find_by(objects->get_measurements(),
                   [measurement_id](q_measurement* m) { return m->get_measurement_id() == measurement_id; });
}

q_measurement* udbproxy::find_measurement(const QMap<QString, QVariant>& match) const
{
    udbqdata* objects = settled_objects();
    return objects ? find_first(objects->get_measurements(), match) : nullptr;
}

QList<q_measurement*> udbproxy::get_measurements_at(qint64 timestamp) const
{
    // Without copied measurements the look-up runs on the worker's master.
    if (m_scope == cs_no_measurements)
        return const_cast<udbproxy*>(this)->master_measurements_at(timestamp);
    udbqdata* objects = settled_objects();
    return objects ? objects->measurements_at(timestamp) : QList<q_measurement*>();
}

int udbproxy::copied_lists() const
{
    // 31 with cs_everything, otherwise 27 (every list but the measurements).
    return m_scope == cs_everything ? int(rm_all) : rm_all & ~rm_measurements;
}

// The look-up runs on the master under the copy guard and takes copies of the
// records it finds, so that the objects never point into the worker's data.
// A master whose measurements a load still reads is waited for, as a copy of
// it would be (settle_measurements).
QList<q_measurement*> udbproxy::master_measurements_at(qint64 timestamp)
{
    if (!m_copy || !m_worker)
        return {};
    // Results are cached per timestamp until drop_looked_up, which every delta refresh and
    // drop_data run.
    const auto known = m_looked_up.constFind(timestamp);
    if (known != m_looked_up.cend())
        return *known;
    QList<d_measurement*> records;
    udbbackend::measurement_stage stage = udbbackend::ms_whole;
    const bool read = guarded_copy([&] {
        udbcontainer* master = m_worker->get_data();
        if (master && master->pending_measurements)
            stage = m_worker->await_measurements(master->pending_measurements);
        // Read again after the wait, which can leave a different master in place.
        master = m_worker->get_data();
        if (!master || stage != udbbackend::ms_whole)
            return;
        for (const d_measurement* r : master->current_measurements_at(timestamp))
            records << shared_copy(r);
    });
    if (!read)
        return {};
    // Unreadable measurements put the proxy into backend error, once.
    if (stage == udbbackend::ms_failed) {
        if (m_state != ups_backend_error)
            enter_backend_error();
        return {};
    }
    QList<q_measurement*> found;
    // Objects are built outside the guard from the proxy's own record copies; the proxy owns both.
    for (d_measurement* r : qAsConst(records))
        found << new q_measurement(r);
    // a master replaced meanwhile gives none: the new load reaches this proxy
    // through its states and drops what was looked up
    m_looked_up_records << records;
    m_looked_up.insert(timestamp, found);
    return found;
}

void udbproxy::drop_looked_up()
{
    // Objects go before the records they were built from.
    for (const QList<q_measurement*>& objects : qAsConst(m_looked_up))
        qDeleteAll(objects);
    m_looked_up.clear();
    qDeleteAll(m_looked_up_records);
    m_looked_up_records.clear();
}

QList<d_measurement*> udbproxy::get_measurement_history(int measurement_id) const
{
    QList<d_measurement*> history;
    // Every stored revision of the id, in the copy's order. The records belong to the copy, and a
    // copy without measurements gives none.
    settle_measurements();
    if (!m_copy)
        return history;
    const QString key = QStringLiteral("measurement_id");
    for (d_measurement* r : qAsConst(m_copy->mdl_measurements)) {
        if (r->get_int(key) == measurement_id)
            history.append(r);
    }
    return history;
}

QList<d_measurement*> udbproxy::get_measurement_history(q_measurement* measurement) const
{
    return measurement ? get_measurement_history(measurement->get_measurement_id()) : QList<d_measurement*>();
}

QList<q_wtp*> udbproxy::get_wtps(datasort sort) const
{
    // ds_time sorts by revision time; every other key keeps the objects' order.
    QList<q_wtp*> list = m_objects ? m_objects->get_wtps() : QList<q_wtp*>();
    if (sort == ds_time)
        sort_by(list, [](q_wtp* w) { return w->get_revision_time(); });
    return list;
}

q_wtp* udbproxy::get_wtp(int wtp_id) const
{
    if (!m_objects)
        return nullptr;
    return find_by(m_objects->get_wtps(), [wtp_id](q_wtp* w) { return w->get_wtp_id() == wtp_id; });
}

QList<int> udbproxy::get_used_scenario_ids() const
{
    udbqdata* objects = settled_objects();
    if (!readable() || !objects)
        return {};
    // std::set removes repeats and sorts: scenario ids 3, 1, 3 give [1, 3].
    std::set<int> ids;
    for (q_measurement* m : objects->get_measurements())
        ids.insert(m->get_scenario_id());
    return QList<int>(ids.begin(), ids.end());
}

// --- options and settings ----------------------------------------------------

namespace {

bool is_empty_text(const QVariant& v)
{
    // Only a string-typed, empty QVariant counts as empty text.
    return v.type() == QVariant::String && v.toString().isEmpty();
}

} // namespace

bool udbproxy::set_option(const QString& key, const QVariant& value)
{
    // the options table holds no nulls: a null value clears the option instead
    const QVariant stored = value.isNull() ? QVariant(QStringLiteral("")) : value;
    const QVariant current = get_option(key, QVariant());
    // the new value converts to the current one's kind, so "5" equals 5; an
    // absent option already reads as an empty text, so that creates no row
    if (current == stored || (readable() && !current.isValid() && is_empty_text(stored)))
        return true;
    // false only when the proxy cannot admit a write now.
    if (!start_buffer())
        return false;
    // Secret keys are logged without their value.
    if (d_option::is_secret_key(key))
        qCDebug(lc_userdb) << "setting" << key;
    else
        qCDebug(lc_userdb) << "setting" << key << "to" << stored;

    const QString key_column = QStringLiteral("key");
    const QString value_column = QStringLiteral("value");
    // One row per key in a batch: setting a key again overwrites the pending value, so the last
    // write wins.
    for (d_option* o : qAsConst(m_pending->mdl_options)) {
        if (o->get_string(key_column) == key) {
            o->set(value_column, stored);
            return true;
        }
    }
    auto* option = new d_option();
    option->set(key_column, key);
    option->set(value_column, stored);
    m_pending->mdl_options.append(option);
    return true;
}

QVariant udbproxy::get_option(const QString& key, const QVariant& default_value)
{
    // In a state without a copy the result is an invalid QVariant, not the default.
    if (!readable()) {
        qCDebug(lc_userdb) << "udbproxy::get_option for" << key << "in wrong state" << int(m_state);
        return QVariant();
    }
    const QVariant current = current_option(key);
    if (current.isValid())
        return current;
    // a default read once becomes a stored option
    if (!default_value.isNull())
        set_option(key, default_value);
    return default_value;
}

QString udbproxy::get_options(const QString& key, const QVariant& default_value)
{
    return get_option(key, default_value).toString();
}

double udbproxy::get_optiond(const QString& key, const QVariant& default_value)
{
    return get_option(key, default_value).toDouble();
}

int udbproxy::get_optioni(const QString& key, const QVariant& default_value)
{
    return get_option(key, default_value).toInt();
}

qint64 udbproxy::get_optioni64(const QString& key, const QVariant& default_value)
{
    return get_option(key, default_value).toLongLong();
}

bool udbproxy::start_buffer()
{
    // Turns the refusal admit_write throws into false for callers that expect a bool.
    try {
        admit_write();
        return true;
    } catch (const udb_exception&) {
        return false;
    }
}

void udbproxy::set_application_language(int language)
{
    set_option(QStringLiteral("var_application_language"), language);
}

int udbproxy::get_application_language()
{
    bool ok = false;
    const int language = get_option(QStringLiteral("var_application_language"), QVariant()).toInt(&ok);
    // 1 when the option is absent or not a number.
    return ok ? language : 1;
}

void udbproxy::set_operator_name(const QString& name)
{
    set_option(QStringLiteral("var_operator_user_name"), name);
}

QString udbproxy::get_operator_name()
{
    return get_option(QStringLiteral("var_operator_user_name"), QVariant()).toString();
}

void udbproxy::load_scenario_idealranges(int scenario_id, sc_idealrange* range)
{
    if (!range || !readable())
        return;
    const QString key = sc_idealrange::option_key(scenario_id);
    // The range is asked to parse the stored text; a true result is handled as malformed text.
    if (range->load_option_text(scenario_id, get_options(key, QStringLiteral(""))))
        set_option(key, QStringLiteral("")); // malformed: cleared
}

void udbproxy::save_scenario_idealranges(sc_idealrange* range)
{
    // Only for saveable scenario ids and while the proxy can take writes; otherwise nothing is
    // stored.
    if (!range || !sc_idealrange::is_saveable_id(range->scenario_id) || !writeable())
        return;
    set_option(sc_idealrange::option_key(range->scenario_id), range->to_option_text());
}

dovra2result udbproxy::import_dovra2DB(const QString& path)
{
    qCDebug(lc_userdb) << "importing legacy db at" << path;
    // Admitted first, so a proxy that cannot take writes throws before the file is read.
    admit_record_write();
    // reads everything first, so a failure queues nothing
    const dovra2import reader(path);
    import_data(reader.accounts, reader.measurements, reader.wtps);
    const QString key_column = QStringLiteral("key");
    const QString value_column = QStringLiteral("value");
    // Each option goes through set_option, so values equal to the current ones are skipped.
    for (const d_option* o : reader.options)
        set_option(o->get_string(key_column), o->get(value_column));
    // the older cloud login is not carried over
    if (reader.cloud_active)
        qCDebug(lc_userdb) << "import_dovra2DB() cloud flag is set active";
    return reader.result;
}

// --- writes ------------------------------------------------------------------

template <class Q, class R>
void udbproxy::append_records(const QList<Q*>& objects, bool new_entity, QList<R*>& target)
{
    // Null entries are skipped. Each object writes a record of revision 1 (new_entity) or a next
    // revision, and the target list takes the record.
    for (Q* o : objects) {
        if (!o)
            continue;
        auto* record = new R();
        if (new_entity)
            o->d_create_new(record);
        else
            o->d_create_revision(record);
        target.append(record);
    }
}

template <class Q> static void mark_deleted(const QList<Q*>& objects)
{
    // The flag is set on the object before its revision record is written, so the record carries
    // the deletion.
    for (Q* o : objects) {
        if (o)
            o->set_delete_state(1);
    }
}

void udbproxy::add_account(q_account* account) { add_accounts({account}); }
void udbproxy::edit_account(q_account* account) { edit_accounts({account}); }
void udbproxy::delete_account(q_account* account) { delete_accounts({account}); }

void udbproxy::add_accounts(const QList<q_account*>& accounts)
{
    admit_record_write();
    append_records(accounts, true, m_pending->mdl_accounts);
}

void udbproxy::edit_accounts(const QList<q_account*>& accounts)
{
    admit_record_write();
    append_records(accounts, false, m_pending->mdl_accounts);
}

void udbproxy::delete_accounts(const QList<q_account*>& accounts)
{
    admit_record_write();
    mark_deleted(accounts);
    append_records(accounts, false, m_pending->mdl_accounts);
}

void udbproxy::add_measurement(q_measurement* measurement) { add_measurements({measurement}); }
void udbproxy::edit_measurement(q_measurement* measurement) { edit_measurements({measurement}); }
void udbproxy::delete_measurement(q_measurement* measurement) { delete_measurements({measurement}); }

void udbproxy::add_measurements(const QList<q_measurement*>& measurements)
{
    admit_record_write();
    append_records(measurements, true, m_pending->mdl_measurements);
}

void udbproxy::edit_measurements(const QList<q_measurement*>& measurements)
{
    admit_record_write();
    append_records(measurements, false, m_pending->mdl_measurements);
}

void udbproxy::delete_measurements(const QList<q_measurement*>& measurements)
{
    admit_record_write();
    mark_deleted(measurements);
    append_records(measurements, false, m_pending->mdl_measurements);
}

void udbproxy::add_wtp(q_wtp* wtp)
{
    // Product writes do not need the load's measurements, so they skip settle_measurements.
    admit_write();
    append_records(QList<q_wtp*>{wtp}, true, m_pending->mdl_wtps);
}

void udbproxy::edit_wtp(q_wtp* wtp)
{
    admit_write();
    append_records(QList<q_wtp*>{wtp}, false, m_pending->mdl_wtps);
}

void udbproxy::delete_wtp(q_wtp* wtp)
{
    admit_write();
    mark_deleted(QList<q_wtp*>{wtp});
    append_records(QList<q_wtp*>{wtp}, false, m_pending->mdl_wtps);
}

void udbproxy::import_data(const QList<q_account*>& accounts, const QList<q_measurement*>& measurements,
                           const QList<q_wtp*>& wtps)
{
    admit_record_write();
    // records of revision 1 carrying the ids the objects hold
    udbcontainer built;
    append_records(accounts, true, built.mdl_accounts);
    append_records(measurements, true, built.mdl_measurements);
    append_records(wtps, true, built.mdl_wtps);
    import_records(built.mdl_accounts, built.mdl_measurements, built.mdl_wtps);
}

void udbproxy::import_data(const QList<d_account*>& accounts, const QList<d_measurement*>& measurements,
                           const QList<d_wtp*>& wtps)
{
    admit_record_write();
    import_records(accounts, measurements, wtps);
}

// Appends detached copies. The new accounts and measurements of this import get
// provisional ids that no other record in the pending container carries, so two
// imports collected into one hand-over cannot capture each other's references.
// A measurement of a new account of this import then carries the negation of
// that account's provisional id, one of an existing account its real id; a
// measurement revision refers to its new measurement by the negated id.
void udbproxy::import_records(const QList<d_account*>& accounts, const QList<d_measurement*>& measurements,
                              const QList<d_wtp*>& wtps)
{
    const QString account_key = QStringLiteral("account_id");
    const QString measurement_key = QStringLiteral("measurement_id");
    const QString revision_key = QStringLiteral("revision_id");

    // Example: pending accounts with ids up to 3 and a measurement referring to -4 give a first
    // provisional account id of 5.
    int next_account = 1 + std::max(max_abs(m_pending->mdl_accounts, account_key),
                                    max_abs(m_pending->mdl_measurements, account_key));
    int next_measurement = 1 + max_abs(m_pending->mdl_measurements, measurement_key);

    QHash<int, int> account_ids;
    for (const d_account* a : accounts) {
        d_account* copy = detached_copy(a);
        // Each revision-1 account gets its own provisional id. For repeated original ids, the
        // first mapping is the one references follow.
        if (copy->get_int(revision_key) == 1) {
            const int provisional = next_account++;
            if (!account_ids.contains(copy->get_int(account_key)))
                account_ids.insert(copy->get_int(account_key), provisional);
            copy->set(account_key, provisional);
        }
        m_pending->mdl_accounts.append(copy);
    }

    QHash<int, int> measurement_ids;
    QList<d_measurement*> copies;
    for (const d_measurement* m : measurements) {
        d_measurement* copy = detached_copy(m);
        if (copy->get_int(revision_key) == 1) {
            const int provisional = next_measurement++;
            if (!measurement_ids.contains(copy->get_int(measurement_key)))
                measurement_ids.insert(copy->get_int(measurement_key), provisional);
            copy->set(measurement_key, provisional);
        }
        copies.append(copy);
    }
    // A second pass, so every new measurement id is known before any revision refers to it,
    // wherever it stands in the list.
    for (d_measurement* copy : qAsConst(copies)) {
        const int account = copy->get_int(account_key);
        // With account 10 mapped to 5, a measurement of account 10 gets -5; one of account 7,
        // which this import does not bring, gets -7.
        copy->set(account_key, -account_ids.value(account, account));
        // Revisions (revision 2 and up) refer to their measurement by the negated provisional id,
        // or by the negation of their own id when this import has no revision 1 for it.
        if (copy->get_int(revision_key) >= 2) {
            const int id = copy->get_int(measurement_key);
            copy->set(measurement_key, -measurement_ids.value(id, id));
        }
        m_pending->mdl_measurements.append(copy);
    }

    for (const d_wtp* w : wtps)
        m_pending->mdl_wtps.append(detached_copy(w));
}

// --- cloud -------------------------------------------------------------------

void udbproxy::queue_on_worker(const char* slot, const QString& failure, QGenericArgument a0,
                               QGenericArgument a1, QGenericArgument a2)
{
    // Throws udb_ex_internal with the given text when there is no worker or the call cannot be
    // queued.
    if (!m_worker || !QMetaObject::invokeMethod(m_worker, slot, Qt::QueuedConnection, a0, a1, a2))
        throw udb_exception(udb_ex_internal, failure);
}

void udbproxy::register_account(const QString& email, const QString& passwd, bool syncup)
{
    queue_on_worker("cloud_register", QStringLiteral("udbproxy: failed to invoke() cloud_register()"),
                    Q_ARG(QString, email), Q_ARG(QString, passwd), Q_ARG(bool, syncup));
}

void udbproxy::login_account(const QString& email, const QString& passwd, bool syncup)
{
    queue_on_worker("cloud_login", QStringLiteral("udbproxy: failed to invoke() cloud_login()"),
                    Q_ARG(QString, email), Q_ARG(QString, passwd), Q_ARG(bool, syncup));
}

void udbproxy::disable_cloud()
{
    queue_on_worker("cloud_disable", QStringLiteral("udbproxy: failed to invoke() cloud_disable()"));
}

void udbproxy::check_for_updates()
{
    // Nothing is queued while the cloud is inactive or the proxy cannot be read.
    if (cloud_ready())
        queue_on_worker("cloud_resync", QStringLiteral("udbproxy: failed to invoke() cloud_resync()"));
}

bool udbproxy::cloud_ready() const { return readable() && m_worker && m_worker->is_cloud_active(); }

bool udbproxy::is_cloud_active() const { return cloud_ready(); }

QVariant udbproxy::current_option(const QString& key) const
{
    if (!readable())
        return QVariant();
    const QString key_column = QStringLiteral("key");
    auto find = [&](const udbcontainer* c, QVariant* value) {
        for (const d_option* o : c->mdl_options) {
            if (o->get_string(key_column) == key) {
                *value = o->get(QStringLiteral("value"));
                return true;
            }
        }
        return false;
    };
    QVariant value;
    // Newest first: pending writes, then handed-over batches whose options no refresh has shown
    // yet, newest hand-over first.
    if (find(m_pending, &value))
        return value;
    for (int i = m_handed_over.size() - 1; i >= 0; --i) {
        const handed_batch& h = m_handed_over.at(i);
        if ((h.unrefreshed & rm_options) && find(h.batch, &value))
            return value;
    }
    // The copy comes last; an option found nowhere gives an invalid QVariant.
    find(m_copy, &value);
    return value;
}

// --- writes the copy does not show yet ---------------------------------------

void udbproxy::keep_handed_over()
{
    auto* batch = new udbcontainer();
    // The pending serial moves with the records; pending goes back to 0 (never handed over) for
    // the next batch.
    batch->batch_serial = m_pending->batch_serial;
    batch->renumber_mark = m_renumber_mark;
    // Records change owner without being copied.
    m_pending->move_data_to(batch, rm_all);
    m_pending->batch_serial = 0;
    // The lists the batch touches are its unrefreshed lists.
    m_handed_over.append({batch, batch->get_repomask()});
}

void udbproxy::settle_handed_over(int refreshed)
{
    // Example: a batch with serial 4 and lists 6, with the worker's committed serial at 4, keeps 4
    // after a refresh of mask 2 and is deleted after a later refresh of mask 4.
    const quint64 settled = m_worker->committed_serial();
    for (auto it = m_handed_over.begin(); it != m_handed_over.end();) {
        if (it->batch->batch_serial <= settled)
            it->unrefreshed &= ~refreshed;
        if (it->unrefreshed == 0) {
            delete it->batch;
            it = m_handed_over.erase(it);
        } else {
            // Kept batches follow any renumbering, so their ids stay comparable with the refreshed
            // copy.
            it->batch->renumber_mark = m_worker->renumber(it->batch, it->batch->renumber_mark);
            ++it;
        }
    }
}

void udbproxy::drop_handed_over()
{
    for (const handed_batch& h : qAsConst(m_handed_over))
        delete h.batch;
    m_handed_over.clear();
}

namespace {

// The objects by id, built on first use.
template <class Q> class id_lookup
{
public:
    // Maps ids to objects on the first find. A repeated id keeps the last object inserted, and an
    // unknown id gives nullptr.
    id_lookup(QList<Q*> (udbqdata::*list)() const, int (Q::*id)() const)
        : m_list(list)
        , m_id(id)
    {
    }
    Q* find(const udbqdata* objects, int id)
    {
        if (!m_built) {
            for (Q* o : (objects->*m_list)())
                m_by_id.insert((o->*m_id)(), o);
            m_built = true;
        }
        return m_by_id.value(id);
    }

private:
    QList<Q*> (udbqdata::*m_list)() const;
    int (Q::*m_id)() const;
    QHash<int, Q*> m_by_id;
    bool m_built = false;
};

// Shows each revision of an existing record (edit or deletion) on its object,
// or the object's own record again with revert.
template <class R, class Q>
void show_revisions(const QList<R*>& records, const QString& id_key, const udbqdata* objects,
                    id_lookup<Q>& lookup, bool revert)
{
    const QString revision_key = QStringLiteral("revision_id");
    for (const R* r : records) {
        const int id = r->get_int(id_key);
        // Non-positive ids (provisional references) and revision 1 (new records) have no object to
        // show on.
        if (id <= 0 || r->get_int(revision_key) < 2)
            continue;
        if (Q* o = lookup.find(objects, id))
            o->show_values(revert ? o->get_data() : r);
    }
}

} // namespace

void udbproxy::show_unsettled_writes(bool revert)
{
    if (!m_objects)
        return;
    id_lookup<q_account> accounts(&udbqdata::get_accounts, &q_account::get_account_id);
    id_lookup<q_measurement> measurements(&udbqdata::get_measurements, &q_measurement::get_measurement_id);
    id_lookup<q_wtp> wtps(&udbqdata::get_wtps, &q_wtp::get_wtp_id);
    // the account and measurement objects of a copy still waiting for the
    // load's measurements are built, and shown, once it has taken them
    const int shown = m_copy && m_copy->pending_measurements ? rm_wtps : rm_all;
    // Lists a batch has already had refreshed are not shown again.
    auto show = [&](const udbcontainer* batch, int lists) {
        lists &= shown;
        if (lists & rm_accounts)
            show_revisions(batch->mdl_accounts, QStringLiteral("account_id"), m_objects, accounts, revert);
        if (lists & rm_measurements)
            show_revisions(batch->mdl_measurements, QStringLiteral("measurement_id"), m_objects,
                           measurements, revert);
        if (lists & rm_wtps)
            show_revisions(batch->mdl_wtps, QStringLiteral("wtp_id"), m_objects, wtps, revert);
    };
    // Batches in hand-over order, then the pending writes, so later writes show over earlier ones.
    for (const handed_batch& h : qAsConst(m_handed_over))
        show(h.batch, h.unrefreshed);
    if (m_pending)
        show(m_pending, rm_all);
}

void udbproxy::enter_backend_error()
{
    // a copy waiting for the load's measurements takes them, or is dropped
    // when they could not be read
    take_measurements();
    // what the worker will never store must not look stored
    show_unsettled_writes(true);
    drop_handed_over();
    m_last_error = backend_error();
    set_state(ups_backend_error);
}

QString udbproxy::cloud_account_name() const
{
    // An empty string while the cloud is not ready.
    return cloud_ready() ? current_option(QStringLiteral("var_cloud_account_email")).toString() : QString();
}

QDateTime udbproxy::get_last_update_check() const
{
    // The current time while the cloud is not ready.
    if (!cloud_ready())
        return QDateTime::currentDateTime();
    const qint64 secs = current_option(QStringLiteral("var_cloud_local_timestamp")).toLongLong();
    // The option holds seconds since the epoch; an absent option reads as 0, giving the epoch
    // itself.
    return QDateTime::fromSecsSinceEpoch(secs, Qt::LocalTime);
}

bool udbproxy::cloud_using_shared_account() const
{
    // A non-zero var_cloud_suid marks a shared account.
    return cloud_ready() && current_option(QStringLiteral("var_cloud_suid")).toInt() != 0;
}

QString udbproxy::get_current_shared_username() const
{
    return cloud_using_shared_account()
               ? current_option(QStringLiteral("var_cloud_shared_username")).toString()
               : QString();
}
