#include "pagedrows.h"

#include "ui/rowfiller.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QVBoxLayout* tight_column(QWidget* w)
{
    auto* column = new QVBoxLayout(w);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

// removes the widget from whichever layout of its parent holds it
bool take_out(QLayout* layout, QWidget* widget)
{
    if (!layout)
        return false;
    if (layout->indexOf(widget) >= 0) {
        layout->removeWidget(widget);
        return true;
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (take_out(layout->itemAt(i)->layout(), widget))
            return true;
    }
    return false;
}

// time given to each turn of deleting a retired box
constexpr int delete_slice_ms = 8;

} // namespace

pagestack::pagestack(QWidget* parent)
    : QWidget(parent)
{
    // a stack that grows repaints only what it gained
    setAttribute(Qt::WA_StaticContents);
}

void pagestack::show_page(QWidget* page)
{
    const int w = width() > 0 ? width() : (parentWidget() ? parentWidget()->width() : 0);
    if (w > 0)
        page->setGeometry(0, m_height, w, page->sizeHint().height());
    page->show();
    place();
}

bool pagestack::event(QEvent* e)
{
    // a page whose rows were shown or hidden asks for a new layout
    if (e->type() == QEvent::LayoutRequest)
        place();
    return QWidget::event(e);
}

void pagestack::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    place();
}

void pagestack::retire()
{
    m_retired = true;
    setGeometry(QRect());
}

void pagestack::place()
{
    if (m_retired)
        return;
    int y = 0;
    int widest = 0;
    for (const QPointer<QWidget>& page : qAsConst(m_pages)) {
        // a retired list deletes its pages one by one
        if (!page || page->isHidden())
            continue;
        const QSize hint = page->sizeHint();
        const QRect r(0, y, width(), hint.height());
        if (page->geometry() != r)
            page->setGeometry(r);
        y += hint.height();
        widest = std::max(widest, hint.width());
    }
    if (y != m_height || widest != m_width) {
        m_height = y;
        m_width = widest;
        updateGeometry();
    }
}

pagedrows::pagedrows(QWidget* parent)
    : pagestack(parent)
    , m_shower(new rowfiller(this))
{
}

void pagedrows::add(QWidget* row)
{
    if (m_page && m_in_page == page_rows)
        show_added();
    if (!m_page) {
        if (!m_section || m_section->pages() == section_pages) {
            m_section = new pagestack(this);
            add_page(m_section);
            // shown now: rows of a box that is already on screen are visible
            // as soon as their page is
            show_page(m_section);
        }
        m_page = new QWidget(m_section);
        m_page->hide();
        tight_column(m_page);
        m_section->add_page(m_page);
        m_in_page = 0;
    }
    m_page->layout()->addWidget(row);
    m_rows.append(row);
    ++m_in_page;
}

void pagedrows::show_added()
{
    // showing the page lays out and styles its rows now, within the caller's
    // batch; later rows go to a new page (a row added to a shown page would be
    // laid out on its own)
    // the page is laid out at the width it keeps: its rows are laid out once
    if (m_page)
        m_section->show_page(m_page);
    m_page = nullptr;
}

void pagedrows::lay_out_now()
{
    for (QWidget* w = this; w; w = w->parentWidget())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void pagedrows::set_shown(const QList<QWidget*>& rows, const QList<bool>& shown, std::function<void(int)> on_shown)
{
    m_shower->stop();
    m_groups.clear();
    m_group_rows = rows;
    m_group_shown = shown;
    m_on_shown = std::move(on_shown);
    QWidget* page = nullptr;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i)->parentWidget() != page) {
            page = rows.at(i)->parentWidget();
            m_groups.append(QVector<int>());
        }
        m_groups.last().append(i);
    }
    m_shower->start(m_groups.size(), [this](int i) { show_group(i); });
}

bool pagedrows::showing() const
{
    return !m_shower->done();
}

void pagedrows::show_group(int index)
{
    // A row shown or hidden in a shown page lays out the page each time: the
    // page is hidden while its rows change and shown again once.
    const QVector<int>& group = m_groups.at(index);
    QWidget* page = m_group_rows.at(group.first())->parentWidget();
    bool changes = false;
    for (int i : group)
        changes = changes || m_group_rows.at(i)->isHidden() == m_group_shown.at(i);
    const bool page_shown = changes && !page->isHidden();
    if (page_shown)
        page->hide();
    for (int i : group) {
        QWidget* row = m_group_rows.at(i);
        if (m_group_shown.at(i)) {
            if (m_on_shown)
                m_on_shown(i);
            if (row->isHidden())
                row->show();
        } else if (!row->isHidden()) {
            row->hide();
        }
    }
    if (page_shown)
        page->show();
}

void pagedrows::retire()
{
    m_shower->stop();
    m_on_shown = nullptr;
    m_page = nullptr;
    m_section = nullptr;
    m_rows.clear();
    // Hiding the box would visit every row at once. Out of the parent's layout
    // and shrunk to nothing, it is neither laid out nor painted, and its pages
    // go one by one.
    if (parentWidget())
        take_out(parentWidget()->layout(), this);
    // shrunk to nothing; sections that shrink as their pages go are not
    // placed again
    pagestack::retire();
    // later: the call may come from a signal of one of the rows
    QTimer::singleShot(0, this, &pagedrows::delete_some);
}

void pagedrows::delete_some()
{
    QElapsedTimer t;
    t.start();
    do {
        const QList<QWidget*> sections = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        if (sections.isEmpty()) {
            deleteLater();
            return;
        }
        // The sections are hidden first, one at a time: showing or hiding the
        // screen would visit every row they still hold, and hiding one is much
        // quicker than deleting it (the box is drawn nowhere, so nothing is
        // painted again).
        const auto shown = std::find_if(sections.begin(), sections.end(), [](QWidget* w) { return !w->isHidden(); });
        if (shown != sections.end()) {
            (*shown)->hide();
            continue;
        }
        QWidget* section = sections.last();
        const QList<QWidget*> pages = section->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        if (pages.isEmpty())
            delete section;
        else
            delete pages.last();
    } while (t.elapsed() < delete_slice_ms);
    QTimer::singleShot(0, this, &pagedrows::delete_some);
}
