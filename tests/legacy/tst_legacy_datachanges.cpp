/*
 * Exercises the facade's data-change slots for accounts, measurements and user chemicals, and the
 * default-account check, against the loopback cloud rig. With the cloud off, changes touch only
 * the local database and emit userdata and a result without started. go_online activates and syncs
 * for the tests that need the server. unreachable swaps a failing socket into the connection
 * settings for one scope, and fail forces the server's answer to a given request number.
 */
#include "legacy/account.h"
#include "legacy/dbinterface.h"
#include "legacy/dbworker.h"
#include "legacy/measurement.h"
#include "legacy/protocol/cloudconnectionsettings.h"
#include "legacy/user_chemical.h"
#include "legacycloudrig.h"
#include "support/logcapture.h"

#include <QSslSocket>
#include <QtTest>

using namespace legacy;

namespace {

// A socket that fails as an unreachable network does: at connect, or at the
// first timestamp request written after an add-measurement request.
class unreachable_socket : public QSslSocket
{
public:
    // at_connect picks where it fails: true fails every connect, false lets the link work until
    // the write described above.
    unreachable_socket(bool at_connect, QObject* parent)
        : QSslSocket(parent)
        , m_at_connect(at_connect)
    {
    }

    using QSslSocket::connectToHost;
    // Only sets the error and its text and returns without calling the base, so no connection is
    // ever started.
    void connectToHost(const QString& host, quint16 port, OpenMode mode, NetworkLayerProtocol protocol) override
    {
        if (!m_at_connect)
            return QSslSocket::connectToHost(host, port, mode, protocol);
        setSocketError(QAbstractSocket::NetworkError);
        setErrorString(QStringLiteral("injected failure"));
    }

protected:
    // Requests are recognised by the number before the first '|'; fromRawData wraps the buffer
    // without copying. Only after a request 8 was written does a write starting '15|' fail with
    // -1; earlier 15 requests go through.
    qint64 writeData(const char* data, qint64 len) override
    {
        const QByteArray bytes = QByteArray::fromRawData(data, int(len));
        if (bytes.startsWith("8|"))
            m_added = true;
        else if (m_added && bytes.startsWith("15|")) {
            setSocketError(QAbstractSocket::NetworkError);
            setErrorString(QStringLiteral("injected failure"));
            return -1;
        }
        return QSslSocket::writeData(data, len);
    }

private:
    bool m_at_connect;
    // Set by the first request 8 and never cleared, so every later 15 request on this socket
    // fails.
    bool m_added = false;
};

// the network unreachable while it lives
class unreachable
{
public:
    // Saves the current settings and installs a copy whose socket factory makes failing sockets;
    // the destructor restores the saved ones, so the failure lasts exactly for the object's scope.
    explicit unreachable(bool at_connect)
        : m_saved(cloudconnectionsettings::current())
    {
        cloudconnectionsettings s = m_saved;
        s.socket_factory = [at_connect](QObject* parent) { return new unreachable_socket(at_connect, parent); };
        cloudconnectionsettings::set_current(s);
    }
    ~unreachable() { cloudconnectionsettings::set_current(m_saved); }

private:
    cloudconnectionsettings m_saved;
};

// Fixed timestamp, device serial NEW. The id is left unset so the add assigns one, and tests read
// it back from the same object.
std::shared_ptr<measurement> new_measurement(quint32 account_id, double value)
{
    auto m = std::make_shared<measurement>();
    m->account_id = account_id;
    m->timestamp = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    m->last_edited = m->timestamp;
    m->dev_serial = QStringLiteral("NEW");
    m->scenario_id = 10;
    m->parameter_id = 7;
    m->value = value;
    return m;
}

// Searches the facade's current measurement list and returns that entry, or a null pointer if the
// id is absent. Tests use it to re-fetch after each change.
std::shared_ptr<measurement> local_measurement(quint32 id)
{
    for (const auto& m : legacycloudrig::facade()->getMeasurements())
        if (m->id == id)
            return m;
    return {};
}

} // namespace

