// The main menu: its entries, highlighting, the menu lock, both pane layouts,
// and the device entry that follows both photometers (with the real managers,
// a virtual Vexamet and a simulated Brivola).
#include "devices/brivola/brivolamgr.h"
#include "devices/vexamet/vexamet_manager.h"
#include "devices/vexamet/vexametdevice.h"
#include "screentest.h"
#include "singlepane.h"
#include "support/screenharness.h"
#include "support/simbrivola.h"
#include "support/udbworkerfixture.h"
#include "ui/cst_iconlabel.h"
#include "ui/design.h"
#include "ui/fragments/fragmainmenu.h"
#include "ui/fragments/menuitem.h"
#include "ui/mainwindow.h"
#include "ui/views/mainmenusubview.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The main window with every screen; with managers, the Vexamet manager and
// the Brivola manager (over a simulated device) run as at the application's
// start, before the screens exist.
struct menu_rig
{
    // Declared first, so it is constructed before the managers start in the body and destroyed
    // after the destructor body has shut them down.
    screenharness h{false, nullptr, false};
    simbrivola sim;
    bool managers;

    // Order matters: the simulated device is installed and preset before brivolamgr::init, and
    // both managers start before build_screens, so the menu sees them when it is created.
    explicit menu_rig(bool with_managers)
        : managers(with_managers)
    {
        if (managers) {
            sim.install();
            sim.preset_empty(41);
            vexamet_manager::initialize(nullptr);
            brivolamgr::init(nullptr);
        }
        // ready is default-initialised to false with the other members, and the constructor body
        // then assigns it; tests check it before touching the menu.
        ready = h.ready() && h.build_screens();
    }
    // Each manager is shut down before the simulated device it may talk to is uninstalled.
    ~menu_rig()
    {
        if (managers) {
            vexamet_manager::deinit();
            brivolamgr::deinit();
            sim.uninstall();
        }
    }

    fragmainmenu* menu() const { return qobject_cast<fragmainmenu*>(h.controller()->find(fc_mainmenu)); }
    // Both helpers require exactly one of the two entries to be shown, so a state with both or
    // neither shown fails both; isHidden checks each entry's own flag whatever its parents'
    // visibility.
    bool device_shown() const { return !menu()->device_entry()->isHidden() && menu()->connect_entry()->isHidden(); }
    bool connect_shown() const
    {
        return menu()->device_entry()->isHidden() && !menu()->connect_entry()->isHidden();
    }

    bool ready = false;
};

// A Bluetooth Low Energy device description with a fixed address and name, passed to
// brivolamgr::connect_device.
QBluetoothDeviceInfo brivola_info()
{
    QBluetoothDeviceInfo info(QBluetoothAddress(QStringLiteral("00:a0:50:11:22:33")), QStringLiteral("Brivola 123"), 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    return info;
}

} // namespace

class tst_fragmainmenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void entries_at_start();
    void highlighting_data();
    void highlighting();
    void hover_leaves_selected_entry();
    void menu_lock_and_buttons();
    void single_pane_layout();
    void device_slots_data();
    void device_slots();
    void vexamet_stays_when_brivola_leaves();
    void brivola_stays_when_vexamet_leaves();

private:
    QTranslator m_english;
};

void tst_fragmainmenu::initTestCase()
{
    screentest::quiet_debug();
    QVERIFY(screentest::install_english(m_english));
}

