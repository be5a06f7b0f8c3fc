// The remote-measurement host and the guided-measurement view with its boxes,
// run on the virtual Vexamet over the real user-database worker and chemistry
// database; every box answered.
#include "screentest.h"

#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_parameter.h"
#include "devices/vexamet/statemachine.h"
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
#include "userdb/q_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

const int ammonium = 5;

// The window with every screen and both managers; account 1 exists unless
// asked otherwise; the host is shown with argument 0 (it stays).
struct rig
{
    explicit rig(bool with_account = true)
    {
        if (with_account)
            content.mdl_accounts << accountrecords::account(1, {"Anna", "Becker", "", "", "", "", "", ""});
        h = std::make_unique<screenharness>(true, &content);
        ready = h->ready() && h->show(fc_vexametmeasure, 0);
    }

    fragmentcontroller* c() const { return h->controller(); }
    fragvexametmeasure* host() const
    {
        return qobject_cast<fragvexametmeasure*>(c()->find(fc_vexametmeasure));
    }
    remotemeasurement* view() const { return host()->view(); }
    fragclass current() const { return c()->get_current_fragclass(); }

    bool connect_virtual() const
    {
        devicestatus::vexamet_session()->connect_virtual_debug();
        return wait_until([] { return devicestatus::vexamet_status() == vxs_synchronised; }, 20000);
    }

    template <class T> QList<T*> boxes() const
    {
        QList<T*> out;
        for (int i = 0; i < view()->content()->count(); ++i)
            if (auto* w = qobject_cast<T*>(view()->content()->itemAt(i)->widget()))
                out << w;
        return out;
    }

    // "+" for a shown button, "-" for a hidden one, in bar order
    QString buttons() const
    {
        QString s;
        for (QAbstractButton* b : bar())
            s += b->isHidden() ? QLatin1Char('-') : QLatin1Char('+');
        return s;
    }
    QList<QAbstractButton*> bar() const
    {
        remotemeasurement* v = view();
        return {v->cancel_button(),  v->skip_button(), v->continue_button(), v->zero_button(),
                v->test_button(),    v->discard_button(), v->save_button(), v->return_button()};
    }
    QString state() const
    {
        QString s = buttons();
        for (int i = 0; i < view()->content()->count(); ++i)
            if (QWidget* w = view()->content()->itemAt(i)->widget())
                s += QLatin1Char(' ') + QString::fromLatin1(w->metaObject()->className());
        return s;
    }

    // Presses whichever of Continue, Zero and Test is shown, each once the
    // view has moved on from the last press, until a result is shown.
    // Returns the names of the pressed buttons.
    QStringList run_to_result()
    {
        QStringList pressed;
        // the program's first step asks the device for its measuring mode
        if (!wait_until([this] { return view()->content()->count() > 0; }, 10000))
            return pressed;
        for (int step = 0; step < 20 && boxes<resultbox>().isEmpty(); ++step) {
            QAbstractButton* next = nullptr;
            for (QAbstractButton* b : {view()->continue_button(), view()->zero_button(), view()->test_button()})
                if (!b->isHidden())
                    next = b;
            if (!next)
                break;
            const QString before = state();
            if (!boxes<waitbox>().isEmpty())
                screentest::shoot(*h, QStringLiteral("remote_wait"));
            pressed << next->text();
            screenharness::click(next);
            if (!wait_until([&] { return state() != before; }, 10000))
                break;
        }
        return pressed;
    }

    udbcontainer content;
    std::unique_ptr<screenharness> h;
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
    void start_without_device();
    void virtual_ammonium_saved();
    void reused_zero();
    void missing_account();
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
    QVERIFY(screentest::install_english(m_english));
}

void tst_remotemeasurement::host_data()
{
    QTest::addColumn<unsigned int>("arg");
    QTest::addColumn<bool>("notice");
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
    emit r.view()->finished();
    QCOMPARE(r.current(), fc_newmeasurement);
}

void tst_remotemeasurement::buttons_after_construction()
{
    rig r;
    QVERIFY(r.ready);
    QCOMPARE(r.buttons(), QStringLiteral("+++-----"));
    QStringList texts;
    for (QAbstractButton* b : r.bar())
        texts << b->text();
    QCOMPARE(texts, (QStringList{"", "Skip", "Continue", "Zero", "Test", "Discard", "Save", "Return"}));
    QVERIFY(!r.view()->cancel_button()->icon().isNull());
}

