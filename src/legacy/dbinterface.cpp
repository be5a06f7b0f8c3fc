/*
 * Holds a single instance that owns the legacy database worker: the constructor moves a dbworker
 * onto its own thread, starts it and relays the worker's signals through queued connections, so
 * they arrive on this object's thread. Loading, closing and option writes are blocking queued
 * invocations that run on the worker thread, while reads call the worker's repositories directly
 * on the calling thread. on_cloud_result_ stores each cloud result under m_result_lock;
 * wait_for_operation polls it and reset_result clears it. Stored options back the typed getters
 * and setters, the cloud and proxy settings, the application language and the per-scenario ideal
 * ranges.
 */
#include "dbinterface.h"

#include "common/logcategories.h"
#include "legacy/account.h"
#include "legacy/group.h"
#include "legacy/languages.h"
#include "legacy/parameter.h"
#include "legacy/scenario.h"
#include "legacy/scenario_idealrange.h"
#include "legacy/state.h"
#include "legacy/cloud_account.h"
#include "legacy/dbconnections.h"
#include "legacy/dbworker.h"
#include "legacy/measurement.h"
#include "legacy/option.h"
#include "legacy/options_store.h"
#include "legacy/user_chemical.h"
#include "model/pacing.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSqlDatabase>
#include <QThread>

namespace legacy {
namespace {

// The constructor sleeps this long after starting the worker thread; it is a fixed pause and does
// not wait for dbworker::initialize to finish.
constexpr int start_pause_ms = 250;
// The destructor waits at most this long for the worker thread to stop, then logs and carries on.
constexpr int stop_wait_ms = 10000;

bool has_gui()
{
    // False under a plain QCoreApplication or with no application at all, so the cursor calls
    // below are skipped there.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

template <class T>
QList<std::shared_ptr<T>> to_list(const std::vector<std::shared_ptr<T>>& rows)
{
    // Copies the shared pointers, so the list shares the repository's records rather than
    // duplicating them.
    return QList<std::shared_ptr<T>>(rows.begin(), rows.end());
}

} // namespace

dbinterface* dbinterface::instance_ = nullptr;

void dbinterface::initialize(QObject* parent)
{
    qCDebug(lc_legacy) << "[DBi] initializing instance";
    // The instance is parented, so the parent's deletion also destroys it; the destructor then
    // clears instance_.
    instance_ = new dbinterface(parent);
}

dbinterface* dbinterface::instance()
{
    if (!instance_)
        qCritical() << "[DBi] instance() failed: not initialized!";
    // Null, with a critical log, before initialize or after deinit.
    return instance_;
}

void dbinterface::deinit()
{
    qCDebug(lc_legacy) << "[DBi] deleting";
    delete instance_;
    instance_ = nullptr;
}

dbinterface::dbinterface(QObject* parent)
    : QObject(parent), m_thread(new QThread), m_worker(new dbworker)
{
    qCDebug(lc_legacy) << "[DBi] constructed";
    m_thread->setObjectName(QStringLiteral("worker:1"));
    m_worker->moveToThread(m_thread);
    // m_worker lives in m_thread, so initialize runs on the worker thread once it starts.
    connect(m_thread, &QThread::started, m_worker, &dbworker::initialize);

    connect(m_worker, &dbworker::loaded_database, this, &dbinterface::loaded_database, Qt::QueuedConnection);
    connect(m_worker, &dbworker::legacy_database_imported, this, &dbinterface::legacy_database_imported,
            Qt::QueuedConnection);
    connect(m_worker, &dbworker::userdata_updated, this, &dbinterface::userdata_updated, Qt::QueuedConnection);
    connect(m_worker, &dbworker::on_cloud_synchronized, this, &dbinterface::on_cloud_synchronized,
            Qt::QueuedConnection);
    connect(m_worker, &dbworker::on_cloud_operation_started, this, &dbinterface::on_cloud_operation_started_,
            Qt::QueuedConnection);
    connect(m_worker, &dbworker::on_cloud_result, this, &dbinterface::on_cloud_result_, Qt::QueuedConnection);
    connect(m_worker, &dbworker::on_cloud_login_state, this, &dbinterface::on_cloud_login_state_,
            Qt::QueuedConnection);
    connect(m_worker, &dbworker::on_cloud_shares_updated, this, &dbinterface::on_cloud_shares_updated,
            Qt::QueuedConnection);
    connect(m_worker, &dbworker::on_cloud_progress, this, &dbinterface::on_cloud_progress_, Qt::QueuedConnection);

    // Neither the worker nor the thread is deleted directly: both are deleted later once the
    // thread has finished, so the destructor only quits and waits.
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    // DirectConnection runs the log in the worker thread as it starts.
    connect(
        m_thread, &QThread::started, m_worker, [] { qCDebug(lc_legacy) << "[DB-Worker] worker active"; }, Qt::DirectConnection);

    qCDebug(lc_legacy) << "[DBi] starting db-worker";
    m_thread->start(QThread::InheritPriority);
    pacing::sleep_ms(start_pause_ms);
}

dbinterface::~dbinterface()
{
    // a singleton deleted by its parent is not deleted again by deinit()
    if (instance_ == this)
        instance_ = nullptr;
    m_thread->quit();
    if (!m_thread->wait(stop_wait_ms))
        qWarning() << "[DBi] dtor timeout";
    // Takes m_result_lock, so a result still being stored finishes first.
    reset_result();
    qCDebug(lc_legacy) << "[DBi] deleted";
}

void dbinterface::load_database(const QString& name, const QString& location)
{
    qCDebug(lc_legacy).noquote() << "[SQL] loading database file " + location;
    bool ok = false;
    // BlockingQueuedConnection makes this wait until the worker has run load_database; called from
    // the worker thread itself it would deadlock. ok stays false if the call cannot be made, which
    // also throws.
    QMetaObject::invokeMethod(m_worker, "load_database", Qt::BlockingQueuedConnection, Q_RETURN_ARG(bool, ok),
                              Q_ARG(QString, name), Q_ARG(QString, location));
    if (!ok)
        throw model_exception<me_not_found>();
}

void dbinterface::close_database(const QString& name)
{
    QMetaObject::invokeMethod(m_worker, "close_database", Qt::BlockingQueuedConnection, Q_ARG(QString, name));
}

bool dbinterface::database_loaded(const QString& name) const
{
    return dbconnections::contains(name);
}

QString dbinterface::database_location(const QString& name, bool absolute) const
{
    if (!dbconnections::contains(name))
        return QString();
    QString file = dbconnections::path(name);
    if (file.isEmpty())
        file = QSqlDatabase::database(name).databaseName();
    return absolute ? QDir::current().absoluteFilePath(file) : file;
}

void dbinterface::reset_result()
{
    QMutexLocker lock(&m_result_lock);
    m_result.reset();
}

std::optional<cloud_result> dbinterface::wait_for_operation(int timeout_ms)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // If the lock is busy this round skips the check and waits instead. The result is copied
        // and not cleared, so later calls return the same result until reset_result.
        if (m_result_lock.tryLock()) {
            std::optional<cloud_result> r;
            if (m_result)
                r = *m_result;
            m_result_lock.unlock();
            if (r)
                return r;
        }
        const qint64 left = timeout_ms - clock.elapsed();
        if (left <= 0)
            return std::nullopt;
        // Processing events lets the queued on_cloud_result_ arrive while waiting; each round
        // waits at most 1000 ms, e.g. a 2500 ms timeout waits in rounds of up to 1000, 1000 and
        // 500.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, int(qMin<qint64>(left, 1000)));
    }
}

