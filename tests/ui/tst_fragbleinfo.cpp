// The Brivola device screen over the simulated Brivola, reached through the
// scan screen's hand-over, with the real user-database worker: labels, the
// import into a chosen account, the firmware update and its failures, the
// factory-reset notice and the hand-back to the scan screen; every box answered.
#include "screentest.h"

#include "devices/brivola/brivolamgr.h"
#include "support/accountrecords.h"
#include "support/dialoganswerer.h"
#include "support/logcapture.h"
#include "support/screenharness.h"
#include "support/simbrivola.h"
#include "support/simbrivolascan.h"
#include "ui/devicestatus.h"
#include "ui/fragments/fragbleinfo.h"
#include "ui/views/accselitem.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QDateTime>
#include <QFile>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <memory>

// The update image of this test is embedded; the cases without one take it away.
static void drop_update_image() { Q_CLEANUP_RESOURCE(tst_fragbleinfo); }
static void restore_update_image() { Q_INIT_RESOURCE(tst_fragbleinfo); }

namespace {

const QString platform_address = QStringLiteral("00:a0:50:11:22:33");
const QString update_title = QStringLiteral("Update Brivola");
const QString import_title = QStringLiteral("Import Measurements");
const QString failed_text = QStringLiteral(
    "An error occurred during the update. Check if the batteries are charged and the device is in close "
    "proximity, restart the Brivola and try again. Error Code:");

accountrecords::person person(const QString& forename, const QString& surname, const QString& customerid)
{
    accountrecords::person p;
    p.forename = forename;
    p.surname = surname;
    p.customerid = customerid;
    return p;
}

QList<accountrecords::person> eight_people()
{
    return {
        person(QStringLiteral("Anna"), QStringLiteral("Meier"), QStringLiteral("C-100")),
        person(QStringLiteral("J\u00fcrgen"), QStringLiteral("Wei\u00df"), QStringLiteral("C-101")),
        person(QStringLiteral("Clara"), QStringLiteral("Berger"), QString()),
        person(QStringLiteral("<b>Max</b>"), QStringLiteral("Keller"), QStringLiteral("C-103")),
        person(QStringLiteral("Lena"), QStringLiteral("Hofmann"), QStringLiteral("C-104")),
        person(QStringLiteral("Paul"), QStringLiteral("Schuster"), QStringLiteral("C-105")),
        person(QStringLiteral("Eva"), QStringLiteral("Albrecht"), QStringLiteral("C-106")),
        person(QStringLiteral("Tom"), QStringLiteral("Zimmer"), QString()),
    };
}

// A shown window with both managers, a simulated Brivola holding `records`
// records with firmware `firmware`, the accounts of `people`, and the box
// answerer; the scan screen is shown.
struct info_rig
{
    explicit info_rig(int records = 0, quint16 firmware = 41, const QList<accountrecords::person>& people = {})
    {
        briv.install();
        briv.preset_empty(firmware);
        for (int i = 0; i < records; ++i)
            briv.put_record(0x03FA - i / 16, i % 16, quint16(i + 1), quint8(1 + i % 37), 0, 1700000000u + quint32(i),
                            7.0f + float(i) / 100.0f);
        udbcontainer content;
        for (int i = 0; i < people.size(); ++i)
            content.mdl_accounts << accountrecords::account(i + 1, people.at(i));
        h = std::make_unique<screenharness>(true, &content);
        ready = h->ready() && h->show(fc_blescan);
        if (ready)
            QObject::connect(h->controller(), &fragmentcontroller::fragment_changed, &receiver,
                             [this](fragclass c) { changes << qMakePair(int(c), answers.count()); });
    }
    ~info_rig()
    {
        devicestatus::brivola_disconnect();
        briv.uninstall();
    }

