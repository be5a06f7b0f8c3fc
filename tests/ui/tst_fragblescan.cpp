// The scan-and-connect screen with its device list and connecting panel: both
// scanners over scripted discovery, the Vexamet over the simulated device, the
// Brivola over the simulated GATT device, every box answered; and the simple
// data list.
#include "screentest.h"

#include "devices/brivola/ble_scanner.h"
#include "devices/brivola/brivolamgr.h"
#include "devices/port/vx_portfactory.h"
#include "devices/vexamet/btscan2.h"
#include "devices/vexamet/vexametdevice.h"
#include "model/pacing.h"
#include "support/dialoganswerer.h"
#include "support/logcapture.h"
#include "support/screenharness.h"
#include "support/simbrivola.h"
#include "support/simbrivolascan.h"
#include "support/vexametsim.h"
#include "support/vxscripteddiscovery.h"
#include "ui/cst_busybox.h"
#include "ui/cst_iconlabel.h"
#include "ui/cst_toolbutton.h"
#include "ui/design.h"
#include "ui/devicestatus.h"
#include "ui/fragments/fragblescan.h"
#include "ui/views/connectingWx.h"
#include "ui/views/dataitem.h"
#include "ui/views/datalist.h"
#include "ui/views/deviceitem.h"
#include "ui/views/devicelist.h"

#include <QBluetoothAddress>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

const QString vexamet_address = QStringLiteral("00:18:DA:00:00:01");
const QString brivola_address = QStringLiteral("00:a0:50:11:22:33");

QBluetoothServiceInfo vexamet_service(const QString& name, const QString& address = vexamet_address)
{
    QBluetoothDeviceInfo device(QBluetoothAddress(address), name, 0);
    device.setCoreConfigurations(QBluetoothDeviceInfo::BaseRateCoreConfiguration);
    QBluetoothServiceInfo service;
    service.setDevice(device);
    service.setServiceName(QStringLiteral("Serial Port"));
    return service;
}

QBluetoothDeviceInfo brivola(const QString& name = QStringLiteral("Brivola 123"),
                             const QString& address = brivola_address)
{
    return simbrivolascan::device(name, address);
}

// an LE discovery that finds these devices, 5 ms apart, and ends after 2 s
simbrivolascan::script le_finds(const QList<QBluetoothDeviceInfo>& brivolas = {})
{
    simbrivolascan::script s;
    int at = 0;
    for (const QBluetoothDeviceInfo& d : brivolas)
        s.devices.append({at += 5, d});
    s.timeout_ms = 2000;
    return s;
}

// What the two scanners find: the classic service discovery plays `vexamet`
// (no end entry: the scan runs on) as `when` says, the LE discovery follows
// `le`. The real Qt discovery for `real`.
struct discovery
{
    explicit discovery(const vxdiscoveryscript& vexamet, const simbrivolascan::script& le = le_finds(),
                       vxdiscoveryplay when = vxdiscoveryplay::later, bool real = false)
    {
        if (real)
            return;
        vx_portfactory::set_service_discovery_maker([vexamet, when](QObject* parent) {
            return new vxscriptedservicediscovery(parent, vexamet, when);
        });
        simbrivolascan::install(le);
    }
    ~discovery()
    {
        vx_portfactory::set_service_discovery_maker({});
        simbrivolascan::uninstall();
    }
};

// The window with every screen and both managers (the harness starts them),
// a simulated Vexamet and Brivola, scripted discovery and the box answerer;
// the scan screen is shown.
struct scan_rig
{
    enum discovery_kind { scripted, real };

    explicit scan_rig(const vxdiscoveryscript& vexamet = {}, const simbrivolascan::script& le = le_finds(),
                      vexametsim::preset preset = vexametsim::standard,
                      vxdiscoveryplay vexamet_play = vxdiscoveryplay::later, discovery_kind kind = scripted)
        : vx(preset), found(vexamet, le, vexamet_play, kind == real)
    {
        vx.install();
        briv.install();
        // current firmware: the device screen offers no update
        briv.preset_empty(42);
        ready = h.ready() && h.show(fc_blescan);
    }
    ~scan_rig()
    {
        // nothing left connected when the managers end
        devicestatus::brivola_disconnect();
        briv.uninstall();
    }

    fragblescan* screen() const { return qobject_cast<fragblescan*>(h.controller()->find(fc_blescan)); }
    devicelist* list() const { return screen()->device_list(); }
    connectingWx* panel() const { return screen()->connecting_panel(); }
    QProgressBar* bar() const { return panel()->bar(); }
    fragclass current() const { return h.controller()->current()->getClass(); }
    bool list_shown() const { return list()->isVisible() && !panel()->isVisible(); }
    bool panel_shown() const { return panel()->isVisible() && !list()->isVisible(); }
    bool buttons_enabled() const { return list()->vexa_button()->isEnabled() && list()->pool_button()->isEnabled(); }
    bool buttons_disabled() const
    {
        return !list()->vexa_button()->isEnabled() && !list()->pool_button()->isEnabled();
    }
    // the scan has ended as the user sees it
    bool scan_ended() const { return buttons_enabled() && !screen()->busy_box()->isVisible(); }
    QStringList row_names() const
    {
        QStringList out;
        for (deviceitem* row : list()->rows())
            out << row->name_label()->text();
        return out;
    }
    // presses Connect on a row once the scan has reported it
    bool connect_row(int index)
    {
        if (!QTest::qWaitFor([&] { return list()->rows().size() > index; }, 5000))
            return false;
        screenharness::click(list()->rows().at(index)->connect_button());
        return true;
    }

    vexametsim vx;
    simbrivola briv;
    discovery found;
    screenharness h;
    dialoganswerer answers;
    bool ready = false;
};

// counts the times a widget is shown
struct shows : QObject
{
    explicit shows(QObject* watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        count += e->type() == QEvent::Show ? 1 : 0;
        return false;
    }
    int count = 0;
};

