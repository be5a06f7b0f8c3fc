// The Vexamet update and calibration screens over the simulated Vexamet, with
// the real user-database worker and chemistry database; every box answered.
#include "screentest.h"

#include "app/hostapi.h"
#include "app/linksettings.h"
#include "devices/port/vx_portfactory.h"
#include "devices/vexamet/vexamet_manager.h"
#include "devices/vexamet/vexametdevice.h"
#include "support/dialoganswerer.h"
#include "support/screenharness.h"
#include "support/vxconnect.h"
#include "support/simbrivolascan.h"
#include "support/urlrecorder.h"
#include "support/vexametsim.h"
#include "ui/cst_combobox.h"
#include "ui/cst_toolbutton.h"
#include "ui/design.h"
#include "ui/devicestatus.h"
#include "ui/fragmentcontroller.h"
#include "ui/mainwindow.h"
#include "ui/fragments/fragvexametbootldr.h"
#include "ui/fragments/fragvexametcalibrate.h"
#include "ui/views/bootldrwidget.h"

#include <QBluetoothAddress>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <optional>

namespace {

// The firmware image is read from the Qt resource system, so the update test compares the
// simulator's received bytes with the same resource the application sends.
const QString firmware_path = QStringLiteral(":/vexametbin/firmware/firmware.bin");
// Expected when the update fails with progress 0 and also with an unlisted code such as 9, so one
// constant serves several rows.
const QString con_lost = QStringLiteral("The connection to the Vexamet was lost and could not be recovered. Check "
                                        "the Vexamet's batteries and restart the update.");
// Shared by the failure table and the battery test; the 30% in the text matches the simulator
// battery of 29 that battery_too_low sets.
const QString battery_low = QStringLiteral("Battery too low. The Vexamet's batteries must be at least 30%. "
                                           "Alternatively, you can connect the A/C adapter.");

// Gives an empty QByteArray when the file can't be opened, so a missing resource makes a byte
// comparison fail rather than crash.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}


// The window with every screen, both managers and a simulated Vexamet of the
// preset; restarts of the simulator are short.
struct rig
{
    // The harness gets the preset so one test can start the simulator in its bootloader and
    // another as a normal unit; the 50 ms restart delay keeps the wait after an update's restart
    // short.
    explicit rig(vexametsim::preset preset = vexametsim::standard) : h(true, nullptr, true, preset)
    {
        h.vexamet()->set_restart_delay(50);
        ready = h.ready();
    }
    // Pops one override cursor level so a wait cursor left by a failed calibration test does not
    // reach later tests that assert no override cursor.
    ~rig()
    {
        QGuiApplication::restoreOverrideCursor();
    }

    vexametsim& vx() const { return *h.vexamet(); }
    fragmentcontroller* c() const { return h.controller(); }
    // Looks the screen up through the controller each time instead of caching it, so the pointer
    // follows the controller's own instance.
    fragvexametbootldr* update() const { return qobject_cast<fragvexametbootldr*>(c()->find(fc_vexametbootldr)); }
    fragvexametcalibrate* calib() const
    {
        return qobject_cast<fragvexametcalibrate*>(c()->find(fc_vexametcalibrate));
    }
    bootldrwidget* panel() const { return update()->panel(); }
    fragclass current() const { return c()->current()->getClass(); }
    // A QProgressBar whose minimum and maximum are both 0 draws the busy indicator, so this is the
    // test's meaning of "no percentage shown".
    bool busy() const { return panel()->bar()->minimum() == 0 && panel()->bar()->maximum() == 0; }

    // connects the simulator and waits for the status
    bool connect_to(vx_status status)
    {
        // The connection goes through the manager, like a user's choice of device; the screen
        // under test only sees the resulting status changes.
        vexamet_manager::do_connect(vxconnect::classic_device(QStringLiteral("Pool Lab")));
        // Gives up after 20 seconds; callers wrap it in QVERIFY, so a device that never reaches
        // the status fails the test instead of hanging it.
        return QTest::qWaitFor([status] { return devicestatus::vexamet_status() == status; }, 20000);
    }

