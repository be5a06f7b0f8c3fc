/*
 * Checks the legacy import paths through a facade run by a test rig: batch import of accounts and
 * measurements with its duplicate rules, conversion of device records, the count of what an import
 * would add, per-account measurement import, and bulk deletion. Each test starts from init's reset
 * of the rig. A job is awaited with wait_result, and the signals it raised are read as text such
 * as "userdata" and "result 1 0" through take_signals. Stored rows are checked by SQL through rows
 * and placement. Measurement times are stored as local text, so main sets a zone with summer time
 * before the application starts.
 */
#include "legacy/account.h"
#include "legacy/dbinterface.h"
#include "legacy/dbworker.h"
#include "legacy/measurement.h"
#include "devices/vexamet/h2oaccount.h"
#include "devices/vexamet/h2omeasurement.h"
#include "legacycloudrig.h"
#include "support/logcapture.h"

#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using namespace legacy;

namespace {

// A summer-time instant and a winter one, as local date-times.
QDateTime summer()
{
    // Stored as "2024-07-01T12:00:00.000", local text with no offset.
    return QDateTime(QDate(2024, 7, 1), QTime(12, 0), Qt::LocalTime);
}

QDateTime winter()
{
    // Stored as "2024-01-15T08:30:00.000"; in the chosen zone this is winter time.
    return QDateTime(QDate(2024, 1, 15), QTime(8, 30), Qt::LocalTime);
}

// The id is the old id within a batch, by which measurements name their account; import writes the
// stored id into accounts it adds and sets id 0 on accounts it finds already stored.
std::shared_ptr<account> new_account(quint32 id, const QString& forename)
{
    auto a = std::make_shared<account>();
    a->id = id;
    a->forename = forename;
    a->surname = QStringLiteral("Muster");
    a->city = QStringLiteral("Bern");
    a->street = QStringLiteral("Weg 1");
    a->zipcode = QStringLiteral("3000");
    a->customer_id = QStringLiteral("K-") + forename;
    return a;
}

// The serial is fixed; the import tests show that a different value alone does not make two
// measurements unequal.
std::shared_ptr<measurement> new_measurement(quint32 account_id, quint32 parameter, const QDateTime& when,
                                             double value = 1.0)
{
    auto m = std::make_shared<measurement>();
    m->account_id = account_id;
    m->parameter_id = parameter;
    m->scenario_id = 10;
    m->timestamp = when;
    m->value = value;
    m->dev_serial = QStringLiteral("IMP");
    return m;
}

// Runs a query on the rig's database and returns the value it yields as text.
QString rows(const QString& sql)
{
    return legacycloudrig::value(sql);
}

// "forename:parameter" of every stored measurement, by parameter
QString placement()
{
    // Under ||, a measurement whose account row is missing gives NULL, and group_concat skips
    // NULLs, so such a measurement drops out of the text instead of showing without a name.
    return rows(QStringLiteral("SELECT group_concat(p, ' ') FROM (SELECT a.forename || ':' || m.parameter_id AS p "
                               "FROM measurements m LEFT JOIN accounts a ON a.id = m.account_id "
                               "ORDER BY m.parameter_id)"));
}

// while on, every insert of a measurement of parameter 8 fails
bool refuse_parameter_8(bool on)
{
    // Returns whether the statement ran; DROP TRIGGER without IF EXISTS fails when the trigger is
    // absent, so each call with true is paired with exactly one call with false.
    return legacyfixture::exec(QStringLiteral("customer"),
                               on ? QStringLiteral("CREATE TRIGGER no_pH BEFORE INSERT ON measurements WHEN "
                                                   "NEW.parameter_id = 8 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                  : QStringLiteral("DROP TRIGGER no_pH"));
}

} // namespace

// Local record import with its duplicate rules, the conversion of device
// records, the count of what an import would add, and the local bulk changes.
class tst_legacyimport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void import_twice_adds_nothing();
    void measurements_follow_their_own_account_data();
    void measurements_follow_their_own_account();
    void equal_accounts_in_one_batch_join();
    void failed_statement_stores_nothing();
    void silent_import_emits_nothing();
    void device_records_data();
    void device_records();
    void empty_device_import_reaches_the_worker();
    void count_data();
    void count();
    void local_import_measurements_and_delete();

private:
    // Created once in initTestCase, reset before each test, and destroyed in cleanupTestCase while
    // the application object still exists.
    std::unique_ptr<legacycloudrig> m_rig;
    // The application keeps only a pointer to an installed translator, so this member must live as
    // long as the test object.
    QTranslator m_english;
};

void tst_legacyimport::initTestCase()
{
    QVERIFY(m_english.load(QStringLiteral(":/i18n/sw.en.qm")));
    QCoreApplication::installTranslator(&m_english);
    m_rig = std::make_unique<legacycloudrig>();
    QVERIFY(m_rig->isValid());
}

void tst_legacyimport::init()
{
    QVERIFY(m_rig->reset());
}

void tst_legacyimport::cleanupTestCase()
{
    m_rig.reset();
}

void tst_legacyimport::import_twice_adds_nothing()
{
    dbinterface* f = m_rig->facade();
    const auto batch = [](double value) {
        QList<std::shared_ptr<account>> accounts{new_account(1, QStringLiteral("Anna")),
                                                 new_account(2, QStringLiteral("Bert"))};
        QList<std::shared_ptr<measurement>> measurements{
                new_measurement(1, 7, summer(), value), new_measurement(1, 8, summer(), value),
                new_measurement(2, 7, winter(), value), new_measurement(9, 7, winter(), value)};
        return std::make_pair(accounts, measurements);
    };

    auto first = batch(1.0);
    // Both offered accounts are new, and three of the four measurements belong to an account of
    // the batch and are new, giving {2, 2, 3, 3}; the one for old id 9 is left out.
    QCOMPARE(f->getImportableDataCount(first.first, first.second), (QList<unsigned>{2, 2, 3, 3}));
    f->importData(first.first, first.second);
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals(), (QStringList{"userdata", "result 1 0"}));
    // importData writes the stored ids back, both into the accounts it adds and into the
    // account_id of their measurements.
    const quint32 anna = first.first.at(0)->id, bert = first.first.at(1)->id;
    QVERIFY(anna > 0 && bert > 0 && anna != bert);
    QCOMPARE(first.second.at(0)->account_id, anna);
    QCOMPARE(first.second.at(2)->account_id, bert);
    // the measurement of no account of the batch is not stored
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM measurements")), QStringLiteral("3"));
    // The summer time is stored as local wall-clock text with no offset.
    QCOMPARE(rows(QStringLiteral("SELECT timestamp FROM measurements WHERE account_id = %1 AND parameter_id = 7")
                          .arg(anna)),
             QStringLiteral("2024-07-01T12:00:00.000"));