// past the LE scanner's start check and safety stop, and the boxes they may bring
void settle_scanners()
{
    QTest::qWait(pacing::scaled(ble_scanner::safety_stop_ms) + 200);
}

} // namespace

Q_DECLARE_METATYPE(simbrivolascan::script)

class tst_fragblescan : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void first_showing();
    void scan_adds_rows_and_a_new_scan_clears_them();
    void scan_end_data();
    void scan_end();
    void list_without_scanners();
    void scan_errors_data();
    void scan_errors();
    void scan_without_bluetooth_service_data();
    void scan_without_bluetooth_service();
    void vexamet_connects_over_the_simulator();
    void vexamet_progress_data();
    void vexamet_progress();
    void status_decides_on_showing();
    void virtual_device_ends_on_the_device_screen();
    void old_firmware_question_data();
    void old_firmware_question();
    void bootloader_vexamet_goes_to_the_update_screen();
    void update_request_while_hidden_data();
    void update_request_while_hidden();
    void brivola_connects();
    void brivola_failure_returns_to_the_list();
    void cancel_asks_both_links();
    void cancel_with_nothing_connecting();
    void brivola_update_leads_to_the_device_screen();
    void datalist_rows();
    void screenshots();

private:
    QTranslator m_english;
};

void tst_fragblescan::initTestCase()
{
    screentest::quiet_debug();
    QVERIFY(screentest::install_english(m_english));
}

void tst_fragblescan::first_showing()
{
    scan_rig rig;
    QVERIFY(rig.ready);
    fragblescan* s = rig.screen();
    QCOMPARE(rig.current(), fc_blescan);
    QCOMPARE(s->titleLabel()->text(), QStringLiteral("Connect Photometer"));
    QCOMPARE(rig.list()->vexa_button()->text(), QStringLiteral("Scan Vexamet"));
    QCOMPARE(rig.list()->pool_button()->text(), QStringLiteral("Scan"));
    QVERIFY(rig.buttons_enabled());
    QVERIFY(rig.list_shown());
    QVERIFY(!s->busy_box()->isVisible());
    QCOMPARE(s->busy_box()->text_label()->text(), QStringLiteral("Scanning..."));
    QCOMPARE(rig.panel()->label()->text(), QStringLiteral("Connecting..."));
    QCOMPARE(rig.panel()->cancel_button()->text(), QStringLiteral("Cancel"));
    QVERIFY(rig.list()->rows().isEmpty());

    // the scanners are made once; showing the screen again keeps them and
    // connects their errors no second time: one error, one box
    btscan2* classic = rig.list()->vexa_scanner;
    ble_scanner* le = rig.list()->pool_scanner;
    QVERIFY(classic && le);
    QVERIFY(rig.h.show(fc_support));
    QVERIFY(rig.h.show(fc_blescan));
    QCOMPARE(rig.list()->vexa_scanner, classic);
    QCOMPARE(rig.list()->pool_scanner, le);
    rig.answers.message(QMessageBox::Ok);
    rig.answers.message(QMessageBox::Ok);
    emit le->scan_error(2, QStringLiteral("off"));
    emit classic->scan_error(bt_unknown);
    QVERIFY(rig.answers.wait_answered());
    QCoreApplication::processEvents();
    QCOMPARE(rig.answers.count(), 2);

    // a second list in the same run makes no scanners of its own
    devicelist second(nullptr);
    second.init_once();
    QVERIFY(!second.vexa_scanner && !second.pool_scanner);
}

void tst_fragblescan::scan_adds_rows_and_a_new_scan_clears_them()
{
    const QBluetoothServiceInfo pool7 = vexamet_service(QStringLiteral("  Pool 7  "), QStringLiteral("00:18:DA:00:00:07"));
    scan_rig rig({QVariant::fromValue(vexamet_service(QString(), QStringLiteral("00:18:DA:00:00:05"))),
                  QVariant::fromValue(vexamet_service(QStringLiteral("   "), QStringLiteral("00:18:DA:00:00:06"))),
                  QVariant::fromValue(pool7), QVariant::fromValue(pool7)},
                 le_finds({brivola(QStringLiteral("Brivola 1"), QStringLiteral("00:a0:50:00:00:01")),
                           brivola(QStringLiteral("Morlent 2"), QStringLiteral("00:a0:50:00:00:02"))}));
    QVERIFY(rig.ready);
    QSignalSpy state(rig.list(), &devicelist::scanner_state);

    screenharness::click(rig.list()->vexa_button());
    QTRY_COMPARE(rig.list()->rows().size(), 4);
    QCOMPARE(rig.row_names(), (QStringList{"VexaMET", "VexaMET", "  Pool 7  ", "  Pool 7  "}));
    for (deviceitem* row : rig.list()->rows()) {
        QCOMPARE(row->kind(), int(deviceitem::kind_service));
        QCOMPARE(row->connect_button()->text(), QStringLiteral("Connect"));
    }
    QCOMPARE(rig.list()->rows().at(2)->service_info().device().address().toString(), QStringLiteral("00:18:DA:00:00:07"));
    // scanning: both buttons off, the busy box shows
    QCOMPARE(state.size(), 1);
    QCOMPARE(state.first().at(0).toBool(), true);
    QVERIFY(rig.buttons_disabled());
    QVERIFY(rig.screen()->busy_box()->isVisible());
    QVERIFY(rig.list()->is_scanning());

    // a press on a row's Connect passes the row's service on (here to no
    // connection: the device screen it would lead to asks its own questions)
    QObject::disconnect(rig.list(), &devicelist::vexa_selected_svc, rig.screen(), nullptr);
    QSignalSpy svc(rig.list(), &devicelist::vexa_selected_svc);
    rig.list()->rows().at(2)->conclicked();
    QCOMPARE(svc.size(), 1);
    QCOMPARE(svc.first().at(0).value<QBluetoothServiceInfo>().device().address().toString(),
             QStringLiteral("00:18:DA:00:00:07"));

    // the end of the discovery ends the scan
    rig.list()->vexa_scanner->stopScan();
    rig.list()->vexa_scanprogress(100);
    QVERIFY(rig.buttons_enabled());
    QVERIFY(!rig.screen()->busy_box()->isVisible());
    QCOMPARE(rig.list()->rows().size(), 4); // the rows stay until the next scan

    // a Brivola scan removes the Vexamet rows
    screenharness::click(rig.list()->pool_button());
    QTRY_COMPARE(rig.row_names(), (QStringList{"Brivola 1", "Morlent 2"}));
    QTRY_COMPARE(rig.list()->container()->findChildren<deviceitem*>().size(), 2);
    QCOMPARE(rig.list()->rows().first()->kind(), int(deviceitem::kind_device));
    QTRY_VERIFY_WITH_TIMEOUT(rig.buttons_enabled(), 10000); // the LE discovery's own time-out
    QVERIFY(!rig.screen()->busy_box()->isVisible());

    QSignalSpy pool(rig.list(), &devicelist::pool_device_selected);
    rig.list()->rows().at(1)->conclicked();
    QCOMPARE(pool.size(), 1);
    QCOMPARE(pool.first().at(0).value<QBluetoothDeviceInfo>().name(), QStringLiteral("Morlent 2"));

    // and a Vexamet scan removes the Brivola rows
    screenharness::click(rig.list()->vexa_button());
    QTRY_COMPARE(rig.list()->container()->findChildren<deviceitem*>().size(), 4);
    QCOMPARE(rig.row_names().first(), QStringLiteral("VexaMET"));
}

