// The custom widgets and widget makers: style sheets, text positions, input
// behaviour, form boxes and rows, tab bar and busy box.
#include "singlepane.h"
#include "support/logcapture.h"
#include "support/screenharness.h"
#include "ui/cst_busybox.h"
#include "ui/cst_combobox.h"
#include "ui/cst_dblspinbox.h"
#include "ui/cst_dynamicrow.h"
#include "ui/cst_formwidget.h"
#include "ui/cst_horizdivider.h"
#include "ui/cst_iconlabel.h"
#include "ui/cst_lineedit.h"
#include "ui/cst_captionlabel.h"
#include "ui/cst_tabbar.h"
#include "ui/cst_tabbar_tab.h"
#include "ui/cst_textedit.h"
#include "ui/cst_toolbutton.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"
#include "ui/fragmentcontroller.h"
#include "ui/uifragment.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QToolButton>
#include <QClipboard>
#include <QtTest>

namespace {

// Each value selects one row of style_sheets_data and one widget built by make(); toolbutton is
// also what any unlisted int gets, through make()'s default branch.
enum sheet_kind { le_required, le_optional, spinbox, textedit, combobox, iconbutton, checkbox, toolbutton };

// Returns a new widget with no parent, so the caller owns it; style_sheets holds it in a
// QScopedPointer. Kinds outside the enum fall through to the tool button.
QWidget* make(int kind)
{
    switch (kind) {
    // The two line edits differ only in the second argument; the expected sheets show that it
    // changes only the border colour, #2e3c79 here against #33417e for the optional one.
    case le_required: return new cst_lineedit("Surname", true, "", 32, false);
    case le_optional: return new cst_lineedit("Street", false, "", 32, false);
    case spinbox: return new cst_dblspinbox(0, 100, 0, 1, false, "", "", "");
    case textedit: return new cst_textedit("Notes", "", 250);
    case combobox: return new cst_combobox();
    // The last false matches the style_sheets check, which expects no graphics effect on this
    // button; makers() passes true and expects one.
    case iconbutton: return dynamic_design::mkIconButton(dyn_buttonsize(1), "save", false);
    case checkbox: return dynamic_design::mkCheckBox("Share", dyn_fontsize(2));
    // The trailing false, against true in tool_button_colours, goes with the absence of a shadow
    // that style_sheets expects for this kind.
    default: return new cst_toolbutton("", dyn_buttonsize(0), "Go", false, false);
    }
}

// Returns -1 when w is not a direct item of the layout, so a comparison against a real stretch
// fails instead of reading a stretch at index -1. For example, a widget left in a nested layout
// gives -1, not 0.
int stretch_in(QBoxLayout* layout, QWidget* w)
{
    const int i = layout->indexOf(w);
    return i < 0 ? -1 : layout->stretch(i);
}

} // namespace

// QtTest runs the private slots in declaration order; a slot ending in _data is not a test of its
// own but fills the rows for the slot of the same name.
class tst_widgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void style_sheets_data();
    void style_sheets();
    void tool_button_colours();
    void text_position_table_data();
    void text_position_table();
    void text_position_follows_controller();
    void line_edit_limits();
    void line_edit_stored_text_data();
    void line_edit_stored_text();
    void line_edit_escape_data();
    void line_edit_escape();
    void line_edit_hints();
    void text_edit_bound();
    void spin_box();
    void combo_box();
    void form_box_dual_pane();
    void form_box_single_pane();
    void dynamic_row_stretches();
    void tab_bar();
    void caption_column();
    void colours_survive_a_move_in_the_window();
    void busy_box();
    void makers();

private:
    screenharness* m_harness = nullptr;
};

// Runs once before the first test, so every later test starts with the design already applied,
// even those that build no harness.
void tst_widgets::initTestCase()
{
    screenharness::apply_design();
}

