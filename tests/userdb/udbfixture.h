#pragma once

#include "userdb/udbcontainer.h"

#include <QString>
#include <QVariant>

// Complete user records (every column set, as the file demands) and a compact
// notation for containers of them, shared by the store and storage tests.
namespace udbfix {

d_account* account(int id, int revision, const QString& surname = QStringLiteral("Muster"));
d_measurement* measurement(int id, int revision, int account_id, double value = 7.2);
d_wtp* wtp(int id, int revision);
d_option* option(const QString& key, const QVariant& value);
d_cloudshare* cloudshare(const QString& username, int sharetype);

// Appends records given as blank-separated tokens: "A3/2" (account 3,
// revision 2), "M5/1@-7" (measurement 5, revision 1, account -7), "W2/1"
// (product), and ranges "A1-5" or "M1-40@1" (revision 1 each).
void fill(udbcontainer* c, const QString& notation);
// accounts, measurements and products in list order, in the same notation
QString describe(const udbcontainer* c);

// rows of a table, read over a connection of its own
int count_rows(const QString& path, const QString& table);

} // namespace udbfix
