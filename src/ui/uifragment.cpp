/*
 * Lays out the frame every screen shares: a coloured title bar with a back button, the title, a
 * row of icon items and an overflow button, above a scroll area whose body widget has a
 * zero-margin vertical layout. Title-bar icon items are kept in m_menu_items, which
 * clear_title_menu_items deletes. Overflow QActions are kept in m_more_actions, which
 * clear_title_menu_more_items and the destructor delete. The overflow button stays hidden until
 * the first action is added, and each press builds a fresh popup from those actions. The dlgGet
 * helpers open QInputDialog with dynamic_design::popupType() as window flags.
 */
#include "uifragment.h"

#include "app/hostinfo.h"
#include "ui/cst_iconlabel.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"

#include <QAction>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QVBoxLayout>

uifragment::uifragment(QWidget* parent, fragmentcontroller* controller, fragclass fclass, const QString& title)
    : fragment(parent, controller, fclass)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_outer = new QVBoxLayout(this);
    m_outer->setContentsMargins(0, 0, 0, 0);
    m_outer->setSpacing(0);
    m_outer->setAlignment(Qt::AlignTop);

    m_titlebar = new QWidget(this);
    QPalette pal = design::basePalette();
    pal.setBrush(QPalette::Window, design::color_fragment_title_bg);
    design::setPalette(m_titlebar, pal);
    m_titlebar->setAutoFillBackground(true);

    m_backbtn = title_icon(QStringLiteral(":/images/arrow_back.png"));
    // A release runs onTitleBtn, which calls onTitleBtnPressed; that asks the controller, when
    // there is one, to show its menu.
    connect(m_backbtn, &cst_iconlabel::released, this, &uifragment::onTitleBtn);

    m_title = new QLabel(title);
    // Plain text, so a title containing markup characters is shown as written rather than as rich
    // text.
    m_title->setTextFormat(Qt::PlainText);
    if (design::font_title)
        m_title->setFont(*design::font_title);
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    m_menu_layout = new QHBoxLayout();
    m_menu_layout->setSpacing(4);
    m_menu_layout->setContentsMargins(0, 0, 0, 0);

    m_morebtn = title_icon(QStringLiteral(":/images/more.png"));
    m_morebtn->hide();
    connect(m_morebtn, &cst_iconlabel::released, this, &uifragment::on_menu_button);

    m_titlebar_layout = new QHBoxLayout(m_titlebar);
    m_titlebar_layout->setContentsMargins(10, 12, 10, 12);
    m_titlebar_layout->addWidget(m_backbtn, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_titlebar_layout->addWidget(m_title, 1, Qt::AlignCenter);
    // Icon items sit between the title and the overflow button, in the order addTitleMenuItem adds
    // them.
    m_titlebar_layout->addLayout(m_menu_layout);
    m_titlebar_layout->addWidget(m_morebtn);

    m_scroll = new QScrollArea(this);
    m_scroll->setWindowFlag(Qt::MaximizeUsingFullscreenGeometryHint);
    // The body is resized to fill the viewport, so its rows take the visible width rather than
    // only their own hints.
    m_scroll->setWidgetResizable(true);
    // On host device class 2 both scroll bars are off, and scrolling then relies on the drag
    // gesture grabbed below.
    if (hostinfo().deviceclass == 2) {
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setAttribute(Qt::WA_AcceptTouchEvents);
    // A left-button drag scrolls the viewport kinetically, so mouse and touch scroll the same way.
    QScroller::grabGesture(m_scroll->viewport(), QScroller::LeftMouseButtonGesture);

    m_body = new QWidget();
    m_body->setWindowFlag(Qt::MaximizeUsingFullscreenGeometryHint);
    m_body->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_body_layout = new QVBoxLayout(m_body);
    m_body_layout->setContentsMargins(0, 0, 0, 0);
    m_body_layout->setSpacing(0);
    m_scroll->setWidget(m_body);

    m_outer->addWidget(m_titlebar);
    m_outer->addWidget(m_scroll);
    hide();

    // With a null controller, the view-mode and orientation handlers stay unconnected.
    if (controller) {
        connect(controller, &fragmentcontroller::viewmode_changed, this, &uifragment::on_viewmode_changed);
        connect(controller, &fragmentcontroller::orientationmode_changed, this,
                &uifragment::on_orientationmode_changed);
    }
}

uifragment::~uifragment()
{
    // the grab registered a gesture recogniser of its own: give it back
    QScroller::ungrabGesture(m_scroll->viewport());
    // Every action passed to addTitleMenuMoreItem is deleted here or in
    // clear_title_menu_more_items, so a caller must not delete one itself or add the same one
    // twice.
    qDeleteAll(m_more_actions);
}

cst_iconlabel* uifragment::title_icon(const QString& path) const
{
    return new cst_iconlabel(path, dyn_iconsize(0), 4, design::color_button_bg_normal, 0, false, true, true);
}

void uifragment::onTitleBtnPressed()
{
    if (m_controller)
        m_controller->showMenu();
}

void uifragment::setTitle(const QString& t)
{
    m_title->setText(t);
}

void uifragment::showTitleBar(bool show)
{
    m_titlebar->setVisible(show);
}

void uifragment::setTitleIcon(const QString& icopath)
{
    m_backbtn->set_icon(icopath);
}

void uifragment::enableTitleBtn(bool enabled)
{
    m_backbtn->setEnabled(enabled);
}

void uifragment::showTitleBtn(bool show)
{
    m_backbtn->setVisible(show);
}

void uifragment::scroll_up()
{
    m_scroll->verticalScrollBar()->setValue(0);
}

void uifragment::onTitleBtn()
{
    onTitleBtnPressed();
}

void uifragment::on_viewmode_changed(fragmentcontroller::viewmode) {}

void uifragment::on_orientationmode_changed(fragmentcontroller::orientationmode) {}

cst_iconlabel* uifragment::addTitleMenuItem(const QString& icopath)
{
    cst_iconlabel* item = title_icon(icopath);
    // Kept so that clear_title_menu_items can delete it; a deleted widget leaves its layout on its
    // own.
    m_menu_items.append(item);
    m_menu_layout->addWidget(item);
    return item;
}

void uifragment::addTitleMenuMoreItem(QAction* action)
{
    // The first action reveals the overflow button, and clear_title_menu_more_items hides it
    // again.
    if (m_morebtn->isHidden())
        m_morebtn->show();
    m_more_actions.append(action);
}

void uifragment::clear_title_menu_items()
{
    qDeleteAll(m_menu_items);
    m_menu_items.clear();
}

void uifragment::clear_title_menu_more_items()
{
    qDeleteAll(m_more_actions);
    m_more_actions.clear();
    m_morebtn->hide();
}

QString uifragment::menu_stylesheet()
{
    return QStringLiteral("QMenu { background-color: ") + design::rgb(design::color_mainmenu_button)
           + QStringLiteral("; border: none; } QMenu::item { padding: 4px 12px 4px 24px; background: "
                            "transparent; min-width: 10px; }QMenu::separator { height: 1px; background: "
                            "lightblue; margin-left: 8px; margin-right: 8px; }");
}

void uifragment::on_menu_button()
{
    auto* menu = new QMenu(this);
    QPalette pal = design::basePalette();
    pal.setBrush(QPalette::Base, design::color_mainmenu_button);
    menu->setPalette(pal);
    for (QAction* a : qAsConst(m_more_actions)) {
        menu->addAction(a);
        menu->addSeparator();
    }
    // separators only between actions
    const QList<QAction*> items = menu->actions();
    if (!items.isEmpty() && items.last()->isSeparator())
        menu->removeAction(items.last());
    if (design::font_text_big)
        menu->setFont(*design::font_text_big);
    menu->setContentsMargins(4, 4, 4, 4);
    menu->setStyleSheet(menu_stylesheet());
    dynamic_design::setDropShadow(menu, design::color_container_dropshadow);
    // exec() runs a nested event loop. If the menu is deleted during it, the guard turns null and
    // no second delete is tried.
    QPointer<QMenu> guard(menu);
    // Opens at the overflow button's bottom-right pixel, mapped to screen coordinates.
    menu->exec(m_morebtn->mapToGlobal(QPoint(m_morebtn->width() - 1, m_morebtn->height() - 1)));
    if (guard)
        guard->deleteLater();
}

double uifragment::dlgGetDouble(const QString& title, const QString& label, double value, double min,
                                double max, int decimals, bool* ok)
{
    return QInputDialog::getDouble(this, title, label, value, min, max, decimals, ok,
                                   Qt::WindowFlags(dynamic_design::popupType()));
}

QString uifragment::dlgGetString(const QString& title, const QString& label, const QString& text, bool* ok)
{
    if (ok)
        *ok = false;
    return QInputDialog::getText(this, title, label, QLineEdit::Normal, text, ok,
                                 Qt::WindowFlags(dynamic_design::popupType()), Qt::ImhNone);
}
