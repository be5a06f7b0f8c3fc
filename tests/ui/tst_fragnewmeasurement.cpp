// The new-measurement screen (25) over the real user database and chemistry
// database, with and without the simulated Vexamet synchronised; the account
// picker (26) and the remote-measurement screen (27) are counting screens.
#include "countingscreen.h"
#include "screentest.h"

#include "devices/vexamet/vexametdevice.h"
#include "support/dialoganswerer.h"
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "support/vexametsim.h"
#include "support/vxconnect.h"
#include "ui/cst_combobox.h"
#include "ui/cst_toolbutton.h"
#include "ui/devicestatus.h"
#include "ui/fragments/fragnewmeasurement.h"
#include "ui/mainwindow.h"
#include "userdb/q_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udbbackend.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QSemaphore>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Option keys the tests share with the screens through UDB(); each test writes them before opening
// a screen so that the screen's view reads the chosen account and method.
const QString opt_account = QStringLiteral("selected_account_id");
const QString opt_method = QStringLiteral("selected_method_id");
const QString opt_parameter = QStringLiteral("selected_parameter_id");

// Builds the user content handed to the harness; the caller takes ownership. The three accounts
// cover a short name, a 23-character name that the account button shows as its first 17 characters
// plus "..." (20 in all), and a 20-character name that it shows whole.
udbcontainer* accounts()
{
    auto* c = new udbcontainer();
    c->mdl_accounts << udbrecords::account(1, 1, QStringLiteral("Anna"), QStringLiteral("Meier"))
                    // 23 characters with the blank
                    << udbrecords::account(2, 1, QStringLiteral("Maximilian"), QStringLiteral("Obermaier-Lu"))
                    // exactly 20
                    << udbrecords::account(3, 1, QStringLiteral("Anna-Lena"), QStringLiteral("Zimmermann"));
    return c;
}

// The window with every screen, both managers, the simulated Vexamet (not
// connected) and the box answerer.
struct newmeas_rig
{
    // content is declared before h, so it is built first and content.get() is valid when the
    // harness receives it; in reverse order h would get a dangling pointer.
    newmeas_rig() : content(accounts()), h(false, content.get())
    {
        // The simulator is installed before any screen is built.
        vx.install();
        // The account picker and the remote-measurement screen become counting screens, so
        // navigation to them can be counted without running them. An empty map means the build
        // failed; ready records that and every test checks it first.
        counters = screentest::build_counted(h, {fc_selectaccount, fc_vexametmeasure});
        ready = !counters.isEmpty();
    }
    fragnewmeasurement* screen() const
    {
        // Looked up in the controller on each call rather than kept.
        return qobject_cast<fragnewmeasurement*>(h.controller()->find(fc_newmeasurement));
    }
    // the screen shown for this account and method
    bool open(int account, int method)
    {
        // Both options are written before show, so the screen's view picks them up. An account id
        // with no record (99 in account_button) gives the placeholder button text.
        UDB()->set_option(opt_account, account);
        UDB()->set_option(opt_method, method);
        return h.show(fc_newmeasurement);
    }
    // Waits up to 30 seconds for the device session to reach the synchronised state; false on
    // timeout.
    bool synchronise() { return vxconnect::until(devicestatus::vexamet_session(), vxs_synchronised, 30000); }
    QStringList parameters() const
    {
        QStringList out;
        // Entries in combobox order, so the comparison also checks their order.
        for (int i = 0; i < screen()->parameter_box()->count(); ++i)
            out << screen()->parameter_box()->itemText(i);
        return out;
    }
    QStringList bounds() const
    {
        // Minimum first, then maximum.
        return {screen()->ideal_min_button()->text(), screen()->ideal_max_button()->text()};
    }
    // QMap::value gives nullptr for a class that was not passed to build_counted.
    countingscreen* counter(fragclass c) const { return counters.value(c); }

