/*
 * Runs a measurement program on the Vexamet inside a view. start() loads the selected scenario
 * into the statemachine, whose signals add texts, wait boxes, jump boxes and result boxes to the
 * content layout, and pick the visible bar buttons through set_buttons(). The buttons feed answers
 * back into the interpreter. Save writes the newest result as a q_measurement of the selected
 * account, and after the last result a summary lists every result with its own save. Device errors
 * and some warnings end the program through end_program(), and reading requests from the virtual
 * device are answered by m_virtual_count.
 */
#include "remotemeasurement.h"

#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_scenario.h"
#include "common/helpers.h"
#include "common/logcategories.h"
#include "devices/vexamet/statemachine.h"
#include "ui/cst_horizdivider.h"
#include "ui/design.h"
#include "ui/devicestatus.h"
#include "ui/dynamic_design.h"
#include "ui/fragmentcontroller.h"
#include "ui/views/jumpbox.h"
#include "ui/views/resultbox.h"
#include "ui/views/rttext.h"
#include "ui/views/waitbox.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udb_exception.h"
#include "userdb/udbproxy.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDebug>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString opt_method = QStringLiteral("selected_method_id");
const QString opt_account = QStringLiteral("selected_account_id");

// values beyond the measuring limits are stored as a Vexamet import stores them
double stored_value(double value)
{
    // Example: NaN becomes 1e11, minus infinity becomes -1e11 and plus infinity becomes 1e11;
    // finite values pass unchanged.
    if (std::isnan(value))
        return 1e11;
    if (std::isinf(value))
        return value < 0 ? -1e11 : 1e11;
    return value;
}

// Every bar button is built here, so all share the small dynamic button size.
QAbstractButton* program_button(const QString& text, const QString& icon = QString())
{
    return dynamic_design::mkPushButton(dyn_btn_s, true, text, icon);
}

} // namespace

