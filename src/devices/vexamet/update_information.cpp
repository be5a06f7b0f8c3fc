/*
 * Builds the update information from the application, second and firmware versions given.
 */
#include "update_information.h"

update_information::update_information(const versioncode& app, const versioncode& second,
                                       const firmware_versioncode& firmware)
    : app_version(app), second_version(second), firmware_version(firmware)
{
}
