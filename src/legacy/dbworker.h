#pragma once

#include "common/cloud_result.h"
#include "legacy/cloud_exception.h"
#include "legacy/repository.h"
#include "legacy/share_type.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTimer;
class cloudconnection;
class packet;

namespace legacy {

class account;
class measurement;
class user_chemical;

// The worker of the legacy database service, on its own thread "worker:1": it
// owns the named connections, the repository registry, the options and the
// cloud timer. Its slots are reached through queued or blocking queued calls.
class dbworker : public QObject
{
    Q_OBJECT

public:
    dbworker();
    ~dbworker() override;

    // The one repository of T's table, created on first request (which creates
    // a writable table). The registry is shared with the facade's readers.
    template <class T>
    repository<T>* get_repository()
    {
        QMutexLocker lock(&m_registry_lock);
        auto it = m_registry.constFind(T::TABLE_NAME);
        if (it != m_registry.constEnd())
            return static_cast<repository<T>*>(*it);
        auto* repo = new repository<T>();
        m_registry.insert(T::TABLE_NAME, repo);
        return repo;
    }

    bool var_cloud_active();
    void set_var_cloud_active(bool active);
    QString var_shared_account_username();
    void set_var_shared_account_username(const QString& username);
    bool var_using_shared_account();
    share_type var_current_privilege();
    void var_set_privilege(share_type level);
    unsigned int var_timestamp_localcopy();
    void set_var_timestamp_localcopy(unsigned int timestamp);
    unsigned int var_cloud_last_check();
    void set_var_cloud_last_check(unsigned int when);
    QString var_cloud_username();
    void set_var_cloud_username(const QString& username);
    QString var_cloud_passwd();
    void set_var_cloud_passwd(const QString& digest);

    static QString sha256_hex(const QString& text);
    static QString b64encode(const QString& text);
    static QString b64decode(const QString& text);

    static void begin_transaction();
    static void commit_transaction();
    static void rollback_transaction();

    void handleException(const cloud_exception& e);

signals:
    void loaded_database(QString database_name, QString database_location);
    void legacy_database_imported(int numaccounts, int nummeasurements, int numuserchem);
    void userdata_updated();
    void option_changed(QString key, QString value);
    void on_cloud_login_state(bool logged_in);
    void on_cloud_synchronized(uint when);
    void on_cloud_shares_updated();
    void on_cloud_operation_started();
    void on_cloud_result(cloud_result c);
    void on_cloud_progress(uint bytes_transferred);

public slots:
    void initialize();
    void set_option(QString optionname, QString value);
    void set_optioni(QString optionname, int value);
    QString get_option(QString optionname, QString default_value);
    int get_optioni(QString optionname, int default_value);
    int get_optioni(QString optionname, QString default_value);
    bool load_database(QString database_name, QString database_location);
    bool database_loaded(QString database_name);
    void close_database(QString database_name);
    void set_timers(bool start);

    // ---- older desktop database import (definitions in dbworker_legacydb.cpp) ----
    // Reads the older desktop database at file_location (a copy made for the
    // import, deleted afterwards) and hands its customers and measured values
    // to the silent importData.
    void import_legacy_database(QString file_location);
    // ---- end of older desktop database import ----

    // ---- cloud operations, synchronisation and mirrored data changes ----
    // (definitions in dbworker_cloud.cpp and dbworker_data.cpp)
public slots:
    void check_for_updates();
    void register_cloud_account(QString username, QString passwd, bool syncup);
    void login_cloud_account(QString username, QString passwd, bool syncup);
    void disable_cloud();
    void share_data(QString username, share_type level);
    void select_shared_account(QString username);
    void init_customer_db();
    void addAccount(std::shared_ptr<account> account_);
    void edtAccount(std::shared_ptr<account> account_);
    void delAccounts(QList<std::shared_ptr<account>> accounts_);
    void addMeasure(std::shared_ptr<measurement> meas_);
    void edtMeasure(std::shared_ptr<measurement> meas_);
    void edtMeasures(QList<std::shared_ptr<measurement>> meass_);
    void delMeasures(QList<std::shared_ptr<measurement>> meass_);
    void addUserchem(std::shared_ptr<user_chemical> uc_);
    void edtUserchem(std::shared_ptr<user_chemical> uc_);
    void delUserchem(std::shared_ptr<user_chemical> uc_);

public:
    void silent_check_for_updates();
    // steps on an open connection; each throws cloud_exception on failure
    void login(cloudconnection* c);
    void su(cloudconnection* c, share_type level);
    void sync_shares(cloudconnection* c);
    void fullsync_up(cloudconnection* c, bool disconnect);
    void fullsync_down(cloudconnection* c, bool disconnect);
    void sync_down_if_needed(cloudconnection* c);
    unsigned int get_timestamp(cloudconnection* c);
    void sync_offline_measurements(cloudconnection* c);

private:
    // A connection to the cloud host of the options, its progress re-emitted.
    std::unique_ptr<cloudconnection> open_cloud_connection();
    // the update check, with its start and result signals when report
    void update_check(bool report);
    // Runs body and turns every failure into one on_cloud_result (when report)
    // and its log line; the connection body made is gone before the handlers
    // run. on_cloud_error, when given, sees a cloud_exception first and may
    // take it over by returning true. Returns true when body succeeded.
    bool cloud_frame(bool report, const std::function<void()>& body,
                     const std::function<bool(const cloud_exception&)>& on_cloud_error = {});
    // writes request, reads one answer (every line up to "OK" when multi_line)
    static packet exchange(cloudconnection* c, const packet& request, bool multi_line = false);
    // disconnects and throws kind unless answer has the expected type
    static void expect(cloudconnection* c, const packet& answer, int type,
                       cloud_exception_type kind = CET_PROTOCOL);
    // the mirrored path of the account and measurement changes: privilege,
    // connection, login, su, re-synchronisation, change, server timestamp,
    // local steps, signals
    void mirrored_change(share_type level, const std::function<void(cloudconnection*)>& remote,
                         const std::function<void()>& local, bool transaction);
    void local_change(const std::function<void()>& local);
    // ---- end of cloud operations ----

