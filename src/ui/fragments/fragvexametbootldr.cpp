#include "fragvexametbootldr.h"

#include "app/linksettings.h"
#include "common/logcategories.h"
#include "ui/devicestatus.h"
#include "ui/failurebox.h"
#include "ui/views/bootldrwidget.h"

#include <QDebug>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

QString failure_text(int code)
{
    switch (code) {
    case 1:
        //% "Could not read updates from your local hard drive. If this error persists, try reinstalling the application."
        return qtTrId("desktop_ui_vexamet_update_failed_disk");
    case 2:
        //% "Could not create database update. Check for software updates and try again."
        return qtTrId("desktop_ui_vexamet_update_failed_extract");
    case 3: {
        // the update status carries no device error code: none is shown
        //% "The Vexamet reported an unexpected error. If this error persists, please contact the developer at"
        QString text = qtTrId("desktop_ui_vexamet_update_failed_protocol_error");
        const QString address = linksettings::current().support_email;
        if (!address.isEmpty())
            text += QLatin1Char(' ') + address;
        return text + QLatin1Char('.');
    }
    case 4:
        //% "Battery too low. The Vexamet's batteries must be at least 30%. Alternatively, you can connect the A/C adapter."
        return qtTrId("desktop_ui_vexamet_update_battery_too_low");
    default:
        //% "The connection to the Vexamet was lost and could not be recovered. Check the Vexamet's batteries and restart the update."
        return qtTrId("desktop_ui_vexamet_update_failed_con_lost");
    }
}

} // namespace

fragvexametbootldr::fragvexametbootldr(QWidget* parent, fragmentcontroller* controller)
    : uifragment(parent, controller, fc_vexametbootldr, QStringLiteral("Vexamet Update"))
{
    devicestatus::connect_vexamet(&vexametdevice::onError, this, &fragvexametbootldr::onVexametError);
    devicestatus::connect_vexamet_status(this, &fragvexametbootldr::onVexametStatus);
    devicestatus::connect_vexamet(&vexametdevice::updateStatus, this, &fragvexametbootldr::onVexametUpdateStatus);
    devicestatus::connect_vexamet(&vexametdevice::updateRequired, this,
                                  &fragvexametbootldr::onVexametUpdateRequired);

    m_panel = new bootldrwidget(getBody());
    static_cast<QVBoxLayout*>(getBody()->layout())->addWidget(m_panel, 1);
}

void fragvexametbootldr::onView(unsigned int, void*)
{
    switch (devicestatus::vexamet_status()) {
    case vxs_disconnected:
    case vxs_connecting_virtual:
        go(fc_blescan);
        break;
    case vxs_synchronised:
        go(fc_vexametinfo);
        break;
    default: // bootloader or updating: the update goes on here
        break;
    }
}

void fragvexametbootldr::onHide() {}

void fragvexametbootldr::go(fragclass target)
{
    if (fragmentcontroller* c = m_controller ? m_controller : fragmentcontroller::instance())
        c->showfragment(target, 0, nullptr);
}

void fragvexametbootldr::onVexametUpdateRequired()
{
    if (!isVisible())
        return;
    devicestatus::ask_vexamet_update_required(this);
}

void fragvexametbootldr::onVexametStatus(vx_status)
{
    if (isVisible())
        onView(0, nullptr);
}

void fragvexametbootldr::onVexametError(vx_error err)
{
    if (!isVisible())
        return;
    QString title;
    QString text;
    switch (err) {
    case vxe_link:
        //% "Error: connection lost!"
        title = qtTrId("desktop_ui_fragment_vxf_error_connection_lost");
        //% "Please make sure the Vexamet device is in range and its batteries are charged."
        text = qtTrId("desktop_ui_fragment_vxf_error_connection_lost_ext");
        break;
    case vxe_protocol:
        //% "Error: invalid response!"
        title = qtTrId("desktop_ui_fragment_vxf_error_invalid_response");
        //% "The device does not appear to be a Vexamet! Make sure to connect to the correct address."
        text = qtTrId("desktop_ui_fragment_vxf_error_invalid_response_ext");
        break;
    case vxe_calibration:
        //% "Error: Calibration failed!"
        title = qtTrId("desktop_ui_fragment_vxf_error_calibration_failed");
        //% "The device could not be calibrated automatically. Please recalibrate the device manually by using the onboard controls."
        text = qtTrId("desktop_ui_fragment_vxf_error_calibration_failed_ext");
        break;
    default:
        // measurement and colour failures belong to a measurement, not to the update
        qCDebug(lc_ui) << "fragvexametbootldr: error" << int(err) << "not shown";
        return;
    }
    failurebox::plain_box(this, QMessageBox::Critical, title, text);
}

void fragvexametbootldr::onVexametUpdateStatus(updater_status status, int pgr)
{
    switch (status) {
    case vxu_firmware_preparing:
        //% "Preparing to update..."
        m_panel->set_text(qtTrId("desktop_ui_vexamet_update_preparingfw_top"));
        //% "Starting bootloader..."
        m_panel->set_subtext(qtTrId("desktop_ui_vexamet_update_preparingfw_bootldr"));
        m_panel->set_progress(0);
        break;
    case vxu_firmware_running:
        //% "Firmware update..."
        m_panel->set_text(qtTrId("corbinel_vexamet_update_firmware_top"));
        //% "Transmitting device firmware update..."
        m_panel->set_subtext(qtTrId("corbinel_vexamet_update_firmware_sub"));
        m_panel->set_progress(pgr);
        break;
    case vxu_database_preparing:
        //% "Preparing database update..."
        m_panel->set_text(qtTrId("desktop_ui_vexamet_update_preparingd_top"));
        //% "Configuring Vexamet..."
        m_panel->set_subtext(qtTrId("desktop_ui_vexamet_update_preparingd_bootldr"));
        m_panel->set_progress(0);
        break;
    case vxu_database_running:
        //% "Database update..."
        m_panel->set_text(qtTrId("corbinel_ui_vexamet_update_database_top"));
        //% "Transmitting database update..."
        m_panel->set_subtext(qtTrId("corbinel_vexamet_update_database_sub"));
        m_panel->set_progress(pgr);
        break;
    case vxu_restarting:
        //% "Your Vexamet is restarting"
        m_panel->set_text(qtTrId("desktop_ui_vexamet_update_restart"));
        //% "Your Vexamet is restarting..."
        m_panel->set_subtext(qtTrId("corbinel_vexamet_update_restart_sub"));
        m_panel->set_progress(pgr);
        break;
    case vxu_complete:
        m_panel->set_progress(0);
        // over whatever screen is shown
        //% "Update complete"
        failurebox::plain_box(window(), QMessageBox::Information, QString(),
                              qtTrId("desktop_ui_vexamet_update_complete"));
        break;
    case vxu_failed:
        m_panel->set_progress(0);
        //% "Update failed!"
        failurebox::plain_box(window(), QMessageBox::Critical, qtTrId("desktop_ui_vexamet_update_failed_title"),
                              failure_text(pgr));
        break;
    default:
        break;
    }
}
