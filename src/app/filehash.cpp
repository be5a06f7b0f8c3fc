/*
 * Wraps an fh_worker thread that hashes a folder tree. It offers a blocking run() with a time
 * limit and a non-blocking run_async() whose result is passed on by done(). The worker's done() is
 * queued into this object's thread and emitted again from there. Destruction interrupts a running
 * walk and waits up to five seconds for it.
 */
#include "filehash.h"

#include "model/pacing.h"

#include <QtDebug>

filehash::filehash(QObject* parent, const QString& root, const std::vector<QString>& skip_dirs,
                   const std::vector<QString>& skip_files)
    : QObject(parent)
    , m_worker(root, skip_dirs, skip_files)
{
    // The signal is emitted on the worker thread, so queued delivery requires
    // std::vector<fileinfo> to be registered as a meta-type.
    connect(&m_worker, &fh_worker::done, this, &filehash::worker_done, Qt::QueuedConnection);
}

filehash::~filehash()
{
    if (m_worker.isRunning()) {
        m_worker.requestInterruption();
        if (!m_worker.wait(5000))
            qWarning() << "waiting for worker timeout!";
    }
}

void filehash::run_async()
{
    if (!m_worker.isRunning())
        m_worker.start(QThread::InheritPriority);
}

std::vector<fileinfo> filehash::run()
{
    m_worker.start(QThread::InheritPriority);
    // The wait lasts at most pacing::scaled(10000) milliseconds.
    if (!m_worker.wait(unsigned(pacing::scaled(10000)))) {
        // never copy a list that the worker is still writing: stop it first
        m_worker.requestInterruption();
        m_worker.wait();
        qWarning() << "file hashing took too long; returning the files hashed so far";
    }
    pacing::sleep_ms(200);
    return m_worker.get_result();
}

void filehash::worker_done(std::vector<fileinfo> files)
{
    emit done(files);
}
