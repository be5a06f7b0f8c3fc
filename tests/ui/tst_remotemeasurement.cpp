// The remote-measurement host and the guided-measurement view with its boxes,
// run on the virtual Vexamet over the real user-database worker and chemistry
// database; every box answered.
#include "screentest.h"

#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_parameter.h"
#include "devices/vexamet/statemachine.h"
#include "devices/vexamet/vexamet_manager.h"
#include "devices/vexamet/vexametdevice.h"
#include "support/accountrecords.h"
#include "support/dialoganswerer.h"
#include "support/queuedspy.h"
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "ui/design.h"
#include "ui/devicestatus.h"
#include "ui/fragmentcontroller.h"
#include "ui/fragments/fragvexametmeasure.h"
#include "ui/uifragment.h"
#include "ui/views/jumpbox.h"
#include "ui/views/remotemeasurement.h"
#include "ui/views/resultbox.h"
#include "ui/views/rttext.h"
#include "ui/views/waitbox.h"
#include "userdb/d_account.h"
#include "userdb/d_measurement.h"
#include "userdb/d_wtp.h"
#include "userdb/udbbackend.h"
#include "userdb/q_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QAbstractButton>
#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QLabel>
#include <QPushButton>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace {

// Scenario id under which the ammonium program's measurements are stored; compared with
// get_scenario_id() after saving.
const int ammonium = 5;

// spectra the simulated Vexamet answers: the zero, and a test whose channel
// reads `ratio` of it
const QList<double> zero_spectra{1000, 1000, 1000, 1000, 1000, 1000, 1000};
// Copies the flat zero spectrum and scales one channel, so test_spectra(5, 0.5) reads 500 on
// channel 5 and 1000 on the others.
QList<double> test_spectra(int channel, double ratio)
{
    QList<double> s = zero_spectra;
    s[channel] = 1000 * ratio;
    return s;
}
// the ammonium method's curve (sensor revision 2) on the 670 nm ratio
double ammonium_value(double ratio)
{
    // Worked example: ratio 0.5 gives -0.58198 + 0.58198 * exp(0.625) ≈ 0.5053, which the result
    // box shows as 0.51; ratio 1.0 gives 0.
    return -0.5819767069 + 0.5819767069 * std::exp((ratio - 1.0) / -0.8);
}
// the chlorine methods' curve (sensor revision 2) on the 530 nm ratio
double chlorine_value(double ratio)
{
    // Worked example: ratio 0.9 gives 5.3715 * (exp(0.1) - 1) ≈ 0.565 and ratio 0.8 gives ≈ 1.189,
    // shown as 0.56 and 1.19 in the chlorine summary.
    return -5.3715308064 + 5.3715308064 * std::exp((ratio - 1.0) / -1.0);
}
// Serial the simulated device reports; each measurement saved after connect_sim() must carry it.
const QString sim_serial = QStringLiteral("VXM1-2019-000000000000112233");

// The window with every screen and both managers; account 1 exists unless
// asked otherwise; the host is shown with argument 0 (it stays).
struct rig
{
    // vexamet: a simulated Vexamet of this preset is installed (connect_sim())
    explicit rig(bool with_account = true, std::optional<vexametsim::preset> vexamet = std::nullopt)
    {
        // The record is added to the container before the harness is built from it, so account 1
        // exists from the start.
        if (with_account)
            content.mdl_accounts << accountrecords::account(1, {"Anna", "Becker", "", "", "", "", "", ""});
        h = std::make_unique<screenharness>(true, &content, true, vexamet);
        // ready is false if the harness is not ready or the measurement screen could not be shown
        // with argument 0; every test checks it first.
        ready = h->ready() && h->show(fc_vexametmeasure, 0);
    }

    fragmentcontroller* c() const { return h->controller(); }
    // Looks the host up through the controller on each call instead of keeping a pointer.
    fragvexametmeasure* host() const
    {
        return qobject_cast<fragvexametmeasure*>(c()->find(fc_vexametmeasure));
    }
    remotemeasurement* view() const { return host()->view(); }
    fragclass current() const { return c()->get_current_fragclass(); }

    bool connect_virtual() const
    {
        // Uses the session's virtual debug device and waits up to 20 s for the synchronised
        // status; false on timeout.
        devicestatus::vexamet_session()->connect_virtual_debug();
        return wait_until([] { return devicestatus::vexamet_status() == vxs_synchronised; }, 20000);
    }

    vexametsim* sim() const { return h->vexamet(); }
    // the simulated Vexamet, its parameter list given (id;second;third;low;high)
    bool connect_sim(const QStringList& parameters = {}) const
    {
        // The simulator's state is read, changed and written back whole, so only the parameter
        // list differs, and it is in place before the connect below; an empty list means the
        // device reports no ranges.
        vexametsim::device d = sim()->state();
        d.parameters = parameters;
        sim()->set_state(d);
        // Connects as if the device had been found over Bluetooth, by a fixed address and name.
        vexamet_manager::do_connect(QBluetoothDeviceInfo(QBluetoothAddress(QStringLiteral("00:18:DA:00:00:01")),
                                                         QStringLiteral("Pool Lab"), 0));
        return wait_until([] { return devicestatus::vexamet_status() == vxs_synchronised; }, 20000);
    }

    template <class T> QList<T*> boxes() const
    {
        // Walks the view's content layout in order; items without a widget and widgets of other
        // types are skipped, so the list keeps layout order.
        QList<T*> out;
        for (int i = 0; i < view()->content()->count(); ++i)
            if (auto* w = qobject_cast<T*>(view()->content()->itemAt(i)->widget()))
                out << w;
        return out;
    }

    // "+" for a shown button, "-" for a hidden one, in bar order
    QString buttons() const
    {
        // Example: "+++-----" means Cancel, Skip and Continue are shown and the other five are
        // hidden.
        QString s;
        for (QAbstractButton* b : bar())
            s += b->isHidden() ? QLatin1Char('-') : QLatin1Char('+');
        return s;
    }
    QList<QAbstractButton*> bar() const
    {
        remotemeasurement* v = view();
        // The fixed bar order that every expected button string in these tests follows.
        return {v->cancel_button(),  v->skip_button(), v->continue_button(), v->zero_button(),
                v->test_button(),    v->discard_button(), v->save_button(), v->return_button()};
    }
    QAbstractButton* button(const QString& text) const
    {
        // Only Continue, Zero and Test are searched, by their English text; any other name gives
        // nullptr.
        for (QAbstractButton* b : {view()->continue_button(), view()->zero_button(), view()->test_button()})
            if (b->text() == text)
                return b;
        return nullptr;
    }
    // a click on a shown button; true once the view has moved on
    bool press(QAbstractButton* b) const
    {
        // A null or hidden button counts as not pressed, so the caller's QVERIFY fails with the
        // button's name.
        if (!b || b->isHidden())
            return false;
        // The state is captured before the click; any change to the bar or to the list of shown
        // box types counts as moving on, within 10 s.
        const QString before = state();
        screenharness::click(b);
        return wait_until([&] { return state() != before; }, 10000);
    }
    QString state() const
    {
        // The bar string followed by the class names of the content widgets, e.g. "+++-----
        // rttext"; used to detect change and in failure messages.
        QString s = buttons();
        for (int i = 0; i < view()->content()->count(); ++i)
            if (QWidget* w = view()->content()->itemAt(i)->widget())
                s += QLatin1Char(' ') + QString::fromLatin1(w->metaObject()->className());
        return s;
    }

