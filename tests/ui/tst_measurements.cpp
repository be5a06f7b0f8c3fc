// The measurement list of an account: its rows, the measurement filter and its
// screen, bulk actions, moving, manual entry. Real user-database worker and
// chemistry database in a temporary data folder; every box is scripted.
#include "devices/brivola/brivolamgr.h"
#include "measurementfixture.h"
#include "support/dialoganswerer.h"
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "support/urlrecorder.h"
#include "ui/cst_iconlabel.h"
#include "ui/cst_formwidget.h"
#include "ui/cst_tabbar.h"
#include "ui/cst_tabbar_tab.h"
#include "ui/design.h"
#include "ui/filtersettings.h"
#include "ui/fragmentcontroller.h"
#include "ui/fragments/filterlistitem.h"
#include "ui/fragments/fragmeasfilter.h"
#include "ui/fragments/fragmeasurement.h"
#include "ui/fragments/fragmeasurements.h"
#include "ui/mainwindow.h"
#include "ui/views/accselitem.h"
#include "ui/views/measurelistitem.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udbbackend.h"
#include "userdb/udbproxy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace measfixture;

namespace {

// Holds the handler that was installed before drop_debug, so messages that are not filtered can be
// passed on to it. It stays null until initTestCase installs the filter.
QtMessageHandler g_next_handler = nullptr;

// Debug and critical messages are dropped. Every other type goes to the previous handler, and only
// if one was recorded; with no previous handler nothing is printed.
void drop_debug(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    if (type != QtDebugMsg && type != QtCriticalMsg && g_next_handler)
        g_next_handler(type, context, msg);
}

// Positive infinity stands for an overrange value and its negation for an underrange value. Both
// are used as row values, next to std::nan("") for an error value.
const double inf = std::numeric_limits<double>::infinity();

// a screen test's footing: the window with every screen over the sample data
struct rig
{
    // Taken once, so the sample data and every expectation computed from it (such as now - 86400
    // for the newest row) refer to the same instant.
    qint64 now = QDateTime::currentSecsSinceEpoch();
    // Declared before h, so it is built first and destroyed after h. h only receives the raw
    // pointer.
    std::unique_ptr<udbcontainer> data{sample(now)};
    screenharness h{true, data.get()};
    // Stays null until open() succeeds and is replaced on each open() call.
    fragmeasurements* list = nullptr;

    // Account 1 is the default. The result is false when open_list returns no list screen.
    bool open(int account = 1)
    {
        list = open_list(h, account);
        return list != nullptr;
    }
    fragclass shown() const { return h.controller()->get_current_fragclass(); }
    // Collects the ids in on-screen order. For the sample account this gives {2, 1, 3}, newest
    // first.
    QList<int> row_ids() const
    {
        QList<int> ids;
        for (int i = 0; i < list->row_count(); ++i)
            ids << list->row_id(i);
        return ids;
    }
    // Sets every row's mark to whether its id is in ids, so marks from earlier calls that are not
    // listed get cleared. Listed ids without a row are ignored. row(i) is dereferenced for each
    // index, so the list's rows must all be built; a long list can leave some of them null.
    void check(const QList<int>& ids)
    {
        for (int i = 0; i < list->row_count(); ++i)
            list->row(i)->set_checked(ids.contains(list->row_id(i)));
    }
    // Gives null when the controller holds no screen for fc_measfilter or the object is not a
    // fragmeasfilter.
    fragmeasfilter* filter() const { return qobject_cast<fragmeasfilter*>(h.controller()->find(fc_measfilter)); }
};

// title bar icons of a screen (back and more buttons left out)
int title_items(uifragment* s)
{
    // Counts every cst_iconlabel found under the title bar except the two buttons; findChildren
    // searches recursively by default. The measurement tab gives 3 and the details tab gives 1.
    int n = 0;
    for (cst_iconlabel* l : s->titleBar()->findChildren<cst_iconlabel*>())
        n += (l != s->titleButton() && l != s->moreButton()) ? 1 : 0;
    return n;
}

QStringList more_actions(uifragment* s, dialoganswerer& answerer)
{
    // The menu answer is queued before the click, so it is already in place when the click opens
    // the menu.
    answerer.menu(QString());
    screenharness::click(s->moreButton());
    // If no menu was answered, an empty list comes back, and the caller's QCOMPARE then fails and
    // shows both lists.
    if (!answerer.wait_answered())
        return {};
    return answerer.last().actions;
}

QString option(const char* key)
{
    // Reads an option as text with a null default. Options written as integers therefore compare
    // as their decimal strings, for example "1" or "2678400".
    return UDB()->get_options(QLatin1String(key), QVariant());
}

} // namespace

// QtTest runs the private slots in the order they are declared, and each slot ending in _data
// supplies the rows for the slot of the same name without that suffix.
class tst_measurements : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void row_texts_data();
    void row_texts();
    void row_filter_data();
    void row_filter();
    void filtersettings_load_and_save();

    void filter_screen();
    void filter_screen_time_span();
    void filter_screen_methods_follow_data();

    void list_shows_account();
    void list_keeps_state_without_commit();
    void list_leaves_for_unknown_account_data();
    void list_leaves_for_unknown_account();
    void title_items_per_tab();
    void questions_data();
    void questions();
    void check_all_reaches_hidden_rows();
    void long_list_builds_rows_as_scrolled();
    void refused_delete_shows_box();
    void report_of_checked_rows();
    void move_to_account();
    void manual_entry();
    void screenshots();

private:
    // Kept as a member because installTranslator keeps only a pointer, so the translator must live
    // as long as the test object.
    QTranslator m_english;
};

void tst_measurements::initTestCase()
{
    // The previous handler is saved so that drop_debug can forward the messages it keeps.
    g_next_handler = qInstallMessageHandler(drop_debug);
    // The expected strings (titles, row texts, box texts) are the English ones from this
    // translation, so the run stops if it cannot be loaded.
    QVERIFY(m_english.load(QStringLiteral("sw.en"), QStringLiteral(":/i18n")));
    QCoreApplication::installTranslator(&m_english);
    // A fixed time zone makes the local day bounds and the date label texts the same on every
    // machine.
    qputenv("TZ", "Europe/Zurich");
}