// The default account and the data changes, local while the cloud is off and
// made on the server first while it is on.
class tst_legacy_datachanges : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void local_path_of_every_slot();
    void failed_local_write_rolls_back();
    void low_privilege_never_connects();
    void add_takes_the_server_id();
    void offline_add_and_unreachable_edit();
    void missing_records_data();
    void missing_records();
    void list_changes();
    void last_account_makes_the_default();
    void default_account_data();
    void default_account();
    void every_forwarder_reaches_the_worker();

private:
    // the cloud active and the local copy equal to the server's
    void go_online();
    // One rig for the whole run; init resets it and presets the server state before every test.
    std::unique_ptr<legacycloudrig> m_rig;
};

void tst_legacy_datachanges::initTestCase()
{
    m_rig = std::make_unique<legacycloudrig>();
    QVERIFY(m_rig->isValid());
}

void tst_legacy_datachanges::init()
{
    QVERIFY(m_rig->reset());
    m_rig->state().preset();
}

void tst_legacy_datachanges::cleanupTestCase()
{
    m_rig.reset();
}

void tst_legacy_datachanges::go_online()
{
    m_rig->activate();
    m_rig->facade()->check_for_updates();
    QVERIFY(m_rig->wait_result());
    m_rig->take_signals();
}

void tst_legacy_datachanges::local_path_of_every_slot()
{
    // With the cloud inactive no slot may open a connection; checked against this count at the
    // end.
    const int connections = m_rig->server().connection_count();
    dbinterface* f = m_rig->facade();
    // Local changes report userdata and a result, without started.
    const QStringList pair{"userdata", "result 1 0"};

    auto a = std::make_shared<account>();
    a->forename = QStringLiteral("Loc");
    f->addAccount(a);
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals(), pair);
    // The local insert assigns the id and writes it back into the passed object.
    QVERIFY(a->id > 0);
    a = f->findAccount(a->id);
    a->surname = QStringLiteral("Changed");
    f->edtAccount(a);
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals(), pair);
    QCOMPARE(f->findAccount(a->id)->surname, QStringLiteral("Changed"));

    auto m1 = new_measurement(a->id, 1), m2 = new_measurement(a->id, 2);
    f->addMeasure(m1);
    f->addMeasure(m2);
    // addMeasure runs twice without waiting for each result, so the count is polled instead.
    QTRY_COMPARE(f->getMeasurements(a->id).size(), 2);
    m_rig->take_signals();
    m1 = local_measurement(m1->id);
    m1->value = 9;
    f->edtMeasure(m1);
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals(), pair);
    QCOMPARE(local_measurement(m1->id)->value, 9.0);
    f->edtMeasures({local_measurement(m2->id)});
    f->delMeasure(local_measurement(m1->id));
    QTRY_COMPARE(f->getMeasurements(a->id).size(), 1);

    auto uc = std::make_shared<user_chemical>();
    f->addUserchem(uc);
    QTRY_COMPARE(f->getUserchemicals().size(), 1);
    f->edtUserchem(f->getUserchemicals().at(0));
    f->delUserchem(f->getUserchemicals().at(0));
    QTRY_COMPARE(f->getUserchemicals().size(), 0);

    // Removes the account and its remaining measurement; as the last account it is replaced by the
    // default one.
    f->delAccount(a);
    QTRY_COMPARE(f->getMeasurements().size(), 0);
    m_rig->take_signals();
    // the last account gone: the default account took its place
    QCOMPARE(f->getAccounts().size(), 1);
    QCOMPARE(f->getAccounts().at(0)->forename, QStringLiteral("Default"));
    QCOMPARE(m_rig->server().connection_count(), connections);
}