    // Declared before the harness, so it is built first and destroyed last, around the whole
    // lifetime of the window and managers.
    vxconnect::quiet_scanners scanners;
    screenharness h;
    // Answers are queued on this object before the action that raises a box, because a modal box
    // would otherwise block the test's event loop.
    dialoganswerer answers;
    bool ready = false;
};

// Returns only standard output, and an empty string if the tool is missing or prints nothing;
// callers then fail on content checks with that output as the message.
QString run_tool(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    // Waits at most 30 seconds; on timeout, whatever output came so far is returned.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// Qt Test runs the private slots in declaration order, each table slot named with _data feeding
// the slot of the same stem, one rig per row.
class tst_fragvexametupdate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void update_status_data();
    void update_status();
    void update_failure_data();
    void update_failure();
    void errors_data();
    void errors();
    void hidden_screen_ignores_the_link();
    void bootloader_update_data();
    void bootloader_update();
    void battery_too_low();
    void link_dropped_during_transfer();
    void calibration_screen();
    void certificate_data();
    void certificate();
    void certificate_in_unwritable_folder();
    void calibration_rejected();
    void warning_pops_only_its_own_cursor();
    void screenshots();

private:
    // Held as a member so the installed English translator lives as long as the test object and
    // every screen text compares against English strings.
    QTranslator m_english;
};

void tst_fragvexametupdate::initTestCase()
{
    screentest::quiet_debug();
    // Every expected string below is English, so the suite stops at once if the translation can't
    // be installed.
    QVERIFY(screentest::install_english(m_english));
}

void tst_fragvexametupdate::update_status_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("pgr");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("subtext");
    // The status column is -1 for a row that only checks the freshly built screen, with no status
    // call at all.
    QTest::addColumn<int>("value"); // -1: busy bar
    const QString start = QStringLiteral("Updating Vexamet...");
    const QString start_sub = QStringLiteral("Starting Update...");
    // A fresh screen shows the start texts with a busy bar before any status arrives.
    QTest::newRow("built") << -1 << 0 << start << start_sub << -1;
    QTest::newRow("1 preparing") << 1 << 1 << "Preparing to update..." << "Starting bootloader..." << -1;
    // Progress 0 during transfer still shows the busy bar; at 57 the bar switches to a 0..100
    // range showing 57.
    QTest::newRow("2 at 0") << 2 << 0 << "Firmware update..." << "Transmitting device firmware update..." << -1;
    QTest::newRow("2 at 57") << 2 << 57 << "Firmware update..." << "Transmitting device firmware update..." << 57;
    QTest::newRow("3 preparing") << 3 << 1 << "Preparing database update..." << "Configuring Vexamet..." << -1;
    QTest::newRow("4 at 30") << 4 << 30 << "Database update..." << "Transmitting database update..." << 30;
    QTest::newRow("5 at 0") << 5 << 0 << "Your Vexamet is restarting" << "Your Vexamet is restarting..." << -1;
    QTest::newRow("5 at 12") << 5 << 12 << "Your Vexamet is restarting" << "Your Vexamet is restarting..." << 12;
    // Statuses 0 and 8 leave the start texts and the busy bar untouched, even with progress 40.
    QTest::newRow("0 no change") << 0 << 40 << start << start_sub << -1;
    QTest::newRow("8 no change") << 8 << 40 << start << start_sub << -1;
}

void tst_fragvexametupdate::update_status()
{
    QFETCH(int, status);
    QFETCH(int, pgr);
    QFETCH(QString, text);
    QFETCH(QString, subtext);
    QFETCH(int, value);
    rig r;
    QVERIFY(r.ready);
    QCOMPARE(r.update()->titleLabel()->text(), QStringLiteral("Vexamet Update"));
    // Skips the call for the "built" row, whose status is -1.
    if (status >= 0)
        r.update()->onVexametUpdateStatus(updater_status(status), pgr);
    QCOMPARE(r.panel()->text_label()->text(), text);
    QCOMPARE(r.panel()->subtext_label()->text(), subtext);
    if (value < 0) {
        QVERIFY(r.busy());
    } else {
        QCOMPARE(r.panel()->bar()->maximum(), 100);
        QCOMPARE(r.panel()->bar()->value(), value);
    }
    // a later status 1 turns the bar back to busy
    r.update()->onVexametUpdateStatus(vxu_firmware_preparing, 1);
    QVERIFY(r.busy());
    // Cancel changes nothing
    r.update()->onVexametUpdateStatus(vxu_firmware_running, 44);
    QVERIFY(r.panel()->cancel_button()->isEnabled());
    // Calling the slot directly bypasses the button; the bar keeping 44 and no box being raised
    // show that cancel has no effect during a running transfer.
    r.panel()->on_cancel();
    QCOMPARE(r.panel()->bar()->value(), 44);
    QCOMPARE(r.answers.count(), 0);
}

