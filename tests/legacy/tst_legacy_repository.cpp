/*
 * Tests the generic repository template on its own "tstrepo" connection with two local record
 * types: a writable item and a read-only constant. initTestCase opens the connection, creates and
 * fills the constants table by hand, and then builds the one long-lived repository<item>, which
 * creates items. init empties items before every test, so row counts start at zero. Tests cover
 * built SQL texts, filtered and sorted finds and refused arguments, id handling in persist and
 * update, bind_text conversions, read-only refusal, and transaction misuse.
 */
#include "legacy/dbconnections.h"
#include "legacy/repository.h"
#include "support/logcapture.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace legacy;

namespace {

// A writable entity: id, a NOT NULL text, a nullable double.
struct item
{
    // The writable test record. origin_id holds the id a row was stored or loaded under, which
    // lets update find the row after id changes.
    quint32 id = 0;
    quint32 origin_id = 0;
    QString name;
    double amount = 0;

    static const QString TABLE_NAME, DATABASE_GROUP, ID;
    // Counts only the columns in FIELDS; origin_id is not a column.
    static constexpr unsigned NUM_FIELDS = 3;
    static constexpr bool READ_ONLY = false;
    static const column_entry FIELDS[NUM_FIELDS];

    // Unknown names return QVariant(0) without logging.
    QVariant get(const QString& n) const
    {
        if (n == QLatin1String("id"))
            return id;
        if (n == QLatin1String("origin_id"))
            return origin_id;
        if (n == QLatin1String("name"))
            return name;
        if (n == QLatin1String("amount"))
            return amount;
        return QVariant(0);
    }
    // Unknown names are ignored.
    void set(const QString& n, const QVariant& v)
    {
        if (n == QLatin1String("id"))
            id = v.toUInt();
        else if (n == QLatin1String("origin_id"))
            origin_id = v.toUInt();
        else if (n == QLatin1String("name"))
            name = v.toString();
        else if (n == QLatin1String("amount"))
            amount = v.toDouble();
    }
    QString to_string() const { return name; }
};
const QString item::TABLE_NAME = QStringLiteral("items");
const QString item::DATABASE_GROUP = QStringLiteral("tstrepo");
const QString item::ID = QStringLiteral("id");
// The order here is the column order in every built statement; amount is the only nullable column.
const column_entry item::FIELDS[] = {
    {QStringLiteral("id"), repository_parent::INTEGER(), false, repository_parent::PRIMARY()},
    {QStringLiteral("name"), repository_parent::STRING(), false, repository_parent::NOTHING()},
    {QStringLiteral("amount"), repository_parent::DOUBLE(), true, repository_parent::NOTHING()},
};

// A read-only one-column entity whose table the test creates itself.
struct constant
{
    quint32 id = 0;
    quint32 origin_id = 0;

    static const QString TABLE_NAME, DATABASE_GROUP, ID;
    static constexpr unsigned NUM_FIELDS = 1;
    static constexpr bool READ_ONLY = true;
    static const column_entry FIELDS[NUM_FIELDS];

    // Any name other than origin_id reads and writes id.
    QVariant get(const QString& n) const { return n == QLatin1String("origin_id") ? origin_id : id; }
    void set(const QString& n, const QVariant& v) { (n == QLatin1String("origin_id") ? origin_id : id) = v.toUInt(); }
    QString to_string() const { return QString::number(id); }
};
const QString constant::TABLE_NAME = QStringLiteral("constants");
const QString constant::DATABASE_GROUP = QStringLiteral("tstrepo");
const QString constant::ID = QStringLiteral("id");
const column_entry constant::FIELDS[] = {
    {QStringLiteral("id"), repository_parent::INTEGER(), false, repository_parent::PRIMARY()},
};

// without a loaded catalogue a translated text reads as its id
const QString not_supported = QStringLiteral("desktop_model_fatal_feature_not_supported");

} // namespace

// The generic repository: statement texts, bound values, writes, refusals and transactions.
class tst_legacy_repository : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void statement_texts_data();
    void statement_texts();
    void filters_and_sorting_data();
    void filters_and_sorting();
    void refused_arguments_run_nothing_data();
    void refused_arguments_run_nothing();
    void persist_assigns_ids_and_update_finds_the_row();
    void persist_of_existing_id_fails_and_keeps_id();
    void update_moves_row_to_new_id();
    void empty_text_is_stored_not_null();
    void times_are_bound_as_their_iso_text_data();
    void times_are_bound_as_their_iso_text();
    void numbers_are_bound_as_their_text();
    void find_missing_throws_not_found();
    void read_only_type_refuses_writes();
    void second_repository_creates_nothing();
    void transactions_misuse_is_logged();
    void sorted_by_key_case_insensitive();

