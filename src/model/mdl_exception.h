#pragma once

#include <QString>

// Failure of the record framework: an unknown column, a count mismatch or a
// parse error. Thrown by value, caught by type; keeps its own copy of the text.
class mdl_exception
{
public:
    explicit mdl_exception(const QString& message);
    explicit mdl_exception(const char* message);

    QString message() const { return m_message; }

private:
    QString m_message;
};
