// The full download of 100 accounts and 10,000 measurements from the loopback
// legacy cloud server into the customer database (rows read, tables replaced in
// one transaction), beside a raw SQLite insert of the same rows in one
// transaction as the baseline, in one run.
#include "legacy/dbconnections.h"
#include "legacy/dbworker.h"
#include "legacy/legacy_metatypes.h"
#include "legacy/protocol/cloudconnection.h"
#include "legacy/protocol/cloudconnectionsettings.h"
#include "support/legacycloudserver.h"
#include "support/legacycloudstate.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const int k_accounts = 100;
const int k_measurements = 10000;

qint64 raw_insert(const QString& path, legacycloudstate& state)
{
    QElapsedTimer clock;
    clock.start();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE a (id INTEGER PRIMARY KEY, f TEXT)"));
        q.exec(QStringLiteral("CREATE TABLE m (id INTEGER PRIMARY KEY, account_id INTEGER, timestamp TEXT, "
                              "dev_serial TEXT, scenario_id INTEGER, parameter_id INTEGER, value DOUBLE, "
                              "ideal_low DOUBLE, ideal_high DOUBLE, last_edited TEXT, operator_app TEXT, comment TEXT)"));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO a VALUES (?, ?)"));
        for (const auto& r : state.accounts(QStringLiteral("anna"))) {
            q.addBindValue(r.id);
            q.addBindValue(r.fields.join(QLatin1Char('|')));
            q.exec();
        }
        q.prepare(QStringLiteral("INSERT INTO m VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const auto& r : state.measurements(QStringLiteral("anna"))) {
            q.addBindValue(r.id);
            for (const QString& f : r.fields)
                q.addBindValue(f);
            q.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return clock.elapsed();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    legacy::register_metatypes();
    QTemporaryDir dir;
    legacycloudserver server;
    if (!dir.isValid() || !server.start()) {
        std::fprintf(stderr, "setup failed\n");
        return 1;
    }
    legacycloudstate state;
    state.add_user(QStringLiteral("anna"), QStringLiteral("secret"));
    for (int a = 0; a < k_accounts; ++a)
        state.add_account(QStringLiteral("anna"),
                          legacycloudstate::account_fields(QStringLiteral("F%1").arg(a), QStringLiteral("S%1").arg(a)),
                          quint32(a + 1));
    for (int m = 0; m < k_measurements; ++m)
        state.add_measurement(QStringLiteral("anna"), quint32(m % k_accounts + 1),
                              legacycloudstate::measurement_fields(0, 0.01 * m), quint32(m + 1));
    server.set_state(&state);
    cloudconnectionsettings s;
    s.pinned_certificate = server.certificate();
    s.timeout_ms = 30000;
    cloudconnectionsettings::set_current(s);

    const QString customer = dir.filePath(QStringLiteral("customer.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
        db.setDatabaseName(customer);
        db.open();
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE IF NOT EXISTS info (x)"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));

    legacy::dbworker worker;
    worker.load_database(QStringLiteral("customer"), customer);
    worker.set_var_cloud_username(QStringLiteral("anna"));
    worker.set_var_cloud_passwd(legacy::dbworker::sha256_hex(QStringLiteral("secret")));

    qint64 sync_ms = -1;
    try {
        cloudconnection c(QStringLiteral("127.0.0.1"), server.port(), s.timeout_ms);
        c.sock_connect();
        worker.login(&c);
        QElapsedTimer clock;
        clock.start();
        worker.fullsync_down(&c, true);
        sync_ms = clock.elapsed();
    } catch (...) {
        std::fprintf(stderr, "download failed\n");
        return 1;
    }
    QSqlQuery count(legacy::dbconnections::database(QStringLiteral("customer")));
    count.exec(QStringLiteral("SELECT COUNT(*) FROM measurements"));
    count.next();
    const qint64 raw_ms = raw_insert(dir.filePath(QStringLiteral("raw.sqlite")), state);
    std::printf("fullsync_down of %d accounts and %d measurements (%d stored): %lld ms\n", k_accounts, k_measurements,
                count.value(0).toInt(), static_cast<long long>(sync_ms));
    std::printf("raw SQLite insert of the same rows in one transaction:            %lld ms\n",
                static_cast<long long>(raw_ms));
    return 0;
}
