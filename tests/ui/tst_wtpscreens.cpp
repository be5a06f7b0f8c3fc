// The product list (order, rows, navigation, rebuilds on database changes) and
// the product editor (new and stored products, the unsaved-changes question,
// save, delete, products deleted meanwhile and refused writes).
#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_group.h"
#include "reports/valuetexts.h"
#include "support/dialoganswerer.h"
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "ui/cst_combobox.h"
#include "ui/cst_iconlabel.h"
#include "ui/cst_dblspinbox.h"
#include "ui/cst_lineedit.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"
#include "ui/fragmentcontroller.h"
#include "ui/fragments/fragwtpdetail.h"
#include "ui/fragments/fragwtplist.h"
#include "ui/views/headerbar.h"
#include "ui/views/wtplistitem.h"
#include "userdb/q_wtp.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Group id given to a product whose group the chemistry database lacks. The list shows such a
// row's group as "error", and the editor keeps its previous group selection for it.
constexpr int k_no_group = 9999;

// the groups as the editor lists them
QList<int> sorted_group_ids()
{
    // Group ids in the order of get_groups_sort_i18n. Tests index into this list (index 1 is the
    // new product's default group, index 3 is picked and stored), so they follow this order
    // instead of fixed ids.
    QList<int> ids;
    for (const cq_group_ptr& g : CDB()->get_groups_sort_i18n())
        ids << g->get_id();
    return ids;
}

// Collects the name label text of each row in the list's own row order, so a single QStringList
// comparison checks both which products appear and how they are sorted.
QStringList row_names(fragwtplist* list)
{
    QStringList names;
    for (wtplistitem* row : list->rows())
        names << row->name_label()->text();
    return names;
}

QImage icon_of(int effect)
{
    // Builds a throwaway icon label through the same factory and size as the rows, so row icons
    // can be compared pixel for pixel. The unique_ptr deletes the label, and the pixmap is
    // converted to a QImage because QImage compares by content.
    std::unique_ptr<QLabel> l(dynamic_design::mkIconLabel(helpers::userchem_effect_to_imgres(effect), dyn_icon_xs));
    return l->pixmap(Qt::ReturnByValue).toImage();
}

// a user database with three products and one deleted one
udbcontainer* three_products()
{
    // The caller owns the returned container. Id 4 appears twice, and the second record carries an
    // extra trailing argument. Every list check expects only Alpha, alpha2 and beta, so "gone"
    // must never show. Product 3 uses k_no_group.
    auto* c = new udbcontainer();
    c->mdl_wtps << udbrecords::wtp(1, 1, QStringLiteral("beta"), 9, 0)
                << udbrecords::wtp(2, 1, QStringLiteral("Alpha"), 12, 1)
                << udbrecords::wtp(3, 1, QStringLiteral("alpha2"), k_no_group, 1)
                << udbrecords::wtp(4, 1, QStringLiteral("gone"), 9, 1)
                << udbrecords::wtp(4, 2, QStringLiteral("gone"), 9, 1, 1);
    return c;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the test
// of the same name, which reads them with QFETCH.
class tst_wtpscreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void empty_list_shows_header_only();
    void rows_sorted_with_effect_and_group();
    void eight_products();
    void press_opens_editor_data();
    void press_opens_editor();
    void add_icon_and_back();
    void database_changes_rebuild_the_list();
    void long_list_in_batches();
    void new_product_form();
    void stored_product_form();
    void edit_then_close_asks_data();
    void edit_then_close_asks();
    void unknown_group_keeps_selection();
    void save_name_data();
    void save_name();
    void save_stores_every_field();
    void delete_asks();
    void product_deleted_meanwhile();
    void refused_write_keeps_inputs();

private:
    // Kept as a member because installTranslator only stores a pointer. Every expected English
    // text below depends on it staying installed.
    QTranslator m_english;
};

void tst_wtpscreens::initTestCase()
{
    // If the English translation cannot be loaded from the :/i18n resources, the whole run stops
    // here. Without it, every text comparison would fail for an unrelated reason.
    QVERIFY(m_english.load(QStringLiteral("sw.en"), QStringLiteral(":/i18n")));
    QCoreApplication::installTranslator(&m_english);
}

