/*
 * Builds the new-measurement form: account and method buttons, the chosen method's parameters with
 * their test range, two ideal-range bound buttons, and the remote and manual actions. Each onView
 * reads the selected account, method and parameter back from the user database options, refills
 * every control and decides what is enabled, with m_loading set so that the signals its own
 * changes fire are ignored. Choosing a parameter stores its id as an option, and the ideal-range
 * dialog and the manual result both read that option back instead of the combo box. Ideal bounds
 * go straight to the device session; a manual result is stored as a measurement at once.
 */
#include "fragnewmeasurement.h"

#include "app/zarp.h"
#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_parameter.h"
#include "chemdb/cq_scenario.h"
#include "chemdb/cq_unit.h"
#include "chemdb/cq_vx1state.h"
#include "common/logcategories.h"
#include "devices/brivola/brivolamgr.h"
#include "devices/vexamet/vx_info.h"
#include "devices/vexamet/wp_minmax.h"
#include "ui/cst_combobox.h"
#include "ui/cst_formwidget.h"
#include "ui/cst_toolbutton.h"
#include "ui/devicestatus.h"
#include "ui/dynamic_design.h"
#include "ui/failurebox.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/udb_exception.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {
// Option keys that carry the selection between screens: this file reads all three, but writes only
// the parameter.
const QString opt_account = QStringLiteral("selected_account_id");
const QString opt_method = QStringLiteral("selected_method_id");
const QString opt_parameter = QStringLiteral("selected_parameter_id");

// the number a bound's button shows
QString bound_text(double value) { return QString::number(value, 'f', 2); }

cst_toolbutton* text_button(const QString& text)
{
    return new cst_toolbutton(QString(), dyn_btn_s, text, false, true);
}

// One title shared by the value dialog and by both the success and the failure box of a manual
// result.
QString manual_title()
{
    //% "Manual Result"
    return qtTrId("desktop_sw_manual_result_title");
}
} // namespace

fragnewmeasurement::fragnewmeasurement(QWidget* parent, fragmentcontroller* controller)
    //% "New Measurement"
    : uifragment(parent, controller, fc_newmeasurement, qtTrId("corbinel_fragment_newmeasurement_title"))
{
    // The initial texts are placeholders; onView replaces them, and the bound buttons get real
    // numbers only once a parameter is found.
    m_account = text_button(QStringLiteral("-"));
    m_method = text_button(QStringLiteral("-"));
    m_reagents = new QLabel(QStringLiteral("-"));
    m_reagents->setWordWrap(true);
    m_reagents->setTextFormat(Qt::RichText);
    m_parameter = new cst_combobox();
    m_testrange = new QLabel(QStringLiteral("-"));
    m_ideal_check = dynamic_design::mkCheckBox(QStringLiteral("Set Ideal Range"), dyn_fontsize(2));
    m_ideal_min = text_button(QStringLiteral("0"));
    m_ideal_max = text_button(QStringLiteral("100.0"));
    //% "Remote Control"
    m_remote = new cst_toolbutton(QStringLiteral(":/images/vexamet_squared.png"), dyn_btn_s,
                                  qtTrId("desktop_sw_newmeasure_remotecontrol"), true, true);
    //% "Add Result"
    m_manual = new cst_toolbutton(QStringLiteral(":/images/edit.png"), dyn_btn_s,
                                  qtTrId("desktop_sw_newmeasure_manualresult"), true, true);

    auto* form = new cst_formwidget(QString(), false);
    //% "Selected Account:"
    form->addWidgetRow(qtTrId("desktop_sw_newmeasure_sel_account"), m_account);
    form->addRowBreak();
    //% "Selected Method:"
    form->addWidgetRow(qtTrId("desktop_sw_newmeasure_sel_method"), m_method);
    //% "Required Reagents:"
    form->addWidgetRow(qtTrId("desktop_sw_newmeasure_req_reagents"), m_reagents);
    form->addRowBreak();
    //% "Selected Parameter:"
    form->addWidgetRow(qtTrId("desktop_sw_newmeasure_sel_parameter"), m_parameter);
    //% "Test Range:"
    form->addWidgetRow(qtTrId("desktop_sw_newmeasure_sel_testrange"), m_testrange);
    auto* bounds = new QWidget();
    auto* bounds_layout = new QHBoxLayout(bounds);
    bounds_layout->setContentsMargins(0, 2, 4, 4);
    bounds_layout->setSpacing(4);
    bounds_layout->addWidget(m_ideal_min, 1);
    bounds_layout->addWidget(m_ideal_max, 1);
    // The checkbox stands in as the row's caption, with both bound buttons side by side as its
    // field.
    form->addWidgetRow(m_ideal_check, bounds);
    form->addRowBreak();
    form->get_inner_layout()->addSpacing(8);
    auto* actions = new QHBoxLayout();
    actions->setContentsMargins(4, 4, 4, 4);
    actions->setSpacing(4);
    actions->addWidget(m_remote, 1);
    actions->addWidget(m_manual, 1);
    form->addLayoutRow(actions);

    // The cast relies on the base fragment giving its body a vertical box layout.
    auto* body = static_cast<QVBoxLayout*>(getBody()->layout());
    body->addWidget(form);
    body->addStretch(1);

    connect(m_account, &cst_toolbutton::released, this, &fragnewmeasurement::on_account_btn);
    connect(m_method, &cst_toolbutton::released, this, &fragnewmeasurement::on_method_btn);
    connect(m_ideal_min, &cst_toolbutton::released, this, &fragnewmeasurement::on_ideal_btn_min);
    connect(m_ideal_max, &cst_toolbutton::released, this, &fragnewmeasurement::on_ideal_btn_max);
    connect(m_remote, &cst_toolbutton::released, this, &fragnewmeasurement::on_remote_btn);
    connect(m_manual, &cst_toolbutton::released, this, &fragnewmeasurement::on_manual_btn);
    // QOverload selects the int form of currentIndexChanged, which in Qt 5 also exists with a
    // QString argument.
    connect(m_parameter, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &fragnewmeasurement::on_parameter_index_changed);
    connect(m_ideal_check, &QCheckBox::stateChanged, this, &fragnewmeasurement::on_ideal_checkstate);
}

