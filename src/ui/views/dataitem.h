#pragma once

#include "ui/views/listfield.h"

#include <QList>
#include <QVariant>
#include <QWidget>

// A generic data row: a value and its fields, coloured in the normal or the
// alternate row colour. It has no parent until its user places it.
class dataitem : public QWidget
{
    Q_OBJECT
public:
    dataitem(const QVariant& data, const QList<listfield>& fields);

    QVariant data() const { return m_data; }
    QList<listfield> fields() const { return m_fields; }
    bool alt_color() const { return m_alt; }

    // colours the row by the stored flag
    void apply_background();

signals:
    void button_clicked(QVariant data);

public slots:
    // stores the flag; the colour changes at the next apply_background()
    void set_alt_color(bool alt);

private:
    QVariant m_data;
    QList<listfield> m_fields;
    bool m_alt = false;
};
