/*
 * Turns each asynchronous QKeychain job into a blocking call. write, read and remove each hand run
 * a factory that builds the matching job. run queues that factory onto the private thread through
 * m_context, where the job starts and answers through a shared promise. The caller waits on the
 * future for at most the time-out and maps the job's error to a result.
 */
#include "keychaincredentialstore.h"

#include <qt5keychain/keychain.h>

#include <QDebug>
#include <QMetaObject>

#include <chrono>
#include <future>

namespace {

// What a finished job reported, carried from the key-ring thread to the waiting caller through the
// promise.
struct job_outcome
{
    QKeychain::Error error = QKeychain::OtherError;
    QString text;
};

// Any error other than NoError and EntryNotFound becomes unavailable.
credentialstore::result to_result(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return credentialstore::result::ok;
    case QKeychain::EntryNotFound:
        return credentialstore::result::not_found;
    default:
        return credentialstore::result::unavailable;
    }
}

} // namespace

keychaincredentialstore::keychaincredentialstore(const QString& service, int timeout_ms)
    : m_service(service)
    , m_timeout_ms(timeout_ms)
    , m_context(new QObject())
{
    m_thread.setObjectName(QStringLiteral("keychain"));
    // Jobs are created as children of m_context, so they and their finished signals are handled on
    // the key-ring thread rather than the caller's.
    m_context->moveToThread(&m_thread);
    m_thread.start();
}

keychaincredentialstore::~keychaincredentialstore()
{
    // The thread is stopped and joined before m_context is deleted, so the context is not
    // destroyed while its thread may still be running it.
    m_thread.quit();
    m_thread.wait();
    delete m_context; // with any job that never finished
}

credentialstore::result keychaincredentialstore::run(
    const std::function<QKeychain::Job*(QObject*)>& make, QString* secret)
{
    // Shared because the finished handler can outlive this call: after a time-out it still sets a
    // value that nobody reads.
    auto promise = std::make_shared<std::promise<job_outcome>>();
    std::future<job_outcome> future = promise->get_future();
    QObject* context = m_context;
    // invokeMethod returns false when it cannot queue the call, and that case becomes unavailable.
    const bool queued = QMetaObject::invokeMethod(
        context,
        [make, promise, context] {
            QKeychain::Job* job = make(context);
            job->setInsecureFallback(false);
            job->setAutoDelete(true);
            QObject::connect(job, &QKeychain::Job::finished, [promise](QKeychain::Job* j) {
                job_outcome o;
                o.error = j->error();
                // Only a read job carries text; write and delete jobs leave o.text empty.
                if (auto* r = qobject_cast<QKeychain::ReadPasswordJob*>(j))
                    o.text = r->textData();
                promise->set_value(o);
            });
            job->start();
        },
        Qt::QueuedConnection);
    if (!queued)
        return result::unavailable;
    // With the default of 10000 ms, a key ring that still has not answered after ten seconds
    // yields unavailable; the job keeps running and its late answer is dropped.
    if (future.wait_for(std::chrono::milliseconds(m_timeout_ms)) != std::future_status::ready) {
        qWarning() << "keychaincredentialstore: the key ring did not answer";
        return result::unavailable;
    }
    const job_outcome o = future.get();
    if (o.error != QKeychain::NoError && o.error != QKeychain::EntryNotFound)
        qWarning() << "keychaincredentialstore: key ring error" << int(o.error);
    // A not_found read leaves *secret as it was.
    if (secret && o.error == QKeychain::NoError)
        *secret = o.text;
    return to_result(o.error);
}

credentialstore::result keychaincredentialstore::write(const QString& name, const QString& secret)
{
    const QString service = m_service;
    return run(
        [service, name, secret](QObject* parent) {
            auto* job = new QKeychain::WritePasswordJob(service, parent);
            job->setKey(name);
            job->setTextData(secret);
            return job;
        },
        nullptr);
}

credentialstore::result keychaincredentialstore::read(const QString& name, QString* secret)
{
    const QString service = m_service;
    return run(
        [service, name](QObject* parent) {
            auto* job = new QKeychain::ReadPasswordJob(service, parent);
            job->setKey(name);
            return job;
        },
        secret);
}

credentialstore::result keychaincredentialstore::remove(const QString& name)
{
    const QString service = m_service;
    return run(
        [service, name](QObject* parent) {
            auto* job = new QKeychain::DeletePasswordJob(service, parent);
            job->setKey(name);
            return job;
        },
        nullptr);
}
