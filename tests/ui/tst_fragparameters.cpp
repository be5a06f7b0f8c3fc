// The parameter browser (screen 4) with its method browser over the shipped
// chemistry database, and the parameter filter bar.
#include "countingscreen.h"
#include "screentest.h"

#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_group.h"
#include "support/dialoganswerer.h"
#include "support/screenharness.h"
#include "ui/cst_iconlabel.h"
#include "ui/cst_lineedit.h"
#include "ui/cst_toolbutton.h"
#include "ui/mainwindow.h"
#include "ui/fragments/fragparameters.h"
#include "ui/views/chemistry_groupview.h"
#include "ui/views/chemistry_groupview_group.h"
#include "ui/views/chemistry_groupview_method.h"
#include "ui/views/chemlistfilter.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QToolButton>
#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// The field's clear button fades in and out through an animation of Qt's own
// that has no parent: one still running when the field is deleted is never
// freed. Waits until the fade has reached its end and the animation has
// deleted itself.
void let_fade_end(QLineEdit* field)
{
    // QLineEdit creates this button only when its clear button is enabled; with none there is no
    // fade to wait for.
    const QToolButton* clear = field->findChild<QToolButton*>();
    if (!clear)
        return;
    // The fade ends at opacity 0 when the field is empty (button gone) and at 1 when text is
    // present.
    const qreal end = field->text().isEmpty() ? 0.0 : 1.0;
    // a fade that never ends shows as the leak itself
    static_cast<void>(QTest::qWaitFor([&] { return clear->property("opacity").toReal() == end; }, 5000));
    // Runs pending deleteLater calls, so the finished animation is freed before the field goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window with every screen, screen 25 a counting screen, screen 4 shown.
struct browser_rig
{
    browser_rig()
    {
        // Screen 25 becomes a counting screen so that a select in the browser lands on it. ready
        // needs both the build and showing screen 4.
        counters = screentest::build_counted(h, {fc_newmeasurement});
        ready = !counters.isEmpty() && h.show(fc_parameters);
    }
    ~browser_rig()
    {
        // Only when ready, because without a shown screen browser() has no screen to reach.
        if (ready)
            let_fade_end(browser()->search_field());
    }
    fragparameters* screen() const { return qobject_cast<fragparameters*>(h.controller()->find(fc_parameters)); }
    chemistry_groupview* browser() const { return screen()->browser(); }
    void type(const QString& text)
    {
        // Cleared first, then typed key by key, so the filter sees each keystroke as a user's
        // typing would produce.
        browser()->search_field()->clear();
        QTest::keyClicks(browser()->search_field(), text);
    }
    // names of the rows the user can see (block shown, container open, row shown)
    QStringList visible_rows() const
    {
        QStringList out;
        // All three checks are needed: isHidden reports only an explicit hide, so a row inside a
        // closed container or a hidden group is not hidden itself.
        for (chemistry_groupview_group* g : browser()->groups())
            for (chemistry_groupview_method* m : g->methods())
                if (!g->isHidden() && !g->method_container()->isHidden() && !m->isHidden())
                    out << row_name(m);
        return out;
    }
    QStringList visible_groups() const
    {
        // search_text stands for the group's name in the comparisons.
        QStringList out;
        for (chemistry_groupview_group* g : browser()->groups())
            if (!g->isHidden())
                out << g->search_text();
        return out;
    }
    static QString row_name(chemistry_groupview_method* m)
    {
        // the row's only label holds the method's name
        return m->findChild<QLabel*>()->text();
    }

    screenharness h{false};
    QMap<fragclass, countingscreen*> counters;
    dialoganswerer answers;
    bool ready = false;
};

} // namespace

class tst_fragparameters : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void first_view_builds_collapsed_groups_once();
    void row_icon_data();
    void row_icon();
    void search_field();
    void filter_data();
    void filter();
    void typing_creates_no_widget();
    void title_icons_open_and_close_every_container();
    void select_while_filtered();
    void filter_bar();
    void screenshot();

private:
    QTranslator m_english;
};

void tst_fragparameters::initTestCase()
{
    screentest::quiet_debug();
    QVERIFY(screentest::install_english(m_english));
}