    // ---- record imports and bulk delete (definitions in dbworker_import.cpp) ----
public slots:
    void importData(QList<std::shared_ptr<account>> accounts_, QList<std::shared_ptr<measurement>> measures_,
                    bool silent);
    void importData(QList<std::shared_ptr<account>> accounts_, QList<std::shared_ptr<measurement>> measures_);
    void importMeasurements(std::shared_ptr<account> acc, QList<std::shared_ptr<measurement>> meas);
    void deleteData(QList<std::shared_ptr<account>> accounts_, QList<std::shared_ptr<measurement>> measures_);

public:
    // Look-up filters of the duplicate rules: an account by its six texts, a
    // measurement by parameter, method, account and time stamp in the text the
    // repository stores.
    static QMap<QString, QString> account_match(const account& a);
    static QMap<QString, QString> measurement_match(const measurement& m, quint32 account_id);
    // Positions in measures_ of each account id as handed in, in list order.
    static QHash<quint32, QList<int>> by_account_id(const QList<std::shared_ptr<measurement>>& measures_);

private:
    // Small steps shared by the data changes and the imports: a failed local
    // statement raised as an error, whether a row of that id is stored, and
    // the server's id in an add answer (0 when it is no number).
    static void must(bool ok);
    template <class T>
    static bool stored(repository<T>* repo, quint32 id)
    {
        try {
            repo->find_one_by(T::ID, QString::number(id));
            return true;
        } catch (...) {
            return false;
        }
    }
    static quint32 answered_id(const packet& answer);
    // A connection to the cloud host, connected, logged in, switched to the
    // selected share at level and brought up to date with the server.
    std::unique_ptr<cloudconnection> open_cloud_link(share_type level);

    void import_local(const QList<std::shared_ptr<account>>& accounts_,
                      const QList<std::shared_ptr<measurement>>& measures_, bool silent);
    void import_cloud(const QList<std::shared_ptr<account>>& accounts_,
                      const QList<std::shared_ptr<measurement>>& measures_, bool silent);
    // indexes on the columns of the duplicate look-ups, on the "customer" file
    static void create_import_indexes();
    // set while a silent import runs: its downloads announce no data update
    bool m_hold_userdata_updated = false;
    // while a CSV import with skipped records stores the others: its success
    // is reported as a file read in part
    bool m_partly_read = false;
    // the result of an import that stored everything it was given
    cloud_result stored_result() const;
    // ---- end of record imports ----

private slots:
    void onUpdateTimer();
    void onCloudTimer();

    // ---- CSV file import (dbworker_csv.cpp) ----
public slots:
    // Reads the file's records, then stores them with importData; a file that
    // cannot be read or converted reports failure kind 16 and stores nothing,
    // one with skipped records stores the others and then reports kind 16.
    void importCSVData(QString filename);

public:
    // The lines of a text file without their line ends (UTF-8 unless a
    // byte-order mark says otherwise). A missing or unreadable file is logged
    // and gives an empty list; readable, when given, tells the two apart from
    // an empty file.
    static QStringList read_file_lines(const QString& path, bool* readable = nullptr);
    // The account lines (17 ";") and measurement lines (12 ";") of a file as
    // new records, in file order. A record whose line does not read whole (a
    // text holding ";" or a line break, a number that is none) is skipped with
    // a warning naming its line and counted in skipped; headings and other
    // lines are passed over. False, with both lists empty, when the file
    // cannot be read or its lines not be converted.
    static bool read_csv_file(const QString& path, QList<std::shared_ptr<account>>& accounts,
                              QList<std::shared_ptr<measurement>>& measures, int* skipped = nullptr);
    // ---- end of CSV file import ----

private:
    void create_customer_tables();

    QMutex m_registry_lock;
    QMap<QString, repository_parent*> m_registry;
    QTimer* m_update_timer = nullptr;
    QTimer* m_cloud_timer = nullptr;
};

} // namespace legacy
