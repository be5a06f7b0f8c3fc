#pragma once

#include <QtGlobal>

namespace legacy {

// The ideal range saved for one scenario (measurement program).
struct scenario_idealrange
{
    quint32 scenario_id = 0;
    bool enabled = false;
    double low = 0;
    double high = 0;
};

} // namespace legacy