void tst_fragvexametupdate::update_failure_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("pgr");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // Status 6 raises a box with no title; for status 7 the progress value carries the failure
    // reason instead of a percentage.
    QTest::newRow("complete") << 6 << 1 << QString() << "Update complete";
    QTest::newRow("0 connection lost") << 7 << 0 << "Update failed!" << con_lost;
    QTest::newRow("1 disk") << 7 << 1 << "Update failed!"
                            << "Could not read updates from your local hard drive. If this error persists, try "
                               "reinstalling the application.";
    QTest::newRow("2 extract") << 7 << 2 << "Update failed!"
                               << "Could not create database update. Check for software updates and try again.";
    QTest::newRow("3 protocol") << 7 << 3 << "Update failed!"
                                << "The Vexamet reported an unexpected error. If this error persists, please "
                                   "contact the developer at help@example.org.";
    QTest::newRow("4 battery") << 7 << 4 << "Update failed!" << battery_low;
    // An unknown reason code falls back to the connection-lost text.
    QTest::newRow("9 other") << 7 << 9 << "Update failed!" << con_lost;
}

// the final boxes come over whatever screen is shown
void tst_fragvexametupdate::update_failure()
{
    QFETCH(int, status);
    QFETCH(int, pgr);
    QFETCH(QString, title);
    QFETCH(QString, text);
    rig r;
    QVERIFY(r.ready);
    linksettings links;
    // The protocol row's text contains this address, so the current link settings must carry it
    // before the failure is reported.
    links.support_email = QStringLiteral("help@example.org");
    linksettings::set_current(links);
    // Showing another screen proves the final box appears over whichever screen is current and
    // does not switch screens.
    QVERIFY(r.h.show(fc_support));
    // Puts the panel into a database transfer at 70% first, so the checks after the box show what
    // a finished update leaves behind.
    r.update()->onVexametUpdateStatus(vxu_database_running, 70);
    // Queued before the status call because the box is raised inside that call.
    r.answers.message(QMessageBox::Ok);
    r.update()->onVexametUpdateStatus(updater_status(status), pgr);
    // Reset before the comparisons, since a failing QCOMPARE returns early and would leave the
    // address in place for later tests.
    linksettings::set_current(linksettings());
    QCOMPARE(r.answers.count(), 1);
    QCOMPARE(r.answers.last().title, title);
    QCOMPARE(r.answers.last().text, text);
    QCOMPARE(r.answers.last().buttons, QStringList{QStringLiteral("OK")});
    // After the final box the bar is busy again while the text label still shows the last phase.
    QVERIFY(r.busy());
    QCOMPARE(r.panel()->text_label()->text(), QStringLiteral("Database update..."));
    QCOMPARE(r.current(), fc_support);
}

void tst_fragvexametupdate::errors_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 link") << 0 << "Error: connection lost!"
                            << "Please make sure the Vexamet device is in range and its batteries are charged.";
    QTest::newRow("1 protocol") << 1 << "Error: invalid response!"
                                << "The device does not appear to be a Vexamet! Make sure to connect to the "
                                   "correct address.";
    // Error 2 and error 4 raise nothing on this screen; only 0, 1 and 3 get a box.
    QTest::newRow("3 calibration") << 3 << "Error: Calibration failed!"
                                   << "The device could not be calibrated automatically. Please recalibrate the "
                                      "device manually by using the onboard controls.";
    QTest::newRow("2 measurement: nothing") << 2 << QString() << QString();
    QTest::newRow("4 colour: nothing") << 4 << QString() << QString();
}

void tst_fragvexametupdate::errors()
{
    QFETCH(int, error);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // The bootloader preset makes the connected status vxs_bootloader, the state in which the
    // update screen keeps itself shown.
    rig r(vexametsim::bootloader);
    QVERIFY(r.ready);
    // disconnected, the screen hands over to the scan screen
    r.c()->showfragment(fc_vexametbootldr, 0, nullptr);
    QCOMPARE(r.current(), fc_blescan);
    // the device in its bootloader holds it (the update request came while hidden)
    QVERIFY(r.h.show(fc_support));
    // Connecting while another screen is shown means the update request is raised while the update
    // screen is hidden.
    QVERIFY(r.connect_to(vxs_bootloader));
    QVERIFY(r.h.show(fc_vexametbootldr));
    // A request to leave for the scan screen is refused while the device sits in its bootloader.
    r.c()->showfragment(fc_blescan, 0, nullptr);
    QCOMPARE(r.current(), fc_vexametbootldr);
    // Lets queued events run so a late box would be caught by the count check.
    QTest::qWait(50);
    QCOMPARE(r.answers.count(), 0);

    // The answer is queued only for rows that expect a box, so a row expecting none would fail on
    // count if one appeared.
    if (!title.isEmpty())
        r.answers.message(QMessageBox::Ok);
    r.update()->onVexametError(vx_error(error));
    QCOMPARE(r.answers.count(), title.isEmpty() ? 0 : 1);
    if (!title.isEmpty()) {
        QCOMPARE(r.answers.last().title, title);
        QCOMPARE(r.answers.last().text, text);
        QCOMPARE(r.answers.last().buttons, QStringList{QStringLiteral("OK")});
    }
    QCOMPARE(r.current(), fc_vexametbootldr);
}

