/*
 * Checks the record classes of both databases against their tables. For each class it checks the
 * table name and the exact key list, checks that every value starts null, and checks that an
 * unknown key throws an mdl_exception naming the table. Further tests cover the step-list fields
 * of d_vx1state, which start as empty maps. They also cover the two classes whose tables have no
 * id column, and the plain int round trip of the device-type helpers.
 */
#include "chemdb/d_ci18n.h"
#include "chemdb/d_conversion.h"
#include "chemdb/d_group.h"
#include "chemdb/d_language.h"
#include "chemdb/d_parameter.h"
#include "chemdb/d_scenario.h"
#include "chemdb/d_text_template.h"
#include "chemdb/d_unit.h"
#include "chemdb/d_vx1state.h"
#include "model/mdl_exception.h"
#include "userdb/d_account.h"
#include "userdb/d_cloudshare.h"
#include "userdb/d_measurement.h"
#include "userdb/d_option.h"
#include "userdb/d_wtp.h"
#include "userdb/device_type.h"

#include <QtTest>

#include <functional>
#include <memory>

using record_factory = std::function<mdl_base*()>;
// Registers the factory type with Qt's meta-type system so that it can be used as a QTest data
// column.
Q_DECLARE_METATYPE(record_factory)

template <typename T>
record_factory make() { return [] { return new T(); }; }

// Every record class carries exactly its table's columns, all null, in map order.
class tst_records : public QObject
{
    Q_OBJECT

private slots:
    void columns_data();
    void columns();
    void step_record_lists_start_as_empty_maps();
    void records_without_id_column();
    void device_type_passes_values_through();
};

// Each row names the record class, its table, and its columns as one space-separated string in
// alphabetical order, which is the order keys() returns them in.
void tst_records::columns_data()
{
    QTest::addColumn<record_factory>("factory");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("columns");

    QTest::newRow("d_language") << make<d_language>() << "languages" << "code id name_english name_local";
    QTest::newRow("d_ci18n") << make<d_ci18n>() << "ci18n" << "i18n language_id model_id type_id";
    QTest::newRow("d_conversion") << make<d_conversion>() << "conversions" << "factor from_id offset to_id";
    QTest::newRow("d_unit") << make<d_unit>() << "units" << "id name";
    QTest::newRow("d_scenario") << make<d_scenario>() << "scenarios"
                                << "device_internal_id device_type group_id id name_internal parameter_id";
    QTest::newRow("d_text_template") << make<d_text_template>() << "text_templates" << "id numsubstrings";
    QTest::newRow("d_group") << make<d_group>() << "groups" << "id name_internal";
    QTest::newRow("d_parameter") << make<d_parameter>() << "parameters"
                                 << "id limit_max limit_min name_long name_short resolution unit_id";
    QTest::newRow("d_account") << make<d_account>() << "accounts"
        << "account_id canton city country customerid delete_state email fax forename gps notes phone1 phone2 "
           "pooltext revision_comment revision_id revision_time street surname sync_state volume zipcode";
    QTest::newRow("d_measurement") << make<d_measurement>() << "measurements"
        << "account_id comment_text delete_state device_serial device_type idealrange_high idealrange_low "
           "measurement_id operator_name parameter_id revision_comment revision_id revision_time scenario_id "
           "sync_state timestamp value";
    QTest::newRow("d_wtp") << make<d_wtp>() << "wtp"
        << "delete_state group_id product_amount product_change product_change_amount product_change_unit "
           "product_effect product_name product_type revision_comment revision_id revision_time sync_state "
           "unit_id wtp_id";
    QTest::newRow("d_option") << make<d_option>() << "options" << "key value";
    QTest::newRow("d_cloudshare") << make<d_cloudshare>() << "cloudshares" << "access_level sharetype username";
}

void tst_records::columns()
{
    QFETCH(record_factory, factory);
    QFETCH(QString, table);
    QFETCH(QString, columns);
    // Owns the record, so it is freed even when a QCOMPARE returns early from the test.
    std::unique_ptr<mdl_base> r(factory());
    QCOMPARE(r->get_table_name(), table);
    // Splits on single spaces, so a doubled space in a row would add an empty key and fail the
    // comparison. Example: the "d_unit" row gives {"id", "name"}.
    QCOMPARE(r->keys(), columns.split(QLatin1Char(' ')));
    // A fresh record holds null for every column, and the typed getters turn null into 0, 0.0 and
    // an empty string.
    for (const QString& k : r->keys()) {
        QVERIFY2(r->get(k).isNull(), qPrintable(k));
        QCOMPARE(r->get_int(k), 0);
        QCOMPARE(r->get_double(k), 0.0);
        QCOMPARE(r->get_string(k), QString());
    }
    // get must throw for a key outside the table. Reaching QFAIL means no exception came.
    try {
        r->get(QStringLiteral("no_such_column"));
        QFAIL("no exception");
    } catch (const mdl_exception& e) {
        // The message has the form "<table>: GET unknown key <key>", for example "languages: GET
        // unknown key no_such_column".
        QCOMPARE(e.message(), table + QStringLiteral(": GET unknown key no_such_column"));
    }
}

void tst_records::step_record_lists_start_as_empty_maps()
{
    d_vx1state s;
    QCOMPARE(s.keys(), QString("addresses coefficients function parameter_id position scenario_id sensor_rev "
                               "substrings text_template_id").split(QLatin1Char(' ')));
    // The three list fields are checked to hold an empty QVariantMap rather than null, unlike the
    // other fields such as function.
    for (const char* list : {"addresses", "coefficients", "substrings"}) {
        const QVariant v = s.get(QString::fromLatin1(list));
        QCOMPARE(v.userType(), int(QMetaType::QVariantMap));
        QVERIFY(v.toMap().isEmpty());
    }
    QVERIFY(s.get(QStringLiteral("function")).isNull());
}

void tst_records::records_without_id_column()
{
    // Each record is handed to a unique_ptr as its iteration begins.
    for (mdl_base* r : std::initializer_list<mdl_base*>{new d_ci18n, new d_conversion}) {
        std::unique_ptr<mdl_base> owner(r);
        // Three commas in the select string mean four columns, which matches the four keys each of
        // these two classes has, none of them id.
        QCOMPARE(r->sql_select_str().count(QLatin1Char(',')), 3);
        // With true, the select string starts with an id column ahead of the record's own columns.
        QVERIFY(r->sql_select_str(true).startsWith(QStringLiteral("SELECT id, ")));
        // Because id is not a key of these records, get treats it like any unknown key and throws.
        QVERIFY_EXCEPTION_THROWN(r->get(QStringLiteral("id")), mdl_exception);
    }
}

void tst_records::device_type_passes_values_through()
{
    // int_to_devt and devt_to_int pass the number through unchanged, and devt_vexamet converts to
    // 1.
    QCOMPARE(int(int_to_devt(5)), 5);
    QCOMPARE(devt_to_int(devt_vexamet), 1);
    QCOMPARE(devt_to_int(int_to_devt(2)), 2);
}

QTEST_GUILESS_MAIN(tst_records)
#include "tst_records.moc"
