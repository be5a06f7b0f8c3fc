// The Vexamet device screen and its accounts view, over the simulated Vexamet
// reached through the scan screen's hand-over, with the real user-database
// worker; every box answered.
#include "screentest.h"

#include "devices/port/vx_portfactory.h"
#include "devices/vexamet/vexamet_manager.h"
#include "devices/vexamet/vexametdevice.h"
#include "devices/vexamet/vx_info.h"
#include "support/dialoganswerer.h"
#include "support/screenharness.h"
#include "support/simbrivola.h"
#include "support/simbrivolascan.h"
#include "support/vexametsim.h"
#include "support/vxscripteddiscovery.h"
#include "ui/cst_formwidget.h"
#include "ui/cst_iconlabel.h"
#include "ui/cst_tabbar.h"
#include "ui/cst_tabbar_tab.h"
#include "ui/design.h"
#include "ui/devicestatus.h"
#include "ui/dynamic_design.h"
#include "ui/fragmentcontroller.h"
#include "ui/fragments/fragvexametinfo.h"
#include "ui/views/vxaccountitem.h"
#include "ui/views/vxaccountsview.h"
#include "ui/mainwindow.h"

#include <QAbstractButton>
#include <QBluetoothAddress>
#include <QLabel>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

// Box titles that first_boxes and the tests match queued answers against.
// update_offered_once_per_run and import_question also search the answer history for them.
const QString update_title = QStringLiteral("Update Vexamet");
const QString current_title = QStringLiteral("Already up to date");
const QString import_title = QStringLiteral("Import Measurement Data");

// The device info handed to vexamet_manager::do_connect in every connect(). Its name "Pool Lab" is
// what overview expects the screen's name label to show.
QBluetoothDeviceInfo simulated()
{
    QBluetoothDeviceInfo d(QBluetoothAddress(QStringLiteral("00:18:DA:00:00:01")), QStringLiteral("Pool Lab"), 0);
    d.setCoreConfigurations(QBluetoothDeviceInfo::BaseRateCoreConfiguration);
    return d;
}

// Records each status the session announces, once it has reached the GUI
// thread (after the screens' slots, which were connected earlier).
struct statuses
{
    // The connection is queued, so `seen` grows only when the event loop runs. connect() spins it
    // through QTest::qWaitFor, and the QTRY macros do the same.
    explicit statuses(vexametdevice* session)
    {
        QObject::connect(session, &vexametdevice::onStatusChanged, &receiver,
                         [this](vx_status s) { seen << int(s); }, Qt::QueuedConnection);
    }
    // Context object of the connection, owned by this struct. Destroying the struct disconnects
    // the lambda, so it never writes to a freed `seen`.
    QObject receiver;
    // Statuses in order of arrival, with duplicates kept. connect() counts vxs_synchronised
    // occurrences, which lets a second connection in the same rig be told apart from the first.
    QList<int> seen;
};

// The window with every screen and both managers, the simulated Vexamet
// (its device state changed by `tweak`), a simulated Brivola, quiet scripted
// discovery and the box answerer. The scan screen is shown.
struct vx_rig
{
    // `tweak` edits a copy of the simulator state, which is written back before the simulator is
    // installed, so the device starts with the changed fields. `ready` is false if the
    // screenharness is not ready or cannot show the scan screen. `status` is created only when
    // ready, so every test checks `ready` before calling connect(), which dereferences it.
    explicit vx_rig(const std::function<void(vexametsim::device&)>& tweak = {},
                    vexametsim::preset preset = vexametsim::standard)
        : vx(preset)
    {
        if (tweak) {
            vexametsim::device d = vx.state();
            tweak(d);
            vx.set_state(d);
        }
        vx_portfactory::set_service_discovery_maker(
            [](QObject* parent) { return new vxscriptedservicediscovery(parent, {}); });
        simbrivolascan::script le;
        le.timeout_ms = 2000;
        simbrivolascan::install(le);
        vx.install();
        briv.install();
        briv.preset_empty(41);
        // && short-circuits, so the scan screen is not shown on a harness that failed to start.
        ready = h.ready() && h.show(fc_blescan);
        if (ready)
            status = std::make_unique<statuses>(session());
    }
    // Undoes the constructor's installs, disconnecting the Brivola before its simulator is
    // removed. This returns discovery and scanning to their defaults, so the next test function's
    // rig starts clean.
    ~vx_rig()
    {
        devicestatus::brivola_disconnect();
        briv.uninstall();
        vx_portfactory::set_service_discovery_maker({});
        simbrivolascan::uninstall();
    }

