#pragma once

// The photometer of the Vexamet import benchmarks.

#include "support/vexametsim.h"

#include <QString>

// Gives the simulated device `accounts` accounts and `readings` readings
// spread over them, one second apart, and installs it.
inline void install_device_with_readings(vexametsim& sim, int accounts, int readings)
{
    vexametsim::device dev = sim.state();
    for (int a = 1; a <= accounts; ++a)
        dev.accounts.append({a, QStringLiteral("Surname%1").arg(a), QStringLiteral("Forename%1").arg(a),
                             QStringLiteral("Street"), QStringLiteral("8000"), QStringLiteral("City"), QString()});
    for (int i = 0; i < readings; ++i)
        dev.measurements.append(QStringLiteral("%1;%2;422;194;7.%3;7.20;7.60")
                                    .arg(1700000000 + i)
                                    .arg(1 + i % accounts)
                                    .arg(i % 100));
    sim.set_state(dev);
    sim.install();
}