void tst_fragblescan::scan_end_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("logged");
    QTest::newRow("progress 99") << "progress" << 99 << false << false;
    QTest::newRow("progress 100") << "progress" << 100 << true << false;
    QTest::newRow("classic error 1") << "classic error" << 1 << true << true;
    QTest::newRow("classic error 5") << "classic error" << 5 << true << true;
    QTest::newRow("classic error 0") << "classic error" << 0 << true << false;
    QTest::newRow("classic error 6") << "classic error" << 6 << true << false;
    QTest::newRow("LE finished") << "le finished" << 0 << true << false;
    QTest::newRow("LE error") << "le error" << 1 << true << false;
}

// the list alone (no screen, so no boxes), over scripted discovery
void tst_fragblescan::scan_end()
{
    QFETCH(QString, event);
    QFETCH(int, value);
    QFETCH(bool, ends);
    QFETCH(bool, logged);
    screenharness::apply_design();
    discovery found({QVariant::fromValue(vexamet_service(QStringLiteral("Lab")))});
    devicelist list(nullptr);
    list.init_once();
    QVERIFY(list.vexa_scanner && list.pool_scanner);
    QSignalSpy state(&list, &devicelist::scanner_state);
    list.scanclicked();
    QTRY_COMPARE(list.rows().size(), 1);
    QVERIFY(!list.vexa_button()->isEnabled() && !list.pool_button()->isEnabled());

    logcapture log(false);
    if (event == QLatin1String("progress"))
        list.vexa_scanprogress(value);
    else if (event == QLatin1String("classic error"))
        list.vexa_scan_error(bt_adaptererrortype(value));
    else if (event == QLatin1String("le finished"))
        emit list.pool_scanner->scan_finished();
    else
        emit list.pool_scanner->scan_error(uint(value), QStringLiteral("failed"));

    QCOMPARE(list.vexa_button()->isEnabled(), ends);
    QCOMPARE(list.pool_button()->isEnabled(), ends);
    QCOMPARE(state.size(), ends ? 2 : 1);
    QCOMPARE(state.last().at(0).toBool(), !ends);
    QCOMPARE(log.count(QStringLiteral("Vexamet Scanner received error: ")), logged ? 1 : 0);
    QCOMPARE(list.rows().size(), 1);

    // stop_scan empties the list and ends the scanning state
    list.stop_scan();
    QVERIFY(list.rows().isEmpty());
    QVERIFY(list.vexa_button()->isEnabled() && list.pool_button()->isEnabled());
    QCOMPARE(state.last().at(0).toBool(), false);
    QVERIFY(!list.is_scanning());
}

void tst_fragblescan::list_without_scanners()
{
    screenharness::apply_design();
    devicelist list(nullptr);
    QVERIFY(!list.vexa_scanner && !list.pool_scanner);
    QVERIFY(!list.is_scanning());
    list.vexa_scanresult_svc(vexamet_service(QStringLiteral("Lab")));
    QCOMPARE(list.rows().size(), 1);
    QSignalSpy state(&list, &devicelist::scanner_state);
    list.scanclicked();
    // the press only clears the list
    QVERIFY(list.rows().isEmpty());
    QTRY_VERIFY(list.container()->findChildren<deviceitem*>().isEmpty());
    QVERIFY(list.vexa_button()->isEnabled() && list.pool_button()->isEnabled());
    QVERIFY(state.isEmpty());
    list.scanclicked_pool();
    QVERIFY(state.isEmpty());

    // is_scanning: either scanner is enough
    discovery found({QVariant::fromValue(vexamet_service(QStringLiteral("Lab")))});
    list.init_once();
    QVERIFY(list.vexa_scanner && list.pool_scanner);
    list.scanclicked_pool();
    QVERIFY(list.pool_scanner->is_scanning());
    QVERIFY(!list.vexa_scanner->is_scanning());
    QVERIFY(list.is_scanning());
    list.pool_scanner->stop();
    QVERIFY(!list.is_scanning());
    list.scanclicked();
    QVERIFY(list.is_scanning());

    // the plain row form: its name, and a press that selects nothing
    deviceitem plain(nullptr, QStringLiteral(" "), QStringLiteral("id-1"), QStringLiteral(":/images/bluetooth.png"));
    QCOMPARE(plain.kind(), int(deviceitem::kind_plain));
    QCOMPARE(plain.id(), QStringLiteral("id-1"));
    QCOMPARE(plain.name_label()->text(), QStringLiteral("VexaMET"));
    QSignalSpy device(&plain, &deviceitem::device_selected);
    QSignalSpy service(&plain, &deviceitem::device_selected_svc);
    plain.conclicked();
    QVERIFY(device.isEmpty() && service.isEmpty());
    // a name with markup is shown as it stands
    deviceitem marked(nullptr, brivola(QStringLiteral("<b>Brivola</b> &amp;")), QStringLiteral(":/images/brivola_squared.png"));
    QCOMPARE(marked.name_label()->textFormat(), Qt::PlainText);
    QCOMPARE(marked.name_label()->text(), QStringLiteral("<b>Brivola</b> &amp;"));
}