    // Presses whichever of Continue, Zero and Test is shown, each once the
    // view has moved on from the last press, until the program's result
    // number `count` is shown. Returns the names of the pressed buttons.
    QStringList run_to_result(size_t count = 1)
    {
        QStringList pressed;
        // the program's first step asks the device for its measuring mode
        if (!wait_until([this] { return view()->content()->count() > 0; }, 10000))
            return pressed;
        // Done once the interpreter holds at least count results and a result box is on screen;
        // both conditions must hold.
        const auto shown = [&] {
            return view()->interpreter()->results.size() >= count && !boxes<resultbox>().isEmpty();
        };
        // At most 20 presses, so a program that never shows a result cannot loop for ever.
        for (int step = 0; step < 20 && !shown(); ++step) {
            QAbstractButton* next = nullptr;
            // The last shown of Continue, Zero and Test wins, so Test is preferred over Zero and
            // Zero over Continue when several are visible.
            for (QAbstractButton* b : {view()->continue_button(), view()->zero_button(), view()->test_button()})
                if (!b->isHidden())
                    next = b;
            // Nothing to press: the loop ends and returns what has been pressed so far.
            if (!next)
                break;
            const QString before = state();
            pressed << next->text();
            screenharness::click(next);
            // A press that changes nothing within 10 s ends the run, and the caller then sees a
            // shorter list.
            if (!wait_until([&] { return state() != before; }, 10000))
                break;
        }
        return pressed;
    }

    // The user-database records the harness starts from; the constructor adds account 1 here.
    udbcontainer content;
    std::unique_ptr<screenharness> h;
    // Queued replies for the message and input boxes the view opens; each test queues answers
    // before the action that opens a box.
    dialoganswerer answers;
    bool ready = false;
};

} // namespace

class tst_remotemeasurement : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void host_data();
    void host();
    void finished_while_hidden();
    void buttons_after_construction();
    void button_table_data();
    void button_table();
    void start_without_device();
    void start_unknown_method();
    void virtual_ammonium_saved();
    void simulated_ammonium_data();
    void simulated_ammonium();
    void chlorine_summary();
    void reused_zero_data();
    void reused_zero();
    void wait_ended_by_button_data();
    void wait_ended_by_button();
    void missing_account();
    void refused_save_data();
    void refused_save();
    void cancel_asks();
    void virtual_readings_asked();
    void device_events_data();
    void device_events();
    void waitbox_counts_down_data();
    void waitbox_counts_down();
    void jumpbox_answers_data();
    void jumpbox_answers();
    void resultbox_limits_data();
    void resultbox_limits();

private:
    QTranslator m_english;
};

void tst_remotemeasurement::initTestCase()
{
    screentest::quiet_debug();
    // Fails the whole run if the English translation cannot be installed, since every text below
    // is compared in English.
    QVERIFY(screentest::install_english(m_english));
}

void tst_remotemeasurement::host_data()
{
    QTest::addColumn<unsigned int>("arg");
    QTest::addColumn<bool>("notice");
    // Only argument 4001 opens the remote-control-disabled box and moves to the new-measurement
    // screen; 0 and 4000 keep the host.
    QTest::newRow("4001 remote measurement") << 4001u << true;
    QTest::newRow("0") << 0u << false;
    QTest::newRow("4000") << 4000u << false;
}

void tst_remotemeasurement::host()
{
    QFETCH(unsigned int, arg);
    QFETCH(bool, notice);
    rig r;
    QVERIFY(r.ready);
    QCOMPARE(r.host()->titleLabel()->text(), QStringLiteral("Remote Measurement"));
    QCOMPARE(r.host()->nav_level(), short(2));
    // The OK reply is queued before onView, because the box opens inside that call and is counted
    // right after it.
    if (notice)
        r.answers.message(QMessageBox::Ok);
    r.host()->onView(arg, nullptr);
    QCOMPARE(r.answers.count(), notice ? 1 : 0);
    if (notice) {
        QCOMPARE(r.answers.last().title, QStringLiteral("Currenty unavailable"));
        QCOMPARE(r.answers.last().text,
                 QStringLiteral("Remote Control is currently disabled. We are working on a solution and will update "
                                "our software soon. In the meantime, please perform the measurement without remote "
                                "control. We apologize for the inconvenience."));
        QCOMPARE(r.answers.last().buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(r.current(), fc_newmeasurement);
        return;
    }
    QCOMPARE(r.current(), fc_vexametmeasure);
    // the title button does nothing
    r.host()->onTitleBtnPressed();
    QCOMPARE(r.current(), fc_vexametmeasure);
}

void tst_remotemeasurement::finished_while_hidden()
{
    rig r;
    QVERIFY(r.ready);
    QVERIFY(r.h->show(fc_support));
    // finished is emitted by hand while another screen is current; the host still moves to the
    // new-measurement screen.
    emit r.view()->finished();
    QCOMPARE(r.current(), fc_newmeasurement);
}

void tst_remotemeasurement::buttons_after_construction()
{
    rig r;
    QVERIFY(r.ready);
    // Right after construction only Cancel, Skip and Continue are shown.
    QCOMPARE(r.buttons(), QStringLiteral("+++-----"));
    QStringList texts;
    for (QAbstractButton* b : r.bar())
        texts << b->text();
    // Cancel has no text; the next check shows it carries an icon instead.
    QCOMPARE(texts, (QStringList{"", "Skip", "Continue", "Zero", "Test", "Discard", "Save", "Return"}));
    QVERIFY(!r.view()->cancel_button()->icon().isNull());
}

void tst_remotemeasurement::start_without_device()
{
    rig r;
    QVERIFY(r.ready);
    QSignalSpy done(r.view(), &remotemeasurement::finished);
    // With no device connected, start() emits finished before it returns, and the interpreter
    // never starts.
    r.view()->start();
    QCOMPARE(done.count(), 1);
    QVERIFY(!r.view()->interpreter()->isStarted());
    QCOMPARE(r.current(), fc_newmeasurement);
}

void tst_remotemeasurement::button_table_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("account");
    // in bar order (Cancel, Skip, Continue, Zero, Test, Discard, Save, Return):
    // "+" shown, "-" hidden, "." left as it was
    QTest::addColumn<QString>("change");
    // start() sets all eight buttons whatever their state, so its row has no dots.
    QTest::newRow("start()") << "start" << true << "+++-----";
    // Example: clearText shows Skip and leaves the rest, so the bar reads "++++++++" when all were
    // shown and "-+------" when all were hidden.
    QTest::newRow("clearText") << "clearText" << true << ".+......";
    QTest::newRow("printText") << "printText" << true << "..+--...";
    QTest::newRow("zeroNext") << "zeroNext" << true << ".--+-...";
    QTest::newRow("testNext") << "testNext" << true << ".---+...";
    QTest::newRow("uiwait") << "uiwait" << true << ".-......";
    QTest::newRow("jump") << "jump" << true << ".-......";
    QTest::newRow("result") << "result" << true << "-----++.";
    // Without an account, Save is left as it was and only Discard is forced visible.
    QTest::newRow("result, no account") << "result" << false << "-----+..";
    QTest::newRow("interpreter finished") << "finished" << true << "-----...";
    // Discard and Save hide both buttons and show Return once the program is finished; while it
    // runs they bring back Cancel, Skip and Continue instead.
    QTest::newRow("Discard, program finished") << "Discard, finished" << true << ".....--+";
    QTest::newRow("Discard, program not finished") << "Discard" << true << "+++..--.";
    QTest::newRow("Save, program finished") << "Save, finished" << true << ".....--+";
    QTest::newRow("Save, program not finished") << "Save" << true << "+++..--.";
}

