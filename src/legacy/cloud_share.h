#pragma once

#include "legacy/share_type.h"

#include <QString>

// One entry of the share list: a user name and the access level granted.
struct cloud_share
{
    QString user;
    share_type level = ST_NONE;

    cloud_share() = default;
    cloud_share(const QString& u, share_type l) : user(u), level(l) {}
};
