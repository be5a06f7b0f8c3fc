#pragma once

#include <QList>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <functional>

class rowfiller;

// A column of pages placed by hand. Qt lays out every shown ancestor that has
// a layout, at once, whenever a widget is shown; with no layout here, showing a
// page lays out that page alone, and the layouts above follow once per turn of
// the event loop (on the posted layout request), not once per page.
class pagestack : public QWidget
{
public:
    explicit pagestack(QWidget* parent = nullptr);

    // a child page, hidden until show_page()
    void add_page(QWidget* page) { m_pages.append(page); }
    int pages() const { return m_pages.size(); }
    // places the page below the others at the stack's width, then shows it
    void show_page(QWidget* page);
    // Out of its list for good: shrunk to nothing, and its pages are not laid
    // out again (at a width of nothing, every row would be) while they go.
    void retire();

    QSize sizeHint() const override { return QSize(m_width, m_height); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void place();

    QVector<QPointer<QWidget>> m_pages;
    int m_height = 0;
    int m_width = 0;
    bool m_retired = false;
};

// The box of a long list's rows, kept in pages of a few rows and the pages in
// sections, so that a row or page added lays out its own page and section and
// the column of sections, never every row. The box places its sections by hand
// as well: a box layout would first lay the sections out in the box's old
// height, moving and resizing every one of them, whenever the list grows. Rows
// are added to a page that is not shown yet; show_added() shows it in one step,
// so the layouts above lay out once per batch, not once per row. A list that is
// replaced is retired: taken out of its parent's layout at once and deleted a
// page at a time over the following turns of the event loop, so a rebuild never
// holds the GUI thread for the whole list.
class pagedrows : public pagestack
{
    Q_OBJECT
public:
    explicit pagedrows(QWidget* parent = nullptr);

    void add(QWidget* row);
    // shows the rows added since the last call
    void show_added();
    // Lays the box and the layouts above it out now, up to the window, so
    // that the next paint shows the rows shown so far rather than an empty
    // list: each level asks its parent for a new layout while it is laid out
    // itself, one round per level.
    void lay_out_now();
    // the rows of type T, in the order they were added
    template <class T> QList<T*> rows() const
    {
        QList<T*> out;
        out.reserve(m_rows.size());
        for (const QPointer<QWidget>& w : m_rows) {
            if (T* row = qobject_cast<T*>(w.data()))
                out.append(row);
        }
        return out;
    }
    // shows and hides rows (shown[i] for rows[i]) a page at a time, in list
    // order: the first pages (the screenful) at once, the rest in slices, so
    // that a long list never holds the GUI thread; on_shown(i) is called for
    // every row that is or stays shown, just before it is
    void set_shown(const QList<QWidget*>& rows, const QList<bool>& shown,
                   std::function<void(int)> on_shown = nullptr);
    // true while rows are still to be shown
    bool showing() const;
    // takes the box out of sight and deletes it piece by piece; the caller
    // lets go of it
    void retire();

    static constexpr int page_rows = 10;
    static constexpr int section_pages = 20;

private:
    void delete_some();
    void show_group(int index);

    pagestack* m_section = nullptr;
    QWidget* m_page = nullptr;
    rowfiller* m_shower;
    QVector<QPointer<QWidget>> m_rows;
    // the change under way: the rows by page (indexes into the lists)
    QVector<QVector<int>> m_groups;
    QList<QWidget*> m_group_rows;
    QList<bool> m_group_shown;
    std::function<void(int)> m_on_shown;
    int m_in_page = 0;
};