    // Read from devicestatus on each call rather than stored in the rig.
    vexametdevice* session() const { return devicestatus::vexamet_session(); }
    fragvexametinfo* screen() const
    {
        // qobject_cast yields null when the found fragment is not a fragvexametinfo. The tests
        // dereference the result without checking.
        return qobject_cast<fragvexametinfo*>(h.controller()->find(fc_vexametinfo));
    }
    fragclass current() const { return h.controller()->current()->getClass(); }
    // connects from the scan screen, which hands over to the device screen;
    // true once the screen has seen the synchronised status
    bool connect()
    {
        // The count is sampled before connecting. For example, after one session `seen` holds one
        // vxs_synchronised, so `before` is 1 and the wait ends only when a second one arrives.
        const int before = status->seen.count(vxs_synchronised);
        vexamet_manager::do_connect(simulated());
        // Waits at most 20000 ms, then also requires that the scan screen handed over to the
        // device screen.
        return QTest::qWaitFor([&] { return status->seen.count(vxs_synchronised) > before; }, 20000)
               && current() == fc_vexametinfo;
    }
    // the boxes of the first synchronised status: the update offer (or the
    // up-to-date note) and the import question, in whichever order they come
    void first_boxes(bool update_offered = true, bool import_asked = true)
    {
        if (update_offered)
            answers.message_titled(update_title, QMessageBox::No);
        else
            answers.message_titled(current_title, QMessageBox::Ok);
        if (import_asked)
            answers.message_titled(import_title, QMessageBox::No);
    }
    int count_rows(const QString& sql) const
    {
        // -1 marks a database that would not open or a query that returned no row, which keeps it
        // apart from a real count of 0.
        int n = -1;
        {
            // A separately named connection, so the default connection is left untouched. Each
            // call adds and removes the same name.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("vxinfo_check"));
            db.setDatabaseName(h.udb_path());
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(sql) && q.next())
                    n = q.value(0).toInt();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("vxinfo_check"));
        return n;
    }
    int stored_measurements() const
    {
        // DISTINCT counts a measurement once even if it spans several rows.
        return count_rows(QStringLiteral("SELECT COUNT(DISTINCT measurement_id) FROM measurements"));
    }
    int stored_accounts() const { return count_rows(QStringLiteral("SELECT COUNT(DISTINCT account_id) FROM accounts")); }
    // the lines the simulator received with this command word
    QStringList lines(const QString& command) const
    {
        QStringList out;
        for (const QString& l : vx.received())
            if (l.section(QLatin1Char(' '), 0, 0) == command)
                out << l;
        return out;
    }

    // Members are built in this order, so both simulators exist before the screenharness. They are
    // destroyed in reverse, with `status` going first.
    vexametsim vx;
    simbrivola briv;
    screenharness h;
    dialoganswerer answers;
    std::unique_ptr<statuses> status;
    bool ready = false;
};

// a device whose versions need no update
void current_versions(vexametsim::device& d)
{
    d.firmware = QStringLiteral("1.10.9-0002");
    d.database = QStringLiteral("1.10.1.253");
}

// Returns an empty array when the file cannot be opened.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each test function builds its own rig, so no session, answer queue or simulator state carries
// over. Each *_data slot supplies the rows of the function of the same name.
class tst_fragvexametinfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void overview_data();
    void overview();
    void more_menu();
    void import_question_data();
    void import_question();
    void synchronize_data_data();
    void synchronize_data();
    void rename_data();
    void rename();
    void rename_refused();
    void update_data();
    void update();
    void update_offered_once_per_run();
    void clear_data();
    void clear();
    void not_synchronised();
    void virtual_device();
    void accounts_view();
    void account_buttons_data();
    void account_buttons();
    void rows_kept_while_a_row_asks_data();
    void rows_kept_while_a_row_asks();
    void screenshots();

private:
    // A member, so it lives as long as the test object, across every slot.
    QTranslator m_english;
};

void tst_fragvexametinfo::initTestCase()
{
    screentest::quiet_debug();
    QVERIFY(screentest::install_english(m_english));
}

// A battery of 100 is expected to show "A/C" rather than a percentage. The "empty" row has no
// accounts and no measurements.
void tst_fragvexametinfo::overview_data()
{
    QTest::addColumn<int>("battery");
    QTest::addColumn<int>("accounts");
    QTest::addColumn<int>("measurements");
    QTest::addColumn<QString>("battery_text");
    QTest::newRow("external power") << 100 << 7 << 55 << "A/C";
    QTest::newRow("99") << 99 << 2 << 3 << "99%";
    QTest::newRow("empty") << 0 << 0 << 0 << "0%";
}

void tst_fragvexametinfo::overview()
{
    QFETCH(int, battery);
    QFETCH(int, accounts);
    QFETCH(int, measurements);
    QFETCH(QString, battery_text);
    // The lambda runs inside the rig constructor, before the simulator is installed. It replaces
    // the records with `accounts` accounts numbered from 1 and `measurements` text records. The
    // second field cycles through i % 7 + 1, so three measurements carry 1, 2 and 3.
    vx_rig rig([&](vexametsim::device& d) {
        current_versions(d);
        d.battery = battery;
        d.accounts.clear();
        d.measurements.clear();
        for (int i = 1; i <= accounts; ++i)
            d.accounts.append({i, QStringLiteral("Surname %1").arg(i), QStringLiteral("Anna"), QString(),
                               QString(), QStringLiteral("Thalwil"), QString()});
        for (int i = 0; i < measurements; ++i)
            d.measurements.append(QStringLiteral("%1;%2;421;194;7.31;7.20;7.60").arg(1577880000 + i).arg(i % 7 + 1));
    });
    QVERIFY(rig.ready);
    // No update offer, because of current_versions. The import question is expected only when
    // there is something to import, so the "empty" row (0 + 0) queues no import answer.
    rig.first_boxes(false, accounts + measurements > 0);
    QVERIFY(rig.connect());
    // Passes once every queued answer has been used.
    QVERIFY(rig.answers.wait_answered());
    fragvexametinfo* s = rig.screen();
    const fragvexametinfo::overview_labels& l = s->labels();
    QCOMPARE(s->titleLabel()->text(), QStringLiteral("Your Vexamet"));
    QCOMPARE(l.name->text(), QStringLiteral("Pool Lab"));
    QCOMPARE(l.mac->text(), QStringLiteral("VX4417"));
    QCOMPARE(l.battery->text(), battery_text);
    // The denominators 20 and 100 are fixed in the expected text.
    QCOMPARE(l.accounts->text(), QString::number(accounts) + " / 20");
    QCOMPARE(l.measurements->text(), QString::number(measurements) + " / 100");
    QCOMPARE(l.serial->text(), QStringLiteral("112233"));
    QCOMPARE(l.firmware->text(), QStringLiteral("1.10.9-0002"));
    QCOMPARE(l.firmware_available->text(), QStringLiteral("1.10.9-0002"));
    QCOMPARE(l.database->text(), QStringLiteral("1.10.1.253"));
    QCOMPARE(l.database_available->text(), QStringLiteral("1.10.0.256"));
    // the overview tab is active, the accounts page hidden until chosen
    QVERIFY(s->overview()->isVisible());
    QVERIFY(!s->accounts_view()->isVisible());
    // Two tabs; the second holds the accounts page, and clicking it swaps which page is visible.
    QCOMPARE(s->tab_bar()->tabs().size(), 2);
    screenharness::click(s->tab_bar()->tabs().at(1));
    QVERIFY(s->accounts_view()->isVisible());
    QVERIFY(!s->overview()->isVisible());
    // One row per simulated account, so the "empty" row has none.
    QCOMPARE(s->accounts_view()->rows().size(), accounts);
}

