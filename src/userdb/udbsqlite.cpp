/*
 * Keeps the user database in one SQLite file through a named Qt connection, with a bound in-memory
 * container (m_store) kept in step. The constructor either creates the file atomically and opens
 * it, or opens an existing file; load_data reads each table into the store in id and revision
 * order, refusing text in INT columns and proving the file writable. Writes run inside
 * in_transaction: statements go to the file while copies of inserted records are staged and store
 * changes queued, and only after a successful commit do the staged records move into the store and
 * the queued changes run. Backup, restore and rewrite build a complete file beside the target and
 * swap it in through put_in_place.
 */
#include "udbsqlite.h"

#include "common/logcategories.h"
#include "common/partfile.h"
#include "userdb/udb_exception.h"
#include "userdb/udbcolumns.h"
#include "userdb/udbcontainer.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cerrno>
#include <cstdio>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace udbcolumns;

namespace {

// Three distinct names, so that get_saved_option and check_backup can open another file without
// disturbing the connection an object holds.
const QString k_connection = QStringLiteral("usqlite");
const QString k_static_connection = QStringLiteral("usqlitestatic");
const QString k_check_connection = QStringLiteral("usqlitecheck");

// create_database runs these in order inside one transaction. Each UNIQUE (id, revision_id) ON
// CONFLICT FAIL makes an insert of a second row with the same id and revision fail its statement,
// which throws and rolls the whole write back.
const char* const k_schema[] = {
    "CREATE TABLE options (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE accounts (account_id INT NOT NULL, revision_id INT NOT NULL, revision_time INT NOT NULL, "
    "revision_comment TEXT NOT NULL, delete_state INT NOT NULL, sync_state INT NOT NULL, surname TEXT NOT NULL, "
    "forename TEXT NOT NULL, street TEXT NOT NULL, zipcode TEXT NOT NULL, city TEXT NOT NULL, customerid TEXT NOT NULL, "
    "phone1 TEXT NOT NULL, phone2 TEXT NOT NULL, fax TEXT NOT NULL, email TEXT NOT NULL, country TEXT NOT NULL, "
    "canton TEXT NOT NULL, notes TEXT NOT NULL, volume REAL NOT NULL, pooltext TEXT NOT NULL, gps TEXT NOT NULL, "
    "UNIQUE (account_id, revision_id) ON CONFLICT FAIL)",
    "CREATE TABLE cloudshares (username TEXT NOT NULL, sharetype INT NOT NULL, access_level INT NOT NULL, "
    "UNIQUE (username, sharetype) ON CONFLICT FAIL)",
    "CREATE TABLE wtp (wtp_id INT NOT NULL, revision_id INT NOT NULL, revision_time INT NOT NULL, "
    "revision_comment TEXT NOT NULL, delete_state INT NOT NULL, sync_state INT NOT NULL, unit_id INT NOT NULL, "
    "group_id INT NOT NULL, product_name TEXT NOT NULL, product_type INT NOT NULL, product_effect INT NOT NULL, "
    "product_change REAL NOT NULL, product_amount REAL NOT NULL, product_change_amount REAL NOT NULL, "
    "product_change_unit INT NOT NULL, UNIQUE (wtp_id, revision_id) ON CONFLICT FAIL)",
    "CREATE TABLE measurements (measurement_id INT NOT NULL, revision_id INT NOT NULL, revision_time INT NOT NULL, "
    "revision_comment TEXT NOT NULL, delete_state INT NOT NULL, sync_state INT NOT NULL, account_id INT NOT NULL, "
    "timestamp INT NOT NULL, device_type INT NOT NULL, device_serial TEXT NOT NULL, scenario_id INT NOT NULL, "
    "parameter_id INT NOT NULL, value REAL NOT NULL, idealrange_low REAL NOT NULL, idealrange_high REAL NOT NULL, "
    "operator_name TEXT NOT NULL, comment_text TEXT NOT NULL, UNIQUE (measurement_id, revision_id) ON CONFLICT FAIL)",
};

// table of each repomask bit, in the order clear_database walks them
const struct { int bit; const char* table; } k_tables[] = {
    {1, "options"}, {2, "accounts"}, {4, "measurements"}, {8, "wtp"}, {16, "cloudshares"},
};

// The tables whose rows carry sync_state, which set_data_desync resets.
const char* const k_revisioned_tables[] = {"accounts", "measurements", "wtp"};

// SQLite turns a NaN bound to a REAL column into NULL, so non-finite numbers
// are stored as the texts "nan", "inf" and "-inf", which the typed reads
// convert back.
// A column set to an empty text is set, even when Qt holds it as a null
// QString (which the driver would bind as NULL); an unset column (the record's
// null value) stays NULL and the NOT NULL constraint refuses it.
QVariant storable(const QVariant& v)
{
    const int t = v.userType();
    if (t == QMetaType::QString && v.isNull())
        return QStringLiteral("");
    if (t != QMetaType::Double && t != QMetaType::Float)
        return v;
    // Float is widened only for the test; a finite value goes back with its original type.
    // Example: a double of negative infinity is stored as the text "-inf".
    const double d = v.toDouble();
    if (std::isnan(d))
        return QStringLiteral("nan");
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    return v;
}

QSqlDatabase connection()
{
    // open is false, so looking the connection up never reopens a closed file; without a
    // connection of that name the handle is invalid.
    return QSqlDatabase::database(k_connection, false);
}

// a failed construction runs no destructor: the connection goes here as well,
// so that no file stays open and the next object finds the name free
void close_connection()
{
    {
        // The handle lives in its own scope so that none refers to the connection when
        // removeDatabase runs.
        QSqlDatabase db = connection();
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(k_connection);
}

QString driver_error(const QSqlError& e)
{
    return e.text();
}

void prepare_or_throw(QSqlQuery& query, const QString& statement)
{
    // clear() resets the query to scrollable, which would cache every row of a read
    const bool forward_only = query.isForwardOnly();
    query.clear();
    query.setForwardOnly(forward_only);
    if (!query.prepare(statement))
        throw udb_exception(udb_ex_sql, QStringLiteral("USQL Failed to prepare(): ") + statement
                                            + QStringLiteral("\nError:\n") + driver_error(query.lastError()));
}

// a read loop ends at the last row or at a failed step; only the first is the end
void finish_rows_or_throw(const QSqlQuery& query, const QString& table)
{
    // After next() returns false, a normal end leaves NoError; any other error is a failed step
    // and the rows read so far are incomplete.
    const QSqlError error = query.lastError();
    if (error.type() == QSqlError::NoError)
        return;
    qWarning().noquote() << "reading" << table << "failed:" << driver_error(error);
    throw udb_exception(udb_ex_sql, QStringLiteral("USQL reading %1 failed: %2").arg(table, error.databaseText()));
}

// the names of the INT columns of a table, as the file declares them
QSet<QString> integer_columns(const QSqlDatabase& db, const QString& table)
{
    QSet<QString> columns;
    QSqlQuery info(db);
    if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        throw udb_exception(udb_ex_sql, QStringLiteral("USQL reading the columns of %1 failed: %2")
                                            .arg(table, driver_error(info.lastError())));
    while (info.next()) {
        if (info.value(2).toString().compare(QLatin1String("INT"), Qt::CaseInsensitive) == 0
            || info.value(2).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
            columns.insert(info.value(1).toString());
    }
    finish_rows_or_throw(info, table);
    return columns;
}

bool is_integer(const QVariant& v)
{
    // Only the four integer metatypes count: a double or a text read from an INT column is refused
    // by check_integers.
    switch (v.userType()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
        return true;
    default:
        return false;
    }
}

// Builds a new, empty database beside path and links it into place only when
// complete, so that no half-created file can ever stand at path. Refuses to
// replace a file that appeared at path meanwhile.
void create_atomically(const QString& path, const std::function<void()>& create_schema)
{
    // A file name of its own beside path, so that a failed creation never touches path.
    const QString temporary = path + QStringLiteral(".new");
    // a leftover of an interrupted creation is ours to replace
    if (QFileInfo::exists(temporary) && !QFile::remove(temporary))
        throw udb_exception(udb_ex_sql, QStringLiteral("UDB database file could not be created: ") + temporary);
    try {
        {
            // The connection takes the object's own name and is removed again below, before the
            // constructor adds that name for the final file.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), k_connection);
            db.setDatabaseName(temporary);
            if (!db.open())
                throw udb_exception(udb_ex_sql, QStringLiteral("UDB database file could not be opened: ") + path);
            // For the constructor this is create_database, whose in_transaction finds this
            // connection by name.
            create_schema();
        }
        // Runs after the scope above has dropped its handle, so removeDatabase finds none still in
        // use.
        close_connection();
    } catch (...) {
        close_connection();
        QFile::remove(temporary);
        throw;
    }
    const QByteArray from = QFile::encodeName(temporary);
    const QByteArray to = QFile::encodeName(path);
    // link fails with EEXIST when a file already stands at path, which a rename would replace.
    // Rename is therefore used only where hard links are refused, and only after checking that
    // path is still free.
    int linked = ::link(from.constData(), to.constData());
    if (linked != 0 && (errno == EPERM || errno == EOPNOTSUPP) && !QFileInfo::exists(path)) {
        // a file system without hard links: a rename, after the check above
        linked = std::rename(from.constData(), to.constData());
    }
    // errno still holds the failure of link or rename: EEXIST gives udb_ex_file and "already
    // exists", any other udb_ex_sql with the system's reason.
    if (linked != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporary);
        throw udb_exception(errno == EEXIST ? udb_ex_file : udb_ex_sql,
                            (errno == EEXIST ? QStringLiteral("UDB database file already exists: ")
                                             : QStringLiteral("UDB database file could not be created: "))
                                + path + (errno == EEXIST ? QString() : QStringLiteral(" (") + reason + QLatin1Char(')')));
    }
    // After a link the new file has two names; removing the temporary leaves it only at path.
    // After a rename the temporary is already gone.
    QFile::remove(temporary);
}

// The one step that puts the complete file from (beside to) in place of to,
// through the ending every writer shares: content synced, renamed over to,
// folder synced. A failure leaves to as it was and from gone. Until the folder
// is synced the old file stays linked under a second name, and it goes back
// when the folder cannot be synced: the program must not go on with a file
// the disk may not keep.
void put_in_place(const QString& from, const QString& to, udb_extype kind, const QString& operation)
{
    const QFileInfo target(to);
    const QByteArray leaf = QFile::encodeName(target.fileName());
    const QByteArray temp = QFile::encodeName(QFileInfo(from).fileName());
    const auto failure = [&](const QString& step, int reason) {
        return udb_exception(kind, QStringLiteral("%1 cannot %2 %3: %4")
                                       .arg(operation, step, to, QString::fromLocal8Bit(std::strerror(reason))));
    };
    // Every step below works relative to the folder's descriptor, and the temporary is opened
    // without following a symbolic link.
    const int dir = ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int fd = dir < 0 ? -1 : ::openat(dir, temp.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    // Folder or temporary cannot be opened: the temporary is removed and to is untouched.
    if (fd < 0) {
        const int reason = errno;
        QFile::remove(from);
        if (dir >= 0)
            ::close(dir);
        throw failure(QStringLiteral("replace"), reason);
    }
    const char* const keeper = "kept";
    QByteArray kept;
    struct stat st;
    // existed notes whether to had a file before the swap; on failure it decides whether a new
    // file at to must be removed.
    const bool existed = ::fstatat(dir, leaf.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (existed) {
        // Stale second names of this kind are removed first, then the old file is linked under a
        // name that partfile::name builds from the leaf. When linking fails, kept is emptied and
        // the old file cannot be put back.
        partfile::remove_stale(dir, keeper);
        kept = partfile::name(leaf, keeper);
        // a file system without hard links: the rename alone
        if (::linkat(dir, leaf.constData(), dir, kept.constData(), 0) != 0)
            kept.clear();
    }
    // On success the second name of the old file is dropped, leaving the new file alone at to.
    if (partfile::commit(dir, fd, temp, leaf)) {
        if (!kept.isEmpty())
            ::unlinkat(dir, kept.constData(), 0);
        ::close(dir);
        return;
    }
    const int reason = errno;
    // renamed is true when the temporary no longer exists, so commit got past the rename and
    // failed later, at syncing the folder. Not renamed: temporary and second name go, to is as it
    // was. Renamed with a kept old file: it is renamed back over to. Renamed with no old file: the
    // new to is unlinked.
    const bool renamed = ::fstatat(dir, temp.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0;
    if (!renamed) {
        ::unlinkat(dir, temp.constData(), 0);
        if (!kept.isEmpty())
            ::unlinkat(dir, kept.constData(), 0);
    } else if (!kept.isEmpty()) {
        ::renameat(dir, kept.constData(), dir, leaf.constData());
    } else if (!existed) {
        ::unlinkat(dir, leaf.constData(), 0);
    }
    ::close(dir);
    // The message names the step that failed, as told by renamed.
    throw failure(renamed ? QStringLiteral("sync the folder of") : QStringLiteral("replace"), reason);
}

// a leftover of an interrupted operation is ours to replace
void remove_leftover(const QString& path, udb_extype kind, const QString& operation)
{
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw udb_exception(kind, QStringLiteral("%1 cannot remove %2").arg(operation, path));
}

// why the open file is no sound user database; empty when it is one
QString backup_problem(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    // A sound file gives a single row reading "ok"; otherwise the rows are findings and the first
    // one is reported.
    if (!query.exec(QStringLiteral("PRAGMA integrity_check")))
        return QStringLiteral("it is no sound SQLite database (%1)").arg(query.lastError().databaseText());
    QStringList findings;
    while (query.next())
        findings << query.value(0).toString();
    if (query.lastError().type() != QSqlError::NoError)
        return QStringLiteral("it cannot be read (%1)").arg(query.lastError().databaseText());
    if (findings != QStringList{QStringLiteral("ok")})
        return QStringLiteral("it fails the integrity check (%1)").arg(findings.value(0));
    // Each record type gives its table name and field keys. Columns the file has beyond those are
    // accepted; a missing one refuses it.
    const std::unique_ptr<mdl_base> tables[] = {
        std::make_unique<d_option>(), std::make_unique<d_account>(), std::make_unique<d_measurement>(),
        std::make_unique<d_wtp>(), std::make_unique<d_cloudshare>(),
    };
    for (const auto& table : tables) {
        const QString name = table->get_table_name();
        QSet<QString> columns;
        QSqlQuery info(db);
        if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(name)))
            return QStringLiteral("its table %1 cannot be read (%2)").arg(name, info.lastError().databaseText());
        while (info.next())
            columns.insert(info.value(1).toString());
        // table_info gives no rows for a table that does not exist.
        if (columns.isEmpty())
            return QStringLiteral("it has no table %1").arg(name);
        for (const QString& column : table->keys()) {
            if (!columns.contains(column))
                return QStringLiteral("its table %1 has no column %2").arg(name, column);
        }
    }
    return QString();
}

void exec_or_throw(QSqlQuery& query, const QString& statement)
{
    // Runs the already prepared query; statement is used only in the messages.
    if (!query.exec()) {
        const QString error = driver_error(query.lastError());
        qWarning() << "execution of SQLQuery failed. Query: " << statement;
        qWarning() << "error:" << error;
        throw udb_exception(udb_ex_sql, QStringLiteral("USQL Failed to exec(): ") + statement
                                            + QStringLiteral("\r\nError:\r\n") + error);
    }
}

} // namespace

udbsqlite::udbsqlite(udbcontainer* store, QString path, bool create)
    : m_store(store), m_path(path), m_create(create)
{
    // Both existence checks come before anything touches the file or the connection.
    const bool exists = QFileInfo::exists(path);
    if (create && exists)
        throw udb_exception(udb_ex_file, QStringLiteral("UDB database file already exists: ") + path);
    if (!create && !exists)
        throw udb_exception(udb_ex_file, QStringLiteral("UDB database file not found: ") + path);
    try {
        // create_atomically removes its own connection, so the name is free for the one added
        // next.
        if (create)
            create_atomically(path, [this] { create_database(); });
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), k_connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            qCDebug(lc_userdb) << "QSqlDatabase::open() failed on:" << path;
            qCDebug(lc_userdb) << driver_error(db.lastError());
            throw udb_exception(udb_ex_sql, QStringLiteral("UDB database file could not be opened: ") + path);
        }
    } catch (const udb_exception&) {
        close_connection();
        throw;
    } catch (...) {
        close_connection();
        throw udb_exception(udb_ex_sql, QStringLiteral("Untyped SQL Exception"));
    }
}

