/*
 * Writes files through a temporary sibling in the same directory. create() first removes leftovers
 * of dead processes, then exclusively opens a file named leaf + ".tellamo-" + writer + "-" + pid +
 * "-" + random + ".part". write_all() fills it, and commit() syncs, closes and renames it over the
 * leaf, then syncs the directory. name() and is_stale() must agree on this layout.
 */
#include "partfile.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace partfile {

namespace {

const QByteArray suffix = QByteArrayLiteral(".part");
constexpr int random_length = 6;

QByteArray marker(const char* writer)
{
    return QByteArrayLiteral(".tellamo-") + writer + '-';
}

QByteArray random_text()
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray out;
    for (int i = 0; i < random_length; ++i)
        out += alphabet[QRandomGenerator::global()->bounded(int(sizeof(alphabet) - 1))];
    return out;
}

} // namespace

QByteArray name(const QByteArray& leaf, const char* writer)
{
    // Leaf "db", writer "cfg" and process 4242 give "db.tellamo-cfg-4242-k3x9q2.part".
    const QByteArray tail = marker(writer) + QByteArray::number(qint64(::getpid())) + '-' + random_text() + suffix;
    QByteArray head = leaf;
    // Only the leaf is shortened and the tail stays whole, so is_stale() can still parse the name.
    if (head.size() + tail.size() > NAME_MAX) {
        head.truncate(qMax(0, NAME_MAX - tail.size()));
        // never cut a UTF-8 sequence in two
        while (!head.isEmpty() && (uchar(head.back()) & 0xc0) == 0x80)
            head.chop(1);
        // Continuation bytes go first, then the lead byte left at the end, so a multi-byte
        // character at the end is removed whole, whether or not it was cut.
        if (!head.isEmpty() && uchar(head.back()) >= 0xc0)
            head.chop(1);
    }
    return head + tail;
}

bool is_stale(const QByteArray& entry, const char* writer)
{
    if (!entry.endsWith(suffix))
        return false;
    const QByteArray m = marker(writer);
    // The last occurrence is used, so a leaf that itself contains the marker still parses.
    const int at = entry.lastIndexOf(m);
    if (at < 0)
        return false;
    // "<pid>-<random>" between the marker and the suffix
    const QByteArray rest = entry.mid(at + m.size(), entry.size() - suffix.size() - at - m.size());
    const int dash = rest.indexOf('-');
    // dash <= 0 rejects an empty pid, and the random part must be exactly six characters, so
    // "123-abc" is rejected.
    if (dash <= 0 || rest.size() - dash - 1 != random_length)
        return false;
    bool ok = false;
    const qint64 pid = rest.left(dash).toLongLong(&ok);
    if (!ok || pid <= 0 || pid > INT_MAX)
        return false;
    // a file of this process may be in the middle of being written
    if (pid == ::getpid())
        return false;
    // Signal 0 only probes. A file counts as stale only on ESRCH, when its process does not exist;
    // EPERM means the process exists under another user, and the file is kept.
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

void remove_stale(int dirfd, const char* writer)
{
    const int listfd = ::openat(dirfd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listfd < 0)
        return;
    // fdopendir takes over listfd, so closedir closes it while dirfd stays open for the caller.
    DIR* dir = ::fdopendir(listfd);
    if (!dir) {
        ::close(listfd);
        return;
    }
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray entry(e->d_name);
        struct stat st;
        // The entry is not followed: only regular files are removed, and links or directories with
        // a matching name stay.
        if (is_stale(entry, writer) && ::fstatat(dirfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(st.st_mode))
            ::unlinkat(dirfd, e->d_name, 0);
    }
    ::closedir(dir);
}

int create(int dirfd, const QByteArray& leaf, const char* writer, mode_t mode, QByteArray* created)
{
    remove_stale(dirfd, writer);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray candidate = name(leaf, writer);
        // O_EXCL and O_NOFOLLOW make creation fail instead of reusing or following an existing
        // entry; EEXIST only leads to a fresh random name, for up to 16 tries.
        const int fd = ::openat(dirfd, candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        // Any other error returns -1 at once, with errno left as openat set it.
        if (fd >= 0 || errno != EEXIST) {
            if (fd >= 0 && created)
                *created = candidate;
            return fd;
        }
    }
    return -1;
}

bool write_all(int fd, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of zero bytes is reported as ENOSPC, so the caller still finds a reason in
            // errno.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

bool sync_file(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    // errno is saved before close() can change it, so the caller sees why fsync failed.
    const int reason = errno;
    ::close(fd);
    errno = reason;
    return synced;
}

bool commit(int dirfd, int fd, const QByteArray& temp, const QByteArray& leaf)
{
    // The data is flushed before the rename, so the leaf does not take over a file whose contents
    // are not yet synced.
    if (::fsync(fd) != 0) {
        const int reason = errno;
        ::close(fd);
        errno = reason;
        return false;
    }
    // fd is closed on every path from here on, so the caller must not close it after commit().
    if (::close(fd) != 0)
        return false;
    // Within one directory, renameat replaces an existing leaf in a single step.
    if (::renameat(dirfd, temp.constData(), dirfd, leaf.constData()) != 0)
        return false;
    // the new name is on the disk once the folder is; a file system that
    // cannot sync a folder answers EINVAL and keeps its names its own way
    return ::fsync(dirfd) == 0 || errno == EINVAL;
}

} // namespace partfile
