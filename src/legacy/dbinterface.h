#pragma once

#include "legacy/cloud_result.h"
#include "legacy/cloud_share.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QThread;

namespace legacy {

class account;
class dbworker;
class measurement;
class user_chemical;

// The single entry point of the legacy database service: owns the worker thread
// "worker:1" and its dbworker, relays the worker's signals, keeps the result of
// the most recent operation, and reads on the calling thread through the
// worker's repositories (each thread on a connection of its own).
class dbinterface : public QObject
{
    Q_OBJECT

public:
    static void initialize(QObject* parent);
    static dbinterface* instance();
    static void deinit();

    dbworker* worker() const { return m_worker; }

    // Blocking calls into the worker; load_database throws model_exception<1>
    // when the worker could not open the file.
    void load_database(const QString& name, const QString& location);
    void close_database(const QString& name);
    bool database_loaded(const QString& name) const;
    QString database_location(const QString& name, bool absolute) const;

    void reset_result();
    // The pending result as a copy, waiting at most timeout_ms for one to
    // arrive; empty when none came in time.
    std::optional<cloud_result> wait_for_operation(int timeout_ms);

    QList<std::shared_ptr<account>> getAccounts();
    std::shared_ptr<account> findAccount(unsigned int id);
    QList<std::shared_ptr<measurement>> getMeasurements();
    QList<std::shared_ptr<measurement>> getMeasurements(unsigned int account_id);
    QList<std::shared_ptr<measurement>> get_unsyncd_measurements();
    QList<std::shared_ptr<user_chemical>> getUserchemicals();
    std::shared_ptr<user_chemical> getUserChemical(unsigned int id);
    QList<cloud_share> get_shared_to_me();
    QList<cloud_share> get_shared_by_me();

    bool is_cloud_active();

signals:
    void loaded_database(QString database_name, QString database_location);
    void legacy_database_imported(int numaccounts, int nummeasurements, int numuserchem);
    void userdata_updated();
    void on_cloud_login_state(bool logged_in);
    void on_cloud_login_state();
    void on_cloud_synchronized(uint when);
    void on_cloud_shares_updated();
    void on_cloud_operation_started();
    void on_cloud_result(cloud_result c);
    void on_cloud_progress(uint bytes_transferred);

public slots:
    void on_cloud_login_state_(bool logged_in);
    void on_cloud_result_(cloud_result c);
    void on_cloud_operation_started_();
    void on_cloud_progress_(uint bytes_transferred);

private:
    explicit dbinterface(QObject* parent);
    ~dbinterface() override;

    QList<cloud_share> shares_of_type(unsigned int type);

    QThread* m_thread;
    dbworker* m_worker;
    QMutex m_result_lock;
    std::unique_ptr<cloud_result> m_result;

    static dbinterface* instance_;
};

} // namespace legacy
