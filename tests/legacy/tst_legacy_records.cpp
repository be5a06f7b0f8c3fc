/*
 * Checks the fifteen legacy entity records through a fixture that owns the dbinterface singleton
 * and its customer and chemistry databases. Each record's static schema is flattened by describe
 * and compared, and the CREATE texts come from the live worker's repositories. Tests also cover
 * get and set by column name, rows stored and read back, and link accessors between records.
 * links_without_facade and singleton_life destroy the fixture and must rebuild it before
 * returning, because every later test reaches its data through dbinterface::instance(). main
 * doubles as a child process that only triggers a fatal lookup when an environment variable is
 * set.
 */
#include "legacy/account.h"
#include "legacy/address.h"
#include "legacy/cloud_account.h"
#include "legacy/coefficient.h"
#include "legacy/dbconnections.h"
#include "legacy/dbinterface.h"
#include "legacy/dbworker.h"
#include "legacy/group.h"
#include "legacy/information.h"
#include "legacy/languages.h"
#include "legacy/measurement.h"
#include "legacy/option.h"
#include "legacy/parameter.h"
#include "legacy/reagent.h"
#include "legacy/scenario.h"
#include "legacy/state.h"
#include "legacy/unit.h"
#include "legacy/user_chemical.h"
#include "common/helpers.h"
#include "legacyfixture.h"
#include "support/logcapture.h"

#include <QProcess>
#include <QSqlQuery>
#include <QtTest>

#include <cstdio>

using namespace legacy;

namespace {

// without a loaded catalogue a translated text reads as its id
const QString invalid_get = QStringLiteral("desktop_chemistry_error_get");
// Name of the environment variable that switches main into child mode. There it runs one fatal
// state lookup instead of the suite, so the crash happens in a separate process that
// state_unknown_name_is_fatal can watch.
const char* const fatal_child = "TST_LEGACY_RECORDS_FATAL_CHILD";

// A record class's schema in a form column_tables can compare field by field; Q_DECLARE_METATYPE
// below lets it be a QTest data column.
struct table_description
{
    QString table, connection;
    unsigned fields;
    bool read_only;
    // One "name TYPE[ NN] constraint" entry per field, joined by ", ".
    QString columns;
};

template <class T>
table_description describe()
{
    // trimmed drops the blank left by an empty constraint: a nullable TEXT forename gives
    // "forename TEXT", while a non-nullable key with UNIQUE gives "key TEXT NN UNIQUE".
    QStringList cols;
    for (const field_definition& f : T::FIELDS)
        cols << QStringLiteral("%1 %2%3 %4").arg(f.name, f.type, f.nullable ? QString() : QStringLiteral(" NN"), f.constraint).trimmed();
    return {T::TABLE_NAME, T::DATABASE_GROUP, T::NUM_FIELDS, T::READ_ONLY, cols.join(QStringLiteral(", "))};
}

// Raw connection to the customer database, used to write rows that bypass the repositories.
QSqlDatabase customer_db()
{
    return dbconnections::database(QStringLiteral("customer"));
}

} // namespace

// Required for QTest::addColumn<table_description> in column_tables_data.
Q_DECLARE_METATYPE(table_description)

// The fifteen entity records: column tables, typed access by name, links,
// text forms, and the registry and singleton through which links reach their tables.
class tst_legacy_records : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void column_tables_data();
    void column_tables();
    void create_texts_data();
    void create_texts();
    void typed_access();
    void unknown_names_are_logged_not_stored();
    void round_trip_data();
    void round_trip();
    void null_cells_load_empty();
    void duplicate_option_key_fails();
    void customer_links();
    void chemistry_links();
    void text_forms();
    void registry_holds_one_repository_per_table();
    void links_without_facade();
    void singleton_life();
    void state_unknown_name_is_fatal();

private:
    std::unique_ptr<legacyfixture> m_fx;
};

void tst_legacy_records::initTestCase()
{
    // The fixture's lifetime decides whether dbinterface::instance() exists; links_without_facade
    // shows it is null once the fixture is gone.
    m_fx = std::make_unique<legacyfixture>();
    QVERIFY(m_fx->isValid());
}