void tst_fragvexametinfo::more_menu()
{
    vx_rig rig(current_versions);
    QVERIFY(rig.ready);
    rig.first_boxes(false);
    QVERIFY(rig.connect());
    QVERIFY(rig.answers.wait_answered());

    // The menu choice is queued before the click that opens the menu. The list of actions is
    // compared exactly, including the leading space of " Set device name".
    rig.answers.menu("Calibration");
    screenharness::click(rig.screen()->moreButton());
    QVERIFY(rig.answers.wait_answered());
    QCOMPARE(rig.answers.last().actions, (QStringList{"Synchronize Data", " Set device name", "Calibration",
                                                      "Device Update", "Clear Measurements", "Disconnect"}));
    // Choosing Calibration moves to the calibration screen.
    QTRY_COMPARE(rig.current(), fc_vexametcalibrate);

    QVERIFY(rig.h.show(fc_vexametinfo));
    // The log is cleared so that commands() afterwards holds only what the disconnect sent.
    rig.vx.clear_log();
    rig.answers.menu("Disconnect");
    screenharness::click(rig.screen()->moreButton());
    QVERIFY(rig.answers.wait_answered());
    QTRY_COMPARE(rig.current(), fc_blescan);
    QCOMPARE(devicestatus::vexamet_status(), vxs_disconnected);
    // Exactly one command is sent on disconnect.
    QCOMPARE(rig.vx.commands(), QStringList{"h2osorc"});
}

void tst_fragvexametinfo::import_question_data()
{
    QTest::addColumn<int>("accounts");
    QTest::addColumn<int>("measures");
    QTest::addColumn<QString>("text");  // empty: no box
    QTest::addColumn<QList<int>>("replies");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("cleared");
    const int yes = QMessageBox::Yes, no = QMessageBox::No;
    QTest::newRow("measurements only, No") << 0 << 5 << "Import 5 new measurements?" << QList<int>{no} << false << false;
    QTest::newRow("accounts, Yes then No") << 3 << 0 << "Import 3 new accounts and 0 new measurements?"
                                           << QList<int>{yes, no} << true << false;
    QTest::newRow("Yes then Yes") << 2 << 3 << "Import 2 new accounts and 3 new measurements?"
                                  << QList<int>{yes, yes} << true << true;
    QTest::newRow("nothing new") << 0 << 0 << QString() << QList<int>{} << false << false;
}

void tst_fragvexametinfo::import_question()
{
    QFETCH(int, accounts);
    QFETCH(int, measures);
    QFETCH(QString, text);
    QFETCH(QList<int>, replies);
    QFETCH(bool, stored);
    QFETCH(bool, cleared);
    vx_rig rig(current_versions);
    QVERIFY(rig.ready);
    rig.first_boxes(false);
    QVERIFY(rig.connect());
    QVERIFY(rig.answers.wait_answered());
    // Two boxes at connection: the up-to-date note and the import question.
    QCOMPARE(rig.answers.history().size(), 2);
    // the session's own question at its start, with the simulator's records
    bool asked = false;
    for (const dialoganswerer::seen& box : rig.answers.history())
        asked = asked
                || (box.title == import_title
                    && box.text == QStringLiteral("Import 2 new accounts and 3 new measurements?")
                    && box.buttons.size() == 2);
    QVERIFY(asked);
    rig.vx.clear_log();
    // Sampled after the first import question was answered No, so rows added later come from the
    // call under test.
    const int accounts_before = rig.stored_accounts();

    // a hidden screen asks nothing
    QVERIFY(rig.h.show(fc_support));
    // measures + 1 makes the counts non-zero even for the "nothing new" row, so the hidden screen
    // was given something it could ask about. For that row the call is (0, 1).
    rig.screen()->onVXImportableData(accounts, measures + 1);
    QVERIFY(rig.h.show(fc_vexametinfo));
    const int before = rig.answers.count();

    for (int r : replies)
        rig.answers.message(QMessageBox::StandardButton(r));
    // The counts come from the call, not from the device. For example (3, 0) gives "Import 3 new
    // accounts and 0 new measurements?", while (0, 5) gives the measurements-only wording.
    rig.screen()->onVXImportableData(accounts, measures);
    QVERIFY(rig.answers.wait_answered());
    // The number of new boxes must equal the replies queued: none for "nothing new", two after a
    // Yes.
    QCOMPARE(rig.answers.count() - before, replies.size());
    if (!text.isEmpty()) {
        QCOMPARE(rig.answers.history().at(before).title, import_title);
        QCOMPARE(rig.answers.history().at(before).text, text);
    }
    if (replies.size() == 2)
        QCOMPARE(rig.answers.last().text, QStringLiteral("Delete imported data from the Vexamet?"));

    if (stored) {
        // What is imported is the simulator's standard records, whatever counts the call carried:
        // 3 measurements and 2 accounts more than before.
        QTRY_COMPARE_WITH_TIMEOUT(rig.stored_measurements(), 3, 10000);
        QCOMPARE(rig.stored_accounts(), accounts_before + 2);
    } else {
        // Gives an import that should not happen time to show up before checking that none did.
        QTest::qWait(300);
        QCOMPARE(rig.stored_measurements(), 0);
    }
    if (cleared)
        QTRY_COMPARE_WITH_TIMEOUT(rig.lines("h2odmd"), QStringList{"h2odmd 0"}, 10000);
    else
        QTest::qWait(200);
    if (!cleared)
        QVERIFY(rig.lines("h2odmd").isEmpty());
}