    // the same records again, one value changed and one measurement new
    auto second = batch(2.0);
    second.second << new_measurement(2, 8, winter());
    // Both accounts are now found, four measurements belong to them, and only Bert's added
    // parameter 8 one is new, giving {2, 0, 4, 1}; the changed value does not make the others new.
    QCOMPARE(f->getImportableDataCount(second.first, second.second), (QList<unsigned>{2, 0, 4, 1}));
    f->importData(second.first, second.second);
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals(), (QStringList{"userdata", "result 1 0"}));
    // found accounts keep id 0 in the caller's list; their measurements carry the stored id
    QCOMPARE(second.first.at(0)->id, 0u);
    QCOMPARE(second.first.at(1)->id, 0u);
    QCOMPARE(second.second.at(4)->account_id, bert);
    QCOMPARE(m_rig->ids(QStringLiteral("accounts")), (QList<quint32>{anna, bert}));
    QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM measurements")), QStringLiteral("4"));
    // The stored values stay 1.0: equal measurements are skipped, not overwritten.
    QCOMPARE(rows(QStringLiteral("SELECT group_concat(value) FROM measurements WHERE parameter_id = 7")),
             QStringLiteral("1.0,1.0"));
}

// Each stored name gets id 1, 2, ... in order, so old and stored ids overlap. In the first row
// Bert and Carl are found at stored ids 2 and 3 and Dora is new at 4, so old id 1 must map to 2
// without that measurement then moving on to 3. In the second row the new ids 2, 3 and 4 equal the
// old ids of Carl and Dora, so a chained rewrite would move measurements to the wrong account.
void tst_legacyimport::measurements_follow_their_own_account_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("expected");
    // imported old ids 1, 2, 3 are Bert, Carl and Dora, each with measurement 1, 2, 3
    QTest::newRow("found accounts take ids of later ones")
            << QStringList{"Anna", "Bert", "Carl"} << "Bert:1 Carl:2 Dora:3";
    QTest::newRow("new ids equal later old ids") << QStringList{"Anna"} << "Bert:1 Carl:2 Dora:3";
}

