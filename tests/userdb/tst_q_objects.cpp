// Screen-side objects: reading records, writing new records and revisions, and
// the data copy that turns every stored revision into the current objects.
#include "support/udbworkerfixture.h"

#include "model/mdl_exception.h"
#include "userdb/d_account.h"
#include "userdb/d_cloudshare.h"
#include "userdb/d_measurement.h"
#include "userdb/d_wtp.h"
#include "userdb/q_account.h"
#include "userdb/q_cloudshare.h"
#include "userdb/q_measurement.h"
#include "userdb/q_wtp.h"
#include "userdb/udb_exception.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbenums.h"
#include "userdb/udbqdata.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

using namespace udbrecords;

// Data slots pair with their test slots, and QtTest runs the test slots in declaration order.
class tst_q_objects : public QObject
{
    Q_OBJECT

private slots:
    void writers_set_revision_time_and_trimmed_texts_data();
    void writers_set_revision_time_and_trimmed_texts();
    void empty_account_writes_complete_record();
    void column_types_of_written_records();
    void revision_time_keeps_64_bits_data();
    void revision_time_keeps_64_bits();
    void get_without_record_and_unknown_key();
    void timestamp_dt_is_local_epoch();
    void records_of_another_layout_read_by_their_own_columns();

    void newest_revision_wins_and_deleted_hides();
    void account_lists_its_current_measurements();
    void equal_revisions_first_wins();
    void partial_rebuild_touches_named_lists_only();
    void refresh_gives_what_a_rebuild_gives();
    void refresh_rebuilds_only_touched_objects();
    void one_commit_of_many_changes_data();
    void one_commit_of_many_changes();
    void cloudshares_unfiltered_and_null_container();
};

// Rows cover two paths. A new entity is written as revision 1, while a revision from the source
// record (revision 4) is written as 4 + 1 = 5.
void tst_q_objects::writers_set_revision_time_and_trimmed_texts_data()
{
    QTest::addColumn<bool>("revision");
    QTest::addColumn<int>("expected_revision");
    QTest::newRow("new entity") << false << 1;
    QTest::newRow("next revision") << true << 5;
}

void tst_q_objects::writers_set_revision_time_and_trimmed_texts()
{
    QFETCH(bool, revision);
    QFETCH(int, expected_revision);
    // The helper's arguments are account id 9 and revision 4. The object is built on that record
    // with an empty second argument.
    std::unique_ptr<d_account> src(account(9, 4, QStringLiteral("Anna"), QStringLiteral("Smith")));
    q_account a(src.get(), {});
    a.set_surname(QStringLiteral("  Smith \t"));
    a.set_revision_comment(QStringLiteral(" edited "));
    // This set time is not what gets written. The writers stamp the current clock, which the
    // before/after bracket checks, while the object keeps 12345.
    a.set_revision_time(12345);

    const qint64 before = QDateTime::currentSecsSinceEpoch();
    d_account out;
    revision ? a.d_create_revision(&out) : a.d_create_new(&out);
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    QCOMPARE(out.get_int(QStringLiteral("revision_id")), expected_revision);
    QCOMPARE(out.get_int(QStringLiteral("account_id")), 9);
    const qint64 written = out.get_int64(QStringLiteral("revision_time"));
    QVERIFY(written >= before && written <= after);
    // Writers trim leading and trailing whitespace, tab included, but only in the output record.
    // The object's own surname keeps its spaces.
    QCOMPARE(out.get_string(QStringLiteral("surname")), QStringLiteral("Smith"));
    QCOMPARE(out.get_string(QStringLiteral("revision_comment")), QStringLiteral("edited"));
    // the object itself is unchanged
    QCOMPARE(a.get_surname(), QStringLiteral("  Smith \t"));
    QCOMPARE(a.get_revision_id(), 4);
    QCOMPARE(a.get_revision_time(), qint64(12345));
}

// A default-constructed account must write a record in which every key holds a typed, non-null
// value. Its strings are empty but not null.
void tst_q_objects::empty_account_writes_complete_record()
{
    q_account a;
    QVERIFY(!a.get_surname().isNull());
    d_account out;
    a.d_create_new(&out);
    for (const QString& key : out.keys())
        QVERIFY2(!out.get(key).isNull() && out.get(key).userType() != QMetaType::Nullptr, qPrintable(key));
    QCOMPARE(out.get_int(QStringLiteral("account_id")), 0);
    QCOMPARE(out.get_int(QStringLiteral("revision_id")), 1);
    QCOMPARE(out.get_double(QStringLiteral("volume")), 0.0);
    QCOMPARE(out.get_string(QStringLiteral("forename")), QString());
    // Passing nullptr as the output must simply do nothing; the test fails if it throws.
    a.d_create_new(nullptr); // ignored
}

