/*
 * Tests the record behaviour that the model types share: SQL statement texts built from a record's
 * keys, key lookups that throw mdl_exception with a table-prefixed message, JSON and QVariantMap
 * round trips, and filling a record from SQL rows by count, by name or by column positions
 * resolved once. Most wrong input must leave the record exactly as it was. An unknown key inside a
 * JSON object of the right size is the exception: it stops partway through. Later slots check that
 * copies share storage until one side writes, on any thread, and that a failed file write keeps
 * the old file.
 */
#include "chemdb/d_ci18n.h"
#include "chemdb/d_language.h"
#include "chemdb/d_unit.h"
#include "model/mdl_exception.h"
#include "support/filesizelimit.h"
#include "userdb/d_account.h"
#include "userdb/d_measurement.h"
#include "userdb/d_option.h"
#include "userdb/d_wtp.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>



// The generic record behaviour: SQL texts, column access, query rows, JSON and maps.
class tst_mdl_base : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sql_texts_data();
    void sql_texts();
    void unknown_keys_throw_with_table_message_data();
    void unknown_keys_throw_with_table_message();
    void failed_set_leaves_record_unchanged();
    void keys_except_ignores_case_and_unknown_entries();
    void json_round_trip_keeps_values();
    void variant_map_round_trip_keeps_types();
    void json_input_errors_data();
    void json_input_errors();
    void json_unknown_key_writes_earlier_keys_then_fails();
    void is_equal_to_rules();
    void from_sql_checks_field_count();
    void from_sql_partial_fills_known_and_nulls_missing();
    void rows_read_by_resolved_columns();
    void hostile_values_are_bound_not_spliced();
    void exception_keeps_private_copy();
    void short_write_keeps_old_file();
    void writes_leave_copies_unchanged_data();
    void writes_leave_copies_unchanged();
    void copies_written_on_other_threads_leave_the_source();

private:
    // Connection "tst_mdl" to an in-memory SQLite database, opened once and shared by every slot.
    // The options table that hostile_values_are_bound_not_spliced creates stays in it for the rest
    // of the run.
    QSqlDatabase m_db;
};

void tst_mdl_base::initTestCase()
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst_mdl"));
    m_db.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(m_db.open());
}

void tst_mdl_base::cleanupTestCase()
{
    m_db.close();
    // The handle is dropped before removeDatabase so that no QSqlDatabase still refers to the
    // connection when it is removed.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("tst_mdl"));
}

