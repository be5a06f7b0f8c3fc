/*
 * Damages SQLite files on disk for tests. The page functions read the whole file, change it in
 * memory and write it back over the original. They take the page size from the file header, and a
 * file shorter than the 100-byte header yields size 0, so they return false. text_in_measurement
 * works through the Qt SQLite driver instead.
 */
#include "damagedfile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace damagedfile {

namespace {

// the page size from the file header (bytes 16-17, big-endian; 1 means 65536)
int page_size(const QByteArray& bytes)
{
    if (bytes.size() < 100)
        return 0;
    // Example: header bytes 0x10 0x00 give 4096.
    const int size = (quint8(bytes.at(16)) << 8) | quint8(bytes.at(17));
    return size == 1 ? 65536 : size;
}

QByteArray read_all(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool write_all(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

bool zero_leaf_page(const QString& path)
{
    QByteArray bytes = read_all(path);
    const int size = page_size(bytes);
    if (size <= 0)
        return false;
    // A partial page at the end of the file is not counted.
    const int pages = bytes.size() / size;
    // With 10 pages the scan covers pages 5 to 9. Page 0 begins with the file header and is never
    // taken.
    for (int page = pages / 2; page < pages; ++page) {
        const int offset = page * size;
        if (page > 0 && quint8(bytes.at(offset)) == 0x0d) { // a table b-tree leaf
            // Only the first matching leaf is zeroed, and the whole file is rewritten.
            bytes.replace(offset, size, QByteArray(size, '\0'));
            return write_all(path, bytes);
        }
    }
    return false;
}

bool truncate_last_page(const QString& path)
{
    const QByteArray bytes = read_all(path);
    const int size = page_size(bytes);
    // The file must be longer than one page, so at least one page is left.
    return size > 0 && bytes.size() > size && write_all(path, bytes.left(bytes.size() - size));
}

QByteArray digest(const QString& path)
{
    const QByteArray bytes = read_all(path);
    // An empty file gives an empty digest, just like an unreadable one.
    return bytes.isEmpty() ? QByteArray() : QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

bool text_in_measurement(const QString& path, const QString& column, int measurement_id)
{
    const QString connection = QStringLiteral("damagedfile");
    bool changed = false;
    {
        // The inner block ends the QSqlDatabase object before removeDatabase, which needs the
        // connection to be unused.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            // The column name and id are placed straight into the SQL text. SQLite's flexible
            // typing lets 'x' be stored in a column declared as integer.
            changed = q.exec(QStringLiteral("UPDATE measurements SET %1 = 'x' WHERE measurement_id = %2")
                                 .arg(column)
                                 .arg(measurement_id))
                      && q.numRowsAffected() > 0;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return changed;
}

} // namespace damagedfile
