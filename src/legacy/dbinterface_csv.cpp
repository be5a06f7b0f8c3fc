/*
 * Queues a CSV import of the named file on the worker, dropping the pending result first.
 */
#include "dbinterface.h"

#include "legacy/dbworker.h"

namespace legacy {

void dbinterface::importCSVData(const QString& filename)
{
    reset_result();
    QMetaObject::invokeMethod(
            m_worker, [w = m_worker, filename] { w->importCSVData(filename); }, Qt::QueuedConnection);
}

} // namespace legacy