void tst_legacy_datachanges::failed_local_write_rolls_back()
{
    // Account 5 with measurement 6, and a trigger that aborts any delete on accounts, so the
    // account delete fails partway.
    QVERIFY(legacyfixture::exec(
            QStringLiteral("customer"),
            QStringLiteral("INSERT INTO accounts (id, forename) VALUES (5, 'x');\n"
                           "INSERT INTO measurements (id, account_id, timestamp, dev_serial, scenario_id, parameter_id, value, "
                           "ideal_low, ideal_high, last_edited, operator_app, cloud_status, comment) VALUES (6, 5, "
                           "'2024-01-01T00:00:00Z', 'S', 10, 7, 1, 0, 1, '2024-01-01T00:00:00Z', 'me', 0, '');\n"
                           "CREATE TRIGGER keep_accounts BEFORE DELETE ON accounts BEGIN SELECT RAISE(ABORT, 'refused'); END;\n")));
    logcapture log(false);
    m_rig->facade()->delAccount(m_rig->facade()->findAccount(5));
    QVERIFY(m_rig->wait_result());
    // Dropped right after the result so it cannot affect later tests.
    QVERIFY(legacyfixture::exec(QStringLiteral("customer"), QStringLiteral("DROP TRIGGER keep_accounts")));
    // A local failure gives result 2 1 and no userdata signal.
    QCOMPARE(m_rig->take_signals(), QStringList{"result 2 1"});
    // the measurement removed before the failing statement is back
    QCOMPARE(m_rig->ids(QStringLiteral("measurements")), QList<quint32>{6});
    QCOMPARE(m_rig->ids(QStringLiteral("accounts")), QList<quint32>{5});
}

void tst_legacy_datachanges::low_privilege_never_connects()
{
    go_online();
    // Selects bert's data with only ST_ADD rights, set directly on the worker's thread.
    legacycloudrig::on_worker([] {
        legacycloudrig::worker()->set_var_shared_account_username(QStringLiteral("bert"));
        legacycloudrig::worker()->var_set_privilege(ST_ADD);
    });
    const int connections = m_rig->server().connection_count();
    m_rig->facade()->addMeasure(new_measurement(41, 1));
    QVERIFY(m_rig->wait_result());
    m_rig->facade()->edtAccount(m_rig->facade()->findAccount(41));
    QVERIFY(m_rig->wait_result());
    // Both the add and the account edit are refused with result 2 11 before any connection, and
    // the local measurements stay as synced.
    QCOMPARE(m_rig->take_signals(), (QStringList{"started", "result 2 11", "started", "result 2 11"}));
    QCOMPARE(m_rig->server().connection_count(), connections);
    QCOMPARE(m_rig->ids(QStringLiteral("measurements")), (QList<quint32>{701, 702, 703}));
}

void tst_legacy_datachanges::add_takes_the_server_id()
{
    go_online();
    // Forces the server's answer to request 4, so the new account gets id 57 from the server.
    m_rig->state().fail(4, "OK|57|0\n");
    auto a = std::make_shared<account>();
    a->forename = QStringLiteral("Fifty");
    m_rig->facade()->addAccount(a);
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals(), (QStringList{"started", "synced", "userdata", "result 1 0"}));
    // The caller's object and the local row both take the server's id.
    QCOMPARE(a->id, 57u);
    QCOMPARE(m_rig->facade()->findAccount(57)->forename, QStringLiteral("Fifty"));

    auto m = new_measurement(41, 3.5);
    m_rig->facade()->addMeasure(m);
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals().last(), QStringLiteral("result 1 0"));
    // The id was handed out by the server: at least 900 here, above the preset 701 to 703, and
    // equal to the server's last measurement.
    QVERIFY(m->id >= 900);
    QCOMPARE(m_rig->state().measurements(QStringLiteral("anna")).last().id, m->id);
    QCOMPARE(m_rig->option(QStringLiteral("var_cloud_remote_timestamp")).toUInt(), m_rig->state().timestamp());
}