    fragbleinfo* screen() const { return qobject_cast<fragbleinfo*>(h->controller()->find(fc_bleinfo)); }
    fragclass current() const { return h->controller()->current()->getClass(); }
    // connects as the scan screen does, which hands over to the device screen;
    // true once the device screen has been shown (after the boxes it asked)
    bool connect()
    {
        start_connect();
        return QTest::qWaitFor(
            [this] {
                for (const QPair<int, int>& c : changes)
                    if (c.first == fc_bleinfo)
                        return true;
                return false;
            },
            20000);
    }
    // connects, answers Yes to the import and waits for every account row
    bool connect_to_chooser()
    {
        answers.message(QMessageBox::Yes);
        if (!connect() || !answers.wait_answered())
            return false;
        fragbleinfo* s = screen();
        return QTest::qWaitFor([s] { return s->chooser_filled(); }, 5000);
    }
    void start_connect()
    {
        devicestatus::brivola_connect(simbrivolascan::device(QStringLiteral("Brivola 123"), platform_address));
    }
    QStringList titles() const
    {
        QStringList out;
        for (const dialoganswerer::seen& s : answers.history())
            out << s.title;
        return out;
    }

    simbrivola briv;
    std::unique_ptr<screenharness> h;
    dialoganswerer answers;
    QObject receiver;
    // each screen change with the number of boxes seen before it
    QList<QPair<int, int>> changes;
    bool ready = false;
};

QString row_text(accselitem* row) { return row->text_label()->text(); }

} // namespace

class tst_fragbleinfo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void labels_data();
    void labels();
    void questions_on_showing_data();
    void questions_on_showing();
    void import_into_chosen_account_data();
    void import_into_chosen_account();
    void failed_import_is_told();
    void import_refused_at_once_keeps_pressed_row();
    void update_runs_to_completion();
    void update_failures_data();
    void update_failures();
    void bootloader_device_data();
    void bootloader_device();
    void panel_follows_progress();
    void factory_reset_notice();
    void no_device_leads_to_scan_data();
    void no_device_leads_to_scan();
    void screenshots();

private:
    QTranslator m_english;
};

void tst_fragbleinfo::initTestCase()
{
    screentest::quiet_debug();
    QVERIFY(screentest::install_english(m_english));
}

// metadata address AA:BB:CC:DD:EE:FF, platform address 00:A0:50:11:22:33
void tst_fragbleinfo::labels_data()
{
    QTest::addColumn<int>("firmware");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("version");
    QTest::newRow("41: the device's own address") << 41 << "DD-EE-FF" << "1.0.41";
    QTest::newRow("22: the device's own address") << 22 << "DD-EE-FF" << "1.0.22";
    QTest::newRow("21: the platform's address") << 21 << "112233" << "1.0.21";
    QTest::newRow("12") << 12 << "112233" << "1.0.12";
    QTest::newRow("11: first release") << 11 << "112233" << "1.0.11";
    QTest::newRow("3: first release") << 3 << "112233" << "1.0.11";
    QTest::newRow("42: current, nothing offered") << 42 << "DD-EE-FF" << "1.0.42";
}

void tst_fragbleinfo::labels()
{
    QFETCH(int, firmware);
    QFETCH(QString, serial);
    QFETCH(QString, version);
    info_rig rig(0, quint16(firmware));
    QVERIFY(rig.ready);
    const bool offered = firmware < 42;
    if (offered)
        rig.answers.message(QMessageBox::No);
    QVERIFY(rig.connect());
    QVERIFY(rig.answers.wait_answered());
    QCOMPARE(rig.current(), fc_bleinfo);
    QCOMPARE(rig.titles(), offered ? QStringList{update_title} : QStringList());

    fragbleinfo* s = rig.screen();
    QCOMPARE(s->titleLabel()->text(), QStringLiteral("Your Device"));
    const fragbleinfo::info_labels& l = s->labels();
    QCOMPARE(l.name->text(), QStringLiteral("Device Name:\tBrivola_") + serial);
    QCOMPARE(l.serial->text(), QStringLiteral("Serial Number:\t") + serial);
    QCOMPARE(l.firmware->text(), QStringLiteral("Firmware:\t") + version);
    QCOMPARE(l.memory->text(), QStringLiteral("Memory:\t0 / 250"));
    const QString time = l.time->text();
    QVERIFY2(time.startsWith(QStringLiteral("Device Time:\t")), qPrintable(time));
    const QDateTime shown = QDateTime::fromString(time.mid(13), QStringLiteral("HH:mm dd.MM.yyyy"));
    QVERIFY2(shown.isValid(), qPrintable(time));
    QVERIFY(qAbs(shown.secsTo(QDateTime::currentDateTime())) < 120);
    QVERIFY(!s->chooser()->isVisible());
    QVERIFY(!s->update_panel()->isVisible());
    QVERIFY(s->disconnect_button()->isEnabled());
}

