#include "filesaver.h"

#include "common/partfile.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes a descriptor when it goes out of scope.
class fdguard
{
public:
    explicit fdguard(int fd = -1)
        : fd(fd)
    {
    }
    ~fdguard()
    {
        if (fd >= 0)
            ::close(fd);
    }
    fdguard(const fdguard&) = delete;
    fdguard& operator=(const fdguard&) = delete;
    void reset(int other)
    {
        if (fd >= 0)
            ::close(fd);
        fd = other;
    }
    int fd;
};

QString sys_error(const QString& what)
{
    return what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

// Opens (creating when missing, mode 0700) the folder name below parent
// without following a symbolic link.
int open_subfolder(int parent, const QByteArray& name)
{
    if (::mkdirat(parent, name.constData(), 0700) != 0 && errno != EEXIST)
        return -1;
    return ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

} // namespace

filesaver::filesaver(QObject* parent, const QString& name, const QString& hash)
    : QObject(parent)
    , name(name)
    , hash(hash)
{
}

bool filesaver::safe_name(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('/')))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString& p : parts)
        if (p == QLatin1String("..") || p == QLatin1String("."))
            return false;
    return true;
}

bool filesaver::save(const QString& folder, const QByteArray& content, QString* error) const
{
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (!safe_name(name))
        return fail(QStringLiteral("name leaves the download folder"));

    // the parent of the download folder, then the folder itself
    const QString absolute = QDir::cleanPath(QDir(folder).absolutePath());
    const int cut = absolute.lastIndexOf(QLatin1Char('/'));
    fdguard dir(::open(QFile::encodeName(cut <= 0 ? QStringLiteral("/") : absolute.left(cut)).constData(),
                       O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0)
        return fail(sys_error(absolute.left(cut)));
    dir.reset(open_subfolder(dir.fd, QFile::encodeName(absolute.mid(cut + 1))));
    if (dir.fd < 0)
        return fail(sys_error(absolute));
    struct stat st;
    if (::fstat(dir.fd, &st) != 0)
        return fail(sys_error(absolute));
    if (st.st_uid != ::geteuid())
        return fail(absolute + QStringLiteral(" belongs to another user"));
    if ((st.st_mode & 077) != 0 && ::fchmod(dir.fd, 0700) != 0)
        return fail(sys_error(absolute));

    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i + 1 < parts.size(); ++i) {
        dir.reset(open_subfolder(dir.fd, QFile::encodeName(parts.at(i))));
        if (dir.fd < 0)
            return fail(sys_error(parts.mid(0, i + 1).join(QLatin1Char('/'))));
    }
    const QByteArray leaf = QFile::encodeName(parts.last());
    if (::fstatat(dir.fd, leaf.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode))
        return fail(name + QStringLiteral(" exists and is not a plain file"));

    // written beside the target and renamed over it, so no half file remains;
    // what a killed download left in this folder goes first
    QByteArray part;
    fdguard out(partfile::create(dir.fd, leaf, "download", 0600, &part));
    if (out.fd < 0)
        return fail(sys_error(name));
    // content and folder synced, so a power loss leaves no empty or partial
    // file under the final name
    bool saved = partfile::write_all(out.fd, content);
    if (saved) {
        const int fd = out.fd;
        out.fd = -1; // commit closes it
        saved = partfile::commit(dir.fd, fd, part, leaf);
    }
    if (!saved) {
        const QString reason = sys_error(name);
        ::unlinkat(dir.fd, part.constData(), 0);
        return fail(reason);
    }
    return true;
}
