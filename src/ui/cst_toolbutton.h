#pragma once

#include "ui/dynamic_design.h"
#include "ui/fragmentcontroller.h"

#include <QColor>
#include <QToolButton>

// The standard action button: icon and text on a flat background in the
// button colours (red for destructive actions), with a drop shadow and a text
// position that follows the controller's view and orientation modes.
class cst_toolbutton : public QToolButton
{
    Q_OBJECT
public:
    cst_toolbutton(const QString& icon, const QSize& iconsize, const QString& text);
    cst_toolbutton(const QString& icon, dyn_buttonsize size, const QString& text, bool followorientation,
                   bool shadow);
    cst_toolbutton(const QString& icon, const QSize& iconsize, const QString& text, const QFont& font);

    // the text position for a view mode and orientation mode: true under the icon
    static bool text_below_icon(int viewmode, int orientationmode);

public slots:
    void change_textposition(bool textbelowicon);
    void setBtnEnabled(bool enabled);
    void enableButton();
    void disableButton();
    void setRedButton(bool setred = true);
    void setBackgroundColors(const QColor& normal, const QColor& hover, const QColor& inactive);
    void setIco(const QString& icopath);

private slots:
    void on_orientation_changed(fragmentcontroller::orientationmode new_mode);

private:
    void build(const QString& icon, const QSize& iconsize, const QString& text, bool shadow, bool follow);
    void apply_style();
    void update_textposition();

    QColor m_bg;
    QColor m_bg_hover;
    QColor m_bg_disabled;
};
