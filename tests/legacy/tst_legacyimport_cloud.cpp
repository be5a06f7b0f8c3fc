/*
 * Drives a legacy database facade against a simulated cloud server held by legacycloudrig, and
 * checks that imports and bulk deletes reach the server before the local copy changes. Each test
 * starts from the rig's reset and preset server state. Most tests go online with one update check,
 * then call importData, importMeasures or deleteData and wait for a result. Outcomes are read from
 * three places: the recorded signal names taken from the rig, the server's rows and request counts
 * in legacycloudstate, and the local database through ids, option and value. failing_socket and
 * network_fault swap the socket factory in the connection settings, so a scope can lose the
 * network at connect or at a chosen add-measurement write.
 */
#include "legacy/account.h"
#include "legacy/dbinterface.h"
#include "legacy/dbworker.h"
#include "legacy/measurement.h"
#include "legacy/protocol/cloudconnectionsettings.h"
#include "legacycloudrig.h"
#include "support/logcapture.h"

#include <QSignalSpy>
#include <QSslSocket>
#include <QtTest>

using namespace legacy;

namespace {

// A socket of an unreachable network: it fails at connect (fail_at 0) or at
// the fail_at-th add-measurement request it writes; -1 never.
class failing_socket : public QSslSocket
{
public:
    failing_socket(int fail_at, QObject* parent)
        : QSslSocket(parent)
        , m_fail_at(fail_at)
    {
    }

    using QSslSocket::connectToHost;
    // With fail_at 0 the base connect is never called, so the socket stays unconnected and only
    // carries the NetworkError and text set below; any other fail_at connects normally.
    void connectToHost(const QString& host, quint16 port, OpenMode mode, NetworkLayerProtocol protocol) override
    {
        if (m_fail_at != 0)
            return QSslSocket::connectToHost(host, port, mode, protocol);
        setSocketError(QAbstractSocket::NetworkError);
        setErrorString(QStringLiteral("injected failure"));
    }

protected:
    qint64 writeData(const char* data, qint64 len) override
    {
        // The counter is raised only for writes that begin with "8|", because && skips the
        // increment otherwise. Example with fail_at 3: the first two such writes pass and the
        // third returns -1. With fail_at -1 or 0 the count, which is 1 after the first increment,
        // never matches. A single write holding several request lines counts once.
        if (QByteArray::fromRawData(data, int(len)).startsWith("8|") && ++m_adds == m_fail_at) {
            setSocketError(QAbstractSocket::NetworkError);
            setErrorString(QStringLiteral("injected failure"));
            return -1;
        }
        return QSslSocket::writeData(data, len);
    }

private:
    int m_fail_at;
    // Each socket made by the factory starts its own count at 0.
    int m_adds = 0;
};

// the network failing so while it lives
class network_fault
{
public:
    // Copies the current settings, replaces only the socket factory and installs the copy; the
    // lambda keeps fail_at by value, so it stays valid after the constructor returns.
    explicit network_fault(int fail_at)
        : m_saved(cloudconnectionsettings::current())
    {
        cloudconnectionsettings s = m_saved;
        s.socket_factory = [fail_at](QObject* parent) { return new failing_socket(fail_at, parent); };
        cloudconnectionsettings::set_current(s);
    }
    // Restoring in the destructor also runs when a QVERIFY inside the owning scope returns early,
    // so later checks and tests get the previous socket factory back.
    ~network_fault() { cloudconnectionsettings::set_current(m_saved); }

private:
    cloudconnectionsettings m_saved;
};

// Only id and forename vary. The id is the caller's old local one, and an import may overwrite it
// in place, which is why the tests read ->id again afterwards.
std::shared_ptr<account> new_account(quint32 id, const QString& forename)
{
    auto a = std::make_shared<account>();
    a->id = id;
    a->forename = forename;
    a->surname = QStringLiteral("Import");
    return a;
}

// Every measurement shares one UTC time stamp, scenario and parameter, so value is what tells them
// apart on the server and in the local table.
std::shared_ptr<measurement> new_measurement(quint32 account_id, double value)
{
    auto m = std::make_shared<measurement>();
    m->account_id = account_id;
    m->timestamp = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    m->last_edited = m->timestamp;
    m->scenario_id = 10;
    m->parameter_id = 7;
    m->value = value;
    return m;
}

// "account:value" of each server measurement, in server order
QStringList server_measurements(const legacycloudstate& s, const QString& owner = QStringLiteral("anna"))
{
    QStringList out;
    // The value is the server's text, so a value of 1.0 reads as "1", as in "42:1" below.
    for (const auto& r : s.measurements(owner))
        out << r.fields.at(0) + QLatin1Char(':') + r.fields.at(5);
    return out;
}

// Keeps row order, so comparisons check order as well as membership.
QList<quint32> server_ids(const QList<legacycloudstate::row>& rows)
{
    QList<quint32> out;
    for (const auto& r : rows)
        out << r.id;
    return out;
}

} // namespace