void tst_mdl_base::sql_texts_data()
{
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("expected");

    d_option opt;
    d_language lang;
    d_ci18n i18n;
    d_unit unit;
    d_measurement m;
    // A null value becomes "IS NULL" with no placeholder, and any other value becomes "= ?".
    // Conditions are joined with AND in the map's sorted key order.
    QVariantMap where;
    where.insert(QStringLiteral("delete_state"), mdl_base::null_value());
    where.insert(QStringLiteral("account_id"), 3);
    // The exclusion list is every other key, so the select keeps exactly account_id and
    // delete_state.
    const QStringList all_but_account = m.keys_except({QStringLiteral("account_id"), QStringLiteral("delete_state")});

    // Columns follow the record's key order, alphabetical in all these rows, with one "?" per
    // column.
    QTest::newRow("insert option") << opt.sql_insert_str(false, {})
                                   << "INSERT INTO options (key, value) VALUES (?, ?)";
    // The id flag puts an id column first even though ci18n has no id key. The exclusion "I18N"
    // removes i18n regardless of case.
    QTest::newRow("insert with id flag, record without id")
        << i18n.sql_insert_str(true, {QStringLiteral("I18N")})
        << "INSERT INTO ci18n (id, language_id, model_id, type_id) VALUES (?, ?, ?, ?)";
    // addf drops value, appends extra after the remaining keys and targets t2 instead of the
    // record's table.
    QTest::newRow("insert addf into other table")
        << opt.sql_insert_str_addf(false, {QStringLiteral("value")}, {QStringLiteral("extra")}, QStringLiteral("t2"))
        << "INSERT INTO t2 (key, extra) VALUES (?, ?)";
    // Excluding every key leaves empty column and value lists in the text.
    QTest::newRow("insert, every column excluded")
        << opt.sql_insert_str(false, {QStringLiteral("key"), QStringLiteral("value")})
        << "INSERT INTO options () VALUES ()";
    QTest::newRow("select languages ordered")
        << lang.sql_select_str(false, {}, QStringLiteral("id"), true, {}, -1, QString())
        << "SELECT code, id, name_english, name_local FROM languages ORDER BY id ASC";
    QTest::newRow("select without id flag")
        << i18n.sql_select_str(false, {}, QString(), true, {}, -1, QString())
        << "SELECT i18n, language_id, model_id, type_id FROM ci18n";
    QTest::newRow("select with id flag, record without id")
        << i18n.sql_select_str(true, {}, QString(), true, {}, -1, QString())
        << "SELECT id, i18n, language_id, model_id, type_id FROM ci18n";
    // units already has an id key, so the id flag does not add a second one.
    QTest::newRow("select with id flag, record with id")
        << unit.sql_select_str(true, {}, QString(), true, {}, -1, QString())
        << "SELECT id, name FROM units";
    // The direction is appended once after the whole order text, so only revision_id gets DESC. A
    // limit of 0 is written out, while -1 in the other rows means no LIMIT clause.
    QTest::newRow("select where with null value, desc, limit 0")
        << m.sql_select_str(false, all_but_account, QStringLiteral("account_id ASC, revision_id"), false, where, 0, QString())
        << "SELECT account_id, delete_state FROM measurements WHERE account_id = ? AND delete_state IS NULL"
           " ORDER BY account_id ASC, revision_id DESC LIMIT 0";
    // With an empty order the direction flag has no effect, and "VALUE" excludes value despite its
    // case.
    QTest::newRow("empty order ignores direction, limit 5, other table")
        << opt.sql_select_str(false, {QStringLiteral("VALUE")}, QString(), false, {}, 5, QStringLiteral("o2"))
        << "SELECT key FROM o2 LIMIT 5";
    QTest::newRow("select, every column excluded")
        << opt.sql_select_str(false, {QStringLiteral("key"), QStringLiteral("value")}, QString(), true, {}, -1, QString())
        << "SELECT  FROM options";
}

void tst_mdl_base::sql_texts()
{
    QFETCH(QString, built);
    QFETCH(QString, expected);
    QCOMPARE(built, expected);
}

void tst_mdl_base::unknown_keys_throw_with_table_message_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("message");
    // The message format depends on the access path. get and typed reads give "table: GET …",
    // while getC and set join the table name to the verb with no separator.
    QTest::newRow("get") << 0 << "wtp: GET unknown key x";
    QTest::newRow("typed read") << 1 << "wtp: GET unknown key x";
    QTest::newRow("getC") << 2 << "wtpGET unknown key x";
    QTest::newRow("set") << 3 << "wtpSET unknown key x";
}

void tst_mdl_base::unknown_keys_throw_with_table_message()
{
    QFETCH(int, op);
    QFETCH(QString, message);
    d_wtp w;
    const QString x = QStringLiteral("x");
    try {
        switch (op) {
        case 0: w.get(x); break;
        case 1: w.get_double(x); break;
        case 2: w.getC(x); break;
        default: w.set(x, 1); break;
        }
        QFAIL("no exception");
    } catch (const mdl_exception& e) {
        QCOMPARE(e.message(), message);
    }
}

void tst_mdl_base::failed_set_leaves_record_unchanged()
{
    d_option o;
    // Setting a key is case-sensitive, unlike keys_except: "Key" throws, and neither the values
    // nor the key list change.
    o.set(QStringLiteral("key"), QStringLiteral("k"));
    const QByteArray before = o.serialize();
    QVERIFY_EXCEPTION_THROWN(o.set(QStringLiteral("Key"), QStringLiteral("other")), mdl_exception);
    QCOMPARE(o.serialize(), before);
    QCOMPARE(o.keys(), (QStringList{QStringLiteral("key"), QStringLiteral("value")}));
}