void tst_fragvexametupdate::hidden_screen_ignores_the_link()
{
    rig r;
    QVERIFY(r.ready);
    QVERIFY(r.h.show(fc_support));
    // All three slots below are called while the screen is hidden; none may raise a box, change
    // screen or send a command to the simulator.
    QVERIFY(!r.update()->isVisible());
    r.update()->onVexametError(vxe_link);
    r.update()->onVexametUpdateRequired();
    r.update()->onVexametStatus(vxs_disconnected);
    QTest::qWait(50);
    QCOMPARE(r.answers.count(), 0);
    QCOMPARE(r.current(), fc_support);
    // The simulator logs each command it receives; an empty log proves the hidden screen did not
    // act on the update request.
    QVERIFY(r.vx().commands().isEmpty());
    // synchronised: shown, it moves on to the device screen
    QVERIFY(r.connect_to(vxs_synchronised));
    // With a synchronised device there is nothing to update, so showing the update screen moves on
    // to the device screen.
    r.c()->showfragment(fc_vexametbootldr, 0, nullptr);
    QCOMPARE(r.current(), fc_vexametinfo);
}

void tst_fragvexametupdate::bootloader_update_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("folder");
    // The "No" row refuses the update, so it needs no serial or database folder.
    QTest::newRow("No") << false << QString() << QString();
    // Rows with an empty serial keep the preset's serial; the folder column names the resource
    // folder whose files must follow the firmware.
    QTest::newRow("Yes, sensor revision 2") << true << QString() << "database-2";
    QTest::newRow("Yes, short serial 012345") << true << "VXM1-2019-000000000000012345" << "database-1";
}

void tst_fragvexametupdate::bootloader_update()
{
    QFETCH(bool, yes);
    QFETCH(QString, serial);
    QFETCH(QString, folder);
    rig r(vexametsim::bootloader);
    QVERIFY(r.ready);
    // Only the serial is replaced, with the rest of the simulator state copied back unchanged.
    if (!serial.isEmpty()) {
        vexametsim::device d = r.vx().state();
        d.serial = serial;
        r.vx().set_state(d);
    }
    // Gives the simulator the image it should accept and the version it should report after
    // restarting.
    r.vx().set_image_version(contents(firmware_path), QStringLiteral("1.11.5-0009"));
    // a bootloader that cannot tell its firmware version: the session asks for the update
    r.vx().set_fault(QStringLiteral("h2ogfv"), vexametsim::result_code, 1, QStringLiteral("0x00005001"));
    // connected from the scan screen, which hands over to the update screen at
    // status 2: the update screen asks
    QVERIFY(r.h.show(fc_blescan));
    // The answer to "Update required" is queued before connecting, because the question comes
    // during the connection.
    r.answers.message(yes ? QMessageBox::Yes : QMessageBox::No);
    vexamet_manager::do_connect(vxconnect::classic_device(QStringLiteral("Pool Lab")));
    QVERIFY(r.answers.wait_answered(20000));
    QCOMPARE(r.answers.count(), 1);
    QCOMPARE(r.answers.last().title, QStringLiteral("Update required"));
    QCOMPARE(r.answers.last().text,
             QStringLiteral("Your Vexamet device is in bootloader mode and requires an update. Update now?"));
    if (!yes) {
        QTRY_COMPARE_WITH_TIMEOUT(r.current(), fc_blescan, 10000);
        QCOMPARE(devicestatus::vexamet_status(), vxs_disconnected);
        QVERIFY(r.vx().files().isEmpty());
        // Refusing must send none of the update's commands; the absence of this one is the check
        // used.
        QVERIFY(!r.vx().commands().contains(QStringLiteral("h2osob")));
        return;
    }
    // the completion box, and the device screen's offer of the device's
    // records once the session is back (which may come first)
    r.answers.message_titled(QString(), QMessageBox::Ok);
    r.answers.message_titled(QStringLiteral("Import Measurement Data"), QMessageBox::No);
    QVERIFY(r.answers.wait_answered(90000));
    // Three boxes: the update question, the completion box and the import offer.
    QCOMPARE(r.answers.count(), 3);
    const QList<dialoganswerer::seen> seen = r.answers.history();
    // The completion box is found by its empty title because its place in the history depends on
    // which box came first.
    const auto complete =
        std::find_if(seen.cbegin(), seen.cend(), [](const dialoganswerer::seen& s) { return s.title.isEmpty(); });
    QVERIFY(complete != seen.cend());
    QCOMPARE(complete->text, QStringLiteral("Update complete"));
    // Once the update is complete and the device is back as a normal unit, the screen moves on to
    // the device screen.
    QTRY_COMPARE_WITH_TIMEOUT(r.current(), fc_vexametinfo, 30000);
    // byte for byte: the firmware, then the folder of the sensor revision
    const QList<vexametsim::received_file> files = r.vx().files();
    QVERIFY(!files.isEmpty());
    QCOMPARE(files.first().name, QStringLiteral("firmware.bin"));
    QCOMPARE(files.first().bytes, contents(firmware_path));
    const QDir dir(QStringLiteral(":/vexametbin/") + folder);
    // One firmware file plus each file of the folder; for example a folder of 4 files means 5
    // received files in all.
    QCOMPARE(files.size(), 1 + int(dir.entryList(QDir::Files).size()));
    for (int i = 1; i < files.size(); ++i)
        QCOMPARE(files.at(i).bytes, contents(dir.filePath(files.at(i).name)));
}

