#pragma once

#include "versioncode.h"

// The device firmware version written a.b.c-d, the fourth part shown with at
// least four digits. Same parts and ordering as versioncode.
class firmware_versioncode : public versioncode
{
public:
    // invalid, all parts 0 (as the text "0.0.0-0")
    firmware_versioncode() = default;
    // always valid, also when all parts are 0
    firmware_versioncode(int a, int b, int c, int d);
    // the form a.b.c-d; anything after a fourth point is ignored
    explicit firmware_versioncode(const QString& text);

    QString toString() const;

    bool olderThan(const firmware_versioncode& other) const { return versioncode::olderThan(other); }
    bool operator<(const firmware_versioncode& other) const { return olderThan(other); }
    // two invalid versions are never equal
    bool operator==(const firmware_versioncode& other) const;
};
