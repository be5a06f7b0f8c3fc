#pragma once

#include "common/cloud_exception_type.h"

#include <QMetaType>

// Outcome of one cloud or database operation as its listeners receive it.
// result: 1 success, 2 failure (kind names it), 3 the user already exists,
// 4 registration denied, 5 registration needs a confirmation.
struct cloud_result
{
    enum : int { success = 1, failure = 2, user_exists = 3, denied = 4, needs_confirmation = 5 };

    int result = 0;
    cloud_exception_type kind = CET_NONE;

    cloud_result() = default;
    cloud_result(int r, cloud_exception_type k) : result(r), kind(k) {}

    bool operator==(const cloud_result& o) const { return result == o.result && kind == o.kind; }
    bool operator!=(const cloud_result& o) const { return !(*this == o); }
};

Q_DECLARE_METATYPE(cloud_result)
