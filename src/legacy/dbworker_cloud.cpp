// The worker's cloud operations: the frame every operation runs in, login,
// access switch and share list, the full synchronisation and update checks,
// and the cloud account operations.
#include "dbworker.h"

#include "common/logcategories.h"
#include "legacy/account.h"
#include "legacy/cloud_account.h"
#include "legacy/measurement.h"
#include "legacy/protocol/cloudconnection.h"
#include "legacy/protocol/cloudconnectionsettings.h"
#include "legacy/protocol/packet.h"
#include "legacy/protocol/protocol.h"

#include <QDateTime>
#include <QDebug>
#include <QScopeGuard>
#include <QSet>

#include <stdexcept>

namespace legacy {
namespace {

// Field counts of one row in the multi-line answers to the user and measurement requests;
// fullsync_down skips any row of another size with a warning.
constexpr int user_row_fields = 17;
constexpr int measurement_row_fields = 12;

// Whole seconds since the epoch, the unit of the last-check time the cloud operations store.
unsigned int now_seconds()
{
    return unsigned(QDateTime::currentSecsSinceEpoch());
}

// unsigned decimal, 0 when the text is no number
quint32 to_uint(const QString& text)
{
    // For example "42" gives 42, while "-1", "4x" or an empty text fail to parse and give 0.
    bool ok = false;
    const quint32 v = text.toUInt(&ok, 10);
    return ok ? v : 0;
}

// Reads a seconds-since-epoch field as a UTC time; a field that is no number becomes the epoch
// itself, because to_uint returns 0.
QDateTime seconds_time(const QString& text)
{
    return QDateTime::fromSecsSinceEpoch(qint64(to_uint(text)), Qt::UTC);
}

// A local statement that failed: the operation reports it as an unexpected error.
void must(bool ok)
{
    // The std::runtime_error is caught by the std::exception branch of cloud_frame, which reports
    // it as CET_UNEXPECTED.
    if (!ok)
        throw std::runtime_error("local database write failed");
}

// One field of the share answer: entries "<Base64 name>_<level>" separated by "#".
void store_shares(repository<cloud_account>* repo, const QString& field, quint32 type)
{
    // A blank field stores nothing and leaves the table as sync_shares cleared it.
    if (field.trimmed().isEmpty())
        return;
    for (const QString& entry : field.split(QLatin1Char('#'))) {
        // The entry is cut at its first "_": the part before it is decoded as the name, and the
        // part after it is read as the level.
        const int sep = entry.indexOf(QLatin1Char('_'));
        if (sep < 0)
            continue; // no level to read: not a share
        auto row = std::make_shared<cloud_account>();
        row->username = dbworker::b64decode(entry.left(sep));
        bool ok = false;
        const int level = entry.mid(sep + 1).toInt(&ok, 10);
        // A level that is no number is stored as 0.
        row->access_level = ok ? quint32(level) : 0;
        // type tells the two answer fields apart: sync_shares passes 2 for the first field and 1
        // for the second, and shared_with_me looks only at type 1.
        row->type = type;
        must(repo->persist(row));
    }
}

} // namespace

// The port is read from the options with 5037 as its default, and the timeout comes from the
// current connection settings.
std::unique_ptr<cloudconnection> dbworker::open_cloud_connection()
{
    // no host is built in: a deployment sets "cloud_host"
    auto c = std::make_unique<cloudconnection>(get_option(QStringLiteral("cloud_host"), QString()),
                                               get_optioni(QStringLiteral("cloud_port"), QStringLiteral("5037")),
                                               cloudconnectionsettings::current().timeout_ms);
    // Byte counts reported by the connection are re-emitted as on_cloud_progress for as long as
    // the connection exists.
    connect(c.get(), &cloudconnection::onDataIO, this, &dbworker::on_cloud_progress);
    return c;
}

// Only the cloud_exception branch calls handleException; other exceptions are only logged, and all
// three branches report failure only when report is set.
bool dbworker::cloud_frame(bool report, const std::function<void()>& body,
                           const std::function<bool(const cloud_exception&)>& on_cloud_error)
{
    try {
        body();
        return true;
    } catch (const cloud_exception& e) {
        // When the handler takes the error over, no result is emitted and handleException is
        // skipped, but the frame still returns false.
        if (on_cloud_error && on_cloud_error(e))
            return false;
        if (report)
            emit on_cloud_result(cloud_result(cloud_result::failure, e.type()));
        handleException(e);
    } catch (const std::exception& e) {
        if (report)
            emit on_cloud_result(cloud_result(cloud_result::failure, CET_UNEXPECTED));
        qWarning().noquote() << QStringLiteral("unexpected exception caught: ") + QString::fromLocal8Bit(e.what());
    } catch (...) {
        if (report)
            emit on_cloud_result(cloud_result(cloud_result::failure, CET_UNEXPECTED));
        qWarning() << "untyped exception caught";
    }
    return false;
}

packet dbworker::exchange(cloudconnection* c, const packet& request, bool multi_line)
{
    // One request is written and one answer is read, strictly in turn; the answer is built from
    // the request and the reply, and the caller checks its type.
    c->writeByteArray(request.build());
    return packet(request, multi_line ? c->readMultiLine() : c->readLine());
}

void dbworker::expect(cloudconnection* c, const packet& answer, int type, cloud_exception_type kind)
{
    // The connection is closed before throwing, so no caller reuses it after an unexpected answer.
    if (answer.type == type)
        return;
    c->sock_disconnect();
    throw cloud_exception(kind);
}

void dbworker::login(cloudconnection* c)
{
    // The credentials are the stored user name and password digest from the options, not the
    // values a caller typed.
    const packet answer = exchange(c, packet(PT_LOGIN, QStringList{var_cloud_username(), var_cloud_passwd()}));
    if (answer.type == PT_RESPONSE_LOGIN_OK)
        return;
    c->sock_disconnect();
    // Only a refused login turns the cloud off and announces the logged-out state; any other
    // unexpected answer is a protocol error that leaves the cloud active.
    if (answer.type == PT_RESPONSE_LOGIN_FAILED) {
        set_var_cloud_active(false);
        emit on_cloud_login_state(false);
        throw cloud_exception(CET_LOGIN_FAILED);
    }
    throw cloud_exception(CET_PROTOCOL);
}

// The selected share is looked up among the shares granted to this user only:
// a level this user granted to the other never counts as one granted to him.
static std::shared_ptr<cloud_account> shared_with_me(repository<cloud_account>* repo, const QString& username)
{
    // The filter requires type 1, so only the entries store_shares took from the second share
    // field can match.
    return repo->find_one_by(QMap<QString, QString>{{cloud_account::USERNAME, username},
                                                    {cloud_account::TYPE, QStringLiteral("1")}});
}

void dbworker::su(cloudconnection* c, share_type level)
{
    // When no shared account is selected, nothing is switched and the session keeps working on the
    // user's own data.
    if (!var_using_shared_account())
        return;
    // The share list is refreshed first, so a grant that was revoked or lowered on the server is
    // seen before the switch.
    sync_shares(c);
    const QString user = var_shared_account_username();
    std::shared_ptr<cloud_account> share;
    try {
        share = shared_with_me(get_repository<cloud_account>(), user);
    } catch (const model_exception<me_not_found>&) {
        c->sock_disconnect();
        throw cloud_exception(CET_SU_FAILED);
    }
    // access_level and level are compared as numbers; a stored grant numerically below the
    // requested level is refused as CET_PRIVILEGE without asking the server.
    if (share->access_level < quint32(level)) {
        c->sock_disconnect();
        throw cloud_exception(CET_PRIVILEGE);
    }
    const packet answer = exchange(c, packet(PT_SUPERVISOR_SU, user));
    if (answer.type == PT_RESPONSE_LOGIN_OK)
        return;
    c->sock_disconnect();
    throw cloud_exception(answer.type == PT_RESPONSE_LOGIN_FAILED ? CET_SU_FAILED : CET_PROTOCOL);
}

void dbworker::sync_shares(cloudconnection* c)
{
    const packet answer = exchange(c, packet(PT_GET_SHARES));
    if (answer.type != PT_RESPONSE_GET_SHARES) {
        qWarning().noquote() << QStringLiteral("get shares protocol error") + QString::number(int(answer.type));
        c->sock_disconnect();
        throw cloud_exception(CET_PROTOCOL);
    }
    auto* repo = get_repository<cloud_account>();
    // The table is emptied before the answer's fields are checked, so an answer without fields
    // leaves no shares stored and then throws.
    must(repo->clear());
    if (answer.list.isEmpty()) {
        c->sock_disconnect();
        throw cloud_exception(CET_PROTOCOL);
    }
    store_shares(repo, answer.list.at(0), 2);
    if (answer.list.size() > 1)
        store_shares(repo, answer.list.at(1), 1);
}

unsigned int dbworker::get_timestamp(cloudconnection* c)
{
    const packet answer = exchange(c, packet(PT_GET_TIMESTAMP));
    expect(c, answer, PT_RESPONSE_TIME);
    // A time answer that is no number gives 0; because the comparison is unsigned, 0 never exceeds
    // the local copy's timestamp, so sync_down_if_needed downloads nothing.
    return to_uint(answer.str);
}

void dbworker::sync_offline_measurements(cloudconnection* c)
{
    auto* repo = get_repository<measurement>();
    // Rows with cloud status 1 are measurements that were stored while offline; each one is sent,
    // then marked 0 and saved one at a time, so a failure midway leaves the rows already sent
    // marked as sent.
    for (const auto& m : repo->find_by(measurement::CLOUDSTATUS, QStringLiteral("1"))) {
        expect(c, exchange(c, packet(PT_ADD_MEASUREMENT, m->net_serialize())), PT_RESPONSE_ADD_MEASUREMENT);
        m->cloud_status = 0;
        must(repo->update(m));
    }
}

void dbworker::sync_down_if_needed(cloudconnection* c)
{
    qCDebug(lc_legacy) << "sync_down_if_needed()";
    // Offline measurements are uploaded first, so the full download that may follow brings them
    // back instead of wiping them.
    sync_offline_measurements(c);
    // For example, a server time of 1700 against a local copy stamped 1650 triggers a full
    // download, while 1650 against 1650 does not.
    if (get_timestamp(c) > var_timestamp_localcopy()) {
        qCDebug(lc_legacy) << "sync_down_if_needed() syncing down";
        // With a shared account selected, su has already refreshed the share list on this
        // connection.
        if (!var_using_shared_account())
            sync_shares(c);
        fullsync_down(c, false);
        emit on_cloud_shares_updated();
    }
    // The check time is recorded even when nothing was downloaded.
    set_var_cloud_last_check(now_seconds());
}

void dbworker::fullsync_down(cloudconnection* c, bool disconnect)
{
    // Both answers are read and checked before anything local changes, so a protocol error leaves
    // the local copy untouched.
    const packet users = exchange(c, packet(PT_GET_USERS), true);
    expect(c, users, PT_RESPONSE_GET_USERS);
    const packet measurements = exchange(c, packet(PT_GET_MEASUREMENTS_WITH_ID), true);
    expect(c, measurements, PT_RESPONSE_GET_MEASUREMENTS_WITH_ID);

    // Any failure from here on rolls back: the previous local copy and its
    // timestamp stay, and the next check starts on a clean connection state.
    begin_transaction();
    bool committed = false;
    // The guard rolls back on every exit, thrown or not, until committed is set just after the
    // commit.
    auto rollback = qScopeGuard([&committed] {
        if (!committed)
            rollback_transaction();
    });

    auto* accounts = get_repository<account>();
    auto* measures = get_repository<measurement>();
    must(accounts->clear());
    must(measures->clear());

    // The ids of the accounts stored here; measurements that point at any other account are
    // dropped.
    QSet<quint32> stored;
    for (const QStringList& row : users.lists) {
        if (row.size() != user_row_fields) {
            qWarning().noquote() << QStringLiteral("ignoring malformed user with ") + QString::number(row.size())
                    + QStringLiteral("fields");
            continue;
        }
        auto a = std::make_shared<account>();
        a->id = to_uint(row.at(0));
        a->surname = row.at(1);
        a->forename = row.at(2);
        a->street = row.at(3);
        a->zipcode = row.at(4);
        a->city = row.at(5);
        // The literal text "null" stands for no customer id and is stored as an empty string.
        a->customer_id = row.at(6) == QLatin1String("null") ? QString() : row.at(6);
        a->phone1 = row.at(7);
        a->phone2 = row.at(8);
        a->fax = row.at(9);
        a->email = row.at(10);
        a->country = row.at(11);
        a->canton = row.at(12);
        a->notes = row.at(13);
        bool ok = false;
        a->poolsize = row.at(14).toDouble(&ok);
        if (!ok)
            a->poolsize = 0;
        a->poolnotes = row.at(15);
        a->gps = row.at(16);
        must(accounts->persist(a));
        stored.insert(a->id);
    }

    for (const QStringList& row : measurements.lists) {
        if (row.size() != measurement_row_fields) {
            qWarning().noquote() << QStringLiteral("ignoring malformed measurement with ")
                    + QString::number(row.size()) + QStringLiteral("fields");
            continue;
        }
        bool ok = false;
        // The account id is parsed strictly here, unlike with to_uint, so a non-numeric id cannot
        // turn into 0 and attach to an account stored with id 0.
        const quint32 account_id = row.at(1).toUInt(&ok, 10);
        if (!ok || !stored.contains(account_id)) {
            qWarning() << "[dbworker] Trying to import measurement without account";
            continue;
        }
        auto m = std::make_shared<measurement>();
        m->id = to_uint(row.at(0));
        m->account_id = account_id;
        m->timestamp = seconds_time(row.at(2));
        m->dev_serial = row.at(3);
        m->scenario_id = to_uint(row.at(4));
        m->parameter_id = to_uint(row.at(5));
        m->value = protocol::from_protocol_double(row.at(6));
        m->ideal_low = protocol::from_protocol_double(row.at(7));
        m->ideal_high = protocol::from_protocol_double(row.at(8));
        m->last_edited = seconds_time(row.at(9));
        m->operator_app = row.at(10);
        m->comment = row.at(11);
        must(measures->persist(m));
    }

    // The server time is read before disconnecting and is stored only after the commit, so a
    // failure before that point keeps the old timestamp and the next check downloads again.
    const unsigned int server_time = get_timestamp(c);
    if (disconnect)
        c->sock_disconnect();
    commit_transaction();
    committed = true;
    set_var_timestamp_localcopy(server_time);
    // Silent imports set m_hold_userdata_updated, so downloads made during them announce no
    // update.
    if (!m_hold_userdata_updated)
        emit userdata_updated();
}

void dbworker::fullsync_up(cloudconnection* c, bool disconnect)
{
    for (const auto& a : get_repository<account>()->find_all()) {
        const packet added = exchange(c, packet(PT_ADD_USER, a->net_serialize()));
        expect(c, added, PT_RESPONSE_ADD_USER);
        // The server answers each added account with its new id in the first field; a missing or
        // non-numeric field gives 0.
        const quint32 server_id = to_uint(added.list.value(0));
        for (const auto& m : a->get_measurements()) {
            // Each measurement takes the server's account id before it is sent, so the server
            // links it to the account it has just created.
            m->account_id = server_id;
            expect(c, exchange(c, packet(PT_ADD_MEASUREMENT, m->net_serialize())), PT_RESPONSE_ADD_MEASUREMENT);
        }
    }
    if (disconnect)
        c->sock_disconnect();
}

void dbworker::check_for_updates()
{
    update_check(true);
}

void dbworker::silent_check_for_updates()
{
    update_check(false);
}

void dbworker::update_check(bool report)
{
    // The check does nothing while the cloud is inactive, and it emits no start signal in that
    // case.
    if (!var_cloud_active())
        return;
    if (report)
        emit on_cloud_operation_started();
    // The steps run in this order: connect, log in, switch to the selected share at read level,
    // download if the server is newer, then disconnect.
    const bool ok = cloud_frame(report, [this] {
        auto c = open_cloud_connection();
        c->sock_connect();
        login(c.get());
        su(c.get(), ST_READ);
        sync_down_if_needed(c.get());
        c->sock_disconnect();
    });
    if (ok && report)
        emit on_cloud_result(cloud_result(cloud_result::success, CET_NONE));
}

void dbworker::register_cloud_account(QString username, QString passwd, bool syncup)
{
    // The cloud state is reset before connecting, so a failed registration leaves the cloud off,
    // on the user's own data, with full privilege and timestamp 0.
    set_var_cloud_active(false);
    set_var_shared_account_username(QString());
    var_set_privilege(ST_FULL);
    set_var_timestamp_localcopy(0);
    const QString credential = sha256_hex(passwd);
    emit on_cloud_operation_started();
    cloud_frame(true, [&] {
        auto c = open_cloud_connection();
        c->sock_connect();
        const packet answer = exchange(c.get(), packet(PT_REGISTER, QStringList{username, credential}));
        // The three refusals end the body normally with their own result, so cloud_frame counts
        // them as success, yet none of the cloud options below are set.
        switch (answer.type) {
        case PT_RESPONSE_LOGIN_OK:
        case PT_RESPONSE_OK:
            break;
        case PT_RESPONSE_USER_ALREADY_EXISTS:
            c->sock_disconnect();
            emit on_cloud_result(cloud_result(cloud_result::user_exists, CET_NONE));
            return;
        case PT_RESPONSE_REGISTRATION_DENIED:
            c->sock_disconnect();
            emit on_cloud_result(cloud_result(cloud_result::denied, CET_NONE));
            return;
        case PT_RESPONSE_REGISTER_CONFIRMATION_REQUIRED:
            c->sock_disconnect();
            emit on_cloud_result(cloud_result(cloud_result::needs_confirmation, CET_NONE));
            return;
        default:
            c->sock_disconnect();
            throw cloud_exception(CET_PROTOCOL);
        }
        // With syncup, local data is uploaded and then replaced by the server's copy, which
        // carries the server's ids; without it, local accounts and measurements are cleared in one
        // transaction.
        if (syncup) {
            fullsync_up(c.get(), false);
            sync_shares(c.get());
            fullsync_down(c.get(), true);
        } else {
            begin_transaction();
            bool committed = false;
            auto rollback = qScopeGuard([&committed] {
                if (!committed)
                    rollback_transaction();
            });
            must(get_repository<account>()->clear());
            must(get_repository<measurement>()->clear());
            c->sock_disconnect();
            commit_transaction();
            committed = true;
            emit userdata_updated();
        }
        // These options are written only after the data step has succeeded, so a failure there
        // leaves the cloud inactive.
        set_var_cloud_last_check(now_seconds());
        set_var_cloud_active(true);
        set_var_cloud_username(username);
        set_var_cloud_passwd(credential);
        var_set_privilege(ST_FULL);
        emit on_cloud_result(cloud_result(cloud_result::success, CET_NONE));
        emit on_cloud_shares_updated();
        emit on_cloud_login_state(true);
    });
}

void dbworker::login_cloud_account(QString username, QString passwd, bool syncup)
{
    set_var_cloud_active(false);
    set_var_shared_account_username(QString());
    var_set_privilege(ST_FULL);
    set_var_timestamp_localcopy(0);
    // The credentials are stored before connecting because login() reads them from the options;
    // after a failure they stay stored while the cloud stays inactive.
    set_var_cloud_username(username);
    set_var_cloud_passwd(sha256_hex(passwd));
    emit on_cloud_operation_started();
    if (cloud_frame(true, [&] {
            auto c = open_cloud_connection();
            c->sock_connect();
            login(c.get());
            if (syncup)
                fullsync_up(c.get(), false);
            sync_shares(c.get());
            fullsync_down(c.get(), true);
        })) {
        set_var_cloud_active(true);
        set_var_cloud_last_check(now_seconds());
        emit on_cloud_login_state(true);
        emit on_cloud_result(cloud_result(cloud_result::success, CET_NONE));
    }
}

void dbworker::disable_cloud()
{
    // Everything is reset except the cloud user name and the local account data; the share table
    // is emptied.
    set_var_cloud_active(false);
    set_var_shared_account_username(QString());
    var_set_privilege(ST_FULL);
    set_var_timestamp_localcopy(0);
    set_var_cloud_passwd(QString());
    set_var_cloud_last_check(0);
    get_repository<cloud_account>()->clear();
    emit on_cloud_login_state(false);
    emit userdata_updated();
}

void dbworker::share_data(QString username, share_type level)
{
    if (!var_cloud_active())
        return;
    // Selecting the share that is already selected sends nothing.
    if (username == var_shared_account_username())
        return;
    emit on_cloud_operation_started();
    cloud_frame(true, [&] {
        auto c = open_cloud_connection();
        c->sock_connect();
        login(c.get());
        const packet answer
                = exchange(c.get(), packet(PT_SET_SHARE, QStringList{username, QString::number(int(level))}));
        // Any answer other than OK, including a protocol error, is reported as CET_SHARE_USER.
        if (answer.type != PT_RESPONSE_OK) {
            c->sock_disconnect();
            throw cloud_exception(CET_SHARE_USER);
        }
        sync_shares(c.get());
        c->sock_disconnect();
        emit on_cloud_result(cloud_result(cloud_result::success, CET_NONE));
    });
}

void dbworker::select_shared_account(QString username)
{
    if (!var_cloud_active())
        return;
    emit on_cloud_operation_started();
    cloud_frame(true, [&] {
        auto c = open_cloud_connection();
        try {
            c->sock_connect();
            login(c.get());
            // The name is stored before su because su reads the selection from the options.
            set_var_shared_account_username(username);
            try {
                // An empty name selects the user's own data with full privilege; otherwise the
                // privilege is taken from the locally stored grant before su refreshes the list.
                if (username.isEmpty())
                    var_set_privilege(ST_FULL);
                else
                    var_set_privilege(
                            share_type(shared_with_me(get_repository<cloud_account>(), username)->access_level));
                su(c.get(), ST_READ);
                fullsync_down(c.get(), true);
                emit on_cloud_shares_updated();
                emit on_cloud_result(cloud_result(cloud_result::success, CET_NONE));
            } catch (const model_exception<me_not_found>&) {
                // Reached when the local share table holds no grant for the name: the selection
                // falls back to the user's own data, downloaded afresh, and the result is
                // CET_SU_FAILED.
                qCDebug(lc_legacy) << "selected shared access revoked";
                set_var_shared_account_username(QString());
                set_var_timestamp_localcopy(0);
                var_set_privilege(ST_FULL);
                fullsync_down(c.get(), true);
                emit on_cloud_shares_updated();
                emit on_cloud_result(cloud_result(cloud_result::failure, CET_SU_FAILED));
            }
        } catch (...) {
            // Any other failure clears the selection before cloud_frame reports it.
            set_var_shared_account_username(QString());
            throw;
        }
    });
}

} // namespace legacy