void tst_fragblescan::scan_errors_data()
{
    QTest::addColumn<QString>("button"); // "classic", "le", or "signal" for the LE scanner's signal alone
    QTest::addColumn<vxdiscoveryscript>("classic");
    QTest::addColumn<int>("classic_play"); // vxdiscoveryplay
    QTest::addColumn<simbrivolascan::script>("le");
    QTest::addColumn<int>("code"); // of the signal
    QTest::addColumn<QString>("title"); // empty: no box
    QTest::addColumn<QString>("text");
    const QString offline = QStringLiteral("Adapter offline");
    const QString switch_on = QStringLiteral("Please switch on your Bluetooth adapter and push the scan button");
    const QString ble_error = QStringLiteral("BLE Error");
    const QString scripted = QStringLiteral("Scripted discovery error");
    const int later = int(vxdiscoveryplay::later);
    const vxdiscoveryscript none;

    const auto le_error = [](QBluetoothDeviceDiscoveryAgent::Error e, int at_ms) {
        simbrivolascan::script s = le_finds();
        s.error = e;
        s.error_at_ms = at_ms;
        s.timeout_ms = -1;
        return s;
    };
    simbrivolascan::script never_active = le_finds();
    never_active.never_active = true;
    simbrivolascan::script quick_end = le_finds();
    quick_end.timeout_ms = 0;
    const int after_check = pacing::scaled(ble_scanner::start_check_ms) + 50;

    QTest::newRow("LE agent never active") << "le" << none << later << never_active << 0 << offline << switch_on;
    QTest::newRow("LE powered off at start") << "le" << none << later
                                             << le_error(QBluetoothDeviceDiscoveryAgent::PoweredOffError, 0) << 0
                                             << offline << switch_on;
    QTest::newRow("LE no adapter at start") << "le" << none << later
                                            << le_error(QBluetoothDeviceDiscoveryAgent::InvalidBluetoothAdapterError, 0)
                                            << 0 << offline << switch_on;
    QTest::newRow("LE input/output at start") << "le" << none << later
                                              << le_error(QBluetoothDeviceDiscoveryAgent::InputOutputError, 0) << 0
                                              << ble_error << scripted;
    QTest::newRow("LE input/output after the start check")
        << "le" << none << later << le_error(QBluetoothDeviceDiscoveryAgent::InputOutputError, after_check) << 0
        << ble_error << scripted;
    QTest::newRow("LE ends before the start check") << "le" << none << later << quick_end << 0 << QString()
                                                    << QString();
    QTest::newRow("LE text with markup") << "signal" << none << later << le_finds() << 7 << ble_error
                                         << QStringLiteral("<b>no</b> adapter & <i>more</i>");
    QTest::newRow("classic adapter error")
        << "classic" << vxdiscoveryscript{int(QBluetoothServiceDiscoveryAgent::InvalidBluetoothAdapterError)} << later
        << le_finds() << 0 << offline << switch_on;
    QTest::newRow("classic error, then the end")
        << "classic" << vxdiscoveryscript{int(QBluetoothServiceDiscoveryAgent::InputOutputError), QVariant()} << later
        << le_finds() << 0 << offline << switch_on;
    QTest::newRow("classic error inside start, then the end")
        << "classic" << vxdiscoveryscript{int(QBluetoothServiceDiscoveryAgent::InputOutputError), QVariant()}
        << int(vxdiscoveryplay::inside_start) << le_finds() << 0 << offline << switch_on;
    QTest::newRow("classic error inside start, no end")
        << "classic" << vxdiscoveryscript{int(QBluetoothServiceDiscoveryAgent::InputOutputError)}
        << int(vxdiscoveryplay::inside_start) << le_finds() << 0 << offline << switch_on;
    QTest::newRow("classic agent ignores start") << "classic" << vxdiscoveryscript{QVariant()}
                                                 << int(vxdiscoveryplay::never) << le_finds() << 0 << offline
                                                 << switch_on;
}

// Every way a scan fails or fails to start ends the scanning state and shows
// one box (none for a scan that simply ended).
void tst_fragblescan::scan_errors()
{
    QFETCH(QString, button);
    QFETCH(vxdiscoveryscript, classic);
    QFETCH(int, classic_play);
    QFETCH(simbrivolascan::script, le);
    QFETCH(int, code);
    QFETCH(QString, title);
    QFETCH(QString, text);
    scan_rig rig(classic, le, vexametsim::standard, vxdiscoveryplay(classic_play));
    QVERIFY(rig.ready);
    if (!title.isEmpty())
        rig.answers.message(QMessageBox::Ok);
    if (button == QLatin1String("signal"))
        emit rig.list()->pool_scanner->scan_error(uint(code), text);
    else
        screenharness::click(button == QLatin1String("classic") ? rig.list()->vexa_button() : rig.list()->pool_button());
    if (!title.isEmpty()) {
        QVERIFY(rig.answers.wait_answered(10000));
        QCOMPARE(rig.answers.last().title, title);
        QCOMPARE(rig.answers.last().text, text);
    }
    QTRY_VERIFY(rig.scan_ended());
    settle_scanners();
    QVERIFY(rig.scan_ended());
    QCOMPARE(rig.answers.count(), title.isEmpty() ? 0 : 1);
    QCOMPARE(rig.answers.unexpected(), 0);
}