udbsqlite::~udbsqlite()
{
    try {
        // Removing the connection frees its name for the next object.
        close_connection();
    } catch (...) {
        qCDebug(lc_userdb) << "~udbsqlite() exception caught";
    }
}

// Failure throws, so the result is always true.
bool udbsqlite::_prepare(QSqlQuery& query, const QString& statement)
{
    prepare_or_throw(query, statement);
    return true;
}

bool udbsqlite::_exec(QSqlQuery& query, const QString& statement)
{
    exec_or_throw(query, statement);
    return true;
}

void udbsqlite::in_transaction(const QString& commit_error, const std::function<void()>& body)
{
    // The connection is found by name, so body and the statements it runs all work on this one
    // transaction.
    QSqlDatabase db = connection();
    // without a transaction every statement would commit by itself, and a later
    // failure would leave the file changed while the bound store is not
    if (!db.transaction()) {
        const QString error = driver_error(db.lastError());
        qWarning() << "begin failed:" << error;
        throw udb_exception(udb_ex_sql, commit_error + QStringLiteral(" (cannot begin: ") + error
                                            + QLatin1Char(')'));
    }
    // While the flag is set, write_list stages its copies in m_staged and on_commit queues store
    // changes instead of making them.
    m_in_transaction = true;
    m_staged = std::make_unique<udbcontainer>();
    m_pending.clear();
    // The store has not been touched yet, so rolling the file back and dropping the staged records
    // and queued changes leaves both as before.
    auto abandon = [&] {
        db.rollback();
        m_in_transaction = false;
        m_staged.reset();
        m_pending.clear();
    };
    try {
        body();
    } catch (...) {
        abandon();
        throw;
    }
    if (!db.commit()) {
        qWarning() << "commit failed:" << driver_error(db.lastError());
        abandon();
        throw udb_exception(udb_ex_sql, commit_error);
    }
    // the file holds the changes: now the bound store follows
    m_in_transaction = false;
    std::unique_ptr<udbcontainer> staged = std::move(m_staged);
    // 31 is the sum of all five bits in k_tables, so the staged records of every table move into
    // the store.
    staged->move_data_to(m_store, 31);
    // The queue is taken and emptied before running, so a change that calls on_commit again (the
    // flag now false) runs at once instead of adding to the list being walked.
    const auto pending = std::move(m_pending);
    m_pending.clear();
    for (const auto& change : pending)
        change();
}