void tst_mdl_base::keys_except_ignores_case_and_unknown_entries()
{
    // Exclusion entries match keys ignoring case, and entries that name no key are skipped, so
    // "nothing" leaves the full key list.
    d_unit u;
    QCOMPARE(u.keys_except({QStringLiteral("ID")}), QStringList{QStringLiteral("name")});
    QCOMPARE(u.keys_except({QStringLiteral("nothing")}), u.keys());
}

void tst_mdl_base::json_round_trip_keeps_values()
{
    d_measurement m;
    m.set(QStringLiteral("measurement_id"), 42);
    m.set(QStringLiteral("timestamp"), qint64(4102444800LL)); // beyond 32 bits
    m.set(QStringLiteral("value"), 7.25);
    m.set(QStringLiteral("comment_text"), QStringLiteral("pH \"ok\"; 'ü'"));

    // true produces compact single-line JSON, and false produces indented JSON with line feeds.
    const QByteArray compact = m.serialize(true);
    QVERIFY(!compact.contains('\n'));
    QVERIFY(m.serialize(false).contains('\n'));

    d_measurement back;
    back.deserialize(&compact);
    QCOMPARE(back.get_int(QStringLiteral("measurement_id")), 42);
    QCOMPARE(back.get_int64(QStringLiteral("timestamp")), qint64(4102444800LL));
    QCOMPARE(back.get_double(QStringLiteral("value")), 7.25);
    QCOMPARE(back.get_string(QStringLiteral("comment_text")), QStringLiteral("pH \"ok\"; 'ü'"));
    // A key that was never set deserializes back as null, not as a zero value.
    QVERIFY(back.get(QStringLiteral("account_id")).isNull());
    // Serializing again gives the same bytes, so no value changed type on the way through.
    QCOMPARE(back.serialize(true), compact);

    // a fresh record: 17 keys, all null, typed reads give zero values
    const QJsonObject fresh = d_measurement().serializeToJsonObject();
    QCOMPARE(fresh.size(), 17);
    for (const QString& k : fresh.keys()) {
        QVERIFY2(fresh.value(k).isNull(), qPrintable(k));
        QCOMPARE(d_measurement().get_int(k), 0);
        QCOMPARE(d_measurement().get_double(k), 0.0);
        QCOMPARE(d_measurement().get_string(k), QString());
    }
}

void tst_mdl_base::variant_map_round_trip_keeps_types()
{
    // fromVariantMap stores each QVariant as given: a qint64 stays LongLong, and a double put in
    // its place is stored as Double.
    QVariantMap map{{QStringLiteral("key"), QStringLiteral("k")}, {QStringLiteral("value"), qint64(1) << 40}};
    d_option o;
    o.fromVariantMap(map);
    QCOMPARE(o.get(QStringLiteral("value")).userType(), int(QMetaType::LongLong));
    QCOMPARE(o.get_int64(QStringLiteral("value")), qint64(1) << 40);

    map.insert(QStringLiteral("value"), 2.5);
    o.fromVariantMap(map);
    QCOMPARE(o.get(QStringLiteral("value")).userType(), int(QMetaType::Double));

    // A third key against the record's two makes the counts differ, which fails with the
    // QVariantMap message.
    map.insert(QStringLiteral("extra"), 1);
    try {
        o.fromVariantMap(map);
        QFAIL("no exception");
    } catch (const mdl_exception& e) {
        QCOMPARE(e.message(), QStringLiteral("QVariantMap Parse Error: field count does not match"));
    }
}

void tst_mdl_base::json_input_errors_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");
    // Text that does not parse gives the bare "JSON Parse Error". An array, one key too few or one
    // key too many all fail the count check instead.
    QTest::newRow("not json") << QByteArray("{\"key\":") << "JSON Parse Error";
    QTest::newRow("array, not object") << QByteArray("[1,2]") << "JSON Parse Error: field count does not match";
    QTest::newRow("missing key") << QByteArray("{\"key\":\"a\"}") << "JSON Parse Error: field count does not match";
    QTest::newRow("extra key") << QByteArray("{\"key\":\"a\",\"value\":1,\"x\":2}")
                               << "JSON Parse Error: field count does not match";
}

