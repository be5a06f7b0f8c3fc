/*
 * Shows found photometers: a toolbar with one scan button for Vexamet and one for Brivola, above a
 * column of device rows. Only the first list that runs init_once creates the two scanners, and
 * they become its children. Each scan report adds a deviceitem, and a Connect press on that row is
 * forwarded through a signal of this list. start_scan clears the old rows, disables both buttons
 * and emits scanner_state(true). end_scan re-enables the buttons and emits scanner_state(false); a
 * finished scan, a full progress report or an error reaches it. stop_scan also stops both scanners
 * and clears the rows.
 */
#include "devicelist.h"

#include "devices/brivola/ble_scanner.h"
#include "devices/vexamet/btscan2.h"
#include "ui/cst_toolbutton.h"
#include "ui/design.h"
#include "ui/views/deviceitem.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString vexamet_icon = QStringLiteral(":/images/vexamet_squared.png");
const QString brivola_icon = QStringLiteral(":/images/brivola_squared.png");
// rows handed to deleteLater() stay children until the event loop deletes them
const char* const dropped = "devicelist_dropped";
}

// Holds the list that owns the scanners, or null when none does; init_once checks it so the
// scanners are made only once.
devicelist* devicelist::s_scanner_owner = nullptr;

devicelist::devicelist(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_outer = new QVBoxLayout(this);
    m_outer->setContentsMargins(0, 0, 0, 0);

    auto* toolbar = new QWidget();
    QPalette pal = design::basePalette();
    pal.setBrush(QPalette::Window, QBrush(design::color_toolbar_bg));
    toolbar->setPalette(pal);
    toolbar->setAutoFillBackground(true);
    auto* buttons = new QHBoxLayout(toolbar);
    buttons->setContentsMargins(4, 4, 4, 4);
    buttons->setSpacing(4);

    //% "Scan Vexamet"
    m_vexa_button = new cst_toolbutton(vexamet_icon, dyn_btn_m, qtTrId("desktop_ui_fragblescan_scan_vexamet"), true, true);
    m_vexa_button->setFont(*design::font_text_big);
    connect(m_vexa_button, &cst_toolbutton::released, this, &devicelist::scanclicked);
    buttons->addWidget(m_vexa_button);

    //% "Scan"
    m_pool_button = new cst_toolbutton(QStringLiteral(":/images/bluetooth_connect.png"), dyn_btn_m,
                                       qtTrId("brivapp_btn_scan"), true, true);
    m_pool_button->setFont(*design::font_text_big);
    connect(m_pool_button, &cst_toolbutton::released, this, &devicelist::scanclicked_pool);
    buttons->addWidget(m_pool_button);
    m_outer->addWidget(toolbar);

    m_container = new QWidget();
    m_container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_rows = new QVBoxLayout(m_container);
    m_outer->addWidget(m_container, 1, Qt::AlignTop);
}

// Releases ownership so that the next list's init_once can create scanners again.
devicelist::~devicelist()
{
    // the scanners are children of this list and go with it
    if (s_scanner_owner == this)
        s_scanner_owner = nullptr;
}

void devicelist::init_once()
{
    // A list that returns here creates no scanners, and with null scanner pointers its start_scan
    // returns false.
    if (s_scanner_owner)
        return;
    s_scanner_owner = this;

    vexa_scanner = new btscan2(this);
    // These are string-based connections, so they are matched by signature when connect runs, not
    // checked at compile time.
    connect(vexa_scanner, SIGNAL(scanProgress(int)), this, SLOT(vexa_scanprogress(int)));
    connect(vexa_scanner, SIGNAL(scan_error(bt_adaptererrortype)), this, SLOT(vexa_scan_error(bt_adaptererrortype)));
    connect(vexa_scanner, SIGNAL(vexametFound(QBluetoothDeviceInfo)), this, SLOT(vexa_scanresult(QBluetoothDeviceInfo)));
    connect(vexa_scanner, SIGNAL(vexametFoundSvc(QBluetoothServiceInfo)), this,
            SLOT(vexa_scanresult_svc(QBluetoothServiceInfo)));

    pool_scanner = new ble_scanner(this);
    connect(pool_scanner, SIGNAL(scan_finished()), this, SLOT(pool_scanfinished()));
    connect(pool_scanner, SIGNAL(scan_error(uint, QString)), this, SLOT(pool_onScanError(uint, QString)));
    connect(pool_scanner, SIGNAL(scan_result(QBluetoothDeviceInfo)), this, SLOT(pool_scanresult(QBluetoothDeviceInfo)));
}

