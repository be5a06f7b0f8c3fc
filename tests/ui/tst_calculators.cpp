// The chemistry menu and its two calculators: navigation, the worked cases
// entered through the input dialogs, the inputs kept as options across a
// restart, and the back buttons.
#include "app/linksettings.h"
#include "support/dialoganswerer.h"
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "ui/cst_toolbutton.h"
#include "ui/fragmentcontroller.h"
#include "ui/fragments/fragactivechlorine.h"
#include "ui/fragments/fragchemistry.h"
#include "ui/fragments/fragrsilsi.h"
#include "ui/mainwindow.h"
#include "ui/cst_iconlabel.h"
#include "ui/views/calclistrow.h"
#include "ui/views/headerbar.h"
#include "userdb/udbcontainer.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"
#include "userdb/udbsqlite.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Option keys of the active-chlorine inputs in the order free chlorine, pH, cyanuric acid; the
// tests index them by that order.
const QStringList k_acl_keys{"var_calc_acl_fcl", "var_calc_acl_phv", "var_calc_acl_cya"};
// Option keys of the saturation-index inputs: temperature, pH, alkalinity, hardness, dissolved
// solids, the order of the expected texts in saturation_index.
const QStringList k_rsi_keys{"var_calc_rsi_tempc", "var_calc_rsi_ph", "var_calc_rsi_alkalinity",
                             "var_calc_rsi_hardness", "var_calc_rsi_totaldsolids"};

// enters the value through the row's dialog
bool enter(calclistrow* row, const QVariant& value)
{
    // the proxy drops writes while it hands a commit to its worker: the
    // previous input's commit ends first
    if (!wait_until([] { return UDB()->state() == udbproxy::ups_ready; }, 5000))
        return false;
    // Armed before the click, because the row's input dialog opens inside it. Passing needs the
    // dialog answered and the answerer's unexpected count at zero.
    dialoganswerer answerer;
    answerer.input(value);
    screenharness::click(row->button());
    return answerer.wait_answered() && answerer.unexpected() == 0;
}

QString caption(const calclistrow* row)
{
    // The button text holds the shown value with its unit, such as 7.20 pH.
    return row->button()->text();
}

} // namespace

// Every slot but descriptor_names_the_site works on the one harness made in initTestCase, so
// options written by one slot are still stored in the next. inputs_survive_a_restart swaps it for
// a new one.
class tst_calculators : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void menu_bars();
    void menu_opens_tools_data();
    void menu_opens_tools();
    void active_chlorine_data();
    void active_chlorine();
    void saturation_index_data();
    void saturation_index();
    void cancel_changes_nothing();
    void back_to_menu();
    void descriptor_names_the_site_data();
    void descriptor_names_the_site();
    void inputs_survive_a_restart();
    void cleanupTestCase();

private:
    // Null when the controller holds no screen of that class or it is not a T.
    template <class T> T* screen(fragclass c) const { return qobject_cast<T*>(m_h->controller()->find(c)); }
    std::unique_ptr<screenharness> m_h;
    QTranslator m_english;
};

void tst_calculators::initTestCase()
{
    QVERIFY(m_english.load(QStringLiteral("sw.en"), QStringLiteral(":/i18n")));
    QCoreApplication::installTranslator(&m_english);
    // The translator is installed before the harness is made, so captions are expected in English.
    m_h.reset(new screenharness());
    QVERIFY(m_h->ready());
}

void tst_calculators::cleanupTestCase()
{
    // Resetting here destroys the harness while the translator is still installed; left to member
    // destruction, m_english would go before m_h.
    m_h.reset();
}

void tst_calculators::menu_bars()
{
    QVERIFY(m_h->show(fc_chemistry));
    auto* menu = screen<fragchemistry>(fc_chemistry);
    QVERIFY(menu);
    QCOMPARE(menu->titleLabel()->text(), QStringLiteral("Chemistry"));
    QCOMPARE(menu->nav_level(), short(1));

    // The calculators bar shows its title row with buttons 1 and 2. The tools bar hides its title
    // row and numbers on from 3, so one id picks a tool across both bars.
    headerbar* calc = menu->calculators_bar();
    QVERIFY(calc->topRow()->isVisible());
    QCOMPARE(calc->titleLabel()->text(), QStringLiteral("Calculators"));
    QCOMPARE(calc->get_button_at(1)->text(), QStringLiteral("RSI/LSI Index"));
    QCOMPARE(calc->get_button_at(2)->text(), QStringLiteral("Active Chlorine"));
    QCOMPARE(calc->get_button_at(3), nullptr);

    headerbar* tools = menu->tools_bar();
    QVERIFY(!tools->topRow()->isVisible());
    QVERIFY(tools->buttonRow()->isVisible());
    QCOMPARE(tools->get_button_at(3)->text(), QStringLiteral("Water Treatment Products"));
    QCOMPARE(tools->get_button_at(4)->text(), QStringLiteral("Ideal Ranges"));
    QVERIFY(!tools->get_button_at(3)->icon().isNull());
    QVERIFY(!tools->get_button_at(4)->icon().isNull());
    QCOMPARE(tools->get_button_at(1), nullptr);
    QVERIFY(m_h->shoot(QStringLiteral("chemistry_menu")));
}