remotemeasurement::remotemeasurement(QWidget* parent) : QWidget(parent), m_sm(new statemachine(this))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* bar = new QWidget();
    QPalette bar_pal = design::basePalette();
    bar_pal.setBrush(QPalette::Window, design::color_contentbox_bg_title);
    design::setPalette(bar, bar_pal);
    bar->setAutoFillBackground(true);
    auto* buttons = new QHBoxLayout(bar);
    buttons->setAlignment(Qt::AlignLeft);
    buttons->setContentsMargins(4, 4, 4, 4);

    // Cancel carries only an icon, no text.
    m_cancel = program_button(QString(), QStringLiteral("cancel"));
    //% "Skip"
    m_skip = program_button(qtTrId("desktop_ui_remote_skip"));
    //% "Continue"
    m_continue = program_button(qtTrId("desktop_ui_remote_continue"));
    //% "Zero"
    m_zero = program_button(qtTrId("desktop_ui_remote_zero"));
    //% "Test"
    m_test = program_button(qtTrId("desktop_ui_remote_test"));
    //% "Discard"
    m_discard = program_button(qtTrId("desktop_ui_remote_discard"));
    //% "Save"
    m_save = program_button(qtTrId("desktop_ui_remote_save"));
    //% "Return"
    m_return = program_button(qtTrId("desktop_ui_remote_return"));

    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    buttons->addWidget(m_skip);
    buttons->addSpacing(16);
    for (QAbstractButton* b : {m_continue, m_zero, m_test, m_discard, m_save, m_return})
        buttons->addWidget(b);

    connect(m_cancel, &QAbstractButton::released, this, &remotemeasurement::onCancelClick);
    connect(m_skip, &QAbstractButton::released, this, &remotemeasurement::onSkipClick);
    // Continue goes straight to the interpreter, with no handler in this view.
    connect(m_continue, &QAbstractButton::released, m_sm, &statemachine::continueExecutionSlot);
    connect(m_zero, &QAbstractButton::released, this, &remotemeasurement::onZeroClick);
    connect(m_test, &QAbstractButton::released, this, &remotemeasurement::onTestClick);
    connect(m_discard, &QAbstractButton::released, this, &remotemeasurement::onDiscardClick);
    connect(m_save, &QAbstractButton::released, this, &remotemeasurement::onSaveClick);
    // Return only emits finished(); what follows is up to the host.
    connect(m_return, &QAbstractButton::released, this, &remotemeasurement::finished);

    auto* content = new QWidget();
    m_content = new QVBoxLayout(content);
    m_content->setContentsMargins(6, 6, 6, 6);
    m_content->setSpacing(4);
    m_content->setAlignment(Qt::AlignTop);

    outer->addWidget(bar);
    outer->addSpacing(4);
    outer->addWidget(new cst_horizdivider(0, 128, design::color_content_divider));
    outer->addSpacing(12);
    outer->addWidget(content, 1);

    // Zero through Return start hidden. Cancel, Skip and Continue keep their default visibility
    // until start() shows them.
    set_buttons(vis::keep, vis::keep, vis::keep, vis::hide, vis::hide, vis::hide, vis::hide, vis::hide);

    connect(m_sm, &statemachine::clearText, this, &remotemeasurement::onClearText);
    connect(m_sm, &statemachine::askReuseZero, this, &remotemeasurement::onAskReuseZero);
    connect(m_sm, &statemachine::printText, this, &remotemeasurement::onPrintText);
    connect(m_sm, &statemachine::zeroNext, this, &remotemeasurement::onZeroNext);
    connect(m_sm, &statemachine::testNext, this, &remotemeasurement::onTestNext);
    connect(m_sm, &statemachine::uiwait, this, &remotemeasurement::onUiwait);
    connect(m_sm, &statemachine::jump, this, &remotemeasurement::onJmp);
    connect(m_sm, &statemachine::result, this, &remotemeasurement::onResult);
    connect(m_sm, &statemachine::finished, this, &remotemeasurement::onFinished);
    connect(m_sm, &statemachine::crashed, this, &remotemeasurement::onSmCrashed);

    // Device signals arrive through devicestatus helpers; status changes reach onVexametStatus,
    // which ignores them.
    devicestatus::connect_vexamet(&vexametdevice::virtual_measure_called, this,
                                  &remotemeasurement::virtual_measure_called);
    devicestatus::connect_vexamet_status(this, &remotemeasurement::onVexametStatus);
    devicestatus::connect_vexamet(&vexametdevice::onError, this, &remotemeasurement::onVexametError);
    devicestatus::connect_vexamet(&vexametdevice::onWarning, this, &remotemeasurement::onVexametWarning);
}

void remotemeasurement::set_buttons(vis cancel, vis skip, vis cont, vis zero, vis test, vis discard, vis save,
                                    vis ret)
{
    const std::pair<QAbstractButton*, vis> all[] = {{m_cancel, cancel}, {m_skip, skip},       {m_continue, cont},
                                                    {m_zero, zero},     {m_test, test},       {m_discard, discard},
                                                    {m_save, save},     {m_return, ret}};
    // vis::keep leaves a button as it is, so each step changes only the buttons it names.
    for (const auto& [button, v] : all)
        if (v != vis::keep)
            button->setVisible(v == vis::show);
}

template <class Pick> void remotemeasurement::remove_content(Pick pick)
{
    // Walks backwards so takeAt() does not shift indexes still to visit; items without a widget,
    // such as spacings, are skipped.
    for (int i = m_content->count() - 1; i >= 0; --i) {
        QWidget* w = m_content->itemAt(i)->widget();
        if (!w || !pick(w))
            continue;
        // takeAt() hands over the layout item, which is deleted here. The widget is hidden at once
        // and deleted later, after its pending events.
        delete m_content->takeAt(i);
        w->hide();
        w->deleteLater();
    }
}

void remotemeasurement::clearResults()
{
    remove_content([](QWidget* w) { return qobject_cast<resultbox*>(w) != nullptr; });
}

void remotemeasurement::clearTexts()
{
    remove_content([](QWidget* w) {
        return qobject_cast<rttext*>(w) || qobject_cast<waitbox*>(w) || qobject_cast<jumpbox*>(w);
    });
}