void tst_fragmainmenu::entries_at_start()
{
    menu_rig rig(true);
    QVERIFY(rig.ready);
    fragmainmenu* m = rig.menu();
    QVERIFY(m && m->isVisible());
    QStringList shown;
    // Collects visible entries in entries() order; the device entry is missing because
    // connect_shown is expected at start.
    for (menuitem* item : m->entries()) {
        if (item->isVisible())
            shown << item->text()->text();
    }
    QCOMPARE(shown, (QStringList{"Accounts", "New Measurement", "Cloud Service", "Connect Photometer", "Chemistry",
                                 "Settings", "Support"}));
    QVERIFY(rig.connect_shown());
    QCOMPARE(m->device_entry()->text()->text(), QStringLiteral("Your Device"));
    // dual pane: no title bar, texts left-aligned
    QVERIFY(!m->titleBar()->isVisible());
    // Every entry, hidden ones included, must be left-aligned in the dual-pane layout.
    for (menuitem* item : m->entries())
        QCOMPARE(item->text()->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(m->getBody()->palette().color(QPalette::Window), design::color_mainmenu_background);
    QVERIFY(m->status_panel()->isVisible());
}

void tst_fragmainmenu::highlighting_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("selected"); // target of the highlighted entry, -1 none
    // a synchronised (virtual) Vexamet before the screen is shown: the device
    // screen stays and asks nothing
    QTest::addColumn<bool>("vexamet");
    // The cloud screens all highlight the fc_cloud entry, and the device screen row expects no
    // entry highlighted (-1).
    QTest::newRow("accounts") << int(fc_accounts) << int(fc_accounts) << false;
    QTest::newRow("cloud busy") << int(fc_cloudworking) << int(fc_cloud) << false;
    QTest::newRow("cloud account") << int(fc_cloudaccount) << int(fc_cloud) << false;
    QTest::newRow("data sharing") << int(fc_cloudsharing) << int(fc_cloud) << false;
    QTest::newRow("vexamet device") << int(fc_vexametinfo) << -1 << true;
    QTest::newRow("scan while hidden") << int(fc_blescan) << int(fc_blescan) << false;
    QTest::newRow("support") << int(fc_support) << int(fc_support) << false;
}

void tst_fragmainmenu::highlighting()
{
    QFETCH(int, shown);
    QFETCH(int, selected);
    QFETCH(bool, vexamet);
    // Managers start only for the row that needs a synchronised device.
    menu_rig rig(vexamet);
    QVERIFY(rig.ready);
    fragmainmenu* m = rig.menu();
    // Highlighting fc_setup first means an entry that stays highlighted by mistake is caught
    // below.
    QVERIFY(rig.h.show(fc_setup)); // something highlighted before
    if (vexamet) {
        vexametdevice* session = vexamet_manager::get_vexamet();
        // set once the status has reached the GUI thread, after the screens' slots
        QObject receiver;
        bool synchronised = false;
        connect(session, &vexametdevice::onStatusChanged, &receiver,
                [&](vx_status s) { synchronised = synchronised || s == vxs_synchronised; }, Qt::QueuedConnection);
        session->connect_virtual_debug();
        QTRY_VERIFY_WITH_TIMEOUT(synchronised, 20000);
    }
    m->onConState(true);           // "Your Device" visible, "Connect Photometer" hidden
    QVERIFY(rig.device_shown());
    // the cloud screens hand over to the login screen while the cloud is off
    rig.h.controller()->showfragment(fragclass(shown), 0, nullptr);
    // Counts highlighted entries: exactly one, or none when selected is -1.
    int highlighted = 0;
    for (menuitem* item : m->entries()) {
        const bool expected = item->target() == selected;
        QCOMPARE(item->is_selected(), expected);
        QCOMPARE(item->palette().color(QPalette::Window),
                 expected ? design::color_mainmenu_button_selected : design::color_mainmenu_button);
        // Both icon backgrounds keep alpha 50: blue when selected, white otherwise.
        QCOMPARE(item->icon()->background().rgb(), expected ? QColor(0, 0, 255).rgb() : QColor(255, 255, 255).rgb());
        QCOMPARE(item->icon()->background().alpha(), 50);
        highlighted += item->is_selected() ? 1 : 0;
    }
    QCOMPARE(highlighted, selected < 0 ? 0 : 1);
    if (selected >= 0)
        QCOMPARE(design::rgb(design::color_mainmenu_button_selected), QStringLiteral("#0f1f57"));
}

