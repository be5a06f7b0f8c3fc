/*
 * Checks udbcontainer, which holds lists of accounts, measurements, W records, options and cloud
 * shares, built and printed through fill() and describe() in a short text form such as "A3/2"
 * (account 3, revision 2) or "M1/1@-7" (measurement 1 tied to the batch's new account 7).
 * prepare_commit() renumbers a batch against a master, or refuses references it cannot place, and
 * leaves the master unchanged either way. The next-free-id and next-free-revision lookups it
 * relies on are checked while the master grows and after it is replaced. Copying,
 * reload_partial(), refresh_partial(), split_database() and move_data_to() are checked for which
 * lists they touch and whether records are shared or duplicated. remove_duplicates(), sort() and
 * get_option() are checked for what they keep.
 */
#include "udbfixture.h"

#include "userdb/udb_exception.h"
#include "userdb/udbcontainer.h"

#include <QtTest>

#include <cmath>
#include <memory>

using namespace udbfix;

class tst_udbcontainer : public QObject
{
    Q_OBJECT

private slots:
    void prepare_commit_data();
    void prepare_commit();
    void prepare_commit_gives_null_values_zero();
    void next_free_id_data();
    void next_free_id();
    void next_free_revision();
    void numbering_follows_a_growing_and_replaced_list();
    void numbering_follows_a_list_grown_in_large_steps();
    void copies_are_deep_and_partial_reload_replaces_named_lists();
    void refresh_copies_appended_records_only_data();
    void refresh_copies_appended_records_only();
    void split_and_move();
    void remove_duplicates_compares_listed_columns();
    void sort_and_options();
    void copies_keep_their_values_when_the_source_is_rewritten();
};