void tst_fragvexametinfo::synchronize_data_data()
{
    QTest::addColumn<bool>("records");
    // Cancel stores nothing; No stores but leaves the device's data in place.
    QTest::addColumn<int>("reply"); // -1: no box
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("nothing new") << false << -1 << false << false;
    QTest::newRow("Yes") << true << int(QMessageBox::Yes) << true << true;
    QTest::newRow("No") << true << int(QMessageBox::No) << true << false;
    QTest::newRow("Cancel") << true << int(QMessageBox::Cancel) << false << false;
}

void tst_fragvexametinfo::synchronize_data()
{
    QFETCH(bool, records);
    QFETCH(int, reply);
    QFETCH(bool, stored);
    QFETCH(bool, cleared);
    // Without records the empty preset is used, and first_boxes then expects no import question at
    // connection.
    vx_rig rig(current_versions, records ? vexametsim::standard : vexametsim::empty);
    QVERIFY(rig.ready);
    rig.first_boxes(false, records);
    QVERIFY(rig.connect());
    QVERIFY(rig.answers.wait_answered());
    const int before = rig.answers.count();
    if (reply >= 0)
        rig.answers.message(QMessageBox::StandardButton(reply));
    // Called directly rather than through the menu.
    rig.screen()->btimport();
    QVERIFY(rig.answers.wait_answered());
    QCOMPARE(rig.answers.count() - before, reply >= 0 ? 1 : 0);
    if (reply >= 0) {
        QCOMPARE(rig.answers.last().title, QStringLiteral("Import data"));
        QCOMPARE(rig.answers.last().text, QStringLiteral("Clear data from the Vexamet after importing?"));
    }
    if (stored)
        QTRY_COMPARE_WITH_TIMEOUT(rig.stored_measurements(), 3, 10000);
    if (cleared)
        QTRY_COMPARE_WITH_TIMEOUT(rig.lines("h2odmd"), QStringList{"h2odmd 0"}, 10000);
    // A settling wait, so the negative checks below cannot pass just because the import had not
    // yet run.
    QTest::qWait(300);
    if (!stored)
        QCOMPARE(rig.stored_measurements(), 0);
    if (!cleared)
        QVERIFY(rig.lines("h2odmd").isEmpty());
}

void tst_fragvexametinfo::rename_data()
{
    QTest::addColumn<bool>("cancel");
    // `entered` is what the input box returns. `sent` is the name expected on the device after
    // trimming; it is empty when nothing may be sent.
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("sent"); // empty: nothing sent
    QTest::newRow("trimmed, non-ASCII") << false << "  Bäder Øst – Süd \t" << "Bäder Øst – Süd";
    // 24 characters of U+00E9 are 48 bytes in UTF-8, yet they are accepted, so the limit is
    // counted in characters.
    QTest::newRow("24 characters") << false << QString(24, QChar(0xe9)) << QString(24, QChar(0xe9));
    QTest::newRow("25 characters") << false << QString(25, 'x') << QString();
    QTest::newRow("cancelled") << true << QString() << QString();
}

void tst_fragvexametinfo::rename()
{
    QFETCH(bool, cancel);
    QFETCH(QString, entered);
    QFETCH(QString, sent);
    vx_rig rig(current_versions);
    QVERIFY(rig.ready);
    rig.first_boxes(false);
    QVERIFY(rig.connect());
    QVERIFY(rig.answers.wait_answered());
    rig.vx.clear_log();
    fragmentcontroller* c = rig.h.controller();

    if (cancel)
        rig.answers.cancel_input();
    else
        rig.answers.input(entered);
    // A refused name gets an error box, so an Ok is queued for it.
    const bool refused = !cancel && sent.isEmpty();
    if (refused)
        rig.answers.message(QMessageBox::Ok);
    rig.screen()->btrename();
    // Index 2, because the two connection boxes come first.
    QCOMPARE(rig.answers.history().at(2).kind, QStringLiteral("input"));
    QCOMPARE(rig.answers.history().at(2).title, QStringLiteral("Enter a new Name"));
    QCOMPARE(rig.answers.history().at(2).text, QStringLiteral("Enter a new name for your Vexamet."));
    // Without a send, the lock and the wait cursor must already be released when btrename returns.
    if (sent.isEmpty()) {
        if (refused) {
            QCOMPARE(rig.answers.last().title, QStringLiteral("Device Rename Error"));
            QCOMPARE(rig.answers.last().text, QStringLiteral("Given name too long! Enter 24 characters or less.\n\n"));
        }
        QVERIFY(!c->is_menu_locked());
        QVERIFY(!QApplication::overrideCursor());
        QTest::qWait(300);
        QVERIFY(rig.lines("h2osdn").isEmpty());
        // Any box that had no queued answer would be counted here.
        QCOMPARE(rig.answers.unexpected(), 0);
        return;
    }
    // locked with the wait cursor until the session answers
    QVERIFY(c->is_menu_locked());
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    rig.answers.message(QMessageBox::Ok);
    QVERIFY(rig.answers.wait_answered(10000));
    QCOMPARE(rig.answers.last().title, QStringLiteral("Name changed"));
    QCOMPARE(rig.answers.last().text, "The Vexamet was renamed to: " + sent);
    QVERIFY(!c->is_menu_locked());
    QVERIFY(!QApplication::overrideCursor());
    // The name is sent as base64 of its UTF-8 bytes after trimming. For example, "Lab" would be
    // sent as "h2osdn TGFi".
    QCOMPARE(rig.lines("h2osdn"), QStringList{"h2osdn " + QString::fromLatin1(sent.toUtf8().toBase64())});
    QCOMPARE(rig.vx.state().name, sent);
    QCOMPARE(rig.screen()->labels().name->text(), sent);
}