void tst_measurements::row_texts_data()
{
    // scenario and parameter feed the record. The three string columns are the texts the row is
    // expected to show.
    QTest::addColumn<int>("scenario");
    QTest::addColumn<int>("parameter");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("param");
    QTest::addColumn<QString>("valuetext");
    // A known unit-bearing value is shown with two decimals: 1.234 becomes "1.23 mg/l".
    QTest::newRow("known") << 422 << 5 << 1.234 << "Chlorine, free" << "Free chlorine" << "1.23 mg/l";
    QTest::newRow("no unit") << 43 << 21 << 7.2 << "pH (Phenol Red), Tablet" << "pH value" << "7.20";
    QTest::newRow("unknown method") << 9999 << 5 << 0.5 << "unknown" << "Free chlorine" << "0.50 mg/l";
    // With an unknown parameter the value text is empty, while an unknown method still lets the
    // value show with the parameter's unit.
    QTest::newRow("unknown parameter") << 421 << 9999 << 0.5 << "Chlorine, total" << "unknown" << "";
    // Non-finite values are replaced by words: +inf by "Overrange", -inf by "Underrange" and NaN
    // by "error".
    QTest::newRow("+inf") << 421 << 6 << inf << "Chlorine, total" << "Total chlorine" << "Overrange";
    QTest::newRow("-inf") << 421 << 6 << -inf << "Chlorine, total" << "Total chlorine" << "Underrange";
    QTest::newRow("nan") << 421 << 6 << std::nan("") << "Chlorine, total" << "Total chlorine" << "error";
}

void tst_measurements::row_texts()
{
    QFETCH(int, scenario);
    QFETCH(int, parameter);
    QFETCH(double, value);
    screenharness h(false);
    QVERIFY(h.ready());
    // 23:30 local time on 9 March. The date label must show that local day, "09.03.2024".
    const qint64 ts = QDateTime(QDate(2024, 3, 9), QTime(23, 30)).toSecsSinceEpoch();
    // rec owns the record and m wraps it through a pointer. Declaration order keeps rec alive
    // longer than m and the row that uses m.
    std::unique_ptr<d_measurement> rec(measurement(77, 1, ts, scenario, parameter, value));
    q_measurement m(rec.get());
    measurelistitem row(nullptr, &m, false);
    QTEST(row.method_label()->text(), "method");
    QTEST(row.parameter_label()->text(), "param");
    QTEST(row.value_label()->text(), "valuetext");
    QCOMPARE(row.date_label()->text(), QStringLiteral("09.03.2024"));
    // A freshly built row starts unmarked.
    QVERIFY(!row.is_checked());
}

void tst_measurements::row_filter_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("range");
    // A nonzero value turns the recent criterion on with that many seconds as its limit.
    QTest::addColumn<qint64>("recent"); // 0: off
    QTest::addColumn<qint64>("age");    // seconds before now
    QTest::addColumn<bool>("span");
    // Each row is built to hide, or not, under exactly one criterion. For example, "recent:
    // exactly a week" (age 604800, limit 604800) stays visible and "a second more" (age 604801) is
    // hidden, so the limit is inclusive.
    QTest::addColumn<QList<int>>("ids"); // scenarios rule on when not null
    QTest::addColumn<bool>("use_ids");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("hidden");
    const QList<int> none;
    // Every criterion would hide this row (infinite value, age 99999 past a 60 s limit, outside
    // the span, method 421 not in {1}), yet with active off the row stays visible.
    QTest::newRow("inactive shows all") << false << true << qint64(60) << qint64(99999) << true << QList<int>{1}
                                        << true << inf << false;
    QTest::newRow("range hides +inf") << true << true << qint64(0) << qint64(0) << false << none << false << inf
                                      << true;
    QTest::newRow("range hides -inf") << true << true << qint64(0) << qint64(0) << false << none << false << -inf
                                      << true;
    QTest::newRow("range hides nan") << true << true << qint64(0) << qint64(0) << false << none << false
                                     << std::nan("") << true;
    // Only non-finite values count as out of range; a finite 1e300 stays visible.
    QTest::newRow("range keeps huge") << true << true << qint64(0) << qint64(0) << false << none << false << 1e300
                                      << false;
    QTest::newRow("recent: exactly a week") << true << false << qint64(604800) << qint64(604800) << false << none
                                            << false << 1.0 << false;
    QTest::newRow("recent: a second more") << true << false << qint64(604800) << qint64(604801) << false << none
                                           << false << 1.0 << true;
    // the span runs from 1000 s ago to 100 s ago (see below)
    QTest::newRow("span: begin") << true << false << qint64(0) << qint64(1000) << true << none << false << 1.0
                                 << false;
    QTest::newRow("span: end") << true << false << qint64(0) << qint64(100) << true << none << false << 1.0
                               << false;
    QTest::newRow("span: before") << true << false << qint64(0) << qint64(1001) << true << none << false << 1.0
                                  << true;
    QTest::newRow("span: after") << true << false << qint64(0) << qint64(99) << true << none << false << 1.0
                                 << true;
    // Scenario filtering with an empty id list hides nothing: an empty list puts no restriction on
    // methods.
    QTest::newRow("methods: empty list") << true << false << qint64(0) << qint64(0) << false << none << true << 1.0
                                         << false;
    QTest::newRow("methods: listed") << true << false << qint64(0) << qint64(0) << false << QList<int>{3, 421}
                                     << true << 1.0 << false;
    QTest::newRow("methods: not listed") << true << false << qint64(0) << qint64(0) << false << QList<int>{422}
                                         << true << 1.0 << true;
}