    // Destruction runs in reverse declaration order: answers, counters and h go before content, so
    // the harness never outlives the content it points to, and the simulator goes last.
    vexametsim vx;
    std::unique_ptr<udbcontainer> content;
    screenharness h;
    QMap<fragclass, countingscreen*> counters;
    dialoganswerer answers;
    bool ready = false;
};

// the measurements stored for the account, once the commit is taken over
QList<q_measurement*> stored(int account) { return UDB()->get_measurements(account); }

} // namespace

// Each test builds its own rig, so screens and counters start fresh in every test.
class tst_fragnewmeasurement : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void account_button_data();
    void account_button();
    void method_data();
    void method();
    void choosing_a_parameter();
    void remote_without_device_data();
    void remote_without_device();
    void ideal_dialogs_need_a_synchronised_vexamet();
    void synchronised_vexamet();
    void manual_result_data();
    void manual_result();
    void manual_result_cancelled();
    void manual_result_refused();
    void account_and_method_buttons();

private:
    // Kept as a member because installTranslator does not take ownership; the translator must live
    // as long as it is installed.
    QTranslator m_english;
};

void tst_fragnewmeasurement::initTestCase()
{
    screentest::quiet_debug();
    // Installed once, so every expected text below is the English one.
    QVERIFY(screentest::install_english(m_english));
}

void tst_fragnewmeasurement::account_button_data()
{
    QTest::addColumn<int>("account");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("usable");
    // The columns are the account id, the expected button text, and whether manual entry and the
    // parameter list are usable. The missing id 99 gives "-----" with both disabled.
    QTest::newRow("short") << 1 << "Anna Meier" << true;
    QTest::newRow("23 characters") << 2 << "Maximilian Obermai..." << true;
    QTest::newRow("20 characters") << 3 << "Anna-Lena Zimmermann" << true;
    QTest::newRow("missing") << 99 << "-----" << false;
}

void tst_fragnewmeasurement::account_button()
{
    QFETCH(int, account);
    QFETCH(QString, text);
    QFETCH(bool, usable);
    newmeas_rig rig;
    QVERIFY(rig.ready);
    // The method is fixed at 11 so that the method button text stays the same in every row.
    QVERIFY(rig.open(account, 11));
    fragnewmeasurement* s = rig.screen();
    QCOMPARE(s->titleLabel()->text(), QStringLiteral("New Measurement"));
    QCOMPARE(s->account_button()->text(), text);
    QCOMPARE(s->method_button()->text(), QStringLiteral("Chlorine free/total, Tablet"));
    QCOMPARE(s->manual_button()->isEnabled(), usable);
    QCOMPARE(s->parameter_box()->count() > 0, usable);
    // Without a synchronised device the remote button stays disabled, whatever the account.
    QVERIFY(!s->remote_button()->isEnabled());
}

void tst_fragnewmeasurement::method_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<int>("parameter");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QStringList>("bounds");
    // Each row gives the method id, the expected parameter names in order, the parameter id the
    // screen stores on view, the test range and the ideal bounds. With no parameters the stored id
    // is 0, the range is "-" and the buttons show "0" and "100.0".
    QTest::newRow("photometer method") << 11 << QStringList{"Free chlorine", "Total chlorine", "Combined chlorine"}
                                       << 5 << "0.01 - 6.00 mg/l" << QStringList{"0.01", "6.00"};
    QTest::newRow("Brivola method") << 422 << QStringList{"Free chlorine"} << 188 << "0.01 - 6.00 mg/l"
                                    << QStringList{"0.01", "6.00"};
    QTest::newRow("method without parameters") << 400 << QStringList() << 0 << "-" << QStringList{"0", "100.0"};
}