void udbsqlite::on_commit(std::function<void()> change)
{
    // Outside a transaction the change is applied at once.
    if (m_in_transaction)
        m_pending.push_back(std::move(change));
    else
        change();
}

void udbsqlite::create_database()
{
    // All tables are created in one transaction, so a failure leaves a file without any of them.
    in_transaction(QStringLiteral("create_database() commit() failed"), [this] {
        QSqlQuery query(connection());
        for (const char* statement : k_schema) {
            const QString text = QString::fromLatin1(statement);
            _prepare(query, text);
            _exec(query, text);
        }
    });
    qCDebug(lc_userdb) << "udbsqlite::create_database() success";
}

template <class T>
void udbsqlite::read_table(const QString& order_by, QList<T*> udbcontainer::*target)
{
    // The empty record serves as a template: the SELECT is built from its keys and table name, and
    // each row's record is a copy of it.
    const T empty;
    const QString statement = empty.sql_select_str(false, {}, order_by, true, {}, -1, empty.get_table_name());
    QSqlQuery query(connection());
    // Forward-only, so rows are not cached while the loop reads them; prepare_or_throw keeps this
    // setting.
    query.setForwardOnly(true);
    _prepare(query, statement);
    _exec(query, statement);
    QList<T*>& list = m_store->*target;
    // the fields, in the record's order, that the file declares as INT
    const QSet<QString> declared = integer_columns(connection(), empty.get_table_name());
    // integer[i] belongs to the i-th field in key order, the order check_integers walks the fields
    // in.
    QVector<bool> integer;
    for (const QString& key : empty.keys())
        integer.append(declared.contains(key));
    // The first row goes through the full checks and fixes the column of each
    // field; the rest are read by position into copies of the empty record
    // (a copy of its column map costs less than building one).
    QVector<int> columns;
    bool first = true;
    int row = 0;
    while (query.next()) {
        ++row;
        T* record = new T(empty);
        try {
            if (first) {
                // The first row maps fields to columns by name, and sql_columns notes the position
                // of each; later rows are read by those positions.
                record->fromSQL(query);
                columns = record->sql_columns(query.record());
                first = false;
            } else {
                record->fromSQL_columns(query, columns);
            }
            check_integers(*record, integer, row);
        } catch (...) {
            // A row that fails is freed; rows already appended stay in the store's list.
            delete record;
            throw;
        }
        list.append(record);
    }
    // Without this a read that stopped at a failed step would look like the last row.
    finish_rows_or_throw(query, empty.get_table_name());
}