// each event from all buttons shown and from all hidden
void tst_remotemeasurement::button_table()
{
    QFETCH(QString, event);
    QFETCH(bool, account);
    QFETCH(QString, change);
    rig r(account);
    QVERIFY(r.ready);
    statemachine* sm = r.view()->interpreter();
    // result(0) makes the view read result 0, so one is pushed first, for parameter 3, the one the
    // ammonium runs store.
    if (event == QLatin1String("result")) {
        mresult m;
        m.parameter_id = 3;
        m.value = 0.5;
        sm->results.push_back(m);
    }
    // abort() before the event makes the interpreter count as finished for the ", finished" rows.
    if (event.endsWith(QLatin1String(", finished")))
        sm->abort();
    // Each event runs twice, first with all buttons shown and then with all hidden, so every '.'
    // is checked against both states.
    for (const bool shown : {true, false}) {
        for (QAbstractButton* b : r.bar())
            b->setVisible(shown);
        if (event == QLatin1String("start"))
            r.view()->start();
        else if (event == QLatin1String("clearText"))
            emit sm->clearText();
        else if (event == QLatin1String("printText"))
            emit sm->printText(QStringLiteral("Fill the cuvette"));
        else if (event == QLatin1String("zeroNext"))
            emit sm->zeroNext();
        else if (event == QLatin1String("testNext"))
            emit sm->testNext();
        else if (event == QLatin1String("uiwait"))
            emit sm->uiwait(2);
        else if (event == QLatin1String("jump"))
            emit sm->jump(QStringLiteral("Which?\nA\nB"));
        else if (event == QLatin1String("result"))
            emit sm->result(0);
        else if (event == QLatin1String("finished"))
            emit sm->finished();
        else if (event.startsWith(QLatin1String("Discard")))
            r.view()->onDiscardClick();
        else
            r.view()->onSaveClick();
        QString expected = change;
        // Each '.' becomes the state every button was forced to before the event.
        expected.replace(QLatin1Char('.'), shown ? QLatin1Char('+') : QLatin1Char('-'));
        QCOMPARE(r.buttons(), expected);
    }
}

// an id the chemistry database does not know: nothing starts, the view stays
void tst_remotemeasurement::start_unknown_method()
{
    rig r;
    QVERIFY(r.ready);
    QVERIFY(r.connect_virtual());
    // Method 9999 is selected through the user-database option the view reads on start.
    QVERIFY(UDB()->set_option(QStringLiteral("selected_method_id"), 9999));
    QSignalSpy done(r.view(), &remotemeasurement::finished);
    r.view()->start();
    // Nothing started: no finished signal, no boxes and no virtual readings, and the host stays
    // current.
    QVERIFY(!r.view()->interpreter()->isStarted());
    QCOMPARE(done.count(), 0);
    QCOMPARE(r.view()->content()->count(), 0);
    QCOMPARE(r.view()->virtual_readings(), 0);
    QCOMPARE(r.current(), fc_vexametmeasure);
}

// method 5 when none is selected, through to the stored measurement
void tst_remotemeasurement::virtual_ammonium_saved()
{
    rig r;
    QVERIFY(r.ready);
    QVERIFY(r.connect_virtual());
    // Stored with the measurement and checked at the end.
    UDB()->set_operator_name(QStringLiteral("Op"));
    r.view()->start();
    QVERIFY(r.view()->interpreter()->isStarted());
    const QStringList pressed = r.run_to_result();
    // The program's path: Continue, Zero for the zero reading, two Continues, Test for the test
    // reading, then Test again to end the program's wait; two readings in all.
    QCOMPARE(pressed, (QStringList{"Continue", "Zero", "Continue", "Continue", "Test", "Test"}));
    QCOMPARE(r.view()->virtual_readings(), 2);
    // At a result the bar offers only Discard and Save.
    QCOMPARE(r.buttons(), QStringLiteral("-----++-"));

    const QList<resultbox*> shown = r.boxes<resultbox>();
    QCOMPARE(shown.size(), 1);
    resultbox* box = shown.first();
    QCOMPARE(box->parameter_label()->text(), QStringLiteral("Parameter: Ammonium"));
    // Only the unit is fixed; the number depends on the virtual reading, so the full text is
    // printed if the check fails.
    QVERIFY2(box->value_label()->text().endsWith(QStringLiteral(" mg/l NH4-N")), qPrintable(box->value_label()->text()));
    QCOMPARE(box->background(), design::color_resultbox_ok);
    // While the program runs, the result box has no save button of its own; the bar's Save is used
    // instead.
    QVERIFY(!box->save_button());
    // Convert steps through the other units and round again
    QVERIFY(box->convert_button());
    QStringList units;
    // Each recalc() steps to the next unit and rounds again; three calls read NH4, NH3 and NH4,
    // and section(' ', -2) keeps the last two words, the unit.
    for (int i = 0; i < 3; ++i) {
        box->recalc();
        units << box->value_label()->text().section(QLatin1Char(' '), -2);
    }
    QCOMPARE(units, (QStringList{"mg/l NH4", "mg/l NH3", "mg/l NH4"}));

    const double value = r.view()->interpreter()->results.at(0).value;
    QVERIFY(std::isfinite(value));
    // the options the run wrote are committed: the proxy takes writes again
    QVERIFY(wait_until([] { return UDB()->state() == udbproxy::ups_ready; }, 10000));
    // Saving from the bar ends the program here, leaving only Return and a summary whose one box
    // already reads Saved and is disabled.
    screenharness::click(r.view()->save_button());
    // the program is done: the summary, its one result saved
    QCOMPARE(r.buttons(), QStringLiteral("-------+"));
    const QList<resultbox*> summary = r.boxes<resultbox>();
    QCOMPARE(summary.size(), 1);
    QVERIFY(summary.first()->save_button());
    QCOMPARE(summary.first()->save_button()->text(), QStringLiteral("Saved"));
    QVERIFY(!summary.first()->save_button()->isEnabled());
    screentest::shoot(*r.h, QStringLiteral("remote_summary"));

    // Return leaves for the new-measurement screen; the record reaches the database
    // asynchronously, so the test waits for it.
    screenharness::click(r.view()->return_button());
    QCOMPARE(r.current(), fc_newmeasurement);
    QVERIFY(wait_until([] { return UDB()->get_measurements(1).size() == 1; }, 10000));
    q_measurement* m = UDB()->get_measurements(1).first();
    QCOMPARE(m->get_account_id(), 1);
    QCOMPARE(m->get_scenario_id(), ammonium);
    QCOMPARE(m->get_parameter_id(), 3);
    QCOMPARE(m->get_value(), value);
    // No device range applies in this run, so both ideal-range bounds are stored as 0.
    QCOMPARE(m->get_idealrange_low(), 0.0);
    QCOMPARE(m->get_idealrange_high(), 0.0);
    // The virtual session's serial and device type 0 go into the record.
    QCOMPARE(m->get_device_serial(), QStringLiteral("911111111111111111111111111111"));
    QCOMPARE(m->get_device_type(), 0);
    QCOMPARE(m->get_operator_name(), QStringLiteral("Op"));
}