void tst_fragnewmeasurement::method()
{
    QFETCH(int, method);
    QFETCH(QStringList, parameters);
    QFETCH(int, parameter);
    QFETCH(QString, range);
    QFETCH(QStringList, bounds);
    newmeas_rig rig;
    QVERIFY(rig.ready);
    QVERIFY(rig.open(1, method));
    fragnewmeasurement* s = rig.screen();
    QCOMPARE(rig.parameters(), parameters);
    // On view the screen stores the first parameter's id, 5 for method 11.
    QCOMPARE(UDB()->get_optioni(opt_parameter, QVariant()), parameter);
    QCOMPARE(s->testrange_label()->text(), range);
    QCOMPARE(s->reagents_label()->text(), QStringLiteral("-"));
    // the buttons show the first parameter's limits, not numbers of another one
    QCOMPARE(rig.bounds(), bounds);
    // An empty parameter list disables the ideal checkbox and manual entry; the ideal buttons stay
    // disabled until the box is checked.
    const bool usable = !parameters.isEmpty();
    QCOMPARE(s->ideal_check()->isEnabled(), usable);
    QVERIFY(!s->ideal_check()->isChecked());
    QVERIFY(!s->ideal_min_button()->isEnabled());
    QVERIFY(!s->ideal_max_button()->isEnabled());
    QCOMPARE(s->manual_button()->isEnabled(), usable);
    QVERIFY(!s->remote_button()->isEnabled());

    if (usable) {
        // checking the box opens the ideal buttons; nothing is stored
        s->ideal_check()->click();
        QVERIFY(s->ideal_min_button()->isEnabled() && s->ideal_max_button()->isEnabled());
        s->ideal_check()->click();
        QVERIFY(!s->ideal_min_button()->isEnabled());
    }
}

void tst_fragnewmeasurement::choosing_a_parameter()
{
    newmeas_rig rig;
    QVERIFY(rig.ready);
    // Written before opening so that the box starts checked and the ideal buttons start enabled.
    UDB()->set_option(QStringLiteral("set_idealrange_checked"), 1);
    QVERIFY(rig.open(1, 11));
    fragnewmeasurement* s = rig.screen();
    QVERIFY(s->ideal_check()->isChecked());
    QVERIFY(s->ideal_min_button()->isEnabled());

    // Index 2 of method 11 stores parameter 7 and shows its range and bounds.
    s->parameter_box()->setCurrentIndex(2);
    QCOMPARE(UDB()->get_optioni(opt_parameter, QVariant()), 7);
    QCOMPARE(s->testrange_label()->text(), QStringLiteral("0.00 - 6.00 mg/l"));
    QCOMPARE(rig.bounds(), (QStringList{"0.00", "6.00"}));

    s->parameter_box()->setCurrentIndex(1);
    // Going back to index 1 stores 6, and the lower bound changes with it.
    QCOMPARE(UDB()->get_optioni(opt_parameter, QVariant()), 6);
    QCOMPARE(rig.bounds(), (QStringList{"0.01", "6.00"}));

    // a new visit starts again from the first parameter
    QVERIFY(rig.h.show(fc_parameters));
    // s is used again after the reopen: the test relies on the controller showing the same screen
    // object on each visit.
    QVERIFY(rig.open(1, 11));
    QCOMPARE(s->parameter_box()->currentIndex(), 0);
    // Reset to index 0 and parameter 5, even though index 1 was chosen before leaving.
    QCOMPARE(UDB()->get_optioni(opt_parameter, QVariant()), 5);
}

void tst_fragnewmeasurement::remote_without_device_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<bool>("box");
    // Each row gives the method id and whether a "Not Connected" box is expected; only the row for
    // method 11 expects one.
    QTest::newRow("no method") << 0 << false;
    QTest::newRow("manual input method") << 301 << false;
    QTest::newRow("Brivola method") << 430 << false;
    QTest::newRow("photometer method") << 11 << true;
}

