#include "logcategories.h"

// QtInfoMsg: debug messages are dropped unless a rule enables them.
Q_LOGGING_CATEGORY(lc_app, "tellamo.app", QtInfoMsg)
Q_LOGGING_CATEGORY(lc_chemdb, "tellamo.chemdb", QtInfoMsg)
Q_LOGGING_CATEGORY(lc_cloud, "tellamo.cloud", QtInfoMsg)
Q_LOGGING_CATEGORY(lc_devices, "tellamo.devices", QtInfoMsg)
Q_LOGGING_CATEGORY(lc_legacy, "tellamo.legacy", QtInfoMsg)
Q_LOGGING_CATEGORY(lc_model, "tellamo.model", QtInfoMsg)
Q_LOGGING_CATEGORY(lc_reports, "tellamo.reports", QtInfoMsg)
Q_LOGGING_CATEGORY(lc_ui, "tellamo.ui", QtInfoMsg)
Q_LOGGING_CATEGORY(lc_userdb, "tellamo.userdb", QtInfoMsg)
