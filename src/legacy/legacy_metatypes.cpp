/*
 * Registers with Qt's meta-type system the record pointer types, their containers and two value
 * types, each under the exact spelling that the legacy stack's signatures use.
 */
#include "legacy_metatypes.h"

#include "common/cloud_result.h"
#include "legacy/account.h"
#include "legacy/measurement.h"
#include "legacy/share_type.h"
#include "legacy/user_chemical.h"

#include <QList>
#include <QMetaType>

#include <memory>
#include <vector>

namespace legacy {
namespace {

// For one record type, registers the shared pointer, a vector of them and a list of them; e.g.
// "account" gives "std::shared_ptr<account>" and "QList<std::shared_ptr<account>>".
template <class T>
void register_record(const char* name)
{
    const QByteArray n(name);
    qRegisterMetaType<std::shared_ptr<T>>(QByteArray("std::shared_ptr<" + n + ">").constData());
    qRegisterMetaType<std::vector<std::shared_ptr<T>>>(QByteArray("std::vector<std::shared_ptr<" + n + ">>").constData());
    qRegisterMetaType<QList<std::shared_ptr<T>>>(QByteArray("QList<std::shared_ptr<" + n + ">>").constData());
}

} // namespace

void register_metatypes()
{
    register_record<account>("account");
    register_record<measurement>("measurement");
    register_record<user_chemical>("user_chemical");
    qRegisterMetaType<cloud_result>("cloud_result");
    qRegisterMetaType<share_type>("share_type");
}

} // namespace legacy