void tst_fragnewmeasurement::remote_without_device()
{
    QFETCH(int, method);
    QFETCH(bool, box);
    newmeas_rig rig;
    QVERIFY(rig.ready);
    QVERIFY(rig.open(1, method));
    if (box)
        rig.answers.message(QMessageBox::Ok);
    // The slot is called directly, since the remote button is disabled.
    rig.screen()->on_remote_btn();
    // With no answer queued it still returns true; the count below tells the cases apart.
    QVERIFY(rig.answers.wait_answered());
    QCOMPARE(rig.answers.count(), box ? 1 : 0);
    if (box) {
        QCOMPARE(rig.answers.last().title, QStringLiteral("Not Connected"));
        QCOMPARE(rig.answers.last().text, QStringLiteral("Not connected to a Vexamet device or Vexamet not ready."));
    }
    QCOMPARE(rig.counter(fc_vexametmeasure)->views, 0);
    // Neither case navigates away.
    QCOMPARE(rig.h.controller()->get_current_fragclass(), fc_newmeasurement);
}

void tst_fragnewmeasurement::ideal_dialogs_need_a_synchronised_vexamet()
{
    newmeas_rig rig;
    QVERIFY(rig.ready);
    QVERIFY(rig.open(1, 11));
    // no dialog (the answerer fails on any) and nothing sent
    rig.screen()->on_ideal_btn_min();
    rig.screen()->on_ideal_btn_max();
    QCOMPARE(rig.answers.count(), 0);
    // The filter string is the write command checked in synchronised_vexamet.
    QVERIFY(!rig.vx.commands().contains(QStringLiteral("h2ospa")));
}

void tst_fragnewmeasurement::synchronised_vexamet()
{
    newmeas_rig rig;
    QVERIFY(rig.ready);
    // The session must reach synchronised before the global status follows it.
    QVERIFY(rig.synchronise());
    QTRY_COMPARE(devicestatus::vexamet_status(), vxs_synchronised);
    // Taken once; the three opens below all reuse the same screen object.
    fragnewmeasurement* s = rig.screen();

    // the device holds a range for chlorine dioxide: onView shows it
    QVERIFY(rig.open(1, 15));
    // For method 15 the bounds come from the range the device holds, 0.30 and 1.50.
    QCOMPARE(rig.parameters(), QStringList{"Chlorine dioxide"});
    QCOMPARE(rig.bounds(), (QStringList{"0.30", "1.50"}));

    // Brivola methods: no remote measurement, no range to the device
    QVERIFY(rig.open(1, 430));
    QVERIFY(!s->remote_button()->isEnabled());
    // Direct slot calls on method 430 open no box and navigate nowhere.
    s->on_ideal_btn_min();
    s->on_remote_btn();
    // The method option is changed without reopening; the remote slot still does nothing for 301.
    UDB()->set_option(opt_method, 301);
    s->on_remote_btn();
    QCOMPARE(rig.answers.count(), 0);
    QCOMPARE(rig.counter(fc_vexametmeasure)->views, 0);

    QVERIFY(rig.open(1, 11));
    QVERIFY(s->remote_button()->isEnabled());
    // Method 11 is back to its chemistry bounds, 0.01 and 6.00.
    QCOMPARE(rig.bounds(), (QStringList{"0.01", "6.00"}));
    screentest::shoot(rig.h, QStringLiteral("newmeasurement_synchronised"));

    // a confirmed minimum and a cancelled maximum both write the range shown
    rig.vx.clear_log();
    QCOMPARE(UDB()->get_optioni(opt_parameter, QVariant()), 5);
    s->ideal_check()->click();
    // The typed 1.5 shows as "1.50"; the write then carries parameter 5 with the new minimum and
    // the unchanged maximum, "h2ospa 5 1.50 6.00".
    rig.answers.input(1.5);
    screenharness::click(s->ideal_min_button());
    QVERIFY(rig.answers.wait_answered());
    QCOMPARE(rig.answers.last().title, QStringLiteral("Set Ideal Minimum"));
    QCOMPARE(rig.answers.last().text, QString());
    QCOMPARE(s->ideal_min_button()->text(), QStringLiteral("1.50"));
    QTRY_COMPARE_WITH_TIMEOUT(rig.vx.received().filter(QStringLiteral("h2ospa")),
                              QStringList{QStringLiteral("h2ospa 5 1.50 6.00")}, 10000);
    // the device answers the write and reads its ranges again before the next
    QTRY_COMPARE_WITH_TIMEOUT(devicestatus::vexamet_status(), vxs_synchronised, 10000);
    // The maximum button is enabled again once the device is back in synchronised.
    QVERIFY(s->ideal_max_button()->isEnabled());
    // A cancelled input keeps "6.00", yet a second write with the same text still goes out, so the
    // count becomes 2.
    rig.answers.cancel_input();
    screenharness::click(s->ideal_max_button());
    QVERIFY(rig.answers.wait_answered());
    QCOMPARE(rig.answers.last().title, QStringLiteral("Set Ideal Maximum"));
    QCOMPARE(s->ideal_max_button()->text(), QStringLiteral("6.00"));
    QTRY_COMPARE_WITH_TIMEOUT(rig.vx.received().filter(QStringLiteral("h2ospa")).size(), 2, 10000);
    QCOMPARE(rig.vx.received().filter(QStringLiteral("h2ospa")).last(), QStringLiteral("h2ospa 5 1.50 6.00"));

    screenharness::click(s->remote_button());
    // The remote button navigates to the counted screen once; the argument it passes must equal
    // 4001.
    QTRY_COMPARE(rig.h.controller()->get_current_fragclass(), fc_vexametmeasure);
    QCOMPARE(rig.counter(fc_vexametmeasure)->views, 1);
    QCOMPARE(rig.counter(fc_vexametmeasure)->last_a, 4001u);
}

