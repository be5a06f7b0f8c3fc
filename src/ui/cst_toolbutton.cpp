/*
 * A QToolButton whose three constructors differ in size policy, in where the icon size comes from,
 * in font, and in whether shadow and orientation tracking apply; all three end in build. The
 * background colours live in three members that apply_style turns into a style sheet, so
 * setRedButton and setBackgroundColors restyle by rewriting those members. The text position comes
 * from text_below_icon, evaluated once in build and again on each orientation signal from the
 * controller.
 */
#include "cst_toolbutton.h"

#include "ui/design.h"

#include <QIcon>

cst_toolbutton::cst_toolbutton(const QString& icon, const QSize& iconsize, const QString& text)
    : QToolButton(nullptr)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    build(icon, iconsize, text, true, true);
}

cst_toolbutton::cst_toolbutton(const QString& icon, dyn_buttonsize size, const QString& text,
                               bool followorientation, bool shadow)
    : QToolButton(nullptr)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    build(icon, dynamic_design::get_btn_size(size), text, shadow, followorientation);
}

cst_toolbutton::cst_toolbutton(const QString& icon, const QSize& iconsize, const QString& text, const QFont& font)
    : QToolButton(nullptr)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setFont(font);
    build(icon, iconsize, text, true, true);
}

void cst_toolbutton::build(const QString& icon, const QSize& iconsize, const QString& text, bool shadow,
                           bool follow)
{
    // These members must be set before apply_style, which reads them.
    m_bg = design::color_button_bg_normal;
    m_bg_hover = design::color_button_bg_hover;
    m_bg_disabled = design::color_button_bg_disabled;
    setText(text);
    if (!icon.isEmpty())
        setIcon(dynamic_design::button_icon(icon));
    setIconSize(iconsize);
    apply_style();
    if (shadow)
        dynamic_design::setDropShadow(this, design::color_button_dropshadow);
    update_textposition();
    if (follow) {
        // Connects only if the controller exists at construction; otherwise the position set just
        // above stays fixed.
        if (fragmentcontroller* c = fragmentcontroller::instance())
            connect(c, &fragmentcontroller::orientationmode_changed, this, &cst_toolbutton::on_orientation_changed);
    }
}

void cst_toolbutton::apply_style()
{
    // The backgrounds use argb so that a colour with alpha keeps it; the disabled background
    // copies color_inputfield_bg_disabled, which has alpha 128.
    setStyleSheet(QStringLiteral("QToolButton { background-color: ") + design::argb(m_bg)
                  + QStringLiteral("; border-style: none; padding: 5px; } QToolButton:hover { background-color: ")
                  + design::argb(m_bg_hover)
                  + QStringLiteral("; border-style: none; } QToolButton:disabled { background-color: ")
                  + design::argb(m_bg_disabled) + QStringLiteral("; border-style: none; color: ")
                  + design::rgb(design::fcolor_disabled) + QStringLiteral("; }"));
}

bool cst_toolbutton::text_below_icon(int viewmode, int orientationmode)
{
    // vm_dual always puts the text beside the icon. vm_single and vm_dual_orientation put it under
    // the icon only in portrait. Any other view mode puts it under.
    if (viewmode == fragmentcontroller::vm_dual)
        return false;
    if (viewmode == fragmentcontroller::vm_single || viewmode == fragmentcontroller::vm_dual_orientation)
        return orientationmode == fragmentcontroller::om_portrait;
    return true;
}

void cst_toolbutton::update_textposition()
{
    const fragmentcontroller* c = fragmentcontroller::instance();
    // Without a controller, both modes are passed as 0.
    change_textposition(text_below_icon(c ? c->get_viewmode() : 0, c ? c->get_orientationmode() : 0));
}

void cst_toolbutton::change_textposition(bool textbelowicon)
{
    setToolButtonStyle(textbelowicon ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
}

void cst_toolbutton::setBtnEnabled(bool enabled)
{
    setEnabled(enabled);
}

void cst_toolbutton::enableButton()
{
    setEnabled(true);
}

void cst_toolbutton::disableButton()
{
    setEnabled(false);
}

void cst_toolbutton::setRedButton(bool setred)
{
    // Passing false restores the three normal colours that build sets.
    if (setred)
        setBackgroundColors(design::color_button_bg_red, design::color_button_bg_red_hover,
                            design::color_button_bg_red_disabled);
    else
        setBackgroundColors(design::color_button_bg_normal, design::color_button_bg_hover,
                            design::color_button_bg_disabled);
}

void cst_toolbutton::setBackgroundColors(const QColor& normal, const QColor& hover, const QColor& inactive)
{
    m_bg = normal;
    m_bg_hover = hover;
    m_bg_disabled = inactive;
    apply_style();
}

void cst_toolbutton::setIco(const QString& icopath)
{
    // An empty path clears the icon instead of loading one.
    setIcon(icopath.isEmpty() ? QIcon() : dynamic_design::button_icon(icopath));
}

void cst_toolbutton::on_orientation_changed(fragmentcontroller::orientationmode new_mode)
{
    const fragmentcontroller* c = fragmentcontroller::instance();
    // Uses the orientation carried by the signal and reads only the view mode from the controller.
    change_textposition(text_below_icon(c ? c->get_viewmode() : 0, new_mode));
}
