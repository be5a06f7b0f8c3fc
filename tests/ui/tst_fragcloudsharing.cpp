// The data sharing screen over the real user-database proxy and over a source
// that hands in share lists and records the sharing calls: rows, their
// backgrounds and access texts, the switch rule, the access selector and what
// each button sends.
#include "screentest.h"

#include "cloud/credentialstore.h"
#include "support/dialoganswerer.h"
#include "support/memorycredentialstore.h"
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "ui/cst_combobox.h"
#include "ui/cst_formwidget.h"
#include "ui/cst_iconlabel.h"
#include "ui/cst_tabbar.h"
#include "ui/cst_tabbar_tab.h"
#include "ui/fragments/fragcloudsharing.h"
#include "ui/views/row_available.h"
#include "ui/views/row_granted.h"
#include "ui/views/sharingsource.h"
#include "userdb/q_cloudshare.h"
#include "userdb/udbcontainer.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// The cloud account email written into the options; with_the_proxy expects the first available row
// to show it with the text "Full Access".
const QString k_own = QStringLiteral("pool@example.org");

// The three values go to the q_cloudshare constructor in this order; type and name drive the
// switch rule, level the access text and the selector index.
struct share_spec
{
    QString name;
    int type;
    int level;
};

// Hands out fresh share objects of the given specs (or, without specs, the
// proxy's lists) and records the calls as "select <name>" and "share <name> <level>".
class recordingsource : public sharingsource
{
public:
    // get_shared_to_me passes true and get_shared_by_me false, so make can fall back to the
    // matching base list.
    QList<q_cloudshare*> get_shared_to_me() override { return make(to_me, true); }
    QList<q_cloudshare*> get_shared_by_me() override { return make(by_me, false); }
    void select_shared_account(const QString& username) override { calls << "select " + username; }
    void share_data(const QString& username, int level) override
    {
        calls << QStringLiteral("share %1 %2").arg(username).arg(level);
    }

    // std::nullopt means the base class supplies the list; an empty list would instead give no
    // shares at all.
    std::optional<QList<share_spec>> to_me;
    std::optional<QList<share_spec>> by_me;
    // Kept in call order; the tests compare the whole list, so both the order and any extra call
    // count.
    QStringList calls;
    // A QPointer turns null once its object is deleted, so the tests can check that the screen
    // freed every share object handed to it.
    QList<QPointer<q_cloudshare>> handed_out;

private:
    // Builds new objects on every call, so each showing of the screen gets a fresh set; long_lists
    // counts 2 showings × 2 lists × 120 = 480.
    QList<q_cloudshare*> make(const std::optional<QList<share_spec>>& specs, bool mine)
    {
        // The base class's lists are not added to handed_out, so only objects built from specs are
        // checked for freeing.
        if (!specs)
            return mine ? sharingsource::get_shared_to_me() : sharingsource::get_shared_by_me();
        QList<q_cloudshare*> out;
        for (const share_spec& s : *specs) {
            out << new q_cloudshare(s.name, s.type, s.level);
            handed_out << out.last();
        }
        return out;
    }
};

// Two options mark the cloud as active and set the account email; extra options such as
// var_cloud_suid are appended after them.
std::unique_ptr<udbcontainer> cloud_content(const QList<d_option*>& more = {})
{
    auto c = std::make_unique<udbcontainer>();
    c->mdl_options << udbrecords::option("var_cloud_active", 1) << udbrecords::option("var_cloud_account_email", k_own)
                   << more;
    return c;
}

// Levels 1, 2 and 3 give one share for each access text.
const QList<share_spec> k_three_to_me{{"ann@example.org", 1, 1}, {"ben@example.org", 1, 2}, {"cy@example.org", 1, 3}};
const QList<share_spec> k_three_by_me{{"dan@example.org", 1, 1}, {"eve@example.org", 1, 2}, {"flo@example.org", 1, 3}};