// The first view builds one group block per chemistry group, every one shown and collapsed, in
// case-insensitive name order.
void tst_fragparameters::first_view_builds_collapsed_groups_once()
{
    browser_rig rig;
    QVERIFY(rig.ready);
    QCOMPARE(rig.screen()->titleLabel()->text(), QStringLiteral("Parameters"));
    const QList<chemistry_groupview_group*> groups = rig.browser()->groups();
    QVERIFY(groups.size() > 40);
    QCOMPARE(groups.size(), CDB()->get_groups_sort_i18n().size());
    // Compared in upper case, so the order ignores case; a failure names the later group.
    for (int i = 1; i < groups.size(); ++i)
        QVERIFY2(groups[i - 1]->search_text().toUpper() <= groups[i]->search_text().toUpper(),
                 qPrintable(groups[i]->search_text()));
    // rows added to a shown window show from the event loop
    QTRY_VERIFY(groups.last()->isVisible());
    int rows = 0;
    for (chemistry_groupview_group* g : groups) {
        QVERIFY(!g->isHidden());
        QVERIFY(g->method_container()->isHidden());
        rows += g->methods().size();
        for (chemistry_groupview_method* m : g->methods())
            QCOMPARE(m->select_button()->text(), QStringLiteral("Select"));
    }
    // The row total equals the scenario count: each scenario gets exactly one row.
    QCOMPARE(rows, CDB()->get_scenarios().size());

    // a second visit keeps what the first one built, filter included
    rig.type(QStringLiteral("ph"));
    // The widget count is taken with the filter "ph" applied; after leaving and returning, the
    // same group objects, the same count and the same text must remain.
    const int widgets = rig.browser()->findChildren<QWidget*>().size();
    QVERIFY(rig.h.show(fc_newmeasurement));
    QVERIFY(rig.h.show(fc_parameters));
    QCOMPARE(rig.browser()->groups(), groups);
    QCOMPARE(rig.browser()->findChildren<QWidget*>().size(), widgets);
    QCOMPARE(rig.browser()->search_field()->text(), QStringLiteral("ph"));

    // the view button opens and closes its own group only
    groups[0]->view_button()->click();
    rig.type(QString());
    rig.browser()->contract_all();
    groups[0]->view_button()->click();
    QVERIFY(!groups[0]->method_container()->isHidden());
    QVERIFY(groups[1]->method_container()->isHidden());
    groups[0]->view_button()->click();
    QVERIFY(groups[0]->method_container()->isHidden());
}

void tst_fragparameters::row_icon_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("icon");
    // Each row gives an id and the icon resource expected for it; 420 and 499 test both ends of
    // the range that shares one icon, 419 and 500 the ids just outside it.
    QTest::newRow("photometer method") << 419 << ":/images/vexamet_squared.png";
    QTest::newRow("first Brivola method") << 420 << ":/images/logo_icon.png";
    QTest::newRow("last Brivola method") << 499 << ":/images/logo_icon.png";
    QTest::newRow("other method") << 500 << ":/images/drop.png";
}

void tst_fragparameters::row_icon()
{
    QFETCH(int, id);
    QFETCH(QString, icon);
    // A static call, so no rig is needed.
    QCOMPARE(chemistry_groupview_method::icon_for(id), icon);
}

void tst_fragparameters::search_field()
{
    browser_rig rig;
    QVERIFY(rig.ready);
    cst_lineedit* field = rig.browser()->search_field();
    QCOMPARE(field->placeholderText(), QStringLiteral("Search:"));
    // 40 characters are typed but only 32 kept; that text matches no group, so every group hides.
    QTest::keyClicks(field, QString(40, QLatin1Char('x')));
    QCOMPARE(field->text().size(), 32);
    QVERIFY(rig.visible_groups().isEmpty());

    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(field->text(), QString());
    // Escape reports the empty text: every row shows again
    QCOMPARE(rig.visible_rows().size(), CDB()->get_scenarios().size());

    rig.type(QStringLiteral("liquid"));
    // "liquid" occurs in the names of three methods.
    QCOMPARE(rig.visible_rows().size(), 3);
    QToolButton* clear = field->findChild<QToolButton*>();
    QVERIFY(clear);
    // The field's own clear button has the same effect as Escape.
    clear->click();
    QCOMPARE(field->text(), QString());
    QCOMPARE(rig.visible_rows().size(), CDB()->get_scenarios().size());
}

