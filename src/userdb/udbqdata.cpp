#include "udbqdata.h"

#include "d_account.h"
#include "d_cloudshare.h"
#include "d_measurement.h"
#include "d_wtp.h"
#include "q_account.h"
#include "q_cloudshare.h"
#include "q_measurement.h"
#include "q_wtp.h"
#include "udb_exception.h"
#include "udbcontainer.h"
#include "udbenums.h"

#include <QHash>
#include <QMap>

namespace {

// The newest revision per id, keyed by id in ascending order. Of two records
// with the same id and revision the first in container order wins.
template <class R> QMap<int, R*> newest_revisions(const QList<R*>& records, const QString& id_key)
{
    const QString revision_key = QStringLiteral("revision_id");
    QMap<int, R*> newest;
    for (R* r : records) {
        const int id = r->get_int(id_key);
        auto it = newest.find(id);
        if (it == newest.end())
            newest.insert(id, r);
        else if (r->get_int(revision_key) > it.value()->get_int(revision_key))
            it.value() = r;
    }
    return newest;
}

bool deleted(const mdl_base* r) { return r->get_int(QStringLiteral("delete_state")) != 0; }

template <class T> void free_all(QList<T*>& list)
{
    qDeleteAll(list);
    list.clear();
}

} // namespace

udbqdata::udbqdata(udbcontainer* data)
    : QObject(nullptr)
{
    convert_data(data);
}

udbqdata::~udbqdata() { clear_data(); }

void udbqdata::convert_data(udbcontainer* data)
{
    if (!data)
        throw udb_exception(udb_ex_internal, QStringLiteral("udbqdata: udbcontainer null"));
    reload_partial(data, rm_all);
}

void udbqdata::reload_partial(udbcontainer* data, int repomask)
{
    if (!data)
        throw udb_exception(udb_ex_internal, QStringLiteral("udbqdata: udbcontainer null"));
    if (repomask & (rm_accounts | rm_measurements))
        rebuild_accounts_measurements(data);
    if (repomask & rm_wtps)
        rebuild_wtps(data);
    if (repomask & rm_cloudshares)
        rebuild_cloudshares(data);
}

void udbqdata::clear_data()
{
    free_all(m_measurements);
    free_all(m_accounts);
    free_all(m_wtps);
    free_all(m_cloudshares);
}

void udbqdata::rebuild_accounts_measurements(udbcontainer* data)
{
    free_all(m_measurements);
    free_all(m_accounts);

    QHash<int, QList<q_measurement*>> by_account;
    const auto measurements = newest_revisions(data->mdl_measurements, QStringLiteral("measurement_id"));
    for (d_measurement* r : measurements) {
        if (deleted(r))
            continue;
        auto* m = new q_measurement(r);
        m_measurements.append(m);
        by_account[m->get_account_id()].append(m);
    }
    const auto accounts = newest_revisions(data->mdl_accounts, QStringLiteral("account_id"));
    for (auto it = accounts.cbegin(); it != accounts.cend(); ++it) {
        if (!deleted(it.value()))
            m_accounts.append(new q_account(it.value(), by_account.value(it.key())));
    }
}

void udbqdata::rebuild_wtps(udbcontainer* data)
{
    free_all(m_wtps);
    for (d_wtp* r : newest_revisions(data->mdl_wtps, QStringLiteral("wtp_id"))) {
        if (!deleted(r))
            m_wtps.append(new q_wtp(r));
    }
}

void udbqdata::rebuild_cloudshares(udbcontainer* data)
{
    free_all(m_cloudshares);
    for (d_cloudshare* r : data->mdl_cloudshares)
        m_cloudshares.append(new q_cloudshare(r));
}