void tst_legacy_datachanges::offline_add_and_unreachable_edit()
{
    go_online();
    {
        // the server took the measurement before the link failed: no second upload
        unreachable net(false);
        // Request 8 is written and answered, then the following 15 request fails on write.
        auto m = new_measurement(42, 5);
        m_rig->facade()->addMeasure(m);
        QVERIFY(m_rig->wait_result());
        QCOMPARE(m_rig->take_signals().last(), QStringLiteral("result 1 0"));
        // cloud_status 0: not marked for a later upload, and the id came from the server.
        QCOMPARE(m->cloud_status, 0u);
        QVERIFY(m->id >= 900);
        QCOMPARE(local_measurement(m->id)->cloud_status, 0u);
    }
    {
        // Now every connect fails, so the add is stored only locally.
        unreachable net(true);
        auto m = new_measurement(41, 4);
        m_rig->facade()->addMeasure(m);
        QVERIFY(m_rig->wait_result());
        // No synced signal, yet the local-only add still ends in success.
        QCOMPARE(m_rig->take_signals(), (QStringList{"started", "userdata", "result 1 0"}));
        // cloud_status 1 marks it for upload on a later sync.
        QCOMPARE(m->cloud_status, 1u);
        QCOMPARE(local_measurement(m->id)->cloud_status, 1u);

        auto edited = local_measurement(701);
        edited->value = 99;
        m_rig->facade()->edtMeasure(edited);
        QVERIFY(m_rig->wait_result());
        // Edits are not stored offline: result 2 3, and the local value stays at the synced 1.1.
        QCOMPARE(m_rig->take_signals(), (QStringList{"started", "result 2 3"}));
        QCOMPARE(local_measurement(701)->value, 1.1);
    }
    // the next change sends the one stored offline, once
    m_rig->facade()->check_for_updates();
    QVERIFY(m_rig->wait_result());
    // Three preset measurements, the one from the first block and the one stored offline; none is
    // left with cloud_status 1.
    QCOMPARE(m_rig->state().measurements(QStringLiteral("anna")).size(), 5);
    QCOMPARE(m_rig->value(QStringLiteral("SELECT COUNT(*) FROM measurements WHERE cloud_status = 1")),
             QStringLiteral("0"));
}

void tst_legacy_datachanges::missing_records_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("result");
    // An empty answer means the record is removed from the server's listing; a non-empty one is
    // sent as the reply to the add or edit request.
    QTest::newRow("add to an account gone on the server") << "add" << QByteArray() << "result 2 12";
    QTest::newRow("edit of a measurement gone") << "edit" << QByteArray() << "result 2 12";
    QTest::newRow("edit of an account gone") << "edit account" << QByteArray() << "result 2 12";
    QTest::newRow("OF to an edit") << "edit" << QByteArray("OF\n") << "result 2 7";
    QTest::newRow("OF to an add") << "add" << QByteArray("OF\n") << "result 2 7";
}

void tst_legacy_datachanges::missing_records()
{
    QFETCH(QString, operation);
    QFETCH(QByteArray, answer);
    QFETCH(QString, result);
    go_online();
    legacycloudstate& s = m_rig->state();
    auto m = local_measurement(703);
    auto a = m_rig->facade()->findAccount(42);
    if (answer.isEmpty()) {
        // removed on the server by someone else: the resynchronisation drops it
        QByteArray row("41");
        for (const QString& field : legacycloudstate::account_fields(QStringLiteral("Hans"), QStringLiteral("Muster")))
            row += '|' + field.toUtf8().toBase64();
        // Request 3 now lists only account 41 with base64 fields, so account 42 is missing from
        // the server's listing.
        s.fail(3, row + "\nOK\n");
        s.set_share(QStringLiteral("anna"), QStringLiteral("bert"), 1); // moves the timestamp
    } else {
        // Request 8 for an add, otherwise 9.
        s.fail(operation == QLatin1String("add") ? 8 : 9, answer);
    }
    // Snapshot of every measurement's id and value, compared afterwards only for the forced-answer
    // rows.
    const QString before_rows = m_rig->value(QStringLiteral("SELECT group_concat(id || ':' || value) FROM measurements"));
    // Changed on the facade's own entry before the call; the last check shows 42 never reaches the
    // database in any row.
    m->value = 42;
    if (operation == QLatin1String("add"))
        m_rig->facade()->addMeasure(new_measurement(42, 1));
    else if (operation == QLatin1String("edit"))
        m_rig->facade()->edtMeasure(m);
    else
        m_rig->facade()->edtAccount(a);
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals().last(), result);
    if (!answer.isEmpty())
        QCOMPARE(m_rig->value(QStringLiteral("SELECT group_concat(id || ':' || value) FROM measurements")), before_rows);
    QCOMPARE(m_rig->value(QStringLiteral("SELECT COUNT(*) FROM measurements WHERE value = 42")), QStringLiteral("0"));
}

