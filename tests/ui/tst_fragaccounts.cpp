// The account list and its rows: row texts, search, the search bar, rebuilds
// on data changes, check all, delete and clear, PDF journal, XLSX export and
// the write to a simulated Vexamet.
#include "accountsearchcases.h"
#include "screentestkit.h"
#include "devices/vexamet/vexamet_manager.h"
#include "devices/vexamet/vexametdevice.h"
#include "support/accountrecords.h"
#include "support/dialoganswerer.h"
#include "support/queuedspy.h"
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "support/urlrecorder.h"
#include "support/vexametsim.h"
#include "ui/cst_formwidget.h"
#include "ui/cst_iconlabel.h"
#include "ui/cst_lineedit.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"
#include "ui/fragments/fragaccounts.h"
#include "ui/mainwindow.h"
#include "userdb/udbbackend.h"
#include "ui/views/accountlistitem.h"
#include "userdb/d_measurement.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbenums.h"
#include "userdb/udbproxy.h"

#include <QAction>
#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// the account list over a user database of realistic accounts
struct list_rig
{
    // Declared before h, so it is destroyed after the harness that was handed its address; the
    // harness reads the accounts from it.
    udbcontainer content;
    std::unique_ptr<screenharness> h;
    // Stays null when the harness is not ready, the window never becomes active or the accounts
    // screen cannot be shown, which is why every test checks it first.
    fragaccounts* screen = nullptr;

    // measurements is the count per realistic account. extra_accounts adds generated accounts, so
    // rig(2, 300) lists 15 realistic plus 300 generated, the 315 rows that check_all expects.
    explicit list_rig(int measurements = 2, int extra_accounts = 0)
    {
        accountrecords::add_realistic(content, measurements);
        if (extra_accounts > 0) {
            udbcontainer more;
            // The generated accounts are built in a separate container, then moved into content
            // one by one.
            accountrecords::add_many(more, extra_accounts, 0);
            for (d_account* a : qAsConst(more.mdl_accounts)) {
                // Each generated id is raised by 100 before the account joins content.
                a->set(QStringLiteral("account_id"), a->get_int64(QStringLiteral("account_id")) + 100);
                content.mdl_accounts << a;
            }
            // The moved pointers now sit in content's list, so more's list is emptied before more
            // goes out of scope.
            more.mdl_accounts.clear();
        }
        h.reset(new screenharness(true, &content));
        h->window()->activateWindow();
        // Short-circuit order matters: the window must be active before the screen is shown, and
        // screen is only looked up once showing worked.
        if (h->ready() && QTest::qWaitForWindowActive(h->window()) && h->show(fc_accounts)) {
            screen = qobject_cast<fragaccounts*>(h->controller()->find(fc_accounts));
            // A long list fills in slices over later event-loop turns, so this waits until the
            // screen reports the fill complete, allowing up to a minute for big lists.
            wait_until([this] { return screen->filled(); }, 60000);
            settle();
        }
    }

    // pending layout and show events: rows get their places
    static void settle()
    {
        // Posted events such as layout requests are delivered first, then the rest of the queue
        // runs, so rows have their final geometry before a test reads it.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QList<accountlistitem*> rows() const { return screen->rows(); }
    // Returns the first row whose model has this forename, or null when none has. The realistic
    // forenames used here are expected to be unique.
    accountlistitem* row_of(const QString& forename) const
    {
        for (accountlistitem* r : rows()) {
            if (r->get_model()->get_forename() == forename)
                return r;
        }
        return nullptr;
    }
    // Uses isHidden rather than isVisible, so the count reflects the filter's decision even for
    // rows that are off screen.
    QStringList visible_names() const
    {
        QStringList names;
        for (accountlistitem* r : rows()) {
            if (!r->isHidden())
                names << r->name_label()->text();
        }
        return names;
    }
    // Matches the translated action text, which works because initTestCase installs the English
    // translation.
    QAction* more(const QString& text) const
    {
        for (QAction* a : screen->findChildren<QAction*>()) {
            if (a->text() == text)
                return a;
        }
        return nullptr;
    }
    // typed key by key (umlauts too), as the user does
    void type(const QString& text) const
    {
        // The field is cleared first so the new text replaces the old one. It is then typed key by
        // key so the screen sees each edit as user input.
        screen->search_field()->clear();
        screentestkit::type_text(screen->search_field(), text);
    }
};

// the newest revision of each record: id -> delete state
QMap<int, int> stored_delete_states(const QString& path, const QString& table, const QString& id_column)
{
    // Reads the database file directly through its own named connection. Because rows come sorted
    // by id and then revision, a later revision overwrites an earlier one in the map. For example,
    // id 5 with revisions (1, state 0) and (2, state 1) ends as 5 -> 1. An unopened file yields an
    // empty map.
    QMap<int, int> states;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT %1, delete_state FROM %2 ORDER BY %1, revision_id").arg(id_column, table));
            while (q.next())
                states[q.value(0).toInt()] = q.value(1).toInt();
        }
    }
    // The inner block ends first so that db and q are destroyed before the connection is removed.
    // Qt warns that the connection is still in use otherwise.
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return states;
}

// the background a row paints
QColor row_bg(const QWidget* w)
{
    // Rows paint their stripe through the palette's Window role, so this colour is what the stripe
    // checks compare.
    return w->palette().color(QPalette::Window);
}

// A fixed device identity that the simulator answers to when the manager connects.
QBluetoothDeviceInfo simulated_vexamet()
{
    return QBluetoothDeviceInfo(QBluetoothAddress(QStringLiteral("00:18:DA:00:00:01")), QStringLiteral("Vexamet"), 0);
}

} // namespace