// The sheets are compared as exact strings, so any change of spacing breaks a row; note that some
// expected sheets end in a trailing space and others do not.
void tst_widgets::style_sheets_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("line edit, required")
        << int(le_required)
        << "QLineEdit { background-color: #384683; border-style: solid; border-radius: 0px; border-color: #2e3c79; "
           "border-width: 1px; } QLineEdit:hover { background-color: #49639b; border-color: #2e3c79; } "
           "QLineEdit:disabled { background-color: #a2a2a2; }";
    QTest::newRow("line edit, optional")
        << int(le_optional)
        << "QLineEdit { background-color: #384683; border-style: solid; border-radius: 0px; border-color: #33417e; "
           "border-width: 1px; } QLineEdit:hover { background-color: #49639b; border-color: #33417e; } "
           "QLineEdit:disabled { background-color: #a2a2a2; }";
    QTest::newRow("spin box")
        << int(spinbox)
        << "QDoubleSpinBox { background-color: #384683; border-style: solid; border-width: 1px; border-radius: 0px; "
           "border-color: #33417e; padding: 4px; } QDoubleSpinBox:hover { background-color: #49639b; } "
           "QDoubleSpinBox:disabled { background-color: #a2a2a2; } QDoubleSpinBox::up-button { subcontrol-origin: "
           "border; subcontrol-position: top right; width: 18px; border-style: none; } QDoubleSpinBox::down-button { "
           "subcontrol-origin: border; subcontrol-position: bottom right; width: 18px; border-style: none; } "
           "QDoubleSpinBox::up-arrow { width: 24px; height: 24px; image: url(:/images/spin_up.png); } "
           "QDoubleSpinBox::down-arrow { width: 24px; height: 24px; image: url(:/images/spin_down.png); } ";
    QTest::newRow("text edit")
        << int(textedit)
        << "QPlainTextEdit { background-color: #384683; border-color: #33417e; border-style: solid; border-radius: "
           "0px; border-width: 1px; } QPlainTextEdit:hover { background-color: #49639b; }";
    QTest::newRow("combo box")
        << int(combobox)
        << "QComboBox { background-color: #384683; border-style: solid; border-radius: 0px; border-width: 1px; "
           "border-color: #33417e; } QComboBox:hover { background-color: #49639b; } QComboBox:disabled { "
           "background-color: #4c5a66; } QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top "
           "right; width: 16px; border-left-width: 1px; border-left-color: white; border-left-style: solid; "
           "border-radius: 0px; padding-left: 2px; } QComboBox::down-arrow { width: 16px; height: 16px; image: "
           "url(:/images/sort_descending.png); }";
    QTest::newRow("icon button")
        << int(iconbutton)
        << "QPushButton { background-color: #39538b; border-style: none; padding: 5px; } QPushButton:hover { "
           "background-color: #49639b; } QPushButton:disabled { background-color: #4c5a66; color: #a8aec4; } ";
    QTest::newRow("check box")
        << int(checkbox)
        << "QCheckBox::indicator { width: 34px; height: 34px; color: red; } QCheckBox::text { color: white; } "
           "QCheckBox::indicator { border: 2px solid #cdd2ec; background-color: transparent; } "
           "QCheckBox::indicator:disabled { border-color: #a8aec4; } QCheckBox::indicator:checked { "
           "image:url(:/images/check_teal.png); } QCheckBox { spacing: 8px; border: 0px; padding: 4px; margin: 4px; } ";
    QTest::newRow("tool button")
        << int(toolbutton)
        << "QToolButton { background-color: #ff39538b; border-style: none; padding: 5px; } QToolButton:hover { "
           "background-color: #ff49639b; border-style: none; } QToolButton:disabled { background-color: #804c5a66; "
           "border-style: none; color: #a8aec4; }";
}

// Each row builds one widget, compares its whole sheet, then checks the drop shadow.
void tst_widgets::style_sheets()
{
    QFETCH(int, kind);
    QFETCH(QString, sheet);
    QScopedPointer<QWidget> w(make(kind));
    QCOMPARE(w->styleSheet(), sheet);
    // every input widget and the tool button cast the container shadow; check boxes none
    auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(w->graphicsEffect());
    // Going by this expression, a shadow is expected for both line edits, the spin box, the text
    // edit and the combo box, and none for the check box, icon button and tool button.
    QCOMPARE(shadow != nullptr, kind != checkbox && kind != iconbutton && kind != toolbutton);
    // The colour is checked only when a shadow exists, since the other kinds have no effect to
    // read.
    if (shadow)
        QCOMPARE(shadow->color(), design::color_container_dropshadow);
}