private:
    int rows_in(const QString& table);
    QTemporaryDir m_dir;
    std::unique_ptr<repository<item>> m_items;
};

// Returns -1 when the query fails, for example when the table does not exist.
int tst_legacy_repository::rows_in(const QString& table)
{
    QSqlQuery q(dbconnections::database(QStringLiteral("tstrepo")));
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !q.next())
        return -1;
    return q.value(0).toInt();
}

void tst_legacy_repository::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The connection must exist before m_items is built, since that repository creates its table
    // on construction.
    QVERIFY(dbconnections::add(QStringLiteral("tstrepo"), m_dir.filePath(QStringLiteral("repo.sqlite"))));
    QSqlQuery q(dbconnections::database(QStringLiteral("tstrepo")));
    // constants is read-only, so no repository will create it; the test creates it and adds rows 3
    // and 4.
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE constants (id INTEGER PRIMARY KEY)")));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO constants (id) VALUES (3), (4)")));
    m_items = std::make_unique<repository<item>>();
}

void tst_legacy_repository::init()
{
    // Empties items before each test; later tests rely on starting from zero rows.
    QVERIFY(m_items->clear());
}

void tst_legacy_repository::cleanupTestCase()
{
    m_items.reset();
    dbconnections::remove(QStringLiteral("tstrepo"));
}

void tst_legacy_repository::statement_texts_data()
{
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("expected");
    repository<constant> one;
    repository<item> two;
    // Empty clauses keep their separating blanks, leaving three spaces before ";".
    QTest::newRow("select without clauses") << one.query_select({}, {}, {}) << "SELECT id FROM constants   ;";
    QTest::newRow("create one column") << one.query_create_table()
                                       << "CREATE TABLE IF NOT EXISTS constants (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT);";
    // amount is nullable with an empty constraint, so its entry is "amount DOUBLE " before the
    // closing parenthesis.
    QTest::newRow("create keeps blank of empty constraint")
        << two.query_create_table()
        << "CREATE TABLE IF NOT EXISTS items (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL , amount DOUBLE );";
    // insert, update and delete insert their clause text verbatim.
    QTest::newRow("insert") << two.query_insert(QStringLiteral("NULL, ?, ?"))
                            << "INSERT INTO items (id, name, amount) VALUES (NULL, ?, ?);";
    QTest::newRow("update") << two.query_update(QStringLiteral("id = ?"), QStringLiteral("id = ?"))
                            << "UPDATE items SET id = ? WHERE id = ?;";
    QTest::newRow("delete") << two.query_delete(QStringLiteral("1")) << "DELETE FROM items WHERE 1;";
}

void tst_legacy_repository::statement_texts()
{
    QFETCH(QString, built);
    QFETCH(QString, expected);
    QCOMPARE(built, expected);
}

void tst_legacy_repository::filters_and_sorting_data()
{
    // A flat list read as key, value pairs; the loop in filters_and_sorting ignores an odd
    // trailing element.
    QTest::addColumn<QStringList>("filter"); // key, value pairs
    QTest::addColumn<QString>("sort_column");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QStringList>("names");

    // Without a sort column, rows come in insertion order for both directions, as the empty-sort
    // descending row shows.
    QTest::newRow("all rows") << QStringList() << QString() << int(ASC) << QString() << QString()
                              << QStringList{"b", "a", "c", "x' OR '1'='1"};
    QTest::newRow("two pairs joined") << QStringList{"name", "a", "amount", "2"} << QString() << int(ASC) << QString()
                                      << QString() << QStringList{"a"};
    QTest::newRow("two pairs, one unmet") << QStringList{"name", "a", "amount", "3"} << QString() << int(ASC)
                                          << QString() << QString() << QStringList();
    QTest::newRow("empty sort column, descending") << QStringList() << QString() << int(DESC) << QString() << QString()
                                                   << QStringList{"b", "a", "c", "x' OR '1'='1"};
    QTest::newRow("ascending") << QStringList() << "name" << int(ASC) << QString() << QString()
                               << QStringList{"a", "b", "c", "x' OR '1'='1"};
    // Descending by name and limited to 2 gives the quoted name and then "c".
    QTest::newRow("descending, two rows") << QStringList() << "name" << int(DESC) << "2" << QString()
                                          << QStringList{"x' OR '1'='1", "c"};
    // Offset 1 skips "a", and count 2 then takes "b" and "c".
    QTest::newRow("count and offset") << QStringList() << "name" << int(ASC) << "2" << "1" << QStringList{"b", "c"};
    // The filter value is bound as a literal and matches only the row with that exact name.
    QTest::newRow("injection text is a literal") << QStringList{"name", "x' OR '1'='1"} << QString() << int(ASC)
                                                 << QString() << QString() << QStringList{"x' OR '1'='1"};
}