// Each slot builds its own screen through list_rig, or a bare row, so the slots do not depend on
// one another's list state. The device object and the user database proxy are reached through
// global accessors and do outlive a single slot.
class tst_fragaccounts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void row_texts_data();
    void row_texts();
    void row_filter_data();
    void row_filter();
    void null_row();
    void detail_button();
    void screen_parts();
    void search_bar();
    void restripe_after_search();
    void data_changes_data();
    void data_changes();
    void change_while_hidden_keeps_filter();
    void first_paint_after_change_shows_rows();
    void change_while_filling();
    void check_all();
    void delete_and_clear_data();
    void delete_and_clear();
    void refused_delete();
    void report();
    void report_unwritable_target();
    void xlsx_export();
    void vexamet_not_ready_data();
    void vexamet_not_ready();
    void vexamet_write();
    void screenshot();

private:
    // Kept as a member because installTranslator takes a pointer, so the translator must live for
    // the whole run.
    QTranslator m_english;
};

void tst_fragaccounts::initTestCase()
{
    screentestkit::drop_debug_messages();
    // All compared captions, titles and box texts are English, so a failed load would break every
    // text check.
    QVERIFY(m_english.load(QStringLiteral("sw.en"), QStringLiteral(":/i18n")));
    QCoreApplication::installTranslator(&m_english);
    screenharness::apply_design();
}

// Each row feeds one account into a bare row widget. A name or identifying line of 21 characters
// keeps its first 18 and gains "...": "Maximiliane Steinberg" becomes "Maximiliane Steinb..."
// while the 20-character "Maximilian Steinberg" stays whole. The identifying line takes the
// customer id, else the e-mail, else the city, else it stays empty. Without measurements the count
// reads "none" and the date "never".
void tst_fragaccounts::row_texts_data()
{
    QTest::addColumn<QString>("forename");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("customerid");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QList<int>>("days"); // measurement days after 1 March 2024, in stored order
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ident");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("date");

    QTest::newRow("name of 20 whole, customer id")
        << "Maximilian" << "Steinberg" << "K-1" << "m@example.de" << "Bonn" << QList<int>{}
        << "Maximilian Steinberg" << "K-1" << "none" << "never";
    QTest::newRow("name of 21 cut")
        << "Maximiliane" << "Steinberg" << "" << "m@example.de" << "Bonn" << QList<int>{0}
        << "Maximiliane Steinb..." << "m@example.de" << "1" << "01.03.2024";
    // The offsets 30, 2, 11 show that the date comes from the latest measurement, not the last
    // stored one; the next row has the latest stored last.
    QTest::newRow("city when no id and no e-mail, latest stored first")
        << "Jürgen" << "Müller" << "" << "" << "München" << QList<int>{30, 2, 11}
        << "Jürgen Müller" << "München" << "3" << "31.03.2024";
    QTest::newRow("latest stored last")
        << "Anna" << "Schmidt" << "K-2" << "" << "" << QList<int>{1, 3, 40}
        << "Anna Schmidt" << "K-2" << "3" << "10.04.2024";
    QTest::newRow("identifying line of 21 cut")
        << "Ida" << "Zimmermann" << "" << "ida.zimmermann@exa.ch" << "" << QList<int>{}
        << "Ida Zimmermann" << "ida.zimmermann@exa..." << "none" << "never";
    QTest::newRow("identifying line of 20 whole, all empty but city")
        << "A" << "B" << "" << "" << "Garmisch-Partenkirch" << QList<int>{}
        << "A B" << "Garmisch-Partenkirch" << "none" << "never";
    QTest::newRow("nothing identifying") << "A" << "B" << "" << "" << "" << QList<int>{}
                                         << "A B" << "" << "none" << "never";
}

void tst_fragaccounts::row_texts()
{
    QFETCH(QString, forename);
    QFETCH(QString, surname);
    QFETCH(QString, customerid);
    QFETCH(QString, email);
    QFETCH(QString, city);
    QFETCH(QList<int>, days);

    // The records own the data the q_measurement wrappers point into, so records must outlive
    // measurements. The wrappers are freed by hand at the end, and the records by their shared
    // pointers.
    QList<std::shared_ptr<d_measurement>> records;
    QList<q_measurement*> measurements;
    const QDateTime start(QDate(2024, 3, 1), QTime(12, 0));
    int id = 1;
    for (int day : days) {
        // Ids run 1, 2, ... in the order of days. Each time is noon of the start day moved by the
        // offset.
        records << std::shared_ptr<d_measurement>(
            udbrecords::measurement(id++, 1, 1, start.addDays(day).toSecsSinceEpoch()));
        measurements << new q_measurement(records.last().get());
    }
    q_account account;
    account.set_forename(forename);
    account.set_surname(surname);
    account.set_customerid(customerid);
    account.set_email(email);
    account.set_city(city);
    // the account object hands out the measurements it was built with
    std::unique_ptr<d_account> record(udbrecords::account(1, 1, forename, surname));
    record->set(QStringLiteral("customerid"), customerid);
    record->set(QStringLiteral("email"), email);
    record->set(QStringLiteral("city"), city);
    q_account built(record.get(), measurements);

    QWidget parent;
    // The row is built from built, the account that carries the measurements.
    accountlistitem row(&parent, &built, false);
    QTEST(row.name_label()->text(), "name");
    QTEST(row.ident_label()->text(), "ident");
    QTEST(row.count_label()->text(), "count");
    QTEST(row.date_label()->text(), "date");
    // Plain text keeps markup-like characters in names from being rendered as rich text.
    QCOMPARE(row.name_label()->textFormat(), Qt::PlainText);
    QCOMPARE(row.ident_label()->textFormat(), Qt::PlainText);
    QCOMPARE(row.count_caption()->text(), QStringLiteral("Measurements:"));
    QCOMPARE(row.date_caption()->text(), QStringLiteral("Activity:"));
    for (QLabel* c : {row.count_caption(), row.date_caption()})
        QCOMPARE(c->palette().color(QPalette::WindowText), dynamic_design::icocolor2QColor(dynamic_design::gray));
    // A new row paints the plain stripe colour. set_alternate switches it to the alternate one.
    QCOMPARE(row_bg(&row), design::color_datalist_row_bg);
    row.set_alternate(true);
    QCOMPARE(row_bg(&row), design::color_datalist_row_bg_alt);
    qDeleteAll(measurements);
}

