#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

class d_account;
class d_measurement;
class d_option;
class d_wtp;
class udbbackend;
class udbcontainer;
class udbproxy;

// Complete records (every column set) as the screens and imports make them.
namespace udbrecords {
d_account* account(int id, int revision, const QString& forename, const QString& surname,
                   int delete_state = 0, qint64 revision_time = 1600000000);
d_measurement* measurement(int id, int revision, int account_id, qint64 timestamp = 1600000000,
                           int scenario_id = 421, int delete_state = 0);
d_option* option(const QString& key, const QVariant& value);
// a product: 1 mg lowers the value of the group by 0.5 in 10 m³
d_wtp* wtp(int id, int revision, const QString& name, int group_id, int effect = 1, int delete_state = 0);
} // namespace udbrecords

// A running user-database service with its worker thread and a database file
// in a temporary folder. Writes files only while the worker holds none open.
class udbworkerfixture
{
public:
    udbworkerfixture();
    ~udbworkerfixture();

    QString path() const { return m_dir.filePath(QStringLiteral("udb.sqlite")); }
    udbbackend* backend() const;
    // writes the container into a new file at path() (before the worker opens it)
    void write_file(udbcontainer* content) const;
    // the main thread's proxy, bound and loaded from path() (an empty file when
    // there is none yet), the worker's load ended; false on timeout
    bool load_main_proxy();
    // runs f on the worker thread and waits for it
    void on_worker(const std::function<void()>& f) const;
    // waits until the worker has ended the load (its measurements follow
    // the ready state) and every call queued before
    void wait_for_load() const;

private:
    QTemporaryDir m_dir;
};

// A thread with its own event loop and user-database proxy.
class proxythread
{
public:
    proxythread();
    ~proxythread();
    // runs f on the thread and waits for it
    void run(const std::function<void()>& f);
    // the thread's proxy (only to be used inside run())
    udbproxy* proxy() const { return m_proxy; }
    QObject* context() const { return m_context; }

private:
    QThread m_thread;
    QObject* m_context;
    udbproxy* m_proxy = nullptr;
};

// polls cond while processing events, up to timeout_ms
bool wait_until(const std::function<bool()>& cond, int timeout_ms = 5000);