void tst_mdl_base::json_input_errors()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    d_option o;
    o.set(QStringLiteral("key"), QStringLiteral("keep"));
    try {
        o.deserialize(&json);
        QFAIL("no exception");
    } catch (const mdl_exception& e) {
        QCOMPARE(e.message(), message);
    }
    // In every row the value set before the call survives, so each of these failures happens
    // before any field is written.
    QCOMPARE(o.get_string(QStringLiteral("key")), QStringLiteral("keep"));
}

void tst_mdl_base::json_unknown_key_writes_earlier_keys_then_fails()
{
    d_account a;
    QJsonObject obj = a.serializeToJsonObject();
    // Removing zipcode and adding stret keeps the key count right, so the count check passes. Keys
    // are then written in QJsonObject's sorted order until stret throws.
    obj.remove(QStringLiteral("zipcode"));
    obj.insert(QStringLiteral("surname"), QStringLiteral("Meier"));
    obj.insert(QStringLiteral("account_id"), 7);
    obj.insert(QStringLiteral("stret"), QStringLiteral("x")); // sorts between street and surname
    try {
        a.fromJsonObject(obj);
        QFAIL("no exception");
    } catch (const mdl_exception& e) {
        QCOMPARE(e.message(), QStringLiteral("accountsSET unknown key stret"));
    }
    QCOMPARE(a.get_int(QStringLiteral("account_id")), 7);    // sorts before "stret": written
    QVERIFY(a.get(QStringLiteral("surname")).isNull());       // sorts after "stret": untouched
}

void tst_mdl_base::is_equal_to_rules()
{
    d_option a, b;
    a.set(QStringLiteral("key"), QStringLiteral("k"));
    b.set(QStringLiteral("key"), QStringLiteral("k"));
    a.set(QStringLiteral("value"), 1);
    b.set(QStringLiteral("value"), 2);
    // is_equal_to compares only the listed keys, so an empty list always counts as equal.
    // is_equal_to_ex compares every key except those listed, matching them ignoring case.
    QVERIFY(a.is_equal_to(&b, {}));
    QVERIFY(a.is_equal_to(&b, {QStringLiteral("key")}));
    QVERIFY(!a.is_equal_to(&b, {QStringLiteral("key"), QStringLiteral("value")}));
    QVERIFY(a.is_equal_to_ex(&b, {QStringLiteral("VALUE")}));

    d_unit u;
    u.set(QStringLiteral("name"), QStringLiteral("mg/l"));
    try {
        // The other record is read by each listed key, so a key the option record lacks throws,
        // and the message names the options table.
        u.is_equal_to(&a, {QStringLiteral("name")});
        QFAIL("no exception");
    } catch (const mdl_exception& e) {
        QCOMPARE(e.message(), QStringLiteral("options: GET unknown key name"));
    }
}

void tst_mdl_base::from_sql_checks_field_count()
{
    QSqlQuery q(m_db);
    // Three columns against two keys throws before anything is written, so key keeps "before".
    // serialize_from_qry applies the same count check.
    QVERIFY(q.exec(QStringLiteral("SELECT 'k' AS key, 'v' AS value, 3 AS extra")));
    QVERIFY(q.next());
    d_option o;
    o.set(QStringLiteral("key"), QStringLiteral("before"));
    try {
        o.fromSQL(q);
        QFAIL("no exception");
    } catch (const mdl_exception& e) {
        QCOMPARE(e.message(), QStringLiteral("mdl_base fromSQL() field count mismatch"));
    }
    QCOMPARE(o.get_string(QStringLiteral("key")), QStringLiteral("before"));
    QVERIFY_EXCEPTION_THROWN(o.serialize_from_qry(q), mdl_exception);

    // equal counts, field names matched ignoring case, a misnamed field leaves null
    QVERIFY(q.exec(QStringLiteral("SELECT 'k' AS KEY, 'v' AS valu")));
    QVERIFY(q.next());
    o.fromSQL(q);
    QCOMPARE(o.get_string(QStringLiteral("key")), QStringLiteral("k"));
    QVERIFY(o.get(QStringLiteral("value")).isNull());

    // the row as JSON: a NULL field is JSON null, an empty text stays a text
    QVERIFY(q.exec(QStringLiteral("SELECT NULL AS key, '' AS value")));
    QVERIFY(q.next());
    const QJsonObject row = o.serialize_from_qry(q);
    QVERIFY(row.value(QStringLiteral("key")).isNull());
    QCOMPARE(row.value(QStringLiteral("value")), QJsonValue(QString()));
    QVERIFY(row.value(QStringLiteral("value")).isString());
}

