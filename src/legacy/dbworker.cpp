/*
 * Database worker: opens the chemistry and customer connections, creates the customer tables, and
 * reads and writes named options through the option repository. The var_ accessors map each
 * setting to a fixed option key with a default, all stored as text and read back through
 * options_store. Call initialize before set_timers, or the cloud timer does not exist yet.
 * Transactions on the customer connection keep prepared statements from begin_transaction until
 * commit_transaction or rollback_transaction releases them.
 */
#include "dbworker.h"

#include "common/helpers.h"
#include "common/logcategories.h"
#include "legacy/account.h"
#include "legacy/cloud_account.h"
#include "legacy/dbconnections.h"
#include "legacy/measurement.h"
#include "legacy/option.h"
#include "legacy/options_store.h"
#include "legacy/user_chemical.h"

#include <QDebug>
#include <QFileInfo>
#include <QSqlError>
#include <QTimer>

namespace legacy {
namespace {

const QString customer = QStringLiteral("customer");
const QString chemistry = QStringLiteral("chemistry");
constexpr int cloud_check_interval_ms = 600000;

} // namespace

// No timer is made here; initialize creates it, parented to this worker.
dbworker::dbworker() = default;

dbworker::~dbworker()
{
    // only this worker's own files: a second facade's worker may hold the names now
    if (dbconnections::owned_here(chemistry))
        close_database(chemistry);
    if (dbconnections::owned_here(customer))
        close_database(customer);
    // The worker owns the entries of m_registry and deletes them with itself.
    qDeleteAll(m_registry);
    qCDebug(lc_legacy) << "[dbworker] deleted";
}

void dbworker::initialize()
{
    // 600000 ms is ten minutes between cloud checks; the timer is not started here, only by
    // set_timers(true).
    m_cloud_timer = new QTimer(this);
    m_cloud_timer->setInterval(cloud_check_interval_ms);
    connect(m_cloud_timer, &QTimer::timeout, this, &dbworker::onCloudTimer);
}

void dbworker::set_timers(bool start)
{
    // A null timer is skipped, so a call before initialize, or with no update timer, leaves that
    // timer alone.
    for (QTimer* t : {m_update_timer, m_cloud_timer}) {
        if (!t)
            continue;
        if (start)
            t->start();
        else
            t->stop();
    }
}

void dbworker::onUpdateTimer()
{
    get_optioni(QStringLiteral("auto_update"), 1);
}

void dbworker::onCloudTimer()
{
    // Checks for updates only while the stored var_cloud_active option equals 1.
    if (var_cloud_active())
        silent_check_for_updates();
}

bool dbworker::load_database(QString database_name, QString database_location)
{
    // A name already open counts as loaded and returns true, even when database_location names
    // another file; nothing is reopened.
    if (dbconnections::contains(database_name)) {
        qWarning().noquote() << "[dbworker] Trying to re-load database " + database_location;
        return true;
    }
    // The file must already exist; no connection is added for a missing path, so no new empty
    // database is made there.
    if (!QFileInfo::exists(database_location)) {
        qWarning().noquote() << "[dbworker] Could not find Database " + database_name + " in file: "
                + database_location;
        return false;
    }
    if (!dbconnections::add(database_name, database_location))
        return false;
    // Only the customer database gets tables; every other name, such as chemistry, is used as
    // found.
    if (database_name == customer)
        create_customer_tables();
    // Emitted only on a fresh load, never for the early return above.
    emit loaded_database(database_name, database_location);
    return true;
}

// Every customer file gets its tables, not only the first one of the process.
void dbworker::create_customer_tables()
{
    get_repository<account>()->create_table();
    get_repository<measurement>()->create_table();
    get_repository<cloud_account>()->create_table();
    get_repository<option>()->create_table();
    get_repository<user_chemical>()->create_table();
    create_import_indexes();
}

bool dbworker::database_loaded(QString database_name)
{
    return dbconnections::contains(database_name);
}

void dbworker::close_database(QString database_name)
{
    // Closing a name that is not open does nothing.
    if (dbconnections::contains(database_name))
        dbconnections::remove(database_name);
}

void dbworker::set_option(QString optionname, QString value)
{
    // Emits option_changed only when options_store::set returns true.
    if (options_store::set(get_repository<option>(), optionname, value))
        emit option_changed(optionname, value);
}

void dbworker::set_optioni(QString optionname, int value)
{
    set_option(optionname, QString::number(value));
}

QString dbworker::get_option(QString optionname, QString default_value)
{
    return options_store::get(get_repository<option>(), optionname, default_value);
}

int dbworker::get_optioni(QString optionname, int default_value)
{
    // The int default becomes text, so both overloads share one path: a default of 1 becomes "1"
    // and goes through to_int when nothing is stored.
    return get_optioni(optionname, QString::number(default_value));
}

int dbworker::get_optioni(QString optionname, QString default_value)
{
    return options_store::to_int(get_option(optionname, default_value));
}

bool dbworker::var_cloud_active()
{
    // Only a stored 1 means active; 0 or any other value means inactive.
    return get_optioni(QStringLiteral("var_cloud_active"), 0) == 1;
}

void dbworker::set_var_cloud_active(bool active)
{
    set_optioni(QStringLiteral("var_cloud_active"), active ? 1 : 0);
}

QString dbworker::var_shared_account_username()
{
    return get_option(QStringLiteral("var_shared_user_name"), QString());
}

void dbworker::set_var_shared_account_username(const QString& username)
{
    set_option(QStringLiteral("var_shared_user_name"), username);
}

bool dbworker::var_using_shared_account()
{
    return !var_shared_account_username().isEmpty();
}

share_type dbworker::var_current_privilege()
{
    // With no shared user name stored, the privilege is ST_FULL whatever var_shared_privilege
    // holds.
    if (!var_using_shared_account())
        return ST_FULL;
    return share_type(get_optioni(QStringLiteral("var_shared_privilege"), int(ST_FULL)));
}

void dbworker::var_set_privilege(share_type level)
{
    set_optioni(QStringLiteral("var_shared_privilege"), int(level));
}

unsigned int dbworker::var_timestamp_localcopy()
{
    return unsigned(get_optioni(QStringLiteral("var_cloud_remote_timestamp"), 0));
}

void dbworker::set_var_timestamp_localcopy(unsigned int timestamp)
{
    set_optioni(QStringLiteral("var_cloud_remote_timestamp"), int(timestamp));
}

unsigned int dbworker::var_cloud_last_check()
{
    return unsigned(get_optioni(QStringLiteral("var_cloud_local_sync"), 0));
}

void dbworker::set_var_cloud_last_check(unsigned int when)
{
    // Emits on_cloud_synchronized on every call, even when the stored value does not change,
    // unlike option_changed.
    set_optioni(QStringLiteral("var_cloud_local_sync"), int(when));
    emit on_cloud_synchronized(when);
}

QString dbworker::var_cloud_username()
{
    return get_option(QStringLiteral("var_cloud_username"), QString());
}

void dbworker::set_var_cloud_username(const QString& username)
{
    set_option(QStringLiteral("var_cloud_username"), username);
}

QString dbworker::var_cloud_passwd()
{
    return get_option(QStringLiteral("var_cloud_password"), QString());
}

void dbworker::set_var_cloud_passwd(const QString& digest)
{
    set_option(QStringLiteral("var_cloud_password"), digest);
}

QString dbworker::sha256_hex(const QString& text)
{
    return helpers::sha256_hex(text);
}

QString dbworker::b64encode(const QString& text)
{
    return helpers::b64encode(text);
}

QString dbworker::b64decode(const QString& text)
{
    return helpers::b64decode(text);
}

// A transaction is where the worker writes in batches (downloads, imports): its
// statements are prepared once for the whole transaction.
void dbworker::begin_transaction()
{
    qCDebug(lc_legacy) << "begin_transaction()";
    // A failed start is only logged; statements are kept anyway, and a commit or rollback must
    // follow to release them.
    QSqlDatabase db = dbconnections::database(customer);
    if (!db.transaction())
        qWarning().noquote() << "[DBWORKER] SQLite Transaction START failed: " + db.lastError().text();
    dbconnections::keep_statements(customer);
}

void dbworker::commit_transaction()
{
    qCDebug(lc_legacy) << "commit_transaction()";
    // Kept statements are released before the commit, so none is still held when the transaction
    // ends.
    dbconnections::release_statements(customer);
    QSqlDatabase db = dbconnections::database(customer);
    if (!db.commit())
        qWarning().noquote() << "[DBWORKER] SQLite Transaction COMMIT failed: " + db.lastError().text();
}

void dbworker::rollback_transaction()
{
    // Released before rolling back, in the same order as commit_transaction.
    dbconnections::release_statements(customer);
    QSqlDatabase db = dbconnections::database(customer);
    if (!db.rollback())
        qWarning().noquote() << "[DBWORKER] SQLite Transaction ROLLBACK failed: " + db.lastError().text();
}

void dbworker::handleException(const cloud_exception& e)
{
    // Logs only the numeric exception type; nothing is rethrown and no result is emitted here.
    qCDebug(lc_legacy).noquote() << "caught cloud exception: " + QString::number(int(e.type()));
}

} // namespace legacy
