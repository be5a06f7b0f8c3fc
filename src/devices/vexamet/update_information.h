#pragma once

#include "firmware_versioncode.h"
#include "versioncode.h"

#include <QMetaType>

// The versions offered by the software-update check.
class update_information
{
public:
    // all three invalid, all parts 0
    update_information() = default;
    update_information(const versioncode& app, const versioncode& second, const firmware_versioncode& firmware);

    versioncode app_version;
    versioncode second_version;
    firmware_versioncode firmware_version;
};

Q_DECLARE_METATYPE(update_information)