void tst_legacy_records::cleanupTestCase()
{
    m_fx.reset();
}

void tst_legacy_records::column_tables_data()
{
    QTest::addColumn<table_description>("got");
    QTest::addColumn<table_description>("expected");
    // Every table starts with this id column, so the row lambda puts it in front of each expected
    // column list.
    const QString id = QStringLiteral("id INTEGER NN PRIMARY KEY AUTOINCREMENT");
    // An empty rest means the table has only the id column, as for group, which then expects
    // exactly the id entry and 1 field.
    auto row = [&](const char* name, table_description got, const char* table, const char* connection, unsigned n,
                   bool ro, const QString& rest) {
        QTest::newRow(name) << got
                            << table_description{QLatin1String(table), QLatin1String(connection), n, ro,
                                                 rest.isEmpty() ? id : id + QStringLiteral(", ") + rest};
    };
    row("languages", describe<languages>(), "languages", "chemistry", 3, true,
        "language_code TEXT NN, language_name TEXT NN");
    row("address", describe<address>(), "addresses", "chemistry", 4, true,
        "position INTEGER NN, value INTEGER NN, state_id INTEGER NN");
    row("coefficient", describe<coefficient>(), "coefficients", "chemistry", 4, true,
        "position INTEGER NN, value DOUBLE NN, state_id INTEGER NN");
    row("group", describe<group>(), "groups", "chemistry", 1, true, QString());
    row("information", describe<information>(), "information", "chemistry", 3, true, "key TEXT NN UNIQUE, value TEXT");
    row("parameter", describe<parameter>(), "parameters", "chemistry", 9, true,
        "unit_id INTEGER NN, limit_min DOUBLE NN, limit_max DOUBLE NN, name_long TEXT NN, name_short TEXT NN, "
        "resolution_rel DOUBLE NN, resolution_abs DOUBLE NN, ideal_range INTEGER NN");
    row("reagent", describe<reagent>(), "reagents", "chemistry", 2, true, "substance TEXT NN");
    row("unit", describe<unit>(), "units", "chemistry", 2, true, "unit_name TEXT NN");
    row("scenario", describe<scenario>(), "scenarios", "chemistry", 3, true,
        "group_position INTEGER NN, group_id INTEGER NN");
    row("state", describe<state>(), "states", "chemistry", 15, true,
        "position INTEGER NN, function INTEGER NN, scenario_id INTEGER NN, parameter_id INTEGER NN, "
        "reagent_id INTEGER NN, device_version INTEGER NN, template_id INTEGER NN, pch_a TEXT, pch_b TEXT, "
        "pch_c TEXT, pch_d TEXT, pch_e TEXT, pch_f TEXT, pch_g TEXT");
    row("account", describe<account>(), "accounts", "customer", 17, false,
        "forename TEXT, surname TEXT, street TEXT, zipcode TEXT, city TEXT, customer_id TEXT, phone1 TEXT, "
        "phone2 TEXT, fax TEXT, email TEXT, country TEXT, canton TEXT, notes TEXT, poolsize DOUBLE, "
        "poolnotes TEXT, gps TEXT");
    row("cloud_account", describe<cloud_account>(), "cloud_accounts", "customer", 4, false,
        "username TEXT NN, access_level INTEGER NN, type INTEGER NN");
    row("measurement", describe<measurement>(), "measurements", "customer", 13, false,
        "account_id INTEGER NN, timestamp TEXT NN, dev_serial TEXT NN, scenario_id INTEGER NN, "
        "parameter_id INTEGER NN, value DOUBLE NN, ideal_low DOUBLE NN, ideal_high DOUBLE NN, "
        "last_edited TEXT NN, operator_app TEXT NN, cloud_status INTEGER NN, comment TEXT NN");
    row("option", describe<option>(), "options", "customer", 3, false, "key TEXT NN UNIQUE, value TEXT NN");
    row("user_chemical", describe<user_chemical>(), "user_chemicals", "customer", 8, false,
        "group_id INTEGER NN, effect INTEGER NN, name TEXT NN, amount DOUBLE NN, unit INTEGER NN, "
        "type INTEGER NN, change DOUBLE NN");
}

