#pragma once

#include <QString>

// Kinds of user-database failure.
enum udb_extype {
    udb_ex_none = 0,          // no error
    udb_ex_file = 1,          // database file missing or already present
    udb_ex_sql = 2,           // SQL open, prepare, execute or commit failure
    udb_ex_copy = 3,          // a backup or restore copy failed or was refused
    udb_ex_model = 4,         // data or model error
    udb_ex_not_writeable = 6, // proxy not writeable
    udb_ex_internal = 7,      // misuse, wrong state, unexpected exception
};

// The exception of the user database, thrown and caught by value.
class udb_exception
{
public:
    udb_exception() = default;
    udb_exception(udb_extype type, const QString& message);

    udb_extype etype() const { return m_type; }
    QString message() const { return m_message; }
    // "[<kind>][<message>]"
    QString toString() const;
    operator QString() const { return toString(); }

private:
    udb_extype m_type = udb_ex_none;
    QString m_message;
};