void tst_measurements::row_filter()
{
    QFETCH(bool, active);
    QFETCH(bool, range);
    QFETCH(qint64, recent);
    QFETCH(qint64, age);
    QFETCH(bool, span);
    QFETCH(QList<int>, ids);
    QFETCH(bool, use_ids);
    QFETCH(double, value);
    QFETCH(bool, hidden);
    screenharness h(false);
    QVERIFY(h.ready());
    // the clock must not tick between building the row and filtering it
    for (int attempt = 0; attempt < 5; ++attempt) {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        std::unique_ptr<d_measurement> rec(measurement(1, 1, now - age, 421, 6, value));
        q_measurement m(rec.get());
        // Every field the filter reads is set by hand below, so whatever options are stored cannot
        // change the outcome.
        filtersettings f(true);
        f.active = active;
        f.rangecheck = range;
        f.recent = recent != 0;
        f.recent_secs = recent;
        f.span = span;
        // The span bounds are always set; only f.span decides whether they are used. Age 1000 sits
        // on the begin bound and age 100 on the end bound.
        f.span_begin_secs = now - 1000;
        f.span_end_secs = now - 100;
        f.scenarios = use_ids;
        f.scenario_ids = ids;
        measurelistitem row(nullptr, &m, true);
        // The mark is set before filtering so the check below can see that hiding a row leaves its
        // mark.
        row.set_checked(true);
        row.filter(&f);
        // The clock ticked during the attempt, so the result is not compared and the loop tries
        // again.
        if (QDateTime::currentSecsSinceEpoch() != now)
            continue;
        QCOMPARE(row.isHidden(), hidden);
        // a hidden row keeps its mark
        QVERIFY(row.is_checked());
        return;
    }
    // Reached only when all five attempts straddled a second boundary.
    QFAIL("the clock ticked at every attempt");
}

void tst_measurements::filtersettings_load_and_save()
{
    screenharness h(false);
    QVERIFY(h.ready());
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // With no filter options stored, all criteria are off, the recent limit is one week, and the
    // span runs from one year ago to now, computed at construction.
    const filtersettings d(false);
    QVERIFY(!d.active && !d.rangecheck && !d.recent && !d.span && !d.scenarios);
    QCOMPARE(d.recent_secs, qint64(604800));
    // Compared with addYears(-1) rather than 365 days, so a leap year does not break the check.
    // Two seconds of slack allow for the clock moving between the two reads.
    QVERIFY(qAbs(d.span_begin_secs - QDateTime::currentDateTime().addYears(-1).toSecsSinceEpoch()) <= 2);
    QVERIFY(qAbs(d.span_end_secs - now) <= 2);
    QVERIFY(d.scenario_ids.isEmpty());

    // only 1 reads true; ids: blanks, empty and bad parts left out; bad numbers read 0
    UDB()->set_option(QStringLiteral("var_opt_mfilter_active"), 2);
    UDB()->set_option(QStringLiteral("var_opt_mfilter_rangecheck"), 1);
    UDB()->set_option(QStringLiteral("var_opt_mfilter_scenario_ids"), QStringLiteral(" 3,,x,4 "));
    UDB()->set_option(QStringLiteral("var_opt_mfilter_recent_secs"), QStringLiteral("week"));
    // Reads back the options written just above: 2 gives active false, " 3,,x,4 " gives {3, 4} and
    // "week" gives 0.
    const filtersettings l(false);
    QVERIFY(!l.active);
    QVERIFY(l.rangecheck);
    QCOMPARE(l.scenario_ids, (QList<int>{3, 4}));
    QCOMPARE(l.recent_secs, qint64(0));

    // saving: ids joined, span bounds only while the span is on
    filtersettings s(true);
    s.active = true;
    s.scenarios = true;
    s.scenario_ids = {5, 7, 12};
    s.recent_secs = 2678400;
    s.span_begin_secs = 111;
    s.span_end_secs = 222;
    // With span off, 111 is not written: the stored begin still equals the default computed for d.
    s.saveFilter();
    QCOMPARE(option("var_opt_mfilter_scenario_ids"), QStringLiteral("5,7,12"));
    QCOMPARE(option("var_opt_mfilter_scenarios"), QStringLiteral("1"));
    QCOMPARE(option("var_opt_mfilter_recent_secs"), QStringLiteral("2678400"));
    QCOMPARE(option("var_opt_mfilter_span_begin_secs"), QString::number(d.span_begin_secs));
    s.span = true;
    // s.scenarios stays true, yet an empty id list saves the criterion as "0" and the ids as an
    // empty string.
    s.scenario_ids.clear();
    s.saveFilter();
    QCOMPARE(option("var_opt_mfilter_scenarios"), QStringLiteral("0"));
    QCOMPARE(option("var_opt_mfilter_scenario_ids"), QString());
    QCOMPARE(option("var_opt_mfilter_span_begin_secs"), QStringLiteral("111"));
    QCOMPARE(option("var_opt_mfilter_span_end_secs"), QStringLiteral("222"));
    // and they reach the file
    QVERIFY(settle());
    // Read back after settling: active and span on, and scenarios off because the list saved
    // empty.
    const filtersettings back(false);
    QVERIFY(back.active && back.span && !back.scenarios);
    QCOMPARE(back.span_end_secs, qint64(222));
}

