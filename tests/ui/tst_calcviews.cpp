// The header bar (buttons, ids, title row) and the calculator value row
// (caption, setters, input dialog, read-only rows, stripes).
#include "support/dialoganswerer.h"
#include "support/screenharness.h"
#include "ui/cst_toolbutton.h"
#include "ui/design.h"
#include "ui/views/calclistrow.h"
#include "ui/views/headerbar.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// a row of kind 0 (whole number) or 1 (decimal number)
std::unique_ptr<calclistrow> make_row(int kind, double value, double min, double max, int decimals,
                                      const QString& unit, bool alternate = false, bool enabled = true)
{
    if (kind == 0)
        return std::make_unique<calclistrow>(QStringLiteral("Row"), int(value), int(min), int(max), unit, alternate,
                                             enabled);
    return std::make_unique<calclistrow>(QStringLiteral("Row"), value, min, max, unit, decimals, alternate, enabled);
}

} // namespace

class tst_calcviews : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void header_bar_holds_five_buttons();
    void header_bar_top_row_data();
    void header_bar_top_row();
    void header_bar_reports_ids();
    void row_caption_data();
    void row_caption();
    void row_setter_rounds_caption_only();
    void row_dialog_data();
    void row_dialog();
    void disabled_row_is_read_only();
    void row_stripes();
};

void tst_calcviews::initTestCase()
{
    screenharness::apply_design();
}

// Ids 1 to 5 fill the bar. The sixth addButton returns nullptr, and the layout and child counts
// both stay at 5, so a refused button is not left behind as a child.
void tst_calcviews::header_bar_holds_five_buttons()
{
    headerbar bar(QStringLiteral("Tools"), nullptr);
    for (int i = 0; i < 5; ++i)
        QVERIFY(bar.addButton(QStringLiteral("B%1").arg(i), QStringLiteral("check"), i + 1));
    QCOMPARE(bar.addButton(QStringLiteral("sixth"), QStringLiteral("check"), 6), nullptr);
    QCOMPARE(bar.buttonRow()->layout()->count(), 5);
    QCOMPARE(bar.buttonRow()->findChildren<cst_toolbutton*>().size(), 5);
    // get_button_at looks up the id given to addButton. Id 6 was refused, so it returns nullptr.
    // Id 5 is the fifth button, captioned "B4" because the captions count from 0.
    QCOMPARE(bar.get_button_at(6), nullptr);
    // the image name becomes the icon of the resource
    QVERIFY(!bar.get_button_at(1)->icon().isNull());
    QCOMPARE(bar.get_button_at(5)->text(), QStringLiteral("B4"));
}

void tst_calcviews::header_bar_top_row_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("shown");
    // The top row shows only for a title with visible characters; an empty title and one of spaces
    // and a tab both leave it hidden.
    QTest::newRow("title") << "Calculators" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks") << "  \t " << false;
}

void tst_calcviews::header_bar_top_row()
{
    QFETCH(QString, title);
    QFETCH(bool, shown);
    // The bar has a shown parent so that isVisible reports real state: with the window never
    // shown, every child would report not visible.
    QWidget host;
    headerbar bar(title, &host);
    host.show();
    QCOMPARE(bar.topRow()->isVisible(), shown);
    QVERIFY(bar.buttonRow()->isVisible());
    // The content area starts hidden whatever the title; only showContent(true) below reveals it.
    QVERIFY(!bar.contentArea()->isVisible());

    // the title changes the label only, never the row's visibility
    bar.setTitle(QStringLiteral("Later"));
    QCOMPARE(bar.titleLabel()->text(), QStringLiteral("Later"));
    QCOMPARE(bar.topRow()->isVisible(), shown);
    // showTopRow(true) shows the row even in the "empty" and "blanks" cases, where the title at
    // construction kept it hidden.
    bar.showTopRow(true);
    QVERIFY(bar.topRow()->isVisible());
    bar.showContent(true);
    QVERIFY(bar.contentArea()->isVisible());
}