void tst_fragvexametupdate::battery_too_low()
{
    rig r;
    QVERIFY(r.ready);
    vexametsim::device d = r.vx().state();
    // One point below the 30% the battery message asks for.
    d.battery = 29;
    r.vx().set_state(d);
    // over a screen that asks nothing of a connected device
    QVERIFY(r.h.show(fc_support));
    QVERIFY(r.connect_to(vxs_synchronised));
    // Clears the simulator log so the files check below only sees this update attempt.
    r.vx().clear_log();
    r.answers.message(QMessageBox::Ok);
    // The request itself is accepted; the refusal comes afterwards as a box.
    QVERIFY(devicestatus::vexamet_update_device());
    QVERIFY(r.answers.wait_answered(10000));
    QCOMPARE(r.answers.last().title, QStringLiteral("Update failed!"));
    QCOMPARE(r.answers.last().text, battery_low);
    QVERIFY(r.vx().files().isEmpty());
    // A refused update leaves the session synchronised, and the update screen then passes on to
    // the device screen.
    QCOMPARE(devicestatus::vexamet_status(), vxs_synchronised);
    r.c()->showfragment(fc_vexametbootldr, 0, nullptr);
    QCOMPARE(r.current(), fc_vexametinfo);
}

void tst_fragvexametupdate::link_dropped_during_transfer()
{
    rig r(vexametsim::bootloader);
    QVERIFY(r.ready);
    // Makes the simulator drop the link during the file transfer, after a count given by the
    // second argument.
    r.vx().set_ym_fault(vexametsim::ym_drop, 2);
    r.vx().set_fault(QStringLiteral("h2ogfv"), vexametsim::result_code, 1, QStringLiteral("0x00005001"));
    // Two answers are queued in the order of the boxes: Yes to the update question, OK to the
    // failure box.
    r.answers.message(QMessageBox::Yes);
    r.answers.message(QMessageBox::Ok);
    QVERIFY(r.h.show(fc_blescan));
    vexamet_manager::do_connect(vxconnect::classic_device(QStringLiteral("Pool Lab")));
    QVERIFY(r.answers.wait_answered(60000));
    // The lost link is reported only through the failure box, not also through a separate error
    // box.
    QCOMPARE(r.answers.count(), 2); // no error box
    QCOMPARE(r.answers.last().title, QStringLiteral("Update failed!"));
    QCOMPARE(r.answers.last().text, con_lost);
    QCOMPARE(r.current(), fc_blescan);
    QCOMPARE(devicestatus::vexamet_status(), vxs_disconnected);
}