void tst_remotemeasurement::simulated_ammonium_data()
{
    QTest::addColumn<double>("ratio"); // of the test at 670 nm against the zero
    QTest::addColumn<QStringList>("parameters"); // the device's parameter list
    QTest::addColumn<QString>("value_text");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("convert");
    // NaN marks rows whose expected stored value is the one computed in the run; the other rows
    // store ±1e11 while the result itself is ±infinity.
    QTest::addColumn<double>("stored"); // NaN: the value the program computed
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    const double computed = std::numeric_limits<double>::quiet_NaN();
    // One parameter entry in the id;second;third;low;high layout: id 3, then 1 and 1, low 0.05 and
    // high 0.15.
    const QStringList narrow{QStringLiteral("3;1;1;0.05;0.15")};
    // Ratio 0.5 computes ≈ 0.5053, shown as 0.51; without a range the box is ok and both bounds
    // are stored as 0.
    QTest::newRow("inside, no range on the device")
        << 0.5 << QStringList() << "Parameter Value: 0.51 mg/l NH4-N" << design::color_resultbox_ok << true << computed
        << 0.0 << 0.0;
    // The same 0.51 against 0.05 - 0.15 is too high: the out-of-limit colour, with the range
    // stored in the record.
    QTest::newRow("above the device range 0.05 - 0.15")
        << 0.5 << narrow << "Parameter Value: 0.51 mg/l NH4-N (Too High)" << design::color_resultbox_oolimit << true
        << computed << 0.05 << 0.15;
    QTest::newRow("below the device range 0.60 - 0.90")
        << 0.5 << QStringList{QStringLiteral("3;1;1;0.60;0.90")} << "Parameter Value: 0.51 mg/l NH4-N (Too Low)"
        << design::color_resultbox_oolimit << true << computed << 0.6 << 0.9;
    // At ratio 0.04 the result is +infinity: the box shows only "Too high", offers no conversion,
    // and the record stores 1e11.
    QTest::newRow("above the parameter's limit") << 0.04 << narrow << "Parameter Value: Too high"
                                                 << design::color_resultbox_oorange << false << 1e11 << 0.05 << 0.15;
    // At ratio 1.0, equal to the zero, the result is -infinity: "too low", no conversion, and
    // -1e11 stored.
    QTest::newRow("below the parameter's limit") << 1.0 << QStringList() << "Parameter Value: too low"
                                                 << design::color_resultbox_oorange << false << -1e11 << 0.0 << 0.0;
}

// the ammonium program over the simulated Vexamet: the value computed from
// the spectra it answers, shown against the device's range and stored
void tst_remotemeasurement::simulated_ammonium()
{
    QFETCH(double, ratio);
    QFETCH(QStringList, parameters);
    QFETCH(QString, value_text);
    QFETCH(QColor, colour);
    QFETCH(bool, convert);
    QFETCH(double, stored);
    QFETCH(double, low);
    QFETCH(double, high);
    rig r(true, vexametsim::empty);
    QVERIFY(r.ready);
    QVERIFY(r.connect_sim(parameters));
    // The log is cleared after connecting, so the command count below covers this run only.
    r.sim()->clear_log();
    // Two spectra are queued: the zero, then the test with channel 5 at ratio times the zero's
    // reading; the run must use both.
    r.sim()->queue_spectra({zero_spectra, test_spectra(5, ratio)});
    r.view()->start();
    QCOMPARE(r.run_to_result(), (QStringList{"Continue", "Zero", "Continue", "Continue", "Test", "Test"}));
    // Each reading sends one h2omea command, two in all, and the queue is empty afterwards.
    QCOMPARE(r.sim()->commands().count(QStringLiteral("h2omea")), 2);
    QCOMPARE(r.sim()->queued_spectra(), 0);

    const double value = r.view()->interpreter()->results.at(0).value;
    // Computed rows must match ammonium_value within 1e-9, with 17 digits printed on failure; that
    // result then becomes the expected stored value.
    if (std::isnan(stored)) {
        QVERIFY2(std::fabs(value - ammonium_value(ratio)) < 1e-9, qPrintable(QString::number(value, 'g', 17)));
        stored = value;
    } else {
        // Out-of-range rows: the result is infinity with the sign of the stored value.
        QCOMPARE(value, std::copysign(std::numeric_limits<double>::infinity(), stored));
    }
    const QList<resultbox*> shown = r.boxes<resultbox>();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first()->parameter_label()->text(), QStringLiteral("Parameter: Ammonium"));
    QCOMPARE(shown.first()->value_label()->text(), value_text);
    QCOMPARE(shown.first()->background(), colour);
    QCOMPARE(shown.first()->convert_button() != nullptr, convert);

    // Save ends the program with a one-box summary; Return then leaves, and the record is awaited.
    screenharness::click(r.view()->save_button());
    QCOMPARE(r.buttons(), QStringLiteral("-------+"));
    QCOMPARE(r.boxes<resultbox>().size(), 1);
    QCOMPARE(r.boxes<resultbox>().first()->save_button()->text(), QStringLiteral("Saved"));
    screenharness::click(r.view()->return_button());
    QCOMPARE(r.current(), fc_newmeasurement);
    QVERIFY(wait_until([] { return UDB()->get_measurements(1).size() == 1; }, 10000));
    q_measurement* m = UDB()->get_measurements(1).first();
    QCOMPARE(m->get_scenario_id(), ammonium);
    QCOMPARE(m->get_parameter_id(), 3);
    // Computed rows store the exact result; infinite results are stored as ±1e11.
    QCOMPARE(m->get_value(), stored);
    QCOMPARE(m->get_idealrange_low(), low);
    QCOMPARE(m->get_idealrange_high(), high);
    QCOMPARE(m->get_device_serial(), sim_serial);
    QCOMPARE(m->get_device_type(), 0);
}