void tst_legacy_datachanges::list_changes()
{
    go_online();
    dbinterface* f = m_rig->facade();
    auto gone = local_measurement(702);
    // Deletes 702 behind the worker's back, so the list delete meets a row that is already gone.
    QVERIFY(legacyfixture::exec(QStringLiteral("customer"), QStringLiteral("DELETE FROM measurements WHERE id = 702")));
    f->delMeasures({gone, local_measurement(703)});
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals().last(), QStringLiteral("result 1 0"));
    QCOMPARE(m_rig->ids(QStringLiteral("measurements")), QList<quint32>{701});
    QCOMPARE(m_rig->state().measurements(QStringLiteral("anna")).size(), 2); // 702 still on the server

    // Zeroing the local-copy timestamp makes check_for_updates load the server data again, which
    // brings 702 back.
    legacycloudrig::on_worker([] { legacycloudrig::worker()->set_var_timestamp_localcopy(0); });
    m_rig->facade()->check_for_updates();
    QVERIFY(m_rig->wait_result());
    auto first = local_measurement(701), missing = local_measurement(702);
    QVERIFY(first && missing);
    QVERIFY(legacyfixture::exec(QStringLiteral("customer"), QStringLiteral("DELETE FROM measurements WHERE id = 702")));
    first->value = 11;
    missing->value = 12;
    // The list edit ends in result 2 12 for the missing 702. The edit of 701 is still kept locally
    // and on the server, whose field 5 reads 11.
    f->edtMeasures({first, missing});
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals().last(), QStringLiteral("result 2 12"));
    QCOMPARE(local_measurement(701)->value, 11.0);
    QCOMPARE(m_rig->state().measurements(QStringLiteral("anna")).at(0).fields.at(5), QStringLiteral("11"));

    // every path leaves the transaction closed: a local write right after works
    logcapture log;
    m_rig->facade()->check_for_updates();
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals().last(), QStringLiteral("result 1 0"));
    QCOMPARE(log.count(QStringLiteral("Transaction START failed")), 0);
}

void tst_legacy_datachanges::last_account_makes_the_default()
{
    go_online();
    dbinterface* f = m_rig->facade();
    // Deleting every account runs as two operations; the second result may arrive after
    // wait_result returns, hence the poll for two results.
    f->delAccounts(f->getAccounts());
    QVERIFY(m_rig->wait_result());
    QTRY_COMPARE(m_rig->results(), 2);
    const QStringList seen = m_rig->take_signals();
    QCOMPARE(seen.count(QStringLiteral("started")), 2);
    QCOMPARE(seen.last(), QStringLiteral("result 1 0"));
    QCOMPARE(m_rig->state().count(10), 3);
    QCOMPARE(m_rig->state().count(6), 2);
    // The server ends with one account, the default created after the last delete; the local copy
    // holds only that account and no measurements.
    const auto server = m_rig->state().accounts(QStringLiteral("anna"));
    QCOMPARE(server.size(), 1);
    QCOMPARE(server.at(0).fields.at(1), QStringLiteral("Default"));
    QCOMPARE(m_rig->ids(QStringLiteral("accounts")), QList<quint32>{server.at(0).id});
    QCOMPARE(m_rig->ids(QStringLiteral("measurements")), QList<quint32>());
}