void tst_fragaccounts::row_filter_data()
{
    accountsearchcases::add_rows();
}

// filter returns true when it hides the row, hence the comparison with !shown. The parent is shown
// so that isVisible reflects the filter's decision.
void tst_fragaccounts::row_filter()
{
    QFETCH(bool, empty_city);
    QFETCH(QString, typed);
    QFETCH(bool, shown);
    std::unique_ptr<q_account> account(accountsearchcases::make_account(empty_city));
    QWidget parent;
    auto* row = new accountlistitem(&parent, account.get(), false);
    parent.show();
    row->set_checked(true);
    QCOMPARE(row->filter(typed), !shown);
    QCOMPARE(row->isVisible(), shown);
    QVERIFY(row->is_checked()); // a search leaves the mark
}

void tst_fragaccounts::null_row()
{
    QWidget parent;
    parent.show();
    // A row without a model hides itself, refuses to be checked and then goes away once the event
    // loop runs. QPointer turns null when that happens, and QTRY spins the loop until it does.
    QPointer<accountlistitem> row = new accountlistitem(&parent, nullptr, false);
    QVERIFY(row->isHidden());
    QVERIFY(!row->is_checked());
    row->set_checked(true);
    QVERIFY(!row->is_checked());
    QTRY_VERIFY(row.isNull());
}

// The detail button switches to the measurements screen and stores the row's account id as the
// selected_account_id option.
void tst_fragaccounts::detail_button()
{
    list_rig rig;
    QVERIFY(rig.screen);
    accountlistitem* row = rig.row_of(QStringLiteral("Lena"));
    QVERIFY(row);
    const int id = row->get_model()->get_account_id();
    // the proxy takes no write while it hands a batch to the worker (other
    // screens store their first options at start)
    QTRY_VERIFY_WITH_TIMEOUT(UDB()->writeable(), 5000);
    row->detail_button()->click();
    QCOMPARE(rig.h->controller()->get_current_fragclass(), fc_measurements);
    const QVariant stored = UDB()->get_option(QStringLiteral("selected_account_id"), QVariant());
    QCOMPARE(stored.toInt(), id);
    // A missing option converts to 0, so a zero id would let the comparison pass without any
    // write.
    QVERIFY(id != 0);
}

void tst_fragaccounts::screen_parts()
{
    list_rig rig;
    QVERIFY(rig.screen);
    fragaccounts* s = rig.screen;
    QCOMPARE(s->titleLabel()->text(), QStringLiteral("Accounts"));
    QCOMPARE(int(s->nav_level()), 1);
    QVERIFY(s->add_item()->isVisible() && s->search_item()->isVisible());
    QStringList more;
    for (QAction* a : s->findChildren<QAction*>())
        more << a->text();
    // The menu actions in this exact order. Any added, removed or reordered entry fails here.
    QCOMPARE(more, (QStringList{"Clear Account(s)", "Delete Account(s)", "Write to Vexamet", "Report",
                                "Export (XLSX)", "Check all"}));
    QVERIFY(!s->search_bar()->isVisible());
    // find_label is expected to find nothing while the bar is hidden, so the "Filter:" caption
    // only counts once the bar is open.
    QVERIFY(screenharness::find_label(QStringLiteral("Filter:"), s->search_bar()) == nullptr); // hidden
    QCOMPARE(s->search_field()->placeholderText(), QStringLiteral("Search for Name, Address, Email, ..."));
    QCOMPARE(s->search_field()->maxLength(), 64);

    // sorted by forename and surname, whatever the stored order
    QStringList names;
    for (const accountrecords::person& p : accountrecords::realistic())
        names << QString(p.forename + QLatin1Char(' ') + p.surname);
    // Comparing upper-cased texts gives a case-insensitive order. The rows must follow it whatever
    // order the accounts were stored in.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.toUpper() < b.toUpper(); });
    QStringList shown;
    for (accountlistitem* r : rig.rows())
        shown << QString(r->get_model()->get_forename() + QLatin1Char(' ') + r->get_model()->get_surname());
    QCOMPARE(shown, names);

    // the add item opens an empty account form
    screenharness::click(s->add_item());
    QCOMPARE(rig.h->controller()->get_current_fragclass(), fc_account);
}