void tst_fragblescan::scan_without_bluetooth_service_data()
{
    QTest::addColumn<bool>("vexamet");
    QTest::newRow("Scan Vexamet") << true;
    QTest::newRow("Scan") << false;
}

// The real Qt discovery on a machine without a Bluetooth service (main() points
// the system bus at a socket that does not exist): each press ends its scan
// with the adapter-offline box, every time, and the bus's own text goes to the log.
void tst_fragblescan::scan_without_bluetooth_service()
{
    QFETCH(bool, vexamet);
    scan_rig rig({}, le_finds(), vexametsim::standard, vxdiscoveryplay::later, scan_rig::real);
    QVERIFY(rig.ready);
    cst_toolbutton* button = vexamet ? rig.list()->vexa_button() : rig.list()->pool_button();
    for (int press = 1; press <= 2; ++press) {
        logcapture log(false);
        rig.answers.message(QMessageBox::Ok);
        screenharness::click(button);
        QVERIFY(rig.answers.wait_answered(10000));
        QCOMPARE(rig.answers.last().title, QStringLiteral("Adapter offline"));
        QCOMPARE(rig.answers.last().text,
                 QStringLiteral("Please switch on your Bluetooth adapter and push the scan button"));
        QTRY_VERIFY(rig.scan_ended());
        settle_scanners();
        QVERIFY(rig.scan_ended());
        QCOMPARE(rig.answers.count(), press);
        QVERIFY2(log.count(QStringLiteral("D-Bus")) > 0, qPrintable(log.all()));
    }
    screentest::shoot(rig.h, vexamet ? QStringLiteral("blescan_no_bluetooth_vexamet")
                                     : QStringLiteral("blescan_no_bluetooth_brivola"));
    QCOMPARE(rig.answers.unexpected(), 0);
}

void tst_fragblescan::vexamet_connects_over_the_simulator()
{
    scan_rig rig({QVariant::fromValue(vexamet_service(QStringLiteral("Pool Lab")))});
    QVERIFY(rig.ready);
    // the device screen offers the update and asks to import, in either order
    rig.answers.message_titled(QStringLiteral("Update Vexamet"), QMessageBox::No);
    rig.answers.message_titled(QStringLiteral("Import Measurement Data"), QMessageBox::No);
    screenharness::click(rig.list()->vexa_button());
    QVERIFY(rig.connect_row(0));
    // the panel at once; the scanners are stopped
    QVERIFY(rig.panel_shown());
    QVERIFY(!rig.screen()->busy_box()->isVisible());
    QVERIFY(!rig.list()->is_scanning());
    QCOMPARE(rig.panel()->label()->text(), QStringLiteral("Connecting..."));

    QTRY_COMPARE_WITH_TIMEOUT(rig.current(), fc_vexametinfo, 20000);
    QVERIFY(!rig.panel()->isVisible());
    QTRY_COMPARE(devicestatus::vexamet_status(), vxs_synchronised);
    QVERIFY(rig.vx.commands().contains(QStringLiteral("h2osarc")));
    QVERIFY(rig.answers.wait_answered(10000));
}

void tst_fragblescan::vexamet_progress_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("shown_value"); // -1: not compared
    QTest::addColumn<bool>("panel");
    QTest::addColumn<int>("current");
    // the device screen was shown (it hands back at once: nothing is synchronised)
    QTest::addColumn<bool>("handed_over");
    QTest::newRow("negative") << -5 << true << 0 << -1 << true << int(fc_blescan) << false;
    QTest::newRow("zero") << 0 << true << 0 << -1 << true << int(fc_blescan) << false;
    QTest::newRow("40") << 40 << true << 100 << 40 << true << int(fc_blescan) << false;
    QTest::newRow("99") << 99 << true << 100 << 99 << true << int(fc_blescan) << false;
    QTest::newRow("100 shown") << 100 << true << 0 << -1 << false << int(fc_blescan) << true;
    QTest::newRow("100 hidden") << 100 << false << 0 << -1 << false << int(fc_support) << false;
}

void tst_fragblescan::vexamet_progress()
{
    QFETCH(int, value);
    QFETCH(bool, visible);
    QFETCH(int, maximum);
    QFETCH(int, shown_value);
    QFETCH(bool, panel);
    QFETCH(int, current);
    QFETCH(bool, handed_over);
    scan_rig rig;
    QVERIFY(rig.ready);
    rig.list()->hide();
    rig.panel()->show();
    rig.screen()->onVexaConProgress(70); // an earlier report
    if (!visible)
        QVERIFY(rig.h.show(fc_support));
    shows device_screen(rig.h.controller()->find(fc_vexametinfo));
    rig.screen()->onVexaConProgress(value);
    QCOMPARE(device_screen.count > 0, handed_over);
    QCOMPARE(rig.bar()->minimum(), 0);
    QCOMPARE(rig.bar()->maximum(), maximum);
    if (shown_value >= 0)
        QCOMPARE(rig.bar()->value(), shown_value);
    QCOMPARE(!rig.panel()->isHidden(), panel);
    QCOMPARE(int(rig.current()), current);
}