// the device refuses the name: the session ends, the screen leaves unlocked
void tst_fragvexametinfo::rename_refused()
{
    vx_rig rig(current_versions);
    QVERIFY(rig.ready);
    rig.first_boxes(false);
    QVERIFY(rig.connect());
    QVERIFY(rig.answers.wait_answered());
    // Injects a fault into the simulator's reply to h2osdn.
    rig.vx.set_fault(QStringLiteral("h2osdn"), vexametsim::result_code, 1, QStringLiteral("0x00005001"));
    rig.answers.input(QStringLiteral("Lab 2"));
    rig.screen()->btrename();
    // Locked right after the request; the ending session must release the lock, the cursor and the
    // pending flag.
    QVERIFY(rig.h.controller()->is_menu_locked());
    QTRY_COMPARE_WITH_TIMEOUT(rig.current(), fc_blescan, 10000);
    QVERIFY(!rig.h.controller()->is_menu_locked());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!rig.screen()->rename_pending());
}

void tst_fragvexametinfo::update_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("serial");
    // The files the simulator should receive. A device older in firmware gets the firmware and all
    // three databases. An older database gets only tables.db with rev1 but all three with rev2, so
    // the serial decides the set.
    QTest::addColumn<QStringList>("files"); // empty: "Already up to date"
    const QString rev2 = QStringLiteral("VXM1-2019-000000000000112233");
    const QString rev1 = QStringLiteral("VXM1-2019-000000000000100001");
    QTest::newRow("older firmware") << "1.10.8-0004" << "1.10.1.253" << rev2
                                    << QStringList{"firmware.bin", "curves.db", "methods.db", "tables.db"};
    QTest::newRow("older database, revision 1") << "1.10.9-0002" << "1.10.1.252" << rev1 << QStringList{"tables.db"};
    QTest::newRow("older database, revision 2") << "1.10.9-0002" << "1.10.1.252" << rev2
                                                << QStringList{"curves.db", "methods.db", "tables.db"};
    QTest::newRow("current") << "1.10.9-0002" << "1.10.1.253" << rev2 << QStringList{};
}