// Which questions come when the screen is shown, all answered No.
void tst_fragbleinfo::questions_on_showing_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("firmware");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("no records: the update at once") << 0 << 41 << QStringList{update_title};
    QTest::newRow("no records, current firmware") << 0 << 42 << QStringList();
    QTest::newRow("import declined: the update at once") << 17 << 41 << QStringList{import_title, update_title};
    QTest::newRow("import declined, current firmware") << 17 << 42 << QStringList{import_title};
}

void tst_fragbleinfo::questions_on_showing()
{
    QFETCH(int, records);
    QFETCH(int, firmware);
    QFETCH(QStringList, titles);
    info_rig rig(records, quint16(firmware));
    QVERIFY(rig.ready);
    for (int i = 0; i < titles.size(); ++i)
        rig.answers.message(QMessageBox::No);
    QVERIFY(rig.connect());
    QVERIFY(rig.answers.wait_answered());
    QCOMPARE(rig.titles(), titles);
    if (records > 0) {
        const dialoganswerer::seen q = rig.answers.history().first();
        QCOMPARE(q.text, QStringLiteral("Import 17 test results from the Brivola?"));
        QCOMPARE(q.buttons, (QStringList{"Yes", "No"}));
    }
    if (firmware < 42) {
        const dialoganswerer::seen& q = rig.answers.last();
        QCOMPARE(q.text, QStringLiteral("An update for your Brivola device is available. Update now?"));
        QCOMPARE(q.buttons, (QStringList{"Yes", "No"}));
    }
    QCOMPARE(rig.screen()->labels().memory->text(), QStringLiteral("Memory:\t%1 / 250").arg(records));
    QVERIFY(!rig.screen()->chooser()->isVisible());
    // declined: nothing imported, the records stay
    QVERIFY(!rig.briv.records_erased() || records == 0);
    QVERIFY(!rig.screen()->update_question_pending());
}

// Import accepted with an update available: the chooser lists every account
// by name, the choice is stored before the import, the records land on that
// account and leave the device, and the update question follows 2000 ms after
// the completion box, only while the screen is shown.
void tst_fragbleinfo::import_into_chosen_account_data()
{
    QTest::addColumn<bool>("stay");
    QTest::newRow("screen stays") << true;
    QTest::newRow("screen left") << false;
}