void tst_fragaccounts::search_bar()
{
    list_rig rig;
    QVERIFY(rig.screen);
    fragaccounts* s = rig.screen;
    const int all = rig.rows().size();

    // Opening the bar gives the field focus, so typing goes straight into it. Five realistic
    // accounts match "schweiz".
    screenharness::click(s->search_item());
    QVERIFY(s->search_bar()->isVisible() && s->filter_open());
    QVERIFY(screenharness::find_label(QStringLiteral("Filter:"), s->search_bar()));
    QVERIFY(s->search_field()->hasFocus());
    rig.type(QStringLiteral("schweiz"));
    QTRY_COMPARE(rig.visible_names().size(), 5);

    // cancel: bar closed, every row shown, the text kept
    emit s->cancel_icon()->released();
    QVERIFY(!s->search_bar()->isVisible() && !s->filter_open());
    QTRY_COMPARE(rig.visible_names().size(), all);
    QCOMPARE(s->search_field()->text(), QStringLiteral("schweiz"));

    // the search item opens it again with the kept text applied
    screenharness::click(s->search_item());
    QVERIFY(s->search_bar()->isVisible());
    QTRY_COMPARE(rig.visible_names().size(), 5);

    // shown again with the bar open and a text: the filter holds
    QVERIFY(rig.h->show(fc_setup));
    QVERIFY(rig.h->show(fc_accounts));
    QVERIFY(s->search_bar()->isVisible());
    QTRY_COMPARE(rig.visible_names().size(), 5);

    // the search item closes it: all shown
    screenharness::click(s->search_item());
    QVERIFY(!s->search_bar()->isVisible());
    QTRY_COMPARE(rig.visible_names().size(), all);

    // open with an emptied field: the next showing closes the bar
    screenharness::click(s->search_item());
    // Two spaces count as an emptied field: on the next showing the bar closes and every row is
    // shown again.
    rig.type(QStringLiteral("  "));
    QVERIFY(rig.h->show(fc_setup));
    QVERIFY(rig.h->show(fc_accounts));
    QVERIFY(!s->search_bar()->isVisible() && !s->filter_open());
    QTRY_COMPARE(rig.visible_names().size(), all);
}

// After filtering, the visible rows restripe among themselves: of the 6 "deutschland" matches,
// even positions get the plain colour and odd ones the alternate, skipping hidden rows in between.
void tst_fragaccounts::restripe_after_search()
{
    list_rig rig;
    QVERIFY(rig.screen);
    screenharness::click(rig.screen->search_item());
    rig.type(QStringLiteral("deutschland"));
    QList<accountlistitem*> visible;
    for (accountlistitem* r : rig.rows()) {
        if (!r->isHidden())
            visible << r;
    }
    QCOMPARE(visible.size(), 6);
    for (int i = 0; i < visible.size(); ++i)
        QCOMPARE(row_bg(visible.at(i)), i % 2 ? design::color_datalist_row_bg_alt : design::color_datalist_row_bg);
}

// Each row is a change mask sent through database_updated. Only mask 1 leaves the rows in place.
// The record masks 2, 4, 8 and 16 and the empty sync mask 0 all rebuild the list.
void tst_fragaccounts::data_changes_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("rebuilt");
    QTest::newRow("options only") << 1 << false;
    QTest::newRow("accounts") << 2 << true;
    QTest::newRow("measurements") << 4 << true;
    QTest::newRow("products") << 8 << true;
    QTest::newRow("shares") << 16 << true;
    QTest::newRow("sync without change") << 0 << true;
}

void tst_fragaccounts::data_changes()
{
    QFETCH(int, mask);
    QFETCH(bool, rebuilt);
    list_rig rig;
    QVERIFY(rig.screen);
    fragaccounts* s = rig.screen;
    const int all = rig.rows().size();
    // QPointer shows whether the old first row is later deleted. Its check mark shows whether the
    // row was kept or replaced.
    QPointer<accountlistitem> first = rig.rows().first();
    first->set_checked(true);
    screenharness::click(s->search_item());
    rig.type(QStringLiteral("österreich"));
    QTRY_COMPARE(rig.visible_names().size(), 3);

    emit UDB()->database_updated(mask);
    QVERIFY(wait_until([s] { return s->filled(); }, 30000));
    // A rebuild swaps in new row objects, so the old one is absent from rows() exactly when
    // rebuilt.
    QCOMPARE(rig.rows().contains(first.data()), !rebuilt);
    if (rebuilt)
        QTRY_VERIFY(first.isNull()); // the old rows go piece by piece
    QVERIFY(!first.isNull() || rebuilt);
    QCOMPARE(rig.rows().size(), all);
    // After a rebuild every row is visible even though the bar stays open and keeps its text.
    // Without a rebuild the 3 "österreich" matches stay filtered.
    QCOMPARE(rig.visible_names().size(), rebuilt ? all : 3);
    QCOMPARE(rig.rows().first()->is_checked(), !rebuilt);
    QVERIFY(s->search_bar()->isVisible());
    QCOMPARE(s->search_field()->text(), QStringLiteral("österreich"));
    // New rows stripe from the plain colour again: rows 0 and 2 plain, row 1 alternate.
    if (rebuilt) {
        // rebuilt rows stripe from the plain colour
        for (int i = 0; i < 3; ++i)
            QCOMPARE(row_bg(rig.rows().at(i)),
                     i % 2 ? design::color_datalist_row_bg_alt : design::color_datalist_row_bg);
    }
}

// A change while another screen is shown empties the list at once. It is refilled at the next
// showing with the kept "österreich" filter, leaving 3 rows.
void tst_fragaccounts::change_while_hidden_keeps_filter()
{
    list_rig rig;
    QVERIFY(rig.screen);
    fragaccounts* s = rig.screen;
    screenharness::click(s->search_item());
    rig.type(QStringLiteral("österreich"));
    QVERIFY(rig.h->show(fc_setup));
    emit UDB()->database_updated(2);
    QVERIFY(rig.rows().isEmpty()); // built at the next showing
    QVERIFY(rig.h->show(fc_accounts));
    QVERIFY(wait_until([s] { return s->filled(); }, 30000));
    QTRY_COMPARE(rig.visible_names().size(), 3);
}

