#pragma once

#include "devices/vexamet/bt_adaptererrortype.h"

#include <QBluetoothDeviceInfo>
#include <QBluetoothServiceInfo>
#include <QWidget>

class QVBoxLayout;
class ble_scanner;
class btscan2;
class cst_toolbutton;
class deviceitem;

// The scan list for both photometer families: a scan button per family and
// one row per device a scan reports. It owns both scanners but never
// connects: a row's Connect is passed on as a selection signal, and the host
// stops the scanners and connects.
class devicelist : public QWidget
{
    Q_OBJECT
public:
    explicit devicelist(QWidget* parent);
    ~devicelist() override;

    // Creates and wires the two scanners on the first call in the program run
    // (the scanners are process-wide; a list destroyed with them lets the next
    // list make its own).
    void init_once();
    // true while either scanner scans
    bool is_scanning() const;
    void enable_buttons();
    // stops both scanners, empties the list and ends the scanning state
    void stop_scan();
    // schedules the deletion of every row
    void clear_list();

    // the scanners, null until init_once() has made them for this list
    btscan2* vexa_scanner = nullptr;
    ble_scanner* pool_scanner = nullptr;

    cst_toolbutton* vexa_button() const { return m_vexa_button; }
    cst_toolbutton* pool_button() const { return m_pool_button; }
    QWidget* container() const { return m_container; }
    // the rows not scheduled for deletion, top to bottom
    QList<deviceitem*> rows() const;

signals:
    void pool_device_selected(QBluetoothDeviceInfo info);
    void vexa_selected(QBluetoothDeviceInfo info);
    void vexa_selected_svc(QBluetoothServiceInfo info);
    void scanner_state(bool scanning);

public slots:
    void scanclicked();
    void scanclicked_pool();
    void vexa_scanresult(QBluetoothDeviceInfo info);
    void vexa_scanresult_svc(QBluetoothServiceInfo info);
    void pool_scanresult(QBluetoothDeviceInfo info);
    void vexa_scanprogress(int percent);
    void vexa_scan_error(bt_adaptererrortype errortype);
    void pool_scanfinished();
    void pool_onScanError(uint errorid, QString estring);

private:
    // true when the family's scanner exists and was started
    bool start_scan(bool vexamet);
    void add_row(deviceitem* row);
    void end_scan();

    static devicelist* s_scanner_owner;

    QVBoxLayout* m_outer;
    QWidget* m_container;
    QVBoxLayout* m_rows;
    cst_toolbutton* m_vexa_button;
    cst_toolbutton* m_pool_button;
};
