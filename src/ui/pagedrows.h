#pragma once

#include <QList>
#include <QWidget>

class rowfiller;

// The box of a long list's rows, kept in pages of a few dozen rows. Rows are
// added to a page that is not shown yet; show_added() shows it in one step, so
// the layouts above lay out once per batch, not once per row. A list that is
// replaced is retired: hidden at once and deleted a page per turn of the event
// loop, so a rebuild never holds the GUI thread for the whole list.
class pagedrows : public QWidget
{
    Q_OBJECT
public:
    explicit pagedrows(QWidget* parent = nullptr);

    void add(QWidget* row);
    // shows the rows added since the last call
    void show_added();
    // the rows of type T, in the order they were added
    template <class T> QList<T*> rows() const { return findChildren<T*>(); }
    // shows and hides rows (shown[i] for rows[i]): hidden at once, shown a
    // page at a time (a row shown on its own in a shown box lays out every box
    // above it), the first pages at once and the rest in slices
    void set_shown(const QList<QWidget*>& rows, const QList<bool>& shown);
    // true while rows are still to be shown
    bool showing() const;
    // hides the box and deletes it piece by piece; the caller lets go of it
    void retire();

    static constexpr int page_rows = 10;

private:
    void delete_next_page();
    void show_group(int index);

    QWidget* m_page = nullptr;
    rowfiller* m_shower;
    QList<QList<QWidget*>> m_to_show; // rows to show, by page
    int m_in_page = 0;
};