void tst_measurements::filter_screen()
{
    rig r;
    QVERIFY(r.h.ready() && r.open());
    dialoganswerer answerer;
    // Opens the filter screen for account 1. The rows are in the order active, range, recent,
    // span, parameter.
    QVERIFY(r.h.show(fc_measfilter, 1));
    fragmeasfilter* f = r.filter();
    QCOMPARE(f->titleLabel()->text(), QStringLiteral("Set Filter"));
    QStringList texts;
    for (filterlistitem* row : f->rows())
        texts << row->text_label()->text();
    QCOMPARE(texts, (QStringList{"Filter Active", "Filter Under/Overrange", "Filter by time", "Filter by timespan",
                                 "Filter by parameter"}));
    QStringList periods;
    QList<int> secs;
    // Each period entry carries its length in seconds as item data: 604800 is 7 × 86400, 2678400
    // is 31 × 86400 and 31536000 is 365 × 86400.
    for (int i = 0; i < f->period()->count(); ++i) {
        periods << f->period()->itemText(i);
        secs << f->period()->itemData(i).toInt();
    }
    QCOMPARE(periods, (QStringList{"Last Week", "Last Month", "Last Year"}));
    QCOMPARE(secs, (QList<int>{604800, 2678400, 31536000}));
    QVERIFY(screenharness::find_label(QStringLiteral("Start Date:"), f) == nullptr); // area closed

    // "Filter Active" alone stores 0 and unchecks itself
    f->rows().at(0)->check_box()->click();
    QVERIFY(!f->rows().at(0)->is_checked());
    QCOMPARE(option("var_opt_mfilter_active"), QStringLiteral("0"));

    // with a criterion it stays on; the list shows the notice and hides the +inf row
    f->rows().at(1)->check_box()->click();
    f->rows().at(0)->check_box()->click();
    QVERIFY(f->rows().at(0)->is_checked());
    QCOMPARE(option("var_opt_mfilter_active"), QStringLiteral("1"));
    QCOMPARE(option("var_opt_mfilter_rangecheck"), QStringLiteral("1"));

    // recent: the period's seconds; unchecked stores 0, the next load shows "Last Year"
    f->rows().at(2)->check_box()->click();
    QVERIFY(f->period()->isVisible());
    // Index 1 is "Last Month", so its 2678400 seconds are stored right away.
    f->period()->setCurrentIndex(1);
    QCOMPARE(option("var_opt_mfilter_recent"), QStringLiteral("1"));
    QCOMPARE(option("var_opt_mfilter_recent_secs"), QStringLiteral("2678400"));
    f->rows().at(2)->check_box()->click();
    QCOMPARE(option("var_opt_mfilter_recent_secs"), QStringLiteral("0"));
    // Re-reads the stored options into the controls; a stored 0 matches no period and the combo
    // shows "Last Year".
    f->load_from_fsettings();
    QCOMPARE(f->period()->currentText(), QStringLiteral("Last Year"));

    // back: the measurement list, filtered
    f->onTitleBtnPressed();
    QTRY_COMPARE(r.shown(), fc_measurements);
    QVERIFY(r.list->filter_notice()->isVisible());
    // Id 3 is the row with an infinite value, hidden by the range check turned on above.
    QVERIFY(r.list->row(r.row_ids().indexOf(3))->isHidden());
    QVERIFY(!r.list->row(r.row_ids().indexOf(1))->isHidden());

    // an unknown account: straight back to the list
    QVERIFY(r.h.show(fc_measfilter, 1));
    QVERIFY(settle());
    // Account 999 does not exist: the filter screen gives up, goes back to the list and resets its
    // account id to 0.
    r.h.controller()->showfragment(fc_measfilter, 999, nullptr);
    QTRY_COMPARE(r.shown(), fc_measurements);
    QCOMPARE(f->account_id(), 0);
    // Every box and menu that appeared had a queued answer.
    QCOMPARE(answerer.unexpected(), 0);
}

void tst_measurements::filter_screen_time_span()
{
    rig r;
    QVERIFY(r.h.ready() && r.open());
    dialoganswerer answerer;
    QVERIFY(r.h.show(fc_measfilter, 1));
    fragmeasfilter* f = r.filter();
    // The range criterion is turned on first, because "Filter Active" unchecks itself when no
    // criterion is on.
    f->rows().at(1)->check_box()->click();
    f->rows().at(0)->check_box()->click();
    // one day, the day of measurement 1: whole days, bounds included
    const QDate day = QDateTime::fromSecsSinceEpoch(r.now - 3 * 86400).date();
    f->rows().at(3)->check_box()->click();
    // Each date change stores at once: the begin as that day's 00:00:00 and the end as its
    // 23:59:59, so both bounds cover the whole day.
    f->end_edit()->setDate(day);
    f->begin_edit()->setDate(day);
    QCOMPARE(option("var_opt_mfilter_span"), QStringLiteral("1"));
    QCOMPARE(option("var_opt_mfilter_span_begin_secs"), QString::number(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch()));
    QCOMPARE(option("var_opt_mfilter_span_end_secs"),
             QString::number(QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch()));
    f->onTitleBtnPressed();
    QTRY_COMPARE(r.shown(), fc_measurements);
    QList<int> visible;
    for (int i = 0; i < r.list->row_count(); ++i) {
        if (!r.list->row(i)->isHidden())
            visible << r.list->row_id(i);
    }
    // Only measurement 1 falls on that day; the other rows are hidden.
    QCOMPARE(visible, QList<int>{1});

    // a begin after the end: the warning, then the default span shown and stored
    QVERIFY(r.h.show(fc_measfilter, 1));
    // Queued for the warning box that the invalid begin date raises.
    answerer.message(QMessageBox::Ok);
    f->begin_edit()->setDate(day.addDays(1));
    QVERIFY(answerer.wait_answered());
    QCOMPARE(answerer.last().title, QStringLiteral("Invalid Timeframe!"));
    QCOMPARE(answerer.last().text, QStringLiteral("The start date must be earlier than the end date."));
    const QDate today = QDate::currentDate();
    // After the warning the span is reset to one year before today through to tomorrow, and those
    // whole-day bounds are stored as well.
    QCOMPARE(f->begin_edit()->date(), today.addYears(-1));
    QCOMPARE(f->end_edit()->date(), today.addDays(1));
    QCOMPARE(option("var_opt_mfilter_span_begin_secs"),
             QString::number(QDateTime(today.addYears(-1), QTime(0, 0)).toSecsSinceEpoch()));
    QCOMPARE(option("var_opt_mfilter_span_end_secs"),
             QString::number(QDateTime(today.addDays(1), QTime(23, 59, 59)).toSecsSinceEpoch()));

    // unchecking the span leaves the stored bounds alone
    const QString begin = option("var_opt_mfilter_span_begin_secs");
    f->rows().at(3)->check_box()->click();
    QCOMPARE(option("var_opt_mfilter_span"), QStringLiteral("0"));
    QCOMPARE(option("var_opt_mfilter_span_begin_secs"), begin);
    QCOMPARE(answerer.unexpected(), 0);
}

