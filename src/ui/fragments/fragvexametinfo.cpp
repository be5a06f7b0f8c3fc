/*
 * Shows the connected Vexamet: readVX fills the overview labels from a copy of the session info,
 * and a tab bar switches between the overview and the accounts view. Menu actions call the bt*
 * methods. Session signals drive the screen while it is shown: a status change redirects to the
 * update or scan screen, or rereads the info and offers the update on the first synchronisation;
 * an info change rereads. A rename holds the menu lock and the wait cursor from btrename until
 * end_rename. end_rename is reached by a name change, by leaving synchronised, or by an info
 * change from a debug device. m_rename_pending makes sure the lock is taken and released only
 * once.
 */
#include "fragvexametinfo.h"

#include "chemdb/cdbproxy.h"
#include "chemdb/ccontroller.h"
#include "ui/cst_formwidget.h"
#include "ui/cst_tabbar.h"
#include "ui/devicestatus.h"
#include "ui/failurebox.h"
#include "ui/views/vxaccountsview.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {
// a device older than these is offered the update
const firmware_versioncode reference_firmware(1, 10, 9, 2);
// btupdate compares the device's versions with these using olderThan; if either one is older, the
// update is offered.
const versioncode reference_database(1, 10, 1, 253);
// what the device holds at most
const QString account_capacity = QStringLiteral(" / 20");
// Appended to the stored count, so 7 accounts show as "7 / 20".
const QString measurement_capacity = QStringLiteral(" / 100");
// battery levels above this mean external power
constexpr int battery_full = 99;

QLabel* value_label()
{
    // device texts are shown as they stand, never as markup
    auto* label = new QLabel();
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString numbered(QString text, const QString& placeholder, int value)
{
    // Replaces every occurrence of the placeholder. Example: "Import %a new measurements?" with 5
    // gives "Import 5 new measurements?". The text is taken by value, so the caller's string is
    // not changed.
    return text.replace(placeholder, QString::number(value));
}
} // namespace