// Showing the screen: the Vexamet's status decides before any Brivola check;
// a status change while another screen is shown changes nothing.
void tst_fragblescan::status_decides_on_showing()
{
    scan_rig rig;
    QVERIFY(rig.ready);
    vexametdevice* session = devicestatus::vexamet_session();
    QVERIFY(session);
    QVERIFY(rig.h.show(fc_support));
    vexamet_manager::do_connect(vexamet_service(QStringLiteral("Pool Lab")).device());
    QTRY_COMPARE_WITH_TIMEOUT(devicestatus::vexamet_status(), vxs_synchronised, 20000);
    // a Brivola connected as well
    devicestatus::brivola_connect(brivola());
    QTRY_VERIFY_WITH_TIMEOUT(devicestatus::brivola_connected(), 20000);
    QCOMPARE(rig.current(), fc_support); // neither link moved the hidden screen

    rig.h.controller()->showfragment(fc_blescan, 0, nullptr);
    QCOMPARE(rig.current(), fc_vexametinfo);

    // the Vexamet leaves while the device screen is shown: nothing happens here
    QVERIFY(rig.h.show(fc_support));
    session->disconnectDevice();
    QTRY_COMPARE(devicestatus::vexamet_status(), vxs_disconnected);
    QTest::qWait(50);
    QCOMPARE(rig.current(), fc_support);
    // the Brivola is still there
    rig.h.controller()->showfragment(fc_blescan, 0, nullptr);
    QCOMPARE(rig.current(), fc_bleinfo);
}

void tst_fragblescan::virtual_device_ends_on_the_device_screen()
{
    scan_rig rig;
    QVERIFY(rig.ready);
    // each report the bar shows, and whether the panel was shown with it
    QList<int> values;
    bool panel_each_time = true;
    connect(rig.bar(), &QProgressBar::valueChanged, rig.bar(), [&](int v) {
        if (v <= 0)
            return;
        values << v;
        panel_each_time = panel_each_time && rig.panel_shown();
    });
    // the device screen offers the update of the virtual device's database
    rig.answers.message_titled(QStringLiteral("Update Vexamet"), QMessageBox::No);
    devicestatus::vexamet_session()->connect_virtual_debug();
    QTRY_COMPARE_WITH_TIMEOUT(rig.current(), fc_vexametinfo, 20000);
    QVERIFY(values.size() > 50);
    QVERIFY(panel_each_time);
    QVERIFY(!rig.panel()->isVisible());
    QTRY_COMPARE(devicestatus::vexamet_status(), vxs_synchronised);
    QVERIFY(rig.answers.wait_answered(10000));
}

namespace {
const QString firmware_path = QStringLiteral(":/vexametbin/firmware/firmware.bin");

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Set once the session's signal has reached the GUI thread: the screen's
// queued slot, connected earlier, has run by then.
struct arrived
{
    template <class Signal> arrived(vexametdevice* session, Signal signal)
    {
        QObject::connect(session, signal, &receiver, [this] { ++count; }, Qt::QueuedConnection);
    }
    QObject receiver;
    int count = 0;
};
} // namespace

void tst_fragblescan::old_firmware_question_data()
{
    QTest::addColumn<bool>("update");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
}

void tst_fragblescan::old_firmware_question()
{
    QFETCH(bool, update);
    scan_rig rig({QVariant::fromValue(vexamet_service(QStringLiteral("Pool Lab")))}, le_finds(),
                 vexametsim::old_firmware);
    QVERIFY(rig.ready);
    rig.vx.set_image_version(contents(firmware_path), QStringLiteral("1.11.5-0009"));
    rig.vx.set_restart_delay(50);
    arrived status(devicestatus::vexamet_session(), &vexametdevice::onStatusChanged);
    rig.answers.message(update ? QMessageBox::Yes : QMessageBox::No);
    screenharness::click(rig.list()->vexa_button());
    QVERIFY(rig.connect_row(0));
    QVERIFY(rig.answers.wait_answered(20000));
    QCOMPARE(rig.answers.last().title, QStringLiteral("Update required"));
    QCOMPARE(rig.answers.last().text,
             QStringLiteral("Your Vexamet device is in bootloader mode and requires an update. Update now?"));

    if (!update) {
        // the disconnect drops the open link: status 0 is announced
        QTRY_COMPARE_WITH_TIMEOUT(status.count, 1, 10000);
        QVERIFY(rig.list_shown());
        QVERIFY(rig.buttons_enabled());
        QCOMPARE(devicestatus::vexamet_status(), vxs_disconnected);
        QCOMPARE(rig.current(), fc_blescan);
        return;
    }
    // the update screen reports the end; the device screen, shown once the
    // session is back, offers the device's records (in either order)
    rig.answers.message_titled(QString(), QMessageBox::Ok);
    rig.answers.message_titled(QStringLiteral("Import Measurement Data"), QMessageBox::No);
    QTRY_COMPARE_WITH_TIMEOUT(rig.current(), fc_vexametbootldr, 10000);
    // the firmware image, then the folder of sensor revision 2 (the serial ends 112233)
    QTRY_COMPARE_WITH_TIMEOUT(rig.vx.files().size(), 4, 60000);
    QStringList names;
    for (const vexametsim::received_file& f : rig.vx.files())
        names << f.name;
    QCOMPARE(names.first(), QStringLiteral("firmware.bin"));
    QCOMPARE(rig.vx.files().first().bytes, contents(firmware_path));
    names.removeFirst();
    names.sort();
    QCOMPARE(names, (QStringList{"curves.db", "methods.db", "tables.db"}));
    // the update connects again; the session is whole before the rig ends
    QTRY_COMPARE_WITH_TIMEOUT(devicestatus::vexamet_status(), vxs_synchronised, 60000);
    QVERIFY(rig.answers.wait_answered(30000));
    QCOMPARE(rig.answers.count(), 3);
    bool complete = false;
    for (const dialoganswerer::seen& box : rig.answers.history())
        complete = complete || (box.title.isEmpty() && box.text == QStringLiteral("Update complete"));
    QVERIFY(complete);
    QTRY_COMPARE(rig.current(), fc_vexametinfo);
}

