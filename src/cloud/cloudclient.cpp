/*
 * Runs the operations of cloudclient. Each request goes through send(), which builds it from the
 * stored credentials and starts a netclient whose finished signal reaches one result slot.
 * Registration and log-in end in account_answer. A synchronisation first asks for data newer than
 * the caller's timestamp. A newer download is merged into the synced copy and the unsynced records
 * are renumbered against it; then anything local is pushed, and commit_data writes the merged data
 * over the file. m_origins and m_renumbering record where each local record's id and revision
 * moved.
 */
#include "cloudclient.h"

#include "cloud/netclient.h"
#include "cloud/netpayload.h"
#include "cloud/netresponse.h"
#include "common/logcategories.h"
#include "model/mdl_exception.h"
#include "userdb/udb_exception.h"
#include "userdb/udbcolumns.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbsqlite.h"

#include <QDebug>
#include <QSet>

#include <algorithm>

using namespace udbcolumns;

namespace {

// Answer fields read from the server, and the option key under which the file keeps the last cloud
// timestamp.
const QString k_timestamp = QStringLiteral("timestamp");
const QString k_datab64 = QStringLiteral("datab64");
const QString k_cloud_timestamp = QStringLiteral("var_cloud_timestamp");

// repomask of accounts, measurements and products
const int k_revisioned = 2 | 4 | 8;

template <class T>
QSet<int> ids_of(const QList<T*>& list, const QString& idcol)
{
    QSet<int> ids;
    ids.reserve(list.size());
    for (T* r : list)
        ids.insert(r->get_int(idcol));
    return ids;
}

// ids of the first revisions in the list: records that the merged data does
// not hold yet, since every first revision is numbered anew
template <class T>
QSet<int> new_ids_of(const QList<T*>& list, const QString& idcol)
{
    QSet<int> ids;
    for (T* r : list) {
        // Example: accounts (5, rev 1), (5, rev 2) and (6, rev 3) give {5}.
        if (r->get_int(k_revision_id) == 1)
            ids.insert(r->get_int(idcol));
    }
    return ids;
}

// negates column col of every later revision whose col names one of the ids
template <class T>
void negate_references(const QList<T*>& list, const QString& col, const QSet<int>& ids,
                       bool first_revisions_too)
{
    for (T* r : list) {
        // With first_revisions_too false, a first revision keeps its own id, which the
        // pending-batch numbering replaces with a fresh one.
        if (!first_revisions_too && r->get_int(k_revision_id) == 1)
            continue;
        const int id = r->get_int(col);
        // Example: with ids {5}, a later revision whose col holds 5 gets -5; values not in ids are
        // left as they are.
        if (ids.contains(id))
            r->set(col, -id);
    }
}

template <class T>
void append_downloaded(const netpayload& payload, QList<T*>& to)
{
    const QList<T*> records = payload.records<T>();
    // Downloaded records enter the synced list already marked with sync state 1.
    for (T* r : records)
        r->set(k_sync_state, 1);
    to.append(records);
}

} // namespace

cloudclient::cloudclient(QString host, int port)
    : m_host(std::move(host))
    , m_port(port)
{
    // Checked here, before any request exists; 0, negative ports, 65534 and 65535 all throw.
    if (port < 1 || port > 65533)
        throw udb_exception(udb_ex_internal, QStringLiteral("port (%1) invalid").arg(port));
}

cloudclient::~cloudclient() = default;

void cloudclient::register_account(QString email, QString password)
{
    // Kept in members because send() builds every request from m_email and m_password;
    // registration sends timestamp 0 and no payload.
    m_email = std::move(email);
    m_password = std::move(password);
    send(rq_register, 0, QString(), &cloudclient::nc_result_register, st_registering);
}

void cloudclient::login_account(QString email, QString password)
{
    m_email = std::move(email);
    m_password = std::move(password);
    send(rq_login, 0, QString(), &cloudclient::nc_result_login, st_logging_in);
}

void cloudclient::sync_data(QString email, QString password, int suid, qint64 timestamp,
                            udbcontainer* data)
{
    m_source = data;
    m_synced = std::make_unique<udbcontainer>();
    m_unsynced = std::make_unique<udbcontainer>();
    data->split_database(m_synced.get(), m_unsynced.get());
    // Taken before anything renumbers the copies, so each origin is the id and revision the
    // caller's file holds; record_moves compares each record with it.
    remember_origins();
    // what went up last time without reaching the file is the server's copy now
    m_unwritten.apply_to_uploaded(m_unsynced.get());
    // Records the moves that the unwritten upload caused; push_data records the moves again with
    // the numbers after the merge.
    record_moves(2, m_unsynced->mdl_accounts, k_account_id);
    record_moves(4, m_unsynced->mdl_measurements, k_measurement_id);
    record_moves(8, m_unsynced->mdl_wtps, k_wtp_id);
    m_timestamp = timestamp;
    // The credentials and suid must be set before send(), which reads them; the get-data request
    // carries the caller's last cloud timestamp.
    m_email = std::move(email);
    m_password = std::move(password);
    m_suid = suid;
    send(rq_getdata, m_timestamp, QString(), &cloudclient::nc_result_getdata, st_getting_data);
}

