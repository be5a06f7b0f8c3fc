// Cloud field lists of accounts and measurements, as the line protocol's add,
// edit and remove requests carry them.
#include "legacy/account.h"
#include "legacy/measurement.h"
#include "legacy/protocol/netfields.h"

namespace legacy {

// Sixteen fields in a fixed order, all text as stored except poolsize, which goes through number
// text; the id is left out.
QStringList account::net_serialize() const
{
    return {surname, forename, street, zipcode, city, customer_id, phone1, phone2, fax, email, country, canton,
            notes, netfields::number_text(poolsize), poolnotes, gps};
}

// The id is appended as the seventeenth field.
QStringList account::net_serialize_with_id() const
{
    return net_serialize() << netfields::unsigned_text(id);
}

// Eleven fields: the account id, the time stamp, the device, the scenario and parameter ids, the
// three values, the edit time, the operator and the comment; no id, origin id or cloud status.
QStringList measurement::net_serialize() const
{
    return {netfields::unsigned_text(account_id), netfields::seconds_text(timestamp), dev_serial,
            netfields::unsigned_text(scenario_id), netfields::unsigned_text(parameter_id),
            netfields::number_text(value), netfields::number_text(ideal_low), netfields::number_text(ideal_high),
            netfields::seconds_text(last_edited), operator_app, comment};
}

QStringList measurement::net_serialize_with_id() const
{
    return net_serialize() << netfields::unsigned_text(id);
}

} // namespace legacy
