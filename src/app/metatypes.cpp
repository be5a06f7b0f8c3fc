#include "metatypes.h"

#include <QMetaType>

void register_metatypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // one qRegisterMetaType<T>() line per cross-thread type, grouped by subsystem
}