// Every screen created, the cloud active, the sharing screen not yet shown.
struct sharing_rig
{
    // content: what the user database file holds at start (written by the
    // harness, freed with the rig)
    explicit sharing_rig(std::unique_ptr<udbcontainer> data = cloud_content())
        : content(std::move(data))
        , store(memorycredentialstore::install_logged_in())
        , h(true, content.get(), false)
    {
    }
    // Removes the logged-in store installed by the constructor so the next test does not inherit
    // it.
    ~sharing_rig() { credentialstore::install(nullptr); }
    bool ready() const { return h.ready(); }
    fragcloudsharing* screen() const
    {
        // qobject_cast gives null if the screen found for fc_cloudsharing is not a
        // fragcloudsharing.
        return qobject_cast<fragcloudsharing*>(h.controller()->find(fc_cloudsharing));
    }
    // the screen's lists from a recording source (without a list: the proxy's)
    std::shared_ptr<recordingsource> record(const std::optional<QList<share_spec>>& to_me = std::nullopt,
                                            const std::optional<QList<share_spec>>& by_me = std::nullopt)
    {
        auto s = std::make_shared<recordingsource>();
        s->to_me = to_me;
        s->by_me = by_me;
        // Must be called before show so the screen reads these lists; the returned pointer keeps
        // the recorded calls reachable after the screen is done with them.
        screen()->set_source(s);
        return s;
    }
    bool show() { return h.show(fc_cloudsharing); }
    int current() const { return h.controller()->current()->getClass(); }
    // The available page also holds the own-database row at index 0, so three shares made to the
    // user give four rows.
    QList<row_available*> available() const { return screen()->available_page()->findChildren<row_available*>(); }
    QList<row_granted*> granted() const { return screen()->granted_page()->findChildren<row_granted*>(); }
    // Emits the tab's activated signal with its own index, in place of a tap on the tab.
    void pick_tab(int id) const { emit screen()->tab_bar()->tabs().at(id)->activated(id); }

    std::unique_ptr<udbcontainer> content;
    std::shared_ptr<memorycredentialstore> store;
    screenharness h;
    dialoganswerer answers;
};

// Row 0 of each list is drawn in plain, and later rows alternate with the colour below it.
const QColor plain("#384683");
const QColor alternate("#2e3c79");

// the background of a row, drawn: a pixel inside its left margin, below the divider
QColor background(QWidget* row)
{
    // grab renders the row into a pixmap, so the colour comes from the actual painting; for a 60
    // px tall row the sample is at (4, 57).
    return row->grab().toImage().pixelColor(4, row->height() - 3);
}

QString texts(QWidget* row)
{
    QStringList out;
    for (QLabel* l : row->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            out << l->text();
    return out.join('|');
}

// presses a button from the keyboard: the body's scroller holds mouse presses back
void press(QAbstractButton* b)
{
    // The key click goes to the focused widget, hence the focus first; on a disabled button the
    // press does nothing, which own_switch and switch_rule rely on when they expect no calls.
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Space);
}

} // namespace

class tst_fragcloudsharing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void with_the_proxy();
    void own_switch_data();
    void own_switch();
    void cloud_off();
    void backgrounds();
    void access_texts_data();
    void access_texts();
    void switch_rule_data();
    void switch_rule();
    void shares_freed_rows_keep_copies();
    void long_lists();
    void granted_selector();
    void granted_confirm_data();
    void granted_confirm();
    void screenshots();

private:
    QTranslator m_english;
};

void tst_fragcloudsharing::initTestCase()
{
    screentest::quiet_debug();
    QVERIFY(screentest::install_english(m_english));
}

void tst_fragcloudsharing::with_the_proxy()
{
    sharing_rig r;
    QVERIFY(r.ready());
    QVERIFY(r.show());
    fragcloudsharing* s = r.screen();
    QCOMPARE(s->titleLabel()->text(), QStringLiteral("Data Sharing"));
    // The sharing screen sits at navigation level 2.
    QCOMPARE(int(s->nav_level()), 2);
    QVERIFY(screenharness::find_label("Available databases", s) && screenharness::find_label("Grant Access", s));
    QVERIFY(s->tab_bar()->tabs().at(0)->is_active());
    QVERIFY(s->available_page()->isVisible() && !s->granted_page()->isVisible());
    QCOMPARE(r.available().size(), 1);
    QCOMPARE(texts(r.available().first()), k_own + "|Full Access");
    // Without var_cloud_suid the own database is in use, so its switch button stays disabled.
    QVERIFY(!r.available().first()->switch_button()->isEnabled());

    r.pick_tab(1);
    QVERIFY(s->granted_page()->isVisible() && !s->available_page()->isVisible());
    QVERIFY(r.granted().isEmpty());
    QAbstractButton* add = nullptr;
    for (QAbstractButton* b : s->granted_page()->findChildren<QAbstractButton*>())
        if (b->text() == "Add new")
            add = b;
    QVERIFY(add && add->isVisible());

    // shown again: one set of rows
    QVERIFY(r.h.show(fc_cloudaccount));
    // Leaving for the account screen and coming back must replace the rows, not add a second set.
    QVERIFY(r.show());
    QCOMPARE(r.available().size(), 1);

    // the title button leads to the cloud account screen
    s->onTitleBtn();
    // onTitleBtn is called directly, and the controller's current screen must then be the account
    // screen.
    QCOMPARE(r.current(), int(fc_cloudaccount));
}

