#include "dbinterface.h"

#include "legacy/account.h"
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
#include <QSqlDatabase>
#include <QThread>

namespace legacy {
namespace {

constexpr int start_pause_ms = 250;
constexpr int stop_wait_ms = 10000;

bool has_gui()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

template <class T>
QList<std::shared_ptr<T>> to_list(const std::vector<std::shared_ptr<T>>& rows)
{
    return QList<std::shared_ptr<T>>(rows.begin(), rows.end());
}

} // namespace

dbinterface* dbinterface::instance_ = nullptr;

void dbinterface::initialize(QObject* parent)
{
    qDebug() << "[DBi] initializing instance";
    instance_ = new dbinterface(parent);
}

dbinterface* dbinterface::instance()
{
    if (!instance_)
        qCritical() << "[DBi] instance() failed: not initialized!";
    return instance_;
}

void dbinterface::deinit()
{
    qDebug() << "[DBi] deleting";
    delete instance_;
    instance_ = nullptr;
}

dbinterface::dbinterface(QObject* parent)
    : QObject(parent), m_thread(new QThread), m_worker(new dbworker)
{
    qDebug() << "[DBi] constructed";
    m_thread->setObjectName(QStringLiteral("worker:1"));
    m_worker->moveToThread(m_thread);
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

    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    connect(
        m_thread, &QThread::started, m_worker, [] { qDebug() << "[DB-Worker] worker active"; }, Qt::DirectConnection);

    qDebug() << "[DBi] starting db-worker";
    m_thread->start(QThread::InheritPriority);
    pacing::sleep_ms(start_pause_ms);
}

dbinterface::~dbinterface()
{
    m_thread->quit();
    if (!m_thread->wait(stop_wait_ms))
        qWarning() << "[DBi] dtor timeout";
    reset_result();
    qDebug() << "[DBi] deleted";
}

void dbinterface::load_database(const QString& name, const QString& location)
{
    qDebug().noquote() << "[SQL] loading database file " + location;
    bool ok = false;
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
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, int(qMin<qint64>(left, 1000)));
    }
}

void dbinterface::on_cloud_operation_started_()
{
    qDebug() << "[DBi] SIG operation started";
    if (has_gui())
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    emit on_cloud_operation_started();
}

void dbinterface::on_cloud_result_(cloud_result c)
{
    qDebug() << "[DBi] SIG operation result";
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
    reset_result();
    return to_list(m_worker->get_repository<measurement>()->find_all());
}

QList<std::shared_ptr<measurement>> dbinterface::getMeasurements(unsigned int account_id)
{
    reset_result();
    QList<std::shared_ptr<measurement>> out;
    for (auto& m : m_worker->get_repository<measurement>()->find_all()) {
        if (m->account_id == account_id)
            out.append(std::move(m));
    }
    return out;
}

QList<std::shared_ptr<measurement>> dbinterface::get_unsyncd_measurements()
{
    if (!is_cloud_active())
        return {};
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

bool dbinterface::is_cloud_active()
{
    const QString v = options_store::get(m_worker->get_repository<option>(), QStringLiteral("var_cloud_active"),
                                         QStringLiteral("0"));
    return options_store::to_int(v) == 1;
}

} // namespace legacy