void tst_udbcontainer::prepare_commit_data()
{
    // Master and batch are fill() texts; expected is the batch's describe() after numbering, or a
    // text the refusal must contain.
    QTest::addColumn<QString>("master");
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QString>("expected"); // numbered batch, or the refusal text
    QTest::addColumn<bool>("refused");

    // New accounts take the master's next free id, whatever id they carry: A7 becomes A6, and
    // M1/1@-7 and M2/1@-7 follow it to account 6. The revisions of stored A3 get 3 and 4 in batch
    // order. New measurements continue after M40 as 41 to 43, and M9@2 keeps account 2.
    QTest::newRow("worked example")
        << "A1/1 A2/1 A3/1 A3/2 A4/1 A5/1 M1-40@1"
        << "A7/1 A3/2 A3/2 M1/1@-7 M2/1@-7 M9/1@2"
        << "A6/1 A3/3 A3/4 M41/1@6 M42/1@6 M43/1@2" << false;
    // A negative id names a new record of the batch, even one listed later: M-5/2 follows M5/1 to
    // the free id 4.
    QTest::newRow("measurement revision before its new record")
        << "A1/1 M1-3@1"
        << "M-5/2@1 M5/1@1"
        << "M4/2@1 M4/1@1" << false;
    // A9 becomes A2, and each A-9 revision counts on from it: 2, then 3.
    QTest::newRow("revisions of a new account follow it")
        << "A1/1"
        << "A9/1 A-9/2 A-9/2"
        << "A2/1 A2/2 A2/3" << false;
    // Id 0 has no negative form, so @0 binds to the new account 0 (now 3), while @1 stays.
    QTest::newRow("new account handed in with id 0 takes measurements of account 0")
        << "A1-2"
        << "A0/1 M0/1@0 M0/1@0 M0/1@1"
        << "A3/1 M1/1@3 M2/1@3 M3/1@1" << false;
    // A4 appears twice: the measurement's @-4 goes to the first (now 1), and the revision A-4/2 to
    // the second (now 2).
    QTest::newRow("same handed-in id twice: measurements to the first, revisions to the second")
        << ""
        << "A4/1 A4/1 A-4/2 M1/1@-4"
        << "A1/1 A2/1 A2/2 M1/1@1" << false;
    // W4 becomes W3, with W-4/2 becoming W3/2; the two W1/2 are revisions of the stored W1 and get
    // 3 and 4.
    QTest::newRow("new products and revisions of stored ones")
        << "W1/1 W1/2 W2/1"
        << "W4/1 W1/2 W-4/2 W1/2"
        << "W3/1 W1/3 W3/2 W1/4" << false;
    // The next id follows the largest, not the count: A after 3 is 4, M after 7 is 8, W after 5 is
    // 6; @-0 binds to the first new account, 4.
    QTest::newRow("ids with gaps from the cloud")
        << "A1/1 A3/1 M2/1@1 M7/1@3 M7/2@3 W5/1"
        << "A0/1 A0/1 M0/1@-0 M0/1@3 M0/1@1 W0/1 W0/1"
        << "A4/1 A5/1 M8/1@4 M9/1@3 M10/1@1 W6/1 W7/1" << false;
    // The master's order does not matter: the largest ids, 5 and 9, give 6 and 10.
    QTest::newRow("unsorted master with gaps")
        << "A5/1 A2/1 M9/1@5 M3/1@2"
        << "A0/1 A0/1 M0/1@2 M0/1@2 M0/1@2"
        << "A6/1 A7/1 M10/1@2 M11/1@2 M12/1@2" << false;

    // Every row from here on must be refused.
    QTest::newRow("measurement revision with id 0")
        << "A1/1 M1-3@1"
        << "A0/1 M0/1@-0 M0/2@1"
        << "udbcontainer::prepare_commit() measurement_id must not be 0 when revision_id > 1" << true;
    QTest::newRow("account revision before its new record")
        << "A1/1"
        << "A-4/2 A4/1"
        << "refers to no new record of the batch" << true;
    QTest::newRow("measurement revision of no new measurement")
        << "A1/1 M1/1@1"
        << "M1/2@1 M-3/2@1"
        << "refers to no new record of the batch" << true;
    QTest::newRow("measurement of no new account")
        << "A1/1"
        << "A2/1 M0/1@-2 M0/1@-8"
        << "account_id -8 of a measurement refers to no new account of the batch" << true;
    QTest::newRow("product revision of no new product")
        << "W1/1"
        << "W0/1 W-1/2"
        << "refers to no new record of the batch" << true;
    // W0/2 cannot be tied to a new record, so it is looked up among the stored ones, which hold no
    // W0.
    QTest::newRow("revision of a new product that still carries 0")
        << "W1/1"
        << "W0/1 W0/2"
        << "udbcontainer::*nfrevid() could not find wtp_id!" << true;
    // A2/2 is a revision of a record that the batch does not create and the master does not hold.
    QTest::newRow("revision of an account the master lacks")
        << "A1/1"
        << "A1/2 A2/2"
        << "udbcontainer::*nfrevid() could not find account_id!" << true;
    QTest::newRow("revision of a measurement the master lacks")
        << "A1/1 M1/1@1"
        << "M2/2@1"
        << "udbcontainer::*nfrevid() could not find measurement_id!" << true;
}

void tst_udbcontainer::prepare_commit()
{
    QFETCH(QString, master);
    QFETCH(QString, batch);
    QFETCH(QString, expected);
    QFETCH(bool, refused);

    udbcontainer m;
    fill(&m, master);
    udbcontainer b;
    fill(&b, batch);
    // Snapshots to show that the master never changes and that a refused batch keeps its handed-in
    // values.
    const QString master_before = describe(&m);
    const QString batch_before = describe(&b);

    try {
        m.prepare_commit(&b);
        QVERIFY2(!refused, qPrintable(describe(&b)));
        QCOMPARE(describe(&b), expected);
    } catch (const udb_exception& e) {
        QVERIFY2(refused, qPrintable(e.message()));
        QCOMPARE(int(e.etype()), int(udb_ex_model));
        QVERIFY2(e.message().contains(expected), qPrintable(e.message()));
        // a refused batch keeps every handed-in id and revision
        QCOMPARE(describe(&b), batch_before);
    }
    // Checked on both paths: numbering never adds the batch to the master.
    QCOMPARE(describe(&m), master_before);
}

void tst_udbcontainer::prepare_commit_gives_null_values_zero()
{
    udbcontainer m;
    udbcontainer b;
    fill(&b, "A0/1 M0/1@0");
    // A null value set directly, which the fill() text cannot express.
    b.mdl_measurements.first()->set("value", mdl_base::null_value());
    // An empty master still numbers the batch, and the null becomes 0.0.
    m.prepare_commit(&b);
    const QVariant v = b.mdl_measurements.first()->get("value");
    QVERIFY(!v.isNull());
    QCOMPARE(v.toDouble(), 0.0);
}