fragvexametinfo::fragvexametinfo(QWidget* parent, fragmentcontroller* controller)
    //% "Your Vexamet"
    : uifragment(parent, controller, fc_vexametinfo, qtTrId("vexamet_info_fragmenttitle"))
{
    devicestatus::connect_vexamet(&vexametdevice::onImportableData, this, &fragvexametinfo::onVXImportableData);
    devicestatus::connect_vexamet(&vexametdevice::onDataChanged, this, &fragvexametinfo::onVXInfoChanged);
    devicestatus::connect_vexamet_status(this, &fragvexametinfo::onVXStateChanged);
    devicestatus::connect_vexamet(&vexametdevice::onNameChanged, this, &fragvexametinfo::onVXNameChanged);

    // Each entry becomes an action owned by this fragment that calls the given member. The
    // calibration entry is built separately because it navigates instead of calling a member.
    auto more = [this](const QString& text, void (fragvexametinfo::*handler)()) {
        auto* action = new QAction(text, this);
        connect(action, &QAction::triggered, this, handler);
        addTitleMenuMoreItem(action);
    };
    //% "Synchronize Data"
    more(qtTrId("desktop_sw_vxinfo_dotmenu_syncdata"), &fragvexametinfo::btimport);
    //% " Set device name"
    more(qtTrId("desktop_sw_vxinfo_dotmenu_setdevname"), &fragvexametinfo::btrename);
    //% "Calibration"
    auto* calibrate = new QAction(qtTrId("desktop_sw_vxinfo_dotmenu_calibrate"), this);
    connect(calibrate, &QAction::triggered, this, [this] { go(fc_vexametcalibrate); });
    addTitleMenuMoreItem(calibrate);
    //% "Device Update"
    more(qtTrId("desktop_sw_vxinfo_dotmenu_devupdate"), &fragvexametinfo::btupdate);
    //% "Clear Measurements"
    more(qtTrId("desktop_sw_vxinfo_dotmenu_clearmeasures"), &fragvexametinfo::btclear);
    //% "Disconnect"
    more(qtTrId("desktop_sw_vxinfo_dotmenu_disconnectdev"), &fragvexametinfo::btdisconnect);

    //% "Overview"
    m_overview = new cst_formwidget(getBody(), qtTrId("desktop_sw_vxinfo_form_overview_title"), false);
    // Returns the label it was given, so a member can be assigned and placed in one statement.
    auto row = [this](const QString& label, QLabel* value) {
        m_overview->addWidgetRow(label, value);
        return value;
    };
    //% "Device Name"
    m_labels.name = row(qtTrId("desktop_sw_vxinfo_v_devname"), value_label());
    //% "MAC Address"
    m_labels.mac = row(qtTrId("desktop_sw_vxinfo_v_devmac"), value_label());
    //% "Battery Status"
    m_labels.battery = row(qtTrId("desktop_sw_vxinfo_v_devbattery"), value_label());
    m_overview->addRowBreak();
    //% "Accounts"
    m_labels.accounts = row(qtTrId("desktop_sw_vxinfo_v_dev_accounts"), value_label());
    //% "Measurements"
    m_labels.measurements = row(qtTrId("desktop_sw_vxinfo_v_dev_measures"), value_label());
    //% "Serial Number"
    m_labels.serial = row(qtTrId("desktop_sw_vxinfo_v_dev_serial_number"), value_label());
    m_overview->addRowBreak();
    //% "Firmware Version"
    m_labels.firmware = row(qtTrId("desktop_sw_vxinfo_v_dev_fw_version"), value_label());
    // This label gets fixed text here and is never touched by readVX, unlike the database label.
    m_labels.firmware_available = value_label();
    m_labels.firmware_available->setText(QStringLiteral("1.10.9-0002"));
    //% "Available Update"
    row(qtTrId("desktop_sw_vxinfo_v_dev_fw_version_available"), m_labels.firmware_available);
    //% "Database Version"
    m_labels.database = row(qtTrId("desktop_sw_vxinfo_v_dev_db_version"), value_label());
    //% "Available Update"
    m_labels.database_available = row(qtTrId("desktop_sw_vxinfo_v_dev_db_version_available"), value_label());
    m_overview->addRowBreak();

    m_accounts = new vxaccountsview(getBody());

    // Each tab item is given the page it shows. The pages are also added to the body layout below
    // the tab bar.
    m_tabs = new cst_tabbar({
        //% "Overview"
        cst_tabbar_tab_item(0, QStringLiteral(":/images/vexamet_squared.png"),
                            qtTrId("desktop_sw_vxinfo_tab_overview_title"), m_overview),
        //% "Accounts"
        cst_tabbar_tab_item(3, QStringLiteral(":/images/account_settings.png"), qtTrId("brivapp_btn_accounts"),
                            m_accounts),
    });

    auto* body = static_cast<QVBoxLayout*>(getBody()->layout());
    body->addWidget(m_tabs);
    body->addWidget(m_overview);
    body->addWidget(m_accounts);
    body->addStretch(1);
}

void fragvexametinfo::onView(unsigned int, void*)
{
    // Without a synchronised session the screen does not stay: it goes to the BLE info screen when
    // brivola_connected() holds, and to the scan screen otherwise.
    if (devicestatus::vexamet_status() == vxs_synchronised)
        readVX();
    else
        go(devicestatus::brivola_connected() ? fc_bleinfo : fc_blescan);
}

void fragvexametinfo::onHide() {}

void fragvexametinfo::go(fragclass target)
{
    if (fragmentcontroller* c = m_controller ? m_controller : fragmentcontroller::instance())
        c->showfragment(target, 0, nullptr);
}

void fragvexametinfo::readVX()
{
    // the database's available version does not depend on the device
    m_labels.database_available->setText(CDB()->get_db_version_str());
    vexametdevice* session = devicestatus::vexamet_session();
    if (!session)
        return;
    const vx_info info = session->getInfoCopy();
    m_labels.name->setText(info.name);
    m_labels.mac->setText(info.bt_id);
    // Example: a battery value of 100 shows "A/C", while 99 shows "99%".
    m_labels.battery->setText(info.battery > battery_full ? QStringLiteral("A/C")
                                                          : QString::number(info.battery) + QLatin1Char('%'));
    // Counts are the sizes of the lists in the info copy, not a separate device field.
    m_labels.accounts->setText(QString::number(info.accounts.size()) + account_capacity);
    m_labels.measurements->setText(QString::number(info.measurements.size()) + measurement_capacity);
    m_labels.serial->setText(info.getShortSerial());
    m_labels.firmware->setText(info.firmware_version.toString());
    m_labels.database->setText(info.database_version.toString());
}