void tst_fragmainmenu::hover_leaves_selected_entry()
{
    menu_rig rig(false);
    QVERIFY(rig.ready);
    fragmainmenu* m = rig.menu();
    QVERIFY(rig.h.show(fc_accounts));
    // Indexes count hidden entries too: with the device entry among them, entry 0 is accounts, 5
    // is chemistry and 7 is support.
    menuitem* accounts = m->entries().at(0);
    menuitem* support = m->entries().at(7);
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);

    // Events are sent directly, without moving a real mouse; enter sets the hover colours and an
    // override cursor, and leave restores both.
    QCoreApplication::sendEvent(support, &enter);
    QCOMPARE(support->palette().color(QPalette::Window), design::color_mainmenu_button_hover);
    QCOMPARE(support->icon()->background().rgb(), QColor(0, 0, 255).rgb());
    QVERIFY(QApplication::overrideCursor());
    QCoreApplication::sendEvent(support, &leave);
    QCOMPARE(support->palette().color(QPalette::Window), design::color_mainmenu_button);
    QCOMPARE(support->icon()->background().rgb(), QColor(255, 255, 255).rgb());
    QVERIFY(!QApplication::overrideCursor());

    // the selected entry keeps its colours
    QCoreApplication::sendEvent(accounts, &enter);
    QCOMPARE(accounts->palette().color(QPalette::Window), design::color_mainmenu_button_selected);
    QCoreApplication::sendEvent(accounts, &leave);
    QCOMPARE(accounts->palette().color(QPalette::Window), design::color_mainmenu_button_selected);
    QVERIFY(!QApplication::overrideCursor());
}

