#pragma once

#include "userdb/d_account.h"
#include "userdb/d_cloudshare.h"
#include "userdb/d_measurement.h"
#include "userdb/d_option.h"
#include "userdb/d_wtp.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class QSqlQuery;
class udbcontainer;

// The only code that opens udb.sqlite. One object lives for one operation of
// its caller, on one thread, bound to one store that it keeps in step with the
// file: a writing operation is one transaction, and the bound store changes
// only once that transaction has committed. Failures are udb_exception kind 1
// (file missing or present) or kind 2 (open, statement or commit).
// The connection name is process-wide: at most one object may exist at a time.
class udbsqlite : public QObject
{
    Q_OBJECT

public:
    udbsqlite(udbcontainer* store, QString path, bool create);
    ~udbsqlite() override;

    void create_database();

    void load_data();
    // load_data without the measurements, which read_measurements adds later
    void load_data_but_measurements();
    void read_options();
    void read_accounts();
    void read_measurements();
    void read_wtps();
    void read_cloudshares();

    void write_data(udbcontainer* source);
    void write_options(QList<d_option*> list);
    void write_accounts(QList<d_account*> list);
    void write_measurements(QList<d_measurement*> list);
    void write_wtps(QList<d_wtp*> list);
    void write_cloudshares(QList<d_cloudshare*> list);

    void merge_data(udbcontainer* source);
    void merge_options(QList<d_option*> list);

    void clear_database(int repomask);
    void set_data_desync();
    void clear_unsync_data();

    // one option straight from a file; null when the file, table or key is missing
    static QVariant get_saved_option(QString path, QString key);

    // Writes a complete, consistent copy of the bound file to target: built
    // beside target and renamed over it, so that a file there is replaced only
    // by a complete copy. Throws udb_exception kind 3 with the cause.
    void export_copy(const QString& target);
    // Refuses (kind 3, with the reason) a file that is not a sound user
    // database: missing, a folder, not SQLite, failing its integrity check, or
    // lacking one of the five tables or one of their columns. Opens it read-only.
    static void check_backup(const QString& path);
    // Copies source beside path and renames the copy over path; the file at
    // path stays whole until the copy is complete. No udbsqlite object may be
    // alive during the call. Throws udb_exception kind 3.
    static void replace_with(const QString& path, const QString& source);

    // Writes the source into a new file beside path and renames it over path;
    // the old file stays untouched until the new one is complete. No udbsqlite
    // object may be alive during the call. Throws udb_exception kind 2.
    static void rewrite_database(const QString& path, udbcontainer* source);

    bool _prepare(QSqlQuery& query, const QString& statement);
    bool _exec(QSqlQuery& query, const QString& statement);

private:
    // Runs body in one transaction; on any failure rolls back, drops what was
    // staged for the bound store and throws; on success applies the staged changes.
    void in_transaction(const QString& commit_error, const std::function<void()>& body);
    // hands the change to the bound store now, or after the open transaction commits
    void on_commit(std::function<void()> change);
    template <class T> void write_list(const QList<T*>& list, QList<T*> udbcontainer::*target);
    template <class T> void read_table(const QString& order_by, QList<T*> udbcontainer::*target);
    static void check_integers(const mdl_base& record, const QVector<bool>& integer, int row);
    void check_writable();

    udbcontainer* m_store;
    QString m_path;
    bool m_create;
    bool m_in_transaction = false;
    std::unique_ptr<udbcontainer> m_staged;      // record copies awaiting the commit
    std::vector<std::function<void()>> m_pending; // other store changes awaiting it
};