// free chlorine, total chlorine and the combined chlorine from both: the
// first saved at once, the second discarded and saved from the summary
void tst_remotemeasurement::chlorine_summary()
{
    rig r(true, vexametsim::empty);
    QVERIFY(r.ready);
    QVERIFY(r.connect_sim());
    // Method 11 is selected through the user-database option before start.
    QVERIFY(UDB()->set_option(QStringLiteral("selected_method_id"), 11));
    // Zero first, then free chlorine at 0.9 and total at 0.8 of the zero on channel 3, used in
    // that order.
    r.sim()->queue_spectra({zero_spectra, test_spectra(3, 0.9), test_spectra(3, 0.8)});
    r.view()->start();

    // Result 1 is free chlorine, saved from the bar; the program then runs on to result 2.
    r.run_to_result(1);
    QCOMPARE(r.boxes<resultbox>().size(), 1);
    QCOMPARE(r.boxes<resultbox>().first()->parameter_label()->text(), QStringLiteral("Parameter: Free chlorine"));
    screenharness::click(r.view()->save_button());
    r.run_to_result(2);
    QCOMPARE(r.boxes<resultbox>().size(), 1);
    QCOMPARE(r.boxes<resultbox>().first()->parameter_label()->text(), QStringLiteral("Parameter: Total chlorine"));
    // Discarding the total still moves on: the combined value needs no reading, so the program
    // finishes at once.
    screenharness::click(r.view()->discard_button());
    // the combined chlorine is computed at once and ends the program
    QCOMPARE(r.view()->interpreter()->results.size(), size_t(3));
    QVERIFY(r.view()->interpreter()->isFinished());
    // The combined result waits for Discard or Save; Save then leaves only Return.
    QCOMPARE(r.buttons(), QStringLiteral("-----++-"));
    screenharness::click(r.view()->save_button());
    QCOMPARE(r.buttons(), QStringLiteral("-------+"));

    const std::vector<mresult>& results = r.view()->interpreter()->results;
    const double free_cl = chlorine_value(0.9);
    const double total_cl = chlorine_value(0.8);
    // Worked numbers: free 0.565 and total 1.189, so combined 1.189 - 0.565 ≈ 0.624; shown as
    // 0.56, 1.19 and 0.62.
    const double expected[] = {free_cl, total_cl, total_cl - free_cl};
    for (int i = 0; i < 3; ++i)
        QVERIFY2(std::fabs(results.at(size_t(i)).value - expected[i]) < 1e-9, qPrintable(QString::number(i)));

    const QList<resultbox*> summary = r.boxes<resultbox>();
    QCOMPARE(summary.size(), 3);
    QStringList rows;
    for (resultbox* b : summary)
        rows << b->parameter_label()->text() + QLatin1Char('|') + b->value_label()->text() + QLatin1Char('|')
                    + b->save_button()->text();
    // Total reads Save because it was discarded; free and combined were saved from the bar.
    QCOMPARE(rows, (QStringList{"Parameter: Free chlorine|Parameter Value: 0.56 mg/l|Saved",
                                "Parameter: Total chlorine|Parameter Value: 1.19 mg/l|Save",
                                "Parameter: Combined chlorine|Parameter Value: 0.62 mg/l|Saved"}));
    screentest::shoot(*r.h, QStringLiteral("remote_chlorine_summary"));
    // a saved result's button is drawn grey, an unsaved one is not
    const auto drawn = [](QWidget* w) { return w->grab().toImage().pixelColor(w->width() / 2, 2); };
    QCOMPARE(drawn(summary.at(0)->save_button()), design::color_btngrey);
    QVERIFY(drawn(summary.at(1)->save_button()) != design::color_btngrey);

    // A save from the summary turns the button grey, makes it read Saved and disables it.
    screenharness::click(summary.at(1)->save_button());
    QCOMPARE(summary.at(1)->save_button()->text(), QStringLiteral("Saved"));
    QCOMPARE(drawn(summary.at(1)->save_button()), design::color_btngrey);
    QVERIFY(!summary.at(1)->save_button()->isEnabled());
    // All three records arrive asynchronously; parameter ids 5, 6 and 7 hold free, total and
    // combined.
    QVERIFY(wait_until([] { return UDB()->get_measurements(1).size() == 3; }, 10000));
    QMap<int, double> stored;
    for (q_measurement* m : UDB()->get_measurements(1)) {
        QCOMPARE(m->get_scenario_id(), 11);
        stored.insert(m->get_parameter_id(), m->get_value());
    }
    QCOMPARE(stored.keys(), (QList<int>{5, 6, 7}));
    QCOMPARE(stored.value(5), results.at(0).value);
    QCOMPARE(stored.value(6), results.at(1).value);
    QCOMPARE(stored.value(7), results.at(2).value);
}

void tst_remotemeasurement::reused_zero_data()
{
    QTest::addColumn<bool>("simulated");
    // Both the virtual session and the simulated device must offer the stored zero.
    QTest::newRow("virtual device") << false;
    QTest::newRow("simulated Vexamet") << true;
}

// a second run offers the last zero: reused, no zero reading is taken
void tst_remotemeasurement::reused_zero()
{
    QFETCH(bool, simulated);
    rig r(true, simulated ? std::optional<vexametsim::preset>(vexametsim::empty) : std::nullopt);
    QVERIFY(r.ready);
    QVERIFY(simulated ? r.connect_sim() : r.connect_virtual());
    if (simulated)
        r.sim()->queue_spectra({zero_spectra, test_spectra(5, 0.5)});
    r.view()->start();
    // The first run has exactly one Zero press; its result is then discarded and the screen left.
    QCOMPARE(r.run_to_result().count(QStringLiteral("Zero")), 1);
    screenharness::click(r.view()->discard_button());
    screenharness::click(r.view()->return_button());

    if (simulated) {
        r.sim()->clear_log();
        r.sim()->queue_spectra({test_spectra(5, 0.5)});
    }
    // Yes answers the reuse question; it is queued before the screen is shown again, since the box
    // opens during the run.
    r.answers.message(QMessageBox::Yes);
    QVERIFY(r.h->show(fc_vexametmeasure));
    r.view()->start();
    const QStringList pressed = r.run_to_result();
    // The reuse question is awaited for up to 10 s before its texts are compared.
    QVERIFY(r.answers.wait_answered(10000));
    QCOMPARE(r.answers.last().title, QStringLiteral("Reuse last Zero?"));
    QCOMPARE(r.answers.last().text, QStringLiteral("Reuse last Zero?"));
    QCOMPARE(r.answers.last().default_button, QStringLiteral("Yes"));
    QCOMPARE(pressed.count(QStringLiteral("Zero")), 0);
    QCOMPARE(r.boxes<resultbox>().size(), 1);
    if (simulated) {
        // one measurement, the test; the stored zero gives the same value
        QCOMPARE(r.sim()->commands().count(QStringLiteral("h2omea")), 1);
        QVERIFY(std::fabs(r.view()->interpreter()->results.at(0).value - ammonium_value(0.5)) < 1e-9);
    } else {
        // the reused zero counts as one reading: the test reading was the table's second
        QCOMPARE(r.view()->virtual_readings(), 2);
    }
}

void tst_remotemeasurement::wait_ended_by_button_data()
{
    QTest::addColumn<QStringList>("before"); // the presses that bring the button up
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("program_wait"); // the program's own wait (else one of 1 s)
    QTest::addColumn<QString>("after");     // the bar once the program has moved on one step
    QTest::addColumn<int>("readings");
    // Continue row: the first Continue, pressed during a 1 s wait, moves on to Zero ("+--+----":
    // Cancel and Zero shown) with no reading.
    QTest::newRow("Continue") << QStringList{} << "Continue" << false << "+--+----" << 0;
    // Zero row: after one Continue, Zero pressed during a 1 s wait takes the zero reading and
    // brings Continue back.
    QTest::newRow("Zero") << QStringList{"Continue"} << "Zero" << false << "+-+-----" << 1;
    // Test row: Test shows during the program's own 600 s wait; pressing it brings the result bar
    // and leaves two readings.
    QTest::newRow("Test, the program's 600 s wait")
        << QStringList{"Continue", "Zero", "Continue", "Continue", "Test"} << "Test" << true << "-----++-" << 2;
}

