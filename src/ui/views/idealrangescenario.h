#pragma once

#include "chemdb/cq_model.h"
#include "userdb/sc_idealrange.h"

#include <QString>
#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QLabel;
class uifragment;

// One method's ideal range: the method's name, its parameter and measuring
// limits (for the Brivola methods), a switch that applies the range on import
// and two buttons that show and edit the low and the high value. Every change
// is stored at once as the method's range option.
class idealrangescenario : public QWidget
{
    Q_OBJECT
public:
    idealrangescenario(const cq_scenario_ptr& scenario, uifragment* host);

    const sc_idealrange& range() const { return m_range; }
    double limit_min() const { return m_limit_min; }
    double limit_max() const { return m_limit_max; }
    // the parameter lines exist only for a method with a known parameter
    bool has_parameter() const { return m_has_parameter; }
    QLabel* title_label() const { return m_title_label; }
    QLabel* parameter_label() const { return m_parameter_label; }
    QLabel* limit_label() const { return m_limit_label; }
    QWidget* body() const { return m_body; }
    QCheckBox* on_switch() const { return m_switch; }
    QAbstractButton* min_button() const { return m_min; }
    QAbstractButton* max_button() const { return m_max; }

public slots:
    void oncheckstate();
    void onminbtn();
    void onmaxbtn();

private:
    // parameter, limits, unit and the values the buttons show for an unset range
    void find_limits(double* low, double* high);
    void edit_value(double* value, QAbstractButton* button);
    void show_state();
    QString caption(double value) const;

    uifragment* m_host;
    cq_scenario_ptr m_scenario;
    sc_idealrange m_range;
    double m_limit_min = 0.0;
    double m_limit_max = 150.0;
    QString m_unit;
    bool m_has_parameter = false;
    QString m_parameter_name;
    QString m_limit_text;
    QLabel* m_title_label = nullptr;
    QLabel* m_parameter_label = nullptr;
    QLabel* m_limit_label = nullptr;
    QWidget* m_titlebar = nullptr;
    QWidget* m_body = nullptr;
    QCheckBox* m_switch = nullptr;
    QAbstractButton* m_min = nullptr;
    QAbstractButton* m_max = nullptr;
};
