/*
 * Keeps one process-wide credentialstore behind a mutex, with a store that keeps nothing until
 * install() replaces it.
 */
#include "credentialstore.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

// the store until start-up installs the platform's: nothing is kept anywhere
class no_store : public credentialstore
{
public:
    // Each call reports unavailable and stores or reads nothing.
    result write(const QString&, const QString&) override { return result::unavailable; }
    result read(const QString&, QString*) override { return result::unavailable; }
    result remove(const QString&) override { return result::unavailable; }
};

QMutex g_mutex;
std::shared_ptr<credentialstore> g_current;

} // namespace

std::shared_ptr<credentialstore> credentialstore::current()
{
    QMutexLocker lock(&g_mutex);
    // Created on first use, and again after install(nullptr), so current() never returns null.
    if (!g_current)
        g_current = std::make_shared<no_store>();
    return g_current;
}

void credentialstore::install(std::shared_ptr<credentialstore> store)
{
    QMutexLocker lock(&g_mutex);
    g_current = std::move(store);
}
