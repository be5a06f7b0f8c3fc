/*
 * Builds account and measurement records for tests from a fixed list of people and appends them to
 * a udbcontainer's account and measurement lists. account() turns one person into a d_account by
 * setting each contact field by key. add_realistic() and add_many() call it with account ids
 * counting from 1, then add measurements whose account ids point back at those accounts.
 */
#include "accountrecords.h"

#include "support/udbworkerfixture.h"
#include "userdb/d_account.h"
#include "userdb/udbcontainer.h"

namespace accountrecords {

d_account* account(int id, const person& p)
{
    // Each person field is written under its own key, so an empty string in the list gives an
    // empty field.
    d_account* a = udbrecords::account(id, 1, p.forename, p.surname);
    a->set(QStringLiteral("customerid"), p.customerid);
    a->set(QStringLiteral("email"), p.email);
    a->set(QStringLiteral("city"), p.city);
    a->set(QStringLiteral("street"), p.street);
    a->set(QStringLiteral("zipcode"), p.zipcode);
    a->set(QStringLiteral("country"), p.country);
    return a;
}

QList<person> realistic()
{
    return {
        {"Jürgen", "Müller", "K-1001", "j.mueller@example.de", "München", "Lindenstraße 4", "80331", "Deutschland"},
        {"Anna", "Schmidt", "K-1002", "", "Zürich", "Seestrasse 12", "8002", "Schweiz"},
        {"Björn", "Äkerlund", "", "bjorn@example.se", "Göteborg", "Storgatan 1", "41101", "Sverige"},
        {"Maximiliane", "Großkopf-Überbrück", "K-1004", "", "Köln", "Domplatz 2", "50667", "Deutschland"},
        {"Hotel", "Seeblick", "H-2001", "technik@seeblick.example", "Konstanz", "Uferweg 9", "78462", "Deutschland"},
        {"Lena", "Fischer", "", "", "Graz", "Murgasse 3", "8010", "Österreich"},
        {"Paul", "Weber", "K-1007", "", "Basel", "Rheingasse 5", "4058", "Schweiz"},
        {"Sophie", "Wagner", "K-1008", "sophie.w@example.at", "Wien", "Ringstraße 1", "1010", "Österreich"},
        {"Thermalbad", "Süd", "B-3001", "", "Baden", "Kurpark 1", "5400", "Schweiz"},
        {"Emil", "Becker", "", "emil.becker@example.de", "Hamburg", "Elbchaussee 20", "22763", "Deutschland"},
        {"Clara", "Hoffmann", "K-1011", "", "Leipzig", "Marktplatz 7", "04109", "Deutschland"},
        {"Felix", "Schäfer", "K-1012", "", "Innsbruck", "Maria-Theresien-Str. 2", "6020", "Österreich"},
        {"Marie", "Koch", "K-1013", "", "Bern", "Kramgasse 8", "3011", "Schweiz"},
        {"Jonas", "Richter", "", "", "Freiburg", "Kaiser-Joseph-Str. 1", "79098", "Deutschland"},
        {"Ida", "Zimmermann", "K-1015", "ida@example.ch", "Luzern", "Seebrücke 4", "6002", "Schweiz"},
    };
}

void add_realistic(udbcontainer& content, int measurements)
{
    const QList<person> people = realistic();
    // Measurement ids keep counting across accounts instead of restarting for each one. With two
    // per account, account 1 gets ids 1 and 2 and account 3 gets 5 and 6.
    int mid = 1;
    for (int i = 0; i < people.size(); ++i) {
        content.mdl_accounts << account(i + 1, people.at(i));
        // Every account gets the same timestamps, 86400 seconds apart from a shared base.
        for (int m = 0; m < measurements; ++m)
            content.mdl_measurements << udbrecords::measurement(mid++, 1, i + 1, 1700000000 + qint64(m) * 86400);
    }
}

void add_many(udbcontainer& content, int accounts, int measurements)
{
    const QList<person> people = realistic();
    for (int i = 0; i < accounts; ++i) {
        // People repeat once the fifteen run out, and appending the index keeps surnames distinct.
        // For example, i = 15 reuses the first person as Müller15.
        person p = people.at(i % people.size());
        p.surname += QString::number(i);
        content.mdl_accounts << account(i + 1, p);
    }
    // Measurements are dealt out in turn over the accounts, each 600 seconds after the one before.
    // With 3 accounts, measurement m = 4 goes to account 2.
    for (int m = 0; m < measurements; ++m)
        content.mdl_measurements << udbrecords::measurement(m + 1, 1, m % accounts + 1,
                                                            1600000000 + qint64(m) * 600);
}

} // namespace accountrecords
