// The box of a long list's rows: rows already shown are not laid out again
// while later pages are added or a search shows and hides rows elsewhere, the
// rows stack without gaps or overlap, a search reaches every row, and a
// retired box leaves its parent's layout at once and goes piece by piece.
#include "ui/pagedrows.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// a row 30 pixels high that may be squeezed, as a row of labels may, and
// counts the times it was resized
class countedrow : public QWidget
{
    Q_OBJECT
public:
    QSize sizeHint() const override { return QSize(100, 30); }
    QSize minimumSizeHint() const override { return QSize(10, 10); }
    int resizes = 0;

protected:
    void resizeEvent(QResizeEvent*) override { ++resizes; }
};

// counts the moves and resizes of the widgets it watches
class geometrywatch : public QObject
{
public:
    int changes = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Move || e->type() == QEvent::Resize)
            ++changes;
        return false;
    }
};

// a shown scroll area whose content holds a caption and the box
struct rig
{
    QScrollArea area;
    QWidget* content = new QWidget();
    QVBoxLayout* column = new QVBoxLayout(content);
    pagedrows* box = new pagedrows();
    QList<countedrow*> rows;

    rig()
    {
        column->addWidget(new QWidget());
        column->addWidget(box);
        column->addStretch(1);
        area.setWidgetResizable(true);
        area.setWidget(content);
        area.resize(400, 300);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
    }
    // adds rows in batches of `batch`, letting events run after each
    void add(int count, int batch)
    {
        for (int i = 0; i < count; ++i) {
            auto* row = new countedrow();
            rows << row;
            box->add(row);
            if ((i + 1) % batch == 0) {
                box->show_added();
                QCoreApplication::processEvents();
            }
        }
        box->show_added();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // the shown rows in box coordinates follow one another exactly
    bool stacked() const
    {
        int y = -1;
        for (countedrow* row : rows) {
            if (!row->isVisible())
                continue;
            const QRect r(row->mapTo(box, QPoint(0, 0)), row->size());
            if ((y >= 0 && r.top() != y) || r.width() != box->width())
                return false;
            y = r.bottom() + 1;
        }
        return true;
    }
};

} // namespace

class tst_pagedrows : public QObject
{
    Q_OBJECT
private slots:
    void rows_shown_are_not_laid_out_again_data();
    void rows_shown_are_not_laid_out_again();
    void search_reaches_every_row_in_slices();
    void retired_box_leaves_at_once();
    void retired_stack_lays_out_no_row();
};

void tst_pagedrows::rows_shown_are_not_laid_out_again_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("batch");
    QTest::newRow("a page at a time") << 400 << pagedrows::page_rows;
    QTest::newRow("odd batches") << 737 << 23;
}

// Each row is laid out when its page is shown; pages and sections added later
// must not lay out the rows before them again, nor move or resize the pages
// and sections before them (either made every row of a long list dearer the
// longer the list was).
void tst_pagedrows::rows_shown_are_not_laid_out_again()
{
    QFETCH(int, count);
    QFETCH(int, batch);
    rig r;
    // two whole sections and a part of a third
    r.add(2 * pagedrows::section_pages * pagedrows::page_rows + 3 * pagedrows::page_rows, pagedrows::page_rows);
    QTRY_VERIFY(r.rows.last()->isVisible());
    QTRY_COMPARE(r.rows.first()->width(), r.box->width());
    QTRY_VERIFY(r.stacked());
    const QList<countedrow*> first = r.rows;
    // the pages and sections of the two whole sections
    geometrywatch watch;
    QSet<QWidget*> holders;
    for (int i = 0; i < 2 * pagedrows::section_pages * pagedrows::page_rows; ++i)
        holders << first.at(i)->parentWidget() << first.at(i)->parentWidget()->parentWidget();
    QCOMPARE(holders.size(), 2 + 2 * pagedrows::section_pages);
    for (QWidget* w : qAsConst(holders))
        w->installEventFilter(&watch);
    for (countedrow* row : first)
        row->resizes = 0;

    r.add(count, batch);
    QTRY_VERIFY(r.rows.last()->isVisible());
    for (countedrow* row : first)
        QCOMPARE(row->resizes, 0);
    QCOMPARE(watch.changes, 0);
    QCOMPARE(r.box->rows<countedrow>(), r.rows);
    QTRY_VERIFY(r.stacked());
    QTRY_COMPARE(r.box->height(), 30 * r.rows.size());
}

// A search hides and shows rows all through the list: the first pages at
// once, the rest in later turns; in the end every row follows it and the
// shown rows stack again, each told once that it stays shown.
void tst_pagedrows::search_reaches_every_row_in_slices()
{
    rig r;
    r.add(3000, 50);
    QList<QWidget*> widgets;
    QList<bool> shown;
    for (int i = 0; i < r.rows.size(); ++i) {
        widgets << r.rows.at(i);
        shown << (i % 3 == 0);
    }
    QVector<int> told(r.rows.size());
    r.box->set_shown(widgets, shown, [&told](int i) { ++told[i]; });
    QVERIFY(r.rows.at(1)->isHidden()); // the screenful at once
    QTRY_VERIFY(!r.box->showing());
    for (int i = 0; i < r.rows.size(); ++i) {
        QCOMPARE(r.rows.at(i)->isHidden(), i % 3 != 0);
        QCOMPARE(told.at(i), i % 3 == 0 ? 1 : 0);
    }
    QTRY_VERIFY(r.stacked());
    QTRY_COMPARE(r.box->height(), 30 * 1000);

    // and back: every row shown again
    for (bool& s : shown)
        s = true;
    r.box->set_shown(widgets, shown);
    QTRY_VERIFY(!r.box->showing());
    for (countedrow* row : r.rows)
        QVERIFY(!row->isHidden());
    QTRY_COMPARE(r.box->height(), 30 * 3000);
}

// A retired box is out of its parent's layout and drawn nowhere at once; its
// rows are deleted over the following turns, the box last.
void tst_pagedrows::retired_box_leaves_at_once()
{
    rig r;
    r.add(1000, 100);
    QPointer<pagedrows> box = r.box;
    QPointer<countedrow> last = r.rows.last();
    box->retire();
    QCOMPARE(r.column->indexOf(box), -1);
    QVERIFY(box->geometry().isEmpty());
    QVERIFY(box->rows<countedrow>().isEmpty());
    QTRY_VERIFY(last.isNull());
    QTRY_VERIFY(box.isNull());
}

// A stack of pages taken out of its list shrinks to nothing without laying
// out a single row again, also when its pages are hidden while it goes.
void tst_pagedrows::retired_stack_lays_out_no_row()
{
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* stack = new pagestack();
    column->addWidget(stack);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<countedrow*> rows;
    QList<QWidget*> pages;
    for (int p = 0; p < 5; ++p) {
        auto* page = new QWidget(stack);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        page->hide();
        stack->add_page(page);
        for (int i = 0; i < 10; ++i) {
            rows << new countedrow();
            layout->addWidget(rows.last());
        }
        stack->show_page(page);
        pages << page;
    }
    QTRY_COMPARE(rows.last()->width(), stack->width());
    for (countedrow* row : rows)
        row->resizes = 0;

    column->removeWidget(stack);
    stack->retire();
    QVERIFY(stack->geometry().isEmpty());
    pages.first()->hide();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    for (countedrow* row : rows)
        QCOMPARE(row->resizes, 0);
}

QTEST_MAIN(tst_pagedrows)
#include "tst_pagedrows.moc"
