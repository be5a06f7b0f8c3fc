#pragma once

#include "chemdb/cq_conversion.h"

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;
class statemachine;

// One result of a measurement program: the parameter, the value in its unit
// on a colour that tells whether it lies inside the device's ideal range,
// a Convert button that steps through the value in the unit's other units,
// and, in the summary, a button that saves the result.
class resultbox : public QWidget
{
    Q_OBJECT
public:
    resultbox(QWidget* parent, statemachine* sm, int rindex, bool with_save);

    QLabel* parameter_label() const { return m_parameter; }
    QLabel* value_label() const { return m_value; }
    // null when the box has none
    QPushButton* save_button() const { return m_save; }
    QPushButton* convert_button() const { return m_convert; }
    QColor background() const;

signals:
    void resultSave(int rindex);

public slots:
    // shows the next conversion of the value
    void recalc();
    void onSave();

private:
    // the button of a result that is stored
    void show_saved();

    statemachine* m_sm;
    int m_rindex;
    QList<cq_conversion> m_conversions;
    int m_next = 0;
    QPushButton* m_save = nullptr;
    QPushButton* m_convert = nullptr;
    QLabel* m_parameter;
    QLabel* m_value;
};
