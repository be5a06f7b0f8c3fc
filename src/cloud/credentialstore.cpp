#include "credentialstore.h"

#include "keychaincredentialstore.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex g_mutex;
std::shared_ptr<credentialstore> g_current;

} // namespace

std::shared_ptr<credentialstore> credentialstore::current()
{
    QMutexLocker lock(&g_mutex);
    if (!g_current)
        g_current = std::make_shared<keychaincredentialstore>();
    return g_current;
}

void credentialstore::install(std::shared_ptr<credentialstore> store)
{
    QMutexLocker lock(&g_mutex);
    g_current = std::move(store);
}
