#pragma once

#include "legacyfixture.h"
#include "support/legacycloudserver.h"
#include "support/legacycloudstate.h"
#include "support/memorycredentialstore.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace legacy {
class dbinterface;
class dbworker;
} // namespace legacy

// The legacy service beside a stateful loopback cloud server over pinned TLS:
// the facade and its worker on their threads, the server on its own, the
// credential store in memory, and a record of the facade's signals in order.
class legacycloudrig : public QObject
{
    Q_OBJECT

public:
    legacycloudrig();
    ~legacycloudrig() override;

    bool isValid() const { return m_valid; }
    legacycloudstate& state() { return *m_state; }
    legacycloudserver& server() { return *m_server; }
    memorycredentialstore& store() { return *m_store; }
    static legacy::dbinterface* facade();
    static legacy::dbworker* worker();

    // a fresh server state and empty customer tables and options, pointing at
    // the server; signals recorded from here on
    bool reset();
    // the cloud link active for user with that password, own data
    void activate(const QString& user = QStringLiteral("anna"), const QString& password = QStringLiteral("secret"));
    // runs f on the worker thread and waits for it
    static void on_worker(const std::function<void()>& f);

    // the facade's signals since the last reset or take, in order: "started",
    // "result 1 0", "login 0", "userdata", "shares", "synced" (or "synced 0")
    QStringList signals_seen() const { return m_signals; }
    QStringList take_signals();
    // waits until a result has come and the worker is idle
    bool wait_result(int timeout_ms = 20000);
    int results() const;

    // local rows (test thread's connection)
    static QList<quint32> ids(const QString& table);
    static QString value(const QString& sql);
    static QString option(const QString& key);

private:
    std::shared_ptr<memorycredentialstore> m_store;
    std::unique_ptr<legacyfixture> m_fx;
    std::unique_ptr<legacycloudserver> m_server;
    std::unique_ptr<legacycloudstate> m_state;
    // states replaced by reset(): the server thread may still be answering a
    // request with one, so they live as long as the server
    std::vector<std::unique_ptr<legacycloudstate>> m_retired_states;
    QStringList m_signals;
    bool m_valid = false;
};
