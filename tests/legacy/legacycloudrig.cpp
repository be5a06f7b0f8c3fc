/*
 * Runs the legacy facade against a loopback cloud server for tests. The constructor installs an
 * in-memory credential store, builds the database fixture, starts the server, pins its certificate
 * in the current connection settings and records the facade's cloud signals as short strings.
 * reset() swaps in a fresh server state, empties the customer tables and points the worker's
 * options at the server's port; tests then call activate, trigger work and use wait_result or
 * take_signals. To catch up with the worker thread, the rig runs an empty blocking call on it and
 * then processes events on the test thread, so that queued signals reach m_signals.
 */
#include "legacycloudrig.h"

#include "legacy/dbconnections.h"
#include "legacy/dbinterface.h"
#include "legacy/dbworker.h"
#include "legacy/protocol/cloudconnectionsettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTest>

using namespace legacy;

legacycloudrig::legacycloudrig()
{
    m_store = std::make_shared<memorycredentialstore>();
    credentialstore::install(m_store);
    m_fx = std::make_unique<legacyfixture>();
    m_server = std::make_unique<legacycloudserver>();
    m_state = std::make_unique<legacycloudstate>();
    // On failure m_valid stays false and no signal is connected, so callers must check isValid().
    if (!m_fx->isValid() || !m_server->start())
        return;
    m_server->set_state(m_state.get());
    cloudconnectionsettings s;
    s.pinned_certificate = m_server->certificate();
    s.timeout_ms = 5000;
    // Each connection uses the pinned certificate and a 5000 ms timeout until the destructor
    // restores the defaults.
    cloudconnectionsettings::set_current(s);
    dbinterface* f = facade();
    // With this as context, each lambda runs on the rig's thread and arrives as a queued call when
    // emitted elsewhere, which is why readers process events first.
    connect(f, &dbinterface::on_cloud_operation_started, this, [this] { m_signals << QStringLiteral("started"); });
    connect(f, &dbinterface::on_cloud_result, this, [this](cloud_result c) {
        // A result of 1 with kind 0 is recorded as "result 1 0".
        m_signals << QStringLiteral("result %1 %2").arg(c.result).arg(int(c.kind));
    });
    connect(f, qOverload<bool>(&dbinterface::on_cloud_login_state), this,
            [this](bool on) { m_signals << QStringLiteral("login %1").arg(on ? 1 : 0); });
    connect(f, &dbinterface::userdata_updated, this, [this] { m_signals << QStringLiteral("userdata"); });
    connect(f, &dbinterface::on_cloud_shares_updated, this, [this] { m_signals << QStringLiteral("shares"); });
    connect(f, &dbinterface::on_cloud_synchronized, this, [this](uint when) {
        // A zero timestamp is recorded as "synced 0".
        m_signals << (when ? QStringLiteral("synced") : QStringLiteral("synced 0"));
    });
    m_valid = true;
}

legacycloudrig::~legacycloudrig()
{
    m_fx.reset();
    // The server is stopped here, before m_state and m_retired_states are destroyed as members, so
    // no request can still be using a state.
    m_server.reset();
    // Restores the default settings and removes the store so later tests start without them.
    cloudconnectionsettings::set_current(cloudconnectionsettings());
    credentialstore::install(nullptr);
}

dbinterface* legacycloudrig::facade()
{
    return dbinterface::instance();
}

dbworker* legacycloudrig::worker()
{
    return dbinterface::instance()->worker();
}

void legacycloudrig::on_worker(const std::function<void()>& f)
{
    // The caller blocks until f returns; calling this from the worker thread itself would
    // deadlock.
    QMetaObject::invokeMethod(worker(), f, Qt::BlockingQueuedConnection);
}

bool legacycloudrig::reset()
{
    // The empty call waits for work already queued on the worker, and processEvents delivers the
    // signals that work emitted.
    on_worker([] {});
    QCoreApplication::processEvents();
    auto fresh = std::make_unique<legacycloudstate>();
    // The server switches to the fresh state before the old one is retired; the old one is kept
    // alive rather than freed.
    m_server->set_state(fresh.get());
    m_retired_states.push_back(std::move(m_state));
    m_state = std::move(fresh);
    m_store->clear();
    // Returns false at the first DELETE that fails; the later tables are then left as they were.
    const bool ok = legacyfixture::exec(QStringLiteral("customer"),
                                        QStringLiteral("DELETE FROM options;\nDELETE FROM accounts;\n"
                                                       "DELETE FROM measurements;\nDELETE FROM cloud_accounts;\n"
                                                       "DELETE FROM user_chemicals;\n"));
    const quint16 port = m_server->port();
    // The port is captured by value because the lambda runs on the worker thread.
    on_worker([port] {
        worker()->set_option(QStringLiteral("cloud_host"), QStringLiteral("127.0.0.1"));
        worker()->set_optioni(QStringLiteral("cloud_port"), port);
    });
    QCoreApplication::processEvents();
    // Cleared after the option writes are processed, so their signals are not recorded.
    m_signals.clear();
    facade()->reset_result();
    return ok;
}

void legacycloudrig::activate(const QString& user, const QString& password)
{
    on_worker([user, password] {
        dbworker* w = worker();
        w->set_var_cloud_username(user);
        // The worker is given the SHA-256 hex of the password, not the password itself.
        w->set_var_cloud_passwd(dbworker::sha256_hex(password));
        w->set_var_cloud_active(true);
    });
}

QStringList legacycloudrig::take_signals()
{
    on_worker([] {});
    QCoreApplication::processEvents();
    const QStringList s = m_signals;
    m_signals.clear();
    return s;
}

int legacycloudrig::results() const
{
    // Counts recorded entries containing "result ", one for each on_cloud_result.
    return int(m_signals.filter(QStringLiteral("result ")).size());
}

bool legacycloudrig::wait_result(int timeout_ms)
{
    const int before = results();
    QElapsedTimer clock;
    clock.start();
    // Polls in 20 ms slices until a new result is recorded or timeout_ms passes, for example 20000
    // ms by default.
    while (results() == before && clock.elapsed() < timeout_ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Drains the worker even after a result, so signals emitted after it are also recorded.
    on_worker([] {});
    QCoreApplication::processEvents();
    return results() > before;
}

QList<quint32> legacycloudrig::ids(const QString& table)
{
    QSqlQuery q(dbconnections::database(QStringLiteral("customer")));
    // The table name is spliced into the SQL text, not bound.
    q.exec(QStringLiteral("SELECT id FROM %1 ORDER BY id").arg(table));
    QList<quint32> out;
    while (q.next())
        out << q.value(0).toUInt();
    return out;
}

QString legacycloudrig::value(const QString& sql)
{
    QSqlQuery q(dbconnections::database(QStringLiteral("customer")));
    if (!q.exec(sql) || !q.next())
        return QStringLiteral("<none>");
    return q.value(0).toString();
}

QString legacycloudrig::option(const QString& key)
{
    return legacyfixture::option_row(key);
}