// The red and normal sheets must switch both ways: turning red off has to give back exactly the
// sheet the button had when built.
void tst_widgets::tool_button_colours()
{
    cst_toolbutton b("", dyn_buttonsize(0), "Delete", false, false);
    const QString normal = b.styleSheet();
    b.setRedButton(true);
    QCOMPARE(b.styleSheet(), QString("QToolButton { background-color: #ff9b5343; border-style: none; padding: 5px; } "
                                     "QToolButton:hover { background-color: #ffbb3333; border-style: none; } "
                                     "QToolButton:disabled { background-color: #ff7b2323; border-style: none; "
                                     "color: #a8aec4; }"));
    b.setRedButton(false);
    QCOMPARE(b.styleSheet(), normal);
    QVERIFY(normal.contains("#ff39538b") && normal.contains("#ff49639b") && normal.contains("#804c5a66"));
    // the meta-object call without an argument means red
    QVERIFY(QMetaObject::invokeMethod(&b, "setRedButton"));
    QVERIFY(b.styleSheet().contains("#ff9b5343"));

    // an unknown size sets the invalid icon size: the style's own size applies, no scaling
    cst_toolbutton unknown("", dyn_buttonsize(7), "x", false, true);
    QCOMPARE(unknown.iconSize(), QToolButton().iconSize());
    QVERIFY(unknown.graphicsEffect());
    QCOMPARE(unknown.sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    // The constructor taking a QSize and an icon path is expected to give an Expanding width
    // policy, where the one taking a dyn_buttonsize gave Minimum.
    cst_toolbutton wide(":/images/more.png", QSize(20, 20), "x");
    QCOMPARE(wide.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QVERIFY(!wide.icon().isNull());
}

// Columns: the view value, the orientation (0 unmeasured, 1 portrait, 2 landscape, as the row
// names show) and whether the text goes below the icon. By the rows, 20 never puts it below, 10
// and 30 only in portrait, and 0 always.
void tst_widgets::text_position_table_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("below");
    QTest::newRow("20 portrait") << 20 << 1 << false;
    QTest::newRow("20 unmeasured") << 20 << 0 << false;
    QTest::newRow("10 portrait") << 10 << 1 << true;
    QTest::newRow("10 landscape") << 10 << 2 << false;
    QTest::newRow("30 portrait") << 30 << 1 << true;
    QTest::newRow("30 landscape") << 30 << 2 << false;
    QTest::newRow("30 unmeasured") << 30 << 0 << false;
    QTest::newRow("no controller") << 0 << 1 << true;
}

// text_below_icon is static, so the whole table is checked without building a widget.
void tst_widgets::text_position_table()
{
    QFETCH(int, view);
    QFETCH(int, orientation);
    QFETCH(bool, below);
    QCOMPARE(cst_toolbutton::text_below_icon(view, orientation), below);
}

// The first block builds the buttons under a live harness and expects text beside the icon; the
// harness is destroyed at the brace before the single-pane part starts.
void tst_widgets::text_position_follows_controller()
{
    {
        screenharness h;
        QVERIFY(h.ready());
        cst_toolbutton desk("", dyn_buttonsize(1), "Save", true, true);
        QCOMPARE(desk.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    }
    // Both buttons below are built after sp exists, so they start with its portrait layout.
    singlepane sp; // portrait
    // The fourth argument true makes this button follow later announcements; the one built with
    // false keeps the style it got at construction.
    cst_toolbutton follows("", dyn_buttonsize(1), "Save", true, true);
    cst_toolbutton fixed("", dyn_buttonsize(1), "Save", false, true);
    QCOMPARE(follows.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(fixed.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // After the landscape announcement only the following button changes; the fixed one stays
    // under the icon, and the return to portrait reverts the following one.
    sp.announce(fragmentcontroller::om_landscape);
    QCOMPARE(follows.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(fixed.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    sp.announce(fragmentcontroller::om_portrait);
    QCOMPARE(follows.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
}

// A max length of 0 writes one log line and sets no limit: all 100 typed characters are kept.
void tst_widgets::line_edit_limits()
{
    const QString long_text(100, 'x');
    {
        // The capture lives only in this block, so its count covers just the unlimited edit.
        logcapture log(false);
        cst_lineedit unlimited("Name", false, "", 0, false);
        QCOMPARE(log.count("setting maxlength 0 on cst_lineedit"), 1);
        QTest::keyClicks(&unlimited, long_text);
        QCOMPARE(unlimited.getText(), long_text);
    }
    // With a limit of 5, typing eight characters keeps the first five.
    cst_lineedit limited("Name", true, "", 5, false);
    QTest::keyClicks(&limited, "abcdefgh");
    QCOMPARE(limited.text(), QString("abcde"));
    QVERIFY(limited.is_required());

    logcapture log(false);
    // The attribute form passes a length of 2 and the mask "9999": the mask decides, so "123456"
    // becomes "1234", and no max-length-0 message is written for it.
    cst_lineedit masked("Zip", "", cst_lineedit_attr(false, 2, "9999", false, 0));
    QCOMPARE(log.count("setting maxlength 0 on cst_lineedit"), 0);
    masked.setText("123456");
    QCOMPARE(masked.text(), QString("1234")); // the mask wins over the length
    QCOMPARE(masked.attrs().inputmask, QString("9999"));
}

void tst_widgets::line_edit_stored_text_data()
{
    // Each row clears the stored text a different way before typing, so both paths must restore
    // the limit.
    QTest::addColumn<bool>("escape"); // the stored text goes by Escape, else by typing over it
    QTest::newRow("typed over") << false;
    QTest::newRow("cleared by Escape") << true;
}

// A text the program sets is shown whole, whatever the limit; the limit holds
// for typing behind it and again once the text is replaced.
void tst_widgets::line_edit_stored_text()
{
    // The stored text is 17 characters, well over the limit of 5.
    QFETCH(bool, escape);
    const QString stored("Chlorine granules");
    cst_lineedit e("Name", false, stored, 5, true);
    QCOMPARE(e.text(), stored);
    // Typing at the end changes nothing, since the limit now equals the length of the text shown.
    QTest::keyClicks(&e, "xyz");
    QCOMPARE(e.text(), stored);
    e.setText("pool water treatment");
    QCOMPARE(e.text(), QString("pool water treatment"));
    // The last constructor argument true makes Escape clear the field, as line_edit_escape checks.
    if (escape) {
        QTest::keyClick(&e, Qt::Key_Escape);
        QCOMPARE(e.text(), QString());
    } else {
        e.selectAll();
    }
    // Once the text is typed rather than set, the limit of 5 holds again: "abcdefgh" keeps
    // "abcde".
    QTest::keyClicks(&e, "abcdefgh");
    QCOMPARE(e.text(), QString("abcde"));
    QCOMPARE(e.maxLength(), 5);
    // the limit follows each stored text
    e.setText(stored);
    // The limit grows to the stored length (17 here) and drops back to 5 for a text of 2, so it
    // behaves like the larger of the two.
    QCOMPARE(e.maxLength(), int(stored.size()));
    e.setText("ab");
    QCOMPARE(e.maxLength(), 5);
}

void tst_widgets::line_edit_escape_data()
{
    // Columns: the clear-on-Escape flag, the expected text after Escape and the expected signal
    // order.
    QTest::addColumn<bool>("clear");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("events");
    // When clearing, textEdited with an empty text comes before escape_pressed; when keeping, only
    // escape_pressed is seen and "pool" stays.
    QTest::newRow("clear on escape") << true << "" << QStringList{"edited:", "escape"};
    QTest::newRow("keep") << false << "pool" << QStringList{"escape"};
}

void tst_widgets::line_edit_escape()
{
    QFETCH(bool, clear);
    QFETCH(QString, after);
    QFETCH(QStringList, events);
    cst_lineedit e("Name", false, "pool", 32, clear);
    QStringList seen;
    // Both lambdas append to the same list, so the list records the order in which the two signals
    // arrive.
    connect(&e, &QLineEdit::textEdited, this, [&seen](const QString& t) { seen << "edited:" + t; });
    connect(&e, &cst_lineedit::escape_pressed, this, [&seen] { seen << "escape"; });
    QTest::keyClick(&e, Qt::Key_Escape);
    QCOMPARE(e.text(), after);
    QCOMPARE(seen, events);
}

// The digits-only hint is expected to switch the font to the monospace family at font_text's point
// size.
void tst_widgets::line_edit_hints()
{
    cst_lineedit digits("Pin", "", cst_lineedit_attr(false, 8, "", false, int(Qt::ImhDigitsOnly)));
    QCOMPARE(digits.font().family(), QString("Noto Mono"));
    QCOMPARE(digits.font().pointSize(), design::font_text->pointSize());
    QVERIFY(digits.inputMethodHints() & Qt::ImhDigitsOnly);
    QCOMPARE(digits.echoMode(), QLineEdit::Normal);
    // The first attribute true is expected to give Password echo, and without the digits hint the
    // family stays different.
    cst_lineedit hidden("Password", "", cst_lineedit_attr(true, 64, "", false, int(Qt::ImhHiddenText)));
    QCOMPARE(hidden.echoMode(), QLineEdit::Password);
    QVERIFY(hidden.font().family() != QString("Noto Mono"));
}

// The bound here is 10 characters.
void tst_widgets::text_edit_bound()
{
    cst_textedit t("Notes", "", 10);
    // within the bound the text stays as typed, blanks included
    QTest::keyClicks(&t, "  ab  ");
    QCOMPARE(t.toPlainText(), QString("  ab  "));
    // beyond it: the trimmed text cut to the bound, cursor at the end
    t.selectAll();
    // The 19-character clipboard text trims to "0123456789ABC" (13) and is cut to the first 10,
    // with the cursor placed at 10.
    QApplication::clipboard()->setText("   0123456789ABC   ");
    t.paste();
    QCOMPARE(t.toPlainText(), QString("0123456789"));
    QCOMPARE(t.textCursor().position(), 10);
    // At the bound a further key is dropped.
    QTest::keyClicks(&t, "Z");
    QCOMPARE(t.toPlainText(), QString("0123456789"));

    // a text the program sets (a stored one) is kept whole; nothing more is
    // typed behind it, and a text typed in its place is held to the bound again
    t.setPlainText("0123456789ABCDEF");
    QCOMPARE(t.toPlainText(), QString("0123456789ABCDEF"));
    t.moveCursor(QTextCursor::End);
    QTest::keyClicks(&t, "Z");
    QCOMPARE(t.toPlainText(), QString("0123456789ABCDEF"));
    // Typing over it with 14 characters keeps the first 10 again.
    t.selectAll();
    QTest::keyClicks(&t, "abcdefghijklmn");
    QCOMPARE(t.toPlainText(), QString("abcdefghij"));
}

// By the last row, the sixth argument becomes the suffix with a space in front and the seventh the
// prefix with a space behind; strings made only of blanks give none.
void tst_widgets::spin_box()
{
    cst_dblspinbox plain(0, 1e11, 0, 1, false, "", "", "");
    QCOMPARE(plain.value(), 0.0);
    QCOMPARE(plain.maximum(), 1e11);
    QCOMPARE(plain.minimum(), 0.0);
    QSignalSpy changed(&plain, &cst_dblspinbox::value_changed);
    QSignalSpy escape(&plain, &cst_dblspinbox::escape_pressed);
    // Construction emits no value_changed; a later setValue emits once, carrying the new value.
    QCOMPARE(changed.count(), 0);
    plain.setValue(5);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDouble(), 5.0);
    // Escape on the spin box is reported through its own signal.
    QTest::keyClick(&plain, Qt::Key_Escape);
    QCOMPARE(escape.count(), 1);

    cst_dblspinbox blanks(1, 10, 0, 0.5, true, "   ", "  ", "none");
    QCOMPARE(blanks.prefix(), QString());
    QCOMPARE(blanks.suffix(), QString());
    QCOMPARE(blanks.singleStep(), 0.5);
    // The required flag gives the same border colour the required line edit uses.
    QVERIFY(blanks.styleSheet().contains("border-color: #2e3c79;")); // required
    // Setting 0 shows the last constructor argument, "none", in place of a number.
    blanks.setValue(0);
    QCOMPARE(blanks.text(), QString("none"));

    cst_dblspinbox money(2, 10, 0, 1, false, "m3", "EUR", "");
    QCOMPARE(money.prefix(), QString("EUR "));
    QCOMPARE(money.suffix(), QString(" m3"));
}

// Items are (icon path, text, data); an empty path gives a null icon.
void tst_widgets::combo_box()
{
    cst_combobox c({{"", "Chlorine", 1}, {":/images/more.png", "pH", 2}, {"", "Alkalinity", 3}});
    QCOMPARE(c.count(), 3);
    QVERIFY(c.itemIcon(0).isNull());
    QVERIFY(!c.itemIcon(1).isNull());
    QCOMPARE(c.itemData(2).toInt(), 3);
    QCOMPARE(c.font().pointSize(), 12);
    c.setCurrentIndex(2);
    // Adding an item moves the current index back to 0, from 2 here and from 1 with add_objs
    // below.
    c.add_obj({"", "Cyanuric acid", 4});
    QCOMPARE(c.count(), 4);
    QCOMPARE(c.currentIndex(), 0);
    QCOMPARE(c.itemText(3), QString("Cyanuric acid"));
    c.setCurrentIndex(1);
    c.add_objs({{"", "A", 5}, {"", "B", 6}});
    QCOMPARE(c.count(), 6); // appended, not replaced
    QCOMPARE(c.currentIndex(), 0);
    // cleardata empties the box, and adding afterwards starts from a count of 0.
    c.cleardata();
    QCOMPARE(c.count(), 0);
    c.add_obj({"", "only", 9});
    QCOMPARE(c.count(), 1);
}

// With the harness ready, the form gets margins of 22 on every side and a container shadow, unless
// its second argument is true.
void tst_widgets::form_box_dual_pane()
{
    screenharness h;
    QVERIFY(h.ready());
    // An empty title hides the title bar until setTitle gives it one.
    cst_formwidget untitled("", false);
    QVERIFY(untitled.title_bar()->isHidden());
    untitled.setTitle("Account");
    QVERIFY(!untitled.title_bar()->isHidden());
    const QMargins m = untitled.layout()->contentsMargins();
    QCOMPARE(m, QMargins(22, 22, 22, 22));
    QVERIFY(untitled.container()->graphicsEffect());
    cst_formwidget plain("Plain", true);
    QVERIFY(!plain.container()->graphicsEffect());

    // The returned label is the value cell itself, so setting its text changes the row in place.
    QLabel* value = untitled.addLabelRow("City", "Bern");
    QCOMPARE(value->text(), QString("Bern"));
    value->setText("Basel");
    // addLabelRow puts a cst_dynamicrow at index 0 of the inner layout, with layout kind 2, the
    // caption at stretch 4 and the value at 5.
    auto* row = qobject_cast<cst_dynamicrow*>(untitled.get_inner_layout()->itemAt(0)->widget());
    QVERIFY(row);
    QCOMPARE(row->layout_kind(), 2);
    QCOMPARE(stretch_in(row->row_layout(), value), 5);
    auto* label = qobject_cast<QLabel*>(row->row_layout()->itemAt(0)->widget());
    QCOMPARE(label->text(), QString("City"));
    QCOMPARE(stretch_in(row->row_layout(), label), 4);
    QCOMPARE(label->palette().color(QPalette::WindowText), design::color_textcolor_faded);
    QVERIFY(value->textInteractionFlags() & Qt::TextSelectableByMouse);

    // The row break is expected at index 1, right after the first row.
    untitled.addRowBreak();
    auto* divider = qobject_cast<cst_horizdivider*>(untitled.get_inner_layout()->itemAt(1)->widget());
    QVERIFY(divider);
    // The divider line's window colour has alpha 128 of 255, with 2-pixel margins above and below.
    QCOMPARE(divider->line()->palette().color(QPalette::Window).alpha(), 128);
    QCOMPARE(divider->layout()->contentsMargins(), QMargins(0, 2, 0, 2));

    // addDetailContent returns its tool button with a 22 by 22 icon and no shadow.
    cst_toolbutton* more = untitled.addDetailContent("Help", "Text", "Open", ":/images/more.png");
    QVERIFY(more);
    QCOMPARE(more->text(), QString("Open"));
    QCOMPARE(more->iconSize(), QSize(22, 22));
    QVERIFY(!more->graphicsEffect());
}

// Under singlepane the form has zero margins and no container shadow, even with the second
// argument false.
void tst_widgets::form_box_single_pane()
{
    screenharness::apply_design();
    singlepane sp;
    cst_formwidget box("Account", false);
    QCOMPARE(box.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    QVERIFY(!box.container()->graphicsEffect());
    auto* value = new QLabel("v");
    box.addWidgetRow("Label", value);
    auto* row = qobject_cast<cst_dynamicrow*>(box.get_inner_layout()->itemAt(0)->widget());
    // The row re-arranges on each announcement: kind 1 with value stretch 0 in portrait, kind 2
    // with stretch 5 and two items in landscape.
    QCOMPARE(row->layout_kind(), 1); // portrait: stacked
    QCOMPARE(stretch_in(row->row_layout(), value), 0);
    sp.announce(fragmentcontroller::om_landscape);
    QCOMPARE(row->layout_kind(), 2);
    QCOMPARE(stretch_in(row->row_layout(), value), 5);
    QCOMPARE(row->row_layout()->count(), 2);
    sp.announce(fragmentcontroller::om_portrait);
    QCOMPARE(row->layout_kind(), 1);
    QCOMPARE(stretch_in(row->row_layout(), value), 0);
    // After every switch the value label still has the row as its parent, so it is deleted
    // together with the row.
    QCOMPARE(value->parentWidget(), row);
}

void tst_widgets::dynamic_row_stretches()
{
    screenharness h;
    QVERIFY(h.ready());
    auto* a = new QLabel("a");
    auto* b = new QLabel("b");
    auto* c = new QLabel("c");
    // Only two stretches are given for three widgets; the third, c, gets 1.
    cst_dynamicrow row({a, b, c}, QList<int>{4, 5}, nullptr);
    QCOMPARE(stretch_in(row.row_layout(), a), 4);
    QCOMPARE(stretch_in(row.row_layout(), b), 5);
    QCOMPARE(stretch_in(row.row_layout(), c), 1);
    // dual pane: arranged once
    QBoxLayout* first = row.row_layout();
    // The orientation slot is called directly on the harness controller, and the row must keep the
    // same layout object and kind 2.
    QMetaObject::invokeMethod(h.controller(), "orientationmode_changed", Qt::DirectConnection,
                              Q_ARG(fragmentcontroller::orientationmode, fragmentcontroller::om_portrait));
    QCOMPARE(row.row_layout(), first);
    QCOMPARE(row.layout_kind(), 2);
    // The single-int form sets the stretch at index 1 to 3.
    cst_dynamicrow same({new QLabel("x"), new QLabel("y")}, 3, nullptr);
    QCOMPARE(same.row_layout()->stretch(1), 3);
}

// Under the window's style sheet, every repolish (here: a move to another
// parent) brings back the palette a widget had when first polished; colours
// set later, as a tab's when it becomes active, must stay.
void tst_widgets::colours_survive_a_move_in_the_window()
{
    // The bar and form go into a real screen body so they are polished under the window's style
    // sheet before the move.
    screenharness h;
    QVERIFY(h.ready());
    QVERIFY(h.show(fc_accounts));
    auto* screen = qobject_cast<uifragment*>(h.controller()->find(fc_accounts));
    QVERIFY(screen);
    auto* page1 = new QWidget();
    auto* page2 = new QWidget();
    auto* bar = new cst_tabbar({{1, "account", "Mine", page1}, {2, "", "Shared", page2}});
    auto* form = new cst_formwidget("Account", true);
    form->addLabelRow("City", "Bern");
    screen->getBody()->layout()->addWidget(bar);
    screen->getBody()->layout()->addWidget(form);
    QTRY_VERIFY(bar->isVisible() && form->isVisible());
    QLabel* caption = screenharness::find_label("City", form);
    QVERIFY(caption);
    cst_tabbar_tab* t2 = bar->tabs().at(1);
    // Clicking the second tab makes it active, so its palette changes after the first polish.
    QTest::mouseClick(t2, Qt::LeftButton);
    QVERIFY(t2->is_active());

    // Adding bar and form to the new column moves them under elsewhere, which forces the repolish
    // the palettes must survive.
    auto* elsewhere = new QWidget(screen->getBody());
    auto* column = new QVBoxLayout(elsewhere);
    column->addWidget(bar);
    column->addWidget(form);
    screen->getBody()->layout()->addWidget(elsewhere);
    QTRY_VERIFY(bar->isVisible());
    QCOMPARE(t2->palette().color(QPalette::Window), design::color_tabbar_active);
    QCOMPARE(bar->tabs().at(0)->palette().color(QPalette::Window), design::color_tabbar_inactive);
    QCOMPARE(form->container()->palette().color(QPalette::Window), design::color_formwidget_bg);
    QCOMPARE(form->title_bar()->palette().color(QPalette::Window), design::color_formwidget_title);
    QCOMPARE(caption->palette().color(QPalette::WindowText), design::color_textcolor_faded);
    // Deleting elsewhere also deletes bar and form, which the layout moved under it; the pages
    // were made without a parent and are deleted here.
    delete elsewhere;
    delete page1;
    delete page2;
}

void tst_widgets::tab_bar()
{
    // The pages are shown first so that the bar's construction can be seen to hide both.
    QWidget page1, page2;
    page1.show();
    page2.show();
    cst_tabbar bar({{1, "account", "Mine", &page1}, {2, "", "Shared", &page2}});
    bar.resize(600, 40);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    cst_tabbar_tab* t1 = bar.tabs().at(0);
    cst_tabbar_tab* t2 = bar.tabs().at(1);
    // With no identifier 0, no tab starts active, so both pages and both underlines stay hidden.
    QVERIFY(!t1->is_active() && !t2->is_active());
    QVERIFY(page1.isHidden() && page2.isHidden());
    QVERIFY(t1->underline()->isHidden() && t2->underline()->isHidden());
    // The first tab gets stretch 15 and the second 14; only the first, which has an icon name,
    // gets an icon label.
    QCOMPARE(bar.stretch_of(t1), 15);
    QCOMPARE(bar.stretch_of(t2), 14);
    QVERIFY(t1->icon_label());
    QVERIFY(!t2->icon_label());

    // Geometries are kept before the click so that the positions can be compared after re-layout.
    const QRect g1 = t1->geometry();
    const QRect g2 = t2->geometry();
    QSignalSpy activated(&bar, &cst_tabbar::tab_activated);
    // The click emits tab_activated once with the tab's identifier, 2, shows its page and
    // underline, and hides the other page.
    QTest::mouseClick(t2, Qt::LeftButton);
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).toInt(), 2);
    QVERIFY(t2->is_active());
    QVERIFY(!page2.isHidden());
    QVERIFY(!t2->underline()->isHidden());
    QVERIFY(page1.isHidden());
    // the tabs keep their places and widths whichever is active
    QCOMPARE(bar.stretch_of(t1), 15);
    QCOMPARE(bar.stretch_of(t2), 14);
    // Pending layout events are processed before the positions are compared again.
    QCoreApplication::processEvents();
    QCOMPARE(t1->geometry(), g1);
    QCOMPARE(t2->geometry(), g2);
    QCOMPARE(t2->palette().color(QPalette::Window), design::color_tabbar_active);
    QCOMPARE(t1->palette().color(QPalette::Window), design::color_tabbar_inactive);

    // the active tab ignores clicks; the icon of an inactive tab acts as the tab
    QTest::mouseClick(t2, Qt::LeftButton);
    QTest::mouseClick(t1, Qt::RightButton);
    QCOMPARE(activated.count(), 1);
    // Releasing the inactive tab's icon activates that tab, giving a second signal and swapping
    // the visible page.
    emit t1->icon_label()->released();
    QCOMPARE(activated.count(), 2);
    QVERIFY(t1->is_active());
    QVERIFY(!page1.isHidden() && page2.isHidden());

    // hovering an inactive tab tints it until the pointer leaves
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(t2, &enter);
    // Only the RGB part is compared, so the hover colour's alpha does not affect this check.
    QCOMPARE(t2->palette().color(QPalette::Window).rgb(), design::color_tabbar_inactive_hover.rgb());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(t2, &leave);
    QCOMPARE(t2->palette().color(QPalette::Window), design::color_tabbar_inactive);
    // Leaving must also leave no override cursor behind.
    QVERIFY(!QApplication::overrideCursor());

    // identifier 0 starts active wherever it stands
    cst_tabbar zero({{5, "", "a", nullptr}, {0, "", "b", nullptr}});
    QVERIFY(zero.tabs().at(1)->is_active());
    QCOMPARE(zero.stretch_of(zero.tabs().at(0)), 15);
}

// The Brivola screen's lines, "caption<tab>value": the values start in one
// column past the widest caption, a short caption ("Memory:") included.
void tst_widgets::caption_column()
{
    // Each label holds one caption and one value separated by a tab, and the check measures where
    // each value is drawn.
    QWidget column;
    auto* layout = new QVBoxLayout(&column);
    QList<cst_captionlabel*> lines;
    for (const char* text : {"Device Name:\tBrivola_A1-B2-C3", "Firmware:\t1.0.42", "Memory:\t17 / 250",
                             "Device Time:\t14:18 15.12.2026"}) {
        lines << new cst_captionlabel();
        lines.last()->setText(QString::fromUtf8(text));
        layout->addWidget(lines.last());
    }
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));
    const QImage shot = column.grab().toImage();
    // The top-left pixel of the grab serves as the background colour.
    const QColor backdrop = shot.pixelColor(0, 0);
    QList<int> starts;
    for (cst_captionlabel* l : lines) {
        QCOMPARE(l->text().count(QLatin1Char('\t')), 1);
        const QString caption = l->text().section(QLatin1Char('\t'), 0, 0);
        // the first drawn column past the caption and a gap of 4 pixels
        const QRect r(l->mapTo(&column, QPoint(0, 0)), l->size());
        int start = -1;
        // The scan starts 4 pixels past the caption's advance and stops at the first column
        // holding a pixel whose grey differs from the background by more than 40; the inner break
        // ends the y loop and the start < 0 check ends the x loop.
        for (int x = r.left() + l->fontMetrics().horizontalAdvance(caption) + 4; x <= r.right() && start < 0; ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                if (qAbs(qGray(shot.pixel(x, y)) - qGray(backdrop.rgb())) > 40) {
                    start = x;
                    break;
                }
        // A start of -1 means no value pixel was found; the label text is printed to show which
        // line failed.
        QVERIFY2(start > 0, qPrintable(l->text()));
        // nothing cut: the label is as wide as its line
        QVERIFY(l->width() >= l->sizeHint().width());
        starts << start;
    }
    // glyphs start a pixel or two apart within their advance
    for (int start : qAsConst(starts))
        QVERIFY2(qAbs(start - starts.first()) <= 3, qPrintable(QStringLiteral("%1 against %2").arg(start).arg(starts.first())));
}

void tst_widgets::busy_box()
{
    // The text label is expected at 16 points in the title font's family.
    cst_busybox busy(nullptr, "Loading");
    QCOMPARE(busy.text_label()->font().pointSize(), 16);
    QCOMPARE(busy.text_label()->font().family(), design::font_title->family());
    QVERIFY(busy.movie()->isValid());
    // The movie stays stopped until start() is called.
    QCOMPARE(busy.movie()->state(), QMovie::NotRunning);
    busy.start();
    QCOMPARE(busy.movie()->state(), QMovie::Running);
    QSignalSpy frames(busy.movie(), &QMovie::frameChanged);
    // Waiting up to 2000 ms for a frame change shows that the animation really advances and is not
    // merely in the Running state.
    QVERIFY(frames.wait(2000));
    busy.stop();
    QCOMPARE(busy.movie()->state(), QMovie::NotRunning);
}

void tst_widgets::makers()
{
    // Size 1 gives a 28-pixel icon and a 10-point font, with no shadow and an Expanding width.
    QScopedPointer<QAbstractButton> push(dynamic_design::mkPushButton(dyn_buttonsize(1), false, "Save", "more"));
    QCOMPARE(push->text(), QString("Save"));
    QCOMPARE(push->iconSize(), QSize(28, 28));
    QVERIFY(!push->icon().isNull());
    QCOMPARE(push->font().pointSize(), 10);
    QCOMPARE(push->font().family(), QString("Noto Sans"));
    QVERIFY(!push->graphicsEffect());
    QCOMPARE(push->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    // The unlisted size 9 leaves a default QPushButton icon size and a 12-point font, and true
    // adds a graphics effect.
    QScopedPointer<QAbstractButton> shadowed(dynamic_design::mkIconButton(dyn_buttonsize(9), "more", true));
    QCOMPARE(shadowed->iconSize(), QPushButton().iconSize());
    QCOMPARE(shadowed->font().pointSize(), 12);
    QVERIFY(shadowed->graphicsEffect());

    // Size 3 gives a 38-pixel icon and a 14-point font.
    QScopedPointer<cst_toolbutton> tool(dynamic_design::mkToolButton("Go", dyn_buttonsize(3), "more"));
    QCOMPARE(tool->iconSize(), QSize(38, 38));
    QCOMPARE(tool->font().pointSize(), 14);
    QVERIFY(!tool->icon().isNull());

    QScopedPointer<cst_iconlabel> icon(
        dynamic_design::mkCstIconLabel("more", dyn_iconsize(1), dynamic_design::dyn_icocolor(5)));
    QCOMPARE(icon->size(), QSize(36, 36));
    QCOMPARE(icon->background(), QColor(255, 0, 0, 50));
    QVERIFY(!icon->graphicsEffect());

    QScopedPointer<QLabel> label(dynamic_design::mkIconLabel("account", dyn_iconsize(3)));
    // With size 3 the "account" pixmap comes out 38 by 19, not square.
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(38, 19));

    // Font size 0 gives 7 points, against the dyn_fontsize(2) that make() uses for the check box
    // row.
    QScopedPointer<QCheckBox> check(dynamic_design::mkCheckBox("Share", dyn_fontsize(0)));
    QCOMPARE(check->text(), QString("Share"));
    QCOMPARE(check->font().pointSize(), 7);
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_widgets)
#include "tst_widgets.moc"
