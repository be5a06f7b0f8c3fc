/*
 * Keeps named secrets in one hash behind one mutex. write, read and remove answer unavailable
 * while the store is switched off and leave the entries as they are; contains, value, size and
 * clear ignore the switch, so a test can still inspect or empty the store.
 */
#include "memorycredentialstore.h"

#include <QMutexLocker>

credentialstore::result memorycredentialstore::write(const QString& name, const QString& secret)
{
    QMutexLocker lock(&m_mutex);
    if (!m_available)
        return result::unavailable;
    m_entries.insert(name, secret);
    return result::ok;
}

credentialstore::result memorycredentialstore::read(const QString& name, QString* secret)
{
    QMutexLocker lock(&m_mutex);
    if (!m_available)
        return result::unavailable;
    // on not_found the caller's string is left as it was; a null secret lets a caller only test
    // for the entry
    if (!m_entries.contains(name))
        return result::not_found;
    if (secret)
        *secret = m_entries.value(name);
    return result::ok;
}

credentialstore::result memorycredentialstore::remove(const QString& name)
{
    QMutexLocker lock(&m_mutex);
    if (!m_available)
        return result::unavailable;
    // QHash::remove gives the number of entries removed, so 0 means the name was absent
    return m_entries.remove(name) > 0 ? result::ok : result::not_found;
}

void memorycredentialstore::set_available(bool available)
{
    QMutexLocker lock(&m_mutex);
    m_available = available;
}

bool memorycredentialstore::contains(const QString& name) const
{
    QMutexLocker lock(&m_mutex);
    return m_entries.contains(name);
}

QString memorycredentialstore::value(const QString& name) const
{
    QMutexLocker lock(&m_mutex);
    return m_entries.value(name);
}

int memorycredentialstore::size() const
{
    QMutexLocker lock(&m_mutex);
    return m_entries.size();
}

void memorycredentialstore::clear()
{
    QMutexLocker lock(&m_mutex);
    m_entries.clear();
}

std::shared_ptr<memorycredentialstore> memorycredentialstore::install_logged_in()
{
    auto store = std::make_shared<memorycredentialstore>();
    // the entry is written before install, so the store already holds it once it is current
    store->write(QStringLiteral("cloud-credential"), QStringLiteral("0123456789abcdef"));
    credentialstore::install(store);
    return store;
}
