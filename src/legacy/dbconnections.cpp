/*
 * Keeps a process-wide registry of named SQLite connections and gives every thread other than the
 * registering one a private connection to the same file. add opens the file, checks it with a
 * probe statement, then records the path, the registering thread and a fresh generation number
 * under one mutex. database returns Qt's own connection on the owning thread or for unregistered
 * names. On other threads it goes through a per-thread thread_connections, reached through
 * QThreadStorage and touched only by its own thread, which opens connections under suffixed names
 * and reopens them when the generation changes. Between keep and release, prepared statements are
 * cached per thread by connection name and statement text.
 */
#include "dbconnections.h"

#include <QDebug>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlQuery>
#include <QThread>
#include <QThreadStorage>

#include <memory>

namespace legacy::dbconnections {
namespace {

// One add call's record; generation grows with every add, so re-adding a name, even with the same
// path, differs from the earlier registration and makes other threads reopen.
struct registration
{
    QString path;
    QThread* owner = nullptr;
    quint64 generation = 0;
};

QMutex& registry_lock()
{
    static QMutex lock;
    return lock;
}

QHash<QString, registration>& registry()
{
    static QHash<QString, registration> map;
    return map;
}

// Incremented only inside add under registry_lock, so the first registration gets 1 and a default
// registration's 0 matches none.
quint64 next_generation = 0;

// Given to every connection opened here, owner and per-thread alike, so a connection meeting a
// locked file retries for up to 5000 ms instead of failing at once.
const char* const connect_options = "QSQLITE_BUSY_TIMEOUT=5000";

// The connections a thread opened to names that another thread owns; closed
// and removed when the thread ends.
class thread_connections
{
public:
    // Kept statements go first so that no QSqlQuery still uses a connection when drop closes and
    // removes it. The keys are copied because drop erases from m_open inside the loop.
    ~thread_connections()
    {
        m_kept.clear();
        const auto names = m_open.keys();
        for (const QString& name : names)
            drop(name);
    }

    // Example: the thread opened name at generation 2 and the registry now holds 3, so the old
    // connection is dropped and a new one opened and stored with 3. The entry is stored even when
    // open fails, and a later call retries open through the second path.
    QSqlDatabase get(const QString& name, const registration& reg)
    {
        auto it = m_open.find(name);
        if (it != m_open.end() && it->generation != reg.generation) {
            drop(name);
            it = m_open.end();
        }
        const QString own = own_name(name);
        if (it == m_open.end()) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), own);
            db.setDatabaseName(reg.path);
            db.setConnectOptions(QLatin1String(connect_options));
            db.open();
            m_open.insert(name, {reg.generation});
            return db;
        }
        QSqlDatabase db = QSqlDatabase::database(own, false);
        if (!db.isOpen())
            db.open();
        return db;
    }

    void forget(const QString& name)
    {
        if (m_open.contains(name))
            drop(name);
    }

    // Counts nested batches; only the release that brings the count to zero drops the cached
    // statements.
    void keep(const QString& name) { ++m_keeping[name]; }

    void release(const QString& name)
    {
        auto it = m_keeping.find(name);
        if (it == m_keeping.end() || --*it > 0)
            return;
        m_keeping.erase(it);
        m_kept.remove(name);
    }

    // Drops the kept statements of name, keeping the request to keep them.
    void drop_statements(const QString& name) { m_kept.remove(name); }

    // The returned pointer is owned by m_kept and stays valid until release, drop_statements or
    // drop removes it. It uses the namespace's database(), so on the owning thread it prepares on
    // Qt's connection. A failed prepare is not cached, so every call retries it.
    QSqlQuery* statement(const QString& name, const QString& text)
    {
        if (!m_keeping.contains(name))
            return nullptr;
        auto& kept = m_kept[name];
        auto it = kept.constFind(text);
        if (it != kept.constEnd())
            return it->get();
        auto q = std::make_shared<QSqlQuery>(database(name));
        q->setForwardOnly(true);
        if (!q->prepare(text))
            return nullptr;
        kept.insert(text, q);
        return q.get();
    }

