// A first synchronisation of 10,000 measurements (100 accounts, none in the
// cloud yet) against the loopback cloud service, beside the rewrite of the same
// data alone as the baseline.
#include "cloud/cloudclient.h"
#include "cloud/cloudsettings.h"
#include "cloud/netrequest.h"
#include "support/cloudsyncserver.h"
#include "support/syncrecords.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbsqlite.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// One hundred accounts; each measurement goes to account 1 + m % k_accounts, so the accounts take
// measurements in turn.
const int k_accounts = 100;
const int k_measurements = 10000;

// Builds the local content in memory: every account and measurement record gets 1 as its second
// argument and 0 as its last, and the cloud timestamp option starts at 0.
void fill(udbcontainer& c)
{
    for (int a = 1; a <= k_accounts; ++a)
        c.mdl_accounts.append(syncrecords::account(a, 1, 0));
    for (int m = 1; m <= k_measurements; ++m)
        c.mdl_measurements.append(syncrecords::measurement(m, 1, 1 + m % k_accounts, 0));
    c.mdl_options.append(syncrecords::option(QStringLiteral("var_cloud_timestamp"), 0));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // With this pattern only the text of critical messages is printed, which keeps the two result
    // lines readable.
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("udb.sqlite"));

    cloudsyncserver server;
    // If the loopback server cannot start, main returns 1 before anything is measured.
    if (!server.start_as_cloud(60000)) {
        std::fprintf(stderr, "server: %s\n", qPrintable(server.error()));
        return 1;
    }
    const QString email = QStringLiteral("bench@example.org");
    // The same digest registers the user on the server and is passed to sync_data, so the client's
    // login matches the server's user.
    const QString digest = netrequest::password_hash(QStringLiteral("bench"));
    server.add_user(email, digest);
    const cloudsettings s = cloudsettings::current();

    udbcontainer local;
    fill(local);
    // The file is written before either timing, so the rewrite and the sync both start from the
    // same database on disk.
    syncrecords::write_file(path, &local);

    // baseline: the rewrite of the whole file alone
    QElapsedTimer t;
    t.start();
    udbsqlite::rewrite_database(path, &local);
    const qint64 rewrite_ms = t.elapsed();

    cloudclient client(s.host, s.port);
    client.set_database_path(path);
    int status = -1;
    QEventLoop loop;
    // Connected before sync_data is called so the finishing status is captured. The second signal
    // argument is ignored.
    QObject::connect(&client, &cloudclient::sync_finished, &loop, [&](int st, qlonglong) {
        status = st;
        loop.quit();
    });
    t.restart();
    client.sync_data(email, digest, 0, 0, &local);
    // Blocks until sync_finished arrives. Nothing here stops the wait if the signal never comes.
    loop.exec();
    const qint64 sync_ms = t.elapsed();

    std::printf("first synchronisation, %d accounts and %d measurements: %lld ms (status %d, %d records in the cloud)\n",
                k_accounts, k_measurements, static_cast<long long>(sync_ms), status, server.record_count(email));
    std::printf("baseline, rewrite of the same file alone:              %lld ms\n",
                static_cast<long long>(rewrite_ms));
    // The exit code is 0 only when the sync reported status 0.
    return status == 0 ? 0 : 1;
}
