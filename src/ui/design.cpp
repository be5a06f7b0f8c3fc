/*
 * Defines the design colour constants, allocates the shared fonts, builds the base palette and
 * formats colours for style sheets. setPalette works with the file-local palettekeeper. The first
 * call on a widget creates a keeper child that filters the widget's events, and later calls only
 * replace the palette the keeper holds. Each style change then puts that palette back.
 */
#include "design.h"

#include <QEvent>
#include <QWidget>

namespace {

// Holds the palette given to design::setPalette and puts it back when the
// widget's style has repolished it (a style change event follows every polish).
class palettekeeper : public QObject
{
public:
    // Parented to the widget, so it is deleted with it.
    explicit palettekeeper(QWidget* w)
        : QObject(w)
    {
        // setPalette finds an existing keeper by this name among the direct children, so a widget
        // gets one keeper however often it is called.
        setObjectName(QStringLiteral("design_palettekeeper"));
        w->installEventFilter(this);
    }

    // The palette to restore; replaced by each setPalette call on the widget.
    QPalette palette;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only style changes are acted on, and returning false lets every event continue to the
        // widget.
        if (event->type() == QEvent::StyleChange)
            static_cast<QWidget*>(watched)->setPalette(palette);
        return false;
    }
};

} // namespace

namespace design {

// Table order matters: a copy is taken from a token defined above it.
const QColor color_btngrey(64, 64, 64);
const QColor color_bluegrey(64, 64, 96);
const QColor color_chemgrp(25, 51, 107);
const QColor color_contentbox_bg_title(25, 51, 107);
const QColor color_default_btn(25, 51, 107);
const QColor color_chemscen(35, 61, 117);
const QColor color_window_background(68, 82, 135);
const QColor color_default_btn_disabled(68, 82, 135);
const QColor color_resultbox_ok(20, 106, 7);
const QColor color_resultbox_oorange(60, 141, 47);
const QColor color_resultbox_oolimit(80, 0, 6);
const QColor color_textcolor_faded(162, 162, 162);
const QColor color_textcolor_warning(190, 190, 10);
const QColor color_widget_disabled(162, 162, 162);
const QColor color_fragment_title_bg(25, 51, 107);
const QColor color_toolbar_bg(35, 61, 117);
const QColor color_formwidget_bg(35, 61, 117);
const QColor color_formwidget_title(73, 99, 155);
const QColor color_inputfield_bg_normal(56, 70, 131);
const QColor color_inputfield_bg_hover(73, 99, 155);
// The only colour written here with an alpha component (128); the copies made from it keep that
// alpha.
const QColor color_inputfield_bg_disabled(76, 90, 102, 128);
const QColor color_datalist_row_bg(56, 70, 131);
const QColor color_datalist_row_bg_alt(46, 60, 121);
const QColor color_datalist_row_bg_selected(17, 86, 179);
const QColor color_content_divider(163, 163, 163);
const QColor color_container_dropshadow(25, 51, 107);
const QColor color_button_bg_normal(57, 83, 139);
// Objects defined in one file are initialized in the order they are written, so a copy like this
// one reads a token that is already built.
const QColor color_button_bg_disabled = color_inputfield_bg_disabled;
const QColor color_button_bg_hover = color_inputfield_bg_hover;
const QColor color_button_bg_red(155, 83, 67);
const QColor color_button_bg_red_hover(187, 51, 51);
const QColor color_button_bg_red_disabled(123, 35, 35);
const QColor color_button_dropshadow = color_container_dropshadow;
const QColor color_lineedit_bg = color_inputfield_bg_normal;
const QColor color_lineedit_dropshadow = color_container_dropshadow;
const QColor color_lineedit_border_req(46, 60, 121);
const QColor color_lineedit_border_opt(51, 65, 126);
const QColor color_lineedit_bg_hover = color_inputfield_bg_hover;
const QColor color_combobox_bg = color_inputfield_bg_normal;
const QColor color_combobox_dropshadow = color_container_dropshadow;
const QColor color_combobox_border = color_lineedit_border_opt;
const QColor color_combobox_bg_disabled = color_inputfield_bg_disabled;
const QColor color_combobox_bg_hover = color_inputfield_bg_hover;
const QColor color_dblspinbox_bg = color_inputfield_bg_normal;
const QColor color_dblspinbox_dropshadow = color_container_dropshadow;
const QColor color_dblspinbox_border_req = color_lineedit_border_req;
const QColor color_dblspinbox_border_opt = color_lineedit_border_opt;
const QColor color_dblspinbox_bg_hover = color_inputfield_bg_hover;
const QColor color_textedit_bg = color_inputfield_bg_normal;
const QColor color_textedit_border = color_lineedit_border_opt;
const QColor color_textedit_dropshadow = color_container_dropshadow;
const QColor color_textedit_bg_hover = color_inputfield_bg_hover;
const QColor color_mainmenu_background(58, 72, 125);
const QColor color_mainmenu_button(93, 104, 144);
const QColor color_mainmenu_button_hover(73, 84, 124);
const QColor color_mainmenu_button_selected(15, 31, 87);
const QColor color_mainmenu_footeritem(93, 104, 144);
const QColor color_tabbar_active = color_inputfield_bg_hover;
const QColor color_tabbar_inactive = color_inputfield_bg_normal;
// Used as a palette brush, not in a style sheet, so its alpha is kept.
const QColor color_tabbar_inactive_hover = color_inputfield_bg_disabled;
const QColor color_tabbar_active_underline(33, 150, 243);
const QColor fcolor_white1(205, 210, 236);
const QColor fcolor_gray1(162, 162, 162);
const QColor fcolor_disabled(168, 174, 196);
// Null until fontInit runs; cst_lineedit checks font_text for null before using it.
QFont* font_title = nullptr;
QFont* font_button = nullptr;
QFont* font_text_big = nullptr;
QFont* font_text = nullptr;
QFont* font_text_small = nullptr;
QFont* font_report_base = nullptr;

void fontInit(const QString& family)
{
    // Point sizes run from 16 down to 7; the family is the only parameter.
    font_title = new QFont(family, 16);
    font_button = new QFont(family, 11);
    font_text_big = new QFont(family, 12);
    font_text = new QFont(family, 10);
    font_text_small = new QFont(family, 8);
    font_report_base = new QFont(family, 7);
}

QPalette basePalette()
{
    // Starts from a default QPalette. Only the roles below are set, some for all colour groups and
    // some for a single group.
    QPalette p;
    p.setBrush(QPalette::Base, color_chemscen);
    p.setBrush(QPalette::Inactive, QPalette::Base, color_chemscen);
    p.setBrush(QPalette::Window, color_window_background);
    p.setBrush(QPalette::Inactive, QPalette::ToolTipBase, color_window_background);
    p.setBrush(QPalette::Active, QPalette::Highlight, QColor(15, 31, 87));
    p.setBrush(QPalette::Inactive, QPalette::Highlight, QColor(3, 14, 56));
    p.setBrush(QPalette::AlternateBase, color_chemgrp);
    p.setBrush(QPalette::Inactive, QPalette::AlternateBase, color_chemgrp);
    p.setBrush(QPalette::Text, fcolor_white1);
    p.setBrush(QPalette::WindowText, fcolor_white1);
    p.setBrush(QPalette::ButtonText, fcolor_white1);
    p.setBrush(QPalette::ToolTipText, fcolor_white1);
    p.setBrush(QPalette::HighlightedText, fcolor_white1);
    p.setBrush(QPalette::Button, color_default_btn);
    p.setBrush(QPalette::Inactive, QPalette::Button, color_default_btn);
    // A disabled button gets color_default_btn_disabled, whose value equals
    // color_window_background.
    p.setBrush(QPalette::Disabled, QPalette::Button, color_default_btn_disabled);
    return p;
}

void setPalette(QWidget* w, const QPalette& p)
{
    // Looks only at direct children, which is where the keeper's constructor places itself.
    auto* keeper = static_cast<palettekeeper*>(
        w->findChild<QObject*>(QStringLiteral("design_palettekeeper"), Qt::FindDirectChildrenOnly));
    if (!keeper)
        keeper = new palettekeeper(w);
    // Stored before the palette is applied, so the next style change restores this palette and not
    // an earlier one.
    keeper->palette = p;
    w->setPalette(p);
}

QString rgb(const QColor& c)
{
    // Drops the alpha: color_inputfield_bg_disabled gives "#4c5a66".
    return c.name(QColor::HexRgb);
}

QString argb(const QColor& c)
{
    // Puts the alpha first: the same colour gives "#804c5a66".
    return c.name(QColor::HexArgb);
}

} // namespace design