void tst_remotemeasurement::start_without_device()
{
    rig r;
    QVERIFY(r.ready);
    QSignalSpy done(r.view(), &remotemeasurement::finished);
    r.view()->start();
    QCOMPARE(done.count(), 1);
    QVERIFY(!r.view()->interpreter()->isStarted());
    QCOMPARE(r.current(), fc_newmeasurement);
}

// method 5 when none is selected, through to the stored measurement
void tst_remotemeasurement::virtual_ammonium_saved()
{
    rig r;
    QVERIFY(r.ready);
    QVERIFY(r.connect_virtual());
    UDB()->set_operator_name(QStringLiteral("Op"));
    r.view()->start();
    QVERIFY(r.view()->interpreter()->isStarted());
    const QStringList pressed = r.run_to_result();
    QCOMPARE(pressed, (QStringList{"Continue", "Zero", "Continue", "Continue", "Test", "Test"}));
    QCOMPARE(r.view()->virtual_readings(), 2);
    QCOMPARE(r.buttons(), QStringLiteral("-----++-"));

    const QList<resultbox*> shown = r.boxes<resultbox>();
    QCOMPARE(shown.size(), 1);
    resultbox* box = shown.first();
    QCOMPARE(box->parameter_label()->text(), QStringLiteral("Parameter: Ammonium"));
    QVERIFY2(box->value_label()->text().endsWith(QStringLiteral(" mg/l NH4-N")), qPrintable(box->value_label()->text()));
    QCOMPARE(box->background(), design::color_resultbox_ok);
    QVERIFY(!box->save_button());
    // Convert steps through the other units and round again
    QVERIFY(box->convert_button());
    QStringList units;
    for (int i = 0; i < 3; ++i) {
        box->recalc();
        units << box->value_label()->text().section(QLatin1Char(' '), -2);
    }
    QCOMPARE(units, (QStringList{"mg/l NH4", "mg/l NH3", "mg/l NH4"}));

    const double value = r.view()->interpreter()->results.at(0).value;
    QVERIFY(std::isfinite(value));
    // the options the run wrote are committed: the proxy takes writes again
    QVERIFY(wait_until([] { return UDB()->state() == udbproxy::ups_ready; }, 10000));
    screenharness::click(r.view()->save_button());
    // the program is done: the summary, its one result saved
    QCOMPARE(r.buttons(), QStringLiteral("-------+"));
    const QList<resultbox*> summary = r.boxes<resultbox>();
    QCOMPARE(summary.size(), 1);
    QVERIFY(summary.first()->save_button());
    QCOMPARE(summary.first()->save_button()->text(), QStringLiteral("Saved"));
    QVERIFY(!summary.first()->save_button()->isEnabled());
    screentest::shoot(*r.h, QStringLiteral("remote_summary"));

    screenharness::click(r.view()->return_button());
    QCOMPARE(r.current(), fc_newmeasurement);
    QVERIFY(wait_until([] { return UDB()->get_measurements(1).size() == 1; }, 10000));
    q_measurement* m = UDB()->get_measurements(1).first();
    QCOMPARE(m->get_account_id(), 1);
    QCOMPARE(m->get_scenario_id(), ammonium);
    QCOMPARE(m->get_parameter_id(), 3);
    QCOMPARE(m->get_value(), value);
    QCOMPARE(m->get_idealrange_low(), 0.0);
    QCOMPARE(m->get_idealrange_high(), 0.0);
    QCOMPARE(m->get_device_serial(), QStringLiteral("911111111111111111111111111111"));
    QCOMPARE(m->get_device_type(), 0);
    QCOMPARE(m->get_operator_name(), QStringLiteral("Op"));
}