void tst_fragvexametinfo::update()
{
    QFETCH(QString, firmware);
    QFETCH(QString, database);
    QFETCH(QString, serial);
    QFETCH(QStringList, files);
    vx_rig rig([&](vexametsim::device& d) {
        d.firmware = firmware;
        d.database = database;
        d.serial = serial;
    });
    QVERIFY(rig.ready);
    // Pairs the firmware image from the resources with version 1.10.9-0002, the same version
    // current_versions uses.
    rig.vx.set_restart_delay(50);
    rig.vx.set_image_version(contents(QStringLiteral(":/vexametbin/firmware/firmware.bin")),
                             QStringLiteral("1.10.9-0002"));
    // The answers for the update path are all queued before connecting. They are: Yes to the
    // offer, Ok to the update screen's completion box, and No to the import question asked again
    // after reconnecting.
    if (files.isEmpty()) {
        rig.answers.message_titled(current_title, QMessageBox::Ok);
    } else {
        rig.answers.message_titled(update_title, QMessageBox::Yes);
        // the update screen's completion box, over whatever screen is shown
        rig.answers.message_titled(QString(), QMessageBox::Ok);
        // connected again after the update, the screen offers the device's
        // records again: answered whenever it comes, before or after the
        // completion box
        rig.answers.message_titled(import_title, QMessageBox::No);
    }
    // Answers the import question of the first synchronised status, on both paths.
    rig.answers.message_titled(import_title, QMessageBox::No);
    // Records every screen change, so the update screen is found even if it has already handed
    // back by the time of the check.
    QSignalSpy screens(rig.h.controller(), &fragmentcontroller::fragment_changed);
    QVERIFY(rig.connect());
    if (files.isEmpty()) {
        QVERIFY(rig.answers.wait_answered(60000));
        QTest::qWait(300);
        QVERIFY(rig.vx.files().isEmpty());
        QCOMPARE(rig.current(), fc_vexametinfo);
        return;
    }
    // the update runs on its own screen
    const auto update_screen_shown = [&screens] {
        for (const QList<QVariant>& shown : qAsConst(screens))
            if (shown.at(0).value<fragclass>() == fc_vexametbootldr)
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(update_screen_shown(), 60000);
    // Waits until the expected number of files has arrived. Only firmware.bin has a fixed place
    // (first), so the database files are compared sorted. For example, [firmware.bin, tables.db,
    // curves.db, methods.db] becomes [curves.db, methods.db, tables.db] after takeFirst and sort.
    QTRY_COMPARE_WITH_TIMEOUT(rig.vx.files().size(), files.size(), 60000);
    QStringList names;
    for (const vexametsim::received_file& f : rig.vx.files())
        names << f.name;
    if (files.first() == QLatin1String("firmware.bin")) {
        QCOMPARE(names.takeFirst(), QStringLiteral("firmware.bin"));
        files.removeFirst();
    }
    names.sort();
    QCOMPARE(names, files);
    // connected again: the update screen hands back to this screen, which
    // offers the device's records again (answered above); the update's own
    // boxes come after its transfer, which a slow (sanitizer) build takes
    // seconds for
    QTRY_COMPARE_WITH_TIMEOUT(devicestatus::vexamet_status(), vxs_synchronised, 60000);
    QVERIFY(rig.answers.wait_answered(60000));
    QTRY_COMPARE(rig.current(), fc_vexametinfo);
    QCOMPARE(rig.answers.unexpected(), 0);
}

// the offer comes at the first synchronised status of a run; a second
// connection asks nothing, "Device Update" asks again
void tst_fragvexametinfo::update_offered_once_per_run()
{
    // The default versions, so the first connection brings the offer.
    vx_rig rig;
    QVERIFY(rig.ready);
    rig.first_boxes(true);
    QVERIFY(rig.connect());
    QVERIFY(rig.answers.wait_answered());
    QVERIFY(rig.screen()->update_was_offered());
    int offers = 0;
    for (const dialoganswerer::seen& box : rig.answers.history())
        offers += box.title == update_title ? 1 : 0;
    QCOMPARE(offers, 1);
    // Only the offer and the import question.
    QCOMPARE(rig.answers.history().size(), 2);

    rig.screen()->btdisconnect();
    QTRY_COMPARE(rig.current(), fc_blescan);
    // Only the import answer is queued. A history of 3 then shows that the second connection asked
    // nothing else.
    rig.answers.message_titled(import_title, QMessageBox::No);
    QVERIFY(rig.connect());
    QVERIFY(rig.answers.wait_answered());
    QTest::qWait(200);
    QCOMPARE(rig.answers.history().size(), 3);
    QCOMPARE(rig.answers.last().title, import_title);

    // Cancel on the offer reached through btupdate; its box has three buttons, and cancelling
    // sends no file and keeps this screen.
    rig.answers.message(QMessageBox::Cancel);
    rig.screen()->btupdate();
    QCOMPARE(rig.answers.last().title, update_title);
    QCOMPARE(rig.answers.last().text, QStringLiteral("Make sure the Vexamets batteries are charged or the A/C "
                                                     "connector is plugged in. Update now?"));
    QCOMPARE(rig.answers.last().buttons.size(), 3);
    QTest::qWait(200);
    QVERIFY(rig.vx.files().isEmpty());
    QCOMPARE(rig.current(), fc_vexametinfo);
}

void tst_fragvexametinfo::clear_data()
{
    QTest::addColumn<int>("reply");
    QTest::addColumn<bool>("cleared");
    // Only Yes sends the clearing line and empties the simulator's measurements.
    QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("No") << int(QMessageBox::No) << false;
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false;
}

void tst_fragvexametinfo::clear()
{
    QFETCH(int, reply);
    QFETCH(bool, cleared);
    vx_rig rig(current_versions);
    QVERIFY(rig.ready);
    rig.first_boxes(false);
    QVERIFY(rig.connect());
    QVERIFY(rig.answers.wait_answered());
    rig.answers.message(QMessageBox::StandardButton(reply));
    rig.screen()->btclear();
    QCOMPARE(rig.answers.last().title, QStringLiteral("Clear all measurements"));
    QCOMPARE(rig.answers.last().text, QStringLiteral("Delete all saved measurements from the Vexamet?"));
    if (cleared) {
        QTRY_COMPARE_WITH_TIMEOUT(rig.lines("h2odmd"), QStringList{"h2odmd 0"}, 10000);
        QTRY_VERIFY(rig.vx.state().measurements.isEmpty());
    } else {
        QTest::qWait(300);
        QVERIFY(rig.lines("h2odmd").isEmpty());
    }
}

void tst_fragvexametinfo::not_synchronised()
{
    vx_rig rig(current_versions);
    QVERIFY(rig.ready);
    // No synchronised session yet, so the request is not followed and the scan screen stays.
    rig.h.controller()->showfragment(fc_vexametinfo, 0, nullptr);
    QCOMPARE(rig.current(), fc_blescan);

    // a session that ends while the screen is shown
    rig.first_boxes(false);
    QVERIFY(rig.connect());
    QVERIFY(rig.answers.wait_answered());
    // The session ends while the device screen is shown, which returns to the scan screen.
    rig.session()->disconnectDevice();
    QTRY_COMPARE(rig.current(), fc_blescan);

    // a Brivola connected instead, with current firmware: its screen asks nothing
    rig.briv.preset_empty(42);
    devicestatus::brivola_connect(simbrivolascan::device(QStringLiteral("Brivola 123"),
                                                         QStringLiteral("00:a0:50:11:22:33")));
    QTRY_VERIFY_WITH_TIMEOUT(devicestatus::brivola_connected(), 20000);
    QVERIFY(rig.h.show(fc_support));
    // With a Brivola connected, asking for the Vexamet screen lands on the Brivola screen instead.
    rig.h.controller()->showfragment(fc_vexametinfo, 0, nullptr);
    QCOMPARE(rig.current(), fc_bleinfo);
    QCOMPARE(rig.answers.unexpected(), 0);
}

// The virtual debug device, started before the screen is shown: no box; a
// rename changes the name without one and ends the lock.
void tst_fragvexametinfo::virtual_device()
{
    vx_rig rig;
    QVERIFY(rig.ready);
    QVERIFY(rig.h.show(fc_support));
    // Started while the support screen is shown, so the first synchronised status reaches a hidden
    // device screen.
    rig.session()->connect_virtual_debug();
    QTRY_VERIFY_WITH_TIMEOUT(rig.status->seen.contains(vxs_synchronised), 20000);
    QVERIFY(rig.h.show(fc_vexametinfo));
    const fragvexametinfo::overview_labels& l = rig.screen()->labels();
    QCOMPARE(l.name->text(), QStringLiteral("Virtual Debug Device"));
    QCOMPARE(l.mac->text(), QStringLiteral("DEBUG"));
    QCOMPARE(l.battery->text(), QStringLiteral("A/C"));
    QCOMPARE(l.accounts->text(), QStringLiteral("10 / 20"));
    QCOMPARE(l.measurements->text(), QStringLiteral("30 / 100"));
    QCOMPARE(l.serial->text(), QStringLiteral("111111"));
    QCOMPARE(rig.screen()->accounts_view()->rows().size(), 10);

    rig.answers.input(QStringLiteral("Bench"));
    rig.screen()->btrename();
    QVERIFY(rig.h.controller()->is_menu_locked());
    // The lock ends by itself with no "Name changed" box. A count of 1 means the input box was the
    // only one.
    QTRY_VERIFY(!rig.h.controller()->is_menu_locked());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(l.name->text(), QStringLiteral("Bench"));
    QTest::qWait(100);
    QCOMPARE(rig.answers.count(), 1);
    rig.session()->disconnectDevice();
    QTRY_COMPARE(rig.current(), fc_blescan);
}

void tst_fragvexametinfo::accounts_view()
{
    // 200 characters, to check that the name label cuts the text at 128.
    const QString long_surname(200, 'w');
    vx_rig rig([&](vexametsim::device& d) {
        current_versions(d);
        // One account with every field filled; one without a first name and with a customer field
        // of only spaces; one with the long surname and a markup first name.
        d.accounts = {{4, QStringLiteral("Meier"), QStringLiteral("Anna"), QStringLiteral("Seestrasse 4"),
                       QStringLiteral("8800"), QStringLiteral("Thalwil"), QStringLiteral("C-100")},
                      {5, QStringLiteral("Rossi"), QString(), QString(), QStringLiteral("6900"),
                       QStringLiteral("Lugano"), QStringLiteral("   ")},
                      {6, long_surname, QStringLiteral("<b>Bo</b>"), QString(), QString(), QString(), QString()}};
        d.measurements = QStringList{QStringLiteral("1577880000;4;421;194;7.31;7.20;7.60"),
                                     QStringLiteral("1577883600;4;422;12;0.80;0.30;1.50")};
    });
    QVERIFY(rig.ready);
    rig.first_boxes(false);
    QVERIFY(rig.connect());
    QVERIFY(rig.answers.wait_answered());
    vxaccountsview* view = rig.screen()->accounts_view();
    QCOMPARE(view->rows().size(), 3);
    const QList<vxaccountitem*> rows = view->rows();
    // The name is the first name, then the surname, then the code in parentheses. An empty first
    // name leaves no leading space, and a code of only spaces is left out. The address is city,
    // then postcode, then street.
    QCOMPARE(rows.at(0)->name_label()->text(), QStringLiteral("Anna Meier (C-100)"));
    QCOMPARE(rows.at(0)->address_label()->text(), QStringLiteral("Thalwil 8800 Seestrasse 4"));
    QCOMPARE(rows.at(1)->name_label()->text(), QStringLiteral("Rossi"));
    QCOMPARE(rows.at(1)->address_label()->text(), QStringLiteral("Lugano 6900"));
    // Cut to 128 characters and shown as plain text, so the tags appear literally.
    QCOMPARE(rows.at(2)->name_label()->text(), QString("<b>Bo</b> " + long_surname).left(128));
    QCOMPARE(rows.at(2)->name_label()->textFormat(), Qt::PlainText);
    // The image size is the small icon size less 2; for example an icon size of 20 gives width and
    // height "18".
    const QString n = QString::number(dynamic_design::instance()->iconSizeX_XS() - 2);
    QCOMPARE(rows.at(0)->count_label()->text(),
             "<p><img src=\":/images/measurements.png\" width=\"" + n + "\" height=\"" + n + "\"/>2</p>");
    QCOMPARE(rows.at(0)->count_label()->textFormat(), Qt::RichText);
    QVERIFY(rows.at(1)->count_label()->text().endsWith("/>0</p>"));
    // Backgrounds alternate from the first row, so rows 0 and 2 share one colour.
    QCOMPARE(rows.at(0)->palette().color(QPalette::Window), design::color_datalist_row_bg);
    QCOMPARE(rows.at(1)->palette().color(QPalette::Window), design::color_datalist_row_bg_alt);
    QCOMPARE(rows.at(2)->palette().color(QPalette::Window), design::color_datalist_row_bg);
    QVERIFY(rows.at(0)->autoFillBackground());

    // the rows of the last synchronised device stay after it leaves
    rig.session()->disconnectDevice();
    QTRY_COMPARE(rig.current(), fc_blescan);
    // The rows of the departed device remain. The form holds exactly three item widgets, with no
    // stale duplicates.
    QCOMPARE(view->rows().size(), 3);
    QCOMPARE(view->form()->findChildren<vxaccountitem*>().size(), 3);
}

void tst_fragvexametinfo::account_buttons_data()
{
    QTest::addColumn<bool>("delete_account");
    QTest::addColumn<int>("reply");
    QTest::addColumn<QString>("sent"); // empty: nothing
    // Clear Yes and delete Yes each expect a single line for the second row. No and Cancel expect
    // none.
    QTest::newRow("clear, Yes") << false << int(QMessageBox::Yes) << "h2odmd 2";
    QTest::newRow("clear, No") << false << int(QMessageBox::No) << QString();
    QTest::newRow("clear, Cancel") << false << int(QMessageBox::Cancel) << QString();
    QTest::newRow("delete, Yes") << true << int(QMessageBox::Yes) << "h2odu 2";
    QTest::newRow("delete, No") << true << int(QMessageBox::No) << QString();
}

void tst_fragvexametinfo::account_buttons()
{
    QFETCH(bool, delete_account);
    QFETCH(int, reply);
    QFETCH(QString, sent);
    vx_rig rig(current_versions);
    QVERIFY(rig.ready);
    rig.first_boxes(false);
    QVERIFY(rig.connect());
    QVERIFY(rig.answers.wait_answered());
    vxaccountsview* view = rig.screen()->accounts_view();
    // The standard preset has two accounts.
    QCOMPARE(view->rows().size(), 2);
    // The pointer to the old row is kept, to check later whether it was replaced.
    vxaccountitem* row = view->rows().at(1); // Luca Rossi, one measurement
    QVERIFY(row->count_label()->text().endsWith("/>1</p>"));
    rig.vx.clear_log();

    rig.answers.message(QMessageBox::StandardButton(reply));
    if (delete_account)
        row->on_btn_delete();
    else
        row->on_btn_clear();
    QVERIFY(rig.answers.wait_answered());
    if (delete_account) {
        QCOMPARE(rig.answers.last().title, QStringLiteral("Delete Vexamet Account"));
        // The delete question has two buttons and the clear question three, which is why the data
        // has no "delete, Cancel" row.
        QCOMPARE(rig.answers.last().buttons.size(), 2);
    } else {
        QCOMPARE(rig.answers.last().title, QStringLiteral("Clear account measurements"));
        QCOMPARE(rig.answers.last().buttons.size(), 3);
    }
    if (sent.isEmpty()) {
        QTest::qWait(300);
        QVERIFY(rig.lines("h2odmd").isEmpty());
        QVERIFY(rig.lines("h2odu").isEmpty());
        QCOMPARE(view->rows().size(), 2);
        QCOMPARE(view->rows().at(1), row);
        return;
    }
    // Waits until exactly one line with the command word has been sent and it is the expected one.
    QTRY_COMPARE_WITH_TIMEOUT(rig.lines(sent.section(' ', 0, 0)), QStringList{sent}, 10000);
    // rebuilt from the re-read device
    if (delete_account) {
        QTRY_COMPARE_WITH_TIMEOUT(view->rows().size(), 1, 10000);
        QCOMPARE(view->rows().at(0)->name_label()->text(), QStringLiteral("Anna Meier (C-100)"));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!view->rows().contains(row), 10000);
        QCOMPARE(view->rows().size(), 2);
        QVERIFY(view->rows().at(1)->count_label()->text().endsWith("/>0</p>"));
    }
    // The number of item widgets in the form must match the list, so replaced rows do not linger.
    QTRY_COMPARE(view->form()->findChildren<vxaccountitem*>().size(), view->rows().size());
}

