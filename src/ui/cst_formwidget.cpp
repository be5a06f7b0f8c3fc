/*
 * Builds a titled form box. An outer layout holds one filled container, and the container's
 * vertical layout stacks the title bar, the inner layout that every add method fills, and a sub
 * layout that callers reach through get_sub_layout(). Labelled rows put a faded caption and a
 * value into a cst_dynamicrow with stretches 4 and 5, so each pair stacks or sits side by side
 * following the controller. The view mode is read once, at construction.
 */
#include "cst_formwidget.h"

#include "app/hostinfo.h"
#include "ui/cst_dynamicrow.h"
#include "ui/cst_horizdivider.h"
#include "ui/cst_toolbutton.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"
#include "ui/fragmentcontroller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

cst_formwidget::cst_formwidget(QWidget* parent, const QString& title, bool noshadow)
    : QWidget(parent)
{
    build(title, noshadow);
}

cst_formwidget::cst_formwidget(const QString& title, bool noshadow)
    : QWidget(nullptr)
{
    build(title, noshadow);
}

void cst_formwidget::build(const QString& title, bool noshadow)
{
    const fragmentcontroller* c = fragmentcontroller::instance();
    // Without a controller the box is built as in the dual views.
    m_singlepane = c && c->get_viewmode() == fragmentcontroller::vm_single;
    // In single-pane view the container fills the widget edge to edge; otherwise an icon-sized
    // margin surrounds it.
    const int m = m_singlepane ? 0 : dynamic_design::get_icon_size(dyn_iconsize(0));

    QPalette title_pal = design::basePalette();
    title_pal.setBrush(QPalette::Window, design::color_formwidget_title);
    QPalette body_pal = design::basePalette();
    body_pal.setBrush(QPalette::Window, design::color_formwidget_bg);

    m_container = new QWidget(this);
    design::setPalette(m_container, body_pal);
    m_container->setAutoFillBackground(true);
    // noshadow matters only outside single-pane view, because single-pane view never gets a
    // shadow.
    if (!m_singlepane && !noshadow)
        dynamic_design::setDropShadow(m_container, design::color_container_dropshadow);

    m_inner = new QVBoxLayout();
    m_inner->setContentsMargins(5, 8, 5, 8);
    m_inner->setSpacing(2);

    m_titlebar = new QWidget(this);
    design::setPalette(m_titlebar, title_pal);
    m_titlebar->setAutoFillBackground(true);
    m_titlebar_layout = new QHBoxLayout(m_titlebar);
    m_titlebar_layout->setContentsMargins(5, 5, 5, 5);
    m_title = new QLabel(title);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(dynamic_design::get_font(dyn_fontsize(4)));
    // The stretches on both sides keep the title centred whatever the bar's width.
    m_titlebar_layout->addStretch(1);
    m_titlebar_layout->addWidget(m_title, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    m_titlebar_layout->addStretch(1);

    m_sub = new QVBoxLayout();
    m_sub->setContentsMargins(0, 0, 0, 0);
    m_sub->setSpacing(0);

    auto* box = new QVBoxLayout(m_container);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(m_titlebar);
    box->addLayout(m_inner);
    // m_sub comes after m_inner, so anything placed in it appears below all the rows.
    box->addLayout(m_sub);

    m_outer = new QVBoxLayout(this);
    m_outer->setContentsMargins(m, m, m, m);
    m_outer->setSpacing(0);
    m_outer->addWidget(m_container);

    // An empty title hides the bar; setTitle() shows it again, even when given an empty title.
    if (title.isEmpty())
        m_titlebar->hide();
}

void cst_formwidget::setTitle(const QString& title)
{
    m_title->setText(title);
    m_titlebar->show();
}

QLabel* cst_formwidget::faded_label(const QString& text) const
{
    auto* l = new QLabel(text);
    l->setTextFormat(Qt::PlainText);
    QPalette pal = design::basePalette();
    pal.setBrush(QPalette::WindowText, design::color_textcolor_faded);
    design::setPalette(l, pal);
    return l;
}

void cst_formwidget::add_row(QWidget* left, QWidget* right)
{
    // The row has no parent until m_inner adds it to the container. Side by side, the left widget
    // gets 4 of 9 width parts and the right widget gets 5.
    m_inner->addWidget(new cst_dynamicrow({left, right}, QList<int>{4, 5}, nullptr));
}

QLabel* cst_formwidget::addLabelRow(const QString& label, const QString& value)
{
    auto* v = new QLabel(value);
    v->setTextFormat(Qt::PlainText);
    // Only on device class 3 can the value be selected with the mouse.
    if (hostinfo().deviceclass == 3)
        v->setTextInteractionFlags(Qt::TextSelectableByMouse);
    add_row(faded_label(label), v);
    return v;
}

void cst_formwidget::addWidgetRow(const QString& label, QWidget* widget)
{
    add_row(faded_label(label), widget);
}

void cst_formwidget::addWidgetRow(QWidget* left, QWidget* right)
{
    add_row(left, right);
}

void cst_formwidget::addLabelLayout(const QString& label, QBoxLayout* layout)
{
    // The carrier turns the layout into one widget so it can go through the same reflowing row as
    // the other labelled rows.
    auto* carrier = new QWidget();
    carrier->setLayout(layout);
    add_row(faded_label(label), carrier);
}

void cst_formwidget::addLayoutRow(QBoxLayout* layout)
{
    // Unlike the labelled rows, a layout row is added as is and never reflows with orientation.
    m_inner->addLayout(layout);
}

void cst_formwidget::addSingleWidget(QWidget* widget, int stretch, Qt::Alignment alignment)
{
    m_inner->addWidget(widget, stretch, alignment);
}

void cst_formwidget::addRowBreak()
{
    // The divider has no side margin, 2 px above and below, and alpha 128.
    m_inner->addWidget(new cst_horizdivider(0, 2, 2, 128, design::color_content_divider));
}

cst_toolbutton* cst_formwidget::addDetailContent(const QString& title, const QString& text,
                                                 const QString& buttontext, const QString& buttonicon)
{
    auto* t = new QLabel(title);
    t->setTextFormat(Qt::PlainText);
    t->setFont(dynamic_design::get_font(dyn_fontsize(3)));
    m_inner->addWidget(t, 0, Qt::AlignCenter);
    // This divider has margin 0 all round and alpha 96, fainter than the one from addRowBreak().
    m_inner->addWidget(new cst_horizdivider(0, 96, design::color_content_divider));

    auto* text_row = new QHBoxLayout();
    text_row->setContentsMargins(4, 4, 4, 4);
    auto* body = new QLabel(text);
    body->setTextFormat(Qt::PlainText);
    body->setFont(dynamic_design::get_font(dyn_fontsize(1)));
    body->setWordWrap(true);
    body->setAlignment(Qt::AlignJustify);
    text_row->addWidget(body);
    m_inner->addLayout(text_row);

    auto* button_row = new QHBoxLayout();
    button_row->setContentsMargins(5, 5, 5, 5);
    button_row->setSpacing(0);
    // Stretch 5 against the button's 3 pushes the button right, taking about three eighths of the
    // row.
    button_row->addStretch(5);
    auto* button = new cst_toolbutton(buttonicon, dyn_buttonsize(0), buttontext, false, false);
    button_row->addWidget(button, 3);
    m_inner->addLayout(button_row);

    m_inner->addWidget(new cst_horizdivider(0, 96, design::color_content_divider));
    // The button is returned so the caller can connect to its click; a second divider closes the
    // block.
    return button;
}

QBoxLayout* cst_formwidget::get_inner_layout() const
{
    return m_inner;
}

QBoxLayout* cst_formwidget::get_sub_layout() const
{
    return m_sub;
}
