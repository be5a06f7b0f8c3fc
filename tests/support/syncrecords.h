#pragma once

#include "userdb/udbcontainer.h"

#include <QString>
#include <QVariantMap>

// Complete user records for the synchronisation tests and benchmark: every
// column holds a value of its type (the file demands it), given values override.
namespace syncrecords {

d_account* account(int id, int revision, int sync_state, const QVariantMap& values = {});
d_measurement* measurement(int id, int revision, int account_id, int sync_state,
                           const QVariantMap& values = {});
d_wtp* wtp(int id, int revision, int sync_state, const QVariantMap& values = {});
d_option* option(const QString& key, const QVariant& value);

// accounts, measurements and products as "A<id>/<rev>:<sync>",
// "M<id>/<rev>@<account>:<sync>" and "W<id>/<rev>:<sync>", sorted, blank-separated
QString summary(const udbcontainer& c);

// creates the database file at path holding the container's records
void write_file(const QString& path, udbcontainer* c);
// every record of the file at path
void read_file(const QString& path, udbcontainer* into);

} // namespace syncrecords