void cloudclient::remember_origins()
{
    // The keys are record addresses, so they hold only while the unsynced container keeps the same
    // objects; the previous synchronisation's entries are dropped first.
    m_origins.clear();
    auto remember = [this](const auto& list, const QString& idcol) {
        for (const auto* r : list)
            m_origins.insert(r, qMakePair(r->get_int(idcol), r->get_int(k_revision_id)));
    };
    remember(m_unsynced->mdl_accounts, k_account_id);
    remember(m_unsynced->mdl_measurements, k_measurement_id);
    remember(m_unsynced->mdl_wtps, k_wtp_id);
}

template <class T>
void cloudclient::record_moves(int table, const QList<T*>& records, const QString& idcol)
{
    for (const T* r : records) {
        const udbrenumbering::revision_key origin = m_origins.value(r);
        const udbrenumbering::revision_key now(r->get_int(idcol), r->get_int(k_revision_id));
        // Only a first revision moves the id of its record; each revision is mapped on its own.
        // Example: account (3, rev 1), now (12, rev 1), gives set_id(2, 3, 12) and set_revision(2,
        // (3, 1), (12, 1)).
        if (origin.second == 1)
            m_renumbering.set_id(table, origin.first, now.first);
        m_renumbering.set_revision(table, origin, now);
    }
}

void cloudclient::cancel()
{
    // The state is set first, so take_answer() drops any answer that still arrives and no result
    // signal follows; the QPointer is null once the transport is gone.
    m_state = st_cancelled;
    if (m_transport)
        m_transport->cancel();
}

void cloudclient::send(requesttype type, qint64 timestamp, const QString& payload,
                       result_slot slot, opstate state)
{
    const netrequest request(type, m_email, m_password, m_suid, timestamp, payload);
    m_transport = new netclient(this, m_host, m_port, request.serialize(true));
    connect(m_transport, &netclient::finished, this, slot);
    m_state = state;
    m_transport->execute();
}

bool cloudclient::take_answer()
{
    // deleteLater, because the call comes from the transport's own finished signal; the object is
    // removed once control is back in the event loop.
    if (m_transport)
        m_transport->deleteLater();
    return m_state != st_cancelled;
}

bool cloudclient::take_sync_answer(bool success, QAbstractSocket::SocketError error)
{
    if (!take_answer())
        return false;
    // A network failure ends the synchronisation here with ops_network_error; the caller returns
    // on false.
    if (!success) {
        qCDebug(lc_cloud) << "netclient request failed (network error):" << error;
        finish_sync(ops_network_error, 0);
        return false;
    }
    return true;
}

void cloudclient::nc_result_register(bool success, QAbstractSocket::SocketError error,
                                     QByteArray output)
{
    account_answer(success, error, output, rs_register_refused, ops_register_refused,
                   &cloudclient::register_account_finished);
}

void cloudclient::nc_result_login(bool success, QAbstractSocket::SocketError error,
                                  QByteArray output)
{
    account_answer(success, error, output, rs_login_refused, ops_login_refused,
                   &cloudclient::login_account_finished);
}

void cloudclient::account_answer(bool success, QAbstractSocket::SocketError error,
                                 const QByteArray& output, int refused_type, int refused_status,
                                 void (cloudclient::*finished)(int, qlonglong))
{
    if (!take_answer())
        return;
    // From here exactly one finished signal goes out: the network-error one below, or the one at
    // the end.
    m_state = st_answered;
    if (!success) {
        qCDebug(lc_cloud) << "netclient request failed (network error):" << error;
        emit(this->*finished)(ops_network_error, 0);
        return;
    }
    // The status starts as protocol error, so an unreadable answer, an exception or an unexpected
    // answer type all report ops_protocol_error; only success carries a timestamp.
    int status = ops_protocol_error;
    qint64 timestamp = 0;
    try {
        netresponse response;
        response.deserialize(&output);
        const int type = response.response_type();
        if (type == rs_success) {
            status = ops_success;
            timestamp = response.get(k_timestamp).toLongLong();
        } else if (type == refused_type) {
            status = refused_status;
        }
    } catch (const mdl_exception& e) {
        qCDebug(lc_cloud) << "model exception during response parsing:" << e.message();
    } catch (...) {
    }
    emit(this->*finished)(status, timestamp);
}

