// The facade's operations on whole database files: the embedded chemistry
// database written out, the customer database replaced by a backup, and the
// older desktop database imported through a copy.
#include "dbinterface.h"

#include "legacy/dbconnections.h"
#include "legacy/dbworker.h"
#include "model/pacing.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace legacy {
namespace {

const QString customer = QStringLiteral("customer");
const QString test_connection = QStringLiteral("TEMP_DB_IMPORT");
constexpr int pause_ms = 100;

// Copies in to out in blocks; false when a read fails or a write comes up short.
bool copy_blocks(QIODevice& in, QFileDevice& out)
{
    char block[2048];
    for (;;) {
        const qint64 n = in.read(block, sizeof block);
        if (n == 0)
            return out.flush();
        if (n < 0 || out.write(block, n) != n)
            return false;
    }
}

enum class copy_outcome { done, write_failed, replace_failed };

// Writes a copy of from to a new file beside to and renames it over to, so
// that to is either the old file or the whole copy, never a part of one.
copy_outcome replace_with_copy(const QString& from, const QString& to)
{
    QFile in(from);
    QSaveFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) || !copy_blocks(in, out)) {
        out.cancelWriting();
        return copy_outcome::write_failed;
    }
    return out.commit() ? copy_outcome::done : copy_outcome::replace_failed;
}

// A backup is accepted when SQLite reads it whole and it holds the customer
// tables: SQLite opens any file (or folder) lazily and fails only later.
bool usable_backup(const QString& file)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), test_connection);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery check(db);
            ok = check.exec(QStringLiteral("PRAGMA quick_check")) && check.next()
                && check.value(0).toString() == QLatin1String("ok");
            check.finish();
            const QStringList tables = db.tables();
            ok = ok && tables.contains(QStringLiteral("accounts")) && tables.contains(QStringLiteral("measurements"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(test_connection);
    return ok;
}

void pause()
{
    pacing::sleep_ms(pause_ms);
    QCoreApplication::processEvents();
}

} // namespace

bool dbinterface::extract_chemistrydb_qrc(const QString& path)
{
    if (QFileInfo::exists(path)) {
        qCritical() << "db file already exists!";
        return true;
    }
    // written beside path and renamed into place: a failed copy leaves no
    // half file that a later call would take for the database
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        qCritical() << "FAILED TO TRUNCATE NEW CDB FILE";
        return false;
    }
    QFile in(QStringLiteral(":/db/db/chemistry.sqlite"));
    if (!in.open(QIODevice::ReadOnly)) {
        qCritical() << "FAILED TO OPEN QRC CDB FILE";
        out.cancelWriting();
        return false;
    }
    if (!copy_blocks(in, out) || !out.commit()) {
        qCritical() << "QRC CDB COPY ERROR";
        out.cancelWriting();
        return false;
    }
    return true;
}

bool dbinterface::import_sqlite_backup(const QString& file)
{
    const QString current = database_location(customer, false);
    const QString backup =
        current + QLatin1Char('.') + QString::number(QDateTime::currentSecsSinceEpoch()) + QStringLiteral(".backup");
    reset_result();
    stop_timers();
    emit on_cloud_operation_started();
    QCoreApplication::processEvents();

    if (!usable_backup(file))
        return false;

    close_database(customer);
    // this thread's own connection to the file goes too
    dbconnections::remove(customer);

    if (current.isEmpty() || !QFileInfo::exists(current)) {
        qWarning().noquote() << "current database filepath invalid: " + current;
        emit on_cloud_result(cloud_result(cloud_result::failure, CET_FILE_IO));
        return false;
    }

    // Every failure from here on leaves the current database loaded as it was.
    const auto fail = [&](cloud_exception_type kind) {
        try {
            load_database(customer, current);
        } catch (...) {
            qCritical().noquote() << "[DBi] could not load the customer database again: " + current;
        }
        emit on_cloud_result(cloud_result(cloud_result::failure, kind));
        return false;
    };

    // without a backup copy nothing is replaced
    if (replace_with_copy(current, backup) != copy_outcome::done)
        return fail(CET_BACKUP_FAILED);
    pause();
    pause();

    switch (replace_with_copy(file, current)) {
    case copy_outcome::done:
        break;
    case copy_outcome::write_failed:
        return fail(CET_BACKUP_FAILED);
    case copy_outcome::replace_failed:
        return fail(CET_OLD_DB_FILE_IO);
    }
    pause();
    pause();

    try {
        load_database(customer, current);
    } catch (...) {
        // the copied file did not load: the previous database goes back in place
        if (replace_with_copy(backup, current) != copy_outcome::done)
            qCritical().noquote() << "[DBi] could not put the previous database back from " + backup;
        return fail(CET_BACKUP_FAILED);
    }
    emit userdata_updated();
    emit on_cloud_result(cloud_result(cloud_result::success, CET_NONE));
    return true;
}

void dbinterface::export_sqlite_backup(const QString& file)
{
    Q_UNUSED(file)
}

void dbinterface::import_legacy_database(const QString& file)
{
    // The worker reads and then deletes the file it is given: it gets a copy in
    // a folder of its own, which goes with everything left in it.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        qWarning().noquote() << "[import_legacy] Importing Failed: no temporary folder: " + dir.errorString();
        return;
    }
    const QString copy = dir.filePath(QStringLiteral("legacy.sqlite"));
    // a file that cannot be copied is reported by the worker as missing
    QFile::copy(file, copy);
    if (!QMetaObject::invokeMethod(m_worker, "import_legacy_database", Qt::BlockingQueuedConnection,
                                   Q_ARG(QString, copy)))
        qCritical() << "[DBi] the worker could not be reached for the import";
}

} // namespace legacy