void tst_calcviews::header_bar_reports_ids()
{
    QWidget host;
    headerbar bar(QStringLiteral("Tools"), &host);
    cst_toolbutton* first = bar.addButton(QStringLiteral("first"), QStringLiteral("check"), 7);
    cst_toolbutton* second = bar.addButton(QStringLiteral("second"), QStringLiteral("close"), 3);
    cst_toolbutton* third = bar.addButton(QStringLiteral("third"), QStringLiteral("trash"), 7);
    // The host is sized and exposed before clicking, so the clicks land on laid-out, visible
    // buttons.
    host.resize(600, 200);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    QSignalSpy spy(&bar, &headerbar::button_released);
    // Clicking in reverse order (third, second, first) separates ids from positions: a signal
    // carrying positions counted from 0 would give 2, 1, 0 instead of 7, 3, 7.
    screenharness::click(third);
    screenharness::click(second);
    screenharness::click(first);
    QCOMPARE(spy.count(), 3);
    // the id given to addButton, not the position
    QCOMPARE(spy.at(0).at(0).toInt(), 7);
    QCOMPARE(spy.at(1).at(0).toInt(), 3);
    QCOMPARE(spy.at(2).at(0).toInt(), 7);
    // Two buttons share id 7, and get_button_at(7) returns the first one added, not the third.
    QCOMPARE(bar.get_button_at(7), first);
    QCOMPARE(bar.get_button_at(3), second);
}

void tst_calcviews::row_caption_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("caption");
    // Decimals set the digits after the point: 7.54 with 2 gives "7.54", and 30.0 with 0 gives
    // "30". An empty unit leaves no trailing space.
    QTest::newRow("decimal with unit") << 1 << 7.54 << 2 << "pH" << "7.54 pH";
    QTest::newRow("no decimals") << 1 << 30.0 << 0 << "ppm Cya" << "30 ppm Cya";
    QTest::newRow("decimal, no unit") << 1 << 7.54 << 2 << "" << "7.54";
    // -0.7335 at 2 decimals is shown as -0.73, keeping the sign.
    QTest::newRow("negative") << 1 << -0.7335 << 2 << "LSI" << "-0.73 LSI";
    // Whole rows take no decimals; make_row casts 20.0 to 20.
    QTest::newRow("whole with unit") << 0 << 20.0 << 0 << QStringLiteral("C\u00B0") << QStringLiteral("20 C\u00B0");
    QTest::newRow("whole, no unit") << 0 << 500.0 << 0 << "" << "500";
}

void tst_calcviews::row_caption()
{
    QFETCH(int, kind);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, unit);
    QFETCH(QString, caption);
    // Bounds of -1000 to 1000 hold every value in the table, so only the formatting is tested. The
    // caption is on the button, and the fixed name "Row" is on the label.
    auto row = make_row(kind, value, -1000, 1000, decimals, unit);
    QCOMPARE(row->kind(), kind);
    QCOMPARE(row->button()->text(), caption);
    QCOMPARE(row->label()->text(), QStringLiteral("Row"));
}

void tst_calcviews::row_setter_rounds_caption_only()
{
    auto row = make_row(1, 7.54, 6.4, 9.0, 2, QStringLiteral("pH"));
    QSignalSpy changed(row.get(), &calclistrow::value_changed);
    // With 2 decimals, 7.546 is shown as "7.55" but stored unrounded, so get_value_dbl still
    // returns 7.546.
    row->set_value_dbl(7.546);
    QCOMPARE(row->button()->text(), QStringLiteral("7.55 pH"));
    QCOMPARE(row->get_value_dbl(), 7.546);
    // the setters do not clamp: only the dialog holds the bounds
    row->set_value_dbl(12.0);
    // 12.0 lies above the row's maximum of 9.0, yet it is shown padded to 2 decimals.
    QCOMPARE(row->button()->text(), QStringLiteral("12.00 pH"));
    auto whole = make_row(0, 20, 1, 45, 0, QStringLiteral("ppm"));
    whole->set_value_int(99);
    QCOMPARE(whole->button()->text(), QStringLiteral("99 ppm"));
    // The spy watches only the first row: its two setter calls emitted no value_changed.
    QCOMPARE(changed.count(), 0);
}

