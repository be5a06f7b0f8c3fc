#pragma once

#include "ui/uifragment.h"

class QAbstractButton;
class QLabel;
class cst_toolbutton;

// Sets a date and time one component at a time. The opening screen writes the
// start value to "val_select_datetime_input"; OK writes the chosen time to
// "var_select_datetime_result" and returns to the opening screen, back returns
// with both options 0. The button texts hold the value being edited.
class fragselectdatetime : public uifragment
{
    Q_OBJECT
public:
    enum part { p_day = 0, p_month, p_year, p_hour, p_minute, p_second };

    fragselectdatetime(QWidget* parent, fragmentcontroller* controller);

    void onView(unsigned int a, void* p) override;
    void onHide() override;
    short nav_level() override { return 3; }
    void onTitleBtnPressed() override;

    QLabel* current_label() const { return m_current; }
    QAbstractButton* button(part p) const { return m_buttons[p]; }
    cst_toolbutton* ok_button() const { return m_ok; }
    unsigned int return_screen() const { return m_return; }

public slots:
    void on_ok_btn();

private:
    void edit(part p);

    unsigned int m_return = fc_measurement;
    QLabel* m_current = nullptr;
    QAbstractButton* m_buttons[6] = {};
    cst_toolbutton* m_ok = nullptr;
};
