// The cloud busy screen: its layout, the byte count and the end of an
// operation pushed over another screen by the controller.
#include "countingscreen.h"
#include "screentest.h"

#include "cloud/cloudsettings.h"
#include "support/dialoganswerer.h"
#include "support/screenharness.h"
#include "ui/centralwidget.h"
#include "ui/cst_iconlabel.h"
#include "ui/fragments/fragcloudworking.h"
#include "ui/mainwindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QTranslator>
#include <QtTest>

namespace {

// the window with counting screens for the cloud account (21) and login (5) screens
struct busy_rig
{
    // The harness starts with no user database content.
    busy_rig()
        : h(false, nullptr, false)
    {
        // a cloud host is set up, so a failed operation reads as the server's fault
        cloudsettings settings = cloudsettings::current();
        settings.host = QStringLiteral("cloud.example.org");
        cloudsettings::set_current(settings);
        // Only the account and login screens are replaced by counting screens, which record their
        // views and hides.
        counted = screentest::build_counted(h, {fc_cloudaccount, fc_cloud});
    }
    // Both counting screens must have been built before a test can use them.
    bool ready() const { return counted.size() == 2; }
    fragcloudworking* busy() const
    {
        return qobject_cast<fragcloudworking*>(h.controller()->find(fc_cloudworking));
    }
    int current() const { return h.controller()->current()->getClass(); }
    // what the controller does when a cloud operation starts
    bool push() const { return QMetaObject::invokeMethod(h.controller(), "cloud_op_started"); }
    QWidget* mainpane() const { return h.window()->get_centralwidget()->mainpane(); }

    screenharness h;
    // Looked up by screen class; finish reads the views and hides of the screen that was covered.
    QMap<fragclass, countingscreen*> counted;
    dialoganswerer answers;
};

} // namespace

class tst_fragcloudworking : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void layout();
    void byte_count();
    void finish_data();
    void finish();
    void finish_while_hidden();

private:
    QTranslator m_english;
};

void tst_fragcloudworking::initTestCase()
{
    screentest::quiet_debug();
    QVERIFY(screentest::install_english(m_english));
}

void tst_fragcloudworking::layout()
{
    // the bar leaves the container's margins at construction
    QWidget pane;
    pane.resize(640, 480);
    {
        fragcloudworking alone(&pane, nullptr);
        // On a 640 px wide pane the bar is fixed at 608 px, that is 640 minus 32.
        QCOMPARE(alone.progress_bar()->minimumWidth(), 608);
        QCOMPARE(alone.progress_bar()->maximumWidth(), 608);
    }

    busy_rig r;
    QVERIFY(r.ready());
    fragcloudworking* s = r.busy();
    QVERIFY(s);
    // The busy screen has navigation level 0.
    QCOMPARE(int(s->nav_level()), 0);
    QVERIFY(r.h.show(fc_cloudaccount));
    QVERIFY(r.push());
    QCOMPARE(r.current(), int(fc_cloudworking));
    QCOMPARE(s->titleLabel()->text(), QStringLiteral("Synchronizing"));
    QLabel* text = screenharness::find_label("Communicating with the cloud server...", s);
    QVERIFY(text);
    QProgressBar* bar = s->progress_bar();
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->minimum(), 0);
    // A range of 0 to 0 makes QProgressBar show a busy indicator rather than a percentage.
    QCOMPARE(bar->maximum(), 0);
    // The text must sit above the bar in the screen's coordinates.
    QVERIFY(text->mapTo(s, QPoint(0, 0)).y() < bar->mapTo(s, QPoint(0, 0)).y());
    // The byte count is not shown while the screen is busy.
    QVERIFY(!s->counter_label()->isVisible());
    QVERIFY(!s->titleButton()->isVisible());
    screentest::shoot(r.h, "cloud_busy");
    // a change of view mode: the full width of the pane
    emit r.h.controller()->viewmode_changed(fragmentcontroller::vm_dual);
    // After the view mode changes, both width limits follow the main pane's current width.
    QCOMPARE(bar->maximumWidth(), r.mainpane()->width());
    QCOMPARE(bar->minimumWidth(), r.mainpane()->width());
}

void tst_fragcloudworking::byte_count()
{
    busy_rig r;
    QVERIFY(r.ready());
    fragcloudworking* s = r.busy();
    QVERIFY(r.h.show(fc_cloudaccount));
    QVERIFY(r.push());
    s->cloud_op_progress(1000);
    // Reports are added up: 1000 + 1048 gives 2048.
    s->cloud_op_progress(1048);
    QCOMPARE(s->counter_label()->text(), QStringLiteral("Data transferred: 2048 Byte"));
    // a new view starts from zero; the label keeps its text until the next report
    s->onView(0, nullptr);
    QCOMPARE(s->counter_label()->text(), QStringLiteral("Data transferred: 2048 Byte"));
    s->cloud_op_progress(7);
    QCOMPARE(s->counter_label()->text(), QStringLiteral("Data transferred: 7 Byte"));
    // beyond 32 bits the total goes on counting
    s->onView(0, nullptr);
    // 4294967295 + 1 = 4294967296, one more than a 32-bit unsigned value holds, so the total must
    // be kept in a wider type.
    s->cloud_op_progress(4294967295u);
    s->cloud_op_progress(1);
    QCOMPARE(s->counter_label()->text(), QStringLiteral("Data transferred: 4294967296 Byte"));
    // The label holds the count but stays hidden.
    QVERIFY(!s->counter_label()->isVisible());
}

