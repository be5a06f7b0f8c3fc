// The worker's data changes: the default account, and every change of
// accounts and measurements made on the cloud server first when the cloud link
// is active. User chemicals stay local.
#include "dbworker.h"

#include "common/logcategories.h"
#include "legacy/account.h"
#include "legacy/measurement.h"
#include "legacy/protocol/cloudconnection.h"
#include "legacy/protocol/packet.h"
#include "legacy/user_chemical.h"

#include <QDebug>
#include <QScopeGuard>

#include <stdexcept>

namespace legacy {

// Runs a change on the local database only. If the change throws a std::exception, the transaction
// is rolled back, the error is logged and CET_UNEXPECTED is reported, with no userdata_updated. On
// success it commits, emits userdata_updated and then stored_result().
void dbworker::local_change(const std::function<void()>& local)
{
    // One transaction, so that a statement that fails leaves nothing half done.
    begin_transaction();
    try {
        local();
    } catch (const std::exception& e) {
        rollback_transaction();
        qWarning().noquote() << QStringLiteral("unexpected exception caught: ") + QString::fromLocal8Bit(e.what());
        emit on_cloud_result(cloud_result(cloud_result::failure, CET_UNEXPECTED));
        return;
    }
    commit_transaction();
    emit userdata_updated();
    // stored_result() reports CET_FILE_IO while m_partly_read is set, so a local write that
    // commits can still end in a failure result.
    emit on_cloud_result(stored_result());
}

// The caller's remote code runs on a link opened at level. Next the server time becomes the
// local-copy timestamp, the link is closed and the optional transaction is committed. Only then
// does local run. So a server refusal leaves the local copy untouched when the writes are in
// local. Callers that write inside remote pass an empty local and true for transaction.
void dbworker::mirrored_change(share_type level, const std::function<void(cloudconnection*)>& remote,
                               const std::function<void()>& local, bool transaction)
{
    emit on_cloud_operation_started();
    // The success signals go out only when cloud_frame returns true; this method emits no failure
    // result itself.
    const bool ok = cloud_frame(true, [&] {
        // Full privilege is required whatever level is passed; level only chooses the su level in
        // open_cloud_link.
        if (var_current_privilege() < ST_FULL)
            throw cloud_exception(CET_PRIVILEGE);
        auto c = open_cloud_link(level);
        // The records the server accepted are changed locally as they go, and
        // kept when a later one fails: the local copy mirrors the server.
        bool open = false;
        // The guard commits even when remote throws, so rows already written for earlier accepted
        // records are kept.
        auto commit = qScopeGuard([&open] {
            if (open)
                commit_transaction();
        });
        if (transaction) {
            begin_transaction();
            open = true;
        }
        remote(c.get());
        // The timestamp is read before sock_disconnect because get_timestamp uses this same
        // connection.
        const unsigned int server_time = get_timestamp(c.get());
        set_var_timestamp_localcopy(server_time);
        c->sock_disconnect();
        // open is cleared before the commit so that the guard does not commit a second time when
        // the scope ends.
        if (open) {
            open = false;
            commit_transaction();
        }
        // The connection is released before local runs, so a failing local write holds no link.
        c.reset();
        // local is an empty std::function for edtMeasures and delMeasures, which write inside
        // remote instead.
        if (local)
            local();
    });
    if (ok) {
        emit userdata_updated();
        emit on_cloud_result(cloud_result(cloud_result::success, CET_NONE));
    }
}

void dbworker::init_customer_db()
{
    // The default account is created only when the account table is empty, so a second call
    // changes nothing.
    if (!get_repository<account>()->find_all().empty()) {
        qCDebug(lc_legacy) << "dbworker::init_customer_db() database already initialized";
        return;
    }
    qCDebug(lc_legacy) << "dbworker::init_customer_db() initializing database";
    auto a = std::make_shared<account>();
    a->forename = QStringLiteral("Default");
    a->surname = QStringLiteral("User");
    a->customer_id = QString();
    a->street = QStringLiteral("User Street");
    a->city = QStringLiteral("User City");
    a->zipcode = QStringLiteral("User ZipCode");
    // With the cloud link active, the default account is added on the server through addAccount.
    // With a shared account nothing is created, and the table can stay empty.
    if (var_cloud_active()) {
        if (!var_using_shared_account())
            addAccount(a);
        return;
    }
    // No local_change wraps this, so a failing persist throws out to the caller, for example into
    // remove_locally's transaction.
    must(get_repository<account>()->persist(a));
    emit userdata_updated();
}

void dbworker::addAccount(std::shared_ptr<account> account_)
{
    auto* repo = get_repository<account>();
    if (!var_cloud_active())
        return local_change([&] { must(repo->persist(account_)); });
    mirrored_change(
            ST_FULL,
            [&](cloudconnection* c) {
                // answered_id turns a missing or non-numeric first answer entry into 0, and that
                // is the id the local persist then receives.
                const packet answer = exchange(c, packet(PT_ADD_USER, account_->net_serialize()));
                expect(c, answer, PT_RESPONSE_ADD_USER);
                account_->id = answered_id(answer);
            },
            [&] { must(repo->persist(account_)); }, false);
}

void dbworker::edtAccount(std::shared_ptr<account> account_)
{
    auto* repo = get_repository<account>();
    if (!var_cloud_active())
        return local_change([&] { must(repo->update(account_)); });
    mirrored_change(
            ST_FULL,
            [&](cloudconnection* c) {
                // The account must still be in the local copy after the sync in open_cloud_link.
                // Otherwise the link is closed and CET_ACCOUNT_CHANGED is thrown before anything
                // is sent.
                if (!stored(repo, account_->id)) {
                    c->sock_disconnect();
                    throw cloud_exception(CET_ACCOUNT_CHANGED);
                }
                expect(c, exchange(c, packet(PT_EDIT_USER, account_->net_serialize_with_id())), PT_RESPONSE_OK);
            },
            [&] { must(repo->update(account_)); }, false);
}

void dbworker::delAccounts(QList<std::shared_ptr<account>> accounts_)
{
    auto* accounts = get_repository<account>();
    auto* measures = get_repository<measurement>();
    // every measurement of each account, then the account; the default account
    // when none is left
    const auto remove_locally = [&] {
        // Each account's measurements are removed before the account row itself.
        for (const auto& a : accounts_) {
            for (const auto& m : a->get_measurements())
                must(measures->remove(m));
            must(accounts->remove(a));
        }
        // When the batch removed the last account, init_customer_db runs again; with the cloud
        // link active it goes through addAccount.
        if (accounts->find_all().empty())
            init_customer_db();
    };
    if (!var_cloud_active())
        return local_change(remove_locally);
    mirrored_change(
            ST_FULL,
            [&](cloudconnection* c) {
                for (const auto& a : accounts_) {
                    // Accounts no longer in the local copy are skipped rather than refused, so
                    // deleting one that is already gone is not an error.
                    if (!stored(accounts, a->id))
                        continue;
                    // If any exchange fails, nothing is removed locally, because remove_locally
                    // runs only after remote has returned.
                    for (const auto& m : a->get_measurements())
                        expect(c, exchange(c, packet(PT_DELETE_MEASUREMENT, m->net_serialize_with_id())),
                               PT_RESPONSE_OK);
                    expect(c, exchange(c, packet(PT_REMOVE_USER, a->net_serialize_with_id())), PT_RESPONSE_OK);
                }
            },
            remove_locally, false);
}

void dbworker::addMeasure(std::shared_ptr<measurement> meas_)
{
    auto* repo = get_repository<measurement>();
    if (!var_cloud_active())
        return local_change([&] { must(repo->persist(meas_)); });

    // Offline storage: a host out of reach keeps the measurement locally, marked
    // for the next upload unless the server had already taken it.
    bool acknowledged = false;
    // Only CET_NO_INTERNET is handled. The measurement is stored locally through local_change,
    // which emits its own signals, and the handler returns true. Every other error type returns
    // false.
    const auto store_offline = [&](const cloud_exception& e) {
        if (e.type() != CET_NO_INTERNET)
            return false;
        if (!acknowledged)
            meas_->cloud_status = 1;
        local_change([&] { must(repo->persist(meas_)); });
        return true;
    };
    emit on_cloud_operation_started();
    const bool ok = cloud_frame(
            true,
            [&] {
                // a share below full access never writes, an added measurement included
                if (var_current_privilege() < ST_FULL)
                    throw cloud_exception(CET_PRIVILEGE);
                auto c = open_cloud_link(ST_ADD);
                // The measurement's account must still exist locally after the sync, or nothing is
                // sent.
                if (!stored(get_repository<account>(), meas_->account_id)) {
                    c->sock_disconnect();
                    throw cloud_exception(CET_ACCOUNT_CHANGED);
                }
                const packet answer = exchange(c.get(), packet(PT_ADD_MEASUREMENT, meas_->net_serialize()));
                expect(c.get(), answer, PT_RESPONSE_ADD_MEASUREMENT);
                meas_->id = answered_id(answer);
                // Set right after the id arrives, so a later offline failure leaves cloud_status
                // as it was instead of marking it for upload.
                acknowledged = true;
                set_var_timestamp_localcopy(get_timestamp(c.get()));
                c->sock_disconnect();
                c.reset();
                // Stored only after the link is released, and without a transaction.
                must(repo->persist(meas_));
            },
            store_offline);
    if (ok) {
        emit userdata_updated();
        emit on_cloud_result(cloud_result(cloud_result::success, CET_NONE));
    }
}

void dbworker::edtMeasure(std::shared_ptr<measurement> meas_)
{
    auto* repo = get_repository<measurement>();
    if (!var_cloud_active())
        return local_change([&] { must(repo->update(meas_)); });
    mirrored_change(
            ST_FULL,
            [&](cloudconnection* c) {
                if (!stored(repo, meas_->id)) {
                    c->sock_disconnect();
                    throw cloud_exception(CET_ACCOUNT_CHANGED);
                }
                expect(c, exchange(c, packet(PT_EDIT_MEASUREMENT, meas_->net_serialize_with_id())), PT_RESPONSE_OK);
            },
            [&] { must(repo->update(meas_)); }, false);
}

void dbworker::edtMeasures(QList<std::shared_ptr<measurement>> meass_)
{
    auto* repo = get_repository<measurement>();
    if (!var_cloud_active())
        return local_change([&] {
            for (const auto& m : meass_)
                must(repo->update(m));
        });
    mirrored_change(
            ST_FULL,
            [&](cloudconnection* c) {
                // Each edit is written locally as soon as the server accepts it, inside
                // mirrored_change's transaction. The first id missing locally stops the rest,
                // while the edits already accepted stay committed.
                for (const auto& m : meass_) {
                    if (!stored(repo, m->id)) {
                        c->sock_disconnect();
                        throw cloud_exception(CET_ACCOUNT_CHANGED);
                    }
                    expect(c, exchange(c, packet(PT_EDIT_MEASUREMENT, m->net_serialize_with_id())), PT_RESPONSE_OK);
                    must(repo->update(m));
                }
            },
            {}, true);
}

void dbworker::delMeasures(QList<std::shared_ptr<measurement>> meass_)
{
    auto* repo = get_repository<measurement>();
    if (!var_cloud_active())
        return local_change([&] {
            for (const auto& m : meass_)
                must(repo->remove(m));
        });
    mirrored_change(
            ST_FULL,
            [&](cloudconnection* c) {
                // Missing ids are skipped, and each row is removed locally right after its server
                // delete; earlier removals survive a later failure.
                for (const auto& m : meass_) {
                    if (!stored(repo, m->id))
                        continue;
                    expect(c, exchange(c, packet(PT_DELETE_MEASUREMENT, m->net_serialize_with_id())),
                           PT_RESPONSE_OK);
                    must(repo->remove(m));
                }
            },
            {}, true);
}

void dbworker::addUserchem(std::shared_ptr<user_chemical> uc_)
{
    // User chemicals never touch the server, whatever the cloud state.
    local_change([&] { must(get_repository<user_chemical>()->persist(uc_)); });
}

void dbworker::edtUserchem(std::shared_ptr<user_chemical> uc_)
{
    local_change([&] { must(get_repository<user_chemical>()->update(uc_)); });
}

void dbworker::delUserchem(std::shared_ptr<user_chemical> uc_)
{
    local_change([&] { must(get_repository<user_chemical>()->remove(uc_)); });
}

} // namespace legacy