void tst_legacyimport::measurements_follow_their_own_account()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, expected);
    for (int i = 0; i < stored.size(); ++i) {
        const auto a = new_account(0, stored.at(i));
        // Written straight into the customer database with explicit ids i + 1, so the stored ids
        // are known before the import.
        QVERIFY(legacyfixture::exec(
                QStringLiteral("customer"),
                QStringLiteral("INSERT INTO accounts (id, forename, surname, street, zipcode, city, customer_id) "
                               "VALUES (%1, '%2', '%3', '%4', '%5', '%6', '%7')")
                        .arg(i + 1)
                        .arg(a->forename, a->surname, a->street, a->zipcode, a->city, a->customer_id)));
    }
    const QList<std::shared_ptr<account>> accounts{new_account(1, QStringLiteral("Bert")),
                                                   new_account(2, QStringLiteral("Carl")),
                                                   new_account(3, QStringLiteral("Dora"))};
    const QList<std::shared_ptr<measurement>> measurements{new_measurement(1, 1, summer()), new_measurement(2, 2, summer()),
                                                           new_measurement(3, 3, summer())};
    m_rig->facade()->importData(accounts, measurements);
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals().last(), QStringLiteral("result 1 0"));
    QCOMPARE(placement(), expected);
}

// Two offered accounts that differ only in phone1 count as one: the first is stored and gets an
// id, the twin ends with id 0, and the twin's measurement goes to the first account.
void tst_legacyimport::equal_accounts_in_one_batch_join()
{
    auto first = new_account(1, QStringLiteral("Eva")), twin = new_account(2, QStringLiteral("Eva"));
    twin->phone1 = QStringLiteral("031 000 00 00");
    m_rig->facade()->importData(QList<std::shared_ptr<account>>{first, twin},
                                QList<std::shared_ptr<measurement>>{new_measurement(1, 7, summer()),
                                                                    new_measurement(2, 8, summer())});
    QVERIFY(m_rig->wait_result());
    QVERIFY(first->id > 0);
    QCOMPARE(twin->id, 0u);
    QCOMPARE(m_rig->ids(QStringLiteral("accounts")), QList<quint32>{first->id});
    QCOMPARE(placement(), QStringLiteral("Eva:7 Eva:8"));
}

// The trigger makes the second insert fail, and the account and the first measurement are gone
// too, so one import is all or nothing; the signals then hold only "result 2 1", with no
// "userdata".
void tst_legacyimport::failed_statement_stores_nothing()
{
    QVERIFY(refuse_parameter_8(true));
    logcapture log(false);
    m_rig->facade()->importData(QList<std::shared_ptr<account>>{new_account(1, QStringLiteral("Anna"))},
                                QList<std::shared_ptr<measurement>>{new_measurement(1, 7, summer()),
                                                                    new_measurement(1, 8, summer())});
    QVERIFY(m_rig->wait_result());
    QVERIFY(refuse_parameter_8(false));
    QCOMPARE(m_rig->take_signals(), QStringList{"result 2 1"});
    QCOMPARE(m_rig->ids(QStringLiteral("accounts")), QList<quint32>());
    QCOMPARE(m_rig->ids(QStringLiteral("measurements")), QList<quint32>());

    // the transaction is closed: the next import stores
    m_rig->facade()->importData(QList<std::shared_ptr<account>>{new_account(1, QStringLiteral("Anna"))},
                                QList<std::shared_ptr<measurement>>{new_measurement(1, 8, summer())});
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals(), (QStringList{"userdata", "result 1 0"}));
    QCOMPARE(placement(), QStringLiteral("Anna:8"));
}