// A text where the file declares an integer (an id, revision, account or
// time) would read as 0: the load refuses the row instead.
void udbsqlite::check_integers(const mdl_base& record, const QVector<bool>& integer, int row)
{
    const mdl_fields& fields = *const_cast<mdl_base&>(record).get_fields();
    int i = 0;
    // The field map is walked in the order integer was built from, so field i matches
    // integer.at(i). Example: a revision_id stored as the text "2a" throws udb_ex_model, quoting
    // at most 40 characters.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it, ++i) {
        if (!integer.at(i) || is_integer(it.value()))
            continue;
        throw udb_exception(udb_ex_model, QStringLiteral("USQL %1.%2 of row %3 is not an integer: \"%4\"")
                                            .arg(record.get_table_name(), it.key())
                                            .arg(row)
                                            .arg(it.value().toString().left(40)));
    }
}

void udbsqlite::load_data()
{
    qCDebug(lc_userdb) << "udbsqlite::load_data()";
    // The other tables come first, so the writability check runs before the largest table is read.
    load_data_but_measurements();
    read_measurements();
    // The ids are indexed again, now that the measurements are in.
    m_store->index_ids();
    qCDebug(lc_userdb).noquote() << QStringLiteral("udbsqlite::load_data() loaded: %1 options, %2 accounts, %3 measurements, %4 cloudshares, %5 wtps")
                              .arg(m_store->mdl_options.size())
                              .arg(m_store->mdl_accounts.size())
                              .arg(m_store->mdl_measurements.size())
                              .arg(m_store->mdl_cloudshares.size())
                              .arg(m_store->mdl_wtps.size());
}