void tst_measurements::filter_screen_methods_follow_data()
{
    rig r;
    QVERIFY(r.h.ready() && r.open());
    QVERIFY(r.h.show(fc_measfilter, 1));
    fragmeasfilter* f = r.filter();
    // Ids of the method boxes in the parameter row's area, in child order, read from each box's
    // "scid" property.
    auto boxes = [f] {
        QList<int> ids;
        for (QCheckBox* b : f->rows().at(4)->sub_area()->findChildren<QCheckBox*>())
            ids << b->property("scid").toInt();
        return ids;
    };
    auto checked = [f] {
        QList<int> ids;
        for (QCheckBox* b : f->rows().at(4)->sub_area()->findChildren<QCheckBox*>())
            if (b->isChecked())
                ids << b->property("scid").toInt();
        return ids;
    };
    // every used method with a name, by id
    QCOMPARE(boxes(), (QList<int>{43, 421, 422, 426}));
    f->rows().at(4)->check_box()->click();
    QVERIFY(f->rows().at(4)->sub_area()->isVisible());
    // no box checked: the criterion is stored off
    QCOMPARE(option("var_opt_mfilter_scenarios"), QStringLiteral("0"));
    // Every box except the one for 421 is checked. Each click stores the ids at once, and the
    // first checked box switches the criterion on.
    for (QCheckBox* b : f->rows().at(4)->sub_area()->findChildren<QCheckBox*>())
        if (b->property("scid").toInt() != 421)
            b->click();
    QCOMPARE(option("var_opt_mfilter_scenario_ids"), QStringLiteral("43,422,426"));
    QCOMPARE(option("var_opt_mfilter_scenarios"), QStringLiteral("1"));
    // Waits until the writes are done before leaving the screen.
    QVERIFY(settle());

    // a new method arrives while the screen is hidden: its box appears, the choice stays
    QVERIFY(r.h.show(fc_measurements));
    // The new record belongs to account 3, yet its method 11 gets a box on the filter opened for
    // account 1, sorted ahead of 43. The boxes already checked stay checked.
    QVERIFY(add(measurement(0, 3, r.now, 11, 8, 0.4)));
    QCOMPARE(boxes(), (QList<int>{11, 43, 421, 422, 426}));
    QCOMPARE(checked(), (QList<int>{43, 422, 426}));
}

void tst_measurements::list_shows_account()
{
    rig r;
    QVERIFY(r.h.ready() && r.open());
    // Opening the list stores the shown account as the selection.
    QCOMPARE(UDB()->get_optioni(QStringLiteral("selected_account_id"), 0), 1);
    QCOMPARE(r.shown(), fc_measurements);
    QStringList tabs;
    for (cst_tabbar_tab* t : r.list->tabbar()->tabs())
        tabs << t->findChild<QLabel*>()->text();
    QVERIFY(tabs.join('|').contains("Measurements") && tabs.join('|').contains("Details"));
    // newest first, only rows of known parameters
    QCOMPARE(r.row_ids(), (QList<int>{2, 1, 3}));
    QVERIFY(!r.list->filter_notice()->isVisible());
    // details: all four counted; the newest time; the pool size with 2 decimals
    QCOMPARE(r.list->detail("desktop_ui_measurements_saved")->text(), QStringLiteral("4"));
    QCOMPARE(r.list->detail("desktop_ui_measurements_activity")->text(),
             QDateTime::fromSecsSinceEpoch(r.now - 86400).toString("dd.MM.yyyy HH:mm:ss"));
    // The pool size is shown with two decimals.
    QCOMPARE(r.list->detail("desktop_ui_poolsize")->text(), QStringLiteral("12.50"));
    QCOMPARE(r.list->detail("desktop_ui_customer_id")->text(), QStringLiteral("C-17"));
    QCOMPARE(r.list->detail("desktop_ui_poolnotes")->text(), QStringLiteral("outdoor, liner"));
    // rows alternate from the first one
    QCOMPARE(r.list->row(0)->palette().window().color(), design::color_datalist_row_bg);
    QCOMPARE(r.list->row(1)->palette().window().color(), design::color_datalist_row_bg_alt);

    // a row's detail button opens the detail of its measurement
    r.list->row(1)->detail_button()->click();
    QTRY_COMPARE(r.shown(), fc_measurement);
    QCOMPARE(qobject_cast<fragmeasurement*>(r.h.controller()->find(fc_measurement))->measurement_id(), 1);

    // an account without measurements
    QVERIFY(r.open(2));
    QCOMPARE(r.list->row_count(), 0);
    QCOMPARE(r.list->detail("desktop_ui_measurements_saved")->text(), QStringLiteral("0"));
    // With no measurements there is no last activity, and "---" is shown.
    QCOMPARE(r.list->detail("desktop_ui_measurements_activity")->text(), QStringLiteral("---"));

    // the active filter's notice
    UDB()->set_option(QStringLiteral("var_opt_mfilter_active"), 1);
    UDB()->set_option(QStringLiteral("var_opt_mfilter_rangecheck"), 1);
    QVERIFY(r.open(1));
    QVERIFY(r.list->filter_notice()->isVisible());
    QVERIFY(r.list->row(2)->isHidden());
}

void tst_measurements::list_keeps_state_without_commit()
{
    rig r;
    QVERIFY(r.h.ready() && r.open());
    // Marks id 1, which is at index 1.
    r.check({1});
    screenharness::click(r.list->tabbar()->tabs().at(1));
    QTRY_VERIFY(r.list->detail("desktop_ui_forename")->isVisible());
    // Kept only to compare pointers: the same widget at index 0 means the rows were not rebuilt.
    measurelistitem* first = r.list->row(0);

    // mask 0 changes nothing
    emit UDB()->database_updated(0);
    QCOMPARE(r.list->account_id(), 1);
    QCOMPARE(r.list->row(0), first);

    // options alone leave the proxy's records as they were: a commit of
    // options (opening the list from the account list writes the selection)
    // keeps rows and marks
    QSignalSpy updates(UDB(), &udbproxy::database_updated);
    UDB()->set_option(QStringLiteral("var_opt_mfilter_recent_secs"), 3600);
    QVERIFY(settle());
    QVERIFY(updates.contains(QVariantList{int(rm_options)}));
    QCOMPARE(r.list->row(0), first);
    QVERIFY(r.list->row_checked(1));

    // the same account again: rows, marks and tab kept
    QVERIFY(r.h.show(fc_accounts));
    // Account 0 makes the list use the stored selected account, here 1. The rows, the mark and the
    // details tab come back unchanged.
    QVERIFY(r.h.show(fc_measurements, 0));
    QCOMPARE(r.list->row(0), first);
    QVERIFY(r.list->row_checked(1));
    QVERIFY(r.list->detail("desktop_ui_forename")->isVisible());

    // a commit rebuilds: new rows, no marks, the measurement tab's title items
    QVERIFY(add(measurement(0, 1, r.now, 421, 6, 0.3)));
    QTRY_COMPARE(r.list->row_count(), 4);
    QVERIFY(!r.list->row_checked(2));
    // The rebuild also returns to the measurement tab, whose title bar has three icons.
    QCOMPARE(title_items(r.list), 3);

    // after the account is deleted the next commit leads to the account list
    dialoganswerer answerer;
    answerer.message(QMessageBox::Yes);
    // The Yes queued above confirms deleting the account.
    r.list->btdel();
    QVERIFY(answerer.wait_answered());
    QTRY_COMPARE(r.shown(), fc_accounts);
}

