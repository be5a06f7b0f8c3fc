/*
 * Owns the user database's worker thread and its backend, and hands each calling thread its own
 * proxy. initialize creates the single instance and starts the thread, which calls the backend's
 * thread_init on start. flush_and_stop flushes the calling thread's proxy, queues the backend's
 * final flush, waits a bounded time and then deletes the instance. UDB and udb give the current
 * thread's proxy, made on first use; exit deletes it. Language codes and names come from a fixed
 * table.
 */
#include "ucontroller.h"

#include "udb_exception.h"
#include "udbbackend.h"
#include "udbcontainer.h"
#include "udbproxy.h"
#include "udbsqlite.h"

#include <QDebug>
#include <QMetaType>
#include <QThread>

namespace {

struct language
{
    const char* code;
    const char* name;
};

// indexed by the application language id
const language languages[] = {
    {"en", "English"}, {"en", "English"},    {"de", "German"},    {"ru", "Russian"},
    {"fr", "French"},  {"zh", "Chinese"},    {"he", "Hebrew"},    {"es", "Spanish"},
    {"pl", "Polish"},  {"tr", "Turkish"},    {"it", "Italian"},   {"no", "Norwegian"},
    {"nl", "Dutch"},   {"el", "Greek"},      {"ar", "Arabic"},    {"fa", "Persian"},
    {"pt", "Portuguese"}, {"ro", "Romanian"}, {"br", "Brazilian"}, {"sk", "Slovak"},
    {"cz", "Czech"},   {"se", "Swedish"},    {"id", "Indonesian"}, {"hu", "Hungarian"},
    {"ja", "Japanese"}, {"dk", "Danish"},    {"th", "Thai"},
};

const language& language_of(int id)
{
    const auto index = static_cast<unsigned>(id);
    // Casting to unsigned sends negative ids past the end too, so -1 and any id of 27 or more fall
    // back to entry 0.
    return index < sizeof(languages) / sizeof(languages[0]) ? languages[index] : languages[0];
}

} // namespace

ucontroller* ucontroller::s_instance = nullptr;
QThreadStorage<udbproxy*> ucontroller::s_proxies;

ucontroller::ucontroller()
    : m_thread(new QThread())
    , m_backend(new udbbackend())
{
    m_thread->setObjectName(QStringLiteral("udbbackend"));
    // The backend is moved before the thread starts, so thread_init already runs on the worker.
    m_backend->moveToThread(m_thread);
    QObject::connect(m_thread, &QThread::started, m_backend, &udbbackend::thread_init);
    // the worker is deleted on its own thread as the thread ends
    QObject::connect(m_thread, &QThread::finished, m_backend, &QObject::deleteLater,
                     Qt::DirectConnection);
}

ucontroller::~ucontroller()
{
    if (m_thread->isRunning())
        m_thread->quit();
    stop_thread();
    delete m_thread;
}

void ucontroller::stop_thread()
{
    // Waits up to 5 seconds, then terminates the thread and waits 2 seconds more.
    if (m_thread->isRunning() && !m_thread->wait(5000)) {
        qCritical() << "UCTRL: Worker thread timeout";
        m_thread->terminate();
        m_thread->wait(2000);
    }
}

void ucontroller::initialize()
{
    if (s_instance)
        throw udb_exception(udb_ex_internal, QStringLiteral("uctrlstatic already instantiated"));
    // Registered so udbcontainer pointers can travel through queued connections across threads.
    qRegisterMetaType<udbcontainer*>("udbcontainer*");
    s_instance = new ucontroller();
    s_instance->m_thread->start(QThread::InheritPriority);
}

void ucontroller::shutdown()
{
    delete s_instance;
    s_instance = nullptr;
}

void ucontroller::flush_and_stop()
{
    if (!s_instance)
        return;
    // Only the calling thread's proxy is flushed here; proxies of other threads are not visited.
    if (s_proxies.hasLocalData() && s_proxies.localData())
        s_proxies.localData()->flush_pending();
    // queued behind every hand-over made so far; the worker ends its own event
    // loop once all of them are committed, and the bound of the destructor holds
    QThread* thread = s_instance->m_thread;
    if (thread->isRunning()
        && !QMetaObject::invokeMethod(s_instance->m_backend, "flush_and_quit", Qt::QueuedConnection))
        qCritical() << "UCTRL: flush_and_quit() could not be queued";
    s_instance->stop_thread();
    shutdown();
}

udbbackend* ucontroller::get_backend() { return s_instance ? s_instance->m_backend : nullptr; }

udbproxy* ucontroller::udb()
{
    if (!s_proxies.hasLocalData())
        s_proxies.setLocalData(new udbproxy());
    return s_proxies.localData();
}

void ucontroller::exit()
{
    if (s_proxies.hasLocalData())
        s_proxies.setLocalData(nullptr);
}

QVariant ucontroller::get_saved_option(const QString& path, const QString& key)
{
    return udbsqlite::get_saved_option(path, key);
}

QString ucontroller::get_language_code(int id) { return QLatin1String(language_of(id).code); }
QString ucontroller::get_language_name(int id) { return QLatin1String(language_of(id).name); }
QString ucontroller::get_version() { return QStringLiteral("1.0.1.1"); }

udbproxy* UDB()
{
    udbproxy* proxy = ucontroller::udb();
    if (!proxy)
        throw udb_exception(udb_ex_internal, QStringLiteral("UDB proxy not initalized"));
    return proxy;
}
