#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

// A program running on the slave side of a pty in raw mode, in a given folder;
// the master side is handed to a byte channel. Used to talk to a real YModem
// receiver or sender.
class vxptypeer
{
public:
    vxptypeer() = default;
    ~vxptypeer();
    vxptypeer(const vxptypeer&) = delete;
    vxptypeer& operator=(const vxptypeer&) = delete;

    // starts program with arguments in folder; false when it cannot
    bool start(const QString& program, const QStringList& arguments, const QString& folder);
    // the master descriptor, handed over once (the caller closes it); still
    // watched by wait_readable()
    int take_master();
    // true when the program wrote something within ms, without reading it
    bool wait_readable(int ms) const;
    // waits for the program to end; its exit code, -1 on time-out or signal
    int wait_exit(int ms);

private:
    int m_master = -1;
    bool m_taken = false;
    pid_t m_pid = -1;
};
