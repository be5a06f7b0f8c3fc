#include "cst_dblspinbox.h"

#include "ui/design.h"
#include "ui/dynamic_design.h"

#include <QKeyEvent>

namespace {

// A box with its own border draws its step buttons from the sheet alone: without
// these rules they are empty squares. The arrows are light glyphs on the box's
// blue, one at the top and one at the bottom of the right edge, drawn at the
// glyphs' own size (their transparent margin may reach past the button).
QString arrows()
{
    return QStringLiteral("QDoubleSpinBox::up-button { subcontrol-origin: border; subcontrol-position: top right; "
                          "width: 18px; border-style: none; } QDoubleSpinBox::down-button { subcontrol-origin: border; "
                          "subcontrol-position: bottom right; width: 18px; border-style: none; } "
                          "QDoubleSpinBox::up-arrow { width: 24px; height: 24px; image: url(")
           + dynamic_design::image_name_to_path(QStringLiteral("spin_up"))
           + QStringLiteral("); } QDoubleSpinBox::down-arrow { width: 24px; height: 24px; image: url(")
           + dynamic_design::image_name_to_path(QStringLiteral("spin_down")) + QStringLiteral("); } ");
}

} // namespace

cst_dblspinbox::cst_dblspinbox(double value, double maximum, double minimum, double step, bool required,
                               const QString& suffix, const QString& prefix, const QString& specialtext)
    : QDoubleSpinBox(nullptr)
    , m_required(required)
{
    setRange(minimum, maximum);
    setValue(value);
    if (!prefix.trimmed().isEmpty())
        setPrefix(prefix + QLatin1Char(' '));
    if (!suffix.trimmed().isEmpty())
        setSuffix(QLatin1Char(' ') + suffix);
    setSingleStep(step);
    setSpecialValueText(specialtext);
    const QString border = design::rgb(m_required ? design::color_dblspinbox_border_req
                                                  : design::color_dblspinbox_border_opt);
    setStyleSheet(QStringLiteral("QDoubleSpinBox { background-color: ") + design::rgb(design::color_dblspinbox_bg)
                  + QStringLiteral("; border-style: solid; border-width: 1px; border-radius: 0px; border-color: ")
                  + border + QStringLiteral("; padding: 4px; } QDoubleSpinBox:hover { background-color: ")
                  + design::rgb(design::color_dblspinbox_bg_hover)
                  + QStringLiteral("; } QDoubleSpinBox:disabled { background-color: ")
                  + design::rgb(design::color_widget_disabled) + QStringLiteral("; } ") + arrows());
    dynamic_design::setDropShadow(this, design::color_dblspinbox_dropshadow);
    connect(this, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &cst_dblspinbox::value_edited);
}

void cst_dblspinbox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        emit escape_pressed();
    QDoubleSpinBox::keyPressEvent(event);
}

void cst_dblspinbox::value_edited(double nv)
{
    emit value_changed(nv);
}
