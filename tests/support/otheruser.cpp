#include "otheruser.h"

#include <unistd.h>

namespace {
const uid_t nobody_uid = 65534;
const gid_t nobody_gid = 65534;
} // namespace

otheruser::otheruser()
    : m_uid(geteuid())
    , m_gid(getegid())
{
    if (m_uid != 0)
        return;
    // the group first: once the user is switched, the group may no longer be
    m_valid = setegid(nobody_gid) == 0 && seteuid(nobody_uid) == 0;
    m_switched = true;
}

otheruser::~otheruser()
{
    if (!m_switched)
        return;
    if (seteuid(m_uid) != 0 || setegid(m_gid) != 0)
        _exit(70); // the rest of the run must not go on with the wrong ids
}
