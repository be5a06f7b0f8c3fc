/*
 * Parses one account record line from the photometer and exposes the account's texts for
 * searching.
 */
#include "h2oaccount.h"

#include "common/helpers.h"
#include "vexametexception.h"
#include "vx_record.h"

h2oaccount::h2oaccount(const QString& line)
{
    const QString code = line.section(QLatin1Char(' '), 0, 0).trimmed();
    // The first space-separated word is the result code; anything other than success throws before
    // any field is read.
    if (code != vx_record::success)
        throw requestexception(QStringLiteral("h2oaccount rcode invalid: ") + code);
    // The first field is the numeric id and the next six are base64 texts, each decoded and then
    // trimmed.
    const QStringList f = vx_record::fields(line, 7);
    id = f[0].toInt();
    surname = helpers::b64decode(f[1]).trimmed();
    forename = helpers::b64decode(f[2]).trimmed();
    street = helpers::b64decode(f[3]).trimmed();
    zipcode = helpers::b64decode(f[4]).trimmed();
    city = helpers::b64decode(f[5]).trimmed();
    customerid = helpers::b64decode(f[6]).trimmed();
}

QVariantMap h2oaccount::getSearchMap() const
{
    return {{QStringLiteral("forename"), forename}, {QStringLiteral("surname"), surname},
            {QStringLiteral("city"), city},         {QStringLiteral("street"), street},
            {QStringLiteral("zipcode"), zipcode},   {QStringLiteral("customerid"), customerid}};
}