namespace {

// watches the paints in the list's area of a screen: whether one of them
// showed no row at all, and whether the rows of the current list were painted
class listpaints : public QObject
{
public:
    // The probe takes the screen's first cst_formwidget as the list area and filters events
    // application-wide, so it sees the paints of every widget inside that area.
    explicit listpaints(fragaccounts* screen)
        : m_screen(screen)
        , m_area(screen->findChild<cst_formwidget*>())
    {
        qApp->installEventFilter(this);
    }
    // The application-wide filter is removed when the probe leaves scope at the end of its test.
    ~listpaints() override { qApp->removeEventFilter(this); }
    // Latched true if any paint of the area happened while no row showed any visible region.
    bool empty_paint = false;
    // Latched true once a paint happens with the first row of the current list visible.
    bool current_painted = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(o);
        // Only paint events of the area itself or its descendants are examined. Everything else
        // passes untouched.
        if (e->type() != QEvent::Paint || !w || !m_area || (w != m_area && !m_area->isAncestorOf(w)))
            return false;
        bool any = false;
        for (const accountlistitem* row : m_area->findChildren<accountlistitem*>())
            any = any || !row->visibleRegion().isEmpty();
        empty_paint = empty_paint || !any;
        const QList<accountlistitem*> current = m_screen->rows();
        current_painted = current_painted || (!current.isEmpty() && !current.first()->visibleRegion().isEmpty());
        // Always false, so the probe only observes and never stops a paint.
        return false;
    }

private:
    fragaccounts* m_screen;
    QWidget* m_area;
};

} // namespace

// The list is rebuilt on the turn after a data change. No paint in between
// shows an empty list, and the old rows no longer take clicks.
void tst_fragaccounts::first_paint_after_change_shows_rows()
{
    // 215 accounts without measurements: enough rows that the rebuild cannot finish within the
    // same turn as the change.
    list_rig rig(0, 200);
    QVERIFY(rig.screen);
    fragaccounts* s = rig.screen;
    QPointer<accountlistitem> old_row = rig.rows().first();
    // The centre of the old first row, in window coordinates, so a later lookup can ask what a
    // click there would hit.
    const QPoint at = old_row->mapTo(rig.h->window(), old_row->rect().center());
    listpaints probe(s);
    emit UDB()->database_updated(2);
    QVERIFY(rig.rows().isEmpty()); // the old rows retired at once
    if (old_row) {
        QWidget* hit = rig.h->window()->childAt(at);
        // Whatever now sits at that spot must be neither the retired row nor one of its children,
        // so a click could not reach a stale account.
        QVERIFY(hit != old_row && !old_row->isAncestorOf(hit));
    }
    QTRY_VERIFY_WITH_TIMEOUT(probe.current_painted, 10000);
    QVERIFY(!probe.empty_paint);
    QVERIFY(wait_until([s] { return s->filled(); }, 30000));
}

// A long list fills in slices; a commit in the middle restarts the fill from
// the proxy's new objects, and the list ends up complete and current.
void tst_fragaccounts::change_while_filling()
{
    // 15 realistic plus 600 generated accounts. Switching away before the change makes the rebuild
    // start at the next showing, which fills the first screenful at once and the rest in slices.
    list_rig rig(0, 600);
    QVERIFY(rig.screen);
    fragaccounts* s = rig.screen;
    QVERIFY(rig.h->show(fc_setup));
    emit UDB()->database_updated(2);
    QVERIFY(rig.h->show(fc_accounts));
    QVERIFY(!s->filled());
    QVERIFY(!rig.rows().isEmpty()); // the first screenful at once

    QSignalSpy updated(UDB(), &udbproxy::database_updated);
    q_account added;
    added.set_forename(QStringLiteral("Aaron"));
    added.set_surname(QStringLiteral("Neu"));
    // The commit lands while the slice fill is still running. The spy confirms the proxy announced
    // it before the fill is awaited.
    UDB()->add_account(&added);
    QVERIFY(updated.wait(5000));
    QVERIFY(wait_until([s] { return s->filled(); }, 60000));
    // 615 accounts plus the added one gives 616. "Aaron" sorts before "Anna", so the new account
    // heads the list.
    QCOMPARE(rig.rows().size(), 616);
    QCOMPARE(rig.rows().first()->name_label()->text(), QStringLiteral("Aaron Neu"));
    // Every row's model must be one of the proxy's current objects, which shows that the fill
    // restarted from the committed data rather than finishing with the old objects.
    const QList<q_account*> current = UDB()->get_accounts(ds_stored);
    for (accountlistitem* r : rig.rows())
        QVERIFY(current.contains(r->get_model()));
}

void tst_fragaccounts::check_all()
{
    list_rig rig(2, 300);
    QVERIFY(rig.screen);
    fragaccounts* s = rig.screen;
    const int all = 315;
    // rows not built yet take part
    QVERIFY(rig.h->show(fc_setup));
    emit UDB()->database_updated(2);
    QVERIFY(rig.h->show(fc_accounts));
    QVERIFY(!s->filled());
    rig.rows().first()->set_checked(true);
    screenharness::click(s->search_item());
    rig.type(QStringLiteral("jürgen"));

    // With only the first row checked the state is mixed, so everything is checked, including rows
    // the "jürgen" filter hides and rows not yet built, which is why rows() already has all 315
    // entries. A second call with all checked unchecks them all.
    s->onChkAll(); // a mix: all, hidden ones too
    QCOMPARE(rig.rows().size(), all);
    for (accountlistitem* r : rig.rows())
        QVERIFY(r->is_checked());
    s->onChkAll(); // all: none
    for (accountlistitem* r : rig.rows())
        QVERIFY(!r->is_checked());

    // the rows built after the search follow it; erasing it shows them all
    QVERIFY(wait_until([s] { return s->filled(); }, 30000));
    // Once the fill ends, the later-built rows follow the search as well: 21 accounts match
    // "jürgen".
    QTRY_COMPARE(rig.visible_names().size(), 21);
    rig.type(QString());
    // Clearing the field in code emits no textEdited, so the signal is emitted by hand to make the
    // screen drop the filter.
    emit s->search_field()->textEdited(QString());
    QVERIFY(wait_until([s] { return s->filled(); }, 30000));
    QTRY_COMPARE(rig.visible_names().size(), all);
    const QList<accountlistitem*> rows = rig.rows();
    // Rows 0, 25, 50, ... are sampled: even indexes are plain, odd ones alternate, so 25 and 75
    // show the alternate colour.
    for (int i = 0; i < all; i += 25)
        QCOMPARE(row_bg(rows.at(i)), i % 2 ? design::color_datalist_row_bg_alt : design::color_datalist_row_bg);
}