void tst_legacy_repository::filters_and_sorting()
{
    QFETCH(QStringList, filter);
    QFETCH(QString, sort_column);
    QFETCH(int, direction);
    QFETCH(QString, count);
    QFETCH(QString, offset);
    QFETCH(QStringList, names);

    // Four rows; the last name contains quotes and SQL keywords.
    const QList<QPair<QString, double>> rows{{"b", 1}, {"a", 2}, {"c", 3}, {"x' OR '1'='1", 4}};
    for (const auto& r : rows) {
        item i;
        i.name = r.first;
        i.amount = r.second;
        QVERIFY(m_items->persist(&i));
    }
    QMap<QString, QString> f;
    for (int i = 0; i + 1 < filter.size(); i += 2)
        f.insert(filter[i], filter[i + 1]);
    QStringList got;
    for (const auto& r : m_items->find_by(f, {sort_column, sort_order(direction)}, count, offset))
        got << r->name;
    QCOMPARE(got, names);
}

void tst_legacy_repository::refused_arguments_run_nothing_data()
{
    QTest::addColumn<QString>("filter_key");
    QTest::addColumn<QString>("sort_column");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("offset");
    // Each case is one bad argument: a filter key or sort column that is not a column name, or a
    // count or offset that is negative or not a number.
    QTest::newRow("unknown filter key") << "name = name OR 1" << QString() << QString() << QString();
    QTest::newRow("unknown sort column") << QString() << "(SELECT 1)" << QString() << QString();
    QTest::newRow("negative count") << QString() << QString() << "-1" << QString();
    QTest::newRow("count not a number") << QString() << QString() << "1; DROP TABLE items" << QString();
    QTest::newRow("offset not a number") << QString() << QString() << "1" << "x";
}

void tst_legacy_repository::refused_arguments_run_nothing()
{
    QFETCH(QString, filter_key);
    QFETCH(QString, sort_column);
    QFETCH(QString, count);
    QFETCH(QString, offset);
    item i;
    i.name = QStringLiteral("kept");
    QVERIFY(m_items->persist(&i));

    QMap<QString, QString> f;
    if (!filter_key.isEmpty())
        f.insert(filter_key, QStringLiteral("kept"));
    logcapture log(false);
    // Each refusal gives an empty result with one warning and no failed query, so no statement
    // ran. find_one_by throws on the same filter, and the unchanged row count shows nothing was
    // dropped.
    QVERIFY(m_items->find_by(f, {sort_column, ASC}, count, offset).empty());
    QCOMPARE(log.warnings().size(), 1);
    QVERIFY(log.count(QStringLiteral("SQL-Query failed")) == 0);
    if (!filter_key.isEmpty())
        QVERIFY_EXCEPTION_THROWN(m_items->find_one_by(f), model_exception<1>);
    QCOMPARE(rows_in(QStringLiteral("items")), 1);
}

void tst_legacy_repository::persist_assigns_ids_and_update_finds_the_row()
{
    item i;
    i.name = QStringLiteral("first");
    // persist sets both id and origin_id to the new row id, and insert_id reports that same id.
    QVERIFY(m_items->persist(&i));
    QVERIFY(i.id > 0);
    QCOMPARE(i.origin_id, i.id);
    QCOMPARE(repository<item>::insert_id().toUInt(), i.id);

    i.name = QStringLiteral("changed");
    logcapture log(false);
    QVERIFY(m_items->update(&i));
    QCOMPARE(log.warnings(), QStringList());
    QCOMPARE(m_items->find(i.id)->name, QStringLiteral("changed"));

    item stranger;
    stranger.origin_id = 999;
    // A record whose origin_id matches no row still updates successfully but logs one warning.
    QVERIFY(m_items->update(&stranger));
    QCOMPARE(log.warnings().size(), 1);
    QVERIFY(m_items->remove(&i));
    QCOMPARE(rows_in(QStringLiteral("items")), 0);
}

