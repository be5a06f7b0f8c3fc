#pragma once

#include <QString>

// The application object. For now it only carries the software version.
class zarp
{
public:
    static QString sw_version();
};