void tst_fragcloudsharing::own_switch_data()
{
    QTest::addColumn<int>("suid");
    // A suid of 0 means the own database is in use; any other value means a shared one is in use.
    QTest::newRow("own database in use") << 0;
    QTest::newRow("shared database in use") << 5;
}

void tst_fragcloudsharing::own_switch()
{
    QFETCH(int, suid);
    sharing_rig r(cloud_content({udbrecords::option("var_cloud_suid", suid)}));
    QVERIFY(r.ready());
    auto source = r.record(); // the proxy's lists, the calls recorded
    QVERIFY(r.show());
    QCOMPARE(r.available().size(), 1);
    QAbstractButton* b = r.available().first()->switch_button();
    // The own row can be switched to only while a shared database is in use.
    QCOMPARE(b->isEnabled(), suid != 0);
    press(b);
    // Switching back to the own database selects an empty username, recorded as "select " with a
    // trailing space.
    QCOMPARE(source->calls, suid != 0 ? QStringList{"select "} : QStringList{});
}

void tst_fragcloudsharing::cloud_off()
{
    // An empty container has no cloud-active option, so the cloud counts as off.
    sharing_rig r(std::make_unique<udbcontainer>());
    QVERIFY(r.ready());
    auto source = r.record(k_three_to_me);
    r.h.controller()->showfragment(fc_cloudsharing, 0, nullptr);
    // Asking for the sharing screen with the cloud off ends on the cloud login screen instead.
    QCOMPARE(r.current(), int(fc_cloud));
    QVERIFY(r.available().isEmpty());
    // The source was never asked for a list, so no share object was made.
    QVERIFY(source->handed_out.isEmpty());
}

void tst_fragcloudsharing::backgrounds()
{
    sharing_rig r;
    QVERIFY(r.ready());
    auto source = r.record(k_three_to_me, k_three_by_me);
    QVERIFY(r.show());
    QList<QColor> seen;
    for (row_available* row : r.available())
        seen << background(row);
    // Own row plus three shares: four rows that alternate starting with plain.
    QCOMPARE(seen, (QList<QColor>{plain, alternate, plain, alternate}));
    r.pick_tab(1);
    seen.clear();
    for (row_granted* row : r.granted())
        seen << background(row);
    // The granted list has no own row, so its three rows also start with plain.
    QCOMPARE(seen, (QList<QColor>{plain, alternate, plain}));
    // list order kept
    QCOMPARE(r.available().at(1)->username(), QStringLiteral("ann@example.org"));
    QCOMPARE(r.granted().at(2)->username(), QStringLiteral("flo@example.org"));
}

void tst_fragcloudsharing::access_texts_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << "Read Only";
    QTest::newRow("2") << 2 << "Add Measurements";
    QTest::newRow("3") << 3 << "Full Access";
    // A level outside 1..3, here 7 or 0, is shown as "None".
    QTest::newRow("7") << 7 << "None";
    QTest::newRow("0") << 0 << "None";
}

void tst_fragcloudsharing::access_texts()
{
    QFETCH(int, level);
    QFETCH(QString, text);
    sharing_rig r;
    QVERIFY(r.ready());
    auto source = r.record(QList<share_spec>{{"ann@example.org", 1, level}});
    QVERIFY(r.show());
    // The own row plus the single share; the share row is at index 1.
    QCOMPARE(r.available().size(), 2);
    QCOMPARE(texts(r.available().at(1)), "ann@example.org|" + text);
}

