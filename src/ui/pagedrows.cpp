#include "pagedrows.h"

#include "ui/rowfiller.h"

#include <QTimer>
#include <QVBoxLayout>

namespace {

QVBoxLayout* tight_column(QWidget* w)
{
    auto* column = new QVBoxLayout(w);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

} // namespace

pagedrows::pagedrows(QWidget* parent)
    : QWidget(parent)
    , m_shower(new rowfiller(this))
{
    tight_column(this);
}

void pagedrows::add(QWidget* row)
{
    if (m_page && m_in_page == page_rows)
        show_added();
    if (!m_page) {
        m_page = new QWidget(this);
        m_page->hide();
        tight_column(m_page);
        layout()->addWidget(m_page);
        m_in_page = 0;
    }
    m_page->layout()->addWidget(row);
    ++m_in_page;
}

void pagedrows::show_added()
{
    // showing the page lays out and styles its rows now, within the caller's
    // batch; later rows go to a new page (a row added to a shown page would be
    // laid out on its own)
    if (m_page)
        m_page->show();
    m_page = nullptr;
}

void pagedrows::set_shown(const QList<QWidget*>& rows, const QList<bool>& shown)
{
    m_shower->stop();
    m_to_show.clear();
    QWidget* page = nullptr;
    for (int i = 0; i < rows.size(); ++i) {
        QWidget* row = rows.at(i);
        if (!shown.at(i)) {
            if (!row->isHidden())
                row->hide();
        } else if (row->isHidden()) {
            if (row->parentWidget() != page) {
                page = row->parentWidget();
                m_to_show.append(QList<QWidget*>());
            }
            m_to_show.last().append(row);
        }
    }
    m_shower->start(m_to_show.size(), [this](int i) { show_group(i); });
}

bool pagedrows::showing() const
{
    return !m_shower->done();
}

void pagedrows::show_group(int index)
{
    const QList<QWidget*>& rows = m_to_show.at(index);
    QWidget* page = rows.first()->parentWidget();
    const bool page_shown = !page->isHidden();
    if (page_shown)
        page->hide();
    for (QWidget* row : rows)
        row->show();
    if (page_shown)
        page->show();
}

void pagedrows::retire()
{
    m_shower->stop();
    hide();
    m_page = nullptr;
    // later: the call may come from a signal of one of the rows
    QTimer::singleShot(0, this, &pagedrows::delete_next_page);
}

void pagedrows::delete_next_page()
{
    const QList<QWidget*> pages = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (pages.isEmpty()) {
        deleteLater();
        return;
    }
    delete pages.last();
    QTimer::singleShot(0, this, &pagedrows::delete_next_page);
}