void tst_legacy_repository::persist_of_existing_id_fails_and_keeps_id()
{
    item a;
    a.name = QStringLiteral("a");
    QVERIFY(m_items->persist(&a));
    const QVariant last = repository<item>::insert_id();

    item b;
    // An explicit id that is already taken makes persist fail with one UNIQUE warning. b keeps its
    // id, origin_id stays 0, and insert_id is unchanged.
    b.id = a.id;
    b.name = QStringLiteral("b");
    logcapture log(false);
    QVERIFY(!m_items->persist(&b));
    QCOMPARE(log.warnings().size(), 1);
    QVERIFY(log.warnings().first().startsWith(QStringLiteral("SQL-Query failed: ")));
    QVERIFY(log.warnings().first().contains(QStringLiteral("UNIQUE")));
    QCOMPARE(b.id, a.id);
    QCOMPARE(b.origin_id, 0u);
    QCOMPARE(repository<item>::insert_id(), last);

    item c;
    // A free explicit id is stored as given.
    c.id = a.id + 10;
    c.name = QStringLiteral("c");
    QVERIFY(m_items->persist(&c));
    QCOMPARE(c.id, a.id + 10);
}

void tst_legacy_repository::update_moves_row_to_new_id()
{
    item i;
    i.name = QStringLiteral("moved");
    QVERIFY(m_items->persist(&i));
    auto loaded = m_items->find(i.id);
    QCOMPARE(loaded->origin_id, i.id);
    // The row is found through origin_id and rewritten under id 99, after which the old id is
    // gone.
    loaded->set(QStringLiteral("id"), 99);
    QVERIFY(m_items->update(loaded));
    QCOMPARE(m_items->find(99)->name, QStringLiteral("moved"));
    QVERIFY_EXCEPTION_THROWN(m_items->find(i.id), model_exception<1>);
    QCOMPARE(rows_in(QStringLiteral("items")), 1);
}

