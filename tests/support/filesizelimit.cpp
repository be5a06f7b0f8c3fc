/*
 * Lowers the soft file-size limit and ignores SIGXFSZ while the object lives; the destructor
 * restores both.
 */
#include "filesizelimit.h"

filesizelimit::filesizelimit(qint64 bytes)
    : m_previous_handler(signal(SIGXFSZ, SIG_IGN))
{
    rlimit limited;
    m_valid = getrlimit(RLIMIT_FSIZE, &m_saved) == 0;
    limited = m_saved;
    limited.rlim_cur = rlim_t(bytes);
    m_valid = m_valid && setrlimit(RLIMIT_FSIZE, &limited) == 0;
}

filesizelimit::~filesizelimit()
{
    setrlimit(RLIMIT_FSIZE, &m_saved);
    signal(SIGXFSZ, m_previous_handler);
}
