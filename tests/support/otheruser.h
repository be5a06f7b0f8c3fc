#pragma once

#include <sys/types.h>

// While it lives, the process acts as a user who owns none of the test's files
// (when it runs as root, whom file modes do not stop, its effective ids become
// those of "nobody"; otherwise it keeps its own, which modes already stop).
class otheruser
{
public:
    otheruser();
    ~otheruser();
    otheruser(const otheruser&) = delete;
    otheruser& operator=(const otheruser&) = delete;

    bool isValid() const { return m_valid; }

private:
    uid_t m_uid;
    gid_t m_gid;
    bool m_switched = false;
    bool m_valid = true;
};
