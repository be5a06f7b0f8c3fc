#include "record_access.h"

#include <QDebug>

namespace legacy {

QString invalid_get_text()
{
    //% "get called on object with invalid key"
    return qtTrId("desktop_chemistry_error_get");
}

QString invalid_set_text()
{
    //% "set called on object with invalid key"
    return qtTrId("desktop_chemistry_error_set");
}

void log_invalid_get()
{
    qCritical().noquote() << invalid_get_text();
}

void log_invalid_set()
{
    qCritical().noquote() << invalid_set_text();
}

QString type_and_id(const char* type, quint32 id)
{
    return QStringLiteral("{type: \"%1\", id: \"%2\"}").arg(QLatin1String(type)).arg(id);
}

} // namespace legacy
