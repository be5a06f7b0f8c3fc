#pragma once

#include <QString>

namespace legacy {

template <class T>
class repository;
class option;

// Key/value options of the customer database. Secret keys (the cloud password,
// the proxy password, the station key and secret) never reach the options
// table, a log line or a change signal: they live in the platform's credential
// store, or in memory for the rest of the run when the store is unavailable.
// An older database that still holds such a row in the clear is read once and
// the row is emptied as soon as the store has taken the value.
namespace options_store {

bool is_secret(const QString& key);

// The stored value, or default_value when the key has no row (or no secret).
// create_missing stores the default as the row of a missing (non-secret) key.
QString get(repository<option>* repo, const QString& key, const QString& default_value, bool create_missing = false);
// Stores the value; returns false for a secret key, whose change is not announced.
bool set(repository<option>* repo, const QString& key, const QString& value);

// Number forms: decimal text of a signed 32-bit integer; a text that is no number reads 0.
int to_int(const QString& text);

} // namespace options_store
} // namespace legacy