void tst_fragnewmeasurement::manual_result_data()
{
    QTest::addColumn<bool>("ideal_options");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // The columns are whether selected_ideal_min and selected_ideal_max are set before opening,
    // and the low and high values expected in the stored measurement; without the options both are
    // 0.0.
    QTest::newRow("ideal range from the options") << true << 0.5 << 1.5;
    QTest::newRow("no ideal range") << false << 0.0 << 0.0;
}

void tst_fragnewmeasurement::manual_result()
{
    QFETCH(bool, ideal_options);
    QFETCH(double, low);
    QFETCH(double, high);
    newmeas_rig rig;
    QVERIFY(rig.ready);
    if (ideal_options) {
        UDB()->set_option(QStringLiteral("selected_ideal_min"), low);
        UDB()->set_option(QStringLiteral("selected_ideal_max"), high);
    }
    // Account 3 with index 1 of method 11 gives parameter 6, checked on the stored record.
    QVERIFY(rig.open(3, 11));
    rig.screen()->parameter_box()->setCurrentIndex(1);
    UDB()->set_operator_name(QStringLiteral("Eva Keller"));
    QCOMPARE(UDB()->get_operator_name(), QStringLiteral("Eva Keller"));
    // Seconds since the epoch; the stored timestamp must fall between this value and the time of
    // the check.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    // The answers are used in order: first the value input, then the confirmation box.
    rig.answers.input(2.35);
    rig.answers.message(QMessageBox::Ok);
    screenharness::click(rig.screen()->manual_button());
    QVERIFY(rig.answers.wait_answered());
    const QList<dialoganswerer::seen> seen = rig.answers.history();
    QCOMPARE(seen.at(0).title, QStringLiteral("Manual Result"));
    QCOMPARE(seen.at(0).text, QStringLiteral("Insert a new result with the chosen value"));
    QCOMPARE(seen.at(1).title, QStringLiteral("Manual Result"));
    QCOMPARE(seen.at(1).text, QStringLiteral("New result added."));

    // The write reaches the database through the proxy and is not there at once, so the count is
    // polled for up to 10 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(stored(3).size(), 1, 10000);
    q_measurement* m = stored(3).first();
    // A hand-entered result carries "manual" as its device serial.
    QCOMPARE(m->get_device_serial(), QStringLiteral("manual"));
    QVERIFY(m->get_timestamp() >= before && m->get_timestamp() <= QDateTime::currentSecsSinceEpoch());
    QCOMPARE(m->get_scenario_id(), 11);
    QCOMPARE(m->get_parameter_id(), 6);
    QCOMPARE(m->get_value(), 2.35);
    QCOMPARE(m->get_idealrange_low(), low);
    QCOMPARE(m->get_idealrange_high(), high);
    QCOMPARE(m->get_operator_name(), QStringLiteral("Eva Keller"));
    // After saving, the screen stays where it was.
    QCOMPARE(rig.h.controller()->get_current_fragclass(), fc_newmeasurement);
}