void tst_calculators::menu_opens_tools_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("shown");
    QTest::newRow("saturation index") << 1 << int(fc_rsilsi);
    QTest::newRow("active chlorine") << 2 << int(fc_activechlorine);
    QTest::newRow("products") << 3 << int(fc_wtplist);
    QTest::newRow("ideal ranges") << 4 << int(fc_idealranges);
    // Ids with no button on either bar are handed to btnindex directly and must leave the menu
    // showing.
    QTest::newRow("no such button") << 5 << int(fc_chemistry);
    QTest::newRow("zero") << 0 << int(fc_chemistry);
}

void tst_calculators::menu_opens_tools()
{
    QFETCH(int, id);
    QFETCH(int, shown);
    QVERIFY(m_h->show(fc_chemistry));
    auto* menu = screen<fragchemistry>(fc_chemistry);
    // Ids 1 and 2 sit on the calculators bar and the rest on the tools bar, as menu_bars checks.
    headerbar* bar = id <= 2 ? menu->calculators_bar() : menu->tools_bar();
    if (cst_toolbutton* b = bar->get_button_at(id))
        screenharness::click(b);
    else
        menu->btnindex(id);
    // Polled, since the screen switch need not have happened by the time the click returns.
    QTRY_COMPARE(int(m_h->controller()->get_current_fragclass()), shown);
}

void tst_calculators::active_chlorine_data()
{
    QTest::addColumn<double>("fcl");
    QTest::addColumn<double>("ph");
    QTest::addColumn<double>("cya");
    QTest::addColumn<QString>("result");
    // f = 1 - 1 / (10^(7.54 - pH) + 1); g from the cyanuric acid
    QTest::newRow("defaults: f 0.5, g 0.334067") << 5.0 << 7.54 << 30.0 << "0.84 ppm HOCl-";
    // Each expected caption is fcl × f × g to two places: 5 × 0.5 × 0.334067 = 0.835 shows as
    // 0.84, and 2 × 0.6863 × 0.272134 = 0.3735 shows as 0.37.
    QTest::newRow("f 0.686300, g 0.272134") << 2.0 << 7.2 << 50.0 << "0.37 ppm HOCl-";
    QTest::newRow("no cyanuric acid: g 1") << 5.0 << 7.54 << 0.0 << "2.50 ppm HOCl-";
    // pH 6.4 gives 10^1.14 ≈ 13.80, so f = 1 − 1/14.80 ≈ 0.93245. pH 9.0 gives 10^−1.46 ≈ 0.0347
    // and f ≈ 0.0335, which times 100 ppm is 3.35.
    QTest::newRow("lowest pH: f 0.93245") << 1.0 << 6.4 << 0.0 << "0.93 ppm HOCl-";
    QTest::newRow("highest pH: f 0.03351") << 100.0 << 9.0 << 0.0 << "3.35 ppm HOCl-";
}

void tst_calculators::active_chlorine()
{
    QFETCH(double, fcl);
    QFETCH(double, ph);
    QFETCH(double, cya);
    QFETCH(QString, result);
    QVERIFY(m_h->show(fc_activechlorine));
    auto* s = screen<fragactivechlorine>(fc_activechlorine);
    QVERIFY(enter(s->free_chlorine_row(), fcl));
    QVERIFY(enter(s->ph_row(), ph));
    QVERIFY(enter(s->cyanuric_acid_row(), cya));
    // The result row only displays, so its button must be disabled.
    QCOMPARE(caption(s->result_row()), result);
    QVERIFY(!s->result_row()->button()->isEnabled());

    // every input is an option at once, and the result follows what it holds
    udbproxy* udb = UDB();
    QCOMPARE(udb->get_optiond(k_acl_keys[0], 0), fcl);
    QCOMPARE(udb->get_optiond(k_acl_keys[1], 0), ph);
    // −1 is the fallback for cyanuric acid, so the zero row passes only when 0 was really stored,
    // not when the key is missing.
    QCOMPARE(udb->get_optiond(k_acl_keys[2], -1), cya);
    const QString path = m_h->udb_path();
    // The proxy answers at once, but the database file holds the value only after the worker
    // commits, hence polling for up to 5 seconds.
    QVERIFY(wait_until([&] { return udbsqlite::get_saved_option(path, k_acl_keys[1]).toDouble() == ph; }, 5000));
}