void tst_legacy_records::column_tables()
{
    QFETCH(table_description, got);
    QFETCH(table_description, expected);
    QCOMPARE(got.table, expected.table);
    QCOMPARE(got.connection, expected.connection);
    QCOMPARE(got.fields, expected.fields);
    QCOMPARE(got.read_only, expected.read_only);
    QCOMPARE(got.columns, expected.columns);
    // Cross-check that the column list and NUM_FIELDS agree. For languages the list has two ", "
    // separators, giving 3. This only holds while no single entry contains ", ".
    QCOMPARE(unsigned(got.columns.count(QStringLiteral(", ")) + 1), got.fields);
}

void tst_legacy_records::create_texts_data()
{
    QTest::addColumn<QString>("got");
    QTest::addColumn<QString>("expected");
    // The expected texts show the generator's spacing: a column with an empty constraint still
    // ends in a blank before its comma or before ");", as in "key TEXT NOT NULL UNIQUE, value TEXT
    // NOT NULL );".
    dbworker* w = dbinterface::instance()->worker();
    QTest::newRow("options") << w->get_repository<option>()->query_create_table()
                             << "CREATE TABLE IF NOT EXISTS options (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                                "key TEXT NOT NULL UNIQUE, value TEXT NOT NULL );";
    QTest::newRow("cloud_accounts") << w->get_repository<cloud_account>()->query_create_table()
                                    << "CREATE TABLE IF NOT EXISTS cloud_accounts (id INTEGER NOT NULL PRIMARY KEY "
                                       "AUTOINCREMENT, username TEXT NOT NULL , access_level INTEGER NOT NULL , type "
                                       "INTEGER NOT NULL );";
    QTest::newRow("user_chemicals")
        << w->get_repository<user_chemical>()->query_create_table()
        << "CREATE TABLE IF NOT EXISTS user_chemicals (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, group_id INTEGER "
           "NOT NULL , effect INTEGER NOT NULL , name TEXT NOT NULL , amount DOUBLE NOT NULL , unit INTEGER NOT NULL , "
           "type INTEGER NOT NULL , change DOUBLE NOT NULL );";
    QTest::newRow("accounts (nullable columns)")
        << w->get_repository<account>()->query_create_table()
        << "CREATE TABLE IF NOT EXISTS accounts (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, forename TEXT , surname "
           "TEXT , street TEXT , zipcode TEXT , city TEXT , customer_id TEXT , phone1 TEXT , phone2 TEXT , fax TEXT , "
           "email TEXT , country TEXT , canton TEXT , notes TEXT , poolsize DOUBLE , poolnotes TEXT , gps TEXT );";
    QTest::newRow("measurements (date-times in text columns)")
        << w->get_repository<measurement>()->query_create_table()
        << "CREATE TABLE IF NOT EXISTS measurements (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, account_id INTEGER "
           "NOT NULL , timestamp TEXT NOT NULL , dev_serial TEXT NOT NULL , scenario_id INTEGER NOT NULL , parameter_id "
           "INTEGER NOT NULL , value DOUBLE NOT NULL , ideal_low DOUBLE NOT NULL , ideal_high DOUBLE NOT NULL , "
           "last_edited TEXT NOT NULL , operator_app TEXT NOT NULL , cloud_status INTEGER NOT NULL , comment TEXT NOT "
           "NULL );";
}

void tst_legacy_records::create_texts()
{
    QFETCH(QString, got);
    QFETCH(QString, expected);
    QCOMPARE(got, expected);
}