// An answer of -1 means no box is expected. Deleting names the 2 checked accounts. Clearing names
// their measurements, 2 x 3 = 6. With no measurements to clear, no box appears at all.
void tst_fragaccounts::delete_and_clear_data()
{
    QTest::addColumn<bool>("clear");
    QTest::addColumn<int>("measurements"); // per account
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("text");
    QTest::newRow("delete, yes")
        << false << 2 << int(QMessageBox::Yes)
        << "Are you sure you want to delete 2 Accounts? All measurement results saved with these accounts will "
           "also be deleted!";
    QTest::newRow("delete without measurements")
        << false << 0 << int(QMessageBox::Yes)
        << "Are you sure you want to delete 2 Accounts? All measurement results saved with these accounts will "
           "also be deleted!";
    QTest::newRow("delete, no")
        << false << 2 << int(QMessageBox::No)
        << "Are you sure you want to delete 2 Accounts? All measurement results saved with these accounts will "
           "also be deleted!";
    QTest::newRow("clear, yes") << true << 3 << int(QMessageBox::Yes)
                                << "Are you sure you want to delete 6 measurement results?";
    QTest::newRow("clear, no") << true << 3 << int(QMessageBox::No)
                               << "Are you sure you want to delete 6 measurement results?";
    QTest::newRow("clear without measurements: no box") << true << 0 << -1 << "";
}

void tst_fragaccounts::delete_and_clear()
{
    QFETCH(bool, clear);
    QFETCH(int, measurements);
    QFETCH(int, answer);
    QFETCH(QString, text);
    list_rig rig(measurements);
    QVERIFY(rig.screen);
    fragaccounts* s = rig.screen;
    accountlistitem* lena = rig.row_of(QStringLiteral("Lena"));
    accountlistitem* paul = rig.row_of(QStringLiteral("Paul"));
    const int lena_id = lena->get_model()->get_account_id();
    const int paul_id = paul->get_model()->get_account_id();
    lena->set_checked(true);
    paul->set_checked(true);
    // a hidden checked row takes part
    screenharness::click(s->search_item());
    rig.type(QStringLiteral("lena"));
    QVERIFY(paul->isHidden());

    dialoganswerer answerer;
    // The answer is queued before the action, because the box is answered when it appears.
    if (answer >= 0)
        answerer.message(QMessageBox::StandardButton(answer));
    QSignalSpy updated(UDB(), &udbproxy::database_updated);
    if (clear)
        s->onDeleteMeasures();
    else
        s->onDelete();
    QVERIFY(answerer.wait_answered());
    QCOMPARE(answerer.unexpected(), 0);
    if (answer >= 0) {
        QCOMPARE(answerer.last().title, clear ? QStringLiteral("Clear Accounts") : QStringLiteral("Delete Accounts"));
        QCOMPARE(answerer.last().text, text);
    } else {
        QCOMPARE(answerer.count(), 0);
    }
    // Only Yes acts. No, and the case without a box, must leave the database untouched.
    const bool acts = answer == QMessageBox::Yes;
    if (acts) {
        QVERIFY(updated.wait(5000));
        // one commit of records; other screens may still store their first options
        int record_commits = 0;
        // Other screens may still be storing their first options, so the rm_options commits are
        // ignored and exactly one record commit must remain.
        for (const QList<QVariant>& args : qAsConst(updated))
            record_commits += args.at(0).toInt() != rm_options ? 1 : 0;
        QCOMPARE(record_commits, 1);
    } else {
        // Without an action, no commit may arrive within 300 ms.
        QVERIFY(!updated.wait(300));
    }
    const QMap<int, int> accounts = stored_delete_states(rig.h->udb_path(), "accounts", "account_id");
    const QMap<int, int> stored = stored_delete_states(rig.h->udb_path(), "measurements", "measurement_id");
    QCOMPARE(accounts.value(lena_id), acts && !clear ? 1 : 0);
    QCOMPARE(accounts.value(paul_id), acts && !clear ? 1 : 0);
    // All 15 realistic accounts stay stored; a delete only marks them, since delete_state 1
    // appears on the newest revision.
    QCOMPARE(accounts.size(), 15);
    // measurements are numbered account by account
    int deleted = 0;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        // Measurement ids run account by account. With 3 per account, ids 1 to 3 belong to account
        // 1 and ids 4 to 6 to account 2.
        const int account = (it.key() - 1) / measurements + 1;
        const bool of_checked = account == lena_id || account == paul_id;
        QCOMPARE(it.value(), acts && of_checked ? 1 : 0);
        deleted += it.value();
    }
    // Both delete and clear mark every measurement of the two checked accounts, for example 2 x 2
    // = 4 with two each.
    QCOMPARE(deleted, acts ? 2 * measurements : 0);
    if (acts)
        QVERIFY(rig.row_of(QStringLiteral("Lena")) == nullptr || clear);
}

