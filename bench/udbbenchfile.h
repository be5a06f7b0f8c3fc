#pragma once
// Rows and files of the user-database benchmarks: 100 accounts and any number
// of complete measurements, written through the store.
#include "userdb/d_account.h"
#include "userdb/d_measurement.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbsqlite.h"

namespace udbbench {

const int k_accounts = 100;

inline d_measurement* row(int id, int account_id)
{
    auto* m = new d_measurement();
    m->set(QStringLiteral("measurement_id"), id);
    m->set(QStringLiteral("revision_id"), 1);
    m->set(QStringLiteral("revision_time"), qint64(1600000000) + id);
    m->set(QStringLiteral("revision_comment"), QStringLiteral(""));
    m->set(QStringLiteral("delete_state"), 0);
    m->set(QStringLiteral("sync_state"), 0);
    m->set(QStringLiteral("account_id"), account_id);
    m->set(QStringLiteral("timestamp"), qint64(1600000000) + id);
    m->set(QStringLiteral("device_type"), 1);
    m->set(QStringLiteral("device_serial"), QStringLiteral("VX0000000000000001"));
    m->set(QStringLiteral("scenario_id"), 400 + id % 20);
    m->set(QStringLiteral("parameter_id"), id % 7);
    m->set(QStringLiteral("value"), 7.2 + (id % 10) / 100.0);
    m->set(QStringLiteral("idealrange_low"), 7.0);
    m->set(QStringLiteral("idealrange_high"), 7.6);
    m->set(QStringLiteral("operator_name"), QStringLiteral("Ben"));
    m->set(QStringLiteral("comment_text"), QStringLiteral(""));
    return m;
}

inline void build_file(const QString& path, int measurements)
{
    udbcontainer content;
    for (int a = 1; a <= k_accounts; ++a) {
        auto* r = new d_account();
        for (const QString& k : r->keys())
            r->set(k, QStringLiteral("x"));
        r->set(QStringLiteral("account_id"), a);
        r->set(QStringLiteral("revision_id"), 1);
        r->set(QStringLiteral("revision_time"), qint64(1600000000));
        r->set(QStringLiteral("delete_state"), 0);
        r->set(QStringLiteral("sync_state"), 0);
        r->set(QStringLiteral("volume"), 50.0);
        content.mdl_accounts << r;
    }
    for (int i = 1; i <= measurements; ++i)
        content.mdl_measurements << row(i, 1 + i % k_accounts);
    udbcontainer store;
    udbsqlite sql(&store, path, true);
    sql.write_data(&content);
}

} // namespace udbbench