// a second run offers the last zero: reused, no zero reading is taken
void tst_remotemeasurement::reused_zero()
{
    rig r;
    QVERIFY(r.ready);
    QVERIFY(r.connect_virtual());
    r.view()->start();
    QCOMPARE(r.run_to_result().count(QStringLiteral("Zero")), 1);
    screenharness::click(r.view()->discard_button());
    screenharness::click(r.view()->return_button());

    r.answers.message(QMessageBox::Yes);
    QVERIFY(r.h->show(fc_vexametmeasure));
    r.view()->start();
    const QStringList pressed = r.run_to_result();
    QVERIFY(r.answers.wait_answered(10000));
    QCOMPARE(r.answers.last().title, QStringLiteral("Reuse last Zero?"));
    QCOMPARE(r.answers.last().text, QStringLiteral("Reuse last Zero?"));
    QCOMPARE(pressed.count(QStringLiteral("Zero")), 0);
    QCOMPARE(r.boxes<resultbox>().size(), 1);
    // the reused zero counts as one reading: the test reading was the table's second
    QCOMPARE(r.view()->virtual_readings(), 2);
}

// no account of the selected id: the result step offers only Discard, reading
// "Continue", and the summary saves nothing
void tst_remotemeasurement::missing_account()
{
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
    screenharness::click(summary.first()->save_button());
    QCOMPARE(summary.first()->save_button()->text(), QStringLiteral("Save"));
    QVERIFY(summary.first()->save_button()->isEnabled());
    QVERIFY(!r.view()->interpreter()->results.at(0).saved);
    QTest::qWait(200);
    QVERIFY(UDB()->get_measurements(1).isEmpty());
}

void tst_remotemeasurement::cancel_asks()
{
    rig r;
    QVERIFY(r.ready);
    QVERIFY(r.connect_virtual());
    r.view()->start();
    QSignalSpy done(r.view(), &remotemeasurement::finished);
    r.answers.message(QMessageBox::No);
    screenharness::click(r.view()->cancel_button());
    QCOMPARE(r.answers.last().title, QStringLiteral("Cancel Measurement"));
    QCOMPARE(r.answers.last().text, QStringLiteral("Are you sure?"));
    QCOMPARE(done.count(), 0);
    QVERIFY(!r.boxes<rttext>().isEmpty());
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
    queuedspy fed(session, &vexametdevice::onMeasurementComplete); // emitted on the session's thread
    for (int i = 0; i < 3; ++i)
        r.view()->virtual_measure_called();
    QTRY_COMPARE_WITH_TIMEOUT(fed.size(), 3, 5000);
    QCOMPARE(r.view()->virtual_readings(), 3);
    QSignalSpy done(r.view(), &remotemeasurement::finished);
    r.answers.input(0.25);
    r.answers.input(0.5);
    r.answers.cancel_input();
    r.answers.message(QMessageBox::Ok);
    r.view()->virtual_measure_called();
    QCOMPARE(r.answers.count(), 4);
    QCOMPARE(r.answers.history().at(0).title, QStringLiteral("enter a value (0.0 - 1.0)"));
    QCOMPARE(r.answers.history().at(0).text, QStringLiteral("Sensor value (channel [420 nm], 0.0 - 1.0): "));
    QCOMPARE(r.answers.history().at(2).text, QStringLiteral("Sensor value (channel [510 nm], 0.0 - 1.0): "));
    QCOMPARE(r.answers.last().title, QStringLiteral("aborted"));
    QCOMPARE(r.answers.last().text, QStringLiteral("virtual measurement aborted"));
    QCOMPARE(done.count(), 1);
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
    QTest::newRow("warning 7, OK: calibration") << "warning" << 7 << true << ok << "Calibration invalid"
                                                << int(fc_vexametcalibrate);
    QTest::newRow("warning 7, No") << "warning" << 7 << true << no << "Calibration invalid" << int(fc_newmeasurement);
    QTest::newRow("warning 2: battery") << "warning" << 2 << true << ok << "Battery too low" << int(fc_newmeasurement);
    QTest::newRow("warning 4: nothing") << "warning" << 4 << true << 0 << "" << int(fc_vexametmeasure);
    QTest::newRow("warning 7 while hidden") << "warning" << 7 << false << 0 << "" << int(fc_support);
    QTest::newRow("error 0: link lost") << "error" << 0 << true << ok << "Error" << int(fc_newmeasurement);
    QTest::newRow("error 2: no box, ends") << "error" << 2 << true << 0 << "" << int(fc_newmeasurement);
    QTest::newRow("error 0 while hidden") << "error" << 0 << false << 0 << "" << int(fc_support);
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
    const bool ends = screen != int(fc_vexametmeasure) && screen != int(fc_support);
    QCOMPARE(done.count(), ends ? 1 : 0);
    QCOMPARE(r.view()->interpreter()->isStarted() && !r.view()->interpreter()->isFinished(), !ends);
    QCOMPARE(int(r.current()), screen);
}

