#pragma once

#include <QString>

class q_account;

// Texts the account rows of the list and of the picker share: the search text
// an account is found by, the search match, and names cut to a row's width.
namespace accounttexts {

// forename, surname, city, customer id, e-mail and country joined by single
// blanks and trimmed; an empty field inside leaves two blanks in a row
QString search_text(const q_account& account);
// true when typed is blank, or found in the search text as typed (surrounding
// blanks included), ignoring case
bool matches(const QString& search_text, const QString& typed);
// a text longer than limit: its first limit - 2 characters and "..."
QString shortened(const QString& text, int limit);
// forename, one blank, surname
QString full_name(const q_account& account);

} // namespace accounttexts
