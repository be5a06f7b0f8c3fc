/*
 * Builds a chemistry-service exception from a QString, copying its characters, or from UTF-8 text.
 */
#include "cdb_exception.h"

cdb_exception::cdb_exception(const QString& message, cdb_extype type)
    : m_type(type)
    , m_message(message.constData(), message.size())
{
}

cdb_exception::cdb_exception(const char* message, cdb_extype type)
    : m_type(type)
    , m_message(QString::fromUtf8(message))
{
}