void udbsqlite::load_data_but_measurements()
{
    read_options();
    read_accounts();
    read_wtps();
    read_cloudshares();
    m_store->index_ids();
    check_writable();
}

// A file or folder that cannot be written would let the first change fail at
// its commit and be lost: the load proves a write, then takes it back.
void udbsqlite::check_writable()
{
    QSqlDatabase db = connection();
    QSqlQuery probe(db);
    // BEGIN IMMEDIATE takes the write lock and creating a table needs a write; either failing
    // refuses the file.
    const bool begun = probe.exec(QStringLiteral("BEGIN IMMEDIATE"));
    const bool written = begun && probe.exec(QStringLiteral("CREATE TABLE udb_write_probe (x INT)"));
    // Taken before the rollback, so it is the error of the step that failed.
    const QString error = driver_error(probe.lastError());
    // The rollback undoes the probe, so no udb_write_probe table stays in the file.
    if (begun)
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    if (!written) {
        qWarning().noquote() << "udb.sqlite cannot be written:" << error;
        throw udb_exception(udb_ex_sql, QStringLiteral("UDB database file cannot be written: %1 (%2)").arg(m_path, error));
    }
}

void udbsqlite::read_options()
{
    read_table(QString(), &udbcontainer::mdl_options);
}

void udbsqlite::read_accounts()
{
    // Sorting by id, then revision, keeps each entity's revisions together and in ascending order.
    read_table(QStringLiteral("account_id ASC, revision_id"), &udbcontainer::mdl_accounts);
}

