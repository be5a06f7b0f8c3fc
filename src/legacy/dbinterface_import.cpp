// The facade's record import and bulk delete, handed to the worker as queued
// calls, the conversion of the photometer's own records, and the count of
// offered records that an import would store.
#include "dbinterface.h"

#include "devices/vexamet/h2oaccount.h"
#include "devices/vexamet/h2omeasurement.h"
#include "legacy/account.h"
#include "legacy/dbconnections.h"
#include "legacy/dbworker.h"
#include "legacy/measurement.h"

#include <optional>

namespace legacy {
namespace {

template <class T>
QList<std::shared_ptr<T>> to_qlist(const std::vector<std::shared_ptr<T>>& v)
{
    QList<std::shared_ptr<T>> out;
    out.reserve(int(v.size()));
    for (const auto& p : v)
        out.append(p);
    return out;
}

// The device clock knows no time zone: its date and clock time are taken as
// local time. A clock time in the hour skipped when summer time begins counts
// on from midnight, so it is kept one hour later instead of being lost.
QDateTime device_time(qint64 seconds)
{
    const QDateTime clock = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    const QDateTime local(clock.date(), clock.time(), Qt::LocalTime);
    if (local.isValid())
        return local;
    return QDateTime(clock.date(), QTime(0, 0), Qt::LocalTime).addMSecs(clock.time().msecsSinceStartOfDay());
}

} // namespace

void dbinterface::importData(const QList<std::shared_ptr<account>>& accounts,
                             const QList<std::shared_ptr<measurement>>& measurements)
{
    reset_result();
    QMetaObject::invokeMethod(
            m_worker, [w = m_worker, accounts, measurements] { w->importData(accounts, measurements, false); },
            Qt::QueuedConnection);
}

void dbinterface::importData(const std::vector<std::shared_ptr<account>>& accounts,
                             const std::vector<std::shared_ptr<measurement>>& measurements)
{
    importData(to_qlist(accounts), to_qlist(measurements));
}

void dbinterface::importData(const std::vector<h2oaccount>& accounts, const std::vector<h2omeasurement>& measurements,
                             const QString& device_serial)
{
    QList<std::shared_ptr<account>> new_accounts;
    for (const h2oaccount& d : accounts) {
        auto a = std::make_shared<account>();
        a->id = quint32(d.id);
        a->forename = d.forename;
        a->surname = d.surname;
        a->street = d.street;
        a->zipcode = d.zipcode;
        a->city = d.city;
        a->customer_id = d.customerid;
        new_accounts.append(a);
    }
    //% "manual"
    const QString operator_name = qtTrId("desktop_ui_operator_name_for_imported_measurements");
    QList<std::shared_ptr<measurement>> new_measurements;
    for (const h2omeasurement& d : measurements) {
        auto m = std::make_shared<measurement>();
        m->account_id = quint32(d.account_id);
        m->timestamp = device_time(d.timestamp);
        m->dev_serial = device_serial;
        m->last_edited = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
        m->scenario_id = quint32(d.scenario_id);
        m->parameter_id = quint32(d.parameter_id);
        m->value = d.value;
        m->ideal_low = d.ideal_low;
        m->ideal_high = d.ideal_high;
        m->operator_app = operator_name;
        new_measurements.append(m);
    }
    importData(new_accounts, new_measurements);
}

void dbinterface::importMeasures(const std::shared_ptr<account>& acc, const QList<std::shared_ptr<measurement>>& meas)
{
    reset_result();
    QMetaObject::invokeMethod(
            m_worker, [w = m_worker, acc, meas] { w->importMeasurements(acc, meas); }, Qt::QueuedConnection);
}

void dbinterface::deleteData(const QList<std::shared_ptr<account>>& accounts,
                             const QList<std::shared_ptr<measurement>>& measurements)
{
    reset_result();
    QMetaObject::invokeMethod(
            m_worker, [w = m_worker, accounts, measurements] { w->deleteData(accounts, measurements); },
            Qt::QueuedConnection);
}

void dbinterface::deleteData(const std::vector<std::shared_ptr<account>>& accounts,
                             const std::vector<std::shared_ptr<measurement>>& measurements)
{
    deleteData(to_qlist(accounts), to_qlist(measurements));
}

QList<unsigned> dbinterface::getImportableDataCount(const QList<std::shared_ptr<account>>& accounts,
                                                    const QList<std::shared_ptr<measurement>>& measurements)
{
    auto* stored_accounts = m_worker->get_repository<account>();
    auto* stored_measurements = m_worker->get_repository<measurement>();
    // one prepared look-up per table for the whole count
    const dbconnections::statement_batch batch(account::DATABASE_GROUP);
    const QHash<quint32, QList<int>> groups = dbworker::by_account_id(measurements);
    unsigned offered = 0, new_accounts = 0, offered_measurements = 0, new_measurements = 0;
    for (const auto& a : accounts) {
        ++offered;
        // As the import does: the measurements of a stored account are looked
        // up under that account's id; those of a new account are all new.
        std::optional<quint32> target;
        try {
            target = stored_accounts->find_one_by(dbworker::account_match(*a))->id;
        } catch (const model_exception<me_not_found>&) {
            ++new_accounts;
        }
        for (int i : groups.value(a->id)) {
            ++offered_measurements;
            if (!target) {
                ++new_measurements;
                continue;
            }
            if (!stored_measurements->exists_by(dbworker::measurement_match(*measurements.at(i), *target)))
                ++new_measurements;
        }
    }
    return {offered, new_accounts, offered_measurements, new_measurements};
}

} // namespace legacy