void tst_fragvexametupdate::calibration_screen()
{
    rig r;
    QVERIFY(r.ready);
    fragvexametcalibrate* s = r.calib();
    QCOMPARE(s->titleLabel()->text(), QStringLiteral("Device Calibration"));
    QCOMPARE(s->nav_level(), short(3));
    // The label is checked only when the screen is visible; a hidden screen is accepted here and
    // checked below once shown.
    QVERIFY(screenharness::find_label(QStringLiteral("Recalibrate your Vexamet or it's adapters."), s) ||
            !s->isVisible());
    // A single calibration type, the main unit, with item data 0.
    QCOMPARE(s->type_selector()->count(), 1);
    QCOMPARE(s->type_selector()->itemText(0), QStringLiteral("Vexamet main unit"));
    QCOMPARE(s->type_selector()->itemData(0), QVariant(0));
    QCOMPARE(s->calibrate_button()->text(), QStringLiteral("Calibrate"));

    // disconnected: shown, it hands over to the scan screen; pressed: nothing
    r.c()->showfragment(fc_vexametcalibrate, 0, nullptr);
    QCOMPARE(r.current(), fc_blescan);
    s->show();
    QVERIFY(screenharness::find_label(QStringLiteral("Recalibrate your Vexamet or it's adapters."), s));
    QVERIFY(screenharness::find_label(QStringLiteral("Calibration Type"), s));
    // A click without a device must start no calibration: the button stays enabled, the menu
    // unlocked, no wait cursor is set and the screen is not waiting.
    screenharness::click(s->calibrate_button());
    QVERIFY(s->calibrate_button()->isEnabled());
    QVERIFY(!r.c()->is_menu_locked());
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(!s->waiting());
    s->hide();

    QVERIFY(r.connect_to(vxs_synchronised));
    // Disabled by hand to show that showing the screen with a synchronised device enables the
    // button again.
    s->calibrate_button()->setEnabled(false);
    QVERIFY(r.h.show(fc_vexametcalibrate));
    QVERIFY(s->calibrate_button()->isEnabled());
}

void tst_fragvexametupdate::certificate_data()
{
    // Each row scripts the boxes in order: the certificate question, then a file name or a cancel,
    // then whether to open the saved file.
    QTest::addColumn<QStringList>("script"); // "No", "Yes", "cancel", a file name, "open", "keep"
    QTest::newRow("No") << QStringList{"No"};
    QTest::newRow("save cancelled") << QStringList{"Yes", "cancel"};
    QTest::newRow("saved, not opened") << QStringList{"Yes", "cert.pdf", "keep"};
    QTest::newRow("saved and opened") << QStringList{"Yes", "cert.pdf", "open"};
    // A name with a space and a hash and without a suffix, which must be saved with ".pdf" added.
    QTest::newRow("odd name without a suffix: \".pdf\" added") << QStringList{"Yes", "a b#1", "open"};
}