void remotemeasurement::start()
{
    // The count restarts, so the virtual device gets its fixed readings from the first set again.
    m_virtual_count = 0;
    clearResults();
    set_buttons(vis::show, vis::show, vis::show, vis::hide, vis::hide, vis::hide, vis::hide, vis::hide);
    // Without a synchronised device, the view finishes before any scenario is loaded.
    if (devicestatus::vexamet_status() != vxs_synchronised) {
        emit finished();
        return;
    }
    const int id = UDB()->get_optioni(opt_method, 5);
    // For an unknown scenario, start() only logs and returns, leaving Cancel, Skip and Continue
    // shown with no program loaded.
    if (!CDB()->get_scenario(id)) {
        qCDebug(lc_ui) << "scenario with id" << id << "not found";
        return;
    }
    m_sm->loadScenario(id);
    m_sm->continueExecution();
}

void remotemeasurement::end_program()
{
    // The interpreter stops before its boxes go, and finished() comes last, after the content is
    // emptied.
    m_sm->abort();
    clearTexts();
    clearResults();
    emit finished();
}

void remotemeasurement::abort()
{
    end_program();
}

// --- interpreter -------------------------------------------------------------

void remotemeasurement::onClearText()
{
    // Skip is shown again, because a wait box or a jump box may have hidden it.
    clearTexts();
    clearResults();
    m_skip->show();
}

void remotemeasurement::onPrintText(QString text)
{
    // A text step shows Continue and hides Zero and Test; Cancel, Skip, Discard, Save and Return
    // stay as they are.
    set_buttons(vis::keep, vis::keep, vis::show, vis::hide, vis::hide, vis::keep, vis::keep, vis::keep);
    m_content->addWidget(new rttext(nullptr, text));
    // Resizes the view to fit the added text.
    adjustSize();
}

void remotemeasurement::onZeroNext()
{
    // Zero takes the place of Skip and Continue; its click goes to onZeroClick().
    set_buttons(vis::keep, vis::hide, vis::hide, vis::show, vis::hide, vis::keep, vis::keep, vis::keep);
}

void remotemeasurement::onTestNext()
{
    set_buttons(vis::keep, vis::hide, vis::hide, vis::hide, vis::show, vis::keep, vis::keep, vis::keep);
}

void remotemeasurement::onUiwait(int seconds)
{
    qCDebug(lc_ui) << "UI wait for" << seconds << "secs";
    // clearTexts() picks waitbox widgets, so any earlier wait box is gone before the new one is
    // added.
    clearTexts();
    m_skip->hide();
    auto* box = new waitbox(nullptr, seconds);
    m_content->addWidget(box);
    // a visible Continue, Zero or Test ends the wait at once: the box stops
    // without a click, and the button's own connection goes on
    for (QAbstractButton* b : {m_test, m_zero, m_continue})
        connect(b, &QAbstractButton::released, box, &waitbox::onNextClicked);
    // The interpreter goes on when the box emits click.
    connect(box, &waitbox::click, m_sm, &statemachine::continueExecutionSlot);
}

void remotemeasurement::onJmp(QString targets)
{
    m_skip->hide();
    auto* box = new jumpbox(targets);
    m_content->addWidget(box);
    // The chosen index goes back to the interpreter through onJumpResult().
    connect(box, &jumpbox::onJumpClick, this, &remotemeasurement::onJumpResult);
}

void remotemeasurement::onJumpResult(int index)
{
    m_sm->jumpSelected(index);
}