void tst_legacy_datachanges::default_account_data()
{
    QTest::addColumn<bool>("with_account");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("shared");
    QTest::addColumn<int>("accounts");
    QTest::addColumn<QStringList>("expected");
    // Columns: a local account exists, cloud active, shared user name, expected local account
    // count, expected signals.
    QTest::newRow("accounts present") << true << false << "" << 1 << QStringList();
    QTest::newRow("empty, inactive") << false << false << "" << 1 << QStringList{"userdata"};
    QTest::newRow("empty, active, shared") << false << true << "bert" << 0 << QStringList();
}

void tst_legacy_datachanges::default_account()
{
    QFETCH(bool, with_account);
    QFETCH(bool, active);
    QFETCH(QString, shared);
    QFETCH(int, accounts);
    QFETCH(QStringList, expected);
    if (with_account)
        QVERIFY(legacyfixture::exec(QStringLiteral("customer"), QStringLiteral("INSERT INTO accounts (id, forename) VALUES (5, 'x')")));
    if (active)
        m_rig->activate();
    legacycloudrig::on_worker([shared] { legacycloudrig::worker()->set_var_shared_account_username(shared); });
    m_rig->take_signals();
    logcapture log;
    // Only the 'empty, inactive' row creates the default account and emits userdata. With an
    // account present the check logs that the database is already initialized. In the empty,
    // active, shared row it adds nothing.
    m_rig->facade()->init_customer_db_check();
    QCOMPARE(m_rig->take_signals(), expected);
    QCOMPARE(m_rig->ids(QStringLiteral("accounts")).size(), accounts);
    QCOMPARE(log.count(QStringLiteral("dbworker::init_customer_db() database already initialized")), with_account ? 1 : 0);
    if (!with_account && !active) {
        const auto a = m_rig->facade()->getAccounts().at(0);
        QCOMPARE(a->forename + a->surname + a->street + a->city + a->zipcode,
                 QStringLiteral("DefaultUserUser StreetUser CityUser ZipCode"));
    }
}

void tst_legacy_datachanges::every_forwarder_reaches_the_worker()
{
    dbinterface* f = m_rig->facade();
    auto a = std::make_shared<account>();
    auto m = std::make_shared<measurement>();
    auto uc = std::make_shared<user_chemical>();
    logcapture log(false);
    // Every facade slot is called once with blank objects while the cloud is off; only counts are
    // checked, not data.
    f->stop_timers();
    f->reset_timers();
    f->stop_timers();
    f->init_customer_db_check();
    f->check_for_updates();
    f->register_cloud_account(QStringLiteral("u"), QStringLiteral("p"), false);
    f->login_cloud_account(QStringLiteral("u"), QStringLiteral("p"), false);
    f->disable_cloud();
    f->share_data(QStringLiteral("u"), ST_READ);
    f->select_shared_account(QStringLiteral("u"));
    f->addAccount(a);
    f->edtAccount(a);
    f->addMeasure(m);
    f->edtMeasure(m);
    f->edtMeasures({m});
    f->delMeasure(m);
    f->delMeasures({m});
    f->addUserchem(uc);
    f->edtUserchem(uc);
    f->delUserchem(uc);
    f->delAccount(a);
    f->delAccounts({a});
    // An empty call on the worker thread and an event pass come before reading the signals, so the
    // results of all forwarded calls are included.
    legacycloudrig::on_worker([] {});
    QCoreApplication::processEvents();
    const QStringList seen = m_rig->take_signals();
    // two cloud operations (register and login) and twelve local changes
    QCOMPARE(seen.filter(QStringLiteral("result ")).size(), 14);
    QCOMPARE(m_rig->state().count(0), 1);
    QCOMPARE(m_rig->state().count(1), 1);
}

QTEST_GUILESS_MAIN(tst_legacy_datachanges)
#include "tst_legacy_datachanges.moc"
