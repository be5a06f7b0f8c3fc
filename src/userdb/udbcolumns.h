#pragma once

#include <QString>

// Column names of the user records that the store, the storage and the cloud
// client address directly.
namespace udbcolumns {

inline const QString k_account_id = QStringLiteral("account_id");
inline const QString k_measurement_id = QStringLiteral("measurement_id");
inline const QString k_wtp_id = QStringLiteral("wtp_id");
inline const QString k_revision_id = QStringLiteral("revision_id");
inline const QString k_sync_state = QStringLiteral("sync_state");
inline const QString k_key = QStringLiteral("key");
inline const QString k_value = QStringLiteral("value");

} // namespace udbcolumns
