// The facade's forwarders to the worker's timers, cloud operations and data
// changes. A queued forwarder returns at once; a blocking one waits for the
// worker slot. Discarding forwarders drop the pending result first, so that a
// following wait_for_operation waits for this operation's report.
#include "dbinterface.h"

#include "legacy/dbworker.h"

namespace legacy {
namespace {

// Runs f later in the worker's own thread through its event loop; f is moved into the queued call,
// so every value it captures must be captured by copy, because the caller's stack may be gone when
// f runs.
template <typename F>
void queued(dbworker* w, F f)
{
    QMetaObject::invokeMethod(w, std::move(f), Qt::QueuedConnection);
}

// Waits until f has finished in the worker's thread, so anything f does is complete when this
// returns. It must never be called from the worker's own thread, where the wait would never end.
template <typename F>
void blocking(dbworker* w, F f)
{
    QMetaObject::invokeMethod(w, std::move(f), Qt::BlockingQueuedConnection);
}

} // namespace

void dbinterface::stop_timers()
{
    // Blocking, so no timer of the worker fires once this returns; callers that rewrite the
    // database rely on that.
    blocking(m_worker, [w = m_worker] { w->set_timers(false); });
}

void dbinterface::reset_timers()
{
    // Blocking like stop_timers; start() also restarts a running timer, so each interval counts
    // again from this call.
    blocking(m_worker, [w = m_worker] { w->set_timers(true); });
}

void dbinterface::init_customer_db_check()
{
    blocking(m_worker, [w = m_worker] { w->init_customer_db(); });
}

void dbinterface::check_for_updates()
{
    // The pending result is dropped here, in the caller's thread, before the worker can report;
    // the reverse order could drop this operation's own report.
    reset_result();
    queued(m_worker, [w = m_worker] { w->check_for_updates(); });
}

void dbinterface::register_cloud_account(const QString& username, const QString& passwd, bool syncup)
{
    reset_result();
    // The name and password are copied into the call, as the caller's references need not outlive
    // it.
    queued(m_worker, [w = m_worker, username, passwd, syncup] { w->register_cloud_account(username, passwd, syncup); });
}

void dbinterface::login_cloud_account(const QString& username, const QString& passwd, bool syncup)
{
    reset_result();
    queued(m_worker, [w = m_worker, username, passwd, syncup] { w->login_cloud_account(username, passwd, syncup); });
}

void dbinterface::disable_cloud()
{
    reset_result();
    blocking(m_worker, [w = m_worker] { w->disable_cloud(); });
}

void dbinterface::share_data(const QString& username, share_type level)
{
    reset_result();
    queued(m_worker, [w = m_worker, username, level] { w->share_data(username, level); });
}

void dbinterface::select_shared_account(const QString& username)
{
    reset_result();
    queued(m_worker, [w = m_worker, username] { w->select_shared_account(username); });
}

void dbinterface::addAccount(const std::shared_ptr<account>& a)
{
    reset_result();
    queued(m_worker, [w = m_worker, a] { w->addAccount(a); });
}

void dbinterface::delAccounts(const QList<std::shared_ptr<account>>& accounts)
{
    reset_result();
    queued(m_worker, [w = m_worker, accounts] { w->delAccounts(accounts); });
}

// Wraps the single account in a one-element list, so one worker path serves both calls and the
// result is reset once, in delAccounts.
void dbinterface::delAccount(const std::shared_ptr<account>& a)
{
    delAccounts({a});
}

void dbinterface::edtAccount(const std::shared_ptr<account>& a)
{
    reset_result();
    queued(m_worker, [w = m_worker, a] { w->edtAccount(a); });
}

void dbinterface::addMeasure(const std::shared_ptr<measurement>& m)
{
    reset_result();
    queued(m_worker, [w = m_worker, m] { w->addMeasure(m); });
}

void dbinterface::delMeasures(const QList<std::shared_ptr<measurement>>& measurements)
{
    reset_result();
    queued(m_worker, [w = m_worker, measurements] { w->delMeasures(measurements); });
}

// Same single-item wrapping as delAccount, for a measurement.
void dbinterface::delMeasure(const std::shared_ptr<measurement>& m)
{
    delMeasures({m});
}

void dbinterface::edtMeasure(const std::shared_ptr<measurement>& m)
{
    reset_result();
    queued(m_worker, [w = m_worker, m] { w->edtMeasure(m); });
}

void dbinterface::edtMeasures(const QList<std::shared_ptr<measurement>>& measurements)
{
    reset_result();
    queued(m_worker, [w = m_worker, measurements] { w->edtMeasures(measurements); });
}

void dbinterface::addUserchem(const std::shared_ptr<user_chemical>& uc)
{
    reset_result();
    queued(m_worker, [w = m_worker, uc] { w->addUserchem(uc); });
}

void dbinterface::delUserchem(const std::shared_ptr<user_chemical>& uc)
{
    reset_result();
    queued(m_worker, [w = m_worker, uc] { w->delUserchem(uc); });
}

void dbinterface::edtUserchem(const std::shared_ptr<user_chemical>& uc)
{
    reset_result();
    queued(m_worker, [w = m_worker, uc] { w->edtUserchem(uc); });
}

} // namespace legacy
