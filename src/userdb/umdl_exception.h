#pragma once

#include <QString>

// Failure of the user record layer. Thrown by value, caught by type; keeps its
// own copy of the text.
class umdl_exception
{
public:
    explicit umdl_exception(const QString& message);
    explicit umdl_exception(const char* message);

    QString message() const { return m_message; }

private:
    QString m_message;
};