void fragvexametinfo::end_rename()
{
    // The guard makes a second call harmless, since several signals can end the same rename.
    if (!m_rename_pending)
        return;
    m_rename_pending = false;
    // Uses the same controller fallback as go.
    if (fragmentcontroller* c = m_controller ? m_controller : fragmentcontroller::instance())
        c->unlock_menu();
    QApplication::restoreOverrideCursor();
}

void fragvexametinfo::onVXStateChanged(vx_status status)
{
    // a rename the session will no longer answer
    if (status != vxs_synchronised)
        end_rename();
    // The rename is ended before the visibility check, so a hidden screen does not keep the menu
    // locked.
    if (!isVisible())
        return;
    // The bootloader and updating statuses go to the update screen. Synchronised rereads the info.
    // Every other status counts as lost and goes to the scan screen.
    switch (status) {
    case vxs_bootloader:
    case vxs_updating:
        go(fc_vexametbootldr);
        break;
    case vxs_synchronised:
        readVX();
        // update_offered is never reset, so the offer appears at most once for the life of this
        // fragment, even across reconnections.
        if (!update_offered) {
            update_offered = true;
            btupdate();
        }
        break;
    default:
        go(fc_blescan);
        break;
    }
}

void fragvexametinfo::onVXInfoChanged()
{
    // the virtual device renames without announcing the new name
    if (m_rename_pending) {
        vexametdevice* session = devicestatus::vexamet_session();
        // For any other device, only onVXNameChanged ends a pending rename.
        if (session && session->isDebugDevice())
            end_rename();
    }
    if (isVisible())
        readVX();
}

void fragvexametinfo::onVXNameChanged()
{
    // Runs even when the screen is hidden, so the lock is always released.
    end_rename();
    if (!isVisible())
        return;
    vexametdevice* session = devicestatus::vexamet_session();
    // With no session the reported name is empty.
    const QString name = session ? session->getInfoCopy().name : QString();
    //% "Name changed"
    const QString title = qtTrId("desktop_ui_vexamet_name_changed_title");
    //% "The Vexamet was renamed to: %a"
    QString text = qtTrId("desktop_ui_vexamet_name_changed_body");
    text.replace(QStringLiteral("%a"), name);
    failurebox::plain_box(this, QMessageBox::Information, title, text);
}

