#pragma once

#include "ui/fragmentcontroller.h"

#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QSpacerItem;
class filtersettings;
class q_measurement;

// One stored measurement in an account's measurement list: parameter and
// result, method and date, a check box for bulk actions and a button that opens
// the measurement's detail screen. Its texts are fixed at construction.
class measurelistitem : public QWidget
{
    Q_OBJECT
public:
    // measurement: the proxy's object, read at construction; the row keeps the
    // pointer for get_model() only until the proxy's next refresh
    measurelistitem(QWidget* parent, q_measurement* measurement, bool alternate);

    bool is_checked() const;
    void set_checked(bool checked);
    q_measurement* get_model() const { return m_measurement; }
    int measurement_id() const { return m_id; }
    // shows or hides the row by the filter; the check mark is kept
    void filter(filtersettings* settings);

    QLabel* method_label() const { return m_method; }
    QLabel* parameter_label() const { return m_parameter; }
    QLabel* date_label() const { return m_date; }
    QLabel* value_label() const { return m_value; }
    QAbstractButton* detail_button() const { return m_detail; }

public slots:
    void onDetailBtn();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    q_measurement* m_measurement;
    // what filtering and the detail button need, copied at construction
    int m_id = 0;
    int m_scenario = 0;
    qint64 m_timestamp = 0;
    double m_val = 0;
    QCheckBox* m_check = nullptr;
    QAbstractButton* m_detail = nullptr;
    QLabel* m_method = nullptr;
    QLabel* m_parameter = nullptr;
    QLabel* m_date = nullptr;
    QLabel* m_value = nullptr;
    QSpacerItem* m_top_divider = nullptr;
    QSpacerItem* m_inner_divider = nullptr;
};