// Imports and bulk deletes made on the cloud server first, with the local copy
// following the server.
class tst_legacyimport_cloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void import_goes_to_the_server();
    void share_level_follows_the_account_list();
    // Each *_data slot supplies rows to the slot of the same name without the suffix, and init
    // runs again before every row.
    void low_privilege_never_connects_data();
    void low_privilege_never_connects();
    void silent_import_reports_only_progress();
    void import_measurements_data();
    void import_measurements();
    void import_measurements_of_a_missing_account();
    void delete_on_the_server();
    void failed_delete_rolls_back();

private:
    // Activates the rig, runs one update check and discards the signals it caused, so a test's
    // take_signals sees only its own operation.
    void go_online();
    std::unique_ptr<legacycloudrig> m_rig;
};

void tst_legacyimport_cloud::initTestCase()
{
    // A failing QVERIFY in initTestCase makes QtTest skip every test of the class.
    m_rig = std::make_unique<legacycloudrig>();
    QVERIFY(m_rig->isValid());
}

void tst_legacyimport_cloud::init()
{
    // Runs before each test function and each data row, so every case starts from the preset
    // server. The tests below rely on its accounts 41 and 42 and its measurements 701, 702 and
    // 703.
    QVERIFY(m_rig->reset());
    m_rig->state().preset();
}

void tst_legacyimport_cloud::cleanupTestCase()
{
    // Drops the rig while the application object made by QTEST_GUILESS_MAIN still exists.
    m_rig.reset();
}

void tst_legacyimport_cloud::go_online()
{
    m_rig->activate();
    m_rig->facade()->check_for_updates();
    QVERIFY(m_rig->wait_result());
    m_rig->take_signals();
}