void tst_udbcontainer::next_free_id_data()
{
    // Records are accounts only; warns marks the rows where the lookup reports an unsorted list.
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("nfid");
    QTest::addColumn<bool>("warns");

    // Every result is the largest id plus one. The warning comes where the last id differs from
    // the list size: 2 against 3 and 3 against 2 warn, while A9 A2 ends on 2 with size 2, stays
    // quiet and still gives 10.
    QTest::newRow("empty") << "" << 1 << false;
    QTest::newRow("1 2 3") << "A1-3" << 4 << false;
    QTest::newRow("1 at two revisions, 2") << "A1/1 A1/2 A2/1" << 3 << true;
    QTest::newRow("gap: 1 and 3") << "A1/1 A3/1" << 4 << true;
    QTest::newRow("unsorted, last equals count") << "A9/1 A2/1" << 10 << false;
}

void tst_udbcontainer::next_free_id()
{
    QFETCH(QString, records);
    QFETCH(int, nfid);
    QFETCH(bool, warns);

    udbcontainer c;
    fill(&c, records);
    // ignoreMessage must come before the call that logs, and fails the test if the message never
    // comes.
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, "udbcontainer::mdl_accounts list not sorted!");
    QCOMPARE(c.get_accounts_nfid(), nfid);
}

void tst_udbcontainer::next_free_revision()
{
    udbcontainer c;
    // A2 has revisions up to 3, M4 up to 2, A1 and W3 only 1; each lookup gives the highest plus
    // one.
    fill(&c, "A1/1 A2/1 A2/2 A2/3 M4/1@1 M4/2@1 W3/1");
    QCOMPARE(c.get_account_nfrevid(2), 4);
    QCOMPARE(c.get_account_nfrevid(1), 2);
    QCOMPARE(c.get_measurement_nfrevid(4), 3);
    QCOMPARE(c.get_wtp_nfrevid(3), 2);
    // An id missing from the list throws a model exception instead of returning 1.
    try {
        c.get_account_nfrevid(7);
        QFAIL("no exception for an unknown id");
    } catch (const udb_exception& e) {
        QCOMPARE(int(e.etype()), int(udb_ex_model));
        QCOMPARE(e.message(), QStringLiteral("udbcontainer::*nfrevid() could not find account_id!"));
    }
}

// Next ids and revisions stay right while commits append to the master and
// after the list is replaced.
void tst_udbcontainer::numbering_follows_a_growing_and_replaced_list()
{
    udbcontainer m;
    fill(&m, "A1/1 M1/1@1 M2/1@1");
    QCOMPARE(m.get_measurements_nfid(), 3);
    QCOMPARE(m.get_measurement_nfrevid(2), 2);

    // fill() appends: the list becomes M1 M2 M2/2 M7, four records ending on id 7, hence the
    // warning, next id 8 and M2's next revision 3.
    fill(&m, "M2/2@1 M7/1@1");
    QTest::ignoreMessage(QtWarningMsg, "udbcontainer::mdl_measurements list not sorted!");
    QCOMPARE(m.get_measurements_nfid(), 8);
    QCOMPARE(m.get_measurement_nfrevid(2), 3);
    QCOMPARE(m.get_measurement_nfrevid(7), 2);
    udbcontainer batch;
    fill(&batch, "M0/1@1 M2/2@1");
    QTest::ignoreMessage(QtWarningMsg, "udbcontainer::mdl_measurements list not sorted!");
    m.prepare_commit(&batch);
    QCOMPARE(describe(&batch), QStringLiteral("M8/1@1 M2/3@1"));

    udbcontainer other;
    fill(&other, "M1/1@1 M1/2@1");
    // Mask 4 swaps the measurements list for the other's M1/1 M1/2: next id 2, M1's next revision
    // 3, and M2 becomes unknown.
    m.reload_partial(&other, 4);
    QTest::ignoreMessage(QtWarningMsg, "udbcontainer::mdl_measurements list not sorted!");
    QCOMPARE(m.get_measurements_nfid(), 2);
    QCOMPARE(m.get_measurement_nfrevid(1), 3);
    QVERIFY_EXCEPTION_THROWN(m.get_measurement_nfrevid(2), udb_exception);
}

