#pragma once

#include <QString>
#include <QThreadStorage>

#include <memory>

class QSaveFile;
class QThread;
class cdbloader;
class cdbproxy;

// The chemistry service: extracts the chemistry database, runs the loader on
// a thread of its own and gives every thread its own proxy.
class ccontroller
{
public:
    // Creates the service and starts the loader thread; a second call throws
    // cdb_exception (type 5).
    static void initialize();
    static void shutdown();
    static cdbloader* get_loader();
    // the calling thread's proxy, created on first use
    static cdbproxy* cdb();
    // drops the calling thread's proxy; a later CDB() creates a new one
    static void exit();
    // Writes the embedded chemistry database to path, replacing any file there.
    // The copy goes to a temporary file beside path that is renamed over it
    // only when complete, so a failure never leaves a partial or stale file.
    static bool extract_database(const QString& path);
    // The first half of extract_database: the whole copy, written and flushed
    // to the temporary file, which goes in place with commit(). Null on
    // failure, with nothing left behind.
    static std::unique_ptr<QSaveFile> stage_database(const QString& path);
    static bool commit_database(QSaveFile& staged);

private:
    ccontroller();
    ~ccontroller();
    ccontroller(const ccontroller&) = delete;
    ccontroller& operator=(const ccontroller&) = delete;

    QThread* thread;
    cdbloader* loader;

    static ccontroller* p_instance;
    static QThreadStorage<cdbproxy*> cproxycache;
};

// The calling thread's chemistry proxy; call proxy_init once per thread.
cdbproxy* CDB();