void remotemeasurement::onAskReuseZero()
{
    //% "Reuse last Zero?"
    const QString title = qtTrId("desktop_ui_remote_reuse_last_zero");
    //% "Reuse last Zero?"
    const QString text = qtTrId("desktop_ui_remote_reuse_last_zero_ext");
    // Yes is the default button.
    if (QMessageBox::question(window(), title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
        QMessageBox::Yes) {
        // the zero reading is not taken again
        ++m_virtual_count;
        // The count moves on, so the virtual device's next request takes the set that follows the
        // zero reading.
        m_sm->reuseZero();
    } else {
        m_sm->continueExecution();
    }
}

void remotemeasurement::onResult(int rindex)
{
    qCDebug(lc_ui) << "got a result, value = " << m_sm->results.at(size_t(rindex)).value;
    // Earlier results and texts are removed first, so only the new result box stays in the
    // content.
    clearResults();
    clearTexts();
    m_content->addWidget(new resultbox(nullptr, m_sm, rindex, false));
    // Save is offered only if the selected account exists (1 when unset). Otherwise Discard is
    // relabelled Continue, so the user can go on without saving.
    const int account_id = UDB()->get_optioni(opt_account, 1);
    if (UDB()->get_account(account_id)) {
        m_save->show();
    } else {
        qWarning() << "user id invalid cannot save result";
        //% "Continue"
        m_discard->setText(qtTrId("desktop_ui_remote_continue"));
    }
    m_discard->show();
    // While a result waits for an answer, everything except Discard, Save and Return is hidden.
    set_buttons(vis::hide, vis::hide, vis::hide, vis::hide, vis::hide, vis::keep, vis::keep, vis::keep);
}

void remotemeasurement::onFinished()
{
    // The step buttons go; Return is shown by after_result() once the last result is answered.
    set_buttons(vis::hide, vis::hide, vis::hide, vis::hide, vis::hide, vis::keep, vis::keep, vis::keep);
}

void remotemeasurement::onSmCrashed(QString err)
{
    qWarning() << "SM Crashed! Err: " << err;
    //% "Error"
    const QString title = qtTrId("desktop_ui_remote_error");
    //% "An unexpected error occurred. If this error persists, please contact support."
    const QString text = qtTrId("desktop_ui_remote_fatal_unexpected_error");
    // The box is modal, so the program ends only after the user closes it.
    QMessageBox::critical(window(), title, text, QMessageBox::Ok);
    end_program();
}

// --- buttons -----------------------------------------------------------------

void remotemeasurement::onCancelClick()
{
    // Before the program has started there is nothing to cancel, so no question is asked.
    if (!m_sm->isStarted())
        return;
    //% "Cancel Measurement"
    const QString title = qtTrId("desktop_ui_remote_cancel_measurement_title");
    //% "Are you sure?"
    const QString text = qtTrId("desktop_ui_remote_are_you_sure");
    // No is the default, so pressing Enter keeps the program running.
    if (QMessageBox::question(window(), title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
        QMessageBox::Yes)
        end_program();
}

void remotemeasurement::onSkipClick()
{
    m_sm->skip();
}

void remotemeasurement::onZeroClick()
{
    // Zero and Test only let the interpreter go on; it performs the step itself.
    m_sm->continueExecution();
}

void remotemeasurement::onTestClick()
{
    m_sm->continueExecution();
}

void remotemeasurement::after_result()
{
    // When the interpreter is finished, the summary replaces the last step and only Return is left
    // to press. Otherwise Discard and Save hide, Cancel, Skip and Continue return, and the program
    // resumes.
    if (m_sm->isFinished()) {
        set_buttons(vis::keep, vis::keep, vis::keep, vis::keep, vis::keep, vis::hide, vis::hide, vis::show);
        showAllResults();
    } else {
        set_buttons(vis::show, vis::show, vis::show, vis::keep, vis::keep, vis::hide, vis::hide, vis::keep);
        m_sm->continueExecution();
    }
}

void remotemeasurement::onDiscardClick()
{
    helpers::qdbg(QStringLiteral("[STM-UI] discard clicked, statemachine is ")
                  + (m_sm->isFinished() ? QStringLiteral("FINISHED") : QStringLiteral("NOT FINISHED")));
    after_result();
}

void remotemeasurement::onSaveClick()
{
    helpers::qdbg(QStringLiteral("[STM-UI] save clicked, statemachine is ")
                  + (m_sm->isFinished() ? QStringLiteral("FINISHED") : QStringLiteral("NOT FINISHED")));
    // Only the newest result is saved: with three results, index 2.
    if (!m_sm->results.empty())
        saveMeasurement(int(m_sm->results.size()) - 1);
    after_result();
}

// --- results -----------------------------------------------------------------

void remotemeasurement::showAllResults()
{
    clearTexts();
    clearResults();
    for (size_t i = 0; i < m_sm->results.size(); ++i) {
        // The true argument marks summary boxes; each one carries its own save, wired to
        // saveMeasurement() with the box's index.
        auto* box = new resultbox(nullptr, m_sm, int(i), true);
        m_content->addWidget(box);
        connect(box, &resultbox::resultSave, this, &remotemeasurement::saveMeasurement);
    }
}

void remotemeasurement::saveMeasurement(int rindex)
{
    // An out-of-range index is ignored without a message.
    if (rindex < 0 || size_t(rindex) >= m_sm->results.size())
        return;
    // The option is read as a string, "1" when unset, and converted; text that is not a number
    // converts to 0.
    q_account* account = UDB()->get_account(UDB()->get_options(opt_account, QStringLiteral("1")).toInt());
    if (!account) {
        qWarning() << "user id invalid, failed to save result";
        // a user database that failed no longer shows its accounts: that
        // refusal is the user's to read, a missing account is not
        if (UDB()->error())
            show_save_failed();
        return;
    }
    mresult& r = m_sm->results.at(size_t(rindex));
    // r.saved is set only after add_measurement() returns, so an exception leaves it unchanged and
    // the check below decides on the message.
    try {
        vexametdevice* session = devicestatus::vexamet_session();
        // a copy: the snapshot belongs to the session's thread
        const vx_info info = session ? session->getInfoCopy() : vx_info();
        // Without a session, a default vx_info is used. A range with any non-finite bound, for
        // example min 0.1 and max infinity, is stored as 0 to 0.
        wp_minmax range = info.getWpMinMax(r.parameter_id);
        // no range on the device: stored as none
        if (!std::isfinite(range.min) || !std::isfinite(range.max))
            range = wp_minmax(0, 0);
        const cq_scenario_ptr scenario = m_sm->getScenario();
        q_measurement m;
        m.set_account_id(account->get_account_id());
        m.set_timestamp(QDateTime::currentSecsSinceEpoch());
        // The interpreter's scenario id is used; the result's own id applies only when the
        // interpreter has no scenario.
        m.set_scenario_id(scenario ? scenario->id : r.scenario_id);
        m.set_parameter_id(r.parameter_id);
        // Values beyond the limits go through stored_value(): NaN is stored as 1e11.
        m.set_value(stored_value(r.value));
        m.set_idealrange_low(range.min);
        m.set_idealrange_high(range.max);
        m.set_operator_name(UDB()->get_operator_name());
        m.set_device_serial(info.serial);
        UDB()->add_measurement(&m);
        r.saved = true;
    } catch (const std::exception& e) {
        qWarning() << "failed to save result!" << e.what();
    } catch (...) {
        qWarning() << "failed to save result!";
    }
    if (!r.saved)
        show_save_failed();
}

void remotemeasurement::show_save_failed()
{
    //% "Failed to Save"
    const QString title = qtTrId("desktop_ui_remote_save_failed_head");
    //% "The result was not saved. If this error persists, please contact support."
    const QString text = qtTrId("desktop_ui_remote_save_failed_body");
    QMessageBox::critical(window(), title, text, QMessageBox::Ok);
}

// --- virtual device ----------------------------------------------------------

void remotemeasurement::virtual_measure_called()
{
    QList<double> values;
    // The first three requests after start() get fixed sets. From the fourth on, the user types
    // seven values. A reused zero advances the count as well.
    switch (m_virtual_count) {
    case 0:
        values = {0.7, 0.8, 0.7, 0.7, 0.8, 0.4, 0.6};
        break;
    case 1:
        values = {0.56, 0.6, 0.5, 0.5, 0.6, 0.3, 0.4};
        break;
    case 2:
        values = QList<double>() << 0.2 << 0.2 << 0.2 << 0.2 << 0.2 << 0.2 << 0.2;
        break;
    default:
        // Cancelling any dialog ends the program and sends nothing to the device.
        if (!read_virtual_sensor_values(values)) {
            // the debug device's own texts, not translated
            QMessageBox::information(window(), QStringLiteral("aborted"), QStringLiteral("virtual measurement aborted"),
                                     QMessageBox::Ok);
            end_program();
            return;
        }
    }
    // Queued, so the session takes the values through its own thread's event loop. With no session
    // the values are dropped, but the count still advances.
    if (vexametdevice* session = devicestatus::vexamet_session())
        QMetaObject::invokeMethod(session, "virtual_measure_input", Qt::QueuedConnection,
                                  Q_ARG(QList<double>, values));
    ++m_virtual_count;
}

bool remotemeasurement::read_virtual_sensor_values(QList<double>& values)
{
    // Seven channels, one value each, in this order; the list built here is what the session
    // receives.
    const QStringList channels{QStringLiteral("420 nm"), QStringLiteral("470 nm"), QStringLiteral("510 nm"),
                               QStringLiteral("530 nm"), QStringLiteral("580 nm"), QStringLiteral("670 nm"),
                               QStringLiteral("integral")};
    for (const QString& channel : channels) {
        bool ok = false;
        // The default is 0.5, the range 0.0 to 1.0, with four decimals.
        const double v = QInputDialog::getDouble(
            window(), QStringLiteral("enter a value (0.0 - 1.0)"),
            QStringLiteral("Sensor value (channel [") + channel + QStringLiteral("], 0.0 - 1.0): "), 0.5, 0.0, 1.0, 4,
            &ok, Qt::WindowFlags(dynamic_design::popupType()));
        // A cancelled dialog returns false at once; values then holds only the channels entered so
        // far.
        if (!ok)
            return false;
        values << v;
    }
    return true;
}

// --- device ------------------------------------------------------------------

void remotemeasurement::onVexametStatus(vx_status) {}

void remotemeasurement::onVexametError(vx_error e)
{
    // A hidden view neither shows a box nor ends the program.
    if (!isVisible())
        return;
    // Only a lost link gets its own message, but every error ends the program.
    if (e == vxe_link) {
        //% "Error"
        const QString title = qtTrId("desktop_ui_remote_error");
        //% "The Bluetooth connection to the Vexamet was lost."
        const QString text = qtTrId("desktop_ui_remote_connection_was_lost");
        QMessageBox::warning(window(), title, text, QMessageBox::Ok);
    }
    end_program();
}

void remotemeasurement::onVexametWarning(vx_warning warning)
{
    if (!isVisible())
        return;
    // Both codes ask about calibrating. The program ends whatever the answer, and the calibration
    // screen opens only on Ok.
    if (warning == vxw_calibration_invalid || int(warning) == 8) {
        //% "Calibration invalid"
        const QString title = qtTrId("desktop_ui_remote_recalibration_required");
        //% "Vexamet needs to be calibrated to continue. Calibrate Vexamet now?"
        const QString text = qtTrId("desktop_ui_remote_recalibration_required_ext");
        const int answer =
            QMessageBox::question(window(), title, text, QMessageBox::Ok | QMessageBox::No, QMessageBox::Ok);
        // end_program() runs before the screen switch, so finished() reaches the host first.
        end_program();
        fragmentcontroller* c = fragmentcontroller::instance();
        if (answer == QMessageBox::Ok && c)
            c->showfragment(fc_vexametcalibrate, 0, nullptr);
    } else if (warning == vxw_battery_low) {
        //% "Battery too low"
        const QString title = qtTrId("desktop_ui_remote_battery_too_low");
        //% "The Vexamet's battery is too low to measure now. Please use fresh batteries or connect the A/C adaptor."
        const QString text = qtTrId("desktop_ui_remote_battery_too_low_ext");
        QMessageBox::warning(window(), title, text, QMessageBox::Ok);
        end_program();
    }
}
