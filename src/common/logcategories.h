#pragma once

#include <QLoggingCategory>

// One logging category per area of the application. Their debug lines are off
// unless a logging rule turns them on, e.g. QT_LOGGING_RULES="tellamo.*.debug=true"
// or "tellamo.userdb.debug=true"; info, warnings and errors always show.
Q_DECLARE_LOGGING_CATEGORY(lc_app)
Q_DECLARE_LOGGING_CATEGORY(lc_chemdb)
Q_DECLARE_LOGGING_CATEGORY(lc_cloud)
Q_DECLARE_LOGGING_CATEGORY(lc_devices)
Q_DECLARE_LOGGING_CATEGORY(lc_legacy)
Q_DECLARE_LOGGING_CATEGORY(lc_model)
Q_DECLARE_LOGGING_CATEGORY(lc_reports)
Q_DECLARE_LOGGING_CATEGORY(lc_ui)
Q_DECLARE_LOGGING_CATEGORY(lc_userdb)