void tst_fragaccounts::refused_delete()
{
    list_rig rig;
    QVERIFY(rig.screen);
    rig.row_of(QStringLiteral("Lena"))->set_checked(true);
    // a second binding leaves the proxy in its error state: it refuses writes until reloaded
    UDB()->proxy_init();
    QCOMPARE(UDB()->state(), udbproxy::ups_proxy_error);

    dialoganswerer answerer;
    answerer.message(QMessageBox::Yes);
    answerer.message(QMessageBox::Ok);
    rig.screen->onDelete();
    QVERIFY(answerer.wait_answered());
    QCOMPARE(answerer.last().title, QStringLiteral("Not saved"));
    QCOMPARE(answerer.last().text, QStringLiteral("proxy not writeable"));
    // Reloading brings the proxy back to ready. Lena's row then returns and no account carries
    // delete_state 1, so the refused delete stored nothing.
    UDB()->reload();
    QVERIFY(wait_until([] { return UDB()->state() == udbproxy::ups_ready; }));
    QVERIFY(wait_until([&] { return rig.row_of(QStringLiteral("Lena")) != nullptr; })); // nothing deleted
    QCOMPARE(stored_delete_states(rig.h->udb_path(), "accounts", "account_id").values().count(1), 0);
}

void tst_fragaccounts::report()
{
    list_rig rig;
    QVERIFY(rig.screen);
    fragaccounts* s = rig.screen;
    dialoganswerer answerer;
    // With no row checked the report asks nothing at all.
    s->onReport(); // nothing checked: nothing asked
    QCOMPARE(answerer.count(), 0);

    rig.row_of(QStringLiteral("Anna"))->set_checked(true);
    // A folder under the documents location. The file dialog is expected to open there, which the
    // recorded dialog text shows.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                           + QStringLiteral("/Tellamo");
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/journal.pdf");

    // cancelled: nothing
    answerer.cancel_file();
    s->onReport();
    QVERIFY(answerer.wait_answered());
    QCOMPARE(answerer.last().title, QStringLiteral("Report"));
    QCOMPARE(answerer.last().text, folder);
    QVERIFY(!QFile::exists(file));

    // Records URL open requests, so answering Yes to "open now" can be checked without a viewer
    // starting.
    urlrecorder urls;
    answerer.file(file);
    answerer.message(QMessageBox::Yes);
    s->onReport();
    QVERIFY(answerer.wait_answered());
    QCOMPARE(answerer.last().title, QStringLiteral("PDF Saved"));
    QCOMPARE(answerer.last().text, QStringLiteral("PDF saved. Open file now?"));
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // Every PDF file begins with "%PDF".
    QCOMPARE(pdf.read(4), QByteArray("%PDF"));
    QTRY_COMPARE(urls.count(), 1);
    QCOMPARE(urls.last(), QUrl::fromLocalFile(file));
    QCOMPARE(answerer.unexpected(), 0);
}

// A target that cannot be written (here a folder stands where the file would go)
void tst_fragaccounts::report_unwritable_target()
{
    list_rig rig;
    QVERIFY(rig.screen);
    rig.row_of(QStringLiteral("Anna"))->set_checked(true);
    // Directories named like the target files, each with a child inside, stand where the report
    // and the export would be written.
    const QString file = rig.h->home() + QStringLiteral("/taken");
    QVERIFY(QDir().mkpath(file + QStringLiteral(".pdf/inside")));
    QVERIFY(QDir().mkpath(file + QStringLiteral(".xlsx/inside")));
    dialoganswerer answerer;
    answerer.file(file + QStringLiteral(".pdf"));
    answerer.message(QMessageBox::Ok);
    answerer.file(file + QStringLiteral(".xlsx"));
    answerer.message(QMessageBox::Ok);
    rig.screen->onReport();
    rig.screen->onExport();
    QVERIFY(answerer.wait_answered());
    // Four dialogs in turn: file choice, error, file choice, error. Entries 1 and 3 are the
    // errors, and the export's failure carries the same "Report not saved" title.
    QCOMPARE(answerer.count(), 4);
    QCOMPARE(answerer.history().at(1).title, QStringLiteral("Report not saved"));
    QVERIFY(!answerer.history().at(1).text.isEmpty());
    QCOMPARE(answerer.history().at(3).title, QStringLiteral("Report not saved"));
    QCOMPARE(answerer.unexpected(), 0);
}

void tst_fragaccounts::xlsx_export()
{
    list_rig rig;
    QVERIFY(rig.screen);
    rig.row_of(QStringLiteral("Anna"))->set_checked(true);
    rig.row_of(QStringLiteral("Jürgen"))->set_checked(true);
    const QString file = rig.h->home() + QStringLiteral("/accounts.xlsx");
    dialoganswerer answerer;
    answerer.cancel_file();
    rig.screen->onExport();
    QVERIFY(answerer.wait_answered());
    QCOMPARE(answerer.last().title, QStringLiteral("Export to XLSX"));
    QVERIFY(!QFile::exists(file));

    answerer.file(file);
    answerer.message(QMessageBox::Ok);
    rig.screen->onExport();
    QVERIFY(answerer.wait_answered());
    QCOMPARE(answerer.last().title, QStringLiteral("Data exported"));
    QCOMPARE(answerer.last().text, QStringLiteral("Data exported as XLSX file: ") + file);
    QFile xlsx(file);
    QVERIFY(xlsx.open(QIODevice::ReadOnly));
    // An XLSX file is a ZIP container, so it starts with "PK".
    QCOMPARE(xlsx.read(2), QByteArray("PK"));
}

void tst_fragaccounts::vexamet_not_ready_data()
{
    QTest::addColumn<int>("status");
    // Status 0 leaves the device as it is. The other rows force the status through vx_status.
    QTest::newRow("no device") << 0;
    QTest::newRow("bootloader") << 2;
    QTest::newRow("updating") << 4;
}

