/*
 * Runs the photometer scan screen: the device list with its busy box while scanners search, and
 * the connecting panel while a link is made. Picking a device stops both scanners, shows the panel
 * and, after a short scaled pause, asks devicestatus to connect. If that call refuses, the list
 * comes back. Signals from devicestatus then decide which screen follows. onView checks the
 * Vexamet status first, then the Brivola state, before it shows the list. A Vexamet update request
 * that arrives while the screen is hidden is kept and replayed on the next view.
 */
#include "fragblescan.h"

#include "app/hostapi.h"
#include "devices/brivola/ble_scanner.h"
#include "devices/vexamet/btscan2.h"
#include "model/pacing.h"
#include "ui/cst_busybox.h"
#include "ui/devicestatus.h"
#include "ui/failurebox.h"
#include "ui/views/connectingWx.h"
#include "ui/views/devicelist.h"

#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// between stopping the scanners and connecting: the adapter settles
constexpr int connect_pause_ms = 150;

QString screen_title()
{
    //% "Connect Photometer"
    return qtTrId("desktop_sw_ble_connect_title");
}

void adapter_offline_box(QWidget* parent)
{
    //% "Adapter offline"
    const QString title = qtTrId("brivapp_text_adapt_offl");
    //% "Please switch on your Bluetooth adapter and push the scan button"
    const QString text = qtTrId("brivapp_text_switch_on_bt");
    failurebox::plain_box(parent, QMessageBox::Information, title, text);
}
} // namespace

fragblescan::fragblescan(QWidget* parent, fragmentcontroller* controller)
    : uifragment(parent, controller, fc_blescan, screen_title())
{
    // The body's layout is taken to be a QVBoxLayout, and static_cast does not check this.
    auto* body = static_cast<QVBoxLayout*>(getBody()->layout());
    m_list = new devicelist(getBody());
    //% "Scanning..."
    m_busy = new cst_busybox(getBody(), qtTrId("desktop_ui_fragscan_scanning_dotdotdot"));
    m_panel = new connectingWx(getBody());
    body->addWidget(m_list, 1);
    body->addWidget(m_busy, 0);
    body->addWidget(m_panel, 1);
    m_panel->hide();
    // The busy box is started once here, and later code only changes whether it is visible.
    m_busy->start();
    m_busy->hide();

    connect(m_list, &devicelist::pool_device_selected, this, &fragblescan::onPoolSelected);
    connect(m_list, &devicelist::scanner_state, this, &fragblescan::onScanState);
    connect(m_list, &devicelist::vexa_selected, this, &fragblescan::onVexaSelected);
    connect(m_list, &devicelist::vexa_selected_svc, this, &fragblescan::onVexaSelectedSvc);
    devicestatus::connect_brivola_connected(this, &fragblescan::onDevConnected);
    devicestatus::connect_vexamet(&vexametdevice::onConnectingProgress, this, &fragblescan::onVexaConProgress);
    devicestatus::connect_vexamet_status(this, &fragblescan::onVexaStatus);
    devicestatus::connect_vexamet(&vexametdevice::updateRequired, this, &fragblescan::onVexaUpdateRequired);
}

void fragblescan::onView(unsigned int, void*)
{
    // a Vexamet that connects, is connected or is updated decides first
    switch (devicestatus::vexamet_status()) {
    case vxs_synchronised:
        go(fc_vexametinfo);
        return;
    case vxs_connecting_virtual:
        show_panel();
        return;
    case vxs_bootloader:
    case vxs_updating:
        go(fc_vexametbootldr);
        return;
    default:
        break;
    }
    // A Brivola that is updating or connected only leads to its device screen when no Vexamet
    // status has already chosen a screen.
    if (devicestatus::brivola_updating() || devicestatus::brivola_connected()) {
        go(fc_bleinfo);
        return;
    }
    if (devicestatus::brivola_connecting()) {
        show_panel();
        return;
    }

    m_list->init_once();
    m_panel->hide();
    m_list->show();
    // While a scan runs the busy box shows. Otherwise the buttons are enabled here, since no scan
    // end will come to enable them.
    if (m_list->is_scanning()) {
        m_busy->show();
    } else {
        m_busy->hide();
        m_list->enable_buttons();
    }

    // The adapter is switched on and the error slots are connected only on the first view.
    // Connecting again on each view would make every error box appear once per connection.
    if (!adapter_requested) {
        hostapi::set_bluetoothadapter(true);
        // The boxes come once the scanner's call has returned: a scanner can
        // fail inside its start, below the scan button's own press.
        if (m_list->pool_scanner)
            connect(m_list->pool_scanner, &ble_scanner::scan_error, this, &fragblescan::scan_error,
                    Qt::QueuedConnection);
        if (m_list->vexa_scanner)
            connect(m_list->vexa_scanner, &btscan2::scan_error, this, &fragblescan::vexa_scan_error,
                    Qt::QueuedConnection);
        adapter_requested = true;
    }

    // the question the Vexamet asked while another screen was shown
    if (m_update_pending) {
        // The flag is cleared before the call is queued, so the question is asked once. If the
        // screen is hidden again by then, onVexaUpdateRequired sets the flag again.
        m_update_pending = false;
        QMetaObject::invokeMethod(this, &fragblescan::onVexaUpdateRequired, Qt::QueuedConnection);
    }
}