// a Vexamet that answers from its bootloader: status 2 moves to the update
// screen before the update request comes, which finds this screen hidden
void tst_fragblescan::bootloader_vexamet_goes_to_the_update_screen()
{
    scan_rig rig({QVariant::fromValue(vexamet_service(QStringLiteral("Pool Lab")))}, le_finds(),
                 vexametsim::bootloader);
    QVERIFY(rig.ready);
    arrived status(devicestatus::vexamet_session(), &vexametdevice::onStatusChanged);
    screenharness::click(rig.list()->vexa_button());
    QVERIFY(rig.connect_row(0));
    QTRY_COMPARE_WITH_TIMEOUT(status.count, 1, 20000);
    QCOMPARE(devicestatus::vexamet_status(), vxs_bootloader);
    QCOMPARE(rig.current(), fc_vexametbootldr);
    QTest::qWait(100);
    QCOMPARE(rig.answers.count(), 0);
    // shown again while the device stays in its bootloader
    QVERIFY(rig.h.show(fc_support));
    rig.h.controller()->showfragment(fc_blescan, 0, nullptr);
    QCOMPARE(rig.current(), fc_vexametbootldr);
    QCOMPARE(rig.answers.count(), 0);
}

void tst_fragblescan::update_request_while_hidden_data()
{
    QTest::addColumn<bool>("status_change");
    QTest::newRow("asked at the next showing") << false;
    QTest::newRow("dropped by a status change") << true;
}

void tst_fragblescan::update_request_while_hidden()
{
    QFETCH(bool, status_change);
    scan_rig rig({}, le_finds(), vexametsim::old_firmware);
    QVERIFY(rig.ready);
    vexametdevice* session = devicestatus::vexamet_session();
    arrived required(session, &vexametdevice::updateRequired);
    arrived status(session, &vexametdevice::onStatusChanged);
    QVERIFY(rig.h.show(fc_support));
    vexamet_manager::do_connect(vexamet_service(QStringLiteral("Pool Lab")).device());
    QTRY_COMPARE_WITH_TIMEOUT(required.count, 1, 20000);
    QCOMPARE(rig.answers.count(), 0); // nothing asked over another screen

    if (status_change) {
        session->disconnectDevice();
        QTRY_COMPARE(status.count, 1);
        QVERIFY(rig.h.show(fc_blescan));
        QTest::qWait(100);
        QCOMPARE(rig.answers.count(), 0);
        QVERIFY(rig.list_shown());
        return;
    }
    rig.answers.message(QMessageBox::No);
    QVERIFY(rig.h.show(fc_blescan));
    QVERIFY(rig.answers.wait_answered(5000));
    QCOMPARE(rig.answers.last().title, QStringLiteral("Update required"));
    QTRY_COMPARE(status.count, 1);
    QCOMPARE(devicestatus::vexamet_status(), vxs_disconnected);
    QVERIFY(rig.list_shown());
    // asked once only
    QVERIFY(rig.h.show(fc_blescan));
    QTest::qWait(100);
    QCOMPARE(rig.answers.count(), 1);
}

void tst_fragblescan::brivola_connects()
{
    scan_rig rig({}, le_finds({brivola()}));
    QVERIFY(rig.ready);
    rig.panel()->set_progress(70); // left from an earlier Vexamet attempt
    screenharness::click(rig.list()->pool_button());
    QVERIFY(rig.connect_row(0));
    QVERIFY(rig.panel_shown());
    QCOMPARE(rig.bar()->maximum(), 0); // a Brivola starts with the busy bar
    QVERIFY(!rig.list()->is_scanning());
    QTRY_COMPARE_WITH_TIMEOUT(rig.current(), fc_bleinfo, 20000);
    QVERIFY(devicestatus::brivola_connected());
    QCOMPARE(rig.answers.count(), 0);
}

void tst_fragblescan::brivola_failure_returns_to_the_list()
{
    scan_rig rig({}, le_finds({brivola()}));
    QVERIFY(rig.ready);
    rig.briv.set_fault(simbrivola::controller_error);
    screenharness::click(rig.list()->pool_button());
    QVERIFY(rig.connect_row(0));
    QVERIFY(rig.panel_shown());
    QTRY_VERIFY_WITH_TIMEOUT(rig.list_shown(), 20000);
    // the scanners were stopped for the connection: the buttons are on again
    QVERIFY(rig.buttons_enabled());
    QVERIFY(!rig.screen()->busy_box()->isVisible());
    QCOMPARE(rig.current(), fc_blescan);
    QVERIFY(!brivolamgr::instance()->getDevice());
    QCOMPARE(rig.answers.count(), 0);
}

void tst_fragblescan::cancel_asks_both_links()
{
    scan_rig rig({QVariant::fromValue(vexamet_service(QStringLiteral("Pool Lab")))}, le_finds({brivola()}));
    QVERIFY(rig.ready);
    vexametdevice* session = devicestatus::vexamet_session();

    // a Vexamet whose link never opens
    rig.vx.set_connect_mode(vexametsim::connect_never);
    arrived status(session, &vexametdevice::onStatusChanged);
    screenharness::click(rig.list()->vexa_button());
    QVERIFY(rig.connect_row(0));
    QVERIFY(rig.panel_shown());
    QTest::qWait(100); // the connection has been asked for
    screenharness::click(rig.panel()->cancel_button());
    QTRY_COMPARE_WITH_TIMEOUT(status.count, 1, 10000);
    QVERIFY(rig.list_shown());
    QVERIFY(rig.buttons_enabled());

    // a Brivola that never answers its first command
    rig.briv.set_fault(simbrivola::no_answer, 1);
    screenharness::click(rig.list()->pool_button());
    QVERIFY(rig.connect_row(0));
    QTRY_VERIFY_WITH_TIMEOUT(devicestatus::brivola_connecting(), 10000);
    QVERIFY(rig.panel_shown());
    logcapture log(false);
    screenharness::click(rig.panel()->cancel_button());
    QVERIFY(rig.list_shown());
    QVERIFY(rig.buttons_enabled());
    QVERIFY(!brivolamgr::instance()->getDevice());
    // the Vexamet link had nothing to let go and said so
    QTRY_COMPARE(log.count(QStringLiteral("cannot disconnect, connection not open")), 1);
    QCOMPARE(rig.current(), fc_blescan);
    QCOMPARE(rig.answers.count(), 0);
}