void tst_fragbleinfo::import_into_chosen_account()
{
    QFETCH(bool, stay);
    info_rig rig(17, 41, eight_people());
    QVERIFY(rig.ready);
    rig.answers.message(QMessageBox::Yes);
    QVERIFY(rig.connect());
    QVERIFY(rig.answers.wait_answered());
    fragbleinfo* s = rig.screen();
    QCOMPARE(rig.titles(), QStringList{import_title});
    QVERIFY(s->chooser()->isVisible());
    QVERIFY(s->update_after_import());
    QVERIFY(QTest::qWaitFor([s] { return s->chooser_filled(); }, 5000));
    QVERIFY(screenharness::find_label(QStringLiteral("Select Account:"), s->chooser()));

    QStringList expected;
    for (q_account* a : UDB()->get_accounts(ds_fullname)) {
        QString t = a->get_forename() + QLatin1Char(' ') + a->get_surname();
        if (!a->get_customerid().isEmpty())
            t += QStringLiteral(" (") + a->get_customerid() + QLatin1Char(')');
        expected << t;
    }
    QStringList shown;
    accselitem* anna = nullptr;
    for (accselitem* row : s->account_rows()) {
        shown << row_text(row);
        QVERIFY(row->isVisible());
        QCOMPARE(row->text_label()->textFormat(), Qt::PlainText);
        if (row_text(row) == QStringLiteral("Anna Meier (C-100)"))
            anna = row;
    }
    QCOMPARE(shown, expected);
    QCOMPARE(shown.size(), 8);
    QVERIFY(shown.contains(QStringLiteral("<b>Max</b> Keller (C-103)")));
    QVERIFY(shown.contains(QStringLiteral("Clara Berger")));
    QVERIFY(anna);
    const int anna_id = anna->account_id();

    rig.answers.message(QMessageBox::Ok);
    screenharness::click(anna);
    // stored before the import started
    QCOMPARE(UDB()->get_optioni(QStringLiteral("var_account_import_id"), 0), anna_id);
    QVERIFY(!s->chooser()->isVisible());
    QVERIFY(s->account_rows().isEmpty());
    QVERIFY(rig.answers.wait_answered(20000));
    const dialoganswerer::seen& done = rig.answers.last();
    QCOMPARE(done.title, QStringLiteral("Import complete"));
    QCOMPARE(done.text, QStringLiteral("All saved measurements were imported and removed from the Brivola."));
    QCOMPARE(done.buttons, QStringList{"OK"});
    QElapsedTimer since_box;
    since_box.start();
    QVERIFY(s->update_question_pending());

    if (stay) {
        rig.answers.message(QMessageBox::No);
        QVERIFY(rig.answers.wait_answered(10000));
        QVERIFY2(since_box.elapsed() >= 1800, qPrintable(QString::number(since_box.elapsed())));
        QCOMPARE(rig.answers.last().title, update_title);
    } else {
        QVERIFY(rig.h->show(fc_support));
        QVERIFY(QTest::qWaitFor([s] { return !s->update_question_pending(); }, 10000));
        QCoreApplication::processEvents();
        QCOMPARE(rig.answers.count(), 2);
    }
    QTRY_COMPARE_WITH_TIMEOUT(UDB()->get_measurements(anna_id).size(), 17, 10000);
    QCOMPARE(UDB()->get_measurements(-1).size(), 17);
    QTRY_VERIFY_WITH_TIMEOUT(rig.briv.records_erased(), 10000);
}

// An import that ends without its completion is told as it stands; no
// completion box and no update question follow.
void tst_fragbleinfo::failed_import_is_told()
{
    info_rig rig(17, 41, eight_people());
    QVERIFY(rig.ready);
    QVERIFY(rig.connect_to_chooser());
    fragbleinfo* s = rig.screen();
    rig.answers.message(QMessageBox::Ok);
    screenharness::click(s->account_rows().first());
    // the device goes before the user database has confirmed the import
    devicestatus::brivola_disconnect();
    QVERIFY(rig.answers.wait_answered());
    const dialoganswerer::seen& box = rig.answers.last();
    QCOMPARE(box.title, QStringLiteral("Import failed"));
    QCOMPARE(box.text, QStringLiteral("The connection to the device was lost before the import finished. "
                                      "The measurements remain on the device."));
    QCOMPARE(box.icon, int(QMessageBox::Warning));
    QCOMPARE(rig.current(), fc_blescan);
    QVERIFY(!s->update_after_import());
    QVERIFY(!s->update_question_pending());
    QTest::qWait(100); // a completion that would still come
    QCOMPARE(rig.answers.count(), 2);
    QVERIFY(!rig.briv.records_erased());
}

// An import that the user database refuses at once is told once the row's
// press is over: the pressed row is not freed while it handles its press.
void tst_fragbleinfo::import_refused_at_once_keeps_pressed_row()
{
    info_rig rig(17, 41, eight_people());
    QVERIFY(rig.ready);
    QVERIFY(rig.connect_to_chooser());
    fragbleinfo* s = rig.screen();
    // a second binding leaves the proxy in its error state: it refuses writes until reloaded
    UDB()->proxy_init();
    QCOMPARE(UDB()->state(), udbproxy::ups_proxy_error);

    QPointer<accselitem> row = s->account_rows().first();
    QObject context;
    bool pressing = false;
    bool freed_in_press = false;
    QObject::connect(row, &QObject::destroyed, &context, [&] { freed_in_press = pressing; });
    rig.answers.message(QMessageBox::Ok);
    // a user's click: the release goes to the row that was pressed (a row
    // freed during its press is read here: a use after free)
    accselitem* pressed = row;
    pressing = true;
    QTest::mousePress(pressed, Qt::LeftButton);
    pressing = false;
    QTest::mouseRelease(pressed, Qt::LeftButton);
    QVERIFY(!freed_in_press);
    QVERIFY(rig.answers.wait_answered());
    const dialoganswerer::seen& box = rig.answers.last();
    QCOMPARE(box.title, QStringLiteral("Import failed"));
    QCOMPARE(box.icon, int(QMessageBox::Warning));
    QVERIFY(!s->chooser()->isVisible());
    QVERIFY(!s->update_after_import());
    QTRY_VERIFY(!row);
    QVERIFY(!rig.briv.records_erased());
    QCOMPARE(rig.answers.count(), 2);
    UDB()->reload();
    QTRY_VERIFY(UDB()->state() == udbproxy::ups_ready);
}