void tst_legacyimport_cloud::import_goes_to_the_server()
{
    go_online();
    legacycloudstate& s = m_rig->state();
    // old id 41 is also the id of a server account: only the batch ties them
    const QList<std::shared_ptr<account>> accounts{new_account(41, QStringLiteral("Ida")),
                                                   new_account(1, QStringLiteral("Jan"))};
    // Account 7 is not in the batch, so its 4.5 must not be sent; the other three follow their
    // batch account.
    const QList<std::shared_ptr<measurement>> measurements{new_measurement(41, 1.5), new_measurement(1, 2.5),
                                                           new_measurement(41, 3.5), new_measurement(7, 4.5)};
    // importData rewrites each account's id in place to the server's, so ida and jan are read from
    // the list afterwards.
    m_rig->facade()->importData(accounts, measurements);
    QVERIFY(m_rig->wait_result());
    const QStringList seen = m_rig->take_signals();
    QCOMPARE(seen.first(), QStringLiteral("started"));
    // Only the first signal and the last two are fixed; whatever comes in between is not checked.
    QCOMPARE(seen.mid(seen.size() - 2), (QStringList{"userdata", "result 1 0"}));

    const quint32 ida = accounts.at(0)->id, jan = accounts.at(1)->id;
    // 41 and 42 are the preset accounts, and the two new ones follow in batch order. mid(3) below
    // skips the three preset measurements. Sending is grouped by account, so Ida's 1.5 and 3.5
    // come before Jan's 2.5, although 2.5 came second in the input.
    QCOMPARE(server_ids(s.accounts(QStringLiteral("anna"))), (QList<quint32>{41, 42, ida, jan}));
    // the measurement of no account of the batch is not sent
    QCOMPARE(server_measurements(s).mid(3),
             (QStringList{QStringLiteral("%1:1.5").arg(ida), QStringLiteral("%1:3.5").arg(ida),
                          QStringLiteral("%1:2.5").arg(jan)}));
    // the local copy is the server's, under its ids
    QCOMPARE(m_rig->ids(QStringLiteral("accounts")), (QList<quint32>{41, 42, ida, jan}));
    // Local measurement ids must equal the server's, in server order.
    QCOMPARE(m_rig->ids(QStringLiteral("measurements")), server_ids(s.measurements(QStringLiteral("anna"))));
    // The stored remote time stamp must equal the server's current one.
    QCOMPARE(m_rig->option(QStringLiteral("var_cloud_remote_timestamp")).toUInt(), s.timestamp());

    // no duplicate check on the server: the same batch makes new accounts
    m_rig->facade()->importData(QList<std::shared_ptr<account>>{new_account(1, QStringLiteral("Jan"))},
                                QList<std::shared_ptr<measurement>>{});
    QVERIFY(m_rig->wait_result());
    // Five accounts: the two preset ones, Ida, Jan and the second Jan.
    QCOMPARE(s.accounts(QStringLiteral("anna")).size(), 5);
}

void tst_legacyimport_cloud::share_level_follows_the_account_list()
{
    // bert's data is shared with anna at level 2
    m_rig->activate();
    // Puts the worker into a shared view of bert's data with full privilege and a local-copy time
    // stamp of 5000, without going online first.
    legacycloudrig::on_worker([] {
        legacycloudrig::worker()->set_var_shared_account_username(QStringLiteral("bert"));
        legacycloudrig::worker()->var_set_privilege(ST_FULL);
        legacycloudrig::worker()->set_var_timestamp_localcopy(5000);
    });
    legacycloudstate& s = m_rig->state();
    // Counts the server's type-28 requests, the full-list type in tst_packet. Taking the count
    // before the import lets the check below prove exactly one more.
    const int downloads = s.count(28);
    m_rig->facade()->importData(QList<std::shared_ptr<account>>{}, QList<std::shared_ptr<measurement>>{});
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals().last(), QStringLiteral("result 1 0"));
    // the local-copy time stamp was reset, so the full download ran
    QCOMPARE(s.count(28), downloads + 1);
    // After the full download the local copy holds only bert's preset account 51 and measurement
    // 801.
    QCOMPARE(m_rig->ids(QStringLiteral("accounts")), QList<quint32>{51});
    QCOMPARE(m_rig->ids(QStringLiteral("measurements")), QList<quint32>{801});

    // accounts to add need level 3
    m_rig->facade()->importData(QList<std::shared_ptr<account>>{new_account(1, QStringLiteral("Kai"))},
                                QList<std::shared_ptr<measurement>>{});
    QVERIFY(m_rig->wait_result());
    // The refused import still emits started and a failure result with code 11, and nothing else.
    QCOMPARE(m_rig->take_signals().join(", "), QStringList({"started", "result 2 11"}).join(", "));
    // No type-4 (add user) request reached the server.
    QCOMPARE(s.count(4), 0);
}