void tst_calculators::saturation_index_data()
{
    QTest::addColumn<int>("temp");
    QTest::addColumn<double>("ph");
    QTest::addColumn<int>("alk");
    QTest::addColumn<int>("hardness");
    QTest::addColumn<int>("tds");
    QTest::addColumn<QString>("phs");
    QTest::addColumn<QString>("lsi");
    QTest::addColumn<QString>("rsi");
    // The rows keep LSI = pH − pHs and RSI = 2 × pHs − pH on the unrounded pHs. So 7.54 − 8.27 =
    // −0.73, while 2 × 8.27 − 7.54 = 9.00 shows as 9.01 because pHs lies just above 8.27.
    QTest::newRow("defaults") << 20 << 7.54 << 120 << 50 << 500 << "8.27 pHs" << "-0.73 LSI" << "9.01 RSI";
    QTest::newRow("25 C") << 25 << 7.4 << 100 << 250 << 1000 << "7.59 pHs" << "-0.19 LSI" << "7.77 RSI";
    QTest::newRow("30 C") << 30 << 7.8 << 80 << 300 << 1500 << "7.53 pHs" << "0.27 LSI" << "7.26 RSI";
    // Zero alkalinity, zero solids, or zero hardness together with zero solids give values that
    // are not finite, printed as inf, -inf and nan.
    QTest::newRow("no alkalinity") << 20 << 7.54 << 0 << 50 << 500 << "inf pHs" << "-inf LSI" << "inf RSI";
    QTest::newRow("no solids") << 20 << 7.54 << 120 << 50 << 0 << "-inf pHs" << "inf LSI" << "-inf RSI";
    QTest::newRow("no hardness, no solids") << 20 << 7.54 << 120 << 0 << 0 << "nan pHs" << "nan LSI" << "nan RSI";
}

void tst_calculators::saturation_index()
{
    QFETCH(int, temp);
    QFETCH(double, ph);
    QFETCH(int, alk);
    QFETCH(int, hardness);
    QFETCH(int, tds);
    QFETCH(QString, phs);
    QFETCH(QString, lsi);
    QFETCH(QString, rsi);
    QVERIFY(m_h->show(fc_rsilsi));
    auto* s = screen<fragrsilsi>(fc_rsilsi);
    QVERIFY(enter(s->temperature_row(), temp));
    QVERIFY(enter(s->ph_row(), ph));
    QVERIFY(enter(s->alkalinity_row(), alk));
    QVERIFY(enter(s->hardness_row(), hardness));
    QVERIFY(enter(s->solids_row(), tds));
    QCOMPARE(caption(s->phs_row()), phs);
    QCOMPARE(caption(s->lsi_row()), lsi);
    QCOMPARE(caption(s->rsi_row()), rsi);
    for (calclistrow* r : {s->phs_row(), s->lsi_row(), s->rsi_row()})
        QVERIFY(!r->button()->isEnabled());

    // whole numbers are stored as whole numbers, the pH as a decimal
    const QString path = m_h->udb_path();
    const QStringList expected{QString::number(temp), QString::number(ph), QString::number(alk),
                               QString::number(hardness), QString::number(tds)};
    auto saved = [&] {
        QStringList texts;
        for (const QString& key : k_rsi_keys)
            texts << udbsqlite::get_saved_option(path, key).toString();
        return texts;
    };
    // Polled because the file catches up only after each commit; all five keys must match at once.
    QVERIFY(wait_until([&] { return saved() == expected; }, 5000));
}

void tst_calculators::cancel_changes_nothing()
{
    QVERIFY(m_h->show(fc_activechlorine));
    auto* s = screen<fragactivechlorine>(fc_activechlorine);
    // A pH of 7.2 is stored first, so the cancelled dialog has a known value to leave alone.
    QVERIFY(enter(s->ph_row(), 7.2));
    const QString before = caption(s->result_row());
    dialoganswerer answerer;
    // Cancelling must keep the option, the pH caption and the result caption as they were.
    answerer.cancel_input();
    screenharness::click(s->ph_row()->button());
    QVERIFY(answerer.wait_answered());
    QCOMPARE(UDB()->get_optiond(k_acl_keys[1], 0), 7.2);
    QCOMPARE(caption(s->ph_row()), QStringLiteral("7.20 pH"));
    QCOMPARE(caption(s->result_row()), before);
}