void tst_measurements::list_leaves_for_unknown_account_data()
{
    QTest::addColumn<int>("selected");
    QTest::newRow("none") << 0;
    // An id that names no account behaves like no selection at all.
    QTest::newRow("unknown") << 4711;
}

void tst_measurements::list_leaves_for_unknown_account()
{
    QFETCH(int, selected);
    rig r;
    QVERIFY(r.h.ready());
    UDB()->set_option(QStringLiteral("selected_account_id"), selected);
    // Account 0 means "use the selection", and neither selection leads to a known account, so the
    // list gives way to the account list.
    r.h.controller()->showfragment(fc_measurements, 0, nullptr);
    QTRY_COMPARE(r.shown(), fc_accounts);
}

void tst_measurements::title_items_per_tab()
{
    rig r;
    QVERIFY(r.h.ready() && r.open());
    dialoganswerer answerer;
    QCOMPARE(title_items(r.list), 3);
    // The measurement tab's more menu offers these three actions.
    QCOMPARE(more_actions(r.list, answerer),
             (QStringList{"New Measurement", "Move Measurements", "Delete Measurements"}));
    screenharness::click(r.list->tabbar()->tabs().at(1));
    QCOMPARE(title_items(r.list), 1);
    // The details tab offers only deleting the account.
    QCOMPARE(more_actions(r.list, answerer), (QStringList{"Delete Account"}));
    screenharness::click(r.list->tabbar()->tabs().at(0));
    QCOMPARE(title_items(r.list), 3);
    // the filter icon opens the filter for this account
    QList<cst_iconlabel*> icons;
    for (cst_iconlabel* l : r.list->titleBar()->findChildren<cst_iconlabel*>())
        if (l != r.list->titleButton() && l != r.list->moreButton())
            icons << l;
    // Same counting as title_items. The third icon in findChildren order is the filter icon.
    QCOMPARE(icons.size(), 3);
    screenharness::click(icons.at(2));
    QTRY_COMPARE(r.shown(), fc_measfilter);
    QCOMPARE(r.filter()->account_id(), 1);
}

void tst_measurements::questions_data()
{
    QTest::addColumn<int>("button");  // button_pressed id
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("left"); // rows after Yes
    QTest::addColumn<fragclass>("after");
    // Button 6 deletes the checked rows, and the question counts them: three checked rows give "3
    // measurement(s)".
    QTest::newRow("checked rows") << 6 << QList<int>{2, 3, 1} << "Delete Measurements"
                                  << "Are you sure you want to delete 3 measurement(s)?" << QList<int>{}
                                  << fc_measurements;
    QTest::newRow("one checked row") << 6 << QList<int>{3} << "Delete Measurements"
                                     << "Are you sure you want to delete 1 measurement(s)?" << QList<int>{2, 1}
                                     << fc_measurements;
    // Button 1 deletes all measurements of the account whatever is checked. Button 0 deletes the
    // account and ends on the account list.
    QTest::newRow("all of the account") << 1 << QList<int>{} << "Delete Measurements"
                                        << "Are you sure you want to delete all measurements of this account?"
                                        << QList<int>{} << fc_measurements;
    QTest::newRow("account") << 0 << QList<int>{} << "Delete Account"
                             << "Are you sure you want to delete this account?" << QList<int>{} << fc_accounts;
}

void tst_measurements::questions()
{
    QFETCH(int, button);
    QFETCH(QList<int>, checked);
    QFETCH(QList<int>, left);
    QFETCH(fragclass, after);
    rig r;
    QVERIFY(r.h.ready() && r.open());
    r.check(checked);
    dialoganswerer answerer;
    // Records the escape button of each box that appears; the question must have No as its escape
    // button.
    boxwatch watch;
    // The first answer is No, so nothing must change.
    answerer.message(QMessageBox::No);
    r.list->button_pressed(button);
    QVERIFY(answerer.wait_answered());
    QTEST(answerer.last().title, "title");
    QTEST(answerer.last().text, "text");
    QCOMPARE(watch.escapes, QList<QMessageBox::StandardButton>{QMessageBox::No});
    QVERIFY(settle());
    QCOMPARE(r.row_ids(), (QList<int>{2, 1, 3}));

    answerer.message(QMessageBox::Yes);
    r.list->button_pressed(button);
    QVERIFY(answerer.wait_answered());
    QVERIFY(settle());
    QTRY_COMPARE(r.shown(), after);
    if (after == fc_measurements) {
        // Waits until the rebuild after the delete has finished before reading the rows.
        QTRY_VERIFY(!r.list->building());
        QCOMPARE(r.row_ids(), left);
        // The first checked id, or 1 when nothing was checked, must be gone from the store.
        QVERIFY(!UDB()->get_measurement(checked.value(0, 1)));
    } else {
        QVERIFY(!UDB()->get_account(1));
    }

    // nothing to delete: no question
    if (button == 1 || (button == 6 && left.isEmpty())) {
        r.list->button_pressed(button);
        // Still two boxes (the No and the Yes question): with nothing left to delete, no third
        // question appears.
        QCOMPARE(answerer.count(), 2);
    }
}

