// The ideal-ranges screen: its rows, the parameter lines of the Brivola
// methods, the switch and the two values written to the option at once, and
// stored or malformed options at the start.
#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_parameter.h"
#include "chemdb/cq_scenario.h"
#include "devices/brivola/brivolamgr.h"
#include "support/dialoganswerer.h"
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "ui/design.h"
#include "ui/fragmentcontroller.h"
#include "ui/fragments/fragidealranges.h"
#include "ui/cst_iconlabel.h"
#include "ui/views/idealrangescenario.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Reads the user-database option named after the scenario id, so id 421 reads
// var_scenario_idealranges_421. An option that is not set comes back as the empty default, and the
// edit table uses that empty string to mean nothing is stored.
QString option_of(int id)
{
    return UDB()->get_options(QStringLiteral("var_scenario_idealranges_%1").arg(id), QString());
}

// findChildren searches recursively, so captions held by nested widgets are collected too. The
// tests only ask whether a caption is in the list, never at which position.
QStringList label_texts(QWidget* w)
{
    QStringList texts;
    for (QLabel* l : w->findChildren<QLabel*>())
        texts << l->text();
    return texts;
}

} // namespace

// All slots share one harness and the ideal-ranges screen it shows. QtTest runs the slots, and the
// rows of each data table, in declared order, so each edit row starts from the state the row
// before it left behind. stored_options comes after the edits because it replaces the harness.
class tst_idealranges : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rows_in_order();
    void row_lines_data();
    void row_lines();
    void edits_write_the_option_data();
    void edits_write_the_option();
    void stored_options();
    void cleanupTestCase();

private:
    // Returns null when no row carries the scenario id. The data-driven slots check the result
    // with QVERIFY before they use it.
    idealrangescenario* row(int id) const;
    // Resetting this pointer destroys the current harness. stored_options relies on that to build
    // a new one from prepared content.
    std::unique_ptr<screenharness> m_h;
    // Kept as a member because installTranslator does not take ownership, so the translator must
    // stay alive for the whole run. The literal English captions compared below depend on it.
    QTranslator m_english;
};

void tst_idealranges::initTestCase()
{
    // If the catalogue fails to load, initTestCase fails and QtTest skips every later slot, since
    // all caption checks depend on it.
    QVERIFY(m_english.load(QStringLiteral("sw.en"), QStringLiteral(":/i18n")));
    QCoreApplication::installTranslator(&m_english);
    m_h.reset(new screenharness());
    QVERIFY(m_h->ready());
    // Later slots look this screen up through the controller; they never create it themselves.
    QVERIFY(m_h->show(fc_idealranges));
}

void tst_idealranges::cleanupTestCase()
{
    // Destroys the harness while the QApplication created by QTEST_MAIN still exists.
    m_h.reset();
}

idealrangescenario* tst_idealranges::row(int id) const
{
    // The fragment is looked up anew on each call because stored_options replaces the harness, and
    // with it the controller.
    auto* s = qobject_cast<fragidealranges*>(m_h->controller()->find(fc_idealranges));
    for (idealrangescenario* r : s->rows())
        if (r->range().scenario_id == id)
            return r;
    return nullptr;
}

void tst_idealranges::rows_in_order()
{
    auto* s = qobject_cast<fragidealranges*>(m_h->controller()->find(fc_idealranges));
    QCOMPARE(s->titleLabel()->text(), QStringLiteral("Ideal Ranges"));
    QCOMPARE(s->nav_level(), short(2));
    QList<int> shown;
    for (idealrangescenario* r : s->rows())
        shown << r->range().scenario_id;
    // The expected order comes from the chemistry database: each id from 420 to 479 that
    // get_scenario finds, in ascending order. The count check then pins that exactly 36 of them
    // exist.
    QList<int> expected;
    for (int id = 420; id <= 479; ++id)
        if (CDB()->get_scenario(id))
            expected << id;
    QCOMPARE(shown, expected);
    QCOMPARE(shown.size(), 36);
    QCOMPARE(row(421)->title_label()->text(), CDB()->get_scenario(421)->name);

    // The title button leads back to the chemistry screen. The screen is then shown again so that
    // later slots find ideal ranges on screen.
    screenharness::click(s->titleButton());
    QTRY_COMPARE(m_h->controller()->get_current_fragclass(), fc_chemistry);
    QVERIFY(m_h->show(fc_idealranges));
}