void dbinterface::on_cloud_operation_started_()
{
    qCDebug(lc_legacy) << "[DBi] SIG operation started";
    if (has_gui())
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    emit on_cloud_operation_started();
}

void dbinterface::on_cloud_result_(cloud_result c)
{
    qCDebug(lc_legacy) << "[DBi] SIG operation result";
    {
        QMutexLocker lock(&m_result_lock);
        m_result = std::make_unique<cloud_result>(c);
    }
    if (has_gui())
        QGuiApplication::restoreOverrideCursor();
    emit on_cloud_result(c);
}

void dbinterface::on_cloud_login_state_(bool logged_in)
{
    emit on_cloud_login_state(logged_in);
    // Both overloads are emitted, the second for receivers that need no argument.
    emit on_cloud_login_state();
}

void dbinterface::on_cloud_progress_(uint bytes_transferred)
{
    emit on_cloud_progress(bytes_transferred);
}

QList<std::shared_ptr<account>> dbinterface::getAccounts()
{
    return to_list(m_worker->get_repository<account>()->find_all());
}

std::shared_ptr<account> dbinterface::findAccount(unsigned int id)
{
    return m_worker->get_repository<account>()->find_one_by(account::ID, QString::number(id));
}

QList<std::shared_ptr<measurement>> dbinterface::getMeasurements()
{
    // Clears any stored cloud result before the read.
    reset_result();
    return to_list(m_worker->get_repository<measurement>()->find_all());
}

