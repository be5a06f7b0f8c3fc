#pragma once

#include "ui/dynamic_design.h"
#include "ui/fragclass.h"
#include "ui/fragmentcontroller.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class cst_iconlabel;
class fragmainmenu;

// One entry of the main menu: an icon and a text that open one screen. The
// entry of the screen in the main pane is highlighted.
class menuitem : public QWidget
{
    Q_OBJECT
public:
    menuitem(fragmainmenu* menu, fragmentcontroller* controller, fragclass target, const QString& icon,
             const QString& text);
    ~menuitem() override;

    // re-adds the text at the end of the row with stretch 1 and this alignment
    void set_text_align(QFlags<Qt::AlignmentFlag> align);

    fragclass target() const { return m_target; }
    bool is_selected() const { return m_selected; }
    cst_iconlabel* icon() const { return m_icon; }
    QLabel* text() const { return m_text; }

public slots:
    void on_menu_vm_changed(fragmentcontroller::viewmode newmode);
    void fragclass_changed(fragclass newfragclass);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void set_colours(const QColor& background, dynamic_design::dyn_icocolor icon_colour);

    fragmentcontroller* m_controller;
    fragclass m_target;
    bool m_selected = false;
    fragmainmenu* m_menu;
    QHBoxLayout* m_row;
    cst_iconlabel* m_icon;
    QLabel* m_text;
    bool m_cursor_pushed = false;
};