void tst_idealranges::row_lines_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("limits"); // empty: no parameter lines
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::newRow("Brivola method") << 421 << "0.01 - 6.00 mg/l" << 0.01 << 6.0 << "0.01 mg/l" << "6.00 mg/l";
    // For id 450 the limits are 0 to 150, but the buttons start at 0.00 and 100.00. Its unit is
    // empty, so each button text ends in a space after the number.
    QTest::newRow("other method") << 450 << "" << 0.0 << 150.0 << "0.00 " << "100.00 ";
}

void tst_idealranges::row_lines()
{
    QFETCH(int, id);
    QFETCH(QString, limits);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(QString, low);
    QFETCH(QString, high);
    idealrangescenario* r = row(id);
    QVERIFY(r);
    const QStringList texts = label_texts(r);
    // has_parameter and both captions must agree with the data row: all present when limits is
    // non-empty, all absent otherwise.
    QCOMPARE(r->has_parameter(), !limits.isEmpty());
    QCOMPARE(texts.contains(QStringLiteral("Parameter:")), !limits.isEmpty());
    QCOMPARE(texts.contains(QStringLiteral("Limit Range:")), !limits.isEmpty());
    if (!limits.isEmpty()) {
        QCOMPARE(r->limit_label()->text(), limits);
        // Shows the long name of the parameter that pszen_to_paramid maps this scenario id to.
        QCOMPARE(r->parameter_label()->text(),
                 CDB()->get_parameter(brivolamgr::pszen_to_paramid(id))->name_long);
    }
    QVERIFY(texts.contains(QStringLiteral("Set Ideal Ranges")));
    QVERIFY(texts.contains(QStringLiteral("Ideal Range")));
    QCOMPARE(r->on_switch()->text(), QStringLiteral("Set on import"));
    QCOMPARE(r->limit_min(), min);
    QCOMPARE(r->limit_max(), max);
    QCOMPARE(r->min_button()->text(), low);
    QCOMPARE(r->max_button()->text(), high);
    // A row with no stored option starts switched off, with both buttons disabled and a blue-grey
    // body.
    QVERIFY(!r->on_switch()->isChecked());
    QVERIFY(!r->min_button()->isEnabled());
    QVERIFY(!r->max_button()->isEnabled());
    QCOMPARE(r->body()->palette().color(QPalette::Window), design::color_bluegrey);
}

void tst_idealranges::edits_write_the_option_data()
{
    // steps on one row, in order: what the option and the buttons then hold
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("step"); // on, off, low, high, cancel low, cancel high
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::newRow("on: what the buttons show") << 450 << "on" << 0.0 << "0.00;100.00" << "0.00 " << "100.00 ";
    QTest::newRow("low") << 450 << "low" << 5.0 << "5.00;100.00" << "5.00 " << "100.00 ";
    // When the maximum falls below the minimum, the option is cleared even though the button keeps
    // showing the 3.00 just entered.
    QTest::newRow("high below low: empty") << 450 << "high" << 3.0 << "" << "5.00 " << "3.00 ";
    QTest::newRow("cancel shows the value kept") << 450 << "cancel high" << 0.0 << "" << "5.00 " << "3.00 ";
    // 400 is above the method's upper limit of 150, so 150.00 is stored and shown. Because 150 is
    // above the 5.00 minimum, the option is written again.
    QTest::newRow("high above the limit") << 450 << "high" << 400.0 << "5.00;150.00" << "5.00 " << "150.00 ";
    // The entered value is rounded to two decimals in both the option and the button: 7.456
    // becomes 7.46.
    QTest::newRow("two decimals") << 450 << "low" << 7.456 << "7.46;150.00" << "7.46 " << "150.00 ";
    QTest::newRow("off: empty") << 450 << "off" << 0.0 << "" << "7.46 " << "150.00 ";
    // Switching back on stores the values the buttons kept while the row was off, not the
    // defaults.
    QTest::newRow("on again: stored again") << 450 << "on" << 0.0 << "7.46;150.00" << "7.46 " << "150.00 ";
    QTest::newRow("Brivola method on") << 421 << "on" << 0.0 << "0.01;6.00" << "0.01 mg/l" << "6.00 mg/l";
    QTest::newRow("Brivola low cancelled") << 421 << "cancel low" << 0.0 << "0.01;6.00" << "0.01 mg/l"
                                           << "6.00 mg/l";
    QTest::newRow("Brivola high") << 421 << "high" << 2.5 << "0.01;2.50" << "0.01 mg/l" << "2.50 mg/l";
}