void tst_legacy_repository::empty_text_is_stored_not_null()
{
    // A null QString is stored as '' rather than NULL, so the NOT NULL column accepts it.
    item i; // name is a null QString
    QVERIFY(i.name.isNull());
    QVERIFY(m_items->persist(&i));
    QSqlQuery q(dbconnections::database(QStringLiteral("tstrepo")));
    QVERIFY(q.exec(QStringLiteral("SELECT name IS NULL, name = '' FROM items")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 0);
    QCOMPARE(q.value(1).toInt(), 1);
}

void tst_legacy_repository::times_are_bound_as_their_iso_text_data()
{
    // The cases cover milliseconds, years below 1000 and above 9999, UTC, an offset of 5400
    // seconds (1 h 30 min), and invalid values.
    QTest::addColumn<QDateTime>("time");
    const QDate day(2023, 11, 14);
    QTest::newRow("local, whole second") << QDateTime(day, QTime(22, 13, 20));
    QTest::newRow("local, milliseconds") << QDateTime(day, QTime(7, 5, 9, 42));
    QTest::newRow("local epoch") << QDateTime::fromSecsSinceEpoch(0);
    QTest::newRow("local, three-digit year") << QDateTime(QDate(987, 1, 2), QTime(3, 4, 5));
    QTest::newRow("local, year 10000") << QDateTime(QDate(10000, 1, 1), QTime(0, 0));
    QTest::newRow("UTC") << QDateTime(day, QTime(23, 59, 59, 999), Qt::UTC);
    QTest::newRow("offset from UTC") << QDateTime(day, QTime(12, 0), Qt::OffsetFromUTC, 5400);
    QTest::newRow("invalid") << QDateTime();
    QTest::newRow("no time") << QDateTime(day, QTime());
}

// a stored time is byte for byte what the general text conversion gives
void tst_legacy_repository::times_are_bound_as_their_iso_text()
{
    QFETCH(QDateTime, time);
    const QVariant v(time);
    const QString text = bind_text(v);
    QCOMPARE(text, v.toString());
    // Null-ness must match too: an invalid date-time gives a null string, not just an empty one.
    QCOMPARE(text.isNull(), v.toString().isNull());
}

// numbers that repeat, and numbers that share their bits with another type
// or differ only in sign, each keep their own text
void tst_legacy_repository::numbers_are_bound_as_their_text()
{
    // The list repeats values, mixes 0.0 with -0.0 and NaN, includes 400 as unsigned, int and
    // double, and puts unsigned and double values side by side. Each must convert independently of
    // the others.
    const QVariantList values{7.2,           7.6,  7.2,    0.0,   -0.0, 0.0,  qQNaN(), 1e21,
                              0.1 + 0.2,     1e-7, uint(0), 0,    -1,   uint(4294967295u),
                              uint(1072693248), 1.0, 400u,  400,  400.0};
    // Two rounds, so converting a value a second time must give the same text as the first time.
    for (int round = 0; round < 2; ++round) {
        for (const QVariant& v : values)
            QCOMPARE(bind_text(v), v.toString());
    }
}

void tst_legacy_repository::find_missing_throws_not_found()
{
    try {
        m_items->find(12345);
        QFAIL("no exception");
    } catch (const model_exception<1>& e) {
        // The not-found exception carries no text.
        QVERIFY(e.isEmpty());
    }
    // find_one_by with no match throws the same type.
    QVERIFY_EXCEPTION_THROWN(m_items->find_one_by(QStringLiteral("name"), QStringLiteral("none")), model_exception<1>);
}

void tst_legacy_repository::read_only_type_refuses_writes()
{
    repository<constant> repo;
    // Reads the two hand-inserted rows, with origin_id filled in.
    auto rows = repo.find_all();
    QCOMPARE(int(rows.size()), 2);
    QCOMPARE(rows.front()->origin_id, rows.front()->id);

    logcapture log(false);
    constant f;
    f.id = 7;
    // Each of the five write calls returns false and logs the not-supported text once; the table
    // keeps its 2 rows.
    QVERIFY(!repo.persist(&f));
    QVERIFY(!repo.update(rows.front()));
    QVERIFY(!repo.remove(rows.front()));
    QVERIFY(!repo.clear());
    QVERIFY(!repo.find_or_create_key(QStringLiteral("a"), QStringLiteral("b")));
    QCOMPARE(log.warnings(), QStringList() << not_supported << not_supported << not_supported << not_supported << not_supported);
    QCOMPARE(rows_in(QStringLiteral("constants")), 2);
    // Never created its table, so it counts as not initialized.
    QVERIFY(!repository<constant>::initialized());
}

void tst_legacy_repository::second_repository_creates_nothing()
{
    QVERIFY(repository<item>::initialized());
    QSqlQuery q(dbconnections::database(QStringLiteral("tstrepo")));
    // If the second repository issued a CREATE, items would exist again and rows_in would give 0
    // instead of -1.
    QVERIFY(q.exec(QStringLiteral("ALTER TABLE items RENAME TO items_kept")));
    {
        repository<item> second;
        QCOMPARE(rows_in(QStringLiteral("items")), -1); // no second CREATE
    }
    // Restores the table for later tests.
    QVERIFY(q.exec(QStringLiteral("ALTER TABLE items_kept RENAME TO items")));
}

void tst_legacy_repository::transactions_misuse_is_logged()
{
    logcapture log(false);
    m_items->begin_transaction();
    QVERIFY(m_items->transaction_open());
    // A second begin logs once and leaves the transaction open.
    m_items->begin_transaction();
    QCOMPARE(log.count(QStringLiteral("TRANSACTION ALREADY OPEN")), 1);
    item i;
    QVERIFY(m_items->persist(&i));
    // The rollback undoes the persist, leaving 0 rows.
    m_items->rollback_transaction();
    QVERIFY(!m_items->transaction_open());
    QCOMPARE(rows_in(QStringLiteral("items")), 0);

    // A commit with no open transaction logs once, making two warnings in total.
    m_items->commit_transaction();
    QCOMPARE(log.count(QStringLiteral("NO TRANSACTION OPEN")), 1);
    QCOMPARE(log.warnings().size(), 2);
}

void tst_legacy_repository::sorted_by_key_case_insensitive()
{
    for (const char* n : {"beta", "Alpha", "gamma", "alpHa2"}) {
        item i;
        i.name = QLatin1String(n);
        QVERIFY(m_items->persist(&i));
    }
    QStringList got;
    for (const auto& r : m_items->find_all_sorted_by_locale())
        got << r->name;
    // Case is ignored, so "Alpha" precedes "alpHa2" and both precede "beta".
    QCOMPARE(got, (QStringList{"Alpha", "alpHa2", "beta", "gamma"}));
}

// Supplies a main with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(tst_legacy_repository)
#include "tst_legacy_repository.moc"