void cloudclient::nc_result_getdata(bool success, QAbstractSocket::SocketError error,
                                    QByteArray output)
{
    if (!take_sync_answer(success, error))
        return;
    // Any exception thrown while parsing or merging ends the synchronisation with
    // ops_protocol_error.
    try {
        netresponse response;
        response.deserialize(&output);
        const int type = response.response_type();
        if (type == rs_login_refused) {
            finish_sync(ops_login_refused, 0);
            return;
        }
        if (type != rs_success) {
            finish_sync(ops_protocol_error, 0);
            return;
        }
        const qint64 cloud_timestamp = response.get_int64(k_timestamp);
        // Example: file timestamp 100 and cloud 150, so the download is merged; with cloud 90 or
        // 100, nothing is merged.
        const bool newer = cloud_timestamp > m_timestamp;
        if (newer) {
            qCDebug(lc_cloud) << "---------------99";
            emit_started();
            merge_download(response.get(k_datab64).toByteArray());
        }
        qCDebug(lc_cloud) << "---------------150";
        // Records still local are pushed with the larger timestamp (150 in the example, or 100
        // when the cloud is not newer); commit_data then runs in the push answer.
        if (!m_unsynced->empty()) {
            push_data(std::max(m_timestamp, cloud_timestamp));
        } else if (newer) {
            // Newer data but nothing to upload: the merged copy is written at once; commit_data
            // reports its own failure, so finish_sync runs only on true.
            if (commit_data(cloud_timestamp))
                finish_sync(ops_success, cloud_timestamp);
        } else {
            // nothing newer in the cloud and nothing to upload: the file stays
            emit_started();
            finish_sync(ops_success, cloud_timestamp);
        }
    } catch (const mdl_exception& e) {
        qCDebug(lc_cloud) << "nc_result_getdata" << "model exception during response parsing:" << e.message();
        finish_sync(ops_protocol_error, 0);
    } catch (const udb_exception& e) {
        qCDebug(lc_cloud) << "nc_result_getdata" << "model exception during response parsing:" << e.message();
        finish_sync(ops_protocol_error, 0);
    } catch (...) {
        finish_sync(ops_protocol_error, 0);
    }
}

void cloudclient::merge_download(const QByteArray& datab64)
{
    const netpayload payload = netpayload::from_base64(datab64);
    qCDebug(lc_cloud) << "---------------100";
    append_downloaded(payload, m_synced->mdl_accounts);
    append_downloaded(payload, m_synced->mdl_measurements);
    append_downloaded(payload, m_synced->mdl_wtps);
    qCDebug(lc_cloud) << "---------------101";
    qCDebug(lc_cloud) << "unsync data size: " << m_unsynced->mdl_accounts.size()
             << m_unsynced->mdl_measurements.size();
    // local records the cloud holds already (same id, revision and content)
    m_unsynced->remove_duplicates(m_synced.get());
    qCDebug(lc_cloud) << "unsync data size: " << m_unsynced->mdl_accounts.size()
             << m_unsynced->mdl_measurements.size();
    qCDebug(lc_cloud) << "---------------102";
    // Runs after the duplicates are gone, so only records the cloud lacks are numbered as new;
    // prepare_commit then reads the negated references.
    mark_new_records();
    // every remaining local record gets its final id and revision against the
    // merged data, as a local commit is numbered against the master
    m_synced->prepare_commit(m_unsynced.get());
}

// The unsynced records are numbered like a pending batch: a first revision keeps
// the id it was handed in with and receives a fresh id; every record that refers
// to it (its later revisions, the measurements of a new account) carries the
// negation of that id and follows it.
void cloudclient::mark_new_records()
{
    // All three sets are collected before any column is negated, since negation changes the id
    // columns that new_ids_of reads.
    const QSet<int> new_accounts = new_ids_of(m_unsynced->mdl_accounts, k_account_id);
    const QSet<int> new_measurements = new_ids_of(m_unsynced->mdl_measurements, k_measurement_id);
    const QSet<int> new_wtps = new_ids_of(m_unsynced->mdl_wtps, k_wtp_id);

    // Account references are negated in first revisions too, since a new measurement can belong to
    // a new account. Example: for account 5 rev 1, account 5 rev 2 and measurement 9 of account 5,
    // rev 2 and the measurement get -5.
    negate_references(m_unsynced->mdl_measurements, k_account_id, new_accounts, true);
    qCDebug(lc_cloud) << "---------------102-1";
    negate_references(m_unsynced->mdl_wtps, k_wtp_id, new_wtps, false);
    qCDebug(lc_cloud) << "---------------102-2";
    negate_references(m_unsynced->mdl_measurements, k_measurement_id, new_measurements, false);
    qCDebug(lc_cloud) << "---------------102-3";
    negate_references(m_unsynced->mdl_accounts, k_account_id, new_accounts, false);
    qCDebug(lc_cloud) << "---------------103";
}