void tst_fragmainmenu::menu_lock_and_buttons()
{
    menu_rig rig(false);
    QVERIFY(rig.ready);
    fragmentcontroller* c = rig.h.controller();
    menuitem* chemistry = rig.menu()->entries().at(5);
    QCOMPARE(chemistry->target(), fc_chemistry);
    // Counts screen changes, so a click that opens nothing leaves the count unchanged.
    QSignalSpy changed(c, &fragmentcontroller::fragment_changed);

    // a right click does nothing, on the text or on the icon
    QTest::mouseClick(chemistry->text(), Qt::RightButton);
    QTest::mouseClick(chemistry->icon(), Qt::RightButton);
    QCOMPARE(changed.count(), 0);

    // While locked, clicks on the text and on the entry body (a point near its top-right corner)
    // must open nothing.
    c->lock_menu();
    QTest::mouseClick(chemistry->text(), Qt::LeftButton);
    QTest::mouseClick(chemistry, Qt::LeftButton, Qt::NoModifier, QPoint(chemistry->width() - 2, 2));
    QCOMPARE(changed.count(), 0);
    // the icon opens its screen even while the menu is locked
    QTest::mouseClick(chemistry->icon(), Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(c->get_current_fragclass(), fc_chemistry);

    c->unlock_menu();
    menuitem* support = rig.menu()->entries().at(7);
    // After unlocking, a click on the text opens the screen: change number two.
    QTest::mouseClick(support->text(), Qt::LeftButton);
    QCOMPARE(c->get_current_fragclass(), fc_support);
    // the current screen's entry shows it anew
    QTest::mouseClick(support->text(), Qt::LeftButton);
    // Three changes: chemistry, support, then support again.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.last().at(0).value<fragclass>(), fc_support);
}

void tst_fragmainmenu::single_pane_layout()
{
    // The harness's own screens are not built; singlepane supplies its own controller, which is
    // initialised and awaited until the menu unlocks.
    screenharness h(false);
    QVERIFY(h.ready());
    singlepane sp;
    sp.controller->init_ui();
    QVERIFY(wait_until([&] { return !sp.controller->is_menu_locked(); }));
    sp.controller->showMenu();
    auto* m = qobject_cast<fragmainmenu*>(sp.controller->find(fc_mainmenu));
    QVERIFY(m && m->isVisible());
    // Single pane: a title bar with no button and an empty label, and every entry text centred.
    QVERIFY(m->titleBar()->isVisible());
    QVERIFY(!m->titleButton()->isVisible());
    QVERIFY(m->titleLabel()->text().isEmpty());
    for (menuitem* item : m->entries())
        QCOMPARE(item->text()->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    QVERIFY(!m->connect_entry()->isHidden() && m->device_entry()->isHidden());
}

void tst_fragmainmenu::device_slots_data()
{
    QTest::addColumn<QString>("signal"); // "v<status>" or "b<0|1>"
    QTest::addColumn<bool>("device");
    QTest::newRow("vexamet bootloader") << "v2" << true;
    QTest::newRow("vexamet synchronised") << "v3" << true;
    QTest::newRow("vexamet updating") << "v4" << true;
    QTest::newRow("vexamet gone") << "v0" << false;
    QTest::newRow("brivola connected") << "b1" << true;
    QTest::newRow("brivola gone") << "b0" << false;
}

// each slot on its own, the other photometer absent
void tst_fragmainmenu::device_slots()
{
    QFETCH(QString, signal);
    QFETCH(bool, device);
    menu_rig rig(true);
    QVERIFY(rig.ready);
    fragmainmenu* m = rig.menu();
    // from the opposite state
    if (device)
        m->onVexametConState(vxs_disconnected);
    else
        m->onConState(true);
    QCOMPARE(rig.device_shown(), !device);
    // midRef(1) drops the letter, so "v4" gives 4 and "b0" gives 0, which becomes false.
    const int value = signal.midRef(1).toInt();
    if (signal.startsWith(QLatin1Char('v')))
        m->onVexametConState(vx_status(value));
    else
        m->onConState(value != 0);
    QCOMPARE(rig.device_shown(), device);
    QCOMPARE(rig.connect_shown(), !device);
}

void tst_fragmainmenu::vexamet_stays_when_brivola_leaves()
{
    menu_rig rig(true);
    QVERIFY(rig.ready);
    fragmainmenu* m = rig.menu();
    vexametdevice* vx = vexamet_manager::get_vexamet();
    vx->connect_virtual_debug();
    // Waits up to 10 s for synchronisation and then for the queued status signal to update the
    // menu.
    QTRY_COMPARE_WITH_TIMEOUT(vx->getStatus(), vxs_synchronised, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(rig.device_shown(), 5000); // the queued status signal
    // A fresh onView re-evaluates the entries and must keep the device entry.
    m->onView(0, nullptr);
    QVERIFY(rig.device_shown());
    screentest::shoot(rig.h, QStringLiteral("mainmenu_vexamet"));

    // a Brivola leaving does not hide the connected Vexamet
    m->onConState(false);
    QVERIFY(rig.device_shown());

    // After disconnect, the status reaches disconnected and the menu goes back to the connect
    // entry.
    vx->disconnect();
    QTRY_COMPARE_WITH_TIMEOUT(vx->getStatus(), vxs_disconnected, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(rig.connect_shown(), 5000);
    m->onView(0, nullptr);
    QVERIFY(rig.connect_shown());
}

void tst_fragmainmenu::brivola_stays_when_vexamet_leaves()
{
    menu_rig rig(true);
    QVERIFY(rig.ready);
    fragmainmenu* m = rig.menu();
    brivolamgr* briv = brivolamgr::instance();
    // device_connected carries a bool; the spy's latest emission tells whether the device is
    // connected.
    QSignalSpy connected(briv, &brivolamgr::device_connected);
    briv->connect_device(brivola_info());
    QVERIFY(connected.wait(20000));
    QCOMPARE(connected.last().at(0).toBool(), true);
    QVERIFY(briv->isConnected());
    // The menu follows the connection through the manager's signal alone, without a direct slot
    // call.
    QVERIFY(rig.device_shown());
    QVERIFY(rig.h.show(fc_accounts));
    screentest::shoot(rig.h, QStringLiteral("mainmenu_brivola"));

    // a Vexamet status 0 does not hide the connected Brivola
    m->onVexametConState(vxs_disconnected);
    QVERIFY(rig.device_shown());
    m->onView(0, nullptr);
    QVERIFY(rig.device_shown());

    briv->disconnect_device();
    // QTRY evaluates connected.last() again while processing events; only a new emission carrying
    // false ends the wait before 10 s.
    QTRY_VERIFY_WITH_TIMEOUT(!connected.last().at(0).toBool(), 10000);
    QVERIFY(rig.connect_shown());
}

QTEST_MAIN(tst_fragmainmenu)
#include "tst_fragmainmenu.moc"