void tst_q_objects::column_types_of_written_records()
{
    q_measurement m;
    // 5000000000 does not fit in a 32-bit int, so the written timestamp must be a LongLong to keep
    // its value.
    m.set_timestamp(Q_INT64_C(5000000000));
    m.set_value(7.25);
    m.set_device_serial(QStringLiteral("manual"));
    d_measurement out;
    m.d_create_new(&out);
    QCOMPARE(out.get(QStringLiteral("measurement_id")).userType(), int(QMetaType::Int));
    QCOMPARE(out.get(QStringLiteral("revision_time")).userType(), int(QMetaType::LongLong));
    QCOMPARE(out.get(QStringLiteral("timestamp")).userType(), int(QMetaType::LongLong));
    QCOMPARE(out.get(QStringLiteral("timestamp")).toLongLong(), Q_INT64_C(5000000000));
    QCOMPARE(out.get(QStringLiteral("value")).userType(), int(QMetaType::Double));
    QCOMPARE(out.get(QStringLiteral("device_serial")).userType(), int(QMetaType::QString));

    q_wtp w;
    w.set_product_name(QStringLiteral(" pH minus "));
    // The source revision 2 becomes revision 3 in the written record, and the product name is
    // trimmed the same way the account texts are.
    w.set_revision_id(2);
    d_wtp wout;
    w.d_create_revision(&wout);
    QCOMPARE(wout.get_int(QStringLiteral("revision_id")), 3);
    QCOMPARE(wout.get_string(QStringLiteral("product_name")), QStringLiteral("pH minus"));
    QCOMPARE(wout.get(QStringLiteral("product_change_unit")).userType(), int(QMetaType::Int));
}

void tst_q_objects::revision_time_keeps_64_bits_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("account") << "account";
    QTest::newRow("measurement") << "measurement";
    QTest::newRow("wtp") << "wtp";
}

// 4102444800 is larger than 2147483647, so any 32-bit read of revision_time would lose it. Each
// object type must return the value unchanged.
void tst_q_objects::revision_time_keeps_64_bits()
{
    QFETCH(QString, kind);
    const qint64 after_2038 = Q_INT64_C(4102444800); // 2100-01-01
    qint64 read = 0;
    if (kind == QLatin1String("account")) {
        d_account r;
        r.set(QStringLiteral("revision_time"), after_2038);
        read = q_account(&r, {}).get_revision_time();
    } else if (kind == QLatin1String("measurement")) {
        d_measurement r;
        r.set(QStringLiteral("revision_time"), after_2038);
        read = q_measurement(&r).get_revision_time();
    } else {
        d_wtp r;
        r.set(QStringLiteral("revision_time"), after_2038);
        read = q_wtp(&r).get_revision_time();
    }
    QCOMPARE(read, after_2038);
}

void tst_q_objects::get_without_record_and_unknown_key()
{
    // Without a record, a known key reads as a null QVariant and an unknown key gives a
    // Nullptr-typed value. With a record, an unknown key throws mdl_exception instead.
    q_measurement empty;
    QVERIFY(empty.get(QStringLiteral("value")).isNull());
    QCOMPARE(empty.get(QStringLiteral("nonsense")).userType(), int(QMetaType::Nullptr));

    std::unique_ptr<d_measurement> r(measurement(3, 1, 1));
    q_measurement m(r.get());
    QCOMPARE(m.get(QStringLiteral("measurement_id")).toInt(), 3);
    QVERIFY_EXCEPTION_THROWN(m.get(QStringLiteral("nonsense")), mdl_exception);
    QString copy;
    // The helper's record leaves operator_name empty, so cpstr copies an empty string.
    m.cpstr(QStringLiteral("operator_name"), &copy);
    QCOMPARE(copy, QString());
}