// a shown Continue, Zero or Test pressed during a wait ends it at once: the
// program moves on one step, and the box's own click never follows
void tst_remotemeasurement::wait_ended_by_button()
{
    QFETCH(QStringList, before);
    QFETCH(QString, button);
    QFETCH(bool, program_wait);
    QFETCH(QString, after);
    QFETCH(int, readings);
    rig r;
    QVERIFY(r.ready);
    QVERIFY(r.connect_virtual());
    r.view()->start();
    // The first program text must be on screen before any press.
    QVERIFY(wait_until([&] { return !r.boxes<rttext>().isEmpty(); }, 10000));
    for (const QString& name : before)
        QVERIFY2(r.press(r.button(name)), qPrintable(name));
    // Rows without a program wait inject a 1 s wait by emitting uiwait themselves.
    if (!program_wait)
        emit r.view()->interpreter()->uiwait(1);
    QCOMPARE(r.boxes<waitbox>().size(), 1);
    // QPointer lets the check after the click detect a deleted box.
    QPointer<waitbox> box = r.boxes<waitbox>().first();
    QSignalSpy clicks(box.data(), &waitbox::click);
    QAbstractButton* b = r.button(button);
    QVERIFY(b && !b->isHidden());
    if (program_wait) {
        // the first tick shows the time left
        QVERIFY(wait_until([&] { return !box->countdown_label()->text().isEmpty(); }, 3000));
        QCOMPARE(box->countdown_label()->text(), QStringLiteral("Time Left: 600 seconds"));
        screentest::shoot(*r.h, QStringLiteral("remote_wait"));
    }
    screenharness::click(b);
    QVERIFY(!box.isNull());
    QVERIFY(box->isHidden());
    QVERIFY(box->done());
    // Prints the full state on timeout.
    QVERIFY2(wait_until([&] { return r.buttons() == after && r.view()->virtual_readings() == readings; }, 10000),
             qPrintable(r.state()));
    if (program_wait)
        return;
    // The 1 s wait would have ended within 2.5 s; no click and no change in that time show that
    // the button ended it.
    const QString settled = r.state();
    QVERIFY(!clicks.wait(2500));
    QCOMPARE(r.state(), settled);
    QCOMPARE(r.view()->virtual_readings(), readings);
}

// no account of the selected id: the result step offers only Discard, reading
// "Continue", and the summary saves nothing
void tst_remotemeasurement::missing_account()
{
    // No account 1 exists in the database.
    rig r(false);
    QVERIFY(r.ready);
    QVERIFY(r.connect_virtual());
    r.view()->start();
    r.run_to_result();
    QCOMPARE(r.buttons(), QStringLiteral("-----+--"));
    QCOMPARE(r.view()->discard_button()->text(), QStringLiteral("Continue"));
    screenharness::click(r.view()->discard_button());
    const QList<resultbox*> summary = r.boxes<resultbox>();
    QCOMPARE(summary.size(), 1);
    // Without an account the summary's save button has no effect: it still reads Save, stays
    // enabled, and the result stays unsaved.
    screenharness::click(summary.first()->save_button());
    QCOMPARE(summary.first()->save_button()->text(), QStringLiteral("Save"));
    QVERIFY(summary.first()->save_button()->isEnabled());
    QVERIFY(!r.view()->interpreter()->results.at(0).saved);
    // Gives an asynchronous save time to appear before checking that none was stored.
    QTest::qWait(200);
    QVERIFY(UDB()->get_measurements(1).isEmpty());
}

void tst_remotemeasurement::refused_save_data()
{
    // whether the window's copy of the user database has heard of the failure
    // before the user presses Save
    QTest::addColumn<bool>("heard");
    QTest::newRow("failure not yet heard") << false;
    QTest::newRow("failure heard") << true;
}

// a save the user database refuses: the box, the program goes on, and the
// summary offers the result again; each refusal is a box
void tst_remotemeasurement::refused_save()
{
    QFETCH(bool, heard);
    rig r;
    QVERIFY(r.ready);
    QVERIFY(r.connect_virtual());
    r.view()->start();
    r.run_to_result();
    // The first save must meet a proxy that takes writes, so any refusal comes only from the error
    // set up below.
    QVERIFY(wait_until([] { return UDB()->state() == udbproxy::ups_ready; }, 10000));
    // a record the worker cannot store puts it in its error state: it refuses
    // every later write
    proxythread other;
    QVERIFY(wait_until([&] {
        udbproxy::uproxystate s;
        other.run([&] { s = other.proxy()->state(); });
        return s == udbproxy::ups_ready;
    }, 10000));
    // An account with only revision_id set is imported through the second proxy to put the backend
    // into its error state.
    other.run([&] {
        std::unique_ptr<d_account> incomplete(new d_account());
        incomplete->set(QStringLiteral("revision_id"), 1);
        other.proxy()->import_data(QList<d_account*>{incomplete.get()}, QList<d_measurement*>{}, QList<d_wtp*>{});
    });
    // Reads the backend's state directly, unlike UDB()->error(), which changes only once the
    // window's proxy receives the notification.
    const auto failed = [] { return ucontroller::get_backend()->get_state() == udbbackend::ubs_error; };
    if (heard) {
        QVERIFY(wait_until([] { return UDB()->error(); }, 10000));
    } else {
        // no events on this thread meanwhile: the window's copy cannot hear
        QElapsedTimer t;
        t.start();
        // Sleeps in 1 ms steps without processing events, for up to 10 s.
        while (!failed() && t.elapsed() < 10000)
            QThread::msleep(1);
        QVERIFY(failed());
        // The backend has failed but the window's proxy has not been told, so the save below is
        // the first to meet the failure.
        QVERIFY(!UDB()->error());
    }
    // Checks the running total of boxes; QCOMPARE inside the lambda returns only from the lambda,
    // so each call is followed by currentTestFailed().
    const auto refused = [&](int boxes) {
        QCOMPARE(r.answers.count(), boxes);
        QCOMPARE(r.answers.last().title, QStringLiteral("Failed to Save"));
        QCOMPARE(r.answers.last().text,
                 QStringLiteral("The result was not saved. If this error persists, please contact support."));
        QCOMPARE(r.answers.last().icon, int(QMessageBox::Critical));
        QVERIFY(!r.view()->interpreter()->results.at(0).saved);
    };

    // Each refusal opens one box, so one OK is queued before each save.
    r.answers.message(QMessageBox::Ok);
    screenharness::click(r.view()->save_button());
    refused(1);
    if (QTest::currentTestFailed())
        return;
    // the program goes on: the summary, its result not saved
    QCOMPARE(r.buttons(), QStringLiteral("-------+"));
    // The summary box's own save button is used for the second attempt.
    QPushButton* save = r.boxes<resultbox>().first()->save_button();
    QCOMPARE(save->text(), QStringLiteral("Save"));
    QVERIFY(save->isEnabled());

    // refused again from the summary (the proxy, in its error state, no
    // longer knows the account): the box again, still "Save"
    r.answers.message(QMessageBox::Ok);
    screenharness::click(save);
    refused(2);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(save->text(), QStringLiteral("Save"));
    QVERIFY(save->isEnabled());
    QVERIFY(!r.view()->interpreter()->results.at(0).saved);
}