void tst_fragblescan::cancel_with_nothing_connecting()
{
    scan_rig rig;
    QVERIFY(rig.ready);
    QSignalSpy connected(brivolamgr::instance(), &brivolamgr::device_connected);
    rig.panel()->on_cancel();
    QTest::qWait(50);
    QVERIFY(rig.list_shown());
    QVERIFY(rig.buttons_enabled());
    QCOMPARE(rig.current(), fc_blescan);
    QVERIFY(connected.isEmpty());
    QCOMPARE(devicestatus::vexamet_status(), vxs_disconnected);
}

void tst_fragblescan::brivola_update_leads_to_the_device_screen()
{
    scan_rig rig({}, le_finds({brivola()}));
    QVERIFY(rig.ready);
    rig.briv.current_mode = simbrivola::bootloader;
    rig.answers.message(QMessageBox::No); // the device screen's update question
    screenharness::click(rig.list()->pool_button());
    QVERIFY(rig.connect_row(0));
    QTRY_VERIFY_WITH_TIMEOUT(devicestatus::brivola_updating(), 20000);
    QVERIFY(rig.answers.wait_answered());
    // no answer to the update question yet: the panel stays
    QVERIFY(rig.panel_shown());
    QCOMPARE(rig.current(), fc_blescan);
    rig.h.controller()->showfragment(fc_blescan, 0, nullptr);
    QCOMPARE(rig.current(), fc_bleinfo);
}

void tst_fragblescan::datalist_rows()
{
    datalist list(nullptr);
    list.clear(); // empty: nothing to delete
    QVERIFY(list.items().isEmpty());

    QPointer<dataitem> a = new dataitem(7, {{QStringLiteral("pH"), 1}, {QStringLiteral("7.2"), 0}});
    QPointer<dataitem> b = new dataitem(QStringLiteral("b"), {});
    QPointer<dataitem> c = new dataitem(QVariant(), {});
    QVERIFY(!a->parent());
    QCOMPARE(a->data().toInt(), 7);
    QCOMPARE(a->fields().size(), 2);
    QCOMPARE(a->fields().at(0).text, QStringLiteral("pH"));
    QCOMPARE(a->fields().at(0).flag, quint8(1));
    list.addItem(a);
    list.addItem(b);
    list.addItem(c);
    QCOMPARE(list.items(), (QList<dataitem*>{a, b, c}));

    // the colour follows the flag only when applied
    const QColor before = b->palette().color(QPalette::Window);
    b->set_alt_color(true);
    QCOMPARE(b->palette().color(QPalette::Window), before);
    b->apply_background();
    QCOMPARE(b->palette().color(QPalette::Window), design::color_datalist_row_bg_alt);
    a->apply_background();
    QCOMPARE(a->palette().color(QPalette::Window), design::color_datalist_row_bg);

    // a row its user placed in a widget that went is gone from the list
    {
        QWidget holder;
        c->setParent(&holder);
        // and one row placed inside another goes with it
        b->setParent(a);
    }
    QVERIFY(!c);
    QCOMPARE(list.items(), (QList<dataitem*>{a, b}));
    list.clear();
    QVERIFY(!a && !b);
    QVERIFY(list.items().isEmpty());

    // destroying the list leaves the rows it was given
    QPointer<dataitem> kept = new dataitem(1, {});
    {
        datalist other(nullptr);
        other.addItem(kept);
    }
    QVERIFY(kept);
    delete kept;
}

void tst_fragblescan::screenshots()
{
    scan_rig rig;
    QVERIFY(rig.ready);
    rig.vx.set_connect_mode(vexametsim::connect_never);
    devicelist* list = rig.list();
    list->vexa_scanresult_svc(vexamet_service(QStringLiteral("Pool Lab")));
    list->vexa_scanresult_svc(vexamet_service(QString(), QStringLiteral("00:18:DA:00:00:02")));
    list->vexa_scanresult_svc(vexamet_service(QStringLiteral("Vexamet Hotel Spa"), QStringLiteral("00:18:DA:00:00:03")));
    list->pool_scanresult(brivola());
    list->pool_scanresult(brivola(QStringLiteral("Morlent Garden"), QStringLiteral("00:a0:50:00:00:09")));
    QCOMPARE(list->rows().size(), 5);
    // rows added to a shown list are shown from the event loop
    QTRY_VERIFY(list->rows().last()->isVisible());
    for (deviceitem* row : list->rows()) {
        QVERIFY(row->isVisible());
        QCOMPARE(row->palette().color(QPalette::Window), design::color_datalist_row_bg);
        QVERIFY(!row->icon()->pixmap().isNull());
    }
    screentest::shoot(rig.h, QStringLiteral("blescan_rows"));

    screenharness::click(list->rows().at(0)->connect_button());
    rig.screen()->onVexaConProgress(40);
    QVERIFY(rig.panel_shown());
    QCOMPARE(rig.bar()->value(), 40);
    screentest::shoot(rig.h, QStringLiteral("blescan_connecting_40"));
}

int main(int argc, char** argv)
{
    // No system bus for this process, as on a machine without a Bluetooth
    // service; set before the Bluetooth classes first reach for it. The scripted
    // discovery of the other cases does not use it.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_fragblescan tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_fragblescan.moc"