void tst_fragnewmeasurement::manual_result_cancelled()
{
    newmeas_rig rig;
    QVERIFY(rig.ready);
    QVERIFY(rig.open(1, 11));
    // Waiting for an idle proxy first makes the later comparison show that the cancel handed
    // nothing over.
    QTRY_COMPARE(UDB()->state(), udbproxy::ups_ready);
    rig.answers.cancel_input();
    screenharness::click(rig.screen()->manual_button());
    QVERIFY(rig.answers.wait_answered());
    // nothing was handed to the proxy
    QCOMPARE(UDB()->state(), udbproxy::ups_ready);
    QVERIFY(stored(1).isEmpty());
}

// A write the proxy refuses is said in a box; nothing is stored.
void tst_fragnewmeasurement::manual_result_refused()
{
    newmeas_rig rig;
    QVERIFY(rig.ready);
    QVERIFY(rig.open(1, 11));
    // The semaphore has no permits, so the queued lambda blocks the backend's thread. The probe
    // option write is then taken over but cannot finish, which leaves the proxy in ups_handed_over
    // while the manual result is tried.
    QSemaphore hold;
    QMetaObject::invokeMethod(ucontroller::get_backend(), [&hold] { hold.acquire(); }, Qt::QueuedConnection);
    UDB()->set_option(QStringLiteral("probe"), QStringLiteral("1"));
    QVERIFY(wait_until([] { return UDB()->state() == udbproxy::ups_handed_over; }));

    // The value is accepted; the refusal then shows as the proxy's message in the second box.
    rig.answers.input(1.0);
    rig.answers.message(QMessageBox::Ok);
    screenharness::click(rig.screen()->manual_button());
    QVERIFY(rig.answers.wait_answered());
    QCOMPARE(rig.answers.last().title, QStringLiteral("Manual Result"));
    QCOMPARE(rig.answers.last().text, QStringLiteral("proxy not writeable"));
    // Releasing the backend lets the held write finish and the proxy return to ups_ready within 10
    // seconds.
    hold.release();
    QVERIFY(wait_until([] { return UDB()->state() == udbproxy::ups_ready; }, 10000));
    QVERIFY(stored(1).isEmpty());
}

void tst_fragnewmeasurement::account_and_method_buttons()
{
    newmeas_rig rig;
    QVERIFY(rig.ready);
    QVERIFY(rig.open(1, 11));
    // The account button navigates to the picker and passes this screen's class as the argument.
    screenharness::click(rig.screen()->account_button());
    QTRY_COMPARE(rig.h.controller()->get_current_fragclass(), fc_selectaccount);
    QCOMPARE(rig.counter(fc_selectaccount)->views, 1);
    QCOMPARE(rig.counter(fc_selectaccount)->last_a, unsigned(fc_newmeasurement));

    // Reopened because the first click navigated away.
    QVERIFY(rig.open(1, 11));
    screenharness::click(rig.screen()->method_button());
    // The method button leads to the parameter browser.
    QTRY_COMPARE(rig.h.controller()->get_current_fragclass(), fc_parameters);
}

// moc output is included because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_fragnewmeasurement)
#include "tst_fragnewmeasurement.moc"
