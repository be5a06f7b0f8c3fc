/*
 * Walks a folder tree on its own thread and collects the uppercase SHA-256 hex digest of each
 * file. Listed folders and files are skipped, and linked folders are not entered. run starts at
 * the root and recurses through check_dir into check_file, which appends name and digest pairs,
 * relative to the root, under a mutex. done carries a copy of the result. Interruption is checked
 * between entries and between blocks, so a stopped walk ends early with a partial result.
 */
#include "common/logcategories.h"
#include "fh_worker.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QtDebug>

#include <algorithm>

namespace {

// Files are hashed in blocks, so a large file never sits whole in memory.
constexpr qint64 block_size = 1 << 20;

// An exact string match, so "./debug" does not match "debug" or "./debug/".
bool listed(const std::vector<QString>& list, const QString& path)
{
    return std::find(list.begin(), list.end(), path) != list.end();
}

} // namespace

fh_worker::fh_worker(const QString& root, const std::vector<QString>& skip_dirs,
                     const std::vector<QString>& skip_files)
    : m_root(root)
    , m_skip_dirs(skip_dirs)
    , m_skip_files(skip_files)
{
    // The thread object then belongs to the thread it runs, so queued calls on it are handled
    // there.
    moveToThread(this);
}

std::vector<fileinfo> fh_worker::get_result() const
{
    // The lock guards against reading while check_file appends, and the result is returned as a
    // copy.
    QMutexLocker lock(&m_result_lock);
    return m_result;
}

void fh_worker::run()
{
    if (m_root.isEmpty())
        m_root = QStringLiteral(".");
    check_dir(m_root);
    emit done(get_result());
}

void fh_worker::check_dir(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return;
    // Without the slash check, "./" would become ".//" and the names would no longer start with
    // the root prefix.
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    const QFileInfoList entries = dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        if (isInterruptionRequested())
            return;
        const QString path = prefix + entry.fileName();
        if (entry.isDir()) {
            // a linked folder may lead back up the tree: not followed
            if (entry.isSymLink())
                qCDebug(lc_app) << path << "not hashed: linked folder";
            else if (!listed(m_skip_dirs, path))
                check_dir(path);
        } else if (!listed(m_skip_files, path)) {
            check_file(QFileInfo(path));
        }
    }
}

QString fh_worker::digest(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        qCDebug(lc_app) << path << "sha256 failed:" << f.errorString();
        return QString();
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // One buffer is reused for every block. n never exceeds block_size, so the cast in addData
    // holds.
    QByteArray block(int(block_size), Qt::Uninitialized);
    for (;;) {
        if (isInterruptionRequested())
            return QString();
        const qint64 n = f.read(block.data(), block_size);
        if (n < 0) {
            qCDebug(lc_app) << path << "sha256 failed:" << f.errorString();
            return QString();
        }
        if (n == 0)
            break;
        hash.addData(block.constData(), int(n));
    }
    return QString::fromLatin1(hash.result().toHex().toUpper());
}

void fh_worker::check_file(const QFileInfo& info)
{
    if (isInterruptionRequested())
        return;
    const QString path = info.filePath();
    if (!info.exists()) {
        qCDebug(lc_app) << path << "sha256 failed: file does not exist";
        return;
    }
    const QString hex = digest(path);
    // A file that cannot be opened, fails to read or is interrupted leaves no entry at all.
    if (hex.isEmpty())
        return;
    // relative to the root: with the root "." the leading "./" goes
    const QString root = m_root.endsWith(QLatin1Char('/')) ? m_root : m_root + QLatin1Char('/');
    // Example: with the root ".", "./lib/a.dll" is stored as "lib/a.dll".
    const QString name = path.startsWith(root) ? path.mid(root.size()) : path;
    QMutexLocker lock(&m_result_lock);
    m_result.emplace_back(name, hex);
}