void udbsqlite::read_measurements()
{
    read_table(QStringLiteral("measurement_id ASC, revision_id"), &udbcontainer::mdl_measurements);
}

void udbsqlite::read_wtps()
{
    read_table(QStringLiteral("wtp_id ASC, revision_id"), &udbcontainer::mdl_wtps);
}

void udbsqlite::read_cloudshares()
{
    read_table(QString(), &udbcontainer::mdl_cloudshares);
}

// Inserts the records with one prepared statement; a copy of each inserted
// record goes to the bound store (after the commit when a transaction is open).
template <class T>
void udbsqlite::write_list(const QList<T*>& list, QList<T*> udbcontainer::*target)
{
    if (list.isEmpty())
        return;
    // One statement, prepared from the first record's columns, serves every record; values are
    // bound by position in the order of each record's field map.
    const QString statement = list.first()->sql_insert_str();
    QSqlQuery query(connection());
    _prepare(query, statement);
    for (T* record : list) {
        // the column map is sorted like the INSERT's column list
        const mdl_fields& columns = *record->get_fields();
        int i = 0;
        for (auto it = columns.cbegin(); it != columns.cend(); ++it)
            query.bindValue(i++, storable(it.value()));
        _exec(query, statement);
        // Inside a transaction the copy is staged and reaches the store only after the commit.
        T* copy = shared_copy(record);
        if (m_in_transaction)
            (m_staged.get()->*target).append(copy);
        else
            (m_store->*target).append(copy);
    }
}

void udbsqlite::write_options(QList<d_option*> list)
{
    write_list(list, &udbcontainer::mdl_options);
}

void udbsqlite::write_accounts(QList<d_account*> list)
{
    write_list(list, &udbcontainer::mdl_accounts);
}

void udbsqlite::write_measurements(QList<d_measurement*> list)
{
    write_list(list, &udbcontainer::mdl_measurements);
}

void udbsqlite::write_wtps(QList<d_wtp*> list)
{
    write_list(list, &udbcontainer::mdl_wtps);
}

void udbsqlite::write_cloudshares(QList<d_cloudshare*> list)
{
    write_list(list, &udbcontainer::mdl_cloudshares);
}

void udbsqlite::write_data(udbcontainer* source)
{
    // Every table in one transaction, all as plain inserts; a row with an (id, revision) the file
    // already holds fails its UNIQUE constraint and rolls the whole write back.
    in_transaction(QStringLiteral("write_data() commit() failed"), [this, source] {
        write_options(source->mdl_options);
        write_accounts(source->mdl_accounts);
        write_measurements(source->mdl_measurements);
        write_wtps(source->mdl_wtps);
        write_cloudshares(source->mdl_cloudshares);
    });
}

void udbsqlite::merge_data(udbcontainer* source)
{
    // Differs from write_data only in the options, which are updated by key or inserted instead of
    // always inserted.
    in_transaction(QStringLiteral("merge_data() commit() failed"), [this, source] {
        merge_options(source->mdl_options);
        write_accounts(source->mdl_accounts);
        write_measurements(source->mdl_measurements);
        write_wtps(source->mdl_wtps);
        write_cloudshares(source->mdl_cloudshares);
    });
}

