#pragma once

#include "common/cloud_result.h"
#include "legacy/cloud_share.h"
#include "legacy/share_type.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QThread;
class h2oaccount;
class h2omeasurement;

namespace legacy {

class account;
class dbworker;
class group;
class languages;
class measurement;
class parameter;
class scenario;
class state;
class user_chemical;
struct scenario_idealrange;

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

    QList<std::shared_ptr<languages>> getLanguages();
    QList<std::shared_ptr<scenario>> getAllScenarios();
    // by group position; the order among equal positions is not defined
    QList<std::shared_ptr<scenario>> getAllScenariosSorted();
    std::shared_ptr<scenario> getScenario(unsigned int id);
    QList<std::shared_ptr<state>> getScenarioStates(unsigned int device_version, const std::shared_ptr<scenario>& s);
    QList<std::shared_ptr<parameter>> getAllParameters();
    std::shared_ptr<parameter> getParameter(unsigned int id);
    QList<std::shared_ptr<group>> getAllScenarioGroups();
    std::shared_ptr<group> getScenarioGroup(unsigned int id);

    // Options read on the calling thread; a missing key is stored with its
    // default. Writes are blocking calls of the worker.
    QString get_option(const QString& key, const QString& default_value);
    int get_optioni(const QString& key, int default_value);
    int get_optioni(const QString& key, const QString& default_value);
    unsigned int get_optionui(const QString& key, unsigned int default_value);
    double get_optiond(const QString& key, double default_value);
    qint64 get_optioni64(const QString& key, qint64 default_value);
    void set_option(const QString& key, const QString& value);
    void set_optioni(const QString& key, int value);
    void set_optioni(const QString& key, unsigned int value);
    void set_optiond(const QString& key, double value, int precision);
    void set_optioni64(const QString& key, qint64 value);

    QString get_operator_name();
    void set_operator_name(const QString& name);
    QString get_sta_url();
    void set_sta_url(const QString& url);
    QString get_sta_key();
    void set_sta_key(const QString& key);
    QString get_sta_secret();
    void set_sta_secret(const QString& secret);
    bool is_cloud_active();
    QString cloud_account_name();
    QString get_current_shared_username();
    bool cloud_using_shared_account();
    int get_current_rights();
    unsigned int cloud_last_synchronization();

    // The chosen language, else the one of the default locale; "en"/"English"
    // (id 1, not stored) when neither is found.
    std::shared_ptr<languages> get_application_language();
    void set_application_language(unsigned int id);
    void set_application_language(const std::shared_ptr<languages>& language);

    // Applies the stored proxy settings application-wide.
    void enable_proxy();

    void load_scenario_idealranges(unsigned int scenario_id, scenario_idealrange* range);
    void load_scenario_idealranges(const std::shared_ptr<scenario>& s, scenario_idealrange* range);
    void save_scenario_idealranges(const scenario_idealrange* range);

    // Imports the account and measurement lines of a text file (queued; the
    // worker reports the outcome). Definition in dbinterface_csv.cpp.
    void importCSVData(const QString& filename);

    // ---- whole database files (definitions in dbinterface_files.cpp) ----
    // Writes the embedded chemistry database to path unless a file is there
    // already (which counts as success).
    static bool extract_chemistrydb_qrc(const QString& path);
    // Replaces the customer database by the backup file, keeping a dated copy
    // of the current one beside it; synchronous on the calling thread.
    bool import_sqlite_backup(const QString& file);
    void export_sqlite_backup(const QString& file);
    // Imports the older desktop database at file through a temporary copy;
    // blocks until the worker has finished. The caller's file is left as it is.
    void import_legacy_database(const QString& file);
    // ---- end of whole database files ----

    // ---- forwarders of the worker's timers, cloud operations and data changes ----
    // (definitions in dbinterface_cloud.cpp)
    void stop_timers();
    void reset_timers();
    void init_customer_db_check();
    void check_for_updates();
    void register_cloud_account(const QString& username, const QString& passwd, bool syncup);
    void login_cloud_account(const QString& username, const QString& passwd, bool syncup);
    void disable_cloud();
    void share_data(const QString& username, share_type level);
    void select_shared_account(const QString& username);
    void addAccount(const std::shared_ptr<account>& a);
    void delAccounts(const QList<std::shared_ptr<account>>& accounts);
    void delAccount(const std::shared_ptr<account>& a);
    void edtAccount(const std::shared_ptr<account>& a);
    void addMeasure(const std::shared_ptr<measurement>& m);
    void delMeasures(const QList<std::shared_ptr<measurement>>& measurements);
    void delMeasure(const std::shared_ptr<measurement>& m);
    void edtMeasure(const std::shared_ptr<measurement>& m);
    void edtMeasures(const QList<std::shared_ptr<measurement>>& measurements);
    void addUserchem(const std::shared_ptr<user_chemical>& uc);
    void delUserchem(const std::shared_ptr<user_chemical>& uc);
    void edtUserchem(const std::shared_ptr<user_chemical>& uc);
    // ---- end of forwarders ----

    // ---- record import, bulk delete and duplicate count (definitions in dbinterface_import.cpp) ----
    // Queued calls of the worker's import and delete; the outcome arrives
    // through the relayed signals. The records are shared with the worker.
    void importData(const QList<std::shared_ptr<account>>& accounts,
                    const QList<std::shared_ptr<measurement>>& measurements);
    void importData(const std::vector<std::shared_ptr<account>>& accounts,
                    const std::vector<std::shared_ptr<measurement>>& measurements);
    // device records, converted into new records first
    void importData(const std::vector<h2oaccount>& accounts, const std::vector<h2omeasurement>& measurements,
                    const QString& device_serial);
    void importMeasures(const std::shared_ptr<account>& acc, const QList<std::shared_ptr<measurement>>& meas);
    void deleteData(const QList<std::shared_ptr<account>>& accounts,
                    const QList<std::shared_ptr<measurement>>& measurements);
    void deleteData(const std::vector<std::shared_ptr<account>>& accounts,
                    const std::vector<std::shared_ptr<measurement>>& measurements);
    // On the calling thread: accounts offered, those not yet stored,
    // measurements offered for them, those not yet stored.
    QList<unsigned> getImportableDataCount(const QList<std::shared_ptr<account>>& accounts,
                                           const QList<std::shared_ptr<measurement>>& measurements);
    // ---- end of record import ----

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
