#pragma once

#include <QString>

// Kinds of chemistry-service failure.
enum cdb_extype {
    cdb_ex_none = 0,      // no error
    cdb_ex_not_found = 1, // database file not found
    cdb_ex_open = 2,      // database file not openable
    cdb_ex_load = 3,      // record or SQL failure while loading
    cdb_ex_copy = 4,      // failure while a proxy builds views
    cdb_ex_service = 5,   // any other failure of the service
};

// The exception of the chemistry service, thrown by value and caught by
// reference; also stored as the last error of the loader and of each proxy.
// It keeps an unshared copy of its text so a stored copy can be read on
// another thread.
class cdb_exception
{
public:
    cdb_exception() = default;
    cdb_exception(const QString& message, cdb_extype type);
    cdb_exception(const char* message, cdb_extype type);

    QString message() const { return m_message; }
    cdb_extype etype() const { return m_type; }

private:
    cdb_extype m_type = cdb_ex_none;
    QString m_message;
};
