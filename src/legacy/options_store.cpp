/*
 * Reads and writes option values by key and sends secret keys to the credential store instead of
 * the options table. A secret is read from the in-memory fallback first, then from the store, then
 * from any old table row, which is moved into the store and emptied. A write goes to the store,
 * falls back to memory only when the store is unavailable, and then empties any row. The memory
 * map is shared across threads under its own lock.
 */
#include "options_store.h"

#include "cloud/credentialstore.h"
#include "legacy/option.h"
#include "legacy/repository.h"

#include <QDebug>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace legacy::options_store {
namespace {

// Secrets that the credential store could not take, kept until the program ends.
QMutex& memory_lock()
{
    static QMutex lock;
    return lock;
}

// Maps keys to secrets written while the credential store was unavailable; it is read and written
// only under memory_lock.
QHash<QString, QString>& memory()
{
    static QHash<QString, QString> values;
    return values;
}

// Namespaces the store entry, e.g. key "sta_key" gives "legacy/sta_key".
QString store_name(const QString& key)
{
    return QStringLiteral("legacy/") + key;
}

// A missing key yields an empty pointer; any other exception from the repository passes through.
std::shared_ptr<option> find_row(repository<option>* repo, const QString& key)
{
    try {
        return repo->find_one_by(option::KEY, key);
    } catch (const model_exception<me_not_found>&) {
        return {};
    }
}

void warn_unavailable(const QString& key)
{
    qWarning() << "[dbworker] credential store unavailable; the secret" << key
               << "is kept in memory until the program ends";
}

// Empties an older plain-text row of a secret key.
void empty_row(repository<option>* repo, const std::shared_ptr<option>& row)
{
    if (row && !row->value.isEmpty()) {
        row->value = QString();
        repo->update(row);
    }
}

QString get_secret(repository<option>* repo, const QString& key, const QString& default_value)
{
    {
        QMutexLocker lock(&memory_lock());
        auto it = memory().constFind(key);
        if (it != memory().constEnd())
            return *it;
    }
    auto store = credentialstore::current();
    QString secret;
    const credentialstore::result r = store ? store->read(store_name(key), &secret) : credentialstore::result::unavailable;
    if (r == credentialstore::result::ok)
        return secret;
    const auto row = find_row(repo, key);
    if (!row)
        return default_value;
    // A not_found result means a store exists, since a null store gives unavailable. The value is
    // copied before the row is emptied; if the store write fails, the row keeps its value and that
    // value is returned.
    if (r == credentialstore::result::not_found && !row->value.isEmpty()
        && store->write(store_name(key), row->value) == credentialstore::result::ok) {
        const QString value = row->value;
        empty_row(repo, row);
        return value;
    }
    return row->value;
}

void set_secret(repository<option>* repo, const QString& key, const QString& value)
{
    auto store = credentialstore::current();
    credentialstore::result r = credentialstore::result::unavailable;
    if (store)
        r = value.isEmpty() ? store->remove(store_name(key)) : store->write(store_name(key), value);
    {
        QMutexLocker lock(&memory_lock());
        // Memory keeps the value only when the store is unavailable; otherwise the entry is
        // dropped so that get_secret, which reads memory first, cannot return an older value.
        if (r == credentialstore::result::unavailable)
            memory().insert(key, value);
        else
            memory().remove(key);
    }
    if (r == credentialstore::result::unavailable)
        warn_unavailable(key);
    empty_row(repo, find_row(repo, key));
}

} // namespace

bool is_secret(const QString& key)
{
    return key == QLatin1String("var_cloud_password") || key == QLatin1String("proxypasswd")
        || key == QLatin1String("sta_key") || key == QLatin1String("sta_secret");
}

QString get(repository<option>* repo, const QString& key, const QString& default_value, bool create_missing)
{
    if (is_secret(key))
        return get_secret(repo, key, default_value);
    if (const auto row = find_row(repo, key))
        return row->value;
    if (create_missing) {
        option o;
        o.key = key;
        o.value = default_value;
        repo->persist(&o);
    }
    return default_value;
}

bool set(repository<option>* repo, const QString& key, const QString& value)
{
    if (is_secret(key)) {
        set_secret(repo, key, value);
        return false;
    }
    if (auto row = find_row(repo, key)) {
        row->value = value;
        repo->update(row);
    } else {
        option o;
        o.key = key;
        o.value = value;
        repo->persist(&o);
    }
    return true;
}

int to_int(const QString& text)
{
    // toInt returns 0 on failure, so "12a" or a number beyond the int range both read as 0.
    return text.toInt(nullptr, 10);
}

} // namespace legacy::options_store