void tst_fragcloudsharing::switch_rule_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("using_shared"); // "var_cloud_suid" 5, "var_cloud_shared_username" ann@example.org
    QTest::addColumn<bool>("enabled");

    QTest::newRow("switchable") << 1 << "ann@example.org" << false << true;
    QTest::newRow("type 0") << 0 << "ann@example.org" << false << false;
    QTest::newRow("no name") << 1 << "" << false << false;
    QTest::newRow("the one in use") << 1 << "ann@example.org" << true << false;
    QTest::newRow("another while one is in use") << 2 << "ben@example.org" << true << true;
    // the shared name counts only while a shared database is in use
    QTest::newRow("named, own in use") << 1 << "ann@example.org" << false << true;
}

void tst_fragcloudsharing::switch_rule()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(bool, using_shared);
    QFETCH(bool, enabled);
    sharing_rig r(cloud_content({udbrecords::option("var_cloud_suid", using_shared ? 5 : 0),
                                 udbrecords::option("var_cloud_shared_username", "ann@example.org")}));
    QVERIFY(r.ready());
    // Level 2 is fixed because only type, name and the database in use decide the switch.
    auto source = r.record(QList<share_spec>{{name, type, 2}});
    QVERIFY(r.show());
    QAbstractButton* b = r.available().at(1)->switch_button();
    QCOMPARE(b->isEnabled(), enabled);
    press(b);
    QCOMPARE(source->calls, enabled ? QStringList{"select " + name} : QStringList{});
}

void tst_fragcloudsharing::shares_freed_rows_keep_copies()
{
    sharing_rig r;
    QVERIFY(r.ready());
    auto source = r.record(k_three_to_me, k_three_by_me);
    QVERIFY(r.show());
    // Six objects, three per list, and all are null right after show: the screen deleted them once
    // the rows were built.
    QCOMPARE(source->handed_out.size(), 6);
    for (const QPointer<q_cloudshare>& p : source->handed_out)
        QVERIFY(p.isNull());
    // the rows act on their own copies
    press(r.available().at(2)->switch_button());
    r.pick_tab(1);
    row_granted* row = r.granted().at(0);
    row->selector()->setCurrentIndex(3);
    press(row->confirm_button());
    QCOMPARE(source->calls, (QStringList{"select ben@example.org", "share dan@example.org 3"}));
    // shown again: the rows of the fresh lists, once
    QVERIFY(r.h.show(fc_cloudaccount));
    QVERIFY(r.show());
    // After the second showing: four available and three granted rows, the same counts as after
    // the first.
    QCOMPARE(r.available().size(), 4);
    QCOMPARE(r.granted().size(), 3);
}

void tst_fragcloudsharing::long_lists()
{
    QList<share_spec> many;
    for (int i = 0; i < 120; ++i)
        many << share_spec{QStringLiteral("u%1@example.org").arg(i), 1, 1 + i % 3};
    sharing_rig r;
    QVERIFY(r.ready());
    auto source = r.record(many, many);
    QVERIFY(r.show());
    // shown again while the rest is still being built: one set of rows
    QVERIFY(r.screen()->rows_pending());
    QVERIFY(r.h.show(fc_cloudaccount));
    QVERIFY(r.show());
    QTRY_VERIFY_WITH_TIMEOUT(!r.screen()->rows_pending(), 20000);
    const QList<row_available*> avail = r.available();
    const QList<row_granted*> granted = r.granted();
    // 121 available rows: the own row plus 120 shares; 120 granted rows, which have no own row.
    QCOMPARE(avail.size(), 121);
    QCOMPARE(granted.size(), 120);
    // list order and alternation hold across the batches
    for (int i = 0; i < 120; ++i) {
        QCOMPARE(avail.at(i + 1)->username(), many.at(i).name);
        QCOMPARE(granted.at(i)->username(), many.at(i).name);
    }
    // Row 119 is odd and so alternate; row 120 is even and so plain; the alternation is counted
    // over the whole list, not per batch.
    QCOMPARE(background(avail.at(119)), alternate); // the 119th share made to the user
    QCOMPARE(background(avail.at(120)), plain);
    r.pick_tab(1);
    // In the granted list the indices have no own-row offset: row 118 is even and plain, row 119
    // odd and alternate.
    QCOMPARE(background(granted.at(118)), plain);
    QCOMPARE(background(granted.at(119)), alternate);
    // every share object handed out was freed, the dropped first set too
    QCOMPARE(source->handed_out.size(), 480);
    for (const QPointer<q_cloudshare>& p : source->handed_out)
        QVERIFY(p.isNull());
}

