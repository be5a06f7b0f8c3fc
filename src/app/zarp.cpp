#include "zarp.h"

QString zarp::sw_version()
{
    return QStringLiteral("1.3.38.0");
}