void tst_fragvexametupdate::certificate()
{
    QFETCH(QStringList, script);
    rig r;
    QVERIFY(r.ready);
    // Records URLs the application asks to open, so opening the PDF can be checked without
    // launching a viewer.
    urlrecorder urls;
    QTemporaryDir dir;
    QVERIFY(r.connect_to(vxs_synchronised));
    QVERIFY(r.h.show(fc_vexametcalibrate));
    // The save dialog starts in the user data folder, so it must exist before the dialog is
    // raised.
    QVERIFY(QDir().mkpath(hostapi::get_dir_path(hostapi::dir_userdata)));
    fragvexametcalibrate* s = r.calib();
    r.vx().clear_log();

    QString path;
    // The answers are queued in the order of the boxes, before the click that starts the chain.
    r.answers.message(script.at(0) == QLatin1String("No") ? QMessageBox::No : QMessageBox::Yes);
    if (script.size() > 1) {
        if (script.at(1) == QLatin1String("cancel")) {
            r.answers.cancel_file();
        } else {
            r.answers.file(dir.filePath(script.at(1)));
            // a name without a suffix gets the filter's
            path = dir.filePath(script.at(1).endsWith(QLatin1String(".pdf")) ? script.at(1)
                                                                                : script.at(1) + QStringLiteral(".pdf"));
            r.answers.message(script.at(2) == QLatin1String("open") ? QMessageBox::Yes : QMessageBox::No);
        }
    }
    // The click returns at once; the calibration runs asynchronously, and the checks below see the
    // screen while it waits.
    screenharness::click(s->calibrate_button());
    QVERIFY(!s->calibrate_button()->isEnabled());
    QVERIFY(r.c()->is_menu_locked());
    QVERIFY(QGuiApplication::overrideCursor());
    // The wait cursor, the locked menu and the disabled button are set before the device answers.
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QVERIFY(r.answers.wait_answered(20000));
    QVERIFY(r.vx().commands().contains(QStringLiteral("h2ocal")));
    QVERIFY(s->calibrate_button()->isEnabled());
    QVERIFY(!r.c()->is_menu_locked());
    // All three are restored once the boxes are done.
    QVERIFY(!QGuiApplication::overrideCursor());

    QList<dialoganswerer::seen> seen = r.answers.history();
    QCOMPARE(seen.first().title, QStringLiteral("Calibration OK"));
    QCOMPARE(seen.first().text, QStringLiteral("Calibration performed successfully. Create calibration certificate?"));
    // One history entry per scripted step: "No" gives 1 box, a cancel 2, a saved file 3.
    QCOMPARE(seen.size(), script.size());
    if (script.size() > 1) {
        QCOMPARE(seen.at(1).kind, QStringLiteral("file"));
        QCOMPARE(seen.at(1).title, QStringLiteral("Report"));
        // For the file dialog the recorded text is its start folder.
        QCOMPARE(seen.at(1).text, hostapi::get_dir_path(hostapi::dir_userdata));
    }
    // Only a saved row leaves exactly one file in the temporary folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), path.isEmpty() ? 0 : 1);
    if (path.isEmpty()) {
        QCOMPARE(urls.count(), 0);
        return;
    }
    QVERIFY(QFile::exists(path));
    QCOMPARE(seen.last().title, QStringLiteral("PDF Saved"));
    QCOMPARE(seen.last().text, QStringLiteral("PDF saved. Open file now?"));
    // External tools check the PDF: pdfinfo for a single page, and pdftotext with "-" writing the
    // text to standard output.
    const QString info = run_tool(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    const QString text = run_tool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // Values the certificate text must carry, and today's date in day.month.year form.
    for (const QString& s : {QStringLiteral("112233"), QStringLiteral("1.11.2-0007"), QStringLiteral("1.10.0.217"),
                             QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))})
        QVERIFY2(text.contains(s), qPrintable(s));
    if (script.at(2) == QLatin1String("open")) {
        // Waits for the request to open the file, which may arrive after the box's answer.
        QTRY_COMPARE(urls.count(), 1);
        QCOMPARE(urls.last(), QUrl::fromLocalFile(path));
    } else {
        // Gives a late open request time to arrive before asserting there was none.
        QTest::qWait(50);
        QCOMPARE(urls.count(), 0);
    }
}

void tst_fragvexametupdate::certificate_in_unwritable_folder()
{
    rig r;
    QVERIFY(r.ready);
    QVERIFY(r.connect_to(vxs_synchronised));
    QVERIFY(r.h.show(fc_vexametcalibrate));
    // a folder where the file would go: the write fails for every user
    const QString path = r.h.home() + QStringLiteral("/taken.pdf");
    // A directory with a child at the file's path, so the save fails with "is a directory".
    QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    r.answers.message(QMessageBox::Yes);
    r.answers.file(path);
    r.answers.message(QMessageBox::Ok);
    screenharness::click(r.calib()->calibrate_button());
    QVERIFY(r.answers.wait_answered(20000));
    // Three boxes: the certificate question, the save dialog and the error, with no "PDF Saved"
    // after it.
    QCOMPARE(r.answers.count(), 3); // no "PDF Saved"
    QCOMPARE(r.answers.last().title, QStringLiteral("Report"));
    // the file and the system's reason
    QCOMPARE(r.answers.last().text, QStringLiteral("The file %1 could not be written: %2")
                                        .arg(path, QString::fromLocal8Bit(std::strerror(EISDIR))));
    // The failed save leaves the directory in place.
    QVERIFY(QFileInfo(path).isDir());
}

void tst_fragvexametupdate::calibration_rejected()
{
    rig r;
    QVERIFY(r.ready);
    QVERIFY(r.connect_to(vxs_synchronised));
    QVERIFY(r.h.show(fc_vexametcalibrate));
    // The simulator answers the calibration command with a fault, making the calibration fail.
    r.vx().set_fault(QStringLiteral("h2ocal"), vexametsim::result_code, 1, QStringLiteral("0x00005001"));
    r.answers.message(QMessageBox::Ok);
    screenharness::click(r.calib()->calibrate_button());
    QVERIFY(r.answers.wait_answered(20000));
    QCOMPARE(r.answers.count(), 1);
    QCOMPARE(r.answers.last().title, QStringLiteral("Error: Calibration failed!"));
    QCOMPARE(r.answers.last().text, QStringLiteral("The device could not be calibrated automatically. Please "
                                                   "recalibrate the device manually by using the onboard controls."));
    // After the error box the session is dropped, so the scan screen takes over and the
    // calibration screen's wait state is undone.
    QTRY_COMPARE(r.current(), fc_blescan);
    QVERIFY(r.calib()->calibrate_button()->isEnabled());
    QVERIFY(!r.c()->is_menu_locked());
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(devicestatus::vexamet_status(), vxs_disconnected);
}