QList<std::shared_ptr<measurement>> dbinterface::getMeasurements(unsigned int account_id)
{
    reset_result();
    // Filtered from a full read, so the rows keep the order of that read:
    // a filtering query would follow whichever index it uses.
    QList<std::shared_ptr<measurement>> rows;
    for (const auto& m : m_worker->get_repository<measurement>()->find_all()) {
        if (m->account_id == account_id)
            rows.append(m);
    }
    return rows;
}

QList<std::shared_ptr<measurement>> dbinterface::get_unsyncd_measurements()
{
    if (!is_cloud_active())
        return {};
    // Empty while the cloud is off; otherwise the rows whose CLOUDSTATUS is "1".
    return to_list(m_worker->get_repository<measurement>()->find_by(measurement::CLOUDSTATUS, QStringLiteral("1")));
}

QList<std::shared_ptr<user_chemical>> dbinterface::getUserchemicals()
{
    return to_list(m_worker->get_repository<user_chemical>()->find_all());
}

std::shared_ptr<user_chemical> dbinterface::getUserChemical(unsigned int id)
{
    return instance()->worker()->get_repository<user_chemical>()->find(id);
}

QList<cloud_share> dbinterface::get_shared_to_me()
{
    return shares_of_type(1);
}

QList<cloud_share> dbinterface::get_shared_by_me()
{
    return shares_of_type(2);
}

// Type 1 rows feed get_shared_to_me and type 2 rows feed get_shared_by_me; access levels above
// ST_FULL become ST_NONE.
QList<cloud_share> dbinterface::shares_of_type(unsigned int type)
{
    QList<cloud_share> out;
    for (const auto& row : instance()->worker()->get_repository<cloud_account>()->find_all()) {
        if (row->type != type)
            continue;
        const share_type level = row->access_level <= ST_FULL ? share_type(row->access_level) : ST_NONE;
        out.append(cloud_share(row->username, level));
    }
    return out;
}

namespace {

const QString application_language = QStringLiteral("var_application_language");
// Followed by the scenario id, e.g. scenario 12 is stored under "var_scenario_idealranges_12".
const QString idealrange_prefix = QStringLiteral("var_scenario_idealranges_");

std::shared_ptr<languages> language_record(quint32 id, const QString& code, const QString& name)
{
    auto l = std::make_shared<languages>();
    l->id = id;
    l->language_code = code;
    l->language_name = name;
    return l;
}

} // namespace

QList<std::shared_ptr<languages>> dbinterface::getLanguages()
{
    return to_list(m_worker->get_repository<languages>()->find_all());
}

QList<std::shared_ptr<scenario>> dbinterface::getAllScenarios()
{
    return to_list(m_worker->get_repository<scenario>()->find_all());
}

QList<std::shared_ptr<scenario>> dbinterface::getAllScenariosSorted()
{
    auto rows = m_worker->get_repository<scenario>()->find_all();
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return a->group_position < b->group_position; });
    return to_list(rows);
}

std::shared_ptr<scenario> dbinterface::getScenario(unsigned int id)
{
    return m_worker->get_repository<scenario>()->find_one_by(scenario::ID, QString::number(id));
}

QList<std::shared_ptr<state>> dbinterface::getScenarioStates(unsigned int device_version,
                                                             const std::shared_ptr<scenario>& s)
{
    return s->get_states(device_version);
}

QList<std::shared_ptr<parameter>> dbinterface::getAllParameters()
{
    return to_list(m_worker->get_repository<parameter>()->find_all());
}

std::shared_ptr<parameter> dbinterface::getParameter(unsigned int id)
{
    return m_worker->get_repository<parameter>()->find_one_by(parameter::ID, QString::number(id));
}

QList<std::shared_ptr<group>> dbinterface::getAllScenarioGroups()
{
    return to_list(m_worker->get_repository<group>()->find_all());
}

std::shared_ptr<group> dbinterface::getScenarioGroup(unsigned int id)
{
    return m_worker->get_repository<group>()->find_one_by(group::ID, QString::number(id));
}

QString dbinterface::get_option(const QString& key, const QString& default_value)
{
    return options_store::get(instance()->worker()->get_repository<option>(), key, default_value, true);
}

int dbinterface::get_optioni(const QString& key, int default_value)
{
    return options_store::to_int(get_option(key, QString::number(default_value)));
}