// importData with true as its last argument is called straight on the worker: neither the refused
// nor the stored import raises any signal the rig records, while the stored data still changes.
void tst_legacyimport::silent_import_emits_nothing()
{
    QVERIFY(refuse_parameter_8(true));
    logcapture log(false);
    const auto run = [](quint32 parameter) {
        const QList<std::shared_ptr<account>> accounts{new_account(1, QStringLiteral("Anna"))};
        const QList<std::shared_ptr<measurement>> measurements{new_measurement(1, parameter, summer())};
        // Runs on the worker's thread through the rig, bypassing the facade; the lists are
        // captured by value for that call.
        legacycloudrig::on_worker([=] { legacycloudrig::worker()->importData(accounts, measurements, true); });
    };
    run(8);
    QCOMPARE(m_rig->ids(QStringLiteral("accounts")), QList<quint32>());
    run(7);
    QCOMPARE(placement(), QStringLiteral("Anna:7"));
    QVERIFY(refuse_parameter_8(false));
    QCOMPARE(m_rig->take_signals(), QStringList());
}

// A device time is read as if its UTC clock reading were local: 1719835200 is 12:00 UTC on 1 July
// and is stored as 12:00 local, and 1705307400 is 08:30 UTC in January and is stored as 08:30.
void tst_legacyimport::device_records_data()
{
    QTest::addColumn<qint64>("device_time");
    QTest::addColumn<QString>("stored");
    QTest::newRow("zero") << qint64(0) << "1970-01-01T00:00:00.000";
    QTest::newRow("summer time") << qint64(1719835200) << "2024-07-01T12:00:00.000";
    QTest::newRow("winter time") << qint64(1705307400) << "2024-01-15T08:30:00.000";
    // 02:30 does not exist on the local clock that day: an hour later, not lost
    QTest::newRow("skipped hour") << qint64(1711852200) << "2024-03-31T03:30:00.000";
}

void tst_legacyimport::device_records()
{
    QFETCH(qint64, device_time);
    QFETCH(QString, stored);
    // The records carry the device's own account id; the serial comes from the third argument of
    // importData, not from the records.
    h2oaccount d;
    d.id = 3;
    d.forename = QStringLiteral("Fritz");
    d.surname = QStringLiteral("Frei");
    d.city = QStringLiteral("Thun");
    d.zipcode = QStringLiteral("3600");
    d.street = QStringLiteral("See 2");
    d.customerid = QStringLiteral("77");
    h2omeasurement dm;
    dm.timestamp = device_time;
    dm.account_id = 3;
    dm.scenario_id = 11;
    dm.parameter_id = 8;
    dm.value = 7.2;
    dm.ideal_low = 7.0;
    dm.ideal_high = 7.4;
    // The device comment is dropped, and the stored measurement ends with an empty comment.
    dm.comment = QStringLiteral("not imported");
    m_rig->facade()->importData(std::vector<h2oaccount>{d}, std::vector<h2omeasurement>{dm}, QStringLiteral("VX-42"));
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals().last(), QStringLiteral("result 1 0"));

    const auto accounts = m_rig->facade()->getAccounts();
    QCOMPARE(accounts.size(), 1);
    const auto a = accounts.at(0);
    QCOMPARE(QStringList({a->forename, a->surname, a->city, a->zipcode, a->street, a->customer_id}),
             QStringList({"Fritz", "Frei", "Thun", "3600", "See 2", "77"}));
    QCOMPARE(rows(QStringLiteral("SELECT timestamp FROM measurements")), stored);
    const auto measurements = m_rig->facade()->getMeasurements(a->id);
    QCOMPARE(measurements.size(), 1);
    const auto m = measurements.at(0);
    QCOMPARE(m->dev_serial, QStringLiteral("VX-42"));
    // Imported device measurements get operator "manual", a last_edited of epoch second 0 and
    // cloud status 0.
    QCOMPARE(m->operator_app, QStringLiteral("manual"));
    QCOMPARE(m->last_edited.toSecsSinceEpoch(), qint64(0));
    QCOMPARE(QList<double>({m->value, m->ideal_low, m->ideal_high}), QList<double>({7.2, 7.0, 7.4}));
    QCOMPARE(QList<quint32>({m->scenario_id, m->parameter_id, m->cloud_status}), QList<quint32>({11, 8, 0}));
    QCOMPARE(m->comment, QString());

    // the same device records again add nothing
    m_rig->facade()->importData(std::vector<h2oaccount>{d}, std::vector<h2omeasurement>{dm}, QStringLiteral("VX-42"));
    QVERIFY(m_rig->wait_result());
    // Checked by row count, so that neither an account nor a measurement is duplicated.
    QCOMPARE(m_rig->ids(QStringLiteral("measurements")).size(), 1);
    QCOMPARE(m_rig->ids(QStringLiteral("accounts")).size(), 1);
}

