#pragma once

#include <QString>
#include <QWidget>

class QAbstractButton;
class QLabel;

// One labelled value of a calculator: the label on the left, on the right a
// button whose caption is the value and its unit. Pressing the button edits
// the value in an input dialog within the row's bounds; a disabled row is a
// read-only result line.
class calclistrow : public QWidget
{
    Q_OBJECT
public:
    enum row_kind : int { kind_int = 0, kind_double = 1, kind_text = 2, kind_onoff = 3 };

    // a decimal-number row
    calclistrow(const QString& label, double value, double min, double max, const QString& unit, int decimals,
                bool alternate, bool enabled);
    // a whole-number row
    calclistrow(const QString& label, int value, int min, int max, const QString& unit, bool alternate,
                bool enabled);

    int kind() const { return m_kind; }
    int get_value_int() const { return m_int; }
    double get_value_dbl() const { return m_dbl; }
    QString get_value_str() const { return m_str; }
    bool get_value_bool() const { return m_bool; }

    // store the value and refresh the caption; no value_changed()
    void set_value_int(int value);
    void set_value_dbl(double value);
    void set_value_str(const QString& value);
    void set_value_bool(bool value);

    QAbstractButton* button() const { return m_button; }
    QLabel* label() const { return m_label; }

public slots:
    void onBtnPushed();

signals:
    void value_changed();

private:
    void build(const QString& label, bool alternate, bool enabled);
    QString value_text() const;
    void update_caption();

    int m_kind;
    int m_int = 0;
    int m_int_min = 0;
    int m_int_max = 0;
    double m_dbl = 0.0;
    int m_decimals = 0;
    double m_dbl_min = 0.0;
    double m_dbl_max = 0.0;
    QString m_unit;
    QString m_str;
    bool m_bool = false;
    QAbstractButton* m_button = nullptr;
    QLabel* m_label = nullptr;
};
