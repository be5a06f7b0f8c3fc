/*
 * Builds complete user-database records for tests and runs the user-database service around a
 * SQLite file in a temporary folder. The fixture initializes the controller on construction and
 * flushes and stops it on destruction. load_main_proxy() binds the main thread's proxy to the
 * file, polls for the ready state, then drains the worker's queue. on_worker() and proxythread
 * hand functions to another thread with blocking queued calls, so what those functions write can
 * be read once the call returns.
 */
#include "udbworkerfixture.h"

#include "app/metatypes.h"
#include "userdb/d_account.h"
#include "userdb/d_measurement.h"
#include "userdb/d_option.h"
#include "userdb/d_wtp.h"
#include "userdb/ucontroller.h"
#include "userdb/udbbackend.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"
#include "userdb/udbsqlite.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

namespace udbrecords {

d_account* account(int id, int revision, const QString& forename, const QString& surname,
                   int delete_state, qint64 revision_time)
{
    auto* a = new d_account();
    // Every key is first set to an empty string so no column stays unset; the calls below then
    // overwrite the ones the tests rely on.
    for (const QString& k : a->keys())
        a->set(k, QStringLiteral(""));
    a->set(QStringLiteral("account_id"), id);
    a->set(QStringLiteral("revision_id"), revision);
    a->set(QStringLiteral("revision_time"), revision_time);
    a->set(QStringLiteral("delete_state"), delete_state);
    a->set(QStringLiteral("sync_state"), 0);
    a->set(QStringLiteral("volume"), 50.0);
    a->set(QStringLiteral("forename"), forename);
    a->set(QStringLiteral("surname"), surname);
    return a;
}

d_measurement* measurement(int id, int revision, int account_id, qint64 timestamp, int scenario_id,
                           int delete_state)
{
    auto* m = new d_measurement();
    for (const QString& k : m->keys())
        m->set(k, QStringLiteral(""));
    m->set(QStringLiteral("measurement_id"), id);
    m->set(QStringLiteral("revision_id"), revision);
    m->set(QStringLiteral("revision_time"), qint64(1600000000));
    m->set(QStringLiteral("delete_state"), delete_state);
    m->set(QStringLiteral("sync_state"), 0);
    m->set(QStringLiteral("account_id"), account_id);
    m->set(QStringLiteral("timestamp"), timestamp);
    m->set(QStringLiteral("device_type"), 0);
    m->set(QStringLiteral("scenario_id"), scenario_id);
    m->set(QStringLiteral("parameter_id"), 7);
    m->set(QStringLiteral("value"), 7.2);
    m->set(QStringLiteral("idealrange_low"), 7.0);
    m->set(QStringLiteral("idealrange_high"), 7.6);
    return m;
}

d_option* option(const QString& key, const QVariant& value)
{
    auto* o = new d_option();
    o->set(QStringLiteral("key"), key);
    o->set(QStringLiteral("value"), value);
    return o;
}

d_wtp* wtp(int id, int revision, const QString& name, int group_id, int effect, int delete_state)
{
    // Unlike account() and measurement(), there is no blanking loop here, so only the columns set
    // below have values.
    auto* w = new d_wtp();
    w->set(QStringLiteral("wtp_id"), id);
    w->set(QStringLiteral("revision_id"), revision);
    w->set(QStringLiteral("revision_time"), qint64(1600000000));
    w->set(QStringLiteral("revision_comment"), QStringLiteral(""));
    w->set(QStringLiteral("delete_state"), delete_state);
    w->set(QStringLiteral("sync_state"), 0);
    w->set(QStringLiteral("group_id"), group_id);
    w->set(QStringLiteral("product_name"), name);
    w->set(QStringLiteral("product_effect"), effect);
    w->set(QStringLiteral("product_type"), 0);
    w->set(QStringLiteral("product_amount"), 1.0);
    w->set(QStringLiteral("unit_id"), 1);
    w->set(QStringLiteral("product_change"), 0.5);
    w->set(QStringLiteral("product_change_amount"), 10.0);
    w->set(QStringLiteral("product_change_unit"), 1);
    return w;
}

} // namespace udbrecords

bool wait_until(const std::function<bool()>& cond, int timeout_ms)
{
    QElapsedTimer t;
    t.start();
    // The condition is tested before any timing, so one that is already true returns at once. Each
    // failed round processes events for up to 5 ms and sleeps 1 ms, and the time-out is checked
    // only after a failed test.
    while (!cond()) {
        if (t.elapsed() > timeout_ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QTest::qSleep(1);
    }
    return true;
}

udbworkerfixture::udbworkerfixture()
{
    register_metatypes();
    ucontroller::initialize();
}

udbworkerfixture::~udbworkerfixture()
{
    // stops as the application does: every batch handed over or still pending
    // here is committed (and freed) before the worker's thread ends
    ucontroller::flush_and_stop();
    ucontroller::exit();
}

udbbackend* udbworkerfixture::backend() const { return ucontroller::get_backend(); }

void udbworkerfixture::write_file(udbcontainer* content) const
{
    udbcontainer store;
    udbsqlite sql(&store, path(), true);
    sql.write_data(content);
}

bool udbworkerfixture::load_main_proxy()
{
    if (!QFile::exists(path())) {
        udbcontainer empty;
        write_file(&empty);
    }
    // proxy_init() precedes source_sqlite(). Polling stops at ups_ready or after the default 5000
    // ms, and on time-out false is returned without waiting on the worker.
    udbproxy* proxy = UDB();
    proxy->proxy_init();
    proxy->source_sqlite(path());
    if (!wait_until([proxy] { return proxy->state() == udbproxy::ups_ready; }))
        return false;
    wait_for_load();
    return true;
}

void udbworkerfixture::wait_for_load() const
{
    // An empty function queued to the backend's thread returns only after everything queued there
    // before it has run.
    on_worker([] {});
}

void udbworkerfixture::on_worker(const std::function<void()>& f) const
{
    // The call must come from a thread other than the backend's. f's writes are visible to the
    // caller once this returns.
    QMetaObject::invokeMethod(backend(), f, Qt::BlockingQueuedConnection);
}

proxythread::proxythread()
    : m_context(new QObject())
{
    // The context is moved before start(), so every run() executes on m_thread. UDB() and
    // proxy_init() are therefore called on that thread, and m_proxy, written there, is readable
    // once run() returns.
    m_context->moveToThread(&m_thread);
    m_thread.start();
    run([this] {
        m_proxy = UDB();
        m_proxy->proxy_init();
    });
}

proxythread::~proxythread()
{
    // The controller is exited on the proxy's own thread before its loop stops. The context has no
    // parent and is deleted only after wait().
    run([] { ucontroller::exit(); });
    m_thread.quit();
    m_thread.wait();
    delete m_context;
}

void proxythread::run(const std::function<void()>& f)
{
    QMetaObject::invokeMethod(m_context, f, Qt::BlockingQueuedConnection);
}