// Yes to the update: the panel shows and Disconnect is off while it runs, the
// bar never moves back; 100 closes the panel with the completion box, turns
// Disconnect on, and the restarting device returns the screen to the scan.
void tst_fragbleinfo::update_runs_to_completion()
{
    info_rig rig(0, 41);
    QVERIFY(rig.ready);
    fragbleinfo* s = rig.screen();
    QList<int> values;
    connect(s->update_bar(), &QProgressBar::valueChanged, this, [&values](int v) { values << v; });
    bool running_ok = true;
    bool ended_ok = false;
    connect(brivolamgr::instance(), &brivolamgr::device_OTA_progress, this, [&](uint p) {
        // after the screen's own slot
        if (p < 100)
            running_ok = running_ok && s->update_panel()->isVisible() && !s->disconnect_button()->isEnabled();
        else
            ended_ok = !s->update_panel()->isVisible() && s->disconnect_button()->isEnabled()
                && s->update_bar()->value() == 0;
    });
    rig.answers.message(QMessageBox::Yes);
    rig.answers.message(QMessageBox::Ok);
    QVERIFY(rig.connect());
    QTRY_COMPARE_WITH_TIMEOUT(rig.current(), fc_blescan, 40000);
    QVERIFY(rig.answers.wait_answered());
    QCOMPARE(rig.titles(), (QStringList{update_title, QStringLiteral("Update complete")}));
    QCOMPARE(rig.answers.last().text, QStringLiteral("Your Brivola was successfully updated!"));
    QVERIFY(running_ok);
    QVERIFY(ended_ok);
    QCOMPARE(rig.briv.flash.size(), 3);
    QVERIFY(values.size() > 3);
    QCOMPARE(values.last(), 0);
    const QList<int> shown = values.mid(0, values.size() - 1);
    QVERIFY(std::is_sorted(shown.begin(), shown.end()));
    QCOMPARE(shown.last(), 100);
}

// An update that ends without its 100 is told with its code, then the screen
// returns to the scan.
void tst_fragbleinfo::update_failures_data()
{
    QTest::addColumn<bool>("image");
    QTest::addColumn<QString>("code");
    QTest::newRow("no update file") << false << "0x0A06";
    QTest::newRow("bootloader refuses a row") << true << "0x0A0D";
}

void tst_fragbleinfo::update_failures()
{
    QFETCH(bool, image);
    QFETCH(QString, code);
    if (!image)
        drop_update_image();
    struct restore
    {
        bool dropped;
        ~restore()
        {
            if (dropped)
                restore_update_image();
        }
    } restore_image{!image};
    QCOMPARE(QFile::exists(QStringLiteral(":/OTA/application.cyacd")), image);

    info_rig rig(0, 41);
    QVERIFY(rig.ready);
    if (image)
        rig.briv.set_fault(simbrivola::ota_status, 2, 0x0A);
    fragbleinfo* s = rig.screen();
    QList<int> values;
    connect(s->update_bar(), &QProgressBar::valueChanged, this, [&values](int v) { values << v; });
    rig.answers.message(QMessageBox::Yes);
    rig.answers.message(QMessageBox::Ok);
    // an update that fails at once ends before the device screen has finished showing
    rig.start_connect();
    QTRY_COMPARE_WITH_TIMEOUT(rig.answers.count(), 2, 40000);
    QTRY_COMPARE_WITH_TIMEOUT(rig.current(), fc_blescan, 40000);
    QVERIFY(rig.answers.wait_answered());
    QCOMPARE(rig.titles(), (QStringList{update_title, QStringLiteral("Update failed")}));
    const dialoganswerer::seen& box = rig.answers.last();
    QCOMPARE(box.text, failed_text + code);
    QCOMPARE(box.icon, int(QMessageBox::Critical));
    QCOMPARE(box.buttons, QStringList{"OK"});
    QVERIFY(!s->update_panel()->isVisible());
    QCOMPARE(s->update_bar()->value(), 0);
    QVERIFY(s->disconnect_button()->isEnabled());
    QVERIFY(!devicestatus::brivola_device());
    // without a file nothing started: no progress was shown
    if (!image)
        QVERIFY(values.isEmpty());
    QVERIFY(rig.briv.flash.isEmpty());
}

