#pragma once

#include <QString>

// The settings of a line edit, as one value.
class cst_lineedit_attr
{
public:
    cst_lineedit_attr() = default;
    cst_lineedit_attr(bool required, int maxlength, const QString& inputmask, bool clearonescape, int hints)
        : required(required), maxlength(maxlength), inputmask(inputmask), clearonescape(clearonescape), hints(hints)
    {
    }

    bool required = false;
    int maxlength = 32;
    QString inputmask;
    bool clearonescape = false;
    int hints = 0; // Qt::InputMethodHints
};