void fragblescan::onHide() {}

void fragblescan::show_panel()
{
    m_list->hide();
    m_busy->hide();
    m_panel->show();
}

void fragblescan::show_list()
{
    m_panel->hide();
    m_list->show();
}

void fragblescan::begin_connecting()
{
    show_panel();
    if (m_list->pool_scanner)
        m_list->pool_scanner->stop();
    if (m_list->vexa_scanner)
        m_list->vexa_scanner->stopScan();
}

void fragblescan::go(fragclass target)
{
    // Falls back to the controller singleton when none was passed in. With neither, nothing is
    // shown.
    if (fragmentcontroller* c = m_controller ? m_controller : fragmentcontroller::instance())
        c->showfragment(target, 0, nullptr);
}

void fragblescan::onVexaSelected(QBluetoothDeviceInfo info)
{
    // the bar keeps its last range and value until the link reports
    begin_connecting();
    // The lambda copies info, because the connect runs after this slot has returned. If
    // devicestatus refuses the connect at once, the list returns.
    QTimer::singleShot(pacing::scaled(connect_pause_ms), this, [this, info] {
        if (!devicestatus::vexamet_connect(info))
            show_list();
    });
}

void fragblescan::onVexaSelectedSvc(QBluetoothServiceInfo info)
{
    begin_connecting();
    QTimer::singleShot(pacing::scaled(connect_pause_ms), this, [this, info] {
        if (!devicestatus::vexamet_connect(info))
            show_list();
    });
}

void fragblescan::onPoolSelected(QBluetoothDeviceInfo info)
{
    // Only the Brivola path resets the bar to 0. The Vexamet paths keep the last value.
    m_panel->set_progress(0);
    begin_connecting();
    QTimer::singleShot(pacing::scaled(connect_pause_ms), this, [this, info] {
        if (!devicestatus::brivola_connect(info))
            show_list();
    });
}

// On failure the list returns. On success the screen moves on only if it is visible, so a link
// that completes behind another screen does not pull the user back here.
void fragblescan::onDevConnected(bool state)
{
    m_panel->hide();
    m_busy->hide();
    if (!state) {
        m_list->show();
        // the scanners were stopped for the connection: no scan end re-enables them
        if (!m_list->is_scanning())
            m_list->enable_buttons();
    } else if (isVisible()) {
        go(fc_bleinfo);
    }
}

void fragblescan::scan_error(uint errorcode, QString errstring)
{
    // an adapter that is off or missing, or no Bluetooth service at all; the
    // scanner has logged the technical text
    if (errorcode == QBluetoothDeviceDiscoveryAgent::PoweredOffError
        || errorcode == QBluetoothDeviceDiscoveryAgent::InvalidBluetoothAdapterError) {
        adapter_offline_box(this);
        return;
    }
    // the scanner's own text, shown as it stands
    //% "BLE Error"
    failurebox::plain_box(this, QMessageBox::Information, qtTrId("brivapp_err_ble"), errstring);
}

void fragblescan::vexa_scan_error(bt_adaptererrortype)
{
    adapter_offline_box(this);
}

// A value of 100 ends the Vexamet link: the bar is reset to 0 for the next attempt and the panel
// is hidden. A value such as 40 only moves the bar.
void fragblescan::onVexaConProgress(int value)
{
    m_panel->set_progress(value);
    if (value != 100)
        return;
    m_panel->set_progress(0);
    m_panel->hide();
    if (isVisible())
        go(fc_vexametinfo);
}

void fragblescan::onVexaStatus(vx_status)
{
    // Any status change drops a kept update request. If the screen is shown, onView runs again so
    // its status checks pick the screen anew.
    m_update_pending = false;
    if (isVisible())
        onView(0, nullptr);
}

void fragblescan::onVexaUpdateRequired()
{
    // While hidden, the request is only remembered, and onView replays it.
    if (!isVisible()) {
        m_update_pending = true;
        return;
    }
    devicestatus::ask_vexamet_update_required(this);
}

void fragblescan::onScanState(bool scanning)
{
    // A hidden screen ignores scan state changes. onView sets the busy box from is_scanning when
    // the screen is shown again.
    if (isVisible())
        m_busy->setVisible(scanning);
}