void tst_mdl_base::from_sql_partial_fills_known_and_nulls_missing()
{
    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("SELECT 12 AS id, 'mg/l' AS name, 3 AS extra")));
    QVERIFY(q.next());
    d_unit u;
    // fromSQL_partial skips the count check: extra columns are ignored, and a key missing from the
    // row becomes null.
    u.fromSQL_partial(q);
    QCOMPARE(u.get_int(QStringLiteral("id")), 12);
    QCOMPARE(u.get_string(QStringLiteral("name")), QStringLiteral("mg/l"));

    QVERIFY(q.exec(QStringLiteral("SELECT 13 AS id")));
    QVERIFY(q.next());
    u.fromSQL_partial(q);
    QCOMPARE(u.get_int(QStringLiteral("id")), 13);
    // The missing name column wipes the "mg/l" read from the previous row.
    QVERIFY(u.get(QStringLiteral("name")).isNull());
}

// Many rows of one query read by positions resolved once: each row lands in
// its own record (copies of one prototype never write into it), a column the
// result lacks reads as null, and a column list of another record is refused.
void tst_mdl_base::rows_read_by_resolved_columns()
{
    QSqlQuery q(m_db);
    // Forward-only reading is enough because the column positions are resolved from q.record()
    // once, before any row is read.
    q.setForwardOnly(true);
    QVERIFY(q.exec(QStringLiteral("SELECT 'v1' AS value, 7 AS extra, 'k1' AS KEY "
                                  "UNION ALL SELECT 'v2', 8, 'k2'")));
    const d_option prototype;
    // Each key, in key order, is mapped to its index in the result, matching names ignoring case.
    // KEY at index 2 counts as key, and extra is never used.
    const QVector<int> columns = prototype.sql_columns(q.record());
    QCOMPARE(columns, (QVector<int>{2, 0})); // fields in order: key, value

    QList<d_option> rows;
    while (q.next()) {
        d_option o(prototype);
        o.fromSQL_columns(q, columns);
        rows << o;
    }
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].get_string(QStringLiteral("key")), QStringLiteral("k1"));
    QCOMPARE(rows[0].get_string(QStringLiteral("value")), QStringLiteral("v1"));
    QCOMPARE(rows[1].get_string(QStringLiteral("key")), QStringLiteral("k2"));
    QCOMPARE(rows[1].get_string(QStringLiteral("value")), QStringLiteral("v2"));
    // The prototype's key still holds the null marker after both rows, so each copy wrote to its
    // own storage.
    QCOMPARE(prototype.getC(QStringLiteral("key")).userType(), int(QMetaType::Nullptr));

    QVERIFY(q.exec(QStringLiteral("SELECT 'k3' AS key")));
    const QVector<int> partial = prototype.sql_columns(q.record());
    QVERIFY(q.next());
    d_option o(prototype);
    o.set(QStringLiteral("value"), QStringLiteral("before"));
    // value is absent from this result, so it is overwritten with null instead of keeping
    // "before".
    o.fromSQL_columns(q, partial);
    QCOMPARE(o.get_string(QStringLiteral("key")), QStringLiteral("k3"));
    QCOMPARE(o.getC(QStringLiteral("value")).userType(), int(QMetaType::Nullptr));

    d_unit u;
    u.set(QStringLiteral("name"), QStringLiteral("before"));
    // A one-entry list against d_unit's two keys throws, and name keeps its earlier value.
    QVERIFY_EXCEPTION_THROWN(u.fromSQL_columns(q, QVector<int>{0}), mdl_exception);
    QCOMPARE(u.get_string(QStringLiteral("name")), QStringLiteral("before"));
}

