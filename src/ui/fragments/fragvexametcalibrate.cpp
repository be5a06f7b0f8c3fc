/*
 * Runs a Vexamet calibration from a one-button form and reports how it ended. calibrate() locks
 * the menu, shows a wait cursor, sets m_waiting and asks the session to calibrate. The result
 * comes back through session signals: completion means success, a warning only ends the wait, and
 * a status change away from synchronised while waiting counts as failure. end_wait releases the
 * lock and the cursor exactly once, whichever signal comes first. After a success the user can
 * write a PDF calibration certificate built from a copy of the session info.
 */
#include "fragvexametcalibrate.h"

#include "app/hostapi.h"
#include "model/model_exception.h"
#include "reports/exports.h"
#include "ui/cst_combobox.h"
#include "ui/cst_formwidget.h"
#include "ui/cst_toolbutton.h"
#include "ui/devicestatus.h"
#include "ui/failurebox.h"
#include "ui/savedialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

// Used for both the fragment title and the form heading, so the two always show the same
// translated text.
QString screen_title()
{
    //% "Device Calibration"
    return qtTrId("desktop_sw_calibration_form_title");
}

} // namespace

fragvexametcalibrate::fragvexametcalibrate(QWidget* parent, fragmentcontroller* controller)
    : uifragment(parent, controller, fc_vexametcalibrate, screen_title())
{
    auto* form = new cst_formwidget(screen_title(), false);
    //% "Recalibrate your Vexamet or it's adapters."
    form->addSingleWidget(new QLabel(qtTrId("desktop_sw_calibration_form_header")), 0, Qt::Alignment());

    // one entry: the calibration is the same whatever is selected
    m_type = new cst_combobox(
        {cst_combobox_obj(QStringLiteral(":/images/vexamet_squared.png"), QStringLiteral("Vexamet main unit"), 0)});

    //% "Calibrate"
    m_calibrate = new cst_toolbutton(QString(), dyn_btn_s, qtTrId("desktop_sw_calibration_button"), false, true);
    // calibrate() checks the session again on its own, so an enabled button with no session does
    // nothing.
    connect(m_calibrate, &cst_toolbutton::released, this, &fragvexametcalibrate::calibrate);

    //% "Calibration Type"
    form->addWidgetRow(qtTrId("desktop_sw_calibration_calibration_type"), m_type);
    form->addWidgetRow(QString(), m_calibrate);

    // The body layout is assumed to be a QVBoxLayout. The stretch added after the form keeps the
    // form at the top.
    auto* body = static_cast<QVBoxLayout*>(getBody()->layout());
    body->addWidget(form, 0);
    body->addStretch(1);

    // These three connections are the only way calibrate() learns how it ended: completion is
    // success, a warning ends the wait, and a status change is judged in on_status.
    devicestatus::connect_vexamet(&vexametdevice::onCalibrationComplete, this,
                                  &fragvexametcalibrate::on_vexamet_calibration);
    devicestatus::connect_vexamet(&vexametdevice::onWarning, this, &fragvexametcalibrate::on_vx_warning);
    devicestatus::connect_vexamet_status(this, &fragvexametcalibrate::on_status);
}

void fragvexametcalibrate::onView(unsigned int, void*)
{
    // A warning can leave the button disabled. Showing the screen with a synchronised session
    // enables it again; otherwise the screen is left for the scan screen.
    if (devicestatus::vexamet_status() == vxs_synchronised)
        m_calibrate->setEnabled(true);
    else
        go(fc_blescan);
}

void fragvexametcalibrate::onHide() {}

void fragvexametcalibrate::go(fragclass target)
{
    // Uses the global controller when none was given; with neither, nothing happens.
    if (fragmentcontroller* c = m_controller ? m_controller : fragmentcontroller::instance())
        c->showfragment(target, 0, nullptr);
}

void fragvexametcalibrate::calibrate()
{
    vexametdevice* session = devicestatus::vexamet_session();
    // With no session, or one that is not synchronised, no lock or cursor is set, because no
    // answer would arrive to undo them.
    if (!session || session->getStatus() != vxs_synchronised)
        return;
    if (m_controller)
        m_controller->lock_menu();
    // Each of these is paired with end_wait, the only place in this screen that releases them.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_waiting = true;
    m_calibrate->setEnabled(false);
    session->calibrate();
}

bool fragvexametcalibrate::end_wait()
{
    // Completion, a warning and a status change can all arrive for the same calibration; this
    // guard keeps the cursor from being restored twice.
    if (!m_waiting)
        return false;
    m_waiting = false;
    if (m_controller)
        m_controller->unlock_menu();
    QGuiApplication::restoreOverrideCursor();
    return true;
}

void fragvexametcalibrate::on_vx_warning(vx_warning)
{
    // the button stays disabled until the screen is shown again
    if (isVisible())
        end_wait();
}

void fragvexametcalibrate::on_status(vx_status status)
{
    // A synchronised status is not an outcome, and a status change with no pending calibration is
    // not this screen's failure. Only a pending calibration whose session leaves synchronised is
    // reported.
    if (status == vxs_synchronised || !end_wait())
        return;
    m_calibrate->setEnabled(true);
    //% "Error: Calibration failed!"
    const QString title = qtTrId("desktop_ui_fragment_vxf_error_calibration_failed");
    //% "The device could not be calibrated automatically. Please recalibrate the device manually by using the onboard controls."
    const QString text = qtTrId("desktop_ui_fragment_vxf_error_calibration_failed_ext");
    failurebox::plain_box(window(), QMessageBox::Critical, title, text);
    // The failure box is shown even when the screen is hidden; the screen navigates away only when
    // it is visible.
    if (isVisible())
        go(fc_blescan);
}

void fragvexametcalibrate::on_vexamet_calibration()
{
    // The return value is ignored, so a completion that arrives with no pending wait still enables
    // the button and offers the certificate.
    end_wait();
    m_calibrate->setEnabled(true);
    //% "Calibration OK"
    const QString title = qtTrId("desktop_sw_calibrate_success_title");
    //% "Calibration performed successfully. Create calibration certificate?"
    const QString text = qtTrId("desktop_sw_calibrate_success_message");
    if (QMessageBox::question(window(), title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) ==
        QMessageBox::Yes)
        write_certificate();
}

void fragvexametcalibrate::write_certificate()
{
    //% "Report"
    const QString caption = qtTrId("brivapp_measures_account_report_btn");
    const QString path =
        savedialog::ask(window(), caption, hostapi::get_dir_path(hostapi::dir_userdata), QStringLiteral("*.pdf"));
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty())
        return;
    vexametdevice* session = devicestatus::vexamet_session();
    if (!session)
        return;
    // a copy: the snapshot belongs to the session's thread
    const vx_info info = session->getInfoCopy();
    try {
        // If the report cannot be written, the error is shown as a warning and the offer to open
        // the file is skipped.
        exports::save_pdf(exports::calibCert(info.getShortSerial(), info.firmware_version.toString(),
                                             info.database_version.toString()),
                          path);
    } catch (const model_exception<me_report_write>& e) {
        failurebox::plain_box(window(), QMessageBox::Warning, caption, e.message());
        return;
    }
    //% "PDF Saved"
    const QString title = qtTrId("brivapp_pdf_report_saved_title");
    //% "PDF saved. Open file now?"
    const QString text = qtTrId("brivapp_pdf_report_saved_body");
    if (QMessageBox::question(window(), title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) ==
        QMessageBox::Yes)
        hostapi::open_pdf(path);
}