void tst_remotemeasurement::waitbox_counts_down_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("0 s") << 0 << QStringList{"Time Left: 0 seconds"};
    QTest::newRow("2 s") << 2 << QStringList{"Time Left: 2 seconds", "Time Left: 1 seconds", "Time Left: 0 seconds"};
}

void tst_remotemeasurement::waitbox_counts_down()
{
    QFETCH(int, seconds);
    QFETCH(QStringList, shown);
    waitbox box(nullptr, seconds);
    QSignalSpy clicks(&box, &waitbox::click);
    QStringList seen;
    connect(&box, &waitbox::click, this, [&] { seen << box.countdown_label()->text(); });
    QTimer probe;
    connect(&probe, &QTimer::timeout, this, [&] {
        const QString t = box.countdown_label()->text();
        if (!t.isEmpty() && (seen.isEmpty() || seen.last() != t))
            seen << t;
    });
    probe.start(20);
    QVERIFY(clicks.wait(seconds * 1000 + 3000));
    QCOMPARE(clicks.count(), 1);
    seen.removeDuplicates();
    QCOMPARE(seen, shown);
    QVERIFY(box.done());
    // done: later ticks change nothing
    box.onTimer();
    QCOMPARE(clicks.count(), 1);

    // the user going on stops it without a click
    waitbox other(nullptr, seconds);
    QSignalSpy other_clicks(&other, &waitbox::click);
    other.onNextClicked();
    QVERIFY(other.isHidden());
    QVERIFY(!other_clicks.wait(seconds * 1000 + 1500));
}

void tst_remotemeasurement::jumpbox_answers_data()
{
    QTest::addColumn<QString>("targets");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("press");
    QTest::newRow("two answers, second pressed") << "Chlorine?\nFree\nTotal" << QStringList{"Free", "Total"} << 1;
    QTest::newRow("question only") << "Ready?" << QStringList{} << -1;
    QTest::newRow("empty answers kept") << "Which?\n\nB\n" << QStringList{"", "B", ""} << 2;
    QTest::newRow("plain text") << "<b>x</b> & y\n<i>a</i>" << QStringList{"<i>a</i>"} << 0;
}

void tst_remotemeasurement::jumpbox_answers()
{
    QFETCH(QString, targets);
    QFETCH(QStringList, answers);
    QFETCH(int, press);
    QWidget holder;
    auto* layout = new QVBoxLayout(&holder);
    QPointer<jumpbox> box = new jumpbox(targets);
    layout->addWidget(box);
    holder.show();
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
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("below the limits") << 3 << -inf << "Parameter Value: too low" << false
                                      << design::color_resultbox_oorange;
    QTest::newRow("above the limits") << 3 << inf << "Parameter Value: Too high" << false
                                      << design::color_resultbox_oorange;
    QTest::newRow("finite, no range on the device") << 3 << 0.5 << "" << true << design::color_resultbox_ok;
}

// boxes of results the program computed, without a device range
void tst_remotemeasurement::resultbox_limits()
{
    QFETCH(int, parameter);
    QFETCH(double, value);
    QFETCH(QString, value_text);
    QFETCH(bool, convert);
    QFETCH(QColor, colour);
    rig r;
    QVERIFY(r.ready);
    statemachine sm;
    mresult m;
    m.parameter_id = parameter;
    m.value = value;
    sm.results.push_back(m);
    resultbox box(nullptr, &sm, 0, false);
    if (!value_text.isEmpty())
        QCOMPARE(box.value_label()->text(), value_text);
    QCOMPARE(box.convert_button() != nullptr, convert);
    QCOMPARE(box.background(), colour);
    QVERIFY(!box.save_button());
}

QTEST_MAIN(tst_remotemeasurement)
#include "tst_remotemeasurement.moc"