QString fragnewmeasurement::account_text(const QString& forename, const QString& surname)
{
    // A 26-character full name becomes its first 18 characters plus "...", 21 in all; a name of
    // exactly 20 characters stays whole.
    const QString name = forename + QLatin1Char(' ') + surname;
    if (name.size() > 20)
        return name.left(18) + QStringLiteral("...");
    return name;
}

bool fragnewmeasurement::device_excluded(int method_id)
{
    // Examples: 0, 350 and 450 give true; 300, 400 and 420 give false.
    return method_id == 0 || (method_id >= 301 && method_id <= 399) || (method_id >= 421 && method_id <= 499);
}

void fragnewmeasurement::set_ideal_controls(bool enabled)
{
    m_ideal_min->setEnabled(enabled);
    m_ideal_max->setEnabled(enabled);
}

void fragnewmeasurement::show_testrange(const cq_parameter_ptr& parameter)
{
    // The unit's name is appended only when the parameter has a positive unit id and that unit is
    // found; otherwise the text is the bare range.
    QString text = wp_minmax(parameter->limit_min, parameter->limit_max).toString(parameter->get_format_decimals());
    if (parameter->unit_id > 0) {
        if (cq_unit_ptr unit = CDB()->get_unit(parameter->unit_id))
            text += QLatin1Char(' ') + unit->get_name();
    }
    m_testrange->setText(text);
}

void fragnewmeasurement::fill_ideal_buttons(const cq_parameter_ptr& parameter)
{
    wp_minmax shown(parameter->limit_min, parameter->limit_max);
    vexametdevice* session = devicestatus::vexamet_session();
    // The device's stored range wins only when the session is synchronised and reports a valid
    // range for this parameter id; in every other case the parameter's own limits are shown.
    if (session && session->getStatus() == vxs_synchronised) {
        const wp_minmax stored = session->getInfoCopy().getWpMinMax(parameter->id);
        if (stored.isValid())
            shown = stored;
    }
    m_ideal_min->setText(bound_text(shown.min));
    m_ideal_max->setText(bound_text(shown.max));
}