void tst_remotemeasurement::cancel_asks()
{
    rig r;
    QVERIFY(r.ready);
    QVERIFY(r.connect_virtual());
    r.view()->start();
    QSignalSpy done(r.view(), &remotemeasurement::finished);
    // No keeps the measurement: no finished signal, and the program text stays.
    r.answers.message(QMessageBox::No);
    screenharness::click(r.view()->cancel_button());
    QCOMPARE(r.answers.last().title, QStringLiteral("Cancel Measurement"));
    QCOMPARE(r.answers.last().text, QStringLiteral("Are you sure?"));
    QCOMPARE(r.answers.last().default_button, QStringLiteral("No"));
    QCOMPARE(done.count(), 0);
    QVERIFY(!r.boxes<rttext>().isEmpty());
    // Yes ends it: finished is emitted once, the boxes are gone after a short wait, and the
    // new-measurement screen is current.
    r.answers.message(QMessageBox::Yes);
    screenharness::click(r.view()->cancel_button());
    QCOMPARE(done.count(), 1);
    QTest::qWait(50);
    QVERIFY(r.boxes<rttext>().isEmpty());
    QCOMPARE(r.current(), fc_newmeasurement);
}

// the fourth reading is asked channel by channel; cancelling the third value
// ends the measurement and feeds nothing
void tst_remotemeasurement::virtual_readings_asked()
{
    rig r;
    QVERIFY(r.ready);
    QVERIFY(r.connect_virtual());
    vexametdevice* session = devicestatus::vexamet_session();
    // Counts the readings fed into the session.
    queuedspy fed(session, &vexametdevice::onMeasurementComplete); // emitted on the session's thread
    // The first three virtual readings come from this fixed table, one row per call, seven
    // channels each.
    const QList<QList<double>> table{{0.7, 0.8, 0.7, 0.7, 0.8, 0.4, 0.6},
                                     {0.56, 0.6, 0.5, 0.5, 0.6, 0.3, 0.4},
                                     {0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2}};
    for (int i = 0; i < 3; ++i) {
        r.view()->virtual_measure_called();
        // Each call must feed exactly one colour measurement, holding that row, within 5 s.
        QTRY_COMPARE_WITH_TIMEOUT(fed.size(), i + 1, 5000);
        const vx_info info = session->getInfoCopy();
        QCOMPARE(info.colour_measurements.size(), size_t(1));
        const double* got = info.colour_measurements.front().spectra_;
        QCOMPARE(QList<double>(got, got + 7), table.at(i));
    }
    QCOMPARE(r.view()->virtual_readings(), 3);
    QSignalSpy done(r.view(), &remotemeasurement::finished);
    // The fourth call asks for the channels one by one: 0.25 for the first, 0.5 for the second,
    // cancel on the third, then OK on the abort box, four boxes in all.
    r.answers.input(0.25);
    r.answers.input(0.5);
    r.answers.cancel_input();
    r.answers.message(QMessageBox::Ok);
    r.view()->virtual_measure_called();
    QCOMPARE(r.answers.count(), 4);
    QCOMPARE(r.answers.history().at(0).title, QStringLiteral("enter a value (0.0 - 1.0)"));
    QCOMPARE(r.answers.history().at(0).text, QStringLiteral("Sensor value (channel [420 nm], 0.0 - 1.0): "));
    // Each input box starts at 0.5 and is limited to 0.0 - 1.0 with 4 decimals.
    QCOMPARE(r.answers.history().at(0).start.toDouble(), 0.5);
    QCOMPARE(r.answers.history().at(0).minimum.toDouble(), 0.0);
    QCOMPARE(r.answers.history().at(0).maximum.toDouble(), 1.0);
    QCOMPARE(r.answers.history().at(0).decimals, 4);
    // The third prompt, the cancelled one, asks for the 510 nm channel.
    QCOMPARE(r.answers.history().at(2).text, QStringLiteral("Sensor value (channel [510 nm], 0.0 - 1.0): "));
    QCOMPARE(r.answers.last().title, QStringLiteral("aborted"));
    QCOMPARE(r.answers.last().text, QStringLiteral("virtual measurement aborted"));
    QCOMPARE(done.count(), 1);
    // After the abort nothing more is fed, and the reading count stays at 3.
    QTest::qWait(100);
    QCOMPARE(fed.size(), 3);
    QCOMPARE(r.view()->virtual_readings(), 3);
}

void tst_remotemeasurement::device_events_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("screen"); // after the event
    const int ok = QMessageBox::Ok;
    const int no = QMessageBox::No;
    // Warnings 7 and 8 answered with OK move to calibration; answered with No, warning 7 ends on
    // the new-measurement screen.
    QTest::newRow("warning 7, OK: calibration") << "warning" << 7 << true << ok << "Calibration invalid"
                                                << int(fc_vexametcalibrate);
    QTest::newRow("warning 8, OK: calibration") << "warning" << 8 << true << ok << "Calibration invalid"
                                                << int(fc_vexametcalibrate);
    QTest::newRow("warning 7, No") << "warning" << 7 << true << no << "Calibration invalid" << int(fc_newmeasurement);
    // Warning 2 reports the battery and ends the program.
    QTest::newRow("warning 2: battery") << "warning" << 2 << true << ok << "Battery too low" << int(fc_newmeasurement);
    // Warning 4 opens no box, and the program keeps running.
    QTest::newRow("warning 4: nothing") << "warning" << 4 << true << 0 << "" << int(fc_vexametmeasure);
    // While another screen is current no box opens and the program is not ended.
    QTest::newRow("warning 7 while hidden") << "warning" << 7 << false << 0 << "" << int(fc_support);
    QTest::newRow("error 0: link lost") << "error" << 0 << true << ok << "Error" << int(fc_newmeasurement);
    // Error 2 ends the program without a box.
    QTest::newRow("error 2: no box, ends") << "error" << 2 << true << 0 << "" << int(fc_newmeasurement);
    QTest::newRow("error 0 while hidden") << "error" << 0 << false << 0 << "" << int(fc_support);
    // An interpreter crash, like error 0, shows an Error box and ends the program.
    QTest::newRow("interpreter crash") << "crash" << 0 << true << ok << "Error" << int(fc_newmeasurement);
}

// what the device and the interpreter report ends a running program, while the view is shown
void tst_remotemeasurement::device_events()
{
    QFETCH(QString, event);
    QFETCH(int, code);
    QFETCH(bool, shown);
    QFETCH(int, answer);
    QFETCH(QString, title);
    QFETCH(int, screen);
    rig r;
    QVERIFY(r.ready);
    QVERIFY(r.connect_virtual());
    r.view()->start();
    QVERIFY(wait_until([&] { return !r.boxes<rttext>().isEmpty(); }, 10000));
    if (!shown)
        QVERIFY(r.h->show(fc_support));
    QSignalSpy done(r.view(), &remotemeasurement::finished);
    // An answer of 0 means no box is expected, so none is queued.
    if (answer)
        r.answers.message(QMessageBox::StandardButton(answer));
    if (event == QLatin1String("warning"))
        r.view()->onVexametWarning(vx_warning(code));
    else if (event == QLatin1String("error"))
        r.view()->onVexametError(vx_error(code));
    else
        r.view()->onSmCrashed(QStringLiteral("step 3: no operand"));
    QCOMPARE(r.answers.count(), answer ? 1 : 0);
    if (answer)
        QCOMPARE(r.answers.last().title, title);
    // Any screen other than the host, or the support screen the test moved to, means the program
    // ended.
    const bool ends = screen != int(fc_vexametmeasure) && screen != int(fc_support);
    QCOMPARE(done.count(), ends ? 1 : 0);
    // The interpreter is still running exactly when the program did not end.
    QCOMPARE(r.view()->interpreter()->isStarted() && !r.view()->interpreter()->isFinished(), !ends);
    QCOMPARE(int(r.current()), screen);
}

