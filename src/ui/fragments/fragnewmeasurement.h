#pragma once

#include "chemdb/cq_model.h"
#include "ui/uifragment.h"

class QCheckBox;
class QLabel;
class cst_combobox;
class cst_toolbutton;

// Prepares one measurement for the selected account and method: lists the
// method's parameters with their test range, writes an ideal range to a
// synchronised Vexamet, and leads either to a remote measurement on the
// Vexamet or to a manual result stored at once. Account, method and parameter
// are read from the options every time the screen is shown.
class fragnewmeasurement : public uifragment
{
    Q_OBJECT
public:
    fragnewmeasurement(QWidget* parent, fragmentcontroller* controller);

    void onView(unsigned int a, void* p) override;
    void onHide() override {}
    short nav_level() override { return 1; }

    // the account button's text for a name: longer than 20 characters is cut
    static QString account_text(const QString& forename, const QString& surname);

    cst_toolbutton* account_button() const { return m_account; }
    cst_toolbutton* method_button() const { return m_method; }
    QLabel* reagents_label() const { return m_reagents; }
    cst_combobox* parameter_box() const { return m_parameter; }
    QLabel* testrange_label() const { return m_testrange; }
    QCheckBox* ideal_check() const { return m_ideal_check; }
    cst_toolbutton* ideal_min_button() const { return m_ideal_min; }
    cst_toolbutton* ideal_max_button() const { return m_ideal_max; }
    cst_toolbutton* remote_button() const { return m_remote; }
    cst_toolbutton* manual_button() const { return m_manual; }

public slots:
    void on_account_btn();
    void on_method_btn();
    void on_ideal_checkstate();
    void on_ideal_btn_min();
    void on_ideal_btn_max();
    void on_parameter_index_changed(int index);
    void on_remote_btn();
    void on_manual_btn();

private:
    // methods that are never measured remotely nor get an ideal range written
    static bool device_excluded(int method_id);
    void set_ideal_controls(bool enabled);
    void show_testrange(const cq_parameter_ptr& parameter);
    // the device's ideal range for the parameter at status 3, else its limits
    void fill_ideal_buttons(const cq_parameter_ptr& parameter);
    void ideal_dialog(bool minimum);

    bool m_loading = true;
    cst_toolbutton* m_account;
    cst_toolbutton* m_method;
    QLabel* m_reagents;
    cst_combobox* m_parameter;
    QLabel* m_testrange;
    QCheckBox* m_ideal_check;
    cst_toolbutton* m_ideal_min;
    cst_toolbutton* m_ideal_max;
    cst_toolbutton* m_remote;
    cst_toolbutton* m_manual;
};