bool devicelist::is_scanning() const
{
    // Null-checked, so a list without scanners reports false.
    return (vexa_scanner && vexa_scanner->is_scanning()) || (pool_scanner && pool_scanner->is_scanning());
}

void devicelist::enable_buttons()
{
    m_vexa_button->setEnabled(true);
    m_pool_button->setEnabled(true);
}

void devicelist::stop_scan()
{
    if (pool_scanner)
        pool_scanner->stop();
    if (vexa_scanner)
        vexa_scanner->stopScan();
    // Unlike end_scan, this also stops both scanners and drops the rows found so far.
    clear_list();
    enable_buttons();
    emit scanner_state(false);
}

void devicelist::clear_list()
{
    for (deviceitem* row : m_container->findChildren<deviceitem*>()) {
        // The mark lets rows() leave the row out at once, even though it stays in the layout until
        // it is deleted.
        row->setProperty(dropped, true);
        row->deleteLater();
    }
}

QList<deviceitem*> devicelist::rows() const
{
    QList<deviceitem*> out;
    for (int i = 0; i < m_rows->count(); ++i) {
        // Read from the layout, so rows come back in the order they were added.
        auto* row = qobject_cast<deviceitem*>(m_rows->itemAt(i)->widget());
        if (row && !row->property(dropped).toBool())
            out.append(row);
    }
    return out;
}

void devicelist::scanclicked() { start_scan(true); }

void devicelist::scanclicked_pool() { start_scan(false); }

bool devicelist::start_scan(bool vexamet)
{
    clear_list();
    // This runs after clear_list, so the old rows go even when it returns false.
    if (vexamet ? !vexa_scanner : !pool_scanner)
        return false;
    // scanning before the scanner starts: one that fails inside its start ends
    // the scan there, and that end must come last
    m_vexa_button->setEnabled(false);
    m_pool_button->setEnabled(false);
    emit scanner_state(true);
    if (vexamet)
        vexa_scanner->startScan();
    else
        pool_scanner->scan();
    return true;
}

void devicelist::add_row(deviceitem* row)
{
    // Each row shown in a shown list lays out every row again. Reports come
    // in bursts: the rows of one burst go into the hidden container, which is
    // shown (and laid out) once when the event loop runs again.
    if (m_container->isVisible()) {
        m_container->hide();
        // The queued show is tied to the container, so it is dropped if the container is deleted
        // first. While the container is hidden, later rows of the burst are simply added.
        QTimer::singleShot(0, m_container, &QWidget::show);
    }
    m_rows->addWidget(row);
}

void devicelist::vexa_scanresult(QBluetoothDeviceInfo info)
{
    // Created as a child of the list; addWidget moves it under the container, where clear_list
    // finds it.
    auto* row = new deviceitem(this, info, vexamet_icon);
    connect(row, &deviceitem::device_selected, this, &devicelist::vexa_selected);
    add_row(row);
}

void devicelist::vexa_scanresult_svc(QBluetoothServiceInfo info)
{
    auto* row = new deviceitem(this, info, vexamet_icon);
    connect(row, &deviceitem::device_selected_svc, this, &devicelist::vexa_selected_svc);
    add_row(row);
}

void devicelist::pool_scanresult(QBluetoothDeviceInfo info)
{
    auto* row = new deviceitem(this, info, brivola_icon);
    // Brivola rows use the Brivola icon and are forwarded through pool_device_selected.
    connect(row, &deviceitem::device_selected, this, &devicelist::pool_device_selected);
    add_row(row);
}

void devicelist::end_scan()
{
    // Unlike stop_scan, this leaves the found rows in place.
    enable_buttons();
    emit scanner_state(false);
}

void devicelist::vexa_scanprogress(int percent)
{
    // the classic scanner reports 100 when its discovery has finished
    if (percent == 100)
        end_scan();
}

void devicelist::vexa_scan_error(bt_adaptererrortype errortype)
{
    // Only errors from bt_unknown to bt_io_error are logged, but any error ends the scan.
    if (errortype >= bt_unknown && errortype <= bt_io_error)
        qWarning() << "Vexamet Scanner received error: " << int(errortype);
    end_scan();
}

void devicelist::pool_scanfinished() { end_scan(); }

void devicelist::pool_onScanError(uint, QString)
{
    // The scanner is stopped before the buttons are enabled again.
    pool_scanner->stop();
    end_scan();
}