// Empty vectors still reach the worker and raise both signals, the same as a non-empty import.
void tst_legacyimport::empty_device_import_reaches_the_worker()
{
    m_rig->facade()->importData(std::vector<h2oaccount>{}, std::vector<h2omeasurement>{}, QStringLiteral("VX-1"));
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals(), (QStringList{"userdata", "result 1 0"}));
}

void tst_legacyimport::count_data()
{
    // Stored: account 5 Anna (phone and notes set) with measurement p7 at summer,
    // account 6 Bert with measurement p8 at winter. Offered accounts "id name",
    // "!" after the name: other phone and notes; measurements "account
    // parameter s|w" (summer or winter).
    QTest::addColumn<QStringList>("accounts");
    QTest::addColumn<QStringList>("measurements");
    QTest::addColumn<QList<unsigned>>("expected");
    QTest::newRow("empty") << QStringList() << QStringList() << QList<unsigned>{0, 0, 0, 0};
    QTest::newRow("equal texts under another id") << QStringList{"9 Anna"} << QStringList{"9 7 s"}
                                                  << QList<unsigned>{1, 0, 1, 0};
    QTest::newRow("only phone and notes differ") << QStringList{"9 Anna!"} << QStringList{"9 7 s", "9 7 w"}
                                                 << QList<unsigned>{1, 0, 2, 1};
    QTest::newRow("measurement of no offered account") << QStringList{"9 Anna"} << QStringList{"4 7 w"}
                                                       << QList<unsigned>{1, 0, 0, 0};
    // Bert has parameter 8 in winter, but offered under Anna the same measurement counts as new.
    QTest::newRow("equal to a measurement of another account") << QStringList{"9 Anna"} << QStringList{"9 8 w"}
                                                               << QList<unsigned>{1, 0, 1, 1};
    QTest::newRow("new account, measurement equal to a stored one") << QStringList{"9 Carl"} << QStringList{"9 7 s"}
                                                                    << QList<unsigned>{1, 1, 1, 1};
    // Both offered accounts carry old id 9, so the one measurement is counted for each: equal to
    // Anna's stored one, and new for Carl.
    QTest::newRow("two offered accounts with one id") << QStringList{"9 Anna", "9 Carl"} << QStringList{"9 7 s"}
                                                      << QList<unsigned>{2, 1, 2, 1};
}