void fragvexametinfo::onVXImportableData(int numaccounts, int nummeasures)
{
    if (!isVisible())
        return;
    //% "Import Measurement Data"
    const QString title = qtTrId("corbinel_import_data_vexamet_title");
    //% "Import %a new accounts and %b new measurements?"
    const QString both = numbered(numbered(qtTrId("corbinel_import_data_vexamet_body_1"), QStringLiteral("%a"),
                                           numaccounts),
                                  QStringLiteral("%b"), nummeasures);
    //% "Import %a new measurements?"
    const QString measures_only = numbered(qtTrId("corbinel_import_data_vexamet_body_2"), QStringLiteral("%a"),
                                           nummeasures);
    //% "Delete imported data from the Vexamet?"
    const QString clear_question = qtTrId("corbinel_import_data_vexamet_body_3");
    // The texts are built first, but nothing is shown when both counts add up to zero or less.
    if (numaccounts + nummeasures <= 0)
        return;
    // When there are accounts, the combined text is used. Example: (0, 12) gives "Import 12 new
    // measurements?".
    if (QMessageBox::question(this, title, numaccounts > 0 ? both : measures_only, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Yes clears the imported data from the device; any other answer keeps it.
    const bool clear =
        QMessageBox::question(this, title, clear_question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    // the session may have ended while the boxes were open
    vexametdevice* session = devicestatus::vexamet_session();
    if (session && session->getStatus() == vxs_synchronised)
        session->importData(clear);
}

void fragvexametinfo::btimport()
{
    vexametdevice* session = devicestatus::vexamet_session();
    // With no session, or nothing to import, no dialog opens.
    if (!session || !session->has_importable_data())
        return;
    //% "Import data"
    const QString title = qtTrId("desktop_sw_vxinfo_v_import_cleardata_title");
    //% "Clear data from the Vexamet after importing?"
    const QString text = qtTrId("desktop_sw_vxinfo_v_import_cleardata_text");
    const auto answer =
        QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Cancel, or closing the box, gives neither Yes nor No, so nothing is imported.
    if (answer == QMessageBox::Yes || answer == QMessageBox::No)
        session->importData(answer == QMessageBox::Yes);
}

void fragvexametinfo::btdisconnect()
{
    devicestatus::vexamet_disconnect();
}

void fragvexametinfo::btrename()
{
    vexametdevice* session = devicestatus::vexamet_session();
    if (!session)
        return;
    bool ok = false;
    //% "Enter a new Name"
    const QString title = qtTrId("desktop_sw_vxinfo_rename_title");
    //% "Enter a new name for your Vexamet."
    const QString prompt = qtTrId("desktop_sw_vxinfo_rename_text");
    // The current name fills the field first. The result is trimmed before it is checked and sent.
    const QString name = dlgGetString(title, prompt, session->getInfoCopy().name, &ok).trimmed();
    // A cancelled dialog leaves ok false, and nothing is sent.
    if (!ok)
        return;
    // counted in characters as the user sees them, not in UTF-16 units
    if (name.toUcs4().size() > name_limit) {
        //% "Device Rename Error"
        const QString error_title = qtTrId("desktop_sw_vxinfo_rename_error_title");
        //% "Given name too long! Enter 24 characters or less.\n\n"
        const QString error_text = qtTrId("desktop_sw_vxinfo_rename_error_text");
        // Reached when the name has more than name_limit code points. Example: 24 letters plus one
        // emoji is 25 code points (26 UTF-16 units) and is refused.
        QMessageBox::information(this, error_title, error_text, QMessageBox::Ok);
        return;
    }
    // A second rename before the answer is sent again but does not lock a second time, so one
    // end_rename undoes both.
    if (!m_rename_pending) {
        m_rename_pending = true;
        if (fragmentcontroller* c = m_controller ? m_controller : fragmentcontroller::instance())
            c->lock_menu();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // The answer arrives later, through onVXNameChanged or, for the debug device, through
    // onVXInfoChanged.
    session->renameDevice(name);
}

void fragvexametinfo::btupdate()
{
    vexametdevice* session = devicestatus::vexamet_session();
    if (!session)
        return;
    const vx_info info = session->getInfoCopy();
    // Firmware and database are checked separately, so one of them can be current while the other
    // is offered.
    const bool firmware_old = info.firmware_version.olderThan(reference_firmware);
    const bool database_old = info.database_version.olderThan(reference_database);
    // If neither is older, only the up-to-date notice is shown.
    if (!firmware_old && !database_old) {
        //% "Already up to date"
        const QString title = qtTrId("desktop_sw_vxinfo_v_update_already_done_dlg_title");
        //% "Your Vexamet device already has the latest updates installed!"
        const QString text = qtTrId("desktop_sw_vxinfo_v_update_already_done_dlg_text");
        QMessageBox::information(this, title, text, QMessageBox::Ok);
        return;
    }
    //% "Update Vexamet"
    const QString title = qtTrId("desktop_sw_vxinfo_v_update_dlg_title");
    //% "Make sure the Vexamets batteries are charged or the A/C connector is plugged in. Update now?"
    const QString text = qtTrId("desktop_sw_vxinfo_v_update_dlg_text");
    // Only Yes goes on; No, Cancel and closing the box all abort.
    if (QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
        != QMessageBox::Yes)
        return;
    // Only firmware_old is passed on. A device with current firmware but an older database reaches
    // this point with false.
    devicestatus::vexamet_update_device(firmware_old);
}

void fragvexametinfo::btclear()
{
    //% "Clear all measurements"
    const QString title = qtTrId("desktop_sw_vxinfo_v_clear_meas_dlg_title");
    //% "Delete all saved measurements from the Vexamet?"
    const QString text = qtTrId("desktop_sw_vxinfo_v_clear_meas_dlg_text");
    if (QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
        != QMessageBox::Yes)
        return;
    // The session is looked up after the dialog, because it may have ended while the box was open.
    if (vexametdevice* session = devicestatus::vexamet_session())
        session->clearMeasurements();
}