int dbinterface::get_optioni(const QString& key, const QString& default_value)
{
    return options_store::to_int(get_option(key, default_value));
}

unsigned int dbinterface::get_optionui(const QString& key, unsigned int default_value)
{
    // Text that is not a number, the stored value included, yields 0.
    return get_option(key, QString::number(default_value)).toUInt(nullptr, 10);
}

double dbinterface::get_optiond(const QString& key, double default_value)
{
    // The default travels as text with two decimals, e.g. 1.5 as "1.50", and is parsed back.
    return get_option(key, QString::number(default_value, 'f', 2)).toDouble();
}

qint64 dbinterface::get_optioni64(const QString& key, qint64 default_value)
{
    return get_option(key, QString::number(default_value)).toLongLong(nullptr, 10);
}

void dbinterface::set_option(const QString& key, const QString& value)
{
    // Blocks until the worker has stored the value; from the worker thread itself this would
    // deadlock.
    QMetaObject::invokeMethod(m_worker, "set_option", Qt::BlockingQueuedConnection, Q_ARG(QString, key),
                              Q_ARG(QString, value));
}

void dbinterface::set_optioni(const QString& key, int value)
{
    set_option(key, QString::number(value));
}

void dbinterface::set_optioni(const QString& key, unsigned int value)
{
    set_option(key, QString::number(value));
}

void dbinterface::set_optiond(const QString& key, double value, int precision)
{
    set_option(key, QString::number(value, 'f', precision));
}

void dbinterface::set_optioni64(const QString& key, qint64 value)
{
    set_option(key, QString::number(value));
}

QString dbinterface::get_operator_name()
{
    return get_option(QStringLiteral("var_operator_user_name"), QString());
}

void dbinterface::set_operator_name(const QString& name)
{
    set_option(QStringLiteral("var_operator_user_name"), name);
}

QString dbinterface::get_sta_url()
{
    return get_option(QStringLiteral("sta_url"), QString());
}

void dbinterface::set_sta_url(const QString& url)
{
    set_option(QStringLiteral("sta_url"), url);
}

QString dbinterface::get_sta_key()
{
    return get_option(QStringLiteral("sta_key"), QString());
}

void dbinterface::set_sta_key(const QString& key)
{
    set_option(QStringLiteral("sta_key"), key);
}

QString dbinterface::get_sta_secret()
{
    return get_option(QStringLiteral("sta_secret"), QString());
}

void dbinterface::set_sta_secret(const QString& secret)
{
    set_option(QStringLiteral("sta_secret"), secret);
}

bool dbinterface::is_cloud_active()
{
    return get_optioni(QStringLiteral("var_cloud_active"), 0) == 1;
}

QString dbinterface::cloud_account_name()
{
    return get_option(QStringLiteral("var_cloud_username"), QString());
}

QString dbinterface::get_current_shared_username()
{
    return is_cloud_active() ? get_option(QStringLiteral("var_shared_user_name"), QString()) : QString();
}

bool dbinterface::cloud_using_shared_account()
{
    return is_cloud_active() && !get_current_shared_username().isEmpty();
}

int dbinterface::get_current_rights()
{
    // Without a shared user the rights are ST_FULL; with one, the stored privilege, "3" when none
    // is stored.
    if (get_current_shared_username().isEmpty())
        return ST_FULL;
    return get_optioni(QStringLiteral("var_shared_privilege"), QStringLiteral("3"));
}

unsigned int dbinterface::cloud_last_synchronization()
{
    return unsigned(get_optioni(QStringLiteral("var_cloud_local_sync"), 0));
}