void tst_fragcloudworking::finish_data()
{
    QTest::addColumn<int>("covered"); // the screen pushed over; -1: the busy screen shown directly
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title"); // empty: no box
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("after");

    const int account = fc_cloudaccount;
    const int busy = fc_cloudworking;
    // Columns: covered screen, result, error kind, box title, box text, screen shown after.
    QTest::newRow("success") << account << 1 << int(CET_NONE) << "" << "" << account;
    QTest::newRow("no internet") << account << 2 << int(CET_NO_INTERNET) << "No internet"
                                 << "Connection to cloud server failed. Please check your internet connection and "
                                    "try again."
                                 << account;
    QTest::newRow("login failed") << account << 2 << int(CET_LOGIN_FAILED) << "Cloud login failed"
                                  << "Account not found or password invalid." << account;
    // Over the login screen the busy screen stays current after the operation ends, on success as
    // well as on failure.
    QTest::newRow("over login") << int(fc_cloud) << 1 << int(CET_NONE) << "" << "" << busy;
    QTest::newRow("over login, failed") << int(fc_cloud) << 2 << int(CET_TIMEOUT) << "Cloud server offline"
                                        << "Connection to cloud server failed. The cloud server appears to be "
                                           "offline. Please try again in a few minutes."
                                        << busy;
    // Shown directly, with no screen under it, the busy screen also stays current.
    QTest::newRow("nothing saved") << -1 << 1 << int(CET_NONE) << "" << "" << busy;
}

void tst_fragcloudworking::finish()
{
    QFETCH(int, covered);
    QFETCH(int, result);
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, after);
    busy_rig r;
    QVERIFY(r.ready());
    fragcloudworking* s = r.busy();
    if (covered < 0) {
        QVERIFY(r.h.show(fc_cloudworking));
    } else {
        QVERIFY(r.h.show(fragclass(covered)));
        QVERIFY(r.push());
    }
    QCOMPARE(r.current(), int(fc_cloudworking));
    countingscreen* under = covered < 0 ? nullptr : r.counted.value(fragclass(covered));
    // pushed over: hidden without its onHide
    if (under) {
        QVERIFY(!under->isVisible());
        // Pushing the busy screen over another one hides the covered screen without calling its
        // onHide.
        QCOMPARE(under->hides, 0);
    }
    const int views = under ? under->views : 0;
    if (!title.isEmpty())
        r.answers.message(QMessageBox::Ok);
    s->cloud_op_finished(cloud_result(result, cloud_exception_type(kind)));
    QVERIFY(r.answers.wait_answered(5000));
    // Exactly one message box when a title is expected, none otherwise.
    QCOMPARE(r.answers.count(), title.isEmpty() ? 0 : 1);
    if (!title.isEmpty()) {
        QCOMPARE(r.answers.last().kind, QStringLiteral("message"));
        QCOMPARE(r.answers.last().title, title);
        QCOMPARE(r.answers.last().text, text);
    }
    QCOMPARE(r.current(), after);
    // Only rows whose covered screen is the account screen end elsewhere, so under is non-null in
    // this branch.
    if (after != int(fc_cloudworking)) {
        // back without a new onView
        QVERIFY(under->isVisible());
        // Going back does not count as a new view of the covered screen.
        QCOMPARE(under->views, views);
        QVERIFY(!s->isVisible());
    } else {
        QVERIFY(s->isVisible());
    }
}

void tst_fragcloudworking::finish_while_hidden()
{
    busy_rig r;
    QVERIFY(r.ready());
    fragcloudworking* s = r.busy();
    QVERIFY(r.h.show(fc_cloudaccount));
    QVERIFY(r.push());
    s->cloud_op_finished(cloud_result(cloud_result::success, CET_NONE));
    QCOMPARE(r.current(), int(fc_cloudaccount));
    // a late failure: no box, no move
    s->cloud_op_finished(cloud_result(cloud_result::failure, CET_NO_INTERNET));
    QCOMPARE(r.answers.count(), 0);
    QCOMPARE(r.current(), int(fc_cloudaccount));
    QVERIFY(r.counted.value(fc_cloudaccount)->isVisible());
}

QTEST_MAIN(tst_fragcloudworking)
#include "tst_fragcloudworking.moc"
