/*
 * Text helpers over q_account fields, shared by the list rows and the picker rows; none of them
 * keeps state.
 */
#include "accounttexts.h"

#include "userdb/q_account.h"

#include <QLatin1Char>

namespace accounttexts {

QString search_text(const q_account& account)
{
    const QChar blank(QLatin1Char(' '));
    return QString(account.get_forename() + blank + account.get_surname() + blank + account.get_city() + blank
                   + account.get_customerid() + blank + account.get_email() + blank + account.get_country())
        .trimmed();
}

bool matches(const QString& search_text, const QString& typed)
{
    if (typed.trimmed().isEmpty())
        return true;
    return search_text.contains(typed, Qt::CaseInsensitive);
}

QString shortened(const QString& text, int limit)
{
    if (text.size() <= limit)
        return text;
    // For limit 20, a 25-character text gives its first 18 characters plus three dots, 21
    // characters in all.
    return text.left(limit - 2) + QStringLiteral("...");
}

QString full_name(const q_account& account)
{
    return account.get_forename() + QLatin1Char(' ') + account.get_surname();
}

} // namespace accounttexts
