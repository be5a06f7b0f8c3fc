/*
 * Holds a failure's kind and message and formats both, kind as its number, for logs.
 */
#include "udb_exception.h"

udb_exception::udb_exception(udb_extype type, const QString& message)
    : m_type(type)
    , m_message(message)
{
}

QString udb_exception::toString() const
{
    return QStringLiteral("[%1][%2]").arg(int(m_type)).arg(m_message);
}
