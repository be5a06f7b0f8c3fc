#pragma once

class q_account;

// The search cases the account list's rows and the account picker's rows
// share: one account, and what a typed text must show or hide.
namespace accountsearchcases {

// Anna Schmidt of Zürich (customer id K-1002, anna@example.ch, Schweiz),
// street "Seestrasse 12", ZIP code 8002; with empty_city her city is empty.
// The caller owns it.
q_account* make_account(bool empty_city);
// columns: empty_city (bool), typed (QString), shown (bool)
void add_rows();

} // namespace accountsearchcases
