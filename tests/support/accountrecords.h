#pragma once

#include <QList>
#include <QString>

class d_account;
class udbcontainer;

// Customer accounts as the account screens show them: records with the
// fields a user fills in, a realistic set, and large sets for benchmarks.
namespace accountrecords {

struct person
{
    QString forename, surname, customerid, email, city, street, zipcode, country;
};

// an account record (revision 1) with these fields and every other one empty
d_account* account(int id, const person& p);
// fifteen pool owners: umlauts, a name longer than a row shows, some without
// customer id or e-mail
QList<person> realistic();
// the realistic accounts (ids from 1) with `measurements` measurements each,
// one day apart
void add_realistic(udbcontainer& content, int measurements = 2);
// n generated accounts with `measurements` measurements spread over them
void add_many(udbcontainer& content, int accounts, int measurements);

} // namespace accountrecords
