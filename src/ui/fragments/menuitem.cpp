/*
 * Builds one main-menu entry as a coloured row holding an icon and a text label, and keeps its
 * look in step with the screen controller. The text alignment follows the controller's view mode,
 * once in the constructor and again whenever the menu reports a view-mode change. Every screen
 * change recolours the entry as selected or not, and hover recolours an entry that is not
 * selected. Entering pushes a pointing-hand override cursor, which leaving or destruction pops
 * again. A left press on the row opens the target screen unless the menu is locked.
 */
#include "menuitem.h"

#include "ui/cst_iconlabel.h"
#include "ui/design.h"
#include "ui/fragments/fragmainmenu.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Dual view aligns left, single view centres, and dual-orientation view aligns left only in
// landscape; with no controller, or a mode not handled by the switch, an empty alignment is
// returned.
Qt::Alignment alignment_for(fragmentcontroller* controller)
{
    if (!controller)
        return Qt::Alignment();
    switch (controller->get_viewmode()) {
    case fragmentcontroller::vm_dual:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case fragmentcontroller::vm_single:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case fragmentcontroller::vm_dual_orientation:
        return controller->get_orientationmode() == fragmentcontroller::om_landscape
                   ? Qt::AlignLeft | Qt::AlignVCenter
                   : Qt::AlignHCenter | Qt::AlignVCenter;
    }
    return Qt::Alignment();
}

} // namespace

menuitem::menuitem(fragmainmenu* menu, fragmentcontroller* controller, fragclass target, const QString& icon,
                   const QString& text)
    : QWidget(menu->getBody())
    , m_controller(controller)
    , m_target(target)
    , m_menu(menu)
{
    QPalette pal = design::basePalette();
    pal.setBrush(QPalette::Window, QBrush(design::color_mainmenu_button));
    design::setPalette(this, pal);
    setAutoFillBackground(true);
    setContentsMargins(0, 4, 4, 4);

    // Computed only once here; later view-mode changes realign the text through on_menu_vm_changed
    // instead.
    const Qt::Alignment align = alignment_for(controller);

    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);

    m_icon = new cst_iconlabel(dynamic_design::image_name_to_path(icon), dyn_icon_m, 4, QColor(255, 255, 255), 50,
                               false, true, false);

    m_text = new QLabel(text);
    m_text->setTextFormat(Qt::PlainText);
    // The big text font may be null, and the label then keeps the font it inherits.
    if (design::font_text_big)
        m_text->setFont(*design::font_text_big);
    m_text->setAlignment(align);

    m_row->addSpacing(6);
    m_row->addWidget(m_icon, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_row->addSpacing(6);
    m_row->addWidget(m_text, 0, align);

    connect(menu, &fragmainmenu::menu_vm_changed, this, &menuitem::on_menu_vm_changed);
    if (controller)
        connect(controller, &fragmentcontroller::fragment_changed, this, &menuitem::fragclass_changed);
    // the icon takes its own presses: it opens the screen even while the menu is locked
    connect(m_icon, &cst_iconlabel::released, this, [this] {
        if (m_controller)
            m_controller->showfragment(m_target, 0, nullptr);
    });
}

menuitem::~menuitem()
{
    // an entry removed under the pointer must not leave its cursor behind
    if (m_cursor_pushed)
        QApplication::restoreOverrideCursor();
}

void menuitem::set_text_align(QFlags<Qt::AlignmentFlag> align)
{
    // Removing the label before adding it again keeps it in the row only once, however often the
    // view mode changes.
    m_row->removeWidget(m_text);
    m_row->addWidget(m_text, 1, align);
    m_text->setAlignment(align);
}

void menuitem::on_menu_vm_changed(fragmentcontroller::viewmode)
{
    // This ignores the mode passed in and asks the controller whether the dual pane is active;
    // with no controller the text is centred.
    const bool dual = m_controller && m_controller->dualpane_active();
    set_text_align(dual ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignHCenter | Qt::AlignVCenter);
}

void menuitem::fragclass_changed(fragclass newfragclass)
{
    // the cloud's busy, account and sharing screens belong to the cloud entry
    if (newfragclass == fc_cloudworking || newfragclass == fc_cloudaccount || newfragclass == fc_cloudsharing)
        newfragclass = fc_cloud;
    // The hover handlers check this flag and leave the colours of a selected entry alone, so the
    // highlight survives the pointer passing over it.
    m_selected = newfragclass == m_target;
    if (m_selected)
        set_colours(design::color_mainmenu_button_selected, dynamic_design::blue);
    else
        set_colours(design::color_mainmenu_button, dynamic_design::white);
}

void menuitem::mousePressEvent(QMouseEvent* event)
{
    // Other buttons do nothing here; the icon's own released signal, connected in the constructor,
    // bypasses the lock.
    if (event->button() == Qt::LeftButton && m_controller && !m_controller->is_menu_locked())
        m_controller->showfragment(m_target, 0, nullptr);
}

void menuitem::enterEvent(QEvent*)
{
    // Qt stacks override cursors, so the flag pairs each push with exactly one restore; a second
    // enter without a leave pushes nothing more.
    if (!m_cursor_pushed) {
        QApplication::setOverrideCursor(Qt::PointingHandCursor);
        m_cursor_pushed = true;
    }
    if (!m_selected)
        set_colours(design::color_mainmenu_button_hover, dynamic_design::blue);
}

void menuitem::leaveEvent(QEvent*)
{
    if (m_cursor_pushed) {
        QApplication::restoreOverrideCursor();
        m_cursor_pushed = false;
    }
    if (!m_selected)
        set_colours(design::color_mainmenu_button, dynamic_design::white);
}

void menuitem::set_colours(const QColor& background, dynamic_design::dyn_icocolor icon_colour)
{
    QPalette pal = design::basePalette();
    pal.setBrush(QPalette::Window, QBrush(background));
    design::setPalette(this, pal);
    // set_bgcolor keeps the icon's alpha of 50
    m_icon->set_bgcolor(dynamic_design::icocolor2QColor(icon_colour));
}