void tst_legacy_records::typed_access()
{
    coefficient c;
    address a;
    // get returns the C++ type of the field, not the SQL type: address value is unsigned while
    // coefficient value is double.
    QCOMPARE(c.get(QStringLiteral("value")).userType(), int(QMetaType::Double));
    QCOMPARE(a.get(QStringLiteral("value")).userType(), int(QMetaType::UInt));
    // set converts strings, so "12" becomes 12.0 and 12u respectively.
    c.set(QStringLiteral("value"), QStringLiteral("12"));
    a.set(QStringLiteral("value"), QStringLiteral("12"));
    QCOMPARE(c.value, 12.0);
    QCOMPARE(a.value, 12u);
    c.set(QStringLiteral("value"), 2.75);
    QCOMPARE(c.get(QStringLiteral("value")).toDouble(), 2.75);
    // Text that is not a number converts to 0 for an unsigned field.
    a.set(QStringLiteral("id"), QStringLiteral("abc"));
    QCOMPARE(a.id, 0u);
    // origin_id is reachable by name; the int 5 comes back as unsigned 5u.
    a.set(QStringLiteral("origin_id"), 5);
    QCOMPARE(a.get(QStringLiteral("origin_id")), QVariant(5u));

    state s;
    QCOMPARE(s.get(QStringLiteral("pch_c")).userType(), int(QMetaType::QString));
    QCOMPARE(s.get(QStringLiteral("device_version")).userType(), int(QMetaType::UInt));
    QCOMPARE(information().get(QStringLiteral("key")).userType(), int(QMetaType::QString));

    account acc;
    // A default-constructed account reports gps "0/0", whereas a row with NULL cells loads gps as
    // empty (see null_cells_load_empty).
    QCOMPARE(acc.get(QStringLiteral("gps")).toString(), QStringLiteral("0/0"));
    QCOMPARE(acc.get(QStringLiteral("poolsize")), QVariant(0.0));
    QCOMPARE(acc.get(QStringLiteral("forename")).toString(), QString());

    measurement m;
    // Default date-times of a measurement are the epoch, not invalid values.
    QCOMPARE(m.get(QStringLiteral("timestamp")).toDateTime(), QDateTime::fromSecsSinceEpoch(0));
    QCOMPARE(m.get(QStringLiteral("last_edited")).toDateTime(), QDateTime::fromSecsSinceEpoch(0));
    QCOMPARE(m.get(QStringLiteral("cloud_status")), QVariant(0u));
    m.set(QStringLiteral("timestamp"), QStringLiteral("2024-05-06T07:08:09"));
    QCOMPARE(m.timestamp, QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    // Unparsable text yields an invalid date-time rather than keeping the previous value.
    m.set(QStringLiteral("timestamp"), QStringLiteral("yesterday"));
    QVERIFY(!m.timestamp.isValid());
}

void tst_legacy_records::unknown_names_are_logged_not_stored()
{
    logcapture log(false);
    address a;
    a.id = 4;
    // Names are case sensitive: "ID" is unknown. get then returns QVariant(0) and logs the
    // untranslated error id, and set leaves the field untouched.
    QCOMPARE(a.get(QStringLiteral("ID")), QVariant(0));
    a.set(QStringLiteral("ID"), 5);
    QCOMPARE(a.id, 4u);
    QCOMPARE(group().get(QStringLiteral("key")), QVariant(0));
    QCOMPARE(log.warnings(), (QStringList{invalid_get, QStringLiteral("desktop_chemistry_error_set"), invalid_get}));
    // The warnings carry only the error id, never the offending name.
    QVERIFY(!log.all().contains(QStringLiteral("ID")));
}

void tst_legacy_records::round_trip_data()
{
    QTest::addColumn<QString>("table");
    // The five writable tables of the customer connection.
    for (const char* t : {"accounts", "measurements", "options", "user_chemicals", "cloud_accounts"})
        QTest::newRow(t) << QString::fromLatin1(t);
}

namespace {

// Fills every column with a value of its type, stores, reads back and compares.
template <class T>
void round_trip_one()
{
    // Each value derives from the field's 1-based position n, counted including id. In account,
    // poolsize at position 15 gets 22.5. In measurement, account_id at 2 gets 42 and timestamp at
    // 3 gets 2020-01-03 10:03.
    repository<T>* repo = dbinterface::instance()->worker()->get_repository<T>();
    T r;
    int n = 0;
    for (const field_definition& f : T::FIELDS) {
        ++n;
        if (f.name == T::ID)
            continue;
        if (f.type == QLatin1String("INTEGER"))
            r.set(f.name, 40 + n);
        else if (f.type == QLatin1String("DOUBLE"))
            r.set(f.name, 1.5 * n);
        else if (r.get(f.name).userType() == QMetaType::QDateTime)
            r.set(f.name, QDateTime(QDate(2020, 1, n), QTime(10, n, 0)));
        else
            r.set(f.name, QStringLiteral("text ä %1 '").arg(n));
    }
    QVERIFY(repo->persist(&r));
    QVERIFY(r.id > 0);
    auto loaded = repo->find(r.id);
    // A loaded record's origin_id equals its id.
    QCOMPARE(loaded->get(QStringLiteral("origin_id")), loaded->get(QStringLiteral("id")));
    for (const field_definition& f : T::FIELDS)
        QCOMPARE(loaded->get(f.name), r.get(f.name));
}

} // namespace

void tst_legacy_records::round_trip()
{
    QFETCH(QString, table);
    // Maps the row name to the record type; any other name falls through to cloud_account.
    if (table == account::TABLE_NAME)
        round_trip_one<account>();
    else if (table == measurement::TABLE_NAME)
        round_trip_one<measurement>();
    else if (table == option::TABLE_NAME)
        round_trip_one<option>();
    else if (table == user_chemical::TABLE_NAME)
        round_trip_one<user_chemical>();
    else
        round_trip_one<cloud_account>();
}

void tst_legacy_records::null_cells_load_empty()
{
    QSqlQuery q(customer_db());
    // Only id is given, so every other column is NULL. The nullable columns must load as empty
    // strings or 0.0, not as the defaults a new account has.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO accounts (id) VALUES (500)")));
    auto a = dbinterface::instance()->worker()->get_repository<account>()->find(500);
    QCOMPARE(a->forename, QString());
    QCOMPARE(a->poolsize, 0.0);
    QCOMPARE(a->gps, QString());
    // information row 2 and state row 8 come from the fixture's chemistry data; state 8 has pch_a
    // set and pch_c NULL.
    auto info = dbinterface::instance()->worker()->get_repository<information>()->find(2);
    QCOMPARE(info->get(QStringLiteral("value")).toString(), QString());
    auto st = dbinterface::instance()->worker()->get_repository<state>()->find(8);
    QCOMPARE(st->pch_a, QStringLiteral("10 ml"));
    QCOMPARE(st->pch_c, QString());
}

void tst_legacy_records::duplicate_option_key_fails()
{
    repository<option>* repo = dbinterface::instance()->worker()->get_repository<option>();
    option a, b;
    a.key = b.key = QStringLiteral("dup");
    QVERIFY(repo->persist(&a));
    logcapture log(false);
    // The second insert hits the UNIQUE key. Exactly one failed-query warning is logged and only
    // the first row remains.
    QVERIFY(!repo->persist(&b));
    QCOMPARE(log.count(QStringLiteral("SQL-Query failed: ")), 1);
    QCOMPARE(int(repo->find_by(option::KEY, QStringLiteral("dup")).size()), 1);
}

void tst_legacy_records::customer_links()
{
    dbworker* w = dbinterface::instance()->worker();
    account mine, other;
    QVERIFY(w->get_repository<account>()->persist(&mine));
    QVERIFY(w->get_repository<account>()->persist(&other));
    auto mine_ptr = w->get_repository<account>()->find(mine.id);
    QList<quint32> expected;
    for (int i = 0; i < 4; ++i) {
        measurement m;
        // Measurement 2 belongs to the other account, so mine should list the other three ids in
        // insertion order, through both accessors.
        m.set_account(i == 2 ? w->get_repository<account>()->find(other.id) : mine_ptr);
        m.value = i;
        QVERIFY(w->get_repository<measurement>()->persist(&m));
        if (i != 2)
            expected << m.id;
    }
    QList<quint32> got, gotq;
    for (const auto& m : mine.get_measurements())
        got << m->id;
    for (const auto& m : mine.get_measurementsQ())
        gotq << m->id;
    QCOMPARE(got, expected);
    QCOMPARE(gotq, expected);

    // A copy, so the edits below change no stored row.
    measurement m = *mine.get_measurements().front();
    QCOMPARE(m.get_account()->id, mine.id);
    // Clearing the link leaves account_id unchanged.
    m.set_account(nullptr);
    QCOMPARE(m.account_id, mine.id);
    // An id with no matching row makes get_account throw model_exception<1>.
    m.account_id = 4711;
    QVERIFY_EXCEPTION_THROWN(m.get_account(), model_exception<1>);
    // Parameter 7 and scenario 11 are rows of the fixture's chemistry data.
    m.parameter_id = 7;
    m.scenario_id = 11;
    QCOMPARE(m.get_parameter()->name_short, QStringLiteral("Cl2"));
    QCOMPARE(m.get_scenario()->group_position, 0u);

    user_chemical uc;
    uc.set_group(w->get_repository<group>()->find(2));
    QCOMPARE(uc.group_id, 2u);
    QCOMPARE(uc.get_group()->id, 2u);
}

void tst_legacy_records::chemistry_links()
{
    dbworker* w = dbinterface::instance()->worker();
    auto g = w->get_repository<group>()->find(1);
    QList<quint32> ids;
    for (const auto& s : g->get_scenarios())
        ids << s->id;
    // Group 1 lists its scenarios 10 and 11 in that order; group 3 has none and yields an empty
    // list rather than throwing.
    QCOMPARE(ids, (QList<quint32>{10, 11}));
    QVERIFY(w->get_repository<group>()->find(3)->get_scenarios().empty());

    address a;
    a.set_state(w->get_repository<state>()->find(7));
    QCOMPARE(a.get(QStringLiteral("state_id")), QVariant(7u));
    QCOMPARE(a.get_state()->function, 3u);
    a.state_id = 99;
    QVERIFY_EXCEPTION_THROWN(a.get_state(), model_exception<1>);
    coefficient c;
    c.state_id = 1;
    QCOMPARE(c.get_state()->position, 1u);
}

void tst_legacy_records::text_forms()
{
    address a;
    a.id = 7;
    // Most records print their type and id; account prints the type "customer", and unit and
    // languages print their name or code.
    QCOMPARE(a.to_string(), QStringLiteral("{type: \"address\", id: \"7\"}"));
    account acc;
    acc.id = 3;
    QCOMPARE(acc.to_string(), QStringLiteral("{type: \"customer\", id: \"3\"}"));
    measurement m;
    QCOMPARE(m.to_string(), QStringLiteral("{type: \"measurement\", id: \"0\"}"));
    unit u;
    u.unit_name = QStringLiteral("mg/l");
    QCOMPARE(u.to_string(), QStringLiteral("mg/l"));
    languages l;
    l.language_code = QStringLiteral("fr");
    QCOMPARE(l.to_string(), QStringLiteral("fr"));

    logcapture log(false);
    // parameter's to_string returns an empty string and logs two deprecation warnings.
    QCOMPARE(parameter().to_string(), QString());
    QCOMPARE(log.warnings(), (QStringList{QStringLiteral("DEPRECATED USE OF parameter::to_string() !"),
                                          QStringLiteral("USE *->get_name_long/short() instead!")}));
}

void tst_legacy_records::registry_holds_one_repository_per_table()
{
    dbworker* w = dbinterface::instance()->worker();
    // Repeated requests for one type return the same repository; different types get different
    // ones.
    QCOMPARE(w->get_repository<state>(), w->get_repository<state>());
    QVERIFY(static_cast<void*>(w->get_repository<state>()) != static_cast<void*>(w->get_repository<group>()));

    // a read-only class creates nothing; a writable one creates its table on first request
    QTemporaryDir dir;
    const QString chem = dir.filePath(QStringLiteral("empty.sqlite"));
    // An empty second argument builds a chemistry file with no tables.
    QVERIFY(legacyfixture::build(chem, QString()));
    dbinterface::instance()->close_database(QStringLiteral("chemistry"));
    dbinterface::instance()->load_database(QStringLiteral("chemistry"), chem);
    logcapture log(false);
    // reagent is read-only, so its repository does not create the table. The query fails once with
    // "no such table", find_all returns empty, and sqlite_master stays at zero entries.
    QVERIFY(w->get_repository<reagent>()->find_all().empty());
    QCOMPARE(log.count(QStringLiteral("no such table: reagents")), 1);
    QSqlQuery q(dbconnections::database(QStringLiteral("chemistry")));
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) && q.next());
    QCOMPARE(q.value(0).toInt(), 0);
    // The query is released before its connection is closed and reloaded.
    q = QSqlQuery();
    dbinterface::instance()->close_database(QStringLiteral("chemistry"));
    // Loads the fixture's chemistry data again so the next line and later tests see it.
    dbinterface::instance()->load_database(QStringLiteral("chemistry"), m_fx->chemistry_path());
    QCOMPARE(w->get_repository<reagent>()->find(1)->substance, QStringLiteral("DPD 1"));
}