void tst_mdl_base::hostile_values_are_bound_not_spliced()
{
    QSqlQuery q(m_db);
    // Values go through addBindValue in keys() order, which matches the insert's column order. The
    // quote, semicolon and comment marker therefore stay data, and the table still existing at the
    // end shows that none of it ran as SQL.
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE options (key TEXT PRIMARY KEY, value TEXT NOT NULL)")));
    const QString hostile = QStringLiteral("x'); DROP TABLE options; -- \"");

    d_option o;
    o.set(QStringLiteral("key"), hostile);
    o.set(QStringLiteral("value"), hostile + hostile);
    QVERIFY(q.prepare(o.sql_insert_str()));
    for (const QString& k : o.keys())
        q.addBindValue(o.get(k));
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));

    // The where value becomes a placeholder, so the key is bound again rather than written into
    // the statement text.
    QVERIFY(q.prepare(o.sql_select_str(false, {}, QString(), true, {{QStringLiteral("key"), hostile}})));
    q.addBindValue(hostile);
    QVERIFY(q.exec());
    QVERIFY(q.next());
    d_option back;
    back.fromSQL(q);
    QCOMPARE(back.get_string(QStringLiteral("key")), hostile);
    QCOMPARE(back.get_string(QStringLiteral("value")), hostile + hostile);
    QVERIFY(m_db.tables().contains(QStringLiteral("options")));
}

void tst_mdl_base::exception_keeps_private_copy()
{
    QString text = QStringLiteral("abc");
    // The message must stay as it was at construction even after the caller's string is changed.
    mdl_exception e(text);
    text[0] = QLatin1Char('z');
    QCOMPARE(e.message(), QStringLiteral("abc"));
}

void tst_mdl_base::short_write_keeps_old_file()
{
    // The first file holds a 4000-character value, under the 6000-byte limit; the 8000-character
    // value exceeds it, so the second write fails. The file must then hold the complete earlier
    // JSON, and the directory no other file, hidden ones included. A failed write therefore
    // neither truncates the target nor leaves a partial file behind.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.json"));
    d_option o;
    o.set(QStringLiteral("key"), QStringLiteral("k"));
    o.set(QStringLiteral("value"), QString(4000, QLatin1Char('v')));
    o.serializeToFile(path, true);
    const QByteArray whole = o.serialize(true);

    o.set(QStringLiteral("value"), QString(8000, QLatin1Char('w')));
    {
        // The limit is scoped so that it is gone before the file is read back.
        filesizelimit limit(6000);
        QVERIFY(limit.isValid());
        QVERIFY_EXCEPTION_THROWN(o.serializeToFile(path, true), mdl_exception);
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), whole);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("record.json")});
}


using record_write = std::function<void(d_option&, QSqlDatabase&)>;
// Lets a std::function serve as a QTest data column.
Q_DECLARE_METATYPE(record_write)

void tst_mdl_base::writes_leave_copies_unchanged_data()
{
    // Each row writes the record through a different path, and every path must leave other copies
    // untouched.
    QTest::addColumn<record_write>("write");

    QTest::newRow("set") << record_write([](d_option& o, QSqlDatabase&) {
        o.set(QStringLiteral("value"), QStringLiteral("written"));
    });
    QTest::newRow("query row by columns") << record_write([](d_option& o, QSqlDatabase& db) {
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT 'k' AS key, 'written' AS value")) && q.next());
        o.fromSQL_columns(q, o.sql_columns(q.record()));
    });
    QTest::newRow("query row") << record_write([](d_option& o, QSqlDatabase& db) {
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("SELECT 'k' AS key, 'written' AS value")) && q.next());
        o.fromSQL(q);
    });
    QTest::newRow("json") << record_write([](d_option& o, QSqlDatabase&) {
        o.fromJsonObject(QJsonObject{{QStringLiteral("key"), QStringLiteral("k")},
                                     {QStringLiteral("value"), QStringLiteral("written")}});
    });
    QTest::newRow("variant map") << record_write([](d_option& o, QSqlDatabase&) {
        o.fromVariantMap({{QStringLiteral("key"), QStringLiteral("k")},
                          {QStringLiteral("value"), QStringLiteral("written")}});
    });
    // Writing through get_fields() must change only this record, so handing out mutable storage
    // has to separate it from its copies first.
    QTest::newRow("column storage") << record_write([](d_option& o, QSqlDatabase&) {
        mdl_fields* f = o.get_fields();
        for (auto it = f->begin(); it != f->end(); ++it)
            it.value() = QStringLiteral("written");
    });
    QTest::newRow("detached, then set") << record_write([](d_option& o, QSqlDatabase&) {
        o.detach_data();
        o.set(QStringLiteral("value"), QStringLiteral("written"));
    });
}

