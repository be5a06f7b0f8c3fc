/*
 * The chemistry service as a process-wide singleton. initialize() builds one controller whose
 * constructor moves a cdbloader onto a new QThread and starts it, and shutdown() deletes the
 * controller, which stops the thread. Each thread's cdbproxy lives in a QThreadStorage: cdb()
 * creates it on first use and exit() drops it. The embedded database is extracted in two steps:
 * stage_database copies and flushes it into a QSaveFile, and commit_database renames that file
 * over the target.
 */
#include "ccontroller.h"

#include "cdb_exception.h"
#include "cdbloader.h"
#include "cdbproxy.h"
#include "common/logcategories.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QThread>

ccontroller* ccontroller::p_instance = nullptr;
QThreadStorage<cdbproxy*> ccontroller::cproxycache;

namespace {

const char* const resource_path = ":/db/db/chemistry.sqlite";
constexpr qint64 block_size = 2048;
constexpr unsigned long quit_wait_ms = 5000;
constexpr unsigned long terminate_wait_ms = 2000;

} // namespace

ccontroller::ccontroller()
    : thread(new QThread)
    , loader(new cdbloader)
{
    loader->moveToThread(thread);
    // The destructor never deletes the loader; it is freed through deleteLater once the thread has
    // finished.
    QObject::connect(thread, &QThread::finished, loader, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}

ccontroller::~ccontroller()
{
    if (thread->isRunning()) {
        thread->quit();
        // The destructor asks the event loop to quit and waits up to 5000 ms. Only on a timeout
        // does it terminate the thread and wait another 2000 ms.
        if (!thread->wait(quit_wait_ms)) {
            qCritical() << "CCTRL: Worker thread timeout";
            thread->terminate();
            thread->wait(terminate_wait_ms);
        }
    }
    delete thread;
}

void ccontroller::initialize()
{
    // shutdown() clears p_instance, so initialize() may be called again after it.
    if (p_instance)
        throw cdb_exception("cctrlstatic already instantiated", cdb_ex_service);
    p_instance = new ccontroller;
}

void ccontroller::shutdown()
{
    delete p_instance;
    p_instance = nullptr;
}

cdbloader* ccontroller::get_loader()
{
    // Null before initialize() and after shutdown().
    return p_instance ? p_instance->loader : nullptr;
}

cdbproxy* ccontroller::cdb()
{
    // Each thread gets its own proxy; QThreadStorage deletes a thread's stored proxy when that
    // thread ends.
    if (!cproxycache.hasLocalData())
        cproxycache.setLocalData(new cdbproxy);
    return cproxycache.localData();
}

void ccontroller::exit()
{
    if (cproxycache.hasLocalData())
        cproxycache.setLocalData(nullptr); // deletes the old proxy
    qCDebug(lc_chemdb) << "cproxycache.hasLocalData()" << cproxycache.hasLocalData();
}

bool ccontroller::extract_database(const QString& path)
{
    if (QFile::exists(path))
        qCDebug(lc_chemdb) << "removing previous database";
    // Any file already at path stays untouched until the commit renames the staged copy over it. A
    // null result replaces nothing.
    const std::unique_ptr<QSaveFile> staged = stage_database(path);
    return staged && commit_database(*staged);
}

bool ccontroller::commit_database(QSaveFile& staged)
{
    if (staged.commit())
        return true;
    qCritical() << "QRC CDB COPY ERROR";
    return false;
}

std::unique_ptr<QSaveFile> ccontroller::stage_database(const QString& path)
{
    auto target = std::make_unique<QSaveFile>(path);
    if (!target->open(QIODevice::WriteOnly)) {
        qCritical() << "FAILED TO TRUNCATE NEW CDB FILE";
        return nullptr;
    }
    QFile source(QString::fromLatin1(resource_path));
    if (!source.open(QIODevice::ReadOnly)) {
        qCritical() << "FAILED TO OPEN QRC CDB FILE";
        return nullptr; // the temporary file is discarded
    }
    // The copy runs in 2048-byte blocks. A read of 0 ends it, and a failed read or a short write
    // aborts it. Returning null destroys the uncommitted QSaveFile, which discards its temporary
    // file.
    char block[block_size];
    for (;;) {
        const qint64 got = source.read(block, block_size);
        if (got == 0)
            break;
        if (got < 0 || target->write(block, got) != got) {
            qCritical() << "QRC CDB COPY ERROR";
            return nullptr;
        }
    }
    // A short write (a full disk, a file-size limit) shows only in the flush:
    // the commit alone would rename a truncated copy into place.
    if (!target->flush()) {
        qCritical() << "QRC CDB COPY ERROR";
        return nullptr;
    }
    return target;
}

// Wraps ccontroller::cdb() and turns a null proxy into a cdb_exception of type cdb_ex_service.
cdbproxy* CDB()
{
    cdbproxy* proxy = ccontroller::cdb();
    if (!proxy)
        throw cdb_exception("CDB proxy not initalized", cdb_ex_service);
    return proxy;
}