void tst_fragcloudsharing::granted_selector()
{
    sharing_rig r;
    QVERIFY(r.ready());
    // The available list comes from the proxy; only the granted list is set here.
    auto source = r.record(std::nullopt, QList<share_spec>{{"dan@example.org", 1, 2}});
    QVERIFY(r.show());
    r.pick_tab(1);
    row_granted* row = r.granted().first();
    cst_combobox* sel = row->selector();
    QStringList entries;
    for (int i = 0; i < sel->count(); ++i)
        entries << sel->itemText(i);
    // Each entry's index is the level it sends, from 0 (remove) to 3 (full access).
    QCOMPARE(entries, (QStringList{"Remove Access", "Read Only Access", "Read and Add Measures", "Full Access"}));
    // The stored level 2 selects index 2.
    QCOMPARE(sel->currentText(), QStringLiteral("Read and Add Measures"));
    QVERIFY(!row->confirm_button()->isVisible() && !row->cancel_button()->isVisible());

    sel->setCurrentIndex(3);
    QVERIFY(row->confirm_button()->isVisible() && row->cancel_button()->isVisible());
    sel->setCurrentIndex(2);
    // Going back to the stored level hides confirm and cancel again.
    QVERIFY(!row->confirm_button()->isVisible() && !row->cancel_button()->isVisible());
    sel->setCurrentIndex(0);
    press(row->cancel_button());
    // Cancel puts the selector back to the stored index 2 and sends nothing.
    QCOMPARE(sel->currentIndex(), 2);
    QVERIFY(!row->confirm_button()->isVisible() && !row->cancel_button()->isVisible());
    QVERIFY(source->calls.isEmpty());
}

void tst_fragcloudsharing::granted_confirm_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("chosen"); // -1: left as built
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("full access") << 2 << 3 << QStringList{"share dan@example.org 3"};
    QTest::newRow("read only") << 2 << 1 << QStringList{"share dan@example.org 1"};
    QTest::newRow("remove") << 2 << 0 << QStringList{"share dan@example.org 0"};
    QTest::newRow("stored level") << 2 << 2 << QStringList{};
    // Stored level 9 has no entry, so the selector starts at index -1, and confirming it sends
    // level 0.
    QTest::newRow("unknown level") << 9 << -1 << QStringList{"share dan@example.org 0"};
}

void tst_fragcloudsharing::granted_confirm()
{
    QFETCH(int, stored);
    QFETCH(int, chosen);
    QFETCH(QStringList, calls);
    sharing_rig r;
    QVERIFY(r.ready());
    auto source = r.record(std::nullopt, QList<share_spec>{{"dan@example.org", 1, stored}});
    QVERIFY(r.show());
    r.pick_tab(1);
    row_granted* row = r.granted().first();
    if (chosen >= 0)
        row->selector()->setCurrentIndex(chosen);
    else
        QCOMPARE(row->selector()->currentIndex(), -1);
    // Where the confirm button is hidden (the stored level is chosen, or nothing is),
    // confirm_clicked is called directly; for the stored level it sends nothing.
    if (row->confirm_button()->isVisible())
        press(row->confirm_button());
    else
        row->confirm_clicked();
    QCOMPARE(source->calls, calls);
    // the row keeps what it shows until the next visit
    if (chosen >= 0)
        QCOMPARE(row->selector()->currentIndex(), chosen);
}

void tst_fragcloudsharing::screenshots()
{
    sharing_rig r;
    QVERIFY(r.ready());
    auto source = r.record(k_three_to_me, k_three_by_me);
    QVERIFY(r.show());
    screentest::shoot(r.h, "cloud_sharing_available");
    r.pick_tab(1);
    // A changed selection on the second granted row makes confirm and cancel appear in the
    // screenshot.
    r.granted().at(1)->selector()->setCurrentIndex(3); // confirm and cancel shown
    for (row_granted* row : r.granted())
        QVERIFY(!row->selector()->currentText().isEmpty());
    screentest::shoot(r.h, "cloud_sharing_granted");
}

QTEST_MAIN(tst_fragcloudsharing)
#include "tst_fragcloudsharing.moc"
