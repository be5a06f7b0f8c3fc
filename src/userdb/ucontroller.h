#pragma once

#include <QString>
#include <QThreadStorage>
#include <QVariant>

class QThread;
class udbbackend;
class udbproxy;

// The user-database service: a process-wide singleton that owns the worker
// thread "udbbackend" and its worker, hands every thread its own proxy and
// answers the few questions asked before the worker has loaded anything.
class ucontroller
{
public:
    static void initialize();
    static void shutdown();
    // Hands the calling thread's pending changes to the worker, lets the worker
    // commit every batch it was handed or keeps, then stops it (the application's
    // quit path).
    static void flush_and_stop();
    static udbbackend* get_backend();
    // the calling thread's proxy, created on the first call
    static udbproxy* udb();
    // deletes the calling thread's proxy
    static void exit();

    static QVariant get_saved_option(const QString& path, const QString& key);
    static QString get_language_code(int id);
    static QString get_language_name(int id);
    static QString get_version();

private:
    ucontroller();
    ~ucontroller();
    // waits up to 5000 ms for the worker thread to end, then terminates it
    void stop_thread();

    QThread* m_thread;
    udbbackend* m_backend;

    static ucontroller* s_instance;
    static QThreadStorage<udbproxy*> s_proxies;
};

// The calling thread's proxy; throws udb_exception kind 7 when it has none.
udbproxy* UDB();