void tst_fragaccounts::vexamet_not_ready()
{
    QFETCH(int, status);
    list_rig rig;
    QVERIFY(rig.screen);
    rig.row_of(QStringLiteral("Anna"))->set_checked(true);
    vexametdevice* vx = vexamet_manager::get_vexamet();
    if (status != 0)
        vx->changeStatus(vx_status(status), false);
    dialoganswerer answerer;
    answerer.message(QMessageBox::Ok);
    rig.screen->write_action()->trigger();
    QVERIFY(answerer.wait_answered());
    QCOMPARE(answerer.last().title, QStringLiteral("Not connected"));
    QCOMPARE(answerer.last().text, QStringLiteral("This feature is only available when connected to a Vexamet device."));
    // The device object comes from the manager and outlives this rig, so its status is reset to
    // disconnected for the following cases and tests.
    vx->changeStatus(vxs_disconnected, false);
}

void tst_fragaccounts::vexamet_write()
{
    // 15 realistic plus 10 generated accounts give 25 rows, enough to check 21.
    list_rig rig(1, 10);
    QVERIFY(rig.screen);
    fragaccounts* s = rig.screen;
    vexametsim sim;
    // The simulator is installed before connecting, so the manager's connection reaches it.
    // Synchronisation may take up to 15 s.
    sim.install();
    vexametdevice* vx = vexamet_manager::get_vexamet();
    vexamet_manager::do_connect(simulated_vexamet());
    QTRY_COMPARE_WITH_TIMEOUT(vx->getStatus(), vxs_synchronised, 15000);
    // The number of accounts the device already holds, the base for the +20 check below.
    const int held = int(vx->getInfoCopy().accounts.size());

    // 21 checked: refused, nothing sent
    for (int i = 0; i < 21; ++i)
        rig.rows().at(i)->set_checked(true);
    // Starting from an empty command log means any "h2oau" command after the refusal would be
    // counted.
    sim.clear_log();
    dialoganswerer answerer;
    answerer.message(QMessageBox::Ok);
    s->write_action()->trigger();
    QVERIFY(answerer.wait_answered());
    QCOMPARE(answerer.last().title, QStringLiteral("Too many accounts"));
    QCOMPARE(answerer.last().text, QStringLiteral("Please select no more than 20 accounts."));
    // The short wait gives any command that was wrongly sent time to reach the log.
    QTest::qWait(100);
    QCOMPARE(sim.commands().count(QStringLiteral("h2oau")), 0);

    // 20: one command each, then the box
    rig.rows().at(20)->set_checked(false);
    // Unchecking row 20 leaves exactly 20 checked, the most allowed. The box comes only after the
    // device reports the import.
    queuedspy imported(vx, &vexametdevice::onAccountsImported);
    answerer.message(QMessageBox::Ok);
    s->write_action()->trigger();
    QVERIFY(imported.wait(20000));
    QVERIFY(answerer.wait_answered());
    QCOMPARE(answerer.last().title, QStringLiteral("Accounts exported"));
    QCOMPARE(answerer.last().text, QStringLiteral("The selected accounts have been written to the Vexamet."));
    QCOMPARE(sim.commands().count(QStringLiteral("h2oau")), 20);
    QCOMPARE(int(vx->getInfoCopy().accounts.size()), held + 20);

    // again: the device holds them all, nothing sent, the box all the same
    sim.clear_log();
    answerer.message(QMessageBox::Ok);
    s->write_action()->trigger();
    QVERIFY(imported.wait(20000));
    QVERIFY(answerer.wait_answered());
    QCOMPARE(sim.commands().count(QStringLiteral("h2oau")), 0);

    // a refused account: the device's warning only, no box here
    for (int i = 0; i < 20; ++i)
        rig.rows().at(i)->set_checked(false);
    // Only row 20 is checked. The simulator rejects the write with result code 1, so the device
    // raises its warning, and no box is queued.
    rig.rows().at(20)->set_checked(true);
    queuedspy warnings(vx, &vexametdevice::onWarning);
    sim.set_fault(QStringLiteral("h2oau"), vexametsim::result_code, 1);
    s->write_action()->trigger();
    QVERIFY(warnings.wait(20000));
    QTest::qWait(200);
    // Still two imports, from the two earlier runs, so the refused write produced none within 200
    // ms.
    QCOMPARE(imported.count(), 2);

    // the screen left before the end: no box
    sim.clear_faults();
    s->write_action()->trigger();
    // Leaving the screen before the write ends must suppress the box. The import still arrives,
    // and unexpected() staying 0 shows no box appeared.
    QVERIFY(rig.h->show(fc_setup));
    QVERIFY(imported.wait(20000));
    QTest::qWait(200);
    QCOMPARE(answerer.unexpected(), 0);
    vx->disconnect();
    QTRY_COMPARE_WITH_TIMEOUT(vx->getStatus(), vxs_disconnected, 5000);
}

void tst_fragaccounts::screenshot()
{
    list_rig rig;
    QVERIFY(rig.screen);
    fragaccounts* s = rig.screen;
    screenharness::click(s->search_item());
    // One key click leaves the bar open with a filter on "e" for the picture.
    QTest::keyClicks(s->search_field(), QStringLiteral("e"));
    rig.row_of(QStringLiteral("Jürgen"))->set_checked(true);
    rig.row_of(QStringLiteral("Anna"))->set_checked(true);
    // The realistic surname is long enough that the name is cut to 18 characters plus "...".
    QCOMPARE(rig.row_of(QStringLiteral("Maximiliane"))->name_label()->text(), QStringLiteral("Maximiliane Großko..."));
    QVERIFY(screentestkit::shoot(rig.h->window(), QStringLiteral("accounts")));
}

// Creates the application object and runs the private slots in their declared order, each _data
// slot before its test.
QTEST_MAIN(tst_fragaccounts)
#include "tst_fragaccounts.moc"