void cloudclient::push_data(qint64 timestamp)
{
    qCDebug(lc_cloud) << "---------------200";
    // the final ids and revisions of what goes up
    record_moves(2, m_unsynced->mdl_accounts, k_account_id);
    record_moves(4, m_unsynced->mdl_measurements, k_measurement_id);
    record_moves(8, m_unsynced->mdl_wtps, k_wtp_id);
    netpayload payload;
    for (const d_account* r : qAsConst(m_unsynced->mdl_accounts))
        payload.append(*r);
    for (const d_measurement* r : qAsConst(m_unsynced->mdl_measurements))
        payload.append(*r);
    for (const d_wtp* r : qAsConst(m_unsynced->mdl_wtps))
        payload.append(*r);
    send(rq_pushdata, timestamp, payload.to_base64(), &cloudclient::nc_result_pushdata,
         st_pushing_data);
}

void cloudclient::nc_result_pushdata(bool success, QAbstractSocket::SocketError error,
                                     QByteArray output)
{
    if (!take_sync_answer(success, error))
        return;
    emit_started();
    try {
        netresponse response;
        response.deserialize(&output);
        switch (response.response_type()) {
        case rs_success: {
            // Set before commit_data, so uploaded() reports the upload even when the rewrite
            // fails, and the owner can pass renumbering() to set_unwritten_upload().
            m_uploaded = true;
            const qint64 cloud_timestamp = response.get_int64(k_timestamp);
            if (commit_data(cloud_timestamp))
                finish_sync(ops_success, cloud_timestamp);
            break;
        }
        case rs_login_refused:
            finish_sync(ops_login_refused, 0);
            break;
        default: // 72, push refused, and anything unexpected
            finish_sync(ops_protocol_error, 0);
            break;
        }
    } catch (const mdl_exception& e) {
        qCDebug(lc_cloud) << "nc_result_pushdata" << "model exception during response parsing:" << e.message();
        finish_sync(ops_protocol_error, 0);
    } catch (...) {
        finish_sync(ops_protocol_error, 0);
    }
}

bool cloudclient::commit_data(qint64 timestamp)
{
    try {
        // The moved records are marked synced before they join the synced copy, with the accounts,
        // measurements and products of k_revisioned.
        m_unsynced->set_sync_state(1);
        m_unsynced->move_data_to(m_synced.get(), k_revisioned);

        // copies, so that the caller's container stays as it is whatever follows
        m_synced->reload_partial(m_source, 1 | 16);

        // The cloud timestamp option is updated in place when present and appended otherwise, so
        // the new file carries the timestamp either way.
        const auto it = std::find_if(m_synced->mdl_options.cbegin(), m_synced->mdl_options.cend(),
                                     [](d_option* o) { return o->get_string(QStringLiteral("key")) == k_cloud_timestamp; });
        if (it != m_synced->mdl_options.cend()) {
            (*it)->set(QStringLiteral("value"), timestamp);
        } else {
            auto* option = new d_option();
            option->set(QStringLiteral("key"), k_cloud_timestamp);
            option->set(QStringLiteral("value"), timestamp);
            m_synced->mdl_options.append(option);
        }

        // written beside the old file and renamed over it: the old file stays
        // whole until the new one is complete
        udbsqlite::rewrite_database(m_database_path, m_synced.get());
        return true;
    } catch (const udb_exception& e) {
        qCDebug(lc_cloud) << "cloudclient::commit_data() failed to write new DB" << e.message();
    } catch (const mdl_exception& e) {
        qCDebug(lc_cloud) << "cloudclient::commit_data() failed to write new DB" << e.message();
    } catch (...) {
        qCDebug(lc_cloud) << "cloudclient::commit_data() failed to write new DB";
    }
    // Each failure is reported here, so a caller that gets false sends no further signal.
    finish_sync(ops_protocol_error, 0);
    return false;
}

void cloudclient::emit_started()
{
    if (m_sync_started)
        return;
    m_sync_started = true;
    emit sync_started();
}

void cloudclient::finish_sync(int status, qint64 timestamp)
{
    emit sync_finished(status, timestamp);
}
