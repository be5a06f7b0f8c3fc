#pragma once

#include <QByteArray>

// Sets the process time zone (TZ) while it lives and restores the old one,
// so that local date-times are computed in a known zone.
class pinnedzone
{
public:
    explicit pinnedzone(const char* zone);
    ~pinnedzone();
    pinnedzone(const pinnedzone&) = delete;
    pinnedzone& operator=(const pinnedzone&) = delete;

private:
    QByteArray m_saved;
};