// The index makes room ahead of the list; records appended past that room, and
// new revisions among them, still count.
void tst_udbcontainer::numbering_follows_a_list_grown_in_large_steps()
{
    udbcontainer m;
    // First id not yet used.
    int next = 1;
    for (int step : {2, 700, 5000}) {
        QStringList records;
        for (int i = 0; i < step; ++i, ++next)
            records << QStringLiteral("M%1/1@1").arg(next);
        // Each step also appends one more revision of M1: 2 on the empty list, then whatever the
        // lookup gives.
        records << QStringLiteral("M1/%1@1").arg(m.mdl_measurements.isEmpty() ? 2 : m.get_measurement_nfrevid(1));
        fill(&m, records.join(QLatin1Char(' ')));
        QCOMPARE(m.get_measurements_nfid(), next);
        QCOMPARE(m.get_measurement_nfrevid(next - 1), 2);
        // Records beyond the next - 1 ids are M1's extra revisions: size 3 gives 3, 704 gives 4,
        // 5705 gives 5.
        QCOMPARE(m.get_measurement_nfrevid(1), m.mdl_measurements.size() - (next - 1) + 2);
    }
    udbcontainer batch;
    fill(&batch, "M0/1@1 M1/2@1");
    m.prepare_commit(&batch);
    // next ends at 5703, so the new record takes M5703 and the revision becomes M1/5.
    QCOMPARE(describe(&batch), QStringLiteral("M%1/1@1 M1/5@1").arg(next));
}

void tst_udbcontainer::copies_are_deep_and_partial_reload_replaces_named_lists()
{
    udbcontainer source;
    fill(&source, "A1/1 M1/1@1 M2/1@1 W1/1");
    source.mdl_options.append(option("k", "v"));
    // 15 with all four lists filled; below, 0 when empty and 1 with just an option.
    QCOMPARE(source.get_repomask(), 15);

    udbcontainer copy(&source);
    QCOMPARE(describe(&copy), describe(&source));
    copy.mdl_accounts.first()->set("surname", "Changed");
    QCOMPARE(source.mdl_accounts.first()->get_string("surname"), QStringLiteral("Muster"));

    fill(&source, "A2/1 M3/1@2");
    // Mask 0 takes nothing; mask 4 takes the measurements, bringing in M3 but not A2, and the
    // copy's edited account stays.
    copy.reload_partial(&source, 0);
    QCOMPARE(describe(&copy), QStringLiteral("A1/1 M1/1@1 M2/1@1 W1/1"));
    copy.reload_partial(&source, 4);
    QCOMPARE(describe(&copy), QStringLiteral("A1/1 M1/1@1 M2/1@1 M3/1@2 W1/1"));
    QCOMPARE(copy.mdl_accounts.first()->get_string("surname"), QStringLiteral("Changed"));

    udbcontainer empty;
    QVERIFY(empty.empty());
    QCOMPARE(empty.get_repomask(), 0);
    empty.mdl_options.append(option("only", 1));
    QCOMPARE(empty.get_repomask(), 1);
    QVERIFY(!empty.empty());
}

void tst_udbcontainer::refresh_copies_appended_records_only_data()
{
    QTest::addColumn<QString>("change"); // what happens to the source (or the copy) before the refresh
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("kept");      // the earlier copies stay, only new records are copied

    QTest::newRow("appended") << "append" << 4 << true;
    QTest::newRow("appended, list not named") << "append" << 2 << true;
    QTest::newRow("source list replaced") << "replace" << 4 << false;
    QTest::newRow("source list emptied and refilled") << "move out" << 4 << false;
    QTest::newRow("source replaced by a new container") << "new source" << 4 << false;
    QTest::newRow("sync states cleared in place") << "desync" << 4 << false;
    QTest::newRow("copy reordered") << "sort copy" << 4 << false;
    QTest::newRow("copy lost a record") << "shrink copy" << 4 << false;
}