void tst_legacyimport::count()
{
    QFETCH(QStringList, accounts);
    QFETCH(QStringList, measurements);
    QFETCH(QList<unsigned>, expected);
    // The stored state comes from a real import first, so the counts are taken against what that
    // import stored.
    auto anna = new_account(5, QStringLiteral("Anna")), bert = new_account(6, QStringLiteral("Bert"));
    anna->phone1 = QStringLiteral("111");
    anna->notes = QStringLiteral("pool behind the house");
    m_rig->facade()->importData(QList<std::shared_ptr<account>>{anna, bert},
                                QList<std::shared_ptr<measurement>>{new_measurement(5, 7, summer()),
                                                                    new_measurement(6, 8, winter())});
    QVERIFY(m_rig->wait_result());

    QList<std::shared_ptr<account>> offered;
    for (QString text : accounts) {
        // A trailing "!" is removed before the text is split on the space.
        const bool other = text.endsWith(QLatin1Char('!'));
        if (other)
            text.chop(1);
        const QStringList parts = text.split(QLatin1Char(' '));
        auto a = new_account(parts.at(0).toUInt(), parts.at(1));
        if (other) {
            a->phone1 = QStringLiteral("999");
            a->notes = QStringLiteral("other notes");
        }
        offered << a;
    }
    QList<std::shared_ptr<measurement>> offered_measurements;
    for (const QString& text : measurements) {
        const QStringList parts = text.split(QLatin1Char(' '));
        offered_measurements << new_measurement(parts.at(0).toUInt(), parts.at(1).toUInt(),
                                                parts.at(2) == QLatin1String("s") ? summer() : winter());
    }
    QCOMPARE(m_rig->facade()->getImportableDataCount(offered, offered_measurements), expected);
}

void tst_legacyimport::local_import_measurements_and_delete()
{
    dbinterface* f = m_rig->facade();
    // The accounts go in with id 0 and no measurements; the import writes their stored ids back,
    // and importMeasures and deleteData then use them.
    auto anna = new_account(0, QStringLiteral("Anna")), bert = new_account(0, QStringLiteral("Bert"));
    f->importData(QList<std::shared_ptr<account>>{anna, bert}, QList<std::shared_ptr<measurement>>{});
    QVERIFY(m_rig->wait_result());
    m_rig->take_signals();

    // added to the given account as they are, equal ones included
    auto m1 = new_measurement(99, 7, summer()), m2 = new_measurement(99, 7, summer()), m3 = new_measurement(0, 8, winter());
    m2->cloud_status = 1;
    // importMeasures ignores the measurement's own account_id (99 and 0 here), keeps exact
    // duplicates and keeps cloud_status, as the checks below show.
    f->importMeasures(anna, {m1, m2});
    f->importMeasures(bert, {m3});
    QVERIFY(m_rig->wait_result());
    // The two calls are separate jobs with a result each, and this waits until both have arrived.
    QTRY_COMPARE(m_rig->results(), 2);
    QCOMPARE(m_rig->take_signals(), (QStringList{"userdata", "result 1 0", "userdata", "result 1 0"}));
    QCOMPARE(placement(), QStringLiteral("Anna:7 Anna:7 Bert:8"));
    QCOMPARE(rows(QStringLiteral("SELECT group_concat(cloud_status) FROM measurements WHERE parameter_id = 7")),
             QStringLiteral("0,1"));

    // an account with its measurements and a single measurement of another
    f->deleteData(std::vector<std::shared_ptr<account>>{anna}, std::vector<std::shared_ptr<measurement>>{m3});
    QVERIFY(m_rig->wait_result());
    QCOMPARE(m_rig->take_signals(), (QStringList{"userdata", "result 1 0"}));
    QCOMPARE(m_rig->ids(QStringLiteral("accounts")), QList<quint32>{bert->id});
    QCOMPARE(m_rig->ids(QStringLiteral("measurements")), QList<quint32>());
    QCOMPARE(m_rig->server().connection_count(), 0);
}

// This main sets TZ before the application object and any date-time exist.
int main(int argc, char** argv)
{
    // local date-times are compared as stored text: a zone with summer time
    qputenv("TZ", "Europe/Berlin");
    QCoreApplication app(argc, argv);
    tst_legacyimport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_legacyimport.moc"
