/*
 * Returns true at the first system interface that is up, running and not loopback; otherwise it
 * returns false.
 */
#include "internetprobe.h"

#include <QNetworkInterface>

bool netinterfaceprobe::usable_interface() const
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : interfaces) {
        const auto f = i.flags();
        if (f.testFlag(QNetworkInterface::IsUp) && f.testFlag(QNetworkInterface::IsRunning)
            && !f.testFlag(QNetworkInterface::IsLoopBack))
            return true;
    }
    return false;
}