void tst_fragparameters::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("rows");
    // a group-name match shows the whole group, also rows without the text
    QTest::newRow("group name") << "ammonia" << QStringList{"Ammonia"}
                                << QStringList{"Ammonium", "Ammonium, Tablet"};
    QTest::newRow("group name upper case") << "AMMONIA" << QStringList{"Ammonia"}
                                           << QStringList{"Ammonium", "Ammonium, Tablet"};
    QTest::newRow("middle of method names")
        << "liquid" << QStringList{"Chlorine", "Hydrogen Peroxide", "pH"}
        << QStringList{"Chlorine free/total, Liquid", "Hydrogen Peroxide HR, Liquid", "pH (Phenol Red), Liquid"};
    QTest::newRow("mixed case") << "LiQuId" << QStringList{"Chlorine", "Hydrogen Peroxide", "pH"}
                                << QStringList{"Chlorine free/total, Liquid", "Hydrogen Peroxide HR, Liquid",
                                               "pH (Phenol Red), Liquid"};
    QTest::newRow("nothing") << "no such method" << QStringList() << QStringList();
    // not trimmed: the blank is part of the text
    QTest::newRow("trailing blank") << "Ammonium " << QStringList() << QStringList();
}

// The rows are sorted before the comparison because visible_rows follows browser order.
void tst_fragparameters::filter()
{
    QFETCH(QString, text);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, rows);
    browser_rig rig;
    QVERIFY(rig.ready);
    rig.type(text);
    QCOMPARE(rig.visible_groups(), groups);
    QStringList shown = rig.visible_rows();
    shown.sort();
    QCOMPARE(shown, rows);
    for (chemistry_groupview_group* g : rig.browser()->groups())
        if (!g->isHidden())
            QVERIFY2(!g->method_container()->isHidden(), qPrintable(g->search_text()));

    // clearing shows every group that has methods, expanded, and hides the rest
    rig.type(QString());
    // Counts the groups with methods; only those must be shown once the filter is empty.
    int with_methods = 0;
    for (chemistry_groupview_group* g : rig.browser()->groups()) {
        const bool has = !g->methods().isEmpty();
        with_methods += has ? 1 : 0;
        QCOMPARE(g->isHidden(), !has);
        QCOMPARE(g->method_container()->isHidden(), !has);
        for (chemistry_groupview_method* m : g->methods())
            QVERIFY(!m->isHidden());
    }
    QCOMPARE(rig.visible_groups().size(), with_methods);
}

void tst_fragparameters::typing_creates_no_widget()
{
    browser_rig rig;
    QVERIFY(rig.ready);
    // The widget pointers are taken before and after typing, a backspace and clearing.
    QList<QWidget*> before = rig.browser()->findChildren<QWidget*>();
    rig.type(QStringLiteral("chlor"));
    QTest::keyClick(rig.browser()->search_field(), Qt::Key_Backspace);
    rig.type(QString());
    // Pending deletions run first, so a widget created and scheduled for deletion cannot hide in
    // the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QWidget*> after = rig.browser()->findChildren<QWidget*>();
    // Sorted so the lists compare as sets of pointers, regardless of child order.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    QCOMPARE(after, before);
}

void tst_fragparameters::title_icons_open_and_close_every_container()
{
    browser_rig rig;
    QVERIFY(rig.ready);
    QList<cst_iconlabel*> icons;
    // The title button and the more button are skipped; exactly two icons remain.
    for (cst_iconlabel* i : rig.screen()->titleBar()->findChildren<cst_iconlabel*>())
        if (i != rig.screen()->titleButton() && i != rig.screen()->moreButton())
            icons << i;
    QCOMPARE(icons.size(), 2);
    rig.type(QStringLiteral("liquid"));
    // The groups shown for "liquid" are kept to check that opening and closing change no group's
    // visibility.
    const QStringList shown = rig.visible_groups();

    screenharness::click(icons[0]);
    // The first icon opens every container, hidden groups included.
    for (chemistry_groupview_group* g : rig.browser()->groups())
        QVERIFY(!g->method_container()->isHidden());
    QCOMPARE(rig.visible_groups(), shown);

    screenharness::click(icons[1]);
    for (chemistry_groupview_group* g : rig.browser()->groups())
        QVERIFY(g->method_container()->isHidden());
    QCOMPARE(rig.visible_groups(), shown);

    // 1 opens the containers, 3 leaves them open, 2 closes them.
    rig.screen()->on_header_btn(1);
    QVERIFY(!rig.browser()->groups().first()->method_container()->isHidden());
    rig.screen()->on_header_btn(3);
    QVERIFY(!rig.browser()->groups().first()->method_container()->isHidden());
    rig.screen()->on_header_btn(2);
    QVERIFY(rig.browser()->groups().first()->method_container()->isHidden());
}