static fragwtplist* list_of(const screenharness& h)
{
    // qobject_cast yields null if the controller has no such fragment or it has another type, so a
    // test that did not show the screen crashes at the first member call.
    return qobject_cast<fragwtplist*>(h.controller()->find(fc_wtplist));
}

static fragwtpdetail* editor_of(const screenharness& h)
{
    return qobject_cast<fragwtpdetail*>(h.controller()->find(fc_wtpdetail));
}

void tst_wtpscreens::empty_list_shows_header_only()
{
    screenharness h;
    QVERIFY(h.ready());
    QVERIFY(h.show(fc_wtplist));
    fragwtplist* list = list_of(h);
    // The list sits at navigation level 2 and the editor at level 3, which new_product_form
    // checks.
    QCOMPARE(list->nav_level(), short(2));
    QCOMPARE(list->titleLabel()->text(), QStringLiteral("Water Treatment Products"));
    QVERIFY(list->header()->isVisible());
    QCOMPARE(list->header()->titleLabel()->text(), QStringLiteral("Custom Products"));
    // The header has no buttons, and its button row holds no layout items at all, not even hidden
    // ones.
    QCOMPARE(list->header()->get_button_at(0), nullptr);
    QCOMPARE(list->header()->buttonRow()->layout()->count(), 0);
    QVERIFY(list->rows().isEmpty());
    // An empty database still counts as loaded. Compare this with the hidden list after a change,
    // which is empty and not loaded.
    QVERIFY(list->is_loaded());
}

void tst_wtpscreens::rows_sorted_with_effect_and_group()
{
    std::unique_ptr<udbcontainer> content(three_products());
    screenharness h(true, content.get());
    QVERIFY(h.ready());
    QVERIFY(h.show(fc_wtplist));
    fragwtplist* list = list_of(h);
    QCOMPARE(row_names(list), QStringList({"Alpha", "alpha2", "beta"}));
    const QList<wtplistitem*> rows = list->rows();
    // Group labels take the chemistry database's group name. Product 3 has group 9999, which that
    // database lacks, so its label reads "error".
    QCOMPARE(rows[0]->group_label()->text(), CDB()->get_group(12)->get_name());
    QCOMPARE(rows[1]->group_label()->text(), QStringLiteral("error"));
    QCOMPARE(rows[2]->group_label()->text(), CDB()->get_group(9)->get_name());
    // This guards the next two checks: if both effects drew the same icon, they would pass no
    // matter which icon a row showed.
    QVERIFY(icon_of(0) != icon_of(1));
    QCOMPARE(rows[2]->effect_icon()->pixmap(Qt::ReturnByValue).toImage(), icon_of(0)); // beta raises
    QCOMPARE(rows[0]->effect_icon()->pixmap(Qt::ReturnByValue).toImage(), icon_of(1));
    QCOMPARE(rows[0]->palette().color(QPalette::Window), design::color_chemgrp);
    // Plain-text labels show a name such as "Chlor <b>Plus</b>" literally instead of rendering it
    // as markup.
    QCOMPARE(rows[0]->name_label()->textFormat(), Qt::PlainText);
    QCOMPARE(rows[0]->group_label()->textFormat(), Qt::PlainText);
}

void tst_wtpscreens::eight_products()
{
    // The expected order puts "pH minus" and "pH plus" between "Chlorine granules 56%" and "Sodium
    // thiosulphate". That only holds for a case-insensitive sort; a plain code-point sort would
    // place both "pH" names after "Stabiliser (CyA)".
    const QList<std::tuple<QString, int, int>> products{
        {"Chlorine granules 56%", 9, 0}, {"pH minus", 30, 1},   {"pH plus", 30, 0},
        {"Alkalinity up", 4, 0},        {"Stabiliser (CyA)", 12, 0}, {"Calcium hardness increaser", 17, 0},
        {"Active oxygen tabs", 1, 0},   {"Sodium thiosulphate", 9, 1}};
    udbcontainer content;
    int id = 0;
    for (const auto& [name, group, effect] : products)
        content.mdl_wtps << udbrecords::wtp(++id, 1, name, group, effect);
    screenharness h(true, &content);
    QVERIFY(h.ready());
    QVERIFY(h.show(fc_wtplist));
    QCOMPARE(row_names(list_of(h)),
             QStringList({"Active oxygen tabs", "Alkalinity up", "Calcium hardness increaser", "Chlorine granules 56%",
                          "pH minus", "pH plus", "Sodium thiosulphate", "Stabiliser (CyA)"}));
    QVERIFY(h.shoot(QStringLiteral("wtp_list")));
}