void tst_legacyimport_cloud::low_privilege_never_connects_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("import") << "import" << QStringList{"started", "result 2 11"};
    // The silent row expects no signal at all, not even a result.
    QTest::newRow("silent import") << "silent" << QStringList();
    QTest::newRow("delete") << "delete" << QStringList{"started", "result 2 11"};
}

void tst_legacyimport_cloud::low_privilege_never_connects()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, expected);
    m_rig->activate();
    legacycloudrig::on_worker([] {
        legacycloudrig::worker()->set_var_shared_account_username(QStringLiteral("bert"));
        legacycloudrig::worker()->var_set_privilege(ST_ADD);
    });
    // Connections are counted before the call. An equal count afterwards shows each operation
    // stops before any connection is opened.
    const int connections = m_rig->server().connection_count();
    const QList<std::shared_ptr<account>> accounts{new_account(41, QStringLiteral("Lea"))};
    const QList<std::shared_ptr<measurement>> none;
    // The silent variant calls the worker's importData directly with its third argument true,
    // bypassing the facade.
    if (operation == QLatin1String("import"))
        m_rig->facade()->importData(accounts, none);
    else if (operation == QLatin1String("silent"))
        legacycloudrig::on_worker([=] { legacycloudrig::worker()->importData(accounts, none, true); });
    else
        m_rig->facade()->deleteData(accounts, none);
    // With no expected signals there is no result to wait for, so the checks follow the call at
    // once.
    if (!expected.isEmpty())
        QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals().join(", "), expected.join(", "));
    QCOMPARE(m_rig->server().connection_count(), connections);
}

void tst_legacyimport_cloud::silent_import_reports_only_progress()
{
    go_online();
    // a server change since the last check: the check on the way in downloads too
    m_rig->state().set_share(QStringLiteral("anna"), QStringLiteral("bert"), 1);
    // The spy is created before the silent import starts, so no progress emission is missed.
    QSignalSpy progress(m_rig->facade(), &dbinterface::on_cloud_progress);
    const QList<std::shared_ptr<account>> accounts{new_account(3, QStringLiteral("Mia"))};
    const QList<std::shared_ptr<measurement>> measurements{new_measurement(3, 6.5)};
    // [=] copies the lists of shared pointers, so the worker updates the same account and
    // measurement objects the test reads below.
    legacycloudrig::on_worker([=] { legacycloudrig::worker()->importData(accounts, measurements, true); });
    // A silent import emits no result, so the test waits for progress instead; QTRY_VERIFY keeps
    // the event loop running until the condition holds or times out.
    QTRY_VERIFY(progress.count() > 0);
    // only the check on the way in is announced: new shares and its time
    QCOMPARE(m_rig->take_signals().join(", "), QStringLiteral("shares, synced"));
    // An id of at least 100 shows that the old id 3 was replaced.
    QVERIFY(accounts.at(0)->id >= 100);
    QCOMPARE(m_rig->facade()->findAccount(accounts.at(0)->id)->forename, QStringLiteral("Mia"));
    QCOMPARE(m_rig->facade()->getMeasurements(accounts.at(0)->id).size(), 1);

    // the worker's signals flow again after it
    m_rig->facade()->check_for_updates();
    QVERIFY(m_rig->wait_result());
    // A normal check afterwards emits started and result again, so the silent import left no
    // suppression of signals behind.
    QCOMPARE(m_rig->take_signals().join(", "), QStringList({"started", "synced", "result 1 0"}).join(", "));
}

void tst_legacyimport_cloud::import_measurements_data()
{
    QTest::addColumn<int>("fail_at");
    QTest::addColumn<QList<quint32>>("status");
    // status is the expected cloud_status of the three measurements. As the checks below show, 0
    // means acknowledged by the server and 1 means waiting to be sent.
    QTest::newRow("all taken") << -1 << QList<quint32>{0, 0, 0};
    // The third add-measurement write fails, so the first two are acknowledged.
    QTest::newRow("link lost at the third") << 3 << QList<quint32>{0, 0, 1};
    // fail_at 0 fails at connect, so none is sent.
    QTest::newRow("host unreachable") << 0 << QList<quint32>{1, 1, 1};
}