void tst_idealranges::edits_write_the_option()
{
    QFETCH(int, id);
    QFETCH(QString, step);
    QFETCH(double, value);
    QFETCH(QString, option);
    QFETCH(QString, low);
    QFETCH(QString, high);
    idealrangescenario* r = row(id);
    QVERIFY(r);
    // the proxy drops writes while it hands a commit to its worker: the
    // previous step's commit ends first
    QVERIFY(wait_until([] { return UDB()->state() == udbproxy::ups_ready; }, 5000));
    // Answers are queued before the click that opens the input dialog, one answer per step.
    dialoganswerer answerer;
    if (step == "on" || step == "off") {
        // The switch is flipped directly and opens no dialog, so the answerer stays unused.
        r->on_switch()->setChecked(step == "on");
    } else {
        // A step name is read from both ends. A "cancel" prefix answers with cancel instead of the
        // value, and the "low" or "high" suffix picks the button, so "cancel high" presses the
        // maximum button.
        if (step.startsWith("cancel"))
            answerer.cancel_input();
        else
            answerer.input(value);
        // a press wherever the row is scrolled to
        (step.endsWith("low") ? r->min_button() : r->max_button())->click();
        QVERIFY(answerer.wait_answered());
        QCOMPARE(answerer.last().title, QString());
        QCOMPARE(answerer.last().text, QStringLiteral("Enter new Value"));
    }
    // The option holds "min;max" with two decimals, or is empty while the row is off or while the
    // maximum is below the minimum.
    QCOMPARE(option_of(id), option);
    QCOMPARE(r->min_button()->text(), low);
    QCOMPARE(r->max_button()->text(), high);
    // After every step, the button states and the body colour must follow the switch.
    const bool on = r->on_switch()->isChecked();
    QCOMPARE(r->min_button()->isEnabled(), on);
    QCOMPARE(r->max_button()->isEnabled(), on);
    QCOMPARE(r->body()->palette().color(QPalette::Window), on ? design::color_chemgrp : design::color_bluegrey);
}

void tst_idealranges::stored_options()
{
    // The old harness is destroyed before the new one is built, so the screen reads these options
    // at start rather than after an edit.
    m_h.reset();
    udbcontainer content;
    // Two well-formed pairs, one pair with one decimal each, and two malformed options: text that
    // is not a pair, and three fields.
    content.mdl_options << udbrecords::option(QStringLiteral("var_scenario_idealranges_421"), "1.50;4.00")
                        << udbrecords::option(QStringLiteral("var_scenario_idealranges_422"), "0.20;0.60")
                        << udbrecords::option(QStringLiteral("var_scenario_idealranges_450"), "6.5;7.6")
                        << udbrecords::option(QStringLiteral("var_scenario_idealranges_451"), "no range")
                        << udbrecords::option(QStringLiteral("var_scenario_idealranges_452"), "1;2;3");
    m_h.reset(new screenharness(true, &content));
    QVERIFY(m_h->ready());
    QVERIFY(m_h->show(fc_idealranges));

    idealrangescenario* r = row(421);
    QVERIFY(r->on_switch()->isChecked());
    QVERIFY(r->min_button()->isEnabled());
    QCOMPARE(r->min_button()->text(), QStringLiteral("1.50 mg/l"));
    QCOMPARE(r->max_button()->text(), QStringLiteral("4.00 mg/l"));
    QCOMPARE(r->body()->palette().color(QPalette::Window), design::color_chemgrp);
    QVERIFY(row(450)->on_switch()->isChecked());
    // The stored "6.5;7.6" is accepted and shown reformatted to two decimals.
    QCOMPARE(row(450)->max_button()->text(), QStringLiteral("7.60 "));
    // A malformed option leaves the row as if nothing were stored: switched off, with the 0.00 and
    // 100.00 defaults.
    for (int id : {451, 452}) {
        r = row(id);
        QVERIFY(!r->on_switch()->isChecked());
        QCOMPARE(r->min_button()->text(), QStringLiteral("0.00 "));
        QCOMPARE(r->max_button()->text(), QStringLiteral("100.00 "));
    }
    QVERIFY(m_h->shoot(QStringLiteral("ideal_ranges")));
}

QTEST_MAIN(tst_idealranges)
#include "tst_idealranges.moc"