void fragnewmeasurement::onView(unsigned int, void*)
{
    // Stays true to the end of onView so that clearing and refilling the combo box and setting the
    // checkbox do not run their handlers halfway through.
    m_loading = true;
    const int account_id = UDB()->get_optioni(opt_account, QVariant());
    const int method_id = UDB()->get_optioni(opt_method, QVariant());

    q_account* account = UDB()->get_account(account_id);
    if (account)
        m_account->setText(account_text(account->get_forename(), account->get_surname()));
    else
        m_account->setText(QStringLiteral("-----"));

    // When no scenario is found the method button and reagents label keep whatever text they had
    // before.
    cq_scenario_ptr scenario = CDB()->get_scenario(method_id);
    if (scenario) {
        m_method->setText(scenario->name);
        // no record of the chemistry database names the reagents a method needs
        m_reagents->setText(QStringLiteral("-"));
    }

    // Emptied on every visit; it is refilled only when both the account and the method exist.
    m_parameter->cleardata();
    m_testrange->setText(QStringLiteral("-"));

    cq_parameter_ptr first;
    if (account && scenario) {
        QList<cst_combobox_obj> entries;
        auto add = [&entries, &first](const cq_parameter_ptr& p) {
            if (!p)
                return;
            entries.append(cst_combobox_obj(QString(), p->name_long, QVariant(int(p->id))));
            if (!first)
                first = p;
        };
        // Methods in this id range have exactly one parameter, mapped from the method id; all
        // others list the parameters of their step-1 states, skipping steps with parameter id 0
        // and ids the database does not know.
        if (method_id >= 421 && method_id <= 499) {
            add(CDB()->get_parameter(brivolamgr::pszen_to_paramid(method_id)));
        } else {
            for (const cq_vx1state_ptr& step : CDB()->get_vx1states(method_id, 1))
                if (step->parameter_id != 0)
                    add(CDB()->get_parameter(step->parameter_id));
        }
        m_parameter->add_objs(entries);
    }

    bool usable = bool(first);
    bool range_valid = false;
    if (first) {
        // The first entry is what the combo box shows, so it is also stored as the selected
        // parameter that the dialogs and the manual result will use.
        UDB()->set_option(opt_parameter, QVariant(int(first->id)));
        show_testrange(first);
        fill_ideal_buttons(first);
        range_valid = wp_minmax(first->limit_min, first->limit_max).isValid();
    }
    // The checkbox is only usable when the shown parameter has a valid limit range; its checked
    // state is restored from an option, and the bound buttons follow it.
    if (range_valid) {
        m_ideal_check->setEnabled(true);
        m_ideal_check->setChecked(UDB()->get_optioni(QStringLiteral("set_idealrange_checked"), QVariant()) != 0);
        set_ideal_controls(m_ideal_check->isChecked());
    } else {
        m_ideal_check->setChecked(false);
        m_ideal_check->setEnabled(false);
        set_ideal_controls(false);
    }
    if (usable) {
        // Remote measurement also needs a method outside 421–499 and a synchronised device; a
        // manual result needs only a listed parameter.
        m_remote->setEnabled(!(method_id >= 421 && method_id <= 499)
                             && devicestatus::vexamet_status() == vxs_synchronised);
        m_manual->setEnabled(true);
    } else {
        m_remote->setEnabled(false);
        m_manual->setEnabled(false);
    }
    m_loading = false;
}

void fragnewmeasurement::on_parameter_index_changed(int index)
{
    if (m_loading)
        return;
    // Guards its own setChecked below, which would otherwise re-enter on_ideal_checkstate.
    m_loading = true;
    try {
        // The item data is the parameter id that onView stored with each entry.
        const int parameter_id = m_parameter->itemData(index).toInt();
        qCDebug(lc_ui) << "chosen parameter:" << parameter_id;
        cq_parameter_ptr parameter = CDB()->get_parameter(parameter_id);
        if (parameter) {
            const bool valid = wp_minmax(parameter->limit_min, parameter->limit_max).isValid();
            if (!valid)
                m_ideal_check->setChecked(false);
            m_ideal_check->setEnabled(valid);
            set_ideal_controls(valid);
            show_testrange(parameter);
            // Stored before the buttons are refilled so that a later bound dialog writes to this
            // parameter.
            UDB()->set_option(opt_parameter, QVariant(int(parameter_id)));
            fill_ideal_buttons(parameter);
        }
    } catch (const udb_exception& e) {
        qCDebug(lc_ui) << "failed to select parameter (index=" << index << ")";
        qCDebug(lc_ui) << e.message();
    } catch (...) {
        qCDebug(lc_ui) << "failed to select parameter (index=" << index << ")";
    }
    m_loading = false;
}

void fragnewmeasurement::on_ideal_checkstate()
{
    if (m_loading)
        return;
    set_ideal_controls(m_ideal_check->isChecked());
}

void fragnewmeasurement::on_ideal_btn_min() { ideal_dialog(true); }

void fragnewmeasurement::on_ideal_btn_max() { ideal_dialog(false); }