void tst_legacyimport_cloud::import_measurements()
{
    QFETCH(int, fail_at);
    QFETCH(QList<quint32>, status);
    go_online();
    legacycloudstate& s = m_rig->state();
    // importMeasures overwrites account_id 0. Values 1, 2 and 3 give the order used by the SQL
    // below.
    const QList<std::shared_ptr<measurement>> meas{new_measurement(0, 1), new_measurement(0, 2),
                                                   new_measurement(0, 3)};
    {
        // The fault lasts only for this import; the braces end it before the later check.
        network_fault net(fail_at);
        m_rig->facade()->importMeasures(m_rig->facade()->findAccount(42), meas);
        QVERIFY(m_rig->wait_result());
    }
    const QStringList seen = m_rig->take_signals();
    QCOMPARE(seen.first(), QStringLiteral("started"));
    // Even when sends fail, the import ends with userdata and a success result; failed
    // measurements stay pending instead of failing the import.
    QCOMPARE(seen.mid(seen.size() - 2), (QStringList{"userdata", "result 1 0"}));
    QStringList on_server;
    for (const auto& r : s.measurements(QStringLiteral("anna")))
        on_server << QStringLiteral("%1:%2").arg(r.id).arg(r.fields.at(5));
    for (const auto& m : meas) {
        // Every measurement is moved to the target account, whatever its account_id was before.
        QCOMPARE(m->account_id, 42u);
        // acknowledged ones are stored under the server's id
        QCOMPARE(on_server.contains(QStringLiteral("%1:%2").arg(m->id).arg(m->value)), m->cloud_status == 0);
    }
    QCOMPARE((QList<quint32>{meas.at(0)->cloud_status, meas.at(1)->cloud_status, meas.at(2)->cloud_status}), status);
    // Leaves out 703, the preset measurement of account 42, so only the three imported rows
    // remain. Ordering by value lines them up with status.
    QCOMPARE(m_rig->value(QStringLiteral("SELECT group_concat(cloud_status, ' ') FROM (SELECT cloud_status FROM "
                                         "measurements WHERE account_id = 42 AND id <> 703 ORDER BY value)")),
             QStringLiteral("%1 %2 %3").arg(status.at(0)).arg(status.at(1)).arg(status.at(2)));

    // the next check sends what waits, once: the server has each exactly once
    m_rig->facade()->check_for_updates();
    QVERIFY(m_rig->wait_result());
    // Only the pending ones were sent, and none twice: after its three preset rows the server
    // holds exactly one row per value.
    QCOMPARE(server_measurements(s).mid(3), (QStringList{"42:1", "42:2", "42:3"}));
    // No local row is left waiting.
    QCOMPARE(m_rig->value(QStringLiteral("SELECT COUNT(*) FROM measurements WHERE cloud_status = 1")),
             QStringLiteral("0"));
}

void tst_legacyimport_cloud::import_measurements_of_a_missing_account()
{
    go_online();
    const QList<std::shared_ptr<measurement>> meas{new_measurement(0, 1)};
    // Account 999 is neither of the preset accounts 41 and 42.
    m_rig->facade()->importMeasures(new_account(999, QStringLiteral("Gone")), meas);
    QVERIFY(m_rig->wait_result());
    // The check on the way in still runs and reports synced before the failure with code 12.
    QCOMPARE(m_rig->take_signals().join(", "), QStringList({"started", "synced", "result 2 12"}).join(", "));
    // No type-8 (add measurement) request was made, and the local measurements are still the
    // preset three.
    QCOMPARE(m_rig->state().count(8), 0);
    QCOMPARE(m_rig->ids(QStringLiteral("measurements")), (QList<quint32>{701, 702, 703}));
}