void tst_q_objects::timestamp_dt_is_local_epoch()
{
    // The default timestamp is 0. It must come back as a local-time QDateTime equal to the epoch
    // in UTC.
    q_measurement m;
    const QDateTime dt = m.get_timestamp_dt();
    QCOMPARE(dt.timeSpec(), Qt::LocalTime);
    QCOMPARE(dt.toUTC(), QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
}

namespace {

// Lists the ids of the current accounts in the order the container gives them.
QList<int> account_ids(const udbqdata& q)
{
    QList<int> ids;
    for (q_account* a : q.get_accounts())
        ids << a->get_account_id();
    return ids;
}

QList<int> measurement_ids(const QList<q_measurement*>& list)
{
    QList<int> ids;
    for (q_measurement* m : list)
        ids << m->get_measurement_id();
    return ids;
}

} // namespace

// Objects find each column's place once per layout: records whose layout has
// one more column (every place moved on by one) must still read as themselves,
// in whatever order the two kinds are built, and so must the index by time.
void tst_q_objects::records_of_another_layout_read_by_their_own_columns()
{
    // The helper's arguments are measurement id, revision, account, timestamp and scenario. The
    // plain record keeps the helper's default value of 7.2.
    std::unique_ptr<d_measurement> plain(measurement(1, 1, 1, 1600000001, 421));
    std::unique_ptr<d_measurement> wider(measurement(2, 3, 4, 1600000002, 422));
    // Inserting a key ahead of every column shifts all later places by one. A cached place taken
    // from the other layout would read a neighbouring column.
    wider->get_fields()->insert(QStringLiteral("a_extra"), 99); // sorts before every column
    wider->set(QStringLiteral("value"), 8.5);
    wider->set(QStringLiteral("operator_name"), QStringLiteral("Eve"));
    // The second round reads with whatever places the first round cached. It must still give each
    // record its own values.
    for (int round = 0; round < 2; ++round) {
        const q_measurement a(plain.get());
        const q_measurement b(wider.get());
        QCOMPARE(a.get_measurement_id(), 1);
        QCOMPARE(a.get_timestamp(), Q_INT64_C(1600000001));
        QCOMPARE(a.get_scenario_id(), 421);
        QCOMPARE(a.get_value(), 7.2);
        QCOMPARE(a.get_operator_name(), QString());
        QCOMPARE(b.get_measurement_id(), 2);
        QCOMPARE(b.get_revision_id(), 3);
        QCOMPARE(b.get_account_id(), 4);
        QCOMPARE(b.get_timestamp(), Q_INT64_C(1600000002));
        QCOMPARE(b.get_scenario_id(), 422);
        QCOMPARE(b.get_value(), 8.5);
        QCOMPARE(b.get_operator_name(), QStringLiteral("Eve"));
    }

    // The container takes ownership of both records. Each time look-up must then return only the
    // record with that exact timestamp.
    udbcontainer c;
    c.mdl_measurements << plain.release() << wider.release();
    udbqdata q(&c);
    QCOMPARE(measurement_ids(q.measurements_at(1600000002)), QList<int>{2});
    QCOMPARE(measurement_ids(q.measurements_at(1600000001)), QList<int>{1});
}

void tst_q_objects::newest_revision_wins_and_deleted_hides()
{
    udbcontainer c;
    // account 1: renamed in revision 2
    c.mdl_accounts << account(1, 1, QStringLiteral("a"), QStringLiteral("old"))
                   << account(1, 2, QStringLiteral("a"), QStringLiteral("new"));
    // account 2: deleted in revision 2 (delete_state 1)
    c.mdl_accounts << account(2, 1, QStringLiteral("b"), QStringLiteral("b"))
                   << account(2, 2, QStringLiteral("b"), QStringLiteral("b"), 1);
    // account 3: deleted, then brought back
    c.mdl_accounts << account(3, 1, QStringLiteral("c"), QStringLiteral("c"))
                   << account(3, 2, QStringLiteral("c"), QStringLiteral("c"), 1)
                   << account(3, 3, QStringLiteral("c"), QStringLiteral("c"), 0);
    // account 4: delete_state 2 also counts as deleted
    c.mdl_accounts << account(4, 1, QStringLiteral("d"), QStringLiteral("d"), 2);
    // measurement 10 belongs to the deleted account 2
    c.mdl_measurements << measurement(10, 1, 2);

    udbqdata q(&c);
    // Account 2's newest revision is deleted and account 3's newest is restored. Account 4's only
    // revision has delete_state 2, so ids 1 and 3 remain.
    QCOMPARE(account_ids(q), (QList<int>{1, 3}));
    QCOMPARE(q.get_accounts().first()->get_surname(), QStringLiteral("new"));
    // Measurement 10 stays in the measurement list although its account is deleted. No current
    // account lists it.
    QCOMPARE(measurement_ids(q.get_measurements()), QList<int>{10});
    for (q_account* a : q.get_accounts())
        QVERIFY(a->get_measurements().isEmpty());
}

void tst_q_objects::account_lists_its_current_measurements()
{
    udbcontainer c;
    c.mdl_accounts << account(1, 1, QStringLiteral("a"), QStringLiteral("a"))
                   << account(2, 1, QStringLiteral("b"), QStringLiteral("b"));
    // stored out of id order: the lists come back ascending
    c.mdl_measurements << measurement(7, 1, 1) << measurement(3, 1, 1)
                       << measurement(5, 1, 1) << measurement(5, 2, 2) // moved to account 2
                       << measurement(4, 1, 1) << measurement(4, 2, 1, 0, 421, 1); // deleted
    udbqdata q(&c);
    QCOMPARE(measurement_ids(q.get_measurements()), (QList<int>{3, 5, 7}));
    QCOMPARE(measurement_ids(q.get_accounts().at(0)->get_measurements()), (QList<int>{3, 7}));
    QCOMPARE(measurement_ids(q.get_accounts().at(1)->get_measurements()), QList<int>{5});
    // the account's list holds the same objects as the measurement list
    QCOMPARE(q.get_accounts().at(1)->get_measurements().first(), q.get_measurements().at(1));
}

void tst_q_objects::equal_revisions_first_wins()
{
    udbcontainer c;
    // Two revisions share the highest number 2. The one earlier in container order is kept, and
    // revision 1 is ignored.
    c.mdl_accounts << account(1, 2, QStringLiteral("first"), QStringLiteral("x"))
                   << account(1, 2, QStringLiteral("second"), QStringLiteral("x"))
                   << account(1, 1, QStringLiteral("older"), QStringLiteral("x"));
    udbqdata q(&c);
    QCOMPARE(q.get_accounts().size(), 1);
    QCOMPARE(q.get_accounts().first()->get_forename(), QStringLiteral("first"));
}

void tst_q_objects::partial_rebuild_touches_named_lists_only()
{
    udbcontainer c;
    c.mdl_accounts << account(1, 1, QStringLiteral("a"), QStringLiteral("a"));
    c.mdl_measurements << measurement(1, 1, 1);
    // Every key of the product record is filled with 0 before the ids are set, so each column the
    // product object reads has a value.
    auto* w = new d_wtp();
    for (const QString& k : w->keys())
        w->set(k, 0);
    w->set(QStringLiteral("wtp_id"), 1);
    w->set(QStringLiteral("revision_id"), 1);
    c.mdl_wtps << w;
    udbqdata q(&c);
    q_account* account_before = q.get_accounts().first();
    q_wtp* wtp_before = q.get_wtps().first();

    // Mask 1 must leave both the account object and the product object in place, at the same
    // addresses.
    q.reload_partial(&c, 1);
    QCOMPARE(q.get_accounts().first(), account_before);
    QCOMPARE(q.get_wtps().first(), wtp_before);

    // a new measurement: mask 4 alone rebuilds the accounts too, so the
    // account lists it; the products stay untouched
    c.mdl_measurements << measurement(2, 1, 1);
    q.reload_partial(&c, 4);
    QCOMPARE(q.get_accounts().first()->get_measurements().size(), 2);
    QCOMPARE(q.get_wtps().first(), wtp_before);

    // The product's record is marked deleted in place. Rebuilding with mask 8 then drops it, while
    // the measurement list keeps its 2 entries.
    c.mdl_wtps.first()->set(QStringLiteral("delete_state"), 1);
    q.reload_partial(&c, 8);
    QVERIFY(q.get_wtps().isEmpty());
    QCOMPARE(q.get_measurements().size(), 2);
}

namespace {

// every current object with the values it returns, each account with its
// measurement ids; fails when an account lists an object the measurement list lacks
QStringList describe(const udbqdata& q)
{
    // Builds one line per current measurement, then one per account listing its measurements' ids.
    // Comparing the lines shows any field or list that differs.
    QStringList out;
    const QList<q_measurement*> all = q.get_measurements();
    for (q_measurement* m : all) {
        out << QStringLiteral("M%1/%2@%3 d%4 s%5 v%6 %7")
                   .arg(m->get_measurement_id()).arg(m->get_revision_id()).arg(m->get_account_id())
                   .arg(m->get_delete_state()).arg(m->get_sync_state()).arg(m->get_value())
                   .arg(m->get_comment_text());
    }
    for (q_account* a : q.get_accounts()) {
        QStringList listed;
        for (q_measurement* m : a->get_measurements()) {
            listed << QString::number(m->get_measurement_id());
            // A listed pointer that is missing from the measurement list marks an account still
            // holding an object from before a refresh.
            if (!all.contains(m))
                listed << QStringLiteral("(stale object)");
        }
        out << QStringLiteral("A%1/%2 d%3 %4 %5 [%6]")
                   .arg(a->get_account_id()).arg(a->get_revision_id()).arg(a->get_delete_state())
                   .arg(a->get_forename(), a->get_surname(), listed.join(QLatin1Char(' ')));
    }
    return out;
}

// Sets the value and the comment on a helper record and returns it, so it can be appended in one
// expression.
d_measurement* valued(d_measurement* m, double value, const QString& comment = QString())
{
    m->set(QStringLiteral("value"), value);
    m->set(QStringLiteral("comment_text"), comment);
    return m;
}

} // namespace

// Records appended step by step, as commits append them: after each step the
// refreshed objects equal the objects a full rebuild makes from the same data.
void tst_q_objects::refresh_gives_what_a_rebuild_gives()
{
    udbcontainer c;
    c.mdl_accounts << account(1, 1, QStringLiteral("a"), QStringLiteral("one"))
                   << account(2, 1, QStringLiteral("b"), QStringLiteral("two"));
    for (int id = 1; id <= 5; ++id)
        c.mdl_measurements << measurement(id, 1, id <= 3 ? 1 : 2);
    udbqdata q(&c);

    // Each step appends records the way a commit would, and the steps build on one another.
    // Measurement 10 names account 42 before that account exists, and a later step adds account
    // 42.
    const QList<QPair<const char*, std::function<void()>>> steps = {
        {"edit", [&] { c.mdl_measurements << valued(measurement(2, 2, 1), 8.1); }},
        {"new measurements", [&] { c.mdl_measurements << measurement(6, 1, 1) << measurement(7, 1, 2); }},
        {"delete", [&] { c.mdl_measurements << measurement(3, 2, 1, 1600000000, 421, 1); }},
        {"restore", [&] { c.mdl_measurements << measurement(3, 3, 1); }},
        {"move to another account", [&] { c.mdl_measurements << measurement(1, 2, 2); }},
        {"delete account", [&] { c.mdl_accounts << account(1, 2, QStringLiteral("a"), QStringLiteral("one"), 1); }},
        {"edit a measurement of the deleted account", [&] { c.mdl_measurements << valued(measurement(6, 2, 1), 6.5); }},
        {"restore account", [&] { c.mdl_accounts << account(1, 3, QStringLiteral("a"), QStringLiteral("back")); }},
        {"equal revision later: first stays", [&] { c.mdl_measurements << valued(measurement(2, 2, 1), 9.9, QStringLiteral("second")); }},
        {"older revision after a newer one", [&] { c.mdl_accounts << account(2, 1, QStringLiteral("b"), QStringLiteral("old")); }},
        {"import of an account with measurements", [&] {
             c.mdl_accounts << account(3, 1, QStringLiteral("c"), QStringLiteral("three"));
             c.mdl_measurements << measurement(8, 1, 3) << measurement(9, 1, 3) << measurement(8, 2, 3);
         }},
        {"measurement of no account", [&] { c.mdl_measurements << measurement(10, 1, 42); }},
        {"account for it appears", [&] { c.mdl_accounts << account(42, 1, QStringLiteral("x"), QStringLiteral("late")); }},
        {"delete_state 2", [&] { c.mdl_measurements << measurement(4, 2, 2, 1600000000, 421, 2); }},
    };
    for (const auto& step : steps) {
        step.second();
        // Each mask is refreshed on its own after the same step. Both results must equal a fresh
        // udbqdata built from the same container.
        for (int mask : {rm_measurements, rm_accounts}) {
            q.refresh_partial(&c, mask);
            const udbqdata rebuilt(&c);
            QVERIFY2(describe(q) == describe(rebuilt),
                     qPrintable(QStringLiteral("%1 (mask %2):\n%3\n---\n%4")
                                    .arg(QLatin1String(step.first)).arg(mask)
                                    .arg(describe(q).join(QLatin1Char('\n')), describe(rebuilt).join(QLatin1Char('\n')))));
        }
    }

    // a container that did not merely grow is read whole
    delete c.mdl_measurements.takeLast();
    c.mdl_measurements.first()->set(QStringLiteral("comment_text"), QStringLiteral("rewritten"));
    c.sort(true, true);
    q.refresh_partial(&c, rm_measurements);
    QCOMPARE(describe(q), describe(udbqdata(&c)));
}

// Only objects whose ids the new records carry, objects changed by a setter and
// the accounts whose lists these touch are rebuilt; every other object stays.
void tst_q_objects::refresh_rebuilds_only_touched_objects()
{
    udbcontainer c;
    c.mdl_accounts << account(1, 1, QStringLiteral("a"), QStringLiteral("one"))
                   << account(2, 1, QStringLiteral("b"), QStringLiteral("two"))
                   << account(3, 1, QStringLiteral("c"), QStringLiteral("three"));
    c.mdl_measurements << measurement(1, 1, 1) << measurement(2, 1, 1) << measurement(3, 1, 2)
                       << measurement(4, 1, 3);
    // The object pointers are kept so the checks below can tell a kept object from a rebuilt one.
    udbqdata q(&c);
    const QList<q_account*> accounts = q.get_accounts();
    const QList<q_measurement*> measurements = q.get_measurements();

    // measurement 2 edited; measurement 4 changed on screen but not saved
    c.mdl_measurements << valued(measurement(2, 2, 1), 8.0);
    // This change to measurement 4 is made on screen only. The refresh must drop it and read the
    // stored 7.2 again.
    measurements[3]->set_value(99.0);
    q.refresh_partial(&c, rm_measurements);

    // Measurements 1 and 3 had no new record and no change, so their objects are the same
    // pointers. Measurement 2 is a new object carrying the edited 8.0.
    QCOMPARE(q.get_measurements().at(0), measurements[0]);
    QVERIFY(q.get_measurements().at(1) != measurements[1]);
    QCOMPARE(q.get_measurements().at(1)->get_value(), 8.0);
    QCOMPARE(q.get_measurements().at(2), measurements[2]);
    QCOMPARE(q.get_measurements().at(3)->get_value(), 7.2); // as stored again
    // Account 1 lists the edited measurement 2, so it is rebuilt. Account 2 lists nothing that
    // changed and stays the same object.
    QVERIFY(q.get_accounts().at(0) != accounts[0]);         // lists measurement 2
    QCOMPARE(q.get_accounts().at(0)->get_measurements(), q.get_measurements().mid(0, 2));
    QCOMPARE(q.get_accounts().at(1), accounts[1]);
    QCOMPARE(q.get_accounts().at(2)->get_measurements(), QList<q_measurement*>{q.get_measurements().at(3)});

    // nothing appended, nothing changed: everything stays
    const QList<q_measurement*> now = q.get_measurements();
    // With nothing appended and nothing changed since the last refresh, even both masks together
    // leave every measurement object in place.
    q.refresh_partial(&c, rm_accounts | rm_measurements);
    QCOMPARE(q.get_measurements(), now);

    // changes noted before a full rebuild go with their objects
    const QString surname = q.get_accounts().at(1)->get_surname();
    q.get_accounts().at(1)->set_surname(QStringLiteral("changed"));
    q.get_measurements().at(1)->set_value(5.0);
    // Sorting makes the container count as not merely grown, so the next refresh reads it whole.
    // The unsaved surname and value changes are lost with their objects.
    c.sort(true, true); // not merely grown: read whole
    q.refresh_partial(&c, rm_accounts | rm_measurements);
    QCOMPARE(q.get_measurements().at(1)->get_value(), 8.0);
    QCOMPARE(q.get_accounts().at(1)->get_surname(), surname);

    // objects that a refresh made (measurement 2, account 1) note their own changes
    const QString first_surname = q.get_accounts().at(0)->get_surname();
    // Measurement 2 revision 3 makes new objects for measurement 2 and account 1. Their later
    // setter changes must still count as changes, so the next refresh, set off by measurement 5,
    // restores the stored values.
    c.mdl_measurements << valued(measurement(2, 3, 1), 8.5);
    q.refresh_partial(&c, rm_measurements);
    q.get_measurements().at(1)->set_value(6.0);
    q.get_accounts().at(0)->set_surname(QStringLiteral("changed again"));
    c.mdl_measurements << measurement(5, 1, 3);
    q.refresh_partial(&c, rm_measurements);
    QCOMPARE(q.get_measurements().at(1)->get_value(), 8.5);
    QCOMPARE(q.get_accounts().at(0)->get_surname(), first_surname);
    QCOMPARE(describe(q), describe(udbqdata(&c)));
}

namespace {

// Appends the records a commit wrote, given as words: "m2/3@1" is revision 3 of
// measurement 2 in account 1, "a1/2" revision 2 of account 1; a trailing "-"
// marks the revision deleted, "t300" sets the measurement time (else 100).
void append_records(udbcontainer& c, const QString& records)
{
    // The groups are kind, id, revision, account, time and the deletion dash. For example,
    // "m3/2@1-" gives measurement 3, revision 2, account 1, time 100, deleted.
    static const QRegularExpression word(QStringLiteral("^([am])(\\d+)/(\\d+)(?:@(\\d+))?(?:t(\\d+))?(-?)$"));
    for (const QString& w : records.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = word.match(w);
        QVERIFY2(m.hasMatch(), qPrintable(w));
        const int id = m.captured(2).toInt();
        const int revision = m.captured(3).toInt();
        const int deleted = m.captured(6).isEmpty() ? 0 : 1;
        if (m.captured(1) == QLatin1String("a")) {
            // The surname carries the revision number ("s2" for revision 2), so describe() shows
            // which account revision won.
            c.mdl_accounts << account(id, revision, QStringLiteral("f"), QStringLiteral("s%1").arg(revision), deleted);
        } else {
            const qint64 time = m.captured(5).isEmpty() ? 100 : m.captured(5).toLongLong();
            // A measurement word without "@" reads its account as 0.
            c.mdl_measurements << measurement(id, revision, m.captured(4).toInt(), time, 421, deleted);
        }
    }
}

// the ids the look-up by time gives beside those a scan of the current objects finds
QString times_beside_scan(udbqdata& q)
{
    QString out;
    // Only the times 100 to 400 are compared. Records at other times, such as 0, 50, 500 or 600 in
    // the long rows, are not checked by this helper.
    for (qint64 t : {100, 200, 300, 400}) {
        QList<q_measurement*> scanned;
        for (q_measurement* m : q.get_measurements())
            if (m->get_timestamp() == t)
                scanned << m;
        const auto text = [](const QList<q_measurement*>& list) {
            QStringList ids;
            for (int id : measurement_ids(list))
                ids << QString::number(id);
            return ids.join(QLatin1Char(','));
        };
        // Each line reads "time: look-up ids / scanned ids", and the test compares the two sides.
        out += QStringLiteral("%1: %2 / %3\n").arg(t).arg(text(q.measurements_at(t)), text(scanned));
    }
    return out;
}

} // namespace

// Many changes refreshed at once, several in the same account: the accounts'
// lists (ascending measurement id), the measurement list and the look-up by
// time equal what a full rebuild gives, and a list a reader copied before the
// refresh keeps what it held.
void tst_q_objects::one_commit_of_many_changes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("commit");

    // Both stored lists hold the same ids. In the ascending list the times grow with the id; in
    // the mixed list they do not.
    const QString ascending = QStringLiteral("a1/1 a2/1 a3/1 m1/1@1t100 m2/1@1t100 m3/1@1t200 m4/1@1t300 m5/1@2t300 m6/1@2t400");
    const QString mixed = QStringLiteral("a1/1 a2/1 a3/1 m1/1@1t300 m2/1@1t100 m3/1@1t400 m4/1@1t100 m5/1@2t200 m6/1@2t100");
    QTest::newRow("edits, inserts and deletions in one account")
        << ascending << QStringLiteral("m2/2@1t300 m7/1@1 m3/2@1- m8/1@1t200 m1/2@1t400");
    QTest::newRow("the same, times out of id order") << mixed << QStringLiteral("m2/2@1t300 m7/1@1 m3/2@1- m8/1@1t200 m1/2@1t400");
    QTest::newRow("first change removes, the next inserts") << mixed << QStringLiteral("m1/2@1- m9/1@1t300");
    QTest::newRow("moves between accounts both ways") << ascending << QStringLiteral("m1/2@2 m5/2@1t200 m6/2@1");
    QTest::newRow("into an account that had none") << mixed << QStringLiteral("m10/1@3 m11/1@3t200 m4/2@3t300");
    QTest::newRow("every measurement of an account deleted") << ascending << QStringLiteral("m5/2@2- m6/2@2-");
    QTest::newRow("account edited with its measurements") << mixed << QStringLiteral("a1/2 m2/2@1t200 m12/1@1 m4/2@1-");
    QTest::newRow("account deleted alongside") << ascending << QStringLiteral("a2/2- m5/2@2t100 m13/1@2");
    QTest::newRow("one measurement twice") << mixed << QStringLiteral("m2/2@1t400 m2/3@1- m14/1@1 m14/2@2t300");
    QTest::newRow("new account with measurements") << ascending << QStringLiteral("a4/1 m15/1@4 m16/1@4t200 m3/2@4");

    // forty measurements in two accounts, taken in ascending id order by the
    // refresh: the lookups start where the last one ended
    QStringList long_list{QStringLiteral("a1/1"), QStringLiteral("a2/1")};
    for (int id = 1; id <= 40; ++id)
        long_list << QStringLiteral("m%1/1@%2t%3").arg(id).arg(1 + id % 2).arg(100 * (id % 7));
    const QString forty = long_list.join(QLatin1Char(' '));
    const auto deleted = [](const QList<int>& ids) {
        QStringList commit;
        for (int id : ids)
            commit << QStringLiteral("m%1/2@%2-").arg(id).arg(1 + id % 2);
        return commit.join(QLatin1Char(' '));
    };
    QList<int> every_third;
    for (int id = 3; id <= 40; id += 3)
        every_third << id;
    QList<int> block_and_ends{1, 40};
    for (int id = 17; id <= 24; ++id)
        block_and_ends << id;
    QList<int> all;
    for (int id = 1; id <= 40; ++id)
        all << id;
    QTest::newRow("every third of a long list deleted") << forty << deleted(every_third);
    QTest::newRow("a block and both ends deleted") << forty << deleted(block_and_ends);
    QTest::newRow("every measurement of a long list deleted") << forty << deleted(all);
    QTest::newRow("far apart: edits, a deletion and an insert")
        << forty << QStringLiteral("m2/2@1t500 m20/2@1- m39/2@1t50 m41/1@2t300");
}

