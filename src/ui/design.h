#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QWidget;

// The application's look in one place: named colours, six fonts and the base
// palette. The colours are constants set before main runs; the fonts exist once
// fontInit has run.
namespace design {

extern const QColor color_btngrey;
extern const QColor color_bluegrey;
extern const QColor color_chemgrp;
extern const QColor color_contentbox_bg_title;
extern const QColor color_default_btn;
extern const QColor color_chemscen;
extern const QColor color_window_background;
extern const QColor color_default_btn_disabled;
extern const QColor color_resultbox_ok;
extern const QColor color_resultbox_oorange;
extern const QColor color_resultbox_oolimit;
extern const QColor color_textcolor_faded;
extern const QColor color_textcolor_warning;
extern const QColor color_widget_disabled;
extern const QColor color_fragment_title_bg;
extern const QColor color_toolbar_bg;
extern const QColor color_formwidget_bg;
extern const QColor color_formwidget_title;
extern const QColor color_inputfield_bg_normal;
extern const QColor color_inputfield_bg_hover;
extern const QColor color_inputfield_bg_disabled;
extern const QColor color_datalist_row_bg;
extern const QColor color_datalist_row_bg_alt;
extern const QColor color_datalist_row_bg_selected;
extern const QColor color_content_divider;
extern const QColor color_container_dropshadow;
extern const QColor color_button_bg_normal;
extern const QColor color_button_bg_disabled;
extern const QColor color_button_bg_hover;
extern const QColor color_button_bg_red;
extern const QColor color_button_bg_red_hover;
extern const QColor color_button_bg_red_disabled;
extern const QColor color_button_dropshadow;
extern const QColor color_lineedit_bg;
extern const QColor color_lineedit_dropshadow;
extern const QColor color_lineedit_border_req;
extern const QColor color_lineedit_border_opt;
extern const QColor color_lineedit_bg_hover;
extern const QColor color_combobox_bg;
extern const QColor color_combobox_dropshadow;
extern const QColor color_combobox_border;
extern const QColor color_combobox_bg_disabled;
extern const QColor color_combobox_bg_hover;
extern const QColor color_dblspinbox_bg;
extern const QColor color_dblspinbox_dropshadow;
extern const QColor color_dblspinbox_border_req;
extern const QColor color_dblspinbox_border_opt;
extern const QColor color_dblspinbox_bg_hover;
extern const QColor color_textedit_bg;
extern const QColor color_textedit_border;
extern const QColor color_textedit_dropshadow;
extern const QColor color_textedit_bg_hover;
extern const QColor color_mainmenu_background;
extern const QColor color_mainmenu_button;
extern const QColor color_mainmenu_button_hover;
extern const QColor color_mainmenu_button_selected;
extern const QColor color_mainmenu_footeritem;
extern const QColor color_tabbar_active;
extern const QColor color_tabbar_inactive;
extern const QColor color_tabbar_inactive_hover;
extern const QColor color_tabbar_active_underline;
extern const QColor fcolor_white1;
extern const QColor fcolor_gray1;
// Text and icons of a disabled button: dimmed from the text colour, still 3:1
// on the disabled button backgrounds.
extern const QColor fcolor_disabled;
extern QFont* font_title;       // 16 pt
extern QFont* font_button;      // 11 pt
extern QFont* font_text_big;    // 12 pt
extern QFont* font_text;        // 10 pt
extern QFont* font_text_small;  // 8 pt
extern QFont* font_report_base; // 7 pt

// Creates the six fonts in the given family (once, at the start of the user interface).
void fontInit(const QString& family);
// The application palette: the current one with the design's roles set.
QPalette basePalette();
// Sets a widget's palette so that it lasts. Under a window with a style sheet,
// every repolish of the widget (a move to another parent, a changed sheet)
// restores the palette it had when it was first polished and drops any set
// later; a palette set here is put back after each repolish.
void setPalette(QWidget* w, const QPalette& p);

// A colour as style sheets write it: "#rrggbb" (alpha dropped) and "#aarrggbb".
QString rgb(const QColor& c);
QString argb(const QColor& c);

} // namespace design
