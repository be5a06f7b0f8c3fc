/*
 * Stores the exception text, from a QString or a UTF-8 C string.
 */
#include "umdl_exception.h"

umdl_exception::umdl_exception(const QString& message)
    : m_message(message.constData(), message.size())
{
}

umdl_exception::umdl_exception(const char* message)
    : m_message(QString::fromUtf8(message))
{
}
