/*
 * Sets TZ while the object lives and restores it afterwards, unsetting it when it had no value;
 * tzset applies each change.
 */
#include "pinnedzone.h"

#include <QtGlobal>

#include <ctime>

pinnedzone::pinnedzone(const char* zone)
    : m_saved(qgetenv("TZ"))
{
    qputenv("TZ", zone);
    tzset();
}

pinnedzone::~pinnedzone()
{
    if (m_saved.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", m_saved);
    tzset();
}