std::shared_ptr<languages> dbinterface::get_application_language()
{
    const QLocale locale;
    // Without the chemistry database the record is built from the locale alone, e.g. "de_DE" gives
    // code "de", always with id 1.
    if (!dbconnections::contains(QStringLiteral("chemistry"))) {
        QString code = QStringLiteral("en");
        if (!locale.name().isEmpty())
            code = locale.name().section(QLatin1Char('_'), 0, 0).toLower();
        return language_record(1, code, QLocale::languageToString(locale.language()));
    }
    try {
        QString id = QStringLiteral("-1");
        // The stored choice is read only while the customer database is loaded; otherwise -1 means
        // none.
        if (dbconnections::contains(QStringLiteral("customer"))) {
            id = get_option(application_language, id);
            qCDebug(lc_legacy).noquote() << "lang id from DB: " + id;
        }
        repository<languages>* repo = instance()->worker()->get_repository<languages>();
        if (id != QLatin1String("-1"))
            return repo->find_one_by(languages::ID, id);
        // A locale name without an underscore, such as "C", is treated as not found and leads to
        // the English fallback.
        if (locale.name().isEmpty() || !locale.name().contains(QLatin1Char('_')))
            throw model_exception<me_not_found>(QStringLiteral("lc name invalid"));
        auto l = repo->find_one_by(languages::LANGUAGE_CODE, locale.name().section(QLatin1Char('_'), 0, 0).toLower());
        qCDebug(lc_legacy) << "get_app_language: " << l->language_code << l->id << l->language_name;
        return l;
    } catch (const model_exception<me_not_found>& e) {
        qWarning().noquote() << "No language found for Locale: " + locale.name() + QLatin1Char(' ') + e.message();
    } catch (...) {
        qWarning() << "Exception selecting app language!";
    }
    // Reached only through the catch blocks.
    return language_record(1, QStringLiteral("en"), QStringLiteral("English"));
}

void dbinterface::set_application_language(unsigned int id)
{
    set_optioni(application_language, int(id));
}

void dbinterface::set_application_language(const std::shared_ptr<languages>& language)
{
    if (language)
        set_application_language(language->id);
}

void dbinterface::enable_proxy()
{
    const int type = get_optioni(QStringLiteral("proxytype"), 0);
    // Type 0 leaves whatever application proxy is already set, and type 1 uses the system
    // settings. Any other type builds a manual proxy, SOCKS5 for 2 or 3, with other types keeping
    // the type of a default QNetworkProxy.
    if (type == 0)
        return;
    if (type == 1) {
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        return;
    }
    QNetworkProxy proxy;
    if (type == 2 || type == 3)
        proxy.setType(QNetworkProxy::Socks5Proxy);
    const int auth = get_optioni(QStringLiteral("proxyauth"), 0);
    const QString host = get_option(QStringLiteral("proxyaddress"), QString());
    // The cast keeps only the low 16 bits of a stored port above 65535.
    const quint16 port = quint16(get_optioni(QStringLiteral("proxyport"), 8080));
    const QString user = get_option(QStringLiteral("proxyuser"), QString());
    const QString password = get_option(QStringLiteral("proxypasswd"), QString());
    proxy.setHostName(host);
    proxy.setPort(port);
    // Credentials are set for every auth value except 1.
    if (auth != 1) {
        proxy.setUser(user);
        proxy.setPassword(password);
    }
    QNetworkProxy::setApplicationProxy(proxy);
    qCDebug(lc_legacy) << "enabling proxy";
}

void dbinterface::load_scenario_idealranges(unsigned int scenario_id, scenario_idealrange* range)
{
    if (!range)
        return;
    // Defaults are set first, so every early return leaves the range disabled at 0 to 1000.
    range->scenario_id = scenario_id;
    range->enabled = false;
    range->low = 0;
    range->high = 1000;
    const QString key = idealrange_prefix + QString::number(scenario_id);
    const QString text = get_option(key, QString()).trimmed();
    if (text.isEmpty())
        return;
    // Stored as "low;high", e.g. "6.80;7.40" loads as 6.8 to 7.4 and enabled. The wrong number of
    // parts clears the stored option, while unparsable numbers leave it stored and the range
    // disabled.
    const QStringList parts = text.split(QLatin1Char(';'));
    if (parts.size() != 2) {
        set_option(key, QString());
        return;
    }
    bool low_ok = false, high_ok = false;
    const double low = parts[0].toDouble(&low_ok);
    const double high = parts[1].toDouble(&high_ok);
    if (!low_ok || !high_ok)
        return;
    range->low = low;
    range->high = high;
    range->enabled = true;
}

void dbinterface::load_scenario_idealranges(const std::shared_ptr<scenario>& s, scenario_idealrange* range)
{
    if (s)
        load_scenario_idealranges(s->id, range);
}

void dbinterface::save_scenario_idealranges(const scenario_idealrange* range)
{
    // Ranges of scenarios above 999 are never saved.
    if (!range || range->scenario_id > 999)
        return;
    const QString key = idealrange_prefix + QString::number(range->scenario_id);
    // A disabled range, or one whose high is not above its low, clears the option, e.g. 7.4 to 6.8
    // stores an empty string.
    if (range->enabled && range->high > range->low)
        set_option(key, QString::number(range->low, 'f', 2) + QLatin1Char(';') + QString::number(range->high, 'f', 2));
    else
        set_option(key, QString());
}

} // namespace legacy