void tst_calculators::back_to_menu()
{
    for (fragclass c : {fc_activechlorine, fc_rsilsi}) {
        QVERIFY(m_h->show(c));
        auto* s = qobject_cast<uifragment*>(m_h->controller()->find(c));
        // Both calculators sit one level below the chemistry menu, and their title button leads
        // back to it.
        QCOMPARE(s->nav_level(), short(2));
        screenharness::click(s->titleButton());
        QTRY_COMPARE(m_h->controller()->get_current_fragclass(), fc_chemistry);
    }
}

void tst_calculators::descriptor_names_the_site_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("text");
    // With an empty site, only the index name is shown and the second line is left out.
    QTest::newRow("no site: first line only") << "" << "Langelier Saturation Index (LSI)";
    QTest::newRow("site") << "https://www.example.org"
                          << "Langelier Saturation Index (LSI)\nMore information on these values are available on "
                             "our website at https://www.example.org";
}

void tst_calculators::descriptor_names_the_site()
{
    QFETCH(QString, site);
    QFETCH(QString, text);
    // The site is set just before construction and reset right after it; the checks run after the
    // reset, so the descriptor text must already be fixed when the screen is built.
    linksettings links;
    links.web_site = site;
    linksettings::set_current(links);
    // Built without parent or controller, only to read its descriptor.
    fragrsilsi s(nullptr, nullptr);
    linksettings::set_current(linksettings());
    QCOMPARE(s.descriptor()->text(), text);
    QCOMPARE(s.descriptor()->textFormat(), Qt::PlainText);
    QVERIFY(s.descriptor()->wordWrap());
}

void tst_calculators::inputs_survive_a_restart()
{
    QVERIFY(m_h->show(fc_activechlorine));
    auto* acl = screen<fragactivechlorine>(fc_activechlorine);
    QVERIFY(enter(acl->free_chlorine_row(), 2.0));
    QVERIFY(enter(acl->ph_row(), 7.2));
    QVERIFY(enter(acl->cyanuric_acid_row(), 50.0));
    QVERIFY(m_h->show(fc_rsilsi));
    auto* rsi = screen<fragrsilsi>(fc_rsilsi);
    QVERIFY(enter(rsi->temperature_row(), 30));
    QVERIFY(enter(rsi->ph_row(), 7.8));
    QVERIFY(enter(rsi->alkalinity_row(), 80));
    QVERIFY(enter(rsi->hardness_row(), 300));
    QVERIFY(enter(rsi->solids_row(), 1500));

    // what the file holds once committed starts the next run
    const QString path = m_h->udb_path();
    // Each enter waited for the previous commit, so the last key on disk, solids at 1500, shows
    // that every input is written.
    QVERIFY(wait_until([&] { return udbsqlite::get_saved_option(path, k_rsi_keys[4]).toInt() == 1500; }, 5000));
    udbcontainer content;
    // The eight saved options become the content the next harness starts from.
    for (const QString& key : k_acl_keys + k_rsi_keys)
        content.mdl_options << udbrecords::option(key, udbsqlite::get_saved_option(path, key));
    m_h.reset();
    m_h.reset(new screenharness(true, &content));
    QVERIFY(m_h->ready());

    QVERIFY(m_h->show(fc_activechlorine));
    acl = screen<fragactivechlorine>(fc_activechlorine);
    // The restored inputs give the same captions as the matching rows of active_chlorine_data and
    // saturation_index_data; cyanuric acid shows without decimals.
    QCOMPARE(caption(acl->free_chlorine_row()), QStringLiteral("2.00 ppm fCl"));
    QCOMPARE(caption(acl->ph_row()), QStringLiteral("7.20 pH"));
    QCOMPARE(caption(acl->cyanuric_acid_row()), QStringLiteral("50 ppm Cya"));
    QCOMPARE(caption(acl->result_row()), QStringLiteral("0.37 ppm HOCl-"));
    QVERIFY(m_h->shoot(QStringLiteral("chemistry_active_chlorine")));

    QVERIFY(m_h->show(fc_rsilsi));
    rsi = screen<fragrsilsi>(fc_rsilsi);
    QCOMPARE(caption(rsi->temperature_row()), QStringLiteral("30 C\u00B0"));
    QCOMPARE(caption(rsi->ph_row()), QStringLiteral("7.80 pH"));
    QCOMPARE(caption(rsi->solids_row()), QStringLiteral("1500 ppm TDS"));
    QCOMPARE(caption(rsi->phs_row()), QStringLiteral("7.53 pHs"));
    QCOMPARE(caption(rsi->lsi_row()), QStringLiteral("0.27 LSI"));
    QCOMPARE(caption(rsi->rsi_row()), QStringLiteral("7.26 RSI"));
    QVERIFY(m_h->shoot(QStringLiteral("chemistry_saturation_index")));
}

QTEST_MAIN(tst_calculators)
#include "tst_calculators.moc"
