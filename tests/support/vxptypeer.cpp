/*
 * Runs a program with a raw pty slave as its stdin and stdout and keeps the master for the test.
 * The destructor terminates and reaps a child that has not been reaped yet, and closes the master
 * unless take_master() handed it out.
 */
#include "vxptypeer.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QThread>

#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

vxptypeer::~vxptypeer()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }
    if (m_master >= 0 && !m_taken)
        ::close(m_master);
}

bool vxptypeer::start(const QString& program, const QStringList& arguments, const QString& folder)
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    // On failure the master (if any was opened) stays in m_master, and the destructor closes it.
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
        return false;
    const QByteArray slave_name(::ptsname(m_master));
    const int slave = ::open(slave_name.constData(), O_RDWR | O_NOCTTY);
    if (slave < 0)
        return false;
    // Raw mode passes every byte unchanged, with no echo, line editing or newline translation,
    // which binary YModem traffic needs.
    termios raw{};
    ::tcgetattr(slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(slave, TCSANOW, &raw);

    const QByteArray prog = program.toLocal8Bit();
    const QByteArray dir = folder.toLocal8Bit();
    // argv[0] is the program itself. The QByteArrays in args own the strings that argv points to,
    // and the list ends with nullptr as execvp requires.
    std::vector<QByteArray> args{prog};
    for (const QString& a : arguments)
        args.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // In the child, setsid starts a new session, the slave becomes stdin and stdout and stderr
    // goes to /dev/null. The child exits with 126 if the folder cannot be entered and 127 if exec
    // fails.
    m_pid = ::fork();
    if (m_pid == 0) {
        ::setsid();
        ::dup2(slave, 0);
        ::dup2(slave, 1);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 2);
        if (::chdir(dir.constData()) != 0)
            ::_exit(126);
        ::execvp(prog.constData(), argv.data());
        ::_exit(127);
    }
    ::close(slave);
    // The parent closes its copy of the slave. This is false when fork failed (-1).
    return m_pid > 0;
}

int vxptypeer::take_master()
{
    m_taken = true;
    return m_master;
}

bool vxptypeer::wait_readable(int ms) const
{
    pollfd p{m_master, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
}

int vxptypeer::wait_exit(int ms)
{
    QElapsedTimer t;
    t.start();
    // Polls every 20 ms without blocking. Once the child is reaped, m_pid becomes -1 so the
    // destructor does not signal it again. A time-out and a death by signal both give -1.
    while (m_pid > 0 && t.elapsed() < ms) {
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        QThread::msleep(20);
    }
    return -1;
}
