/*
 * Stands in for fsync. While a recorder is active, each call notes the path, type and inode of the
 * synced descriptor and the watched file's size and inode. It then fails with the errno the
 * callback returns or passes the call on to the next fsync. All of this state lives in one static
 * object behind a mutex, shared by every thread and by the recorder's constructor, destructor and
 * calls().
 */
#include "fsyncrecorder.h"

#include <QMutex>

#include <cerrno>
#include <climits>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct recorder_state
{
    QMutex lock;
    bool active = false;
    QByteArray watched;
    fsyncrecorder::failure failing;
    QList<fsyncrecorder::call> calls;
};

recorder_state& state()
{
    static recorder_state s;
    return s;
}

} // namespace

// Linked into the test program, it takes the place of the C library's fsync
// for the program and the libraries it calls.
extern "C" int fsync(int fd)
{
    recorder_state& s = state();
    int fail_with = 0;
    {
        QMutexLocker l(&s.lock);
        if (s.active) {
            fsyncrecorder::call c;
            char link[PATH_MAX + 1] = {};
            const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
            // readlink does not NUL-terminate, so the length comes from n; a failure (n = -1)
            // gives an empty path.
            const ssize_t n = ::readlink(proc.constData(), link, PATH_MAX);
            c.path = QByteArray(link, n > 0 ? int(n) : 0);
            struct stat st;
            if (::fstat(fd, &st) == 0) {
                c.folder = S_ISDIR(st.st_mode);
                c.inode = st.st_ino;
            }
            // If stat fails, the defaults -1 and 0 stay, meaning the watched file does not exist.
            if (::stat(s.watched.constData(), &st) == 0) {
                c.target_size = qint64(st.st_size);
                c.target_inode = st.st_ino;
            }
            s.calls.append(c);
            if (s.failing)
                fail_with = s.failing(c);
        }
    }
    // The failure is returned after the lock has been released.
    if (fail_with) {
        errno = fail_with;
        return -1;
    }
    using fsync_fn = int (*)(int);
    // RTLD_NEXT finds the next fsync definition after this one, normally the C library's; it is
    // looked up once.
    static const auto next = reinterpret_cast<fsync_fn>(::dlsym(RTLD_NEXT, "fsync"));
    return next(fd);
}

fsyncrecorder::fsyncrecorder(const QByteArray& watched, failure failing)
{
    recorder_state& s = state();
    QMutexLocker l(&s.lock);
    s.watched = watched;
    s.failing = std::move(failing);
    // Calls from an earlier recorder are cleared, so each recorder starts empty.
    s.calls.clear();
    s.active = true;
}

fsyncrecorder::~fsyncrecorder()
{
    recorder_state& s = state();
    QMutexLocker l(&s.lock);
    s.active = false;
    s.failing = nullptr;
}

QList<fsyncrecorder::call> fsyncrecorder::calls() const
{
    recorder_state& s = state();
    QMutexLocker l(&s.lock);
    return s.calls;
}