// A refresh gives what reload_partial gives, and keeps the earlier copies only
// where the source merely grew.
void tst_udbcontainer::refresh_copies_appended_records_only()
{
    QFETCH(QString, change);
    QFETCH(int, mask);
    QFETCH(bool, kept);

    // Held by unique_ptr so the "new source" row can swap in another container.
    auto source = std::make_unique<udbcontainer>();
    fill(source.get(), "A1/1 M1/1@1 M2/1@1 M3/1@1");
    udbcontainer copy(source.get());
    // Addresses of the copy's records, to see whether the refresh kept them.
    const QList<d_measurement*> before = copy.mdl_measurements;
    const quint64 generation = copy.generation(4);

    if (change == QLatin1String("append")) {
        fill(source.get(), "M2/2@1 M4/1@1");
    } else if (change == QLatin1String("replace")) {
        udbcontainer other;
        fill(&other, "M1/1@1 M5/1@1 M3/1@1 M9/1@1");
        source->reload_partial(&other, 4);
    } else if (change == QLatin1String("move out")) {
        udbcontainer bin;
        source->move_data_to(&bin, 4);
        fill(source.get(), "M1/1@1 M6/1@1 M3/1@1 M8/1@1");
    } else if (change == QLatin1String("new source")) {
        source = std::make_unique<udbcontainer>();
        fill(source.get(), "A1/1 M1/1@1 M2/1@2 M3/1@1 M7/1@1");
    } else if (change == QLatin1String("desync")) {
        // Changes records in place without growing the list, which still counts as a change.
        source->set_sync_state(0);
        fill(source.get(), "M4/1@1");
    } else if (change == QLatin1String("sort copy")) {
        // Changes to the copy itself also rule out keeping its list.
        copy.sort(false, true);
        fill(source.get(), "M4/1@1");
    } else if (change == QLatin1String("shrink copy")) {
        delete copy.mdl_measurements.takeLast();
        fill(source.get(), "M4/1@1");
    }

    copy.refresh_partial(source.get(), mask);

    udbcontainer expected;
    fill(&expected, "A1/1 M1/1@1 M2/1@1 M3/1@1");
    // A container with the same start, reloaded with the same mask, is what the refresh must
    // equal.
    expected.reload_partial(source.get(), mask);
    QCOMPARE(describe(&copy), describe(&expected));
    QCOMPARE(copy.mdl_measurements.size(), expected.mdl_measurements.size());
    // Catches field values that describe() does not print.
    for (int i = 0; i < copy.mdl_measurements.size(); ++i)
        QCOMPARE(*copy.mdl_measurements[i]->get_fields(), *expected.mdl_measurements[i]->get_fields());
    // a list copied whole counts as new (freed records' addresses may recur)
    QCOMPARE(copy.generation(4) == generation, kept);
    if (kept)
        QCOMPARE(copy.mdl_measurements.mid(0, 3), before);
}

void tst_udbcontainer::split_and_move()
{
    udbcontainer c;
    fill(&c, "A1/1 A1/2 M1/1@1 M2/1@1 W1/1");
    c.mdl_accounts[1]->set("sync_state", 0);
    c.mdl_measurements[0]->set("sync_state", 0);
    c.mdl_options.append(option("k", "v"));

    udbcontainer synced, unsynced;
    // Records with sync state 0 go to unsynced and the rest to synced; options do not reach
    // synced, and the source keeps its records.
    c.split_database(&synced, &unsynced);
    QCOMPARE(describe(&synced), QStringLiteral("A1/1 M2/1@1 W1/1"));
    QCOMPARE(describe(&unsynced), QStringLiteral("A1/2 M1/1@1"));
    QVERIFY(synced.mdl_options.isEmpty());
    QCOMPARE(c.mdl_accounts.size(), 2);

    // Kept to show that move_data_to() hands over the record itself.
    const d_account* moved = c.mdl_accounts.first();
    udbcontainer target;
    fill(&target, "A9/1");
    // Mask 31 moves every list: the source ends empty, and the target keeps A9 first and gains the
    // records in order, options included.
    c.move_data_to(&target, 31);
    QVERIFY(c.empty());
    QCOMPARE(describe(&target), QStringLiteral("A9/1 A1/1 A1/2 M1/1@1 M2/1@1 W1/1"));
    QCOMPARE(target.mdl_accounts.at(1), moved);
    QCOMPARE(target.mdl_options.size(), 1);
}