private:
    struct entry
    {
        quint64 generation;
    };

    QString own_name(const QString& name) const
    {
        // The hex address of this per-thread object keeps names apart between threads, e.g.
        // "customer" on an object at 0x1a2b becomes "customer#1a2b".
        return name + QLatin1Char('#') + QString::number(reinterpret_cast<quintptr>(this), 16);
    }

    void drop(const QString& name)
    {
        m_kept.remove(name);
        const QString own = own_name(name);
        {
            // The handle lives in its own scope so it is destroyed before removeDatabase, which Qt
            // expects when no handle to the connection remains.
            QSqlDatabase db = QSqlDatabase::database(own, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(own);
        m_open.remove(name);
    }

    QHash<QString, entry> m_open;
    QHash<QString, int> m_keeping; // open batches by connection name
    // kept prepared statements by connection name, then by statement text
    QHash<QString, QHash<QString, std::shared_ptr<QSqlQuery>>> m_kept;
};

QThreadStorage<thread_connections*>& per_thread()
{
    // QThreadStorage deletes the stored pointer when its thread ends, which runs
    // ~thread_connections and closes that thread's connections.
    static QThreadStorage<thread_connections*> storage;
    return storage;
}

thread_connections& this_thread()
{
    if (!per_thread().hasLocalData())
        per_thread().setLocalData(new thread_connections);
    return *per_thread().localData();
}

} // namespace

bool add(const QString& name, const QString& path)
{
    {
        // The handle is scoped, and reset on failure, so removeDatabase runs with no handle left
        // and the name is registered only after the probe succeeds.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QLatin1String(connect_options));
        // SQLite opens a folder or a file that is no database without complaint
        // and fails only at the first statement: probe it here.
        bool ok = db.open();
        if (ok) {
            QSqlQuery probe(db);
            ok = probe.exec(QStringLiteral("PRAGMA schema_version"));
        }
        if (!ok) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            return false;
        }
    }
    QMutexLocker lock(&registry_lock());
    // Replaces any earlier entry of the name; the new generation makes other threads drop their
    // old connection at their next database call.
    registry().insert(name, {path, QThread::currentThread(), ++next_generation});
    return true;
}

bool contains(const QString& name)
{
    {
        QMutexLocker lock(&registry_lock());
        if (registry().contains(name))
            return true;
    }
    // Also true for names added to Qt directly rather than through add.
    return QSqlDatabase::contains(name);
}

bool owned_here(const QString& name)
{
    QMutexLocker lock(&registry_lock());
    auto it = registry().constFind(name);
    return it != registry().constEnd() && it->owner == QThread::currentThread();
}

QString path(const QString& name)
{
    QMutexLocker lock(&registry_lock());
    return registry().value(name).path;
}

void remove(const QString& name)
{
    {
        QMutexLocker lock(&registry_lock());
        // Removing the registration first makes other threads' next database call find it
        // unregistered, take the Qt path and forget their own copy.
        registry().remove(name);
    }
    if (per_thread().hasLocalData()) {
        per_thread().localData()->drop_statements(name);
        per_thread().localData()->forget(name);
    }
    if (QSqlDatabase::contains(name)) {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
}

QSqlDatabase database(const QString& name)
{
    registration reg;
    bool registered = false;
    {
        QMutexLocker lock(&registry_lock());
        auto it = registry().constFind(name);
        if (it != registry().constEnd()) {
            // The registration is copied, so get runs without holding the mutex.
            reg = *it;
            registered = true;
        }
    }
    if (!registered || reg.owner == QThread::currentThread()) {
        if (per_thread().hasLocalData())
            per_thread().localData()->forget(name);
        return QSqlDatabase::database(name, true);
    }
    return this_thread().get(name, reg);
}

void keep_statements(const QString& name)
{
    this_thread().keep(name);
}

void release_statements(const QString& name)
{
    if (per_thread().hasLocalData())
        per_thread().localData()->release(name);
}

QSqlQuery* kept_statement(const QString& name, const QString& statement)
{
    return per_thread().hasLocalData() ? per_thread().localData()->statement(name, statement) : nullptr;
}

} // namespace legacy::dbconnections
