#pragma once

#include <QDoubleSpinBox>

// A number in the form look with range, step, prefix, suffix and special-value
// text; reports every change after construction and the Escape key.
class cst_dblspinbox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    cst_dblspinbox(double value, double maximum, double minimum, double step, bool required, const QString& suffix,
                   const QString& prefix, const QString& specialtext);

signals:
    void value_changed(double nv);
    void escape_pressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void value_edited(double nv);

private:
    bool m_required;
};
