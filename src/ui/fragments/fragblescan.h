#pragma once

#include "devices/vexamet/bt_adaptererrortype.h"
#include "devices/vexamet/vx_status.h"
#include "ui/uifragment.h"

#include <QBluetoothDeviceInfo>
#include <QBluetoothServiceInfo>

class connectingWx;
class cst_busybox;
class devicelist;

// The screen on which the user finds a photometer and connects it: the device
// list while nothing connects, the connecting panel while a link works. It
// hands over to the Vexamet device or update screen or the Brivola device
// screen once a link reports success, and asks whether a Vexamet that needs
// new firmware is to be updated now.
class fragblescan : public uifragment
{
    Q_OBJECT
public:
    fragblescan(QWidget* parent, fragmentcontroller* controller);

    short nav_level() override { return 1; }
    void onView(unsigned int a, void* p) override;
    void onHide() override;

    devicelist* device_list() const { return m_list; }
    connectingWx* connecting_panel() const { return m_panel; }
    cst_busybox* busy_box() const { return m_busy; }

public slots:
    void onVexaSelected(QBluetoothDeviceInfo info);
    void onVexaSelectedSvc(QBluetoothServiceInfo info);
    void onPoolSelected(QBluetoothDeviceInfo info);
    void onDevConnected(bool state);
    void scan_error(uint errorcode, QString errstring);
    void onVexaConProgress(int value);
    void onVexaStatus(vx_status status);
    void onVexaUpdateRequired();
    void onScanState(bool scanning);

private slots:
    // the classic scanner's failures: on this platform every one reads as the
    // adapter being unavailable
    void vexa_scan_error(bt_adaptererrortype errortype);

private:
    void show_panel();
    void show_list();
    // hides the list and the busy box, shows the panel and stops both scanners
    void begin_connecting();
    void go(fragclass target);

    devicelist* m_list;
    cst_busybox* m_busy;
    connectingWx* m_panel;
    bool adapter_requested = false;
    // an update request that came while another screen was shown, kept until
    // the next status change
    bool m_update_pending = false;
};