// A long list builds the rows the view reaches; marks, check all and deletes
// cover the rows not built yet, and a row built later shows its mark.
void tst_measurements::long_list_builds_rows_as_scrolled()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    std::unique_ptr<udbcontainer> data(sample(now));
    // Ids 1000 to 1399, from 2 hours ago going back in 60 s steps to now - 31140. All of them are
    // newer than the sample rows, so they come first.
    for (int i = 0; i < 400; ++i)
        data->mdl_measurements << measurement(1000 + i, 1, now - 7200 - 60 * i, 421, 6, 0.5);
    screenharness h(true, data.get());
    QVERIFY(h.ready());
    fragmeasurements* list = open_list(h, 1);
    QVERIFY(list);
    // 400 added rows plus the 3 sample rows with known parameters.
    QCOMPARE(list->row_count(), 403);
    const int stored_before = UDB()->get_measurements(1).size();
    const int last = list->row_count() - 1;
    // The last row is counted but has no widget yet.
    QVERIFY(!list->row(last));
    // Marks every row, including rows not built yet, as row_checked shows.
    list->btsall();
    QVERIFY(list->row_checked(last));

    // scrolled to the end: the rest is built, marked
    QScrollBar* bar = list->getScrollArea()->verticalScrollBar();
    // The comma expression scrolls to the bottom on each retry, because building rows can raise
    // the maximum. It waits up to 20 s for the last row to exist.
    QTRY_VERIFY_WITH_TIMEOUT((bar->setValue(bar->maximum()), list->row(last) != nullptr), 20000);
    QVERIFY(list->row(last)->is_checked());

    dialoganswerer answerer;
    answerer.message(QMessageBox::Yes);
    list->btdelmeasures();
    QVERIFY(answerer.wait_answered());
    QVERIFY(settle());
    QTRY_COMPARE(list->row_count(), 0);
    // those with a row are gone, unbuilt ones included
    QCOMPARE(UDB()->get_measurements(1).size(), stored_before - 403);
}

void tst_measurements::check_all_reaches_hidden_rows()
{
    rig r;
    QVERIFY(r.h.ready());
    // range check on: the +inf row is hidden
    UDB()->set_option(QStringLiteral("var_opt_mfilter_active"), 1);
    UDB()->set_option(QStringLiteral("var_opt_mfilter_rangecheck"), 1);
    QVERIFY(r.open());
    QVERIFY(r.list->row(2)->isHidden());
    // With one row marked, the first btsall marks every row, hidden ones included, and the second
    // one clears every mark.
    r.check({1});
    r.list->btsall();
    for (int i = 0; i < r.list->row_count(); ++i)
        QVERIFY(r.list->row_checked(i));
    r.list->btsall();
    for (int i = 0; i < r.list->row_count(); ++i)
        QVERIFY(!r.list->row_checked(i));
    // with no row checked a bulk action does nothing
    dialoganswerer answerer;
    // None of these may open a box or the account picker while no row is marked.
    r.list->btdelmeasures();
    r.list->btreport();
    r.list->btmv();
    QVERIFY(!r.list->picker_shown());
    QCOMPARE(answerer.count(), 0);
}

void tst_measurements::refused_delete_shows_box()
{
    rig r;
    QVERIFY(r.h.ready() && r.open());
    r.check({2});
    // a second binding leaves the proxy in its error state: it refuses writes until reloaded
    UDB()->proxy_init();
    QCOMPARE(UDB()->state(), udbproxy::ups_proxy_error);
    dialoganswerer answerer;
    // Answers queued in order: Yes to the delete question, then Ok to the box that reports the
    // refused write.
    answerer.message(QMessageBox::Yes);
    answerer.message(QMessageBox::Ok);
    r.list->btdelmeasures();
    QVERIFY(answerer.wait_answered());
    QCOMPARE(answerer.last().title, QStringLiteral("Not saved"));
    // Reloading leaves the error state, and measurement 2 is still stored because the delete was
    // refused.
    UDB()->reload();
    QVERIFY(settle());
    QVERIFY(UDB()->get_measurement(2));
}

void tst_measurements::report_of_checked_rows()
{
    rig r;
    QVERIFY(r.h.ready() && r.open());
    urlrecorder urls;
    dialoganswerer answerer;
    r.check({2, 3});
    const QString path = r.h.home() + "/journal anna.pdf";
    // The file dialog is answered with this path, and Yes goes to the box that follows the save.
    answerer.file(path);
    answerer.message(QMessageBox::Yes);
    r.list->btreport();
    QVERIFY(answerer.wait_answered());
    const dialoganswerer::seen dlg = answerer.history().at(0);
    QCOMPARE(dlg.title, QStringLiteral("Report"));
    QCOMPARE(dlg.filter, QStringLiteral("*.pdf"));
    QCOMPARE(answerer.last().title, QStringLiteral("PDF Saved"));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // The file must begin with the PDF header bytes.
    QVERIFY(pdf.read(5) == "%PDF-");
    // After the Yes, the saved file is handed out as a local file URL.
    QCOMPARE(urls.last(), QUrl::fromLocalFile(path));

    // a file that cannot be written (a folder stands in its place): "Report not saved", nothing opened
    QVERIFY(QDir(r.h.home()).mkpath("taken.pdf/inside"));
    answerer.file(r.h.home() + "/taken.pdf");
    answerer.message(QMessageBox::Ok);
    r.list->btreport();
    QVERIFY(answerer.wait_answered());
    QCOMPARE(answerer.last().title, QStringLiteral("Report not saved"));
    // A failed save opens nothing: still only the one URL from the first report.
    QCOMPARE(urls.count(), 1);
    // a cancelled dialog ends the flow
    answerer.cancel_file();
    r.list->btreport();
    QVERIFY(answerer.wait_answered());
    // The cancelled dialog is answered and no further box follows.
    QCOMPARE(answerer.unexpected(), 0);
}

void tst_measurements::move_to_account()
{
    rig r;
    QVERIFY(r.h.ready() && r.open());
    r.check({1, 3});
    // Ids 1 and 3 are marked, so the move shows the account picker.
    r.list->btmv();
    QVERIFY(r.list->picker_shown());
    // laid out before the next paint: the entries are on screen at once, not
    // after turns of an empty list
    for (accselitem* a : r.list->picker_rows())
        QVERIFY(!a->visibleRegion().isEmpty());
    QTRY_VERIFY(!r.list->building());
    QStringList names;
    for (accselitem* a : r.list->picker_rows())
        names << a->text_label()->text();
    // by lower-cased forename, the shown account too, brackets only with an id
    QCOMPARE(names, (QStringList{"Anna Berg (C-17)", "bob Zeller", "Carla Moser (K9)"}));
    // The third entry is account 3.
    QTest::mouseClick(r.list->picker_rows().at(2), Qt::LeftButton);
    QVERIFY(settle());
    QTRY_VERIFY(!r.list->picker_shown());
    // Only id 2 stays on account 1's list.
    QTRY_COMPARE(r.row_ids(), QList<int>{2});
    for (int id : {1, 3}) {
        // Moved records keep their ids, take the target account and go to revision 2.
        QCOMPARE(stored(id)->get_account_id(), 3);
        QCOMPARE(stored(id)->get_revision_id(), 2);
    }
    // the account itself: new revisions, same account
    r.check({2});
    r.list->btmv();
    QTRY_VERIFY(!r.list->building());
    QTest::mouseClick(r.list->picker_rows().at(0), Qt::LeftButton);
    QVERIFY(settle());
    QTRY_VERIFY(!r.list->picker_shown());
    QCOMPARE(stored(2)->get_account_id(), 1);
    QCOMPARE(stored(2)->get_revision_id(), 2);
}