void fragnewmeasurement::ideal_dialog(bool minimum)
{
    vexametdevice* session = devicestatus::vexamet_session();
    // Without a synchronised session, or for an excluded method, the press does nothing and no
    // dialog opens.
    if (!session || session->getStatus() != vxs_synchronised)
        return;
    if (device_excluded(UDB()->get_optioni(opt_method, QVariant())))
        return;
    cst_toolbutton* own = minimum ? m_ideal_min : m_ideal_max;
    cst_toolbutton* other = minimum ? m_ideal_max : m_ideal_min;
    // read before the dialog: its event loop may see a commit taken over
    const int parameter_id = UDB()->get_optioni(opt_parameter, QVariant());
    // a text that is no number reads as 0
    const double start = own->text().toDouble();
    QString title;
    if (minimum)
        //% "Set Ideal Minimum"
        title = qtTrId("desktop_ui_idealrange_setmin");
    else
        //% "Set Ideal Maximum"
        title = qtTrId("desktop_ui_idealrange_setmax");
    bool ok = false;
    zarp::request_keyboard(true);
    // Accepts -999999 to 999999 with two decimals; the on-screen keyboard is requested only for
    // the time the dialog is open.
    double value = dlgGetDouble(title, QString(), start, -999999, 999999, 2, &ok);
    zarp::request_keyboard(false);
    if (ok)
        own->setText(bound_text(value));
    else
        value = start;
    // the device gets the range shown, also when the dialog was cancelled
    const double other_value = other->text().toDouble();
    // Example: setting the minimum to 5.00 while the maximum button shows 100.00 sends the range
    // (5, 100) for the stored parameter id.
    const wp_minmax range = minimum ? wp_minmax(value, other_value) : wp_minmax(other_value, value);
    session->setWpMinMax(parameter_id, range);
}

void fragnewmeasurement::on_remote_btn()
{
    if (device_excluded(UDB()->get_optioni(opt_method, QVariant())))
        return;
    if (devicestatus::vexamet_status() == vxs_synchronised) {
        // Leads to the remote measurement screen only while the device is synchronised; otherwise
        // an information box is shown.
        fragmentcontroller::instance()->showfragment(fc_vexametmeasure, 4001, nullptr);
        return;
    }
    //% "Not Connected"
    const QString title = qtTrId("desktop_sw_vexamet_remote_notconnected_title");
    //% "Not connected to a Vexamet device or Vexamet not ready."
    const QString text = qtTrId("desktop_sw_vexamet_remote_notconnected_text");
    failurebox::plain_box(this, QMessageBox::Information, title, text);
}

void fragnewmeasurement::on_manual_btn()
{
    try {
        const int account_id = UDB()->get_optioni(opt_account, QVariant());
        const int method_id = UDB()->get_optioni(opt_method, QVariant());
        const int parameter_id = UDB()->get_optioni(opt_parameter, QVariant());
        // The ideal bounds stored with the result come from these options, not from the bound
        // buttons.
        const double ideal_min = UDB()->get_optiond(QStringLiteral("selected_ideal_min"), QVariant());
        const double ideal_max = UDB()->get_optiond(QStringLiteral("selected_ideal_max"), QVariant());
        q_account* account = UDB()->get_account(account_id);
        cq_parameter_ptr parameter = CDB()->get_parameter(parameter_id);
        // Without a known account or parameter the press does nothing and shows no message.
        if (!account || !parameter)
            return;
        // read now: the dialog's event loop may see a refresh replace the
        // account object and a commit taken over
        const int stored_account = account->get_account_id();
        const QString operator_name = UDB()->get_operator_name();
        bool ok = false;
        zarp::request_keyboard(true);
        //% "Insert a new result with the chosen value"
        const double value = dlgGetDouble(manual_title(), qtTrId("desktop_sw_manual_new_result_text"), 0, 0,
                                          1000000000, parameter->get_format_decimals(), &ok);
        zarp::request_keyboard(false);
        if (!ok) {
            qCDebug(lc_ui) << "manual result: canceled";
            return;
        }
        q_measurement m;
        m.set_account_id(stored_account);
        m.set_timestamp(QDateTime::currentSecsSinceEpoch());
        m.set_scenario_id(method_id);
        m.set_parameter_id(parameter_id);
        m.set_value(value);
        m.set_idealrange_low(ideal_min);
        m.set_idealrange_high(ideal_max);
        m.set_operator_name(operator_name);
        // Marks the result as entered by hand in place of a device serial number.
        m.set_device_serial(QStringLiteral("manual"));
        // Its failure arrives as udb_exception, reported in the warning box below.
        UDB()->add_measurement(&m);
        //% "New result added."
        failurebox::plain_box(this, QMessageBox::Information, manual_title(), qtTrId("desktop_sw_manual_result_text"));
    } catch (const udb_exception& e) {
        qCDebug(lc_ui) << "failed to manually create result: " << e.message();
        // a refused write is said, not swallowed: nothing was stored
        failurebox::plain_box(this, QMessageBox::Warning, manual_title(), e.message());
    } catch (...) {
        qWarning() << "failed to manully create measurement result";
    }
}

void fragnewmeasurement::on_account_btn()
{
    // This screen's own id is passed as the argument of the account selection.
    fragmentcontroller::instance()->showfragment(fc_selectaccount, fc_newmeasurement, nullptr);
}

void fragnewmeasurement::on_method_btn()
{
    fragmentcontroller::instance()->showfragment(fc_parameters, 0, nullptr);
}
