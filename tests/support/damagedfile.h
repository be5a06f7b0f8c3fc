#pragma once

#include <QString>

// Damage done to SQLite files on disk, for the tests of what a load makes of them.
namespace damagedfile {

// Overwrites with zeros the first table leaf page at or after the middle of
// the file; false when the file has none there.
bool zero_leaf_page(const QString& path);
// Cuts the file's last page off.
bool truncate_last_page(const QString& path);
// Puts the text 'x' into column of the measurement rows with measurement_id,
// where the file declares an integer; false when no row was changed.
bool text_in_measurement(const QString& path, const QString& column, int measurement_id);
// the SHA-256 of the file's bytes (empty when it cannot be read)
QByteArray digest(const QString& path);

} // namespace damagedfile