void tst_fragvexametinfo::rows_kept_while_a_row_asks_data()
{
    QTest::addColumn<bool>("delete_account");
    QTest::newRow("clear question") << false;
    QTest::newRow("delete question") << true;
}

// A re-read device that arrives while a row's question is open (another row's
// action finished meanwhile) replaces the rows once the question is closed:
// the asking row and its box are not freed under its handler.
void tst_fragvexametinfo::rows_kept_while_a_row_asks()
{
    QFETCH(bool, delete_account);
    // A bare harness and a standalone view, with no session involved.
    screenharness h(true, nullptr, false);
    QVERIFY(h.ready());
    vx_info before;
    for (int id : {4, 5}) {
        h2oaccount a;
        a.id = id;
        a.surname = QStringLiteral("Account %1").arg(id);
        before.accounts.push_back(a);
    }
    // The rebuild arrives with the second account, the asking row, gone.
    vx_info after = before;
    after.accounts.pop_back();
    vxaccountsview view(nullptr);
    view.rebuild(before);
    view.show();
    QPointer<vxaccountitem> row = view.rows().at(1);

    QObject context;
    bool asking = false;
    bool freed_while_asking = false;
    // Records whether the row was destroyed while the flag was set.
    connect(row, &QObject::destroyed, &context, [&] { freed_while_asking = asking; });
    dialoganswerer answers;
    // No keeps the row's own action from sending anything.
    answers.message(QMessageBox::No);
    // runs inside the question's event loop, before the answer
    QTimer::singleShot(0, &context, [&] { view.rebuild(after); });
    asking = true;
    screenharness::click(delete_account ? row->delete_button() : row->clear_button());
    asking = false;
    QVERIFY(!freed_while_asking);
    QVERIFY(answers.wait_answered());
    QTRY_COMPARE(view.rows().size(), 1);
    // QPointer turns null once the row is really deleted, which happens only after the question
    // has closed.
    QTRY_VERIFY(!row);
    QCOMPARE(view.form()->findChildren<vxaccountitem*>().size(), 1);
}

void tst_fragvexametinfo::screenshots()
{
    // The default versions, so the update offer is answered as well.
    vx_rig rig([](vexametsim::device& d) { d.battery = 100; });
    QVERIFY(rig.ready);
    rig.first_boxes(true);
    QVERIFY(rig.connect());
    QVERIFY(rig.answers.wait_answered());
    // A fixed window size, so both screenshots are taken at the same dimensions.
    rig.h.window()->resize(1200, 800);
    screentest::shoot(rig.h, QStringLiteral("vexametinfo_overview"));
    screenharness::click(rig.screen()->tab_bar()->tabs().at(1));
    QVERIFY(rig.screen()->accounts_view()->isVisible());
    screentest::shoot(rig.h, QStringLiteral("vexametinfo_accounts"));
    QVERIFY(rig.screen()->accounts_view()->rows().at(0)->clear_button()->isVisible());
}

// QTEST_MAIN provides main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(tst_fragvexametinfo)
#include "tst_fragvexametinfo.moc"
