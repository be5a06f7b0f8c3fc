// The worker's batch changes: importing accounts with their measurements,
// adding measurements to one account, and deleting accounts and measurements
// in bulk. With the cloud link active the server is changed first and the
// local copy follows; otherwise only the customer database changes, inside one
// transaction.
#include "dbworker.h"

#include "legacy/account.h"
#include "legacy/dbconnections.h"
#include "legacy/measurement.h"
#include "legacy/protocol/cloudconnection.h"
#include "legacy/protocol/packet.h"

#include <QDebug>
#include <QScopeGuard>
#include <QSet>
#include <QSignalBlocker>
#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

namespace legacy {

// Turns a false repository result into std::runtime_error, which local_change catches and rolls
// back.
void dbworker::must(bool ok)
{
    if (!ok)
        throw std::runtime_error("local database write failed");
}

// Parses the first list entry as base-10 unsigned. For example, "42" gives 42, while "x" or an
// empty list gives 0.
quint32 dbworker::answered_id(const packet& answer)
{
    bool ok = false;
    const quint32 id = answer.list.value(0).toUInt(&ok, 10);
    return ok ? id : 0;
}

void dbworker::create_import_indexes()
{
    // Without them every duplicate look-up of an import or of its count reads
    // the whole table. Plain indexes: every reader of these tables can still
    // open the file.
    QSqlQuery q(dbconnections::database(QStringLiteral("customer")));
    // The first index covers exactly the columns measurement_match compares; the second leads with
    // account_match's name fields. IF NOT EXISTS makes repeated calls harmless, and a failure is
    // only logged.
    for (const char* statement :
         {"CREATE INDEX IF NOT EXISTS measurements_by_account_time ON measurements "
          "(account_id, timestamp, parameter_id, scenario_id)",
          "CREATE INDEX IF NOT EXISTS accounts_by_name ON accounts (surname, forename)"}) {
        if (!q.exec(QLatin1String(statement)))
            qWarning().noquote() << "[DBWORKER] index not created: " + q.lastError().text();
    }
}

// Connect, login, su and sync down always run in this order, so callers' stored() checks come
// after the sync step.
std::unique_ptr<cloudconnection> dbworker::open_cloud_link(share_type level)
{
    auto c = open_cloud_connection();
    c->sock_connect();
    login(c.get());
    su(c.get(), level);
    sync_down_if_needed(c.get());
    return c;
}

QMap<QString, QString> dbworker::account_match(const account& a)
{
    // Only these six fields decide whether an account already exists, so accounts that differ only
    // in phone, email or notes are merged.
    return {{account::FORENAME, a.forename}, {account::SURNAME, a.surname}, {account::CITY, a.city},
            {account::STREET, a.street},     {account::ZIPCODE, a.zipcode}, {account::CUSTOMER_ID, a.customer_id}};
}

QMap<QString, QString> dbworker::measurement_match(const measurement& m, quint32 account_id)
{
    // A measurement counts as a duplicate on parameter, scenario, account and timestamp; its value
    // is not compared.
    return {{measurement::PARAMETER_ID, QString::number(m.parameter_id)},
            {measurement::SCENARIO_ID, QString::number(m.scenario_id)},
            {measurement::ACCOUNT_ID, QString::number(account_id)},
            {measurement::TIMESTAMP, m.get(measurement::TIMESTAMP).toString()}};
}

// Groups list positions by account_id in list order. For example, ids [5,7,5] give {5:[0,2],
// 7:[1]}.
QHash<quint32, QList<int>> dbworker::by_account_id(const QList<std::shared_ptr<measurement>>& measures_)
{
    QHash<quint32, QList<int>> groups;
    for (int i = 0; i < measures_.size(); ++i)
        groups[measures_.at(i)->account_id].append(i);
    return groups;
}

void dbworker::importData(QList<std::shared_ptr<account>> accounts_, QList<std::shared_ptr<measurement>> measures_)
{
    importData(std::move(accounts_), std::move(measures_), false);
}

void dbworker::importData(QList<std::shared_ptr<account>> accounts_, QList<std::shared_ptr<measurement>> measures_,
                          bool silent)
{
    if (var_cloud_active())
        import_cloud(accounts_, measures_, silent);
    else
        import_local(accounts_, measures_, silent);
}

void dbworker::import_local(const QList<std::shared_ptr<account>>& accounts_,
                            const QList<std::shared_ptr<measurement>>& measures_, bool silent)
{
    // the local mode emits only the update and the result, which silent holds back
    QSignalBlocker quiet(silent ? this : nullptr);
    auto* accounts = get_repository<account>();
    auto* measures = get_repository<measurement>();
    local_change([&] {
        // Which measurements belong to an account is decided on the ids as
        // handed in, so a rewritten account_id never matches a later account.
        // Each measurement goes to the first account of the batch with its id.
        QHash<quint32, QList<int>> groups = by_account_id(measures_);
        for (const auto& a : accounts_) {
            const quint32 old_id = a->id;
            // The id is cleared so that a new account gets its id from persist; old_id is kept
            // only for finding the account's group.
            a->id = 0;
            quint32 target = 0;
            try {
                // find_one_by throws me_not_found when no account matches; the account is then
                // persisted and its new id read back.
                target = accounts->find_one_by(account_match(*a))->id;
            } catch (const model_exception<me_not_found>&) {
                must(accounts->persist(a));
                target = a->id;
            }
            // take removes the group, so measurements whose account_id matches no account in the
            // batch are never stored.
            for (int i : groups.take(old_id)) {
                const auto& m = measures_.at(i);
                m->account_id = target;
                // Existing duplicates are skipped, so importing the same data again adds nothing.
                if (!measures->exists_by(measurement_match(*m, target)))
                    must(measures->persist(m));
            }
        }
    });
}

void dbworker::import_cloud(const QList<std::shared_ptr<account>>& accounts_,
                            const QList<std::shared_ptr<measurement>>& measures_, bool silent)
{
    if (!silent)
        emit on_cloud_operation_started();
    // Set for the duration of the call and cleared by the guard on every exit, including
    // exceptions.
    m_hold_userdata_updated = silent;
    const auto release = qScopeGuard([this] { m_hold_userdata_updated = false; });
    const bool ok = cloud_frame(!silent, [&] {
        if (var_current_privilege() < ST_FULL)
            throw cloud_exception(CET_PRIVILEGE);
        auto c = open_cloud_connection();
        c->sock_connect();
        login(c.get());
        // With no accounts to add, the link asks only for ST_ADD.
        su(c.get(), accounts_.isEmpty() ? ST_ADD : ST_FULL);
        sync_down_if_needed(c.get());
        // No duplicate check: every account becomes a new one on the server.
        QHash<quint32, QList<int>> groups = by_account_id(measures_);
        for (const auto& a : accounts_) {
            const quint32 old_id = a->id;
            const packet added = exchange(c.get(), packet(PT_ADD_USER, a->net_serialize()));
            expect(c.get(), added, PT_RESPONSE_ADD_USER);
            a->id = answered_id(added);
            for (int i : groups.take(old_id)) {
                const auto& m = measures_.at(i);
                // Measurements are sent only after their account has its server id.
                m->account_id = a->id;
                expect(c.get(), exchange(c.get(), packet(PT_ADD_MEASUREMENT, m->net_serialize())),
                       PT_RESPONSE_ADD_MEASUREMENT);
            }
        }
        // Instead of writing rows locally, the timestamp is reset and a full download follows, so
        // the local copy is rebuilt from the server.
        set_var_timestamp_localcopy(0);
        fullsync_down(c.get(), true);
    });
    if (ok && !silent) {
        emit userdata_updated();
        emit on_cloud_result(stored_result());
    }
}

cloud_result dbworker::stored_result() const
{
    return m_partly_read ? cloud_result(cloud_result::failure, CET_FILE_IO)
                         : cloud_result(cloud_result::success, CET_NONE);
}

void dbworker::importMeasurements(std::shared_ptr<account> acc, QList<std::shared_ptr<measurement>> meas)
{
    // Set before either path, so both the local and the cloud path store them under acc.
    for (const auto& m : meas)
        m->account_id = acc->id;
    auto* measures = get_repository<measurement>();
    const auto store = [&] {
        for (const auto& m : meas)
            must(measures->persist(m));
    };
    if (!var_cloud_active())
        return local_change(store);

    // Without a connection the measurements are kept locally for the next
    // upload; those the server already took keep its id and are not sent again.
    QSet<const measurement*> acknowledged;
    const auto store_offline = [&](const cloud_exception& e) {
        if (e.type() != CET_NO_INTERNET)
            return false;
        // For example, with three measurements failing on the third, the first two get 0 and the
        // third gets 1.
        for (const auto& m : meas)
            m->cloud_status = acknowledged.contains(m.get()) ? 0 : 1;
        local_change(store);
        return true;
    };
    const bool ok = cloud_frame(
            true,
            [&] {
                auto c = open_cloud_connection();
                emit on_cloud_operation_started();
                c->sock_connect();
                login(c.get());
                su(c.get(), ST_ADD);
                sync_down_if_needed(c.get());
                if (!stored(get_repository<account>(), acc->id)) {
                    c->sock_disconnect();
                    throw cloud_exception(CET_ACCOUNT_CHANGED);
                }
                for (const auto& m : meas) {
                    const packet answer = exchange(c.get(), packet(PT_ADD_MEASUREMENT, m->net_serialize()));
                    expect(c.get(), answer, PT_RESPONSE_ADD_MEASUREMENT);
                    m->id = answered_id(answer);
                    acknowledged.insert(m.get());
                }
                set_var_timestamp_localcopy(get_timestamp(c.get()));
                c->sock_disconnect();
                c.reset();
                // The local writes get their own transaction; if store throws, the guard rolls it
                // back and the exception goes on to cloud_frame.
                begin_transaction();
                bool committed = false;
                auto rollback = qScopeGuard([&committed] {
                    if (!committed)
                        rollback_transaction();
                });
                // Every measurement reached this point only after the server accepted it, so none
                // is marked for upload.
                for (const auto& m : meas)
                    m->cloud_status = 0;
                store();
                commit_transaction();
                committed = true;
            },
            store_offline);
    if (ok) {
        emit userdata_updated();
        emit on_cloud_result(cloud_result(cloud_result::success, CET_NONE));
    }
}

void dbworker::deleteData(QList<std::shared_ptr<account>> accounts_, QList<std::shared_ptr<measurement>> measures_)
{
    auto* accounts = get_repository<account>();
    auto* measures = get_repository<measurement>();
    const auto remove_accounts = [&] {
        for (const auto& a : accounts_) {
            for (const auto& m : a->get_measurements())
                must(measures->remove(m));
            must(accounts->remove(a));
        }
    };
    if (!var_cloud_active())
        return local_change([&] {
            remove_accounts();
            for (const auto& m : measures_)
                must(measures->remove(m));
        });

    emit on_cloud_operation_started();
    const bool ok = cloud_frame(true, [&] {
        if (var_current_privilege() < ST_FULL)
            throw cloud_exception(CET_PRIVILEGE);
        auto c = open_cloud_link(ST_FULL);
        // Rows the server gave up are removed as they go; a failure rolls them
        // back together with the local-copy time stamp, so the next check
        // downloads the server's state.
        begin_transaction();
        bool committed = false;
        auto rollback = qScopeGuard([&committed] {
            if (!committed)
                rollback_transaction();
        });
        const auto send_delete = [&](const measurement& m) {
            expect(c.get(), exchange(c.get(), packet(PT_DELETE_MEASUREMENT, m.net_serialize_with_id())),
                   PT_RESPONSE_OK);
        };
        // Each single measurement is removed locally right after the server confirms its delete,
        // inside the transaction.
        for (const auto& m : measures_) {
            if (!stored(measures, m->id))
                continue;
            send_delete(*m);
            must(measures->remove(m));
        }
        for (const auto& a : accounts_) {
            if (!stored(accounts, a->id))
                continue;
            // The accounts' measurements and the accounts themselves are deleted only on the
            // server here; their local rows follow after the commit.
            for (const auto& m : a->get_measurements())
                send_delete(*m);
            expect(c.get(), exchange(c.get(), packet(PT_REMOVE_USER, a->net_serialize_with_id())), PT_RESPONSE_OK);
        }
        set_var_timestamp_localcopy(get_timestamp(c.get()));
        c->sock_disconnect();
        commit_transaction();
        committed = true;
        c.reset();
        // Runs after the commit and after the link is released, with no transaction of its own.
        remove_accounts();
    });
    if (ok) {
        emit userdata_updated();
        emit on_cloud_result(cloud_result(cloud_result::success, CET_NONE));
    }
}

} // namespace legacy