void tst_calcviews::row_dialog_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<double>("entered");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("caption");
    // a pH row 6.40 to 9.00 with 2 decimals, a temperature row 1 to 45
    QTest::newRow("decimal accepted") << 1 << true << 7.2 << 7.2 << "7.20 pH";
    // An accepted entry outside the bounds is clamped: 12.0 is stored as 9.0, and 2.0 as 6.4.
    QTest::newRow("decimal above maximum") << 1 << true << 12.0 << 9.0 << "9.00 pH";
    QTest::newRow("decimal below minimum") << 1 << true << 2.0 << 6.4 << "6.40 pH";
    // Unlike the setter, the dialog rounds the stored value: 7.546 becomes 7.55.
    QTest::newRow("decimal rounded to the row's decimals") << 1 << true << 7.546 << 7.55 << "7.55 pH";
    // Cancelling keeps the value from construction, 7.54 here or 20 for the whole row.
    QTest::newRow("decimal cancelled") << 1 << false << 8.0 << 7.54 << "7.54 pH";
    QTest::newRow("whole accepted") << 0 << true << 30.0 << 30.0 << QStringLiteral("30 C\u00B0");
    QTest::newRow("whole above maximum") << 0 << true << 99.0 << 45.0 << QStringLiteral("45 C\u00B0");
    QTest::newRow("whole below minimum") << 0 << true << 0.0 << 1.0 << QStringLiteral("1 C\u00B0");
    QTest::newRow("whole cancelled") << 0 << false << 30.0 << 20.0 << QStringLiteral("20 C\u00B0");
}

void tst_calcviews::row_dialog()
{
    QFETCH(int, kind);
    QFETCH(bool, accept);
    QFETCH(double, entered);
    QFETCH(double, stored);
    QFETCH(QString, caption);
    // The starting values 7.54 and 20 are what the cancelled rows expect to find afterwards.
    auto row = kind == 1 ? make_row(1, 7.54, 6.4, 9.0, 2, QStringLiteral("pH"))
                         : make_row(0, 20, 1, 45, 0, QStringLiteral("C\u00B0"));
    row->resize(400, 40);
    row->show();
    QVERIFY(QTest::qWaitForWindowExposed(row.get()));
    QSignalSpy changed(row.get(), &calclistrow::value_changed);

    // The answer is scripted before the click that opens the dialog. It is an int for the whole
    // row and a double for the decimal row.
    dialoganswerer answerer;
    if (accept)
        answerer.input(kind == 1 ? QVariant(entered) : QVariant(int(entered)));
    else
        answerer.cancel_input();
    screenharness::click(row->button());
    QVERIFY(answerer.wait_answered());
    // The dialog is an input dialog with an empty title and the translated prompt text.
    QCOMPARE(answerer.last().kind, QStringLiteral("input"));
    QCOMPARE(answerer.last().title, QString());
    QCOMPARE(answerer.last().text, qtTrId("brivapp_dialog_enter_new_value"));

    // value_changed fires once per accepted entry, clamped or not, and never on cancel.
    QCOMPARE(changed.count(), accept ? 1 : 0);
    if (kind == 1)
        QCOMPARE(row->get_value_dbl(), stored);
    else
        QCOMPARE(row->get_value_int(), int(stored));
    QCOMPARE(row->button()->text(), caption);
}

void tst_calcviews::disabled_row_is_read_only()
{
    // The final false builds the row disabled; its range of 0 to 10000 would otherwise accept an
    // entry.
    auto row = make_row(1, 0.0, 0, 10000, 2, QStringLiteral("ppm HOCl-"), false, false);
    row->resize(400, 40);
    row->show();
    QVERIFY(QTest::qWaitForWindowExposed(row.get()));
    QSignalSpy changed(row.get(), &calclistrow::value_changed);
    dialoganswerer answerer; // nothing scripted: any dialog fails the test
    screenharness::click(row->button());
    // The short wait gives any dialog time to open before the answerer's count is read.
    QTest::qWait(100);
    QCOMPARE(answerer.count(), 0);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!row->button()->isEnabled());
    // drawn grey: the corner of the button as painted
    QCOMPARE(row->button()->grab().toImage().pixelColor(2, 2), design::color_btngrey);
    // The setters still update a disabled row: 0.8353 is shown as "0.84".
    row->set_value_dbl(0.8353);
    QCOMPARE(row->button()->text(), QStringLiteral("0.84 ppm HOCl-"));
}

void tst_calcviews::row_stripes()
{
    // The two rows differ only in the alternate flag, which picks the stripe colour the window
    // palette carries.
    auto alt = make_row(1, 1, 0, 2, 2, QString(), true);
    auto plain = make_row(1, 1, 0, 2, 2, QString(), false);
    QVERIFY(alt->autoFillBackground());
    QCOMPARE(alt->palette().color(QPalette::Window), design::color_datalist_row_bg_alt);
    QCOMPARE(plain->palette().color(QPalette::Window), design::color_datalist_row_bg);
}

QTEST_MAIN(tst_calcviews)
#include "tst_calcviews.moc"