// a warning without a calibration of this screen leaves another screen's wait alone
void tst_fragvexametupdate::warning_pops_only_its_own_cursor()
{
    rig r;
    QVERIFY(r.ready);
    QVERIFY(r.connect_to(vxs_synchronised));
    QVERIFY(r.h.show(fc_vexametcalibrate));
    // A cursor and menu lock owned by someone else, set before the warning arrives.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    r.c()->lock_menu();
    // With no calibration of its own under way, the warning must not pop the cursor or unlock the
    // menu.
    r.calib()->on_vx_warning(vxw_battery_low);
    QVERIFY(QGuiApplication::overrideCursor());
    QVERIFY(r.c()->is_menu_locked());
    // The test pops and unlocks what it set itself; the rig's destructor pops only one more level.
    QGuiApplication::restoreOverrideCursor();
    r.c()->unlock_menu();
}

// the card at six eighths of the body, its colours by pixel (the window's
// style sheet can undo a palette), and the two screens as drawn
void tst_fragvexametupdate::screenshots()
{
    {
        // Held in an inner scope so this rig is gone before the calibration rig is built.
        rig r(vexametsim::bootloader);
        QVERIFY(r.ready);
        QVERIFY(r.h.show(fc_support));
        QVERIFY(r.connect_to(vxs_bootloader));
        QVERIFY(r.h.show(fc_vexametbootldr));
        // At 57% the bar has a filled chunk, checked by pixel below.
        r.update()->onVexametUpdateStatus(vxu_firmware_running, 57);
        QTest::qWait(50);
        bootldrwidget* p = r.panel();
        const int card_width = p->card()->width();
        // Card width times 8 must be within a quarter of the panel width of panel width times 6;
        // for a panel of 800, that is a card from 575 to 625 wide.
        QVERIFY2(qAbs(card_width * 8 - p->width() * 6) <= p->width() / 4,
                 qPrintable(QStringLiteral("%1 of %2").arg(card_width).arg(p->width())));
        const QImage shot = r.h.window()->grab().toImage();
        const qreal dpr = shot.devicePixelRatio();
        // Widget coordinates are scaled by the image's device pixel ratio, because the grabbed
        // image is in device pixels; 6 pixels down stays inside the card's top edge.
        const QPoint in_card = p->card()->mapTo(r.h.window(), QPoint(p->card()->width() / 2, 6)) * dpr;
        QCOMPARE(shot.pixelColor(in_card).name(), QColor(design::color_formwidget_bg).name());
        const QPoint in_bar =
            p->bar()->mapTo(r.h.window(), QPoint(p->bar()->width() / 4, p->bar()->height() / 2)) * dpr;
        // the style draws the chunk as a light gradient of the highlight
        const QColor chunk = shot.pixelColor(in_bar);
        const QColor want(design::color_tabbar_active_underline);
        // Each channel may differ by up to 32 from the design colour, to allow for the style's
        // gradient.
        QVERIFY2(qAbs(chunk.red() - want.red()) <= 32 && qAbs(chunk.green() - want.green()) <= 32 &&
                     qAbs(chunk.blue() - want.blue()) <= 32,
                 qPrintable(chunk.name()));
        // The cancel button must show an icon.
        QVERIFY(!p->cancel_button()->icon().isNull());
        screentest::shoot(r.h, QStringLiteral("vexamet_update_57"));
    }
    rig r;
    QVERIFY(r.ready);
    QVERIFY(r.connect_to(vxs_synchronised));
    QVERIFY(r.h.show(fc_vexametcalibrate));
    // Lets the screen finish drawing before the screenshot.
    QTest::qWait(50);
    screentest::shoot(r.h, QStringLiteral("vexamet_calibration"));
}

// Creates the application object and runs the slots, with initTestCase before any test.
QTEST_MAIN(tst_fragvexametupdate)
#include "tst_fragvexametupdate.moc"
