/*
 * Shows one measurement as a form of labelled rows keyed by string IDs, with buttons and
 * title-menu actions to edit it. onView picks the measurement by ID, and reload fills every row
 * from the user and chemistry databases. Each edit asks through a dialog, looks the measurement up
 * again, writes through apply and calls reload. The date and time are set on a separate screen:
 * the current timestamp goes out through the k_input option, and reload applies any non-zero
 * k_result option. The dosage button checks the value, the account volume and the matching
 * products before writing a report.
 */
#include "fragmeasurement.h"

#include "app/zarp.h"
#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_parameter.h"
#include "chemdb/cq_scenario.h"
#include "chemdb/cq_unit.h"
#include "common/helpers.h"
#include "common/logcategories.h"
#include "devices/vexamet/wp_minmax.h"
#include "reports/exports.h"
#include "reports/valuetexts.h"
#include "ui/cst_formwidget.h"
#include "ui/dynamic_design.h"
#include "ui/failurebox.h"
#include "ui/reportflow.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/q_wtp.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QAbstractButton>
#include <QAction>
#include <QDateTime>
#include <QDebug>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

#include <functional>

namespace {

// Option keys that carry the timestamp out to the date/time screen and the chosen timestamp back.
const QString k_input = QStringLiteral("val_select_datetime_input");
const QString k_result = QStringLiteral("var_select_datetime_result");

void info(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

fragmeasurement::fragmeasurement(QWidget* parent, fragmentcontroller* controller)
    //% "Details"
    : uifragment(parent, controller, fc_measurement, qtTrId("brivapp_fragment_account_details_title"))
{
    m_form = new cst_formwidget(QString(), false);
    struct row
    {
        const char* id;
        QString caption;
        bool break_before;
    };
    const row rows[] = {
        //% "Method"
        {"desktop_ui_measurement_scenario", qtTrId("desktop_ui_measurement_scenario"), false},
        //% "Parameter"
        {"desktop_ui_measurement_parameter", qtTrId("desktop_ui_measurement_parameter"), false},
        //% "Test Range"
        {"desktop_ui_measurement_valid_range", qtTrId("desktop_ui_measurement_valid_range"), true},
        //% "Ideal Range"
        {"desktop_ui_measurement_user_range", qtTrId("desktop_ui_measurement_user_range"), false},
        //% "Result Value"
        {"desktop_ui_measurement_result_value", qtTrId("desktop_ui_measurement_result_value"), false},
        //% "Result Status"
        {"desktop_ui_measurement_result_status", qtTrId("desktop_ui_measurement_result_status"), false},
        //% "Time Taken"
        {"desktop_ui_measurement_time_taken", qtTrId("desktop_ui_measurement_time_taken"), true},
        //% "Device S/N"
        {"desktop_ui_measurement_device_serial", qtTrId("desktop_ui_measurement_device_serial"), false},
        //% "Last changed"
        {"desktop_ui_measurement_time_changed", qtTrId("desktop_ui_measurement_time_changed"), false},
        //% "Comment"
        {"desktop_ui_measurement_comment", qtTrId("desktop_ui_measurement_comment"), true},
    };
    for (const row& r : rows) {
        if (r.break_before)
            m_form->addRowBreak();
        // Each value label is stored under its row ID, the key the rest of the class uses to reach
        // that label.
        m_labels.insert(QLatin1String(r.id), m_form->addLabelRow(r.caption, QString()));
    }
    value("desktop_ui_measurement_comment")->setWordWrap(true);

    // Each button calls its slot on release, not on press.
    auto button = [this](const QString& text, const char* icon, void (fragmeasurement::*slot)()) {
        QAbstractButton* b = dynamic_design::mkPushButton(dyn_btn_s, true, text, QLatin1String(icon));
        connect(b, &QAbstractButton::released, this, slot);
        return b;
    };
    //% "Edit result"
    m_btn_value = button(qtTrId("desktop_ui_result_edit_result"), ":/images/edit.png", &fragmeasurement::on_edtval);
    //% "Comment"
    m_btn_comment =
        button(qtTrId("brivapp_measure_comment_title"), ":/images/comment.png", &fragmeasurement::on_edtcomment);
    m_btn_dosage = button(
        //% "Dosage recommendation"
        qtTrId("desktop_ui_result_dosage_recommendation"), ":/images/cup.png", &fragmeasurement::on_dsrbtn);
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(4, 4, 4, 4);
    buttons->setSpacing(4);
    for (QAbstractButton* b : {m_btn_value, m_btn_comment, m_btn_dosage})
        buttons->addWidget(b, 1);
    m_form->addLayoutRow(buttons);

    //% "Date"
    auto* datetime = new QAction(qtTrId("desktop_report_date") + QStringLiteral(" / ") +
                                     //% "Time"
                                     qtTrId("desktop_report_time"),
                                 this);
    connect(datetime, &QAction::triggered, this, &fragmeasurement::on_datetime);
    addTitleMenuMoreItem(datetime);
    //% "Set Ideal Ranges"
    auto* ideal = new QAction(qtTrId("brivapp_idealranges_activeset"), this);
    connect(ideal, &QAction::triggered, this, &fragmeasurement::on_idealranges);
    addTitleMenuMoreItem(ideal);

    auto* body = static_cast<QVBoxLayout*>(getBody()->layout());
    body->addWidget(m_form);
    body->addStretch(1);
}

void fragmeasurement::onView(unsigned int a, void*)
{
    // An ID of 0 keeps the current measurement, so reload runs again for it; an unknown ID clears
    // m_id, and reload then returns to the list.
    if (a != 0)
        m_id = UDB()->get_measurement(int(a)) ? int(a) : 0;
    reload();
}

void fragmeasurement::onHide() {}

void fragmeasurement::onTitleBtnPressed()
{
    back_to_list();
}

void fragmeasurement::back_to_list()
{
    if (m_controller)
        m_controller->showfragment(fc_measurements, 0, nullptr);
}

q_measurement* fragmeasurement::current() const
{
    // Looked up on every call rather than kept, so a deleted measurement reads as null.
    return m_id ? UDB()->get_measurement(m_id) : nullptr;
}

// Returns false when the write is refused, after restoring the fields and showing the failure box;
// every caller reloads either way.
bool fragmeasurement::apply(q_measurement* m, const std::function<void(q_measurement*)>& change)
{
    // the edited fields, put back when the write is refused: the proxy's
    // object keeps mirroring what is stored
    const double value = m->get_value();
    const double low = m->get_idealrange_low();
    const double high = m->get_idealrange_high();
    const qint64 timestamp = m->get_timestamp();
    const QString comment = m->get_comment_text();
    // change may touch any of the five saved fields; no other field is restored on failure.
    change(m);
    try {
        UDB()->edit_measurement(m);
        return true;
    } catch (const udb_exception& e) {
        m->set_value(value);
        m->set_idealrange_low(low);
        m->set_idealrange_high(high);
        m->set_timestamp(timestamp);
        m->set_comment_text(comment);
        failurebox::write_refused(this, e);
        return false;
    }
}

void fragmeasurement::reload()
{
    q_measurement* m = current();
    if (!m) {
        back_to_list();
        return;
    }
    cq_parameter_ptr parameter;
    cq_unit_ptr unit;
    try {
        parameter = CDB()->get_parameter(m->get_parameter_id());
        if (parameter)
            unit = parameter->get_unit();
    } catch (...) {
        // A failing lookup counts as a missing parameter.
        parameter.reset();
    }
    // Without a parameter and its unit nothing can be formatted, so the screen returns to the
    // list.
    if (!parameter || !unit) {
        back_to_list();
        return;
    }
    // A unit name "mg/l" gives the suffix " mg/l"; an empty name adds no space.
    const QString suffix = unit->get_name().isEmpty() ? QString() : QLatin1Char(' ') + unit->get_name();
    const int decimals = parameter->get_format_decimals();
    const wp_minmax limits(parameter->limit_min, parameter->limit_max);
    const wp_minmax ideal(m->get_idealrange_low(), m->get_idealrange_high());
    const cq_scenario_ptr scenario = CDB()->get_scenario(m->get_scenario_id());

    // a fixed text, as in the measurement list
    value("desktop_ui_measurement_scenario")->setText(scenario ? scenario->name : QStringLiteral("unknown"));
    value("desktop_ui_measurement_parameter")->setText(parameter->name_long);
    value("desktop_ui_measurement_valid_range")
        ->setText(limits.isValid() ? limits.toString(decimals) + suffix : QString());
    //% "not set"
    const QString not_set = qtTrId("desktop_ui_result_idealrange_not_set");
    value("desktop_ui_measurement_user_range")->setText(ideal.isValid() ? ideal.toString(decimals) + suffix : not_set);
    value("desktop_ui_measurement_result_value")
        ->setText(helpers::formatMeasValueCorrect2(m->get_value(), parameter.get()));
    // a range that cannot be used reads as none: no status
    value("desktop_ui_measurement_result_status")
        ->setText(helpers::formatMeasStatus(m->get_value(), ideal.isValid() ? ideal.min : 0,
                                            ideal.isValid() ? ideal.max : 0));
    value("desktop_ui_measurement_time_taken")
        ->setText(m->get_timestamp_dt().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    value("desktop_ui_measurement_time_changed")
        ->setText(m->get_revision_time() <= 9999
                      ? QStringLiteral("---")
                      : m->get_revision_time_dt().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    value("desktop_ui_measurement_device_serial")->setText(helpers::formatVexametSN(m->get_device_serial()));
    value("desktop_ui_measurement_comment")->setText(m->get_comment_text());
    // The form title joins parameter and result, reading the texts just set.
    m_form->setTitle(value("desktop_ui_measurement_parameter")->text() + QStringLiteral(": ") +
                     value("desktop_ui_measurement_result_value")->text());

    // read without storing a default: no write for every visit
    const qint64 chosen = UDB()->get_option(k_result, QVariant()).toLongLong();
    // k_result is reset to 0 before the write, so the nested reload finds 0 and does not apply the
    // timestamp twice.
    if (chosen != 0) {
        UDB()->set_option(k_result, 0);
        apply(m, [chosen](q_measurement* x) { x->set_timestamp(chosen); });
        reload();
    }
}

void fragmeasurement::on_datetime()
{
    q_measurement* m = current();
    if (!m)
        return;
    // The current timestamp is handed over through k_input, and the date/time screen is opened
    // with fc_measurement as its argument.
    UDB()->set_option(k_input, m->get_timestamp());
    if (m_controller)
        m_controller->showfragment(fc_selectdatetime, fc_measurement, nullptr);
}

void fragmeasurement::on_idealranges()
{
    if (!current())
        return;
    bool ok = false;
    double bounds[2];
    // Two dialogs, minimum then maximum, each starting at the stored bound; cancelling either ends
    // without a write.
    for (int i = 0; i < 2; ++i) {
        // The dialog runs events, so the measurement is looked up again before each use.
        q_measurement* m = current();
        if (!m)
            return;
        const double start = i == 0 ? m->get_idealrange_low() : m->get_idealrange_high();
        bounds[i] = QInputDialog::getDouble(this, QString(),
                                            //% "Enter new Value"
                                            qtTrId("brivapp_dialog_enter_new_value"), start, 0, 9999999999999.0, 2,
                                            &ok, Qt::WindowFlags(dynamic_design::popupType()));
        if (!ok)
            return;
    }
    q_measurement* m = current();
    if (!m)
        return;
    // Both bounds are written in one apply, so a refused write restores both.
    apply(m, [&bounds](q_measurement* x) {
        x->set_idealrange_low(bounds[0]);
        x->set_idealrange_high(bounds[1]);
    });
    reload();
}

void fragmeasurement::on_edtideal()
{
    q_measurement* m = current();
    if (!m)
        return;
    bool ok = false;
    // The on-screen keyboard is requested for each dialog and released right after it.
    zarp::request_keyboard(true);
    //% "Ideal Range MIN"
    const double low = dlgGetDouble(qtTrId("brivapp_enter_ideal_min_title"),
                                    //% "Enter new ideal minimum Value"
                                    qtTrId("brivapp_enter_ideal_min_body"), m->get_idealrange_low(), -200000,
                                    2000000000, 2, &ok);
    zarp::request_keyboard(false);
    // A cancelled dialog, or a measurement gone in the meantime, ends without a write.
    if (!ok || !(m = current()))
        return;
    zarp::request_keyboard(true);
    //% "Ideal Range MAX"
    const double high = dlgGetDouble(qtTrId("brivapp_enter_ideal_max_title"),
                                     //% "Enter new ideal maximum Value"
                                     qtTrId("brivapp_enter_ideal_max_body"), m->get_idealrange_high(), -200000,
                                     2000000000, 2, &ok);
    zarp::request_keyboard(false);
    // A minimum above the maximum is dropped without a message.
    if (!ok || !(m = current()) || low > high)
        return;
    apply(m, [low, high](q_measurement* x) {
        x->set_idealrange_low(low);
        x->set_idealrange_high(high);
    });
    reload();
}

void fragmeasurement::on_edtval()
{
    q_measurement* m = current();
    if (!m)
        return;
    bool ok = false;
    zarp::request_keyboard(true);
    //% "Edit value"
    const double v = dlgGetDouble(qtTrId("brivapp_editvalue_title"),
                                  //% "Enter new value"
                                  qtTrId("brivapp_edotvalue_body"), m->get_value(), -200000, 2000000000, 2, &ok);
    zarp::request_keyboard(false);
    if (!ok || !(m = current()))
        return;
    // The reload after apply shows the stored value, or the restored one if the write was refused.
    apply(m, [v](q_measurement* x) { x->set_value(v); });
    reload();
}

void fragmeasurement::on_edtcomment()
{
    q_measurement* m = current();
    if (!m)
        return;
    bool ok = false;
    zarp::request_keyboard(true);
    const QString text = QInputDialog::getMultiLineText(this, qtTrId("brivapp_measure_comment_title"),
                                                        //% "Enter new comment text"
                                                        qtTrId("brivapp_measure_comment_body"),
                                                        m->get_comment_text(), &ok);
    zarp::request_keyboard(false);
    if (!ok || !(m = current()))
        return;
    apply(m, [&text](q_measurement* x) { x->set_comment_text(text); });
    reload();
}

void fragmeasurement::on_dsrbtn()
{
    q_measurement* m = current();
    if (!m)
        return;
    const double measured = m->get_value();
    // An invalid result gets a message instead of a recommendation.
    if (!helpers::valueValid(measured)) {
        qCDebug(lc_ui) << measured << " invalid";
        //% "Value out of range"
        info(this, qtTrId("desktop_ui_dsr_error_range_title"),
             //% "Cannot give a dosage recommendation for result values out of range."
             qtTrId("desktop_ui_dsr_error_range_body"));
        return;
    }
    // no account counts as no pool
    q_account* account = UDB()->get_account(m->get_account_id());
    // A volume below 0.0001 counts as no water source, the same as no account.
    if (!account || account->get_volume() < 0.0001) {
        //% "No water-source"
        info(this, qtTrId("desktop_ui_dsr_error_nopool_title"),
             //% "No water-source set up for this account."
             qtTrId("desktop_ui_dsr_error_nopool_body"));
        return;
    }
    bool ok = false;
    zarp::request_keyboard(true);
    //% "Dosage Recommandation"
    const double target = dlgGetDouble(qtTrId("brivapp_measurement_dsr_target_value_title"),
                                       //% "Enter desired value:"
                                       qtTrId("brivapp_measurement_dsr_target_value_text"), measured, -200000,
                                       2000000000, 2, &ok);
    zarp::request_keyboard(false);
    if (!ok || !(m = current()))
        return;
    // A target equal to the result counts as an increase. For example, a result of 7.0 with a
    // target of 7.4 asks for products with effect 0, and a target of 6.8 asks for effect 1.
    const bool increase = target >= measured;
    // a method the chemistry database lacks has no group: no product matches
    const cq_scenario_ptr scenario = CDB()->get_scenario(m->get_scenario_id());
    QList<int> product_ids;
    if (scenario) {
        // Only stored products in the method's group with the matching effect qualify, and only
        // their IDs are kept across the file dialog.
        for (q_wtp* w : UDB()->get_wtps(ds_stored)) {
            if (w->get_group_id() == scenario->group_id && w->get_product_effect() == (increase ? 0 : 1))
                product_ids.append(w->get_wtp_id());
        }
    }
    if (product_ids.isEmpty()) {
        //% "No chemicals found to %a this parameter. Navigate to Chemicals to create one."
        QString text = qtTrId("desktop_ui_dsr_none_found_body");
        //% "increase"
        const QString up = qtTrId("desktop_ui_dsr_increase");
        //% "decrease"
        const QString down = qtTrId("desktop_ui_dsr_decrease");
        // The placeholder %a becomes the translated "increase" or "decrease".
        text.replace(QStringLiteral("%a"), increase ? up : down);
        //% "No chemicals found"
        info(this, qtTrId("desktop_ui_dsr_none_found_title"), text);
        return;
    }
    const QString path = reportflow::ask_pdf_path(this);
    // An empty path ends without a report.
    if (path.isEmpty())
        return;
    // the dialog let events run: the objects are looked up again
    m = current();
    QList<q_wtp*> products;
    for (int id : qAsConst(product_ids)) {
        if (q_wtp* w = UDB()->get_wtp(id))
            products.append(w);
    }
    // If the measurement or every product has vanished in the meantime, no report is made.
    if (!m || products.isEmpty())
        return;
    reportflow::save_and_offer(
        this, [&] { return exports::dsr_html(m, products, target); }, path, "exception during DSR generation");
}

void fragmeasurement::on_delete()
{
    q_measurement* m = current();
    // With no measurement the screen just returns to the list.
    if (m) {
        try {
            UDB()->delete_measurement(m);
        } catch (const udb_exception& e) {
            failurebox::write_refused(this, e);
            // A refused delete keeps the screen on the measurement.
            return;
        }
    }
    back_to_list();
}

void fragmeasurement::reset_ui() {}