void tst_legacyimport_cloud::delete_on_the_server()
{
    go_online();
    legacycloudstate& s = m_rig->state();
    dbinterface* f = m_rig->facade();
    // records the local copy does not hold are skipped without a request
    f->deleteData(QList<std::shared_ptr<account>>{new_account(77, QStringLiteral("Nobody"))},
                  QList<std::shared_ptr<measurement>>{new_measurement(41, 1)});
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals().last(), QStringLiteral("result 1 0"));
    // Types 10 and 6 are the measurement-delete and user-removal requests named in tst_packet.
    // Neither was sent for the unknown account 77 or for a measurement the local copy does not
    // hold.
    QCOMPARE(s.count(10) + s.count(6), 0);

    // 701 is the first measurement of account 41.
    auto single = f->getMeasurements(41).at(0);
    QCOMPARE(single->id, 701u);
    // Deleting account 42 also deletes its measurement 703, which gives two type-10 requests (701
    // and 703) and one type-6 request.
    f->deleteData(QList<std::shared_ptr<account>>{f->findAccount(42)}, QList<std::shared_ptr<measurement>>{single});
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals().last(), QStringLiteral("result 1 0"));
    QCOMPARE(s.count(10), 2);
    QCOMPARE(s.count(6), 1);
    QCOMPARE(server_ids(s.accounts(QStringLiteral("anna"))), QList<quint32>{41});
    QCOMPARE(server_ids(s.measurements(QStringLiteral("anna"))), QList<quint32>{702});
    // After the delete the local copy mirrors the server exactly.
    QCOMPARE(m_rig->ids(QStringLiteral("accounts")), QList<quint32>{41});
    QCOMPARE(m_rig->ids(QStringLiteral("measurements")), QList<quint32>{702});
    QCOMPARE(m_rig->option(QStringLiteral("var_cloud_remote_timestamp")).toUInt(), s.timestamp());
}

void tst_legacyimport_cloud::failed_delete_rolls_back()
{
    go_online();
    legacycloudstate& s = m_rig->state();
    dbinterface* f = m_rig->facade();
    // The server answers the next type-6 request with "OF\n", so the account removal fails while
    // the measurement deletes are answered normally.
    s.fail(6, "OF\n");
    // Created before the delete, so it records both the failed delete and the following check.
    logcapture log;
    f->deleteData(QList<std::shared_ptr<account>>{f->findAccount(42)},
                  QList<std::shared_ptr<measurement>>{f->getMeasurements(41).at(0)});
    QVERIFY(m_rig->wait_result());
    // The whole delete reports failure with code 7, even though some of its requests succeeded.
    QCOMPARE(m_rig->take_signals().last(), QStringLiteral("result 2 7"));
    // nothing half removed locally, and the transaction is closed again
    QCOMPARE(m_rig->ids(QStringLiteral("measurements")), (QList<quint32>{701, 702, 703}));
    // All local accounts and measurements are still present, although the check below shows that
    // the server had already removed 701 and 703.
    QCOMPARE(m_rig->ids(QStringLiteral("accounts")), (QList<quint32>{41, 42}));

    // the next check brings the local copy in line with what the server did
    f->check_for_updates();
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals().last(), QStringLiteral("result 1 0"));
    // The check replaces the local measurements with the server's, which leaves only 702.
    QCOMPARE(m_rig->ids(QStringLiteral("measurements")), server_ids(s.measurements(QStringLiteral("anna"))));
    QCOMPARE(m_rig->ids(QStringLiteral("measurements")), QList<quint32>{702});
    // A count of zero shows that the rolled-back transaction was closed, so the check could start
    // its own transaction.
    QCOMPARE(log.count(QStringLiteral("Transaction START failed")), 0);
}

// Creates a QCoreApplication and runs every private slot in declaration order; the moc include
// supplies the Q_OBJECT code for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_legacyimport_cloud)
#include "tst_legacyimport_cloud.moc"
