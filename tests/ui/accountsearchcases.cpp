/*
 * Shared data for the account search tests. One account is built with fixed field values, and each
 * row pairs a typed text with whether that account must stay shown. The rows expect case to be
 * ignored, street and ZIP code to be skipped, and a text to span neighbouring fields.
 */
#include "accountsearchcases.h"

#include "userdb/q_account.h"

#include <QtTest>

namespace accountsearchcases {

q_account* make_account(bool empty_city)
{
    // Made with new and returned without a parent; the caller deletes it.
    auto* a = new q_account();
    a->set_forename(QStringLiteral("Anna"));
    a->set_surname(QStringLiteral("Schmidt"));
    a->set_city(empty_city ? QString() : QStringLiteral("Zürich"));
    a->set_customerid(QStringLiteral("K-1002"));
    a->set_email(QStringLiteral("anna@example.ch"));
    a->set_country(QStringLiteral("Schweiz"));
    a->set_street(QStringLiteral("Seestrasse 12"));
    a->set_zipcode(QStringLiteral("8002"));
    return a;
}

void add_rows()
{
    QTest::addColumn<bool>("empty_city");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("shown");
    // Like the empty text, a text of blanks only must keep the account shown.
    QTest::newRow("empty") << false << "" << true;
    QTest::newRow("blanks only") << false << "   " << true;
    QTest::newRow("upper case") << false << "ANNA" << true;
    QTest::newRow("spans forename and surname") << false << "anna schmidt" << true;
    QTest::newRow("spans surname and city") << false << "schmidt zür" << true;
    QTest::newRow("customer id") << false << "k-1002" << true;
    QTest::newRow("e-mail") << false << "@example.ch" << true;
    QTest::newRow("country") << false << "schweiz" << true;
    QTest::newRow("leading blank inside") << false << " schmidt" << true;
    // A blank before the first searched field or after the last one matches nothing, while a blank
    // between fields does.
    QTest::newRow("leading blank at the start") << false << " anna schmidt" << false;
    QTest::newRow("trailing blank at the end") << false << "schweiz " << false;
    QTest::newRow("street not searched") << false << "seestrasse" << false;
    QTest::newRow("zip code not searched") << false << "8002" << false;
    QTest::newRow("no such text") << false << "meier" << false;
    // With the city empty, surname and customer id sit two blanks apart, so a single blank no
    // longer matches.
    QTest::newRow("empty city leaves two blanks") << true << "schmidt  k-1002" << true;
    QTest::newRow("empty city, one blank") << true << "schmidt k-1002" << false;
}

} // namespace accountsearchcases