void tst_wtpscreens::press_opens_editor_data()
{
    // Every mouse button opens the editor, not only the left one.
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void tst_wtpscreens::press_opens_editor()
{
    QFETCH(int, button);
    std::unique_ptr<udbcontainer> content(three_products());
    screenharness h(true, content.get());
    QVERIFY(h.ready());
    QVERIFY(h.show(fc_wtplist));
    // Index 2 is beta, because the sorted order is Alpha, alpha2, beta.
    wtplistitem* beta = list_of(h)->rows().at(2);
    QTest::mousePress(beta, Qt::MouseButton(button), Qt::NoModifier, beta->rect().center());
    // QTRY_COMPARE keeps processing events until the fragment switch happens or the timeout ends,
    // so a switch queued on the event loop is still seen.
    QTRY_COMPARE(h.controller()->get_current_fragclass(), fc_wtpdetail);
    fragwtpdetail* editor = editor_of(h);
    QVERIFY(!editor->is_new());
    QCOMPARE(editor->name_field()->text(), QStringLiteral("beta"));
}

void tst_wtpscreens::add_icon_and_back()
{
    std::unique_ptr<udbcontainer> content(three_products());
    screenharness h(true, content.get());
    QVERIFY(h.ready());
    QVERIFY(h.show(fc_wtplist));
    screenharness::click(list_of(h)->add_button());
    QTRY_COMPARE(h.controller()->get_current_fragclass(), fc_wtpdetail);
    QVERIFY(editor_of(h)->is_new());
    QVERIFY(h.show(fc_wtplist));
    screenharness::click(list_of(h)->titleButton());
    // The list's title button leads back to the chemistry screen.
    QTRY_COMPARE(h.controller()->get_current_fragclass(), fc_chemistry);
}

void tst_wtpscreens::database_changes_rebuild_the_list()
{
    std::unique_ptr<udbcontainer> content(three_products());
    screenharness h(true, content.get());
    QVERIFY(h.ready());
    QVERIFY(h.show(fc_wtplist));
    fragwtplist* list = list_of(h);
    // Created before any change, so each later wait() catches the next database_updated emission.
    QSignalSpy updated(UDB(), &udbproxy::database_updated);

    // shown again without a change: the same rows
    const QPointer<wtplistitem> first = list->rows().first();
    QVERIFY(h.show(fc_chemistry));
    QVERIFY(h.show(fc_wtplist));
    // The same first row after hiding and showing proves the list was not rebuilt without a
    // change.
    QCOMPARE(list->rows().first(), first.data());

    // an option change while the list is shown: new rows at once
    UDB()->set_option(QStringLiteral("var_any_option"), 1);
    QVERIFY(updated.wait(5000));
    // The old row leaves rows() right away, even though the object itself is only deleted later.
    QVERIFY(!list->rows().contains(first.data()));
    QTRY_VERIFY(first.isNull()); // deleted once control is back in the event loop
    QCOMPARE(row_names(list), QStringList({"Alpha", "alpha2", "beta"}));

    // a new product while the list is hidden: empty until shown again
    QVERIFY(h.show(fc_chemistry));
    q_wtp added;
    added.set_product_name(QStringLiteral("Aqua"));
    added.set_group_id(9);
    UDB()->add_wtp(&added);
    QVERIFY(updated.wait(5000));
    // A hidden list drops its rows on a change and marks itself unloaded. The rebuild waits until
    // it is shown, where "Aqua" sorts between "alpha2" and "beta" case-insensitively.
    QVERIFY(list->rows().isEmpty());
    QVERIFY(!list->is_loaded());
    QVERIFY(h.show(fc_wtplist));
    QCOMPARE(row_names(list), QStringList({"Alpha", "alpha2", "Aqua", "beta"}));
}

void tst_wtpscreens::long_list_in_batches()
{
    // Enough products for the first slice, one full batch and a partial batch of 30.
    const int count = fragwtplist::first_rows + fragwtplist::batch_rows + 30;
    udbcontainer content;
    QStringList names;
    // Ids are inserted from highest to lowest while names are prepended, so `names` ends ascending
    // (P0001, P0002, …). The list therefore has to sort. Zero padding to four digits makes text
    // order match number order, for example P0009 before P0010.
    for (int i = count; i >= 1; --i) {
        content.mdl_wtps << udbrecords::wtp(i, 1, QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')), 9);
        names.prepend(QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')));
    }
    screenharness h(true, &content);
    QVERIFY(h.ready());
    fragwtplist* list = list_of(h);
    QSignalSpy updated(UDB(), &udbproxy::database_updated);
    // the rows as the list was built, before the event loop could add a batch;
    // connected after the list's own refresh, it runs right after it
    int first_slice = -1;
    bool complete_at_once = true;
    const auto measure = [&] {
        first_slice = list->rows().size();
        complete_at_once = list->is_complete();
    };
    // Passing list as the context object removes this connection when the list is destroyed.
    connect(UDB(), &udbproxy::database_updated, list, measure);
    for (int round = 0; round < 2; ++round) {
        first_slice = -1;
        if (round == 0) {
            // show() does not go through database_updated, so in the first round measure is called
            // directly after the list is built.
            QVERIFY(h.show(fc_wtplist));
            measure();
        } else {
            UDB()->set_option(QStringLiteral("var_any_option"), 2);
            QVERIFY(updated.wait(5000));
        }
        // the first rows at once, the rest from the event loop, in order
        QCOMPARE(first_slice, int(fragwtplist::first_rows));
        // With more rows than first_rows, the list must not be complete straight after the build.
        // The remaining rows have to come from queued batches.
        QVERIFY(!complete_at_once);
        QTRY_VERIFY(list->is_complete());
        QCOMPARE(row_names(list), names);
    }
    // a change while rows are still coming: the old batches stop
    UDB()->set_option(QStringLiteral("var_any_option"), 3);
    QVERIFY(updated.wait(5000));
    UDB()->set_option(QStringLiteral("var_any_option"), 4);
    QVERIFY(updated.wait(5000));
    QTRY_VERIFY(list->is_complete());
    QCOMPARE(row_names(list), names);
}

void tst_wtpscreens::new_product_form()
{
    // Both id 0 and an id with no stored product open an empty form for a new product.
    for (unsigned int id : {0u, 77u}) { // 77 names no product
        screenharness h;
        QVERIFY(h.ready());
        QVERIFY(h.show(fc_wtpdetail, id));
        fragwtpdetail* e = editor_of(h);
        QVERIFY(e->is_new());
        QCOMPARE(e->nav_level(), short(3));
        QCOMPARE(e->titleLabel()->text(), QStringLiteral("Add water treatment chemicals"));
        QCOMPARE(e->save_button()->text(), QStringLiteral("Save"));
        QCOMPARE(e->close_button()->text(), QStringLiteral("Cancel"));
        QVERIFY(!e->save_button()->icon().isNull());
        QVERIFY(!e->close_button()->icon().isNull());
        // The default group is the second in sorted order (index 1), not the first.
        QCOMPARE(e->group_list()->currentData().toInt(), sorted_group_ids().at(1));
        QCOMPARE(e->group_list()->count(), sorted_group_ids().size());
        QCOMPARE(e->effect_list()->currentIndex(), 1);
        QCOMPARE(e->effect_list()->currentText(), helpers::userchem_effect_to_string(1));
        // Amount and change show two decimals.
        QCOMPARE(e->amount_box()->text(), QStringLiteral("1.00"));
        QCOMPARE(e->unit_list()->currentText(), QStringLiteral("\u00B5g"));
        QCOMPARE(e->change_box()->text(), QStringLiteral("1.00"));
        QCOMPARE(e->volume_box()->value(), 10.0);
        QCOMPARE(e->volume_unit_list()->currentText(), QStringLiteral("m\u00B3"));
        QCOMPARE(e->sentence()->text(), QStringLiteral("1.00 \u00B5g change the parameter by:"));
        // The product type list is hidden for a new product, and a new product is stored with type
        // 0.
        QVERIFY(!e->type_list()->isVisible());
        QStringList units;
        for (int i = 0; i < e->unit_list()->count(); ++i)
            units << e->unit_list()->itemText(i);
        // A unit's position here is also its stored id: index 1 gives "mg" below, the stored
        // unit_id 2 shows "g", and index 6 ("l") is stored as unit_id 6.
        QCOMPARE(units, QStringList({"\u00B5g", "mg", "g", "kg", "\u00B5l", "ml", "l", "pcs"}));

        // Save waits for a name
        QVERIFY(!e->save_button()->isEnabled());
        // A disabled Save button is painted grey, and an enabled one gets the default button
        // colour.
        QCOMPARE(e->save_button()->palette().color(QPalette::Button), design::color_btngrey);
        QTest::keyClicks(e->name_field(), QStringLiteral("P"));
        QVERIFY(e->save_button()->isEnabled());
        QCOMPARE(e->save_button()->palette().color(QPalette::Button), design::color_default_btn);
        e->name_field()->clear();
        QVERIFY(!e->save_button()->isEnabled());

        // the sentence follows amount and unit
        e->amount_box()->setValue(2.5);
        e->unit_list()->setCurrentIndex(1);
        QCOMPARE(e->sentence()->text(), QStringLiteral("2.50 mg change the parameter by:"));

        // deleting a new product asks nothing
        dialoganswerer answerer;
        // The dialoganswerer counts every dialog shown while it exists. A count of zero means
        // deleting a product that was never stored raises no question.
        screenharness::click(e->delete_button());
        QTRY_COMPARE(h.controller()->get_current_fragclass(), fc_wtplist);
        QCOMPARE(answerer.count(), 0);
    }
}

void tst_wtpscreens::stored_product_form()
{
    udbcontainer content;
    d_wtp* w = udbrecords::wtp(5, 1, QStringLiteral("Chlor <b>Plus</b>"), 12, 0);
    w->set(QStringLiteral("unit_id"), 2);
    // Shown as "2.35": the box rounds 2.346 to its two decimals.
    w->set(QStringLiteral("product_amount"), 2.346);
    w->set(QStringLiteral("product_change"), 0.7);
    w->set(QStringLiteral("product_change_amount"), 25.0);
    // Volume unit 0 shows "L" and the new form's default is "m³". save_stores_every_field stores
    // the chosen index as the unit id (index 0 as 0, index 1 as 1).
    w->set(QStringLiteral("product_change_unit"), 0);
    w->set(QStringLiteral("product_type"), 2);
    content.mdl_wtps << w;
    screenharness h(true, &content);
    QVERIFY(h.ready());
    QVERIFY(h.show(fc_wtpdetail, 5));
    fragwtpdetail* e = editor_of(h);
    QVERIFY(!e->is_new());
    QVERIFY(!e->is_modified());
    QCOMPARE(e->titleLabel()->text(), QStringLiteral("Edit water treatment chemicals"));
    QCOMPARE(e->group_list()->currentData().toInt(), 12);
    QCOMPARE(e->name_field()->text(), QStringLiteral("Chlor <b>Plus</b>"));
    QCOMPARE(e->effect_list()->currentIndex(), 0);
    QCOMPARE(e->type_list()->currentIndex(), 2);
    QCOMPARE(e->amount_box()->text(), QStringLiteral("2.35"));
    QCOMPARE(e->unit_list()->currentText(), QStringLiteral("g"));
    QCOMPARE(e->change_box()->text(), QStringLiteral("0.70"));
    QCOMPARE(e->volume_box()->value(), 25.0);
    QCOMPARE(e->volume_unit_list()->currentText(), QStringLiteral("L"));
    QCOMPARE(e->sentence()->text(), QStringLiteral("2.35 g change the parameter by:"));
    // "Close" for an unchanged stored product. A new or modified one shows "Cancel".
    QCOMPARE(e->close_button()->text(), QStringLiteral("Close"));
    // Save stays enabled for an unchanged stored product, because it has a name.
    QVERIFY(e->save_button()->isEnabled());
    QVERIFY(h.shoot(QStringLiteral("wtp_editor")));

    dialoganswerer answerer; // closing an unchanged product asks nothing
    screenharness::click(e->close_button());
    QTRY_COMPARE(h.controller()->get_current_fragclass(), fc_wtplist);
    QCOMPARE(answerer.count(), 0);
}

void tst_wtpscreens::edit_then_close_asks_data()
{
    // Each row changes one field, so every input on its own must mark the form as modified.
    QTest::addColumn<QString>("field");
    QTest::newRow("name") << "name";
    QTest::newRow("group") << "group";
    QTest::newRow("effect") << "effect";
    QTest::newRow("amount") << "amount";
    QTest::newRow("unit") << "unit";
    QTest::newRow("change") << "change";
    QTest::newRow("volume") << "volume";
    QTest::newRow("volume unit") << "volume unit";
}

void tst_wtpscreens::edit_then_close_asks()
{
    QFETCH(QString, field);
    std::unique_ptr<udbcontainer> content(three_products());
    screenharness h(true, content.get());
    QVERIFY(h.ready());
    QVERIFY(h.show(fc_wtpdetail, 1));
    fragwtpdetail* e = editor_of(h);
    if (field == "name")
        QTest::keyClicks(e->name_field(), QStringLiteral("x"));
    else if (field == "group")
        e->group_list()->setCurrentIndex(e->group_list()->currentIndex() + 1);
    else if (field == "effect")
        e->effect_list()->setCurrentIndex(1);
    else if (field == "amount")
        e->amount_box()->setValue(3.0);
    else if (field == "unit")
        e->unit_list()->setCurrentIndex(5);
    else if (field == "change")
        e->change_box()->setValue(0.25);
    else if (field == "volume")
        e->volume_box()->setValue(12.0);
    else
        e->volume_unit_list()->setCurrentIndex(0);
    QVERIFY(e->is_modified());
    QCOMPARE(e->close_button()->text(), QStringLiteral("Cancel"));

    dialoganswerer answerer;
    // The queued answer No keeps the editor open. That is why the check below needs no QTRY.
    answerer.message(QMessageBox::No);
    screenharness::click(e->close_button());
    QVERIFY(answerer.wait_answered());
    QCOMPARE(answerer.last().title, QStringLiteral("Unsaved changes"));
    QCOMPARE(answerer.last().text,
             QStringLiteral("You have unsaved changes, are you sure you want to close without saving?"));
    QCOMPARE(h.controller()->get_current_fragclass(), fc_wtpdetail);
    answerer.message(QMessageBox::Yes);
    // The answer Yes lets the back button leave the modified editor.
    screenharness::click(e->titleButton()); // the back button asks the same
    QVERIFY(answerer.wait_answered());
    QTRY_COMPARE(h.controller()->get_current_fragclass(), fc_wtplist);
}

void tst_wtpscreens::unknown_group_keeps_selection()
{
    std::unique_ptr<udbcontainer> content(three_products());
    screenharness h(true, content.get());
    QVERIFY(h.ready());
    QVERIFY(h.show(fc_wtpdetail, 2)); // group 12
    // Product 3's group is missing from the combobox, so the editor leaves the group picked for
    // product 2 in place instead of clearing it.
    QVERIFY(h.show(fc_wtpdetail, 3)); // a group the chemistry database lacks
    fragwtpdetail* e = editor_of(h);
    QCOMPARE(e->name_field()->text(), QStringLiteral("alpha2"));
    QCOMPARE(e->group_list()->currentData().toInt(), 12);
}

void tst_wtpscreens::save_name_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty: the box and nothing stored
    QTest::newRow("plain") << "Pool Clear" << "Pool Clear";
    // Leading and trailing blanks, including the tab, are trimmed before storing.
    QTest::newRow("blanks around") << "  Pool Clear \t" << "Pool Clear";
    QTest::newRow("markup kept as text") << "<i>pH</i> minus" << "<i>pH</i> minus";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("blanks only") << "   " << "";
}

void tst_wtpscreens::save_name()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    screenharness h;
    QVERIFY(h.ready());
    QVERIFY(h.show(fc_wtpdetail, 0));
    fragwtpdetail* e = editor_of(h);
    e->name_field()->setText(typed);
    dialoganswerer answerer;
    if (stored.isEmpty()) {
        answerer.message(QMessageBox::Ok);
        e->onSaveClick(); // the button itself stays disabled without a name
        QVERIFY(answerer.wait_answered());
        QCOMPARE(answerer.last().title, QStringLiteral("Field invalid"));
        QCOMPARE(answerer.last().text, QStringLiteral("The chemical name must not be empty."));
        QCOMPARE(h.controller()->get_current_fragclass(), fc_wtpdetail);
        // Gives a possible background write time to happen, so an empty store below means nothing
        // was written.
        QTest::qWait(200);
        QVERIFY(UDB()->get_wtps().isEmpty());
        return;
    }
    screenharness::click(e->save_button());
    QTRY_COMPARE(h.controller()->get_current_fragclass(), fc_wtplist);
    // Writes finish asynchronously, so the test polls for the stored product.
    QVERIFY(wait_until([] { return UDB()->get_wtps().size() == 1; }, 5000));
    QCOMPARE(UDB()->get_wtps().first()->get_product_name(), stored);
    QCOMPARE(row_names(list_of(h)), QStringList({stored}));
}

void tst_wtpscreens::save_stores_every_field()
{
    std::unique_ptr<udbcontainer> content(three_products());
    screenharness h(true, content.get());
    QVERIFY(h.ready());
    const QList<int> groups = sorted_group_ids();

    // a new product
    QVERIFY(h.show(fc_wtpdetail, 0));
    fragwtpdetail* e = editor_of(h);
    // The stored group id comes from the combobox item data in sorted order, which is why the
    // check compares it against groups.at(3).
    e->group_list()->setCurrentIndex(3);
    QTest::keyClicks(e->name_field(), QStringLiteral("Ph Minus"));
    e->effect_list()->setCurrentIndex(1);
    // Stored as 2.35, the value rounded to the box's two decimals, not the typed 2.346.
    e->amount_box()->setValue(2.346);
    e->unit_list()->setCurrentIndex(6);
    e->change_box()->setValue(0.1);
    e->volume_box()->setValue(50.0);
    e->volume_unit_list()->setCurrentIndex(0);
    screenharness::click(e->save_button());
    QTRY_COMPARE(h.controller()->get_current_fragclass(), fc_wtplist);
    QVERIFY(wait_until([] { return UDB()->get_wtps().size() == 4; }, 5000));
    QTRY_COMPARE(row_names(list_of(h)), QStringList({"Alpha", "alpha2", "beta", "Ph Minus"}));
    q_wtp* p = nullptr;
    for (q_wtp* w : UDB()->get_wtps())
        if (w->get_product_name() == QStringLiteral("Ph Minus"))
            p = w;
    QVERIFY(p);
    QCOMPARE(p->get_group_id(), groups.at(3));
    QCOMPARE(p->get_product_effect(), 1);
    QCOMPARE(p->get_product_type(), 0);
    QCOMPARE(p->get_product_amount(), 2.35);
    QCOMPARE(p->get_unit_id(), 6);
    QCOMPARE(p->get_product_change(), 0.1);
    QCOMPARE(p->get_product_change_amount(), 50.0);
    QCOMPARE(p->get_product_change_unit(), 0);
    // The id is assigned by the store and is used to reopen the same product.
    const int id = p->get_wtp_id();

    // a stored one: a new revision with the changed volume
    QVERIFY(h.show(fc_wtpdetail, unsigned(id)));
    e->volume_box()->setValue(75.0);
    e->volume_unit_list()->setCurrentIndex(1);
    screenharness::click(e->save_button());
    QTRY_COMPARE(h.controller()->get_current_fragclass(), fc_wtplist);
    // Saving a stored product raises its revision to 2. The count staying at 4 shows it replaces
    // the product instead of adding a new one.
    QVERIFY(wait_until([id] { return UDB()->get_wtp(id) && UDB()->get_wtp(id)->get_revision_id() == 2; }, 5000));
    p = UDB()->get_wtp(id);
    QCOMPARE(p->get_product_change_amount(), 75.0);
    QCOMPARE(p->get_product_change_unit(), 1);
    QCOMPARE(p->get_product_name(), QStringLiteral("Ph Minus"));
    QCOMPARE(p->get_product_amount(), 2.35);
    QCOMPARE(UDB()->get_wtps().size(), 4);
}

void tst_wtpscreens::delete_asks()
{
    std::unique_ptr<udbcontainer> content(three_products());
    screenharness h(true, content.get());
    QVERIFY(h.ready());
    // Product 2 is "Alpha".
    QVERIFY(h.show(fc_wtpdetail, 2));
    fragwtpdetail* e = editor_of(h);
    dialoganswerer answerer;
    answerer.message(QMessageBox::No);
    screenharness::click(e->delete_button());
    QVERIFY(answerer.wait_answered());
    QCOMPARE(answerer.last().title, QStringLiteral("Delete product"));
    QCOMPARE(answerer.last().text, QStringLiteral("Delete this item?"));
    QCOMPARE(h.controller()->get_current_fragclass(), fc_wtpdetail);
    // After the answer No, a short wait shows that no delete reaches the store.
    QTest::qWait(200);
    QVERIFY(UDB()->get_wtp(2));

    answerer.message(QMessageBox::Yes);
    screenharness::click(e->delete_button());
    QVERIFY(answerer.wait_answered());
    QTRY_COMPARE(h.controller()->get_current_fragclass(), fc_wtplist);
    QVERIFY(wait_until([] { return !UDB()->get_wtp(2); }, 5000));
    // Only Alpha leaves the list, and the other rows keep their order.
    QTRY_COMPARE(row_names(list_of(h)), QStringList({"alpha2", "beta"}));
}

void tst_wtpscreens::product_deleted_meanwhile()
{
    std::unique_ptr<udbcontainer> content(three_products());
    screenharness h(true, content.get());
    QVERIFY(h.ready());
    QVERIFY(h.show(fc_wtpdetail, 1));
    fragwtpdetail* e = editor_of(h);
    // keyClicks appends to the existing "beta", which gives "beta new".
    QTest::keyClicks(e->name_field(), QStringLiteral(" new"));
    // The product is deleted behind the editor's back, while it still shows unsaved input.
    UDB()->delete_wtp(UDB()->get_wtp(1));
    QVERIFY(wait_until([] { return !UDB()->get_wtp(1); }, 5000));

    dialoganswerer answerer; // Save stays without a word
    // With the product gone, Save neither leaves the editor, asks anything, nor discards the typed
    // name.
    screenharness::click(e->save_button());
    QTest::qWait(200);
    QCOMPARE(answerer.count(), 0);
    QCOMPARE(h.controller()->get_current_fragclass(), fc_wtpdetail);
    QCOMPARE(e->name_field()->text(), QStringLiteral("beta new"));

    answerer.message(QMessageBox::Yes); // Delete returns to the list
    // Delete still asks first and then returns to a list that no longer has beta.
    screenharness::click(e->delete_button());
    QVERIFY(answerer.wait_answered());
    QTRY_COMPARE(h.controller()->get_current_fragclass(), fc_wtplist);
    QCOMPARE(row_names(list_of(h)), QStringList({"Alpha", "alpha2"}));
}

void tst_wtpscreens::refused_write_keeps_inputs()
{
    screenharness h;
    QVERIFY(h.ready());
    QVERIFY(h.show(fc_wtpdetail, 0));
    fragwtpdetail* e = editor_of(h);
    QTest::keyClicks(e->name_field(), QStringLiteral("Flock"));
    ucontroller::exit(); // the GUI thread's proxy is new and cannot write

    dialoganswerer answerer;
    answerer.message(QMessageBox::Ok);
    screenharness::click(e->save_button());
    QVERIFY(answerer.wait_answered());
    // Compared through qtTrId, so the check follows the installed translation instead of a fixed
    // text.
    QCOMPARE(answerer.last().title, qtTrId("ui_write_refused_title"));
    QVERIFY(answerer.last().text.contains(QStringLiteral("not writeable")));
    QCOMPARE(h.controller()->get_current_fragclass(), fc_wtpdetail);
    // A refused write keeps the editor open with the typed name intact.
    QCOMPARE(e->name_field()->text(), QStringLiteral("Flock"));
}

// QTEST_MAIN supplies main() with the application object. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_wtpscreens)
#include "tst_wtpscreens.moc"