// A device found in its bootloader: the question comes over the scan screen;
// Yes starts the update through the bootloader, which runs to its end on the
// device screen; No leaves the device in its bootloader, counted as updating.
void tst_fragbleinfo::bootloader_device_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void tst_fragbleinfo::bootloader_device()
{
    QFETCH(bool, yes);
    info_rig rig(0, 41);
    QVERIFY(rig.ready);
    rig.briv.current_mode = simbrivola::bootloader;
    rig.answers.message(yes ? QMessageBox::Yes : QMessageBox::No);
    if (yes)
        rig.answers.message(QMessageBox::Ok);
    logcapture log(false);
    rig.start_connect();
    QTRY_VERIFY_WITH_TIMEOUT(rig.answers.count() >= 1, 20000);
    QCOMPARE(rig.answers.history().first().title, update_title);
    if (yes) {
        QTRY_COMPARE_WITH_TIMEOUT(rig.answers.count(), 2, 40000);
        QTRY_COMPARE_WITH_TIMEOUT(rig.current(), fc_blescan, 10000);
        QCOMPARE(rig.answers.last().title, QStringLiteral("Update complete"));
        QCOMPARE(log.count(QStringLiteral("starting OTA")), 1);
        // the device screen came after the question, and the scan screen after the update
        QVERIFY(!rig.changes.isEmpty());
        QCOMPARE(rig.changes.first(), qMakePair(int(fc_bleinfo), 1));
        QCOMPARE(rig.briv.flash.size(), 3);
    } else {
        QVERIFY(rig.answers.wait_answered());
        QTest::qWait(100); // a start that would still come
        QCOMPARE(log.count(QStringLiteral("starting OTA")), 0);
        QCOMPARE(rig.current(), fc_blescan);
        QVERIFY(rig.changes.isEmpty());
        QVERIFY(devicestatus::brivola_updating());
        QVERIFY(rig.briv.flash.isEmpty());
        QVERIFY(!rig.screen()->update_panel()->isVisible());
    }
}

// The panel follows the manager's reports: shown by any report, the bar never
// moves back, Disconnect off below 100; 100 hides it with the completion box.
void tst_fragbleinfo::panel_follows_progress()
{
    info_rig rig(0, 41);
    QVERIFY(rig.ready);
    rig.briv.current_mode = simbrivola::bootloader;
    rig.answers.message(QMessageBox::No);
    rig.start_connect();
    QTRY_VERIFY_WITH_TIMEOUT(devicestatus::brivola_updating(), 20000);
    QVERIFY(rig.answers.wait_answered());
    // a device in its bootloader counts as updating: the screen shows the panel
    rig.h->controller()->showfragment(fc_blescan, 0, nullptr);
    QCOMPARE(rig.current(), fc_bleinfo);
    fragbleinfo* s = rig.screen();
    QVERIFY(s->update_panel()->isVisible());
    QVERIFY(screenharness::find_label(QStringLiteral("Firmware Update in progress..."), s));

    brivolamgr* mgr = brivolamgr::instance();
    emit mgr->device_OTA_progress(42);
    QCOMPARE(s->update_bar()->value(), 42);
    QVERIFY(!s->disconnect_button()->isEnabled());
    screentest::shoot(*rig.h, QStringLiteral("bleinfo_update_42"));
    emit mgr->device_OTA_progress(5);
    QCOMPARE(s->update_bar()->value(), 42);
    QVERIFY(s->update_panel()->isVisible());

    rig.answers.message(QMessageBox::Ok);
    emit mgr->device_OTA_progress(100);
    QVERIFY(rig.answers.wait_answered());
    QCOMPARE(rig.answers.last().title, QStringLiteral("Update complete"));
    QVERIFY(!s->update_panel()->isVisible());
    QCOMPARE(s->update_bar()->value(), 0);
    QVERIFY(s->disconnect_button()->isEnabled());
}

