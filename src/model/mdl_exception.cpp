/*
 * Stores the exception message, taken from a QString or from UTF-8 text.
 */
#include "mdl_exception.h"

mdl_exception::mdl_exception(const QString& message)
    : m_message(message.constData(), message.size())
{
}

mdl_exception::mdl_exception(const char* message)
    : m_message(QString::fromUtf8(message))
{
}