void tst_udbcontainer::remove_duplicates_compares_listed_columns()
{
    udbcontainer downloaded;
    fill(&downloaded, "A1/1 A2/1 M1/1@1 M2/1@1 W1/1");
    udbcontainer local;
    fill(&local, "A1/1 A2/1 A3/1 M1/1@1 M2/1@1 M5/1@1 W1/1 W1/2");
    local.mdl_options.append(option("k", "v"));
    // not compared: revision time and sync state of accounts, value of measurements
    local.mdl_accounts[0]->set("revision_time", qint64(1));
    local.mdl_accounts[0]->set("sync_state", 0);
    local.mdl_measurements[0]->set("value", 99.0);
    // compared: surname, timestamp
    local.mdl_accounts[1]->set("surname", "Other");
    local.mdl_measurements[1]->set("timestamp", qint64(5));

    QVERIFY(downloaded.account_data_exists(local.mdl_accounts[0]));
    QVERIFY(!downloaded.account_data_exists(local.mdl_accounts[1]));
    // Drops from local every record that downloaded already has, and the options too.
    local.remove_duplicates(&downloaded);
    // A2 and M2 stay for their changed compared columns; A3, M5 and W1/2 stay because downloaded
    // lacks them.
    QCOMPARE(describe(&local), QStringLiteral("A2/1 A3/1 M2/1@1 M5/1@1 W1/2"));
    QVERIFY(local.mdl_options.isEmpty());
    QCOMPARE(describe(&downloaded), QStringLiteral("A1/1 A2/1 M1/1@1 M2/1@1 W1/1"));
}

void tst_udbcontainer::sort_and_options()
{
    udbcontainer c;
    fill(&c, "A3/1 A1/2 A3/2 A1/1 W2/1 W1/1");
    // Ascending by id, then by revision.
    c.sort(true, true);
    QCOMPARE(describe(&c), QStringLiteral("A1/1 A1/2 A3/1 A3/2 W1/1 W2/1"));
    // With both flags false, ids and revisions both descend.
    c.sort(false, false);
    QCOMPARE(describe(&c), QStringLiteral("A3/2 A3/1 A1/2 A1/1 W2/1 W1/1"));

    c.mdl_options.append(option("lang", "de"));
    c.mdl_options.append(option("lang", "fr"));
    // With a key listed twice the first entry wins, and a missing key gives null.
    QCOMPARE(c.get_option("lang").toString(), QStringLiteral("de"));
    QVERIFY(c.get_option("missing").isNull());
}

// Copies share storage with the source until either side writes: a rewrite of
// the source in place (as the worker does to its master) never reaches a copy.
void tst_udbcontainer::copies_keep_their_values_when_the_source_is_rewritten()
{
    udbcontainer source;
    fill(&source, "A1/1 M1/1@1 M2/1@1 W1/1");
    udbcontainer copy(&source);
    udbcontainer refreshed;
    refreshed.refresh_partial(&source, 31);
    udbcontainer synced, unsynced;
    source.split_database(&synced, &unsynced); // the fixture's records are synced

    // In-place writes to the source: sync state 2 on every record and a new first value.
    source.set_sync_state(2);
    source.mdl_measurements.first()->set("value", 9.9);
    for (udbcontainer* c : {&copy, &refreshed, &synced}) {
        // Each derived container still holds the fixture's sync state 1 and value 7.2.
        QCOMPARE(c->mdl_measurements.first()->get_int("sync_state"), 1);
        QCOMPARE(c->mdl_measurements.first()->get_double("value"), 7.2);
        QCOMPARE(c->mdl_accounts.first()->get_int("sync_state"), 1);
        QCOMPARE(c->mdl_wtps.first()->get_int("sync_state"), 1);
    }
    // A write to the copy reaches neither the source nor the refreshed container.
    copy.set_sync_state(3);
    QCOMPARE(source.mdl_measurements.last()->get_int("sync_state"), 2);
    QCOMPARE(refreshed.mdl_measurements.last()->get_int("sync_state"), 1);
}

QTEST_GUILESS_MAIN(tst_udbcontainer)
#include "tst_udbcontainer.moc"