void tst_legacy_records::links_without_facade()
{
    // With the fixture gone there is no facade. instance() returns null and logs once, single
    // links throw, and list links come back empty.
    m_fx.reset();
    logcapture log(false);
    QVERIFY(!dbinterface::instance());
    QCOMPARE(log.warnings(), QStringList{QStringLiteral("[DBi] instance() failed: not initialized!")});
    address a;
    a.state_id = 1;
    QVERIFY_EXCEPTION_THROWN(a.get_state(), model_exception<1>);
    QVERIFY(group().get_scenarios().empty());
    QVERIFY(account().get_measurementsQ().isEmpty());
    QVERIFY(scenario().get_states(1).isEmpty());
    // Rebuilds the fixture for the tests that follow.
    m_fx = std::make_unique<legacyfixture>();
    QVERIFY(m_fx->isValid());
}

void tst_legacy_records::singleton_life()
{
    m_fx.reset();
    {
        logcapture log(false);
        // Deinitialising after the fixture is gone logs exactly one line.
        dbinterface::deinit();
        QCOMPARE(log.lines(), QStringList{QStringLiteral("[DBi] deleting")});
    }
    auto owner = std::make_unique<QObject>();
    dbinterface::initialize(owner.get());
    dbinterface* first = dbinterface::instance();
    // The first facade's worker runs on a thread named "worker:1".
    QCOMPARE(first->worker()->thread()->objectName(), QStringLiteral("worker:1"));
    QVERIFY(first->worker()->thread()->isRunning());
    // A second initialize replaces the instance but leaves the first facade and its thread
    // running.
    dbinterface::initialize(nullptr);
    dbinterface* second = dbinterface::instance();
    QVERIFY(second != first);
    QVERIFY(first->worker()->thread()->isRunning()); // the first one stays alive
    QPointer<QThread> second_thread = second->worker()->thread();
    dbinterface::deinit();
    // The thread is deleted through the event loop, so QTRY_VERIFY polls until the QPointer
    // clears.
    QTRY_VERIFY(second_thread.isNull()); // the thread object goes with its deleteLater
    {
        logcapture log(false);
        // The failed instance() call logs a warning; the local capture keeps it out of the later
        // checks.
        QVERIFY(!dbinterface::instance());
    }
    // The fixture is rebuilt before owner goes away, so the checks below see that deleting the
    // first facade neither unloads the current databases nor logs anything.
    m_fx = std::make_unique<legacyfixture>();
    QVERIFY(m_fx->isValid());
    // the owner deletes the first facade; its worker leaves the files of the current one alone
    logcapture log(false);
    owner.reset();
    QVERIFY(dbinterface::instance()->database_loaded(QStringLiteral("customer")));
    QCOMPARE(dbinterface::instance()->getScenarioGroup(2)->id, 2u);
    QCOMPARE(log.warnings(), QStringList());
}

void tst_legacy_records::state_unknown_name_is_fatal()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(fatal_child), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // Runs this same executable with the environment variable set, so main takes the child path.
    // The test waits up to 30 seconds and expects a crash exit with the fatal message on stderr.
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY(child.readAllStandardError().contains("Fatal error: desktop_chemistry_error_get"));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(fatal_child)) {
        // In the child, the fatal box becomes a line on stderr. The flush gets the text out before
        // the process dies.
        helpers::set_fatal_box_handler([](const QString& title, const QString& text) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
            std::fflush(stderr);
        });
        // An unknown name on state is fatal, unlike address, which only logs a warning.
        state().get(QStringLiteral("x"));
        // Reached only if the lookup above returns.
        return 0;
    }
    tst_legacy_records t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_legacy_records.moc"