void tst_remotemeasurement::waitbox_counts_down_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QStringList>("shown");
    // Zero seconds shows only "Time Left: 0 seconds" before the click.
    QTest::newRow("0 s") << 0 << QStringList{"Time Left: 0 seconds"};
    // Two seconds count 2, 1, 0, one label per tick.
    QTest::newRow("2 s") << 2 << QStringList{"Time Left: 2 seconds", "Time Left: 1 seconds", "Time Left: 0 seconds"};
}

void tst_remotemeasurement::waitbox_counts_down()
{
    QFETCH(int, seconds);
    QFETCH(QStringList, shown);
    waitbox box(nullptr, seconds);
    QSignalSpy clicks(&box, &waitbox::click);
    QStringList seen;
    // The label at the moment of the click is recorded too, since the probe may miss the last
    // text.
    connect(&box, &waitbox::click, this, [&] { seen << box.countdown_label()->text(); });
    QTimer probe;
    // Polls the label every 20 ms and records each new non-empty text.
    connect(&probe, &QTimer::timeout, this, [&] {
        const QString t = box.countdown_label()->text();
        if (!t.isEmpty() && (seen.isEmpty() || seen.last() != t))
            seen << t;
    });
    probe.start(20);
    // The click is awaited for the wait plus 3 s.
    QVERIFY(clicks.wait(seconds * 1000 + 3000));
    QCOMPARE(clicks.count(), 1);
    // The click handler may repeat the probe's last text, so duplicates are removed.
    seen.removeDuplicates();
    QCOMPARE(seen, shown);
    QVERIFY(box.done());
    // done: later ticks change nothing
    box.onTimer();
    QCOMPARE(clicks.count(), 1);

    // the user going on stops it without a click
    waitbox other(nullptr, seconds);
    QSignalSpy other_clicks(&other, &waitbox::click);
    // onNextClicked hides the box and stops it: no click arrives within the wait plus 1.5 s.
    other.onNextClicked();
    QVERIFY(other.isHidden());
    QVERIFY(!other_clicks.wait(seconds * 1000 + 1500));
}

void tst_remotemeasurement::jumpbox_answers_data()
{
    QTest::addColumn<QString>("targets");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("press");
    // The first line is the question and each further line an answer; the pressed answer's index
    // is expected on onJumpClick.
    QTest::newRow("two answers, second pressed") << "Chlorine?\nFree\nTotal" << QStringList{"Free", "Total"} << 1;
    QTest::newRow("question only") << "Ready?" << QStringList{} << -1;
    // Empty lines still make buttons, including the one after the trailing newline.
    QTest::newRow("empty answers kept") << "Which?\n\nB\n" << QStringList{"", "B", ""} << 2;
    // Markup stays literal: the question is plain text, and "<i>a</i>" is the button's text.
    QTest::newRow("plain text") << "<b>x</b> & y\n<i>a</i>" << QStringList{"<i>a</i>"} << 0;
}

void tst_remotemeasurement::jumpbox_answers()
{
    QFETCH(QString, targets);
    QFETCH(QStringList, answers);
    QFETCH(int, press);
    QWidget holder;
    auto* layout = new QVBoxLayout(&holder);
    // QPointer because the box is expected to be deleted after an answer.
    QPointer<jumpbox> box = new jumpbox(targets);
    layout->addWidget(box);
    holder.show();
    // The question is the text before the first newline.
    QCOMPARE(box->question()->text(), targets.section(QLatin1Char('\n'), 0, 0));
    QCOMPARE(box->question()->textFormat(), Qt::PlainText);
    QStringList texts;
    for (QPushButton* b : box->answers())
        texts << b->text().replace(QLatin1String("&&"), QLatin1String("&"));
    QCOMPARE(texts, answers);
    if (press < 0)
        return;
    QSignalSpy chosen(box.data(), &jumpbox::onJumpClick);
    QPushButton* pressed = box->answers().at(press);
    screenharness::click(pressed);
    QCOMPARE(chosen.count(), 1);
    // The signal carries the pressed answer's index; the button stays checked and the box hides,
    // then is deleted.
    QCOMPARE(chosen.first().first().toInt(), press);
    QVERIFY(pressed->isChecked());
    QVERIFY(box->isHidden());
    QTRY_VERIFY(box.isNull());
}

void tst_remotemeasurement::resultbox_limits_data()
{
    QTest::addColumn<int>("parameter");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("value_text");
    QTest::addColumn<bool>("convert");
    QTest::addColumn<QColor>("colour");
    // the simulated Vexamet's parameter list; none: no device
    QTest::addColumn<QStringList>("device");
    const double inf = std::numeric_limits<double>::infinity();
    const QStringList range{QStringLiteral("3;1;1;0.05;0.15")};
    // Infinite values show only a text, offer no conversion and use the out-of-range colour.
    QTest::newRow("below the limits") << 3 << -inf << "Parameter Value: too low" << false
                                      << design::color_resultbox_oorange << QStringList();
    QTest::newRow("above the limits") << 3 << inf << "Parameter Value: Too high" << false
                                      << design::color_resultbox_oorange << QStringList();
    // An empty text skips the label check, so only colour and conversion are compared.
    QTest::newRow("finite, no range on the device")
        << 3 << 0.5 << "" << true << design::color_resultbox_ok << QStringList();
    // Both bounds of 0.05 - 0.15 count as inside.
    QTest::newRow("on the device range's minimum")
        << 3 << 0.05 << "Parameter Value: 0.05 mg/l NH4-N" << true << design::color_resultbox_ok << range;
    QTest::newRow("on the device range's maximum")
        << 3 << 0.15 << "Parameter Value: 0.15 mg/l NH4-N" << true << design::color_resultbox_ok << range;
    QTest::newRow("below the device range")
        << 3 << 0.04 << "Parameter Value: 0.04 mg/l NH4-N (Too Low)" << true << design::color_resultbox_oolimit
        << range;
    // Parameter 154, in mV, has no other units, so there is no Convert button.
    QTest::newRow("a unit without conversions")
        << 154 << 120.0 << "Parameter Value: 120 mV" << false << design::color_resultbox_ok << QStringList();
}

// boxes of results the program computed, against the device's range
void tst_remotemeasurement::resultbox_limits()
{
    QFETCH(int, parameter);
    QFETCH(double, value);
    QFETCH(QString, value_text);
    QFETCH(bool, convert);
    QFETCH(QColor, colour);
    QFETCH(QStringList, device);
    rig r(true, vexametsim::empty);
    QVERIFY(r.ready);
    // With no parameter list no device is connected, and no range applies.
    if (!device.isEmpty())
        QVERIFY(r.connect_sim(device));
    // A standalone statemachine holding one result at index 0, the index passed to the box.
    statemachine sm;
    mresult m;
    m.parameter_id = parameter;
    m.value = value;
    sm.results.push_back(m);
    // Built this way, the box has no save button, as during a run.
    resultbox box(nullptr, &sm, 0, false);
    if (!value_text.isEmpty())
        QCOMPARE(box.value_label()->text(), value_text);
    QCOMPARE(box.convert_button() != nullptr, convert);
    QCOMPARE(box.background(), colour);
    QVERIFY(!box.save_button());
}

QTEST_MAIN(tst_remotemeasurement)
#include "tst_remotemeasurement.moc"
