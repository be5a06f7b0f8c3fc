/*
 * Builds a screen's top banner from three stacked rows in a zero-margin vertical layout: a title
 * row, a button row and a content area that starts hidden. Each button made by addButton carries
 * its id twice, as a "btnid" property that get_button_at reads back and in its release connection,
 * which re-emits the id as button_released. The add*Item methods only append to one row's layout,
 * so they can be called in any order once the bar is built.
 */
#include "headerbar.h"

#include "ui/cst_toolbutton.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

namespace {

// A plain QWidget does not paint its background, so auto-fill is needed for the toolbar colour set
// as the window brush to show.
void fill_with_toolbar_colour(QWidget* w)
{
    QPalette pal = design::basePalette();
    pal.setBrush(QPalette::Window, design::color_toolbar_bg);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

} // namespace

headerbar::headerbar(const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_title(title)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    fill_with_toolbar_colour(this);

    m_title_label = new QLabel(title);
    m_title_label->setTextFormat(Qt::PlainText);
    m_title_label->setFont(dynamic_design::get_font(dyn_fontsize(4)));
    m_title_label->setAlignment(Qt::AlignCenter);

    m_toprow = new QWidget();
    m_toprow_layout = new QHBoxLayout(m_toprow);
    m_toprow_layout->setContentsMargins(6, 0, 6, 0);
    m_toprow_layout->setSpacing(6);
    m_toprow_layout->addWidget(m_title_label, 3, Qt::AlignHCenter | Qt::AlignTop | Qt::AlignVCenter);

    m_btnrow = new QWidget();
    m_btnrow_layout = new QHBoxLayout(m_btnrow);
    m_btnrow_layout->setContentsMargins(6, 6, 6, 6);
    m_btnrow_layout->setSpacing(6);

    m_content = new QWidget();
    fill_with_toolbar_colour(m_content);
    m_content_layout = new QVBoxLayout(m_content);
    m_content_layout->setContentsMargins(0, 0, 0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_toprow);
    layout->addWidget(m_btnrow);
    layout->addWidget(m_content);
    m_content->hide();

    // A title that is empty after trimming, such as "  ", hides the whole top row, so the bar
    // starts with its buttons.
    if (title.trimmed().isEmpty())
        m_toprow->hide();
}

cst_toolbutton* headerbar::addButton(const QString& text, const QString& image, int id)
{
    // Only buttons made here count towards the limit; widgets added with addSubItem share the row
    // without counting.
    if (m_buttons.size() >= max_buttons)
        return nullptr;
    // The image name becomes a resource path: "back" gives ":/images/back.png".
    auto* button = new cst_toolbutton(QStringLiteral(":/images/") + image + QStringLiteral(".png"),
                                      dyn_btn_s, text, true, true);
    // Every button gets a stretch of 1, so the buttons share the row's width equally.
    m_btnrow_layout->addWidget(button, 1);
    m_buttons.append(button);
    button->setProperty("btnid", QVariant(int(id)));
    // The button is the connection's context, so the connection ends with the button; the direct
    // connection emits button_released within the release call itself.
    connect(button, &cst_toolbutton::released, button, [this, id] { emit button_released(id); },
            Qt::DirectConnection);
    return button;
}

void headerbar::addTopItem(QWidget* widget, int stretch, Qt::Alignment alignment)
{
    m_toprow_layout->addWidget(widget, stretch, alignment);
}

void headerbar::addSubItem(QWidget* widget, int stretch, Qt::Alignment alignment)
{
    m_btnrow_layout->addWidget(widget, stretch, alignment);
}

void headerbar::addContentItem(QWidget* widget, int stretch, Qt::Alignment alignment)
{
    m_content_layout->addWidget(widget, stretch, alignment);
}

void headerbar::addContentLayout(QBoxLayout* layout, int stretch)
{
    m_content_layout->addLayout(layout, stretch);
}

void headerbar::setTitle(const QString& title)
{
    m_title = title;
    m_title_label->setText(title);
}

void headerbar::showButtons(bool show)
{
    m_btnrow->setVisible(show);
}

void headerbar::showTopRow(bool show)
{
    m_toprow->setVisible(show);
}

void headerbar::showContent(bool show)
{
    m_content->setVisible(show);
}

cst_toolbutton* headerbar::get_button_at(int id) const
{
    // A linear scan in order of adding, so with duplicate ids the earlier button is returned.
    for (cst_toolbutton* b : m_buttons) {
        if (b->property("btnid").toInt() == id)
            return b;
    }
    return nullptr;
}