// Copies share their values until a write; whichever side writes, by whatever
// operation, the other keeps what it had.
void tst_mdl_base::writes_leave_copies_unchanged()
{
    QFETCH(record_write, write);
    d_option source;
    source.set(QStringLiteral("key"), QStringLiteral("k"));
    source.set(QStringLiteral("value"), QStringLiteral("original"));

    d_option copy(source);
    // Equal addresses show that a fresh copy shares storage with its source before any write.
    QCOMPARE(&copy.getC(QStringLiteral("value")), &source.getC(QStringLiteral("value")));
    write(copy, m_db);
    QCOMPARE(copy.get_string(QStringLiteral("value")), QStringLiteral("written"));
    QCOMPARE(source.get_string(QStringLiteral("value")), QStringLiteral("original"));

    // The same write applied to the source, with a copy taken first, must leave that copy alone.
    d_option other(source);
    write(source, m_db);
    QCOMPARE(other.get_string(QStringLiteral("value")), QStringLiteral("original"));
    QCOMPARE(source.get_string(QStringLiteral("value")), QStringLiteral("written"));

    // a detached copy holds storage of its own at once
    d_option detached(other);
    detached.detach_data();
    // Different addresses but equal contents: detaching copies the values into new storage.
    QVERIFY(&detached.getC(QStringLiteral("value")) != &other.getC(QStringLiteral("value")));
    QCOMPARE(*detached.get_fields(), *other.get_fields());
}

// Copies handed to other threads are written there while this thread reads
// and copies the source: nobody sees another's writes.
void tst_mdl_base::copies_written_on_other_threads_leave_the_source()
{
    d_measurement source;
    source.set(QStringLiteral("value"), 7.2);
    source.set(QStringLiteral("device_serial"), QStringLiteral("VX0000000000000001"));
    const int rounds = 2000;
    std::vector<std::unique_ptr<QThread>> threads;
    QAtomicInt wrong;
    for (int t = 0; t < 3; ++t) {
        // All copies are made on this thread before any thread starts. Each thread then writes
        // only its own 2000 copies while this thread keeps copying and reading the source, so the
        // shared-storage bookkeeping runs on four threads at once.
        auto copies = std::make_shared<QList<d_measurement>>();
        for (int i = 0; i < rounds; ++i)
            copies->append(source);
        threads.emplace_back(QThread::create([copies, t, &wrong] {
            for (d_measurement& c : *copies) {
                c.set(QStringLiteral("value"), double(t));
                c.set(QStringLiteral("device_serial"), QString::number(t));
                // Each thread checks that its own write landed. The main loop checks that the
                // source never sees a thread's value.
                if (c.get_double(QStringLiteral("value")) != double(t))
                    wrong.ref();
            }
        }));
    }
    for (auto& thread : threads)
        thread->start();
    for (int i = 0; i < rounds; ++i) {
        d_measurement read(source);
        if (read.get_double(QStringLiteral("value")) != 7.2
            || read.get_string(QStringLiteral("device_serial")) != QStringLiteral("VX0000000000000001"))
            wrong.ref();
    }
    for (auto& thread : threads)
        QVERIFY(thread->wait(30000));
    QCOMPARE(wrong.loadRelaxed(), 0);
    QCOMPARE(source.get_double(QStringLiteral("value")), 7.2);
}

QTEST_GUILESS_MAIN(tst_mdl_base)
#include "tst_mdl_base.moc"