void tst_measurements::manual_entry()
{
    rig r;
    QVERIFY(r.h.ready() && r.open(2));
    // The operator name is copied into the new record.
    UDB()->set_operator_name(QStringLiteral("Jana Roth"));
    dialoganswerer answerer;
    // Queued in order: the parameter pick, then the value.
    answerer.input(QStringLiteral("Active Oxygen (MPS)"));
    answerer.input(-12.3);
    // Button 8 starts manual entry on account 2, which has no measurements.
    r.list->button_pressed(8);
    QVERIFY(answerer.wait_answered());
    const dialoganswerer::seen pick = answerer.history().at(0);
    QCOMPARE(pick.text, QStringLiteral("Select Parameter"));
    // 36 parameters are offered, in case-insensitive alphabetical order.
    QCOMPARE(pick.items.size(), 36);
    QStringList sorted = pick.items;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
    QCOMPARE(pick.items, sorted);
    const dialoganswerer::seen value = answerer.last();
    QCOMPARE(value.title, QStringLiteral("Select Value"));
    QCOMPARE(value.text, QStringLiteral("Set Value"));
    // The value dialog starts at 0, allows -999999 to 9999999 and shows one decimal.
    QCOMPARE(value.start.toDouble(), 0.0);
    QCOMPARE(value.minimum.toDouble(), -999999.0);
    QCOMPARE(value.maximum.toDouble(), 9999999.0);
    QCOMPARE(value.decimals, 1);
    QVERIFY(settle());
    QTRY_COMPARE(r.list->row_count(), 1);
    q_measurement* m = stored(r.list->row_id(0));
    QCOMPARE(m->get_account_id(), 2);
    // The picked parameter is stored as method 431, with the parameter id that brivolamgr maps
    // from it.
    QCOMPARE(m->get_scenario_id(), 431);
    QCOMPARE(m->get_parameter_id(), brivolamgr::pszen_to_paramid(431));
    QCOMPARE(m->get_value(), -12.3);
    QCOMPARE(m->get_device_serial(), QStringLiteral("manual"));
    QCOMPARE(m->get_operator_name(), QStringLiteral("Jana Roth"));
    QCOMPARE(m->get_idealrange_low(), 0.0);
    QCOMPARE(m->get_idealrange_high(), 0.0);
    // Stamped with the current time; 30 s allows for the dialogs and settling.
    QVERIFY(qAbs(m->get_timestamp() - QDateTime::currentSecsSinceEpoch()) < 30);

    // cancelling either dialog stores nothing
    answerer.cancel_input();
    r.list->button_pressed(8);
    answerer.input(QStringLiteral("Urea"));
    answerer.cancel_input();
    r.list->button_pressed(8);
    QVERIFY(answerer.wait_answered());
    QVERIFY(settle());
    QCOMPARE(r.list->row_count(), 1);
}

void tst_measurements::screenshots()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    std::unique_ptr<udbcontainer> data(sample(now));
    struct pick
    {
        int scenario, parameter;
        double low, high;
    };
    // Each entry gives a method, a parameter and a low/high pair that the generated values are
    // spread around.
    const pick picks[] = {{422, 5, 0.3, 1.5}, {421, 6, 0.3, 2.0}, {43, 21, 6.8, 7.6}, {425, 2, 80, 120},
                          {426, 15, 200, 400}, {427, 14, 20, 50}};
    for (int i = 0; i < 20; ++i) {
        const pick& p = picks[i % 6];
        // (i * 37) % 100 / 80 runs from 0 to 99/80, so some values pass high. For i = 1 with {421,
        // 6, 0.3, 2.0}: 0.3 + 1.7 × 37/80 ≈ 1.086.
        const double v = p.low + (p.high - p.low) * ((i * 37) % 100) / 80.0;
        // Rows are 7 hours apart. Row 5 is set to +inf so that the range check has a row to hide.
        data->mdl_measurements << measurement(100 + i, 1, now - 3600 * 7 * (i + 1), p.scenario, p.parameter,
                                              i == 5 ? inf : v);
    }
    screenharness h(true, data.get());
    QVERIFY(h.ready());
    // Set before the list opens, so the notice shows and the +inf row is hidden in the picture.
    UDB()->set_option(QStringLiteral("var_opt_mfilter_active"), 1);
    UDB()->set_option(QStringLiteral("var_opt_mfilter_rangecheck"), 1);
    fragmeasurements* s = open_list(h, 1);
    QVERIFY(s);
    QVERIFY(s->filter_notice()->isVisible());
    shoot(h.window(), "measurements_list");
    // a scrollable body holds mouse presses for its kinetic scroller: the tab is
    // activated as its press would
    emit s->tabbar()->tabs().at(1)->activated(1);
    QVERIFY(s->detail("desktop_ui_forename")->isVisible());
    shoot(h.window(), "measurements_details");
    emit s->tabbar()->tabs().at(0)->activated(0);
    // The time, span and parameter rows are opened so that their areas appear in the picture.
    QVERIFY(h.show(fc_measfilter, 1));
    auto* f = qobject_cast<fragmeasfilter*>(h.controller()->find(fc_measfilter));
    f->rows().at(2)->check_box()->click();
    f->rows().at(3)->check_box()->click();
    f->rows().at(4)->check_box()->click();
    shoot(h.window(), "measurements_filter");
    s->btmv(); // nothing checked: nothing happens
    QVERIFY(h.show(fc_measurements, 0));
    // With one row marked, btmv shows the picker once the list has finished building.
    s->row(0)->set_checked(true);
    s->btmv();
    QTRY_VERIFY(!s->building());
    shoot(h.window(), "measurements_move");
}

// Creates the application object and runs every private slot of tst_measurements.
QTEST_MAIN(tst_measurements)
#include "tst_measurements.moc"
