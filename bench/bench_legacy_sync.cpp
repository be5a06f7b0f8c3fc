// The full download from the loopback legacy cloud server into the customer
// database (rows requested and read, tables replaced in one transaction):
// 10,000 measurements of 100 accounts by default, or the count given as the
// first argument (one account per 100 measurements). It runs twice: into the
// empty database, then over the rows the first run stored. Beside each, the
// raw SQLite insert of the same rows done the same way (one prepared statement
// per table, executed per row, one transaction; the second one clearing the
// tables first), into a copy of the customer schema, in the same run. Times
// are elapsed and the calling thread's CPU (the client runs on this thread).
// Run by hand: build with -DTELLAMO_BUILD_BENCH=ON, then
// ./bench/bench_legacy_sync [measurements]
#include "bench_legacy_baseline.h"
#include "legacy/dbconnections.h"
#include "legacy/dbworker.h"
#include "legacy/legacy_metatypes.h"
#include "legacy/protocol/cloudconnection.h"
#include "legacy/protocol/cloudconnectionsettings.h"
#include "support/legacycloudserver.h"
#include "support/legacycloudstate.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

using namespace legacybench;

namespace {

const QString customer = QStringLiteral("customer");

int stored(const QString& table)
{
    QSqlQuery q(legacy::dbconnections::database(customer));
    q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int measurements = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    const int accounts = qMax(1, measurements / 100);
    legacy::register_metatypes();
    QTemporaryDir dir;
    legacycloudserver server;
    if (measurements <= 0 || !dir.isValid() || !server.start()) {
        std::fprintf(stderr, "setup failed\n");
        return 1;
    }
    legacycloudstate state;
    state.add_user(QStringLiteral("anna"), QStringLiteral("secret"));
    for (int a = 0; a < accounts; ++a)
        state.add_account(QStringLiteral("anna"),
                          legacycloudstate::account_fields(QStringLiteral("F%1").arg(a), QStringLiteral("S%1").arg(a)),
                          quint32(a + 1));
    for (int m = 0; m < measurements; ++m)
        state.add_measurement(QStringLiteral("anna"), quint32(m % accounts + 1),
                              legacycloudstate::measurement_fields(0, 0.01 * m), quint32(m + 1));
    server.set_state(&state);
    cloudconnectionsettings s;
    s.pinned_certificate = server.certificate();
    s.timeout_ms = 120000;
    cloudconnectionsettings::set_current(s);

    const QString customer_path = dir.filePath(QStringLiteral("customer.sqlite"));
    QFile(customer_path).open(QIODevice::WriteOnly); // the worker opens existing files only
    legacy::dbworker worker;
    worker.load_database(customer, customer_path);
    worker.set_var_cloud_username(QStringLiteral("anna"));
    worker.set_var_cloud_passwd(legacy::dbworker::sha256_hex(QStringLiteral("secret")));

    // the raw baseline's database: the customer schema, indexes included
    QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
    raw.setDatabaseName(dir.filePath(QStringLiteral("raw.sqlite")));
    raw.open();
    copy_schema(legacy::dbconnections::database(customer), raw);

    out << "full download of " << accounts << " accounts and " << measurements << " measurements\n";
    for (const char* round : {"into the empty database", "over the stored rows"}) {
        timing download;
        try {
            cloudconnection c(QStringLiteral("127.0.0.1"), server.port(), s.timeout_ms);
            c.sock_connect();
            worker.login(&c);
            stopwatch w;
            worker.fullsync_down(&c, true);
            download = taken(w);
        } catch (...) {
            std::fprintf(stderr, "download failed\n");
            return 1;
        }
        const QVector<table_rows> rows{read_rows(legacy::dbconnections::database(customer), QStringLiteral("accounts")),
                                       read_rows(legacy::dbconnections::database(customer),
                                                 QStringLiteral("measurements"))};
        stopwatch w;
        raw_insert(raw, rows, true);
        const timing baseline = taken(w);
        out << round << ": download " << qRound(download.elapsed_ms) << " ms (cpu " << qRound(download.cpu_ms)
            << " ms), raw insert " << qRound(baseline.elapsed_ms) << " ms (cpu " << qRound(baseline.cpu_ms)
            << " ms): " << ratio(download.elapsed_ms, baseline.elapsed_ms) << " elapsed, "
            << ratio(download.cpu_ms, baseline.cpu_ms) << " cpu; stored " << stored(QStringLiteral("accounts"))
            << " accounts, " << stored(QStringLiteral("measurements")) << " measurements\n";
        out.flush();
    }
    raw.close();
    raw = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return 0;
}