void udbsqlite::merge_options(QList<d_option*> list)
{
    // Alone it runs as one transaction of its own, so that the file and the
    // bound store never part on a failure half-way.
    if (!m_in_transaction) {
        // Runs this same function again inside the new transaction, where the flag is set and the
        // work below is done.
        in_transaction(QStringLiteral("merge_options() commit() failed"), [this, list] { merge_options(list); });
        return;
    }

    // First pass: decide against the bound store's options as this call
    // leaves them (an option inserted earlier in the list is found by later ones).
    QHash<QString, d_option*> stored;
    // When the store holds a key more than once, its first option decides.
    for (d_option* o : m_store->mdl_options) {
        const QString key = o->get_string(k_key);
        if (!stored.contains(key))
            stored.insert(key, o);
    }
    struct change { QString key; QVariant value; };
    QList<change> updates;
    QList<change> inserts;
    QHash<QString, int> inserted;      // key -> index in inserts
    // Lets a repeated key compare against the value this call already gave it. Example: stored
    // "lang" is "de" and the list sets "en" twice: the first is an update, the second equals "en"
    // and is skipped.
    QHash<QString, QVariant> updated;  // value a stored option takes in this call
    for (d_option* incoming : list) {
        const QString key = incoming->get_string(k_key);
        const QVariant value = incoming->get(k_value);
        const auto ins = inserted.constFind(key);
        if (ins != inserted.constEnd()) {
            // a later value for a key new to this call is what gets inserted
            inserts[*ins].value = value;
            continue;
        }
        d_option* found = stored.value(key);
        if (!found) {
            inserted.insert(key, inserts.size());
            inserts.append({key, value});
        } else if (updated.value(key, found->get(k_value)) != value) {
            updated.insert(key, value);
            updates.append({key, value});
            // The stored option takes the value only after the commit; a rollback leaves it
            // unchanged.
            on_commit([found, value] { found->set(k_value, value); });
        }
    }

    // Updates run before inserts, on the same query prepared again for the insert.
    QSqlQuery query(connection());
    const QString update = QStringLiteral("UPDATE options SET value = ? WHERE key = ?");
    if (!updates.isEmpty())
        _prepare(query, update);
    for (const change& c : updates) {
        query.bindValue(0, storable(c.value));
        query.bindValue(1, c.key);
        _exec(query, update);
    }
    const QString insert = QStringLiteral("INSERT INTO options (key, value) VALUES (?, ?)");
    if (!inserts.isEmpty())
        _prepare(query, insert);
    for (const change& c : inserts) {
        query.bindValue(0, c.key);
        query.bindValue(1, storable(c.value));
        _exec(query, insert);
        auto* copy = new d_option;
        copy->set(k_key, c.key);
        copy->set(k_value, c.value);
        // The new option reaches the store with the staged records at the commit.
        m_staged->mdl_options.append(copy);
    }
}

void udbsqlite::clear_database(int repomask)
{
    // Every table whose bit is in repomask is emptied in one transaction; e.g. repomask 6 clears
    // accounts and measurements. After the commit the store's records of each cleared table are
    // moved into a local container that goes out of scope.
    in_transaction(QStringLiteral("clear_database() commit() failed"), [this, repomask] {
        QSqlQuery query(connection());
        for (const auto& t : k_tables) {
            if (!(repomask & t.bit))
                continue;
            const QString statement = QStringLiteral("DELETE FROM %1 WHERE 1").arg(QLatin1String(t.table));
            _prepare(query, statement);
            _exec(query, statement);
            const int bit = t.bit;
            on_commit([this, bit] {
                udbcontainer emptied;
                m_store->move_data_to(&emptied, bit);
            });
        }
    });
}

void udbsqlite::set_data_desync()
{
    // Both the file's sync_state in every revisioned table and the store's follow at the commit.
    in_transaction(QStringLiteral("set_data_desync() commit() failed"), [this] {
        QSqlQuery query(connection());
        for (const char* table : k_revisioned_tables) {
            const QString statement = QStringLiteral("UPDATE %1 SET sync_state = 0").arg(QLatin1String(table));
            _prepare(query, statement);
            _exec(query, statement);
        }
        on_commit([this] { m_store->set_sync_state(0); });
    });
}

void udbsqlite::clear_unsync_data()
{
}

QVariant udbsqlite::get_saved_option(QString path, QString key)
{
    // An invalid QVariant comes back when the file is missing, the key is absent or the read
    // fails; read failures are logged, not thrown.
    QVariant result;
    if (!QFileInfo::exists(path)) {
        qWarning() << "get_saved_option() called on non-existing filepath";
        return result;
    }
    {
        QSqlDatabase db;
        try {
            // A name of its own, so an object's open connection is not replaced.
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), k_static_connection);
            db.setDatabaseName(path);
            if (!db.open()) {
                qCDebug(lc_userdb) << "QSqlDatabase::open() failed on:" << path << driver_error(db.lastError());
                throw udb_exception(udb_ex_sql, QStringLiteral("UDB database file could not be opened: ") + path);
            }
        } catch (const udb_exception&) {
            // The handle is reset first, so none refers to the connection when it is removed.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(k_static_connection);
            throw;
        } catch (...) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(k_static_connection);
            throw udb_exception(udb_ex_sql, QStringLiteral("Untyped SQL Exception"));
        }
        try {
            const QString statement = QStringLiteral("SELECT value FROM options WHERE key = ?");
            QSqlQuery query(db);
            prepare_or_throw(query, statement);
            query.addBindValue(key);
            exec_or_throw(query, statement);
            if (query.next())
                result = query.value(0);
            query.clear();
        } catch (const udb_exception& e) {
            qWarning().noquote() << "get_saved_option() failed with: " + e.message();
        } catch (...) {
            qWarning() << "get_saved_option() failed with untyped exception";
        }
        try {
            if (db.isOpen())
                db.close();
        } catch (...) {
            qCDebug(lc_userdb) << "get_saved_option() exception caught closing the file";
        }
    }
    // Runs after the scope above, once no handle refers to the connection.
    QSqlDatabase::removeDatabase(k_static_connection);
    return result;
}

