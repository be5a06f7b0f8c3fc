/*
 * Implements the descriptor helpers with poll() and raw read and write, retrying calls that a
 * signal interrupted. write_all loops until every byte is out, waiting up to two seconds for room
 * each time the descriptor would block. read_available drains whatever is readable now without
 * waiting.
 */
#include "vx_fdio.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

qint64 vx_fdio::write_all(int fd, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t r = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 && errno == EAGAIN) {
            pollfd p{fd, POLLOUT, 0};
            // A timeout or poll error ends the write with what has been sent so far.
            if (::poll(&p, 1, 2000) <= 0)
                break;
            continue;
        }
        if (r <= 0)
            break;
        done += r;
    }
    // For example, 4 of 10 bytes sent before a timeout returns 4; no bytes sent returns -1, and so
    // does an empty array.
    return done > 0 ? done : -1;
}

bool vx_fdio::wait_readable(int fd, int ms)
{
    pollfd p{fd, POLLIN, 0};
    int r;
    do {
        r = ::poll(&p, 1, ms);
    } while (r < 0 && errno == EINTR);
    // Returns false on timeout or poll failure; a hang-up also makes poll return positive, so it
    // counts as readable.
    return r > 0;
}

QByteArray vx_fdio::read_available(int fd, bool& closed)
{
    QByteArray out;
    char chunk[8192];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        // A zero timeout means the loop ends as soon as nothing more is readable.
        if (::poll(&p, 1, 0) <= 0)
            break;
        const ssize_t r = ::read(fd, chunk, sizeof chunk);
        if (r > 0) {
            out.append(chunk, int(r));
            continue;
        }
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 && errno == EAGAIN)
            break;
        // end of file, or EIO on a pty whose other side has gone
        closed = true;
        break;
    }
    return out;
}