void tst_q_objects::one_commit_of_many_changes()
{
    QFETCH(QString, stored);
    QFETCH(QString, commit);
    udbcontainer c;
    append_records(c, stored);
    udbqdata q(&c);
    // Asking for time 100 builds the time index now. The refresh must then update the index rather
    // than build it for the first time.
    QVERIFY(!q.measurements_at(100).isEmpty()); // the time index is built before the commit
    // copied is the list as a reader got it. After the refresh it must still equal held, so the
    // refresh may not change a list already handed out.
    const QList<q_measurement*> copied = q.get_accounts().at(0)->get_measurements();
    const QList<q_measurement*> held = copied.mid(0); // a separate copy of what it holds

    append_records(c, commit);
    q.refresh_partial(&c, rm_accounts | rm_measurements);

    udbqdata rebuilt(&c);
    // Joining the lines lets a failure print the whole description of both sides.
    QCOMPARE(describe(q).join(QLatin1Char('\n')), describe(rebuilt).join(QLatin1Char('\n')));
    const QString times = times_beside_scan(q);
    QCOMPARE(times, times_beside_scan(rebuilt));
    // Each line drops its leading "time:" word and splits into the look-up and scan sides, which
    // must name the same ids.
    for (const QString& line : times.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList sides = line.mid(line.indexOf(QLatin1Char(' ')) + 1).split(QStringLiteral(" / "));
        QCOMPARE(sides.at(0), sides.at(1));
    }
    QCOMPARE(copied, held);
}

void tst_q_objects::cloudshares_unfiltered_and_null_container()
{
    // The two shares carry no ids or revisions, and both must come through, in their stored order.
    udbcontainer c;
    for (int i = 0; i < 2; ++i) {
        auto* s = new d_cloudshare();
        s->set(QStringLiteral("username"), QStringLiteral("user%1").arg(i));
        s->set(QStringLiteral("sharetype"), 0);
        s->set(QStringLiteral("access_level"), 3);
        c.mdl_cloudshares << s;
    }
    udbqdata q(&c);
    QCOMPARE(q.get_cloudshares().size(), 2);
    QCOMPARE(q.get_cloudshares().at(1)->get_username(), QStringLiteral("user1"));
    QCOMPARE(q.get_cloudshares().at(1)->get_access_level(), 3);

    try {
        // A null container must throw udb_exception type 7 with this exact message.
        q.convert_data(nullptr);
        QFAIL("no exception");
    } catch (const udb_exception& e) {
        QCOMPARE(int(e.etype()), 7);
        QCOMPARE(e.message(), QStringLiteral("udbqdata: udbcontainer null"));
    }
}

QTEST_GUILESS_MAIN(tst_q_objects)
#include "tst_q_objects.moc"