void udbsqlite::export_copy(const QString& target)
{
    const QString operation = QStringLiteral("Database backup");
    // The snapshot is written beside the target and put in place only when complete.
    const QString temporary = target + QStringLiteral(".part");
    remove_leftover(temporary, udb_ex_copy, operation);
    QString cause;
    {
        // a consistent snapshot of the committed file, written by SQLite itself
        QSqlQuery query(connection());
        // A failed prepare sets cause and the exec is skipped.
        if (!query.prepare(QStringLiteral("VACUUM INTO ?")))
            cause = driver_error(query.lastError());
        query.addBindValue(temporary);
        if (cause.isEmpty() && !query.exec())
            cause = driver_error(query.lastError());
    }
    if (!cause.isEmpty()) {
        // Whatever the failed VACUUM left at the temporary path is removed.
        QFile::remove(temporary);
        throw udb_exception(udb_ex_copy, QStringLiteral("%1 to %2 failed: %3").arg(operation, target, cause));
    }
    put_in_place(temporary, target, udb_ex_copy, operation);
}

void udbsqlite::check_backup(const QString& path)
{
    // Only the file's presence and kind are checked here; the content is checked once it is open.
    const QFileInfo info(path);
    if (!info.exists())
        throw udb_exception(udb_ex_copy, QStringLiteral("The backup file does not exist: ") + path);
    if (!info.isFile())
        throw udb_exception(udb_ex_copy, QStringLiteral("The backup is not a file: ") + path);
    QString problem;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), k_check_connection);
        db.setDatabaseName(path);
        // Opened read-only under its own name, so the check cannot change the backup or disturb
        // the object's connection.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        problem = db.open() ? backup_problem(db)
                            : QStringLiteral("it cannot be opened (%1)").arg(driver_error(db.lastError()));
        // Closed inside the scope, so the handle is gone when the connection is removed.
        db.close();
    }
    QSqlDatabase::removeDatabase(k_check_connection);
    if (!problem.isEmpty())
        throw udb_exception(udb_ex_copy, QStringLiteral("The backup %1 is refused: %2").arg(path, problem));
}

void udbsqlite::replace_with(const QString& path, const QString& source)
{
    const QString operation = QStringLiteral("Database restore");
    const QString temporary = path + QStringLiteral(".restore");
    // The copy goes beside path under a name of its own, and path is replaced only by
    // put_in_place.
    remove_leftover(temporary, udb_ex_copy, operation);
    QString cause;
    {
        QFile in(source);
        QFile out(temporary);
        if (!in.open(QIODevice::ReadOnly))
            cause = in.errorString();
        else if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            cause = out.errorString();
        while (cause.isEmpty() && !in.atEnd()) {
            const QByteArray block = in.read(1 << 20);
            // An empty block fails only when the device reports an error; otherwise the loop goes
            // on to atEnd.
            if (block.isEmpty() && in.error() != QFileDevice::NoError)
                cause = in.errorString();
            else if (out.write(block) != block.size())
                cause = out.errorString();
        }
        // Flushing here reports a failed write before the file is swapped in.
        if (cause.isEmpty() && !out.flush())
            cause = out.errorString();
    }
    if (!cause.isEmpty()) {
        QFile::remove(temporary);
        throw udb_exception(udb_ex_copy, QStringLiteral("%1 from %2 failed: %3").arg(operation, source, cause));
    }
    put_in_place(temporary, path, udb_ex_copy, operation);
}

void udbsqlite::rewrite_database(const QString& path, udbcontainer* source)
{
    const QString temporary = path + QStringLiteral(".new");
    remove_leftover(temporary, udb_ex_sql, QStringLiteral("rewrite_database()"));
    try {
        udbcontainer scratch;
        // The inner object creates the file beside path and writes all of source to it in one
        // transaction; its destructor removes the connection at the end of this scope, before
        // put_in_place moves the file.
        udbsqlite file(&scratch, temporary, true);
        file.write_data(source);
    } catch (...) {
        // The half-written file is removed, so path is never touched by a failed rewrite.
        QFile::remove(temporary);
        throw;
    }
    put_in_place(temporary, path, udb_ex_sql, QStringLiteral("rewrite_database()"));
}
