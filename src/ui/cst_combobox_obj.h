#pragma once

#include <QString>
#include <QVariant>

// One entry of a combo box: icon path (may be empty), text and attached value.
class cst_combobox_obj
{
public:
    cst_combobox_obj(const QString& icon, const QString& text, const QVariant& value)
        : icon(icon), text(text), value(value)
    {
    }

    QString icon;
    QString text;
    QVariant value;
};