void tst_fragparameters::select_while_filtered()
{
    browser_rig rig;
    QVERIFY(rig.ready);
    // The closing parenthesis is matched literally, as part of the text.
    rig.type(QStringLiteral("red), liq"));
    chemistry_groupview_method* row = nullptr;
    // Keeps the last shown row; exactly one scenario, 44, must match.
    for (chemistry_groupview_group* g : rig.browser()->groups())
        for (chemistry_groupview_method* m : g->methods())
            if (!g->isHidden() && !m->isHidden())
                row = m;
    QVERIFY(row);
    QCOMPARE(row->scenario_id(), 44);
    // Polled because the button becomes visible only once the event loop has laid out the row.
    QTRY_VERIFY(row->select_button()->isVisible());
    row->select_button()->click();
    QTRY_COMPARE(rig.h.controller()->get_current_fragclass(), fc_newmeasurement);
    countingscreen* next = rig.counters.value(fc_newmeasurement);
    QVERIFY(next->views > 0);
    // The browser navigates with argument 0 and passes the method through the selected_method_id
    // option.
    QCOMPARE(next->last_a, 0u);
    const QVariant stored = UDB()->get_option(QStringLiteral("selected_method_id"), QVariant());
    QCOMPARE(stored.toInt(), 44);
    // the browser is left as it was
    QCOMPARE(rig.browser()->search_field()->text(), QStringLiteral("red), liq"));
}

void tst_fragparameters::filter_bar()
{
    // Built on its own, with no parent and outside any window.
    chemlistfilter bar(nullptr);
    bar.show();
    QSignalSpy changes(&bar, &chemlistfilter::onFilterChange);
    QSignalSpy unfold(&bar, &chemlistfilter::onUnfoldAll);
    cst_lineedit* field = bar.search_field();
    QCOMPARE(field->placeholderText(), QStringLiteral("Filter by parameter name or ID..."));
    QVERIFY(bar.findChild<QLabel*>());
    QCOMPARE(bar.findChild<QLabel*>()->text(), QStringLiteral("Search:"));
    QCOMPARE(bar.unfold_button()->text(), QStringLiteral("Unfold all"));
    QCOMPARE(bar.fold_button()->text(), QStringLiteral("Fold all"));

    QTest::keyClicks(field, QStringLiteral(" Cl "));
    // One change per keystroke, four for " Cl ", and the text arrives untrimmed.
    QCOMPARE(changes.size(), 4);
    QCOMPARE(changes.last().at(0).toString(), QStringLiteral(" Cl "));
    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(changes.last().at(0).toString(), QString());
    // 40 sevens are typed but the field keeps 32, and the last change carries those 32.
    QTest::keyClicks(field, QString(40, QLatin1Char('7')));
    QCOMPARE(changes.last().at(0).toString(), QString(32, QLatin1Char('7')));

    screenharness::click(bar.unfold_button());
    screenharness::click(bar.fold_button());
    // Unfold reports true and fold reports false, once each, in click order.
    QCOMPARE(unfold.size(), 2);
    QCOMPARE(unfold.at(0).at(0).toBool(), true);
    QCOMPARE(unfold.at(1).at(0).toBool(), false);
    // Called before bar is destroyed, so its field is still alive.
    let_fade_end(field);
}

void tst_fragparameters::screenshot()
{
    browser_rig rig;
    QVERIFY(rig.ready);
    // A fixed size keeps the screenshot the same from run to run.
    rig.h.window()->resize(1100, 760);
    rig.type(QStringLiteral("chlor"));
    QVERIFY(!rig.visible_rows().isEmpty());
    screentest::shoot(rig.h, QStringLiteral("parameters_chlor"));
}

QTEST_MAIN(tst_fragparameters)
#include "tst_fragparameters.moc"
