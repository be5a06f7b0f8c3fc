#include "repository.h"

#include <QDebug>

namespace legacy {

void log_not_supported()
{
    //% "this feature is not supported"
    qCritical().noquote() << qtTrId("desktop_model_fatal_feature_not_supported");
}

} // namespace legacy