// A device whose identity had to be reset: the notice comes over the scan
// screen, with an empty title and OK as default; the device screen follows.
void tst_fragbleinfo::factory_reset_notice()
{
    info_rig rig(0, 41);
    QVERIFY(rig.ready);
    rig.briv.preset_identity3();
    // the screen shown once the notice is closed
    int shown_at_notice = -1;
    connect(brivolamgr::instance(), &brivolamgr::device_OEM_id_set, this,
            [&] { shown_at_notice = rig.current(); });
    rig.answers.message(QMessageBox::Ok);
    rig.answers.message(QMessageBox::No);
    QVERIFY(rig.connect());
    QVERIFY(rig.answers.wait_answered());
    QCOMPARE(rig.current(), fc_bleinfo);
    QCOMPARE(rig.titles(), (QStringList{QString(), update_title}));
    const dialoganswerer::seen notice = rig.answers.history().first();
    const QString text = QStringLiteral(
        "Your device has been reset to factory defaults.\n\nIhr Ger\u00e4t wurde auf Werkseinstellungen "
        "zur\u00fcckgesetzt.\n\nEl dispositivo se ha restablecido a los valores predeterminados de f\u00e1brica.\n");
    QCOMPARE(text.size(), 180);
    QCOMPARE(notice.text, text);
    QCOMPARE(notice.buttons, QStringList{"OK"});
    QCOMPARE(notice.default_button, QStringLiteral("OK"));
    QCOMPARE(notice.icon, int(QMessageBox::Information));
    // the notice came over the scan screen; the device screen followed
    QCOMPARE(shown_at_notice, int(fc_blescan));
    QCOMPARE(rig.changes.size(), 1);
    QCOMPARE(rig.briv.identity, quint16(1));
}

void tst_fragbleinfo::no_device_leads_to_scan_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("no device") << "none";
    QTest::newRow("still connecting") << "connecting";
    QTest::newRow("device lost") << "lost";
    QTest::newRow("Disconnect") << "disconnect";
}

void tst_fragbleinfo::no_device_leads_to_scan()
{
    QFETCH(QString, how);
    info_rig rig(0, 42);
    QVERIFY(rig.ready);
    if (how == QLatin1String("none")) {
        rig.h->controller()->showfragment(fc_bleinfo, 0, nullptr);
    } else if (how == QLatin1String("connecting")) {
        rig.briv.set_fault(simbrivola::no_answer, 1);
        rig.start_connect();
        QTRY_VERIFY_WITH_TIMEOUT(devicestatus::brivola_connecting(), 10000);
        rig.h->controller()->showfragment(fc_bleinfo, 0, nullptr);
    } else {
        QVERIFY(rig.connect());
        QCOMPARE(rig.current(), fc_bleinfo);
        if (how == QLatin1String("lost"))
            rig.briv.active()->drop();
        else
            screenharness::click(rig.screen()->disconnect_button());
        QTRY_VERIFY_WITH_TIMEOUT(!devicestatus::brivola_device(), 10000);
    }
    QTRY_COMPARE(rig.current(), fc_blescan);
    QCOMPARE(rig.answers.count(), 0);
}

void tst_fragbleinfo::screenshots()
{
    info_rig rig(17, 42, eight_people());
    QVERIFY(rig.ready);
    rig.answers.message(QMessageBox::Yes);
    QVERIFY(rig.connect());
    QVERIFY(rig.answers.wait_answered());
    fragbleinfo* s = rig.screen();
    QVERIFY(QTest::qWaitFor([s] { return s->chooser_filled(); }, 5000));
    QCOMPARE(s->account_rows().size(), 8);
    screentest::shoot(*rig.h, QStringLiteral("bleinfo_chooser"));
}

QTEST_MAIN(tst_fragbleinfo)
#include "tst_fragbleinfo.moc"
