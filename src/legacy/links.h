#pragma once

#include "legacy/dbinterface.h"
#include "legacy/dbworker.h"

#include <memory>
#include <vector>

namespace legacy {

// The steps of every link getter: the facade's worker, the linked class's
// repository, one query. Without a running facade (after the critical line of
// instance()) a link to one record throws not-found and a link to many is empty.
template <class T>
repository<T>* linked_repository()
{
    dbinterface* facade = dbinterface::instance();
    return facade ? facade->worker()->get_repository<T>() : nullptr;
}

template <class T>
std::shared_ptr<T> link_one(quint32 id)
{
    repository<T>* repo = linked_repository<T>();
    if (!repo)
        throw model_exception<me_not_found>();
    return repo->find(id);
}

template <class T>
std::vector<std::shared_ptr<T>> link_many(const QString& column, quint32 id)
{
    repository<T>* repo = linked_repository<T>();
    if (!repo)
        return {};
    return repo->find_by(column, QString::number(id));
}

} // namespace legacy
