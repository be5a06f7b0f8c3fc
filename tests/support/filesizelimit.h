#pragma once

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

// While it lives, the process may not write files larger than the given size:
// a write beyond it comes up short, for every user, root included. The signal
// such a write raises is ignored so that the write fails instead.
class filesizelimit
{
public:
    explicit filesizelimit(qint64 bytes);
    ~filesizelimit();
    filesizelimit(const filesizelimit&) = delete;
    filesizelimit& operator=(const filesizelimit&) = delete;

    bool isValid() const { return m_valid; }

private:
    rlimit m_saved;
    void (*m_previous_handler)(int);
    bool m_valid;
};
