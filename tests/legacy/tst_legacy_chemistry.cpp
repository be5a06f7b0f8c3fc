/*
 * Checks chemistry look-ups, localised texts and the facade's stored options against the
 * legacyfixture's running service and temporary files. initTestCase installs an in-memory
 * credential store, then builds one fixture that every test shares. init empties the customer
 * options table and sets the en_US locale, so each test starts with no option rows. cleanup undoes
 * ci18n and the application proxy. Some tests rename a chemistry table so that a query fails,
 * check the logged failure, and rename it back before any comparison can end the test. main pins
 * TZ to UTC before the application starts.
 */
#include "legacy/ci18n.h"
#include "legacy/dbconnections.h"
#include "legacy/dbinterface.h"
#include "legacy/dbworker.h"
#include "legacy/group.h"
#include "legacy/languages.h"
#include "legacy/measvalue_format.h"
#include "legacy/parameter.h"
#include "legacy/reagent.h"
#include "legacy/scenario.h"
#include "legacy/scenario_idealrange.h"
#include "legacy/state.h"
#include "legacy/unit.h"
#include "legacyfixture.h"
#include "support/logcapture.h"
#include "support/memorycredentialstore.h"

#include <QNetworkProxy>
#include <QSqlQuery>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace legacy;

namespace {

// The facade singleton of the service the fixture runs.
dbinterface* facade()
{
    return dbinterface::instance();
}

// Runs SQL on this thread's "chemistry" connection; used to hide and restore tables.
bool chemistry(const QString& sql)
{
    return legacyfixture::exec(QStringLiteral("chemistry"), sql);
}

} // namespace

// Chemistry look-ups through the legacy records, the localised texts, and the
// facade's options, language, proxy and ideal ranges.
class tst_legacy_chemistry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void conversions_data();
    void conversions();
    void states_of_a_scenario();
    void debug_text_data();
    void debug_text();
    void localised_texts();
    void localised_keys_and_sorting();
    void facade_chemistry_reads();
    void typed_options();
    void cloud_state_accessors();
    void application_language_data();
    void application_language();
    void proxy_settings_data();
    void proxy_settings();
    void ideal_ranges_data();
    void ideal_ranges();
    void legacy_value_text_data();
    void legacy_value_text();

private:
    // One fixture for the whole run; only the options table is cleared between tests.
    std::unique_ptr<legacyfixture> m_fx;
    std::shared_ptr<memorycredentialstore> m_store;
    // Proxy in force before the run, restored after each test because enable_proxy replaces it.
    QNetworkProxy m_proxy_before;
};

void tst_legacy_chemistry::initTestCase()
{
    m_proxy_before = QNetworkProxy::applicationProxy();
    m_store = std::make_shared<memorycredentialstore>();
    // Installed before the fixture starts the facade, so secrets like sta_key have a store and get
    // no option rows.
    credentialstore::install(m_store);
    m_fx = std::make_unique<legacyfixture>();
    QVERIFY(m_fx->isValid());
}

void tst_legacy_chemistry::init()
{
    // Option reads write back their defaults, so every test needs an empty table to count and
    // compare rows.
    QVERIFY(legacyfixture::exec(QStringLiteral("customer"), QStringLiteral("DELETE FROM options")));
    // The application language and the value texts depend on the default locale.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

void tst_legacy_chemistry::cleanup()
{
    // localised_texts expects no ci18n instance at its start, and localised_keys_and_sorting
    // leaves one behind.
    ci18n::deinit();
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    QNetworkProxy::setApplicationProxy(m_proxy_before);
}

void tst_legacy_chemistry::cleanupTestCase()
{
    // Torn down in reverse order: the fixture first, then the credential store it used.
    m_fx.reset();
    credentialstore::install(nullptr);
}

void tst_legacy_chemistry::conversions_data()
{
    QTest::addColumn<uint>("unit_id");
    QTest::addColumn<double>("value");
    // Worked rows: 4 × 0.5 + 0.25 = 2.25 mmol/l; with factor 0 the result is just the offset, 7 ×
    // 0 + 5 = 5; 2 × 2 + 0 = 4 and 2 × 3 + 1 = 7. Each list ends with the unit itself at factor 1,
    // offset 0.
    QTest::addColumn<QStringList>("expected"); // "unit=value factor offset"; {"throws"} for not-found
    QTest::addColumn<bool>("drop_table");
    QTest::newRow("no row: the unit itself") << 2u << 3.5 << QStringList{"ppm=3.5 1 0"} << false;
    QTest::newRow("two rows, then the unit itself")
        << 1u << 4.0 << QStringList{"ppm=4 1 0", "mmol/l=2.25 0.5 0.25", "mg/l=4 1 0"} << false;
    QTest::newRow("factor 0 gives the offset") << 3u << 7.0 << QStringList{"°dH=5 0 5", "mmol/l=7 1 0"} << false;
    QTest::newRow("two rows to one unit") << 4u << 2.0 << QStringList{"mg/l=4 2 0", "mg/l=7 3 1", "°dH=2 1 0"} << false;
    QTest::newRow("row naming no unit") << 5u << 1.0 << QStringList{"throws"} << false;
    QTest::newRow("unit without row") << 77u << 1.0 << QStringList{"throws"} << false;
    // With the table gone the result is empty, with no exception but one logged failure.
    QTest::newRow("dropped table") << 1u << 4.0 << QStringList() << true;
}

void tst_legacy_chemistry::conversions()
{
    QFETCH(uint, unit_id);
    QFETCH(double, value);
    QFETCH(QStringList, expected);
    QFETCH(bool, drop_table);
    unit u;
    u.id = unit_id;
    if (drop_table)
        QVERIFY(chemistry(QStringLiteral("ALTER TABLE unit_conversions RENAME TO kept_conversions")));
    logcapture log(false);
    QStringList got;
    try {
        for (const conversion& c : u.get_converted_units(value))
            got << QStringLiteral("%1=%2 %3 %4").arg(c.target_unit->unit_name).arg(c.converted_value).arg(c.factor).arg(c.offset);
    } catch (const model_exception<1>&) {
        got << QStringLiteral("throws");
    }
    // Restored before any QCOMPARE, because a failed compare returns at once and would leave the
    // table renamed.
    if (drop_table) {
        QVERIFY(chemistry(QStringLiteral("ALTER TABLE kept_conversions RENAME TO unit_conversions")));
        QCOMPARE(log.count(QStringLiteral("Unit conversion SQL-Query failed: ")), 1);
    }
    QCOMPARE(got, expected);
}

void tst_legacy_chemistry::states_of_a_scenario()
{
    // Scenario 10 has three states for device version 2.
    auto s = facade()->getScenario(10);
    const auto states = facade()->getScenarioStates(2, s);
    QList<quint32> ids, positions;
    for (const auto& st : states) {
        ids << st->id;
        positions << st->position;
        QCOMPARE(st->device_version, 2u);
    }
    QCOMPARE(positions, (QList<quint32>{1, 2, 2}));
    QCOMPARE(ids.first(), 8u);
    // Only the first id is fixed (8 at position 1); the two states at position 2 may come in
    // either order, so the ids are compared as a sorted set.
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, (QList<quint32>{7, 8, 9}));
    // An argument that matches no states gives an empty list.
    QVERIFY(s->get_states(5).isEmpty());
    QCOMPARE(s->get_states(1).size(), 2);

    auto st = states.first();
    QCOMPARE(st->get_parameter()->name_long, QStringLiteral("Free chlorine"));
    QCOMPARE(st->get_reagent()->substance, QStringLiteral("DPD 1"));
    QCOMPARE(s->get_group()->id, 1u);
}

void tst_legacy_chemistry::debug_text_data()
{
    QTest::addColumn<uint>("state_id");
    QTest::addColumn<QString>("expected");
    // State 2's single address and coefficient add nothing to the text; only state 1's two of each
    // are listed, coefficients to two decimals (0.5 becomes 0.50).
    QTest::newRow("nothing attached") << 7u << "\n\n\n[---STATE ID: 7\t\tPOS: 2\t\tFNID: 3 ---]";
    QTest::newRow("one address and one coefficient") << 2u << "\n\n\n[---STATE ID: 2\t\tPOS: 3\t\tFNID: 5 ---]";
    QTest::newRow("two of each") << 1u
                                 << "\n\n\n[---STATE ID: 1\t\tPOS: 1\t\tFNID: 5 ---]\n\tAddresses: [1] => 10 [2] => 20 "
                                    "\n\tCoefficients: [1] => 0.50 [2] => 1.25 \n";
}

void tst_legacy_chemistry::debug_text()
{
    QFETCH(uint, state_id);
    QFETCH(QString, expected);
    QCOMPARE(facade()->worker()->get_repository<state>()->find(state_id)->to_dbgstring(), expected);
}

void tst_legacy_chemistry::localised_texts()
{
    // ci18n needs initialize() first; language 3 is "fr" in the application_language rows.
    QVERIFY(!ci18n::instance());
    ci18n::initialize(3);
    ci18n* t = ci18n::instance();
    QVERIFY(t);
    {
        logcapture log(false);
        QCOMPARE(t->ld_group(1), QStringLiteral("Désinfection"));
        QCOMPARE(t->ld_scenario(10), QStringLiteral("Chlore libre"));
        // Texts that are found log nothing.
        QCOMPARE(log.warnings(), QStringList());
    }
    struct lookup
    {
        QString got, expected, line;
    };
    // Each case gives the result, the expected text and the one warning expected, or "" for none.
    // A missing group falls back to "algae" or to "error", and the warning lines keep their
    // doubled spaces.
    const QList<std::function<lookup()>> cases{
        [&] { return lookup{t->ld_group(3), "algae", "NO I18N FOUND FOR GROUP:  3  (LID:  3 )"}; },
        [&] { return lookup{t->ld_group(9), "error", "NO I18N FOUND FOR GROUP:  9  (LID:  3 )"}; },
        [&] { return lookup{t->ld_scenario(11), "pH", "NO I18N FOUND FOR SCENARIO:  11  (LID:  3 )"}; },
        [&] { return lookup{t->ld_state(1), "error", "NO I18N FOUND FOR STATE:  1  (LID:  3 )"}; },
        [&] { return lookup{ci18n::ld_group_i(3, 3), "error", "NO I18N FOUND FOR GROUP:  3  (LID:  3 )"}; },
        [&] { return lookup{ci18n::ld_state_i(8, 1), "Fill %a of sample, add %b", ""}; },
        [&] { return lookup{ci18n::ld_state_device_i(9, 3), "", ""}; },
        [&] { return lookup{ci18n::ld_state_device_i(8, 3), "Remplir", ""}; },
        [&] { return lookup{t->ld_state_template(8) + ci18n::ld_state_template_i(8, 3), "", ""}; },
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, so every warning is matched to its own look-up.
        logcapture log(false);
        const lookup l = c();
        QCOMPARE(l.got, l.expected);
        QCOMPARE(log.warnings(), l.line.isEmpty() ? QStringList() : QStringList{l.line});
    }

    const auto texts = ci18n::get_device_texts(3);
    QCOMPARE(texts.size(), 2);
    // Index 1 of language 3's two device texts.
    QCOMPARE(texts[1].i18n, QStringLiteral("Attendre"));
    QCOMPARE(texts[1].mz_item_id, 2u);
    // With the table hidden, the look-up returns nothing and logs the failed query once.
    QVERIFY(chemistry(QStringLiteral("ALTER TABLE device_text RENAME TO kept_texts")));
    {
        logcapture log(false);
        QVERIFY(ci18n::get_device_texts(3).isEmpty());
        QCOMPARE(log.count(QStringLiteral("I18N DEVT SQL-Query failed: ")), 1);
    }
    QVERIFY(chemistry(QStringLiteral("ALTER TABLE kept_texts RENAME TO device_text")));
    ci18n::deinit();
    QVERIFY(!ci18n::instance());
}

void tst_legacy_chemistry::localised_keys_and_sorting()
{
    dbworker* w = facade()->worker();
    auto st = w->get_repository<state>()->find(8);
    auto g = w->get_repository<group>()->find(1);
    // Before ci18n is initialised, records have no text.
    QCOMPARE(st->to_string(), QString());
    QCOMPARE(g->to_string(), QString());
    ci18n::initialize(1);
    // State 8's template "Fill %a of sample, add %b" is filled in, with %b taken from its reagent
    // "DPD 1".
    QCOMPARE(st->to_string(), QStringLiteral("Fill 10 ml of sample, add DPD 1"));
    QCOMPARE(g->to_string(), QStringLiteral("Disinfection"));
    QCOMPARE(w->get_repository<scenario>()->find(11)->to_string(), QStringLiteral("pH"));
    QList<quint32> order;
    for (const auto& row : w->get_repository<group>()->find_all_sorted_by_locale())
        order << row->id;
    // Sorted by the locale rather than by bytes, so lowercase "algae" comes before "Disinfection".
    QCOMPARE(order, (QList<quint32>{3, 1, 2})); // algae, Disinfection, pH
}

void tst_legacy_chemistry::facade_chemistry_reads()
{
    // The counts and ids follow the fixture's chemistry data.
    QCOMPARE(facade()->getLanguages().size(), 3);
    QCOMPARE(facade()->getAllScenarios().size(), 3);
    const auto sorted = facade()->getAllScenariosSorted();
    QList<quint32> positions;
    for (const auto& s : sorted)
        positions << s->group_position;
    // The sorted list is ordered by the group position.
    QCOMPARE(positions, (QList<quint32>{0, 1, 2}));
    QCOMPARE(facade()->getAllParameters().size(), 2);
    QCOMPARE(facade()->getParameter(8)->name_short, QStringLiteral("pH"));
    QCOMPARE(facade()->getAllScenarioGroups().size(), 3);
    QCOMPARE(facade()->getScenarioGroup(2)->id, 2u);
    // Unknown ids throw the same not-found exception for scenarios, parameters and groups.
    QVERIFY_EXCEPTION_THROWN(facade()->getScenario(404), model_exception<1>);
    QVERIFY_EXCEPTION_THROWN(facade()->getParameter(404), model_exception<1>);
    QVERIFY_EXCEPTION_THROWN(facade()->getScenarioGroup(404), model_exception<1>);
}

void tst_legacy_chemistry::typed_options()
{
    QCOMPARE(facade()->get_optioni(QStringLiteral("x"), 5), 5);
    // Reading a missing option with a default stores that default as a row.
    QCOMPARE(legacyfixture::option_row(QStringLiteral("x")), QStringLiteral("5"));
    facade()->set_optioni(QStringLiteral("x"), 6);
    QCOMPARE(facade()->get_optioni(QStringLiteral("x"), 5), 6);
    QCOMPARE(facade()->get_optiond(QStringLiteral("d"), 2.5), 2.5);
    // Doubles are stored with two decimals by default; with 3 decimals, 1.23456 is stored as
    // "1.235".
    QCOMPARE(legacyfixture::option_row(QStringLiteral("d")), QStringLiteral("2.50"));
    facade()->set_optiond(QStringLiteral("d"), 1.23456, 3);
    QCOMPARE(legacyfixture::option_row(QStringLiteral("d")), QStringLiteral("1.235"));
    // 5 000 000 000 and 4 000 000 000 lie above the 32-bit signed range, so the round trips check
    // the wide and unsigned accessors.
    facade()->set_optioni64(QStringLiteral("big"), Q_INT64_C(5000000000));
    QCOMPARE(facade()->get_optioni64(QStringLiteral("big"), 0), Q_INT64_C(5000000000));
    facade()->set_optioni(QStringLiteral("u"), 4000000000u);
    QCOMPARE(facade()->get_optionui(QStringLiteral("u"), 0), 4000000000u);

    // secrets through the facade: no row, back from the credential store
    facade()->set_sta_key(QStringLiteral("k-1"));
    facade()->set_sta_url(QStringLiteral("https://example.org"));
    QCOMPARE(facade()->get_sta_key(), QStringLiteral("k-1"));
    // The secret was never set, so it comes back empty.
    QCOMPARE(facade()->get_sta_secret(), QString());
    // Secrets are kept out of the options table entirely.
    QCOMPARE(legacyfixture::option_row(QStringLiteral("sta_key")), QStringLiteral("<no row>"));
    QCOMPARE(legacyfixture::option_row(QStringLiteral("sta_secret")), QStringLiteral("<no row>"));
    QCOMPARE(facade()->get_sta_url(), QStringLiteral("https://example.org"));
}

void tst_legacy_chemistry::cloud_state_accessors()
{
    facade()->set_option(QStringLiteral("var_cloud_active"), QStringLiteral("yes"));
    facade()->set_option(QStringLiteral("var_shared_privilege"), QStringLiteral("1"));
    facade()->set_option(QStringLiteral("var_shared_user_name"), QStringLiteral("bob"));
    // Only "1" turns the cloud on; while it is off, the shared user name is empty and the rights
    // are 3.
    QVERIFY(!facade()->is_cloud_active());
    QCOMPARE(facade()->get_current_shared_username(), QString());
    QCOMPARE(facade()->get_current_rights(), 3);

    facade()->set_option(QStringLiteral("var_cloud_active"), QStringLiteral("1"));
    // With the cloud on and a shared user name, the rights come from var_shared_privilege (1);
    // clearing the name gives 3 again.
    QVERIFY(facade()->cloud_using_shared_account());
    QCOMPARE(facade()->get_current_rights(), 1);
    facade()->set_option(QStringLiteral("var_shared_user_name"), QString());
    QVERIFY(!facade()->cloud_using_shared_account());
    QCOMPARE(facade()->get_current_rights(), 3);
    // With no synchronisation recorded, the value is 0.
    QCOMPARE(facade()->cloud_last_synchronization(), 0u);
}

void tst_legacy_chemistry::application_language_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("stored"); // "<none>": no row
    QTest::addColumn<bool>("with_chemistry");
    QTest::addColumn<QString>("expected"); // id code name
    QTest::addColumn<QString>("row_after");
    QTest::addColumn<QString>("warning");
    // Without the chemistry file, the language is built from the locale (id 1, "de German") and no
    // row is written. With it and none chosen, the locale's row (id 2) is found and "-1" is
    // stored. An unknown id, or a locale with no row, falls back to id 1 English with one warning,
    // and the stored row is left as it was.
    QTest::newRow("no chemistry: the locale") << "de_CH" << "<none>" << false << "1 de German" << "<no row>" << "";
    QTest::newRow("chosen language") << "en_US" << "3" << true << "3 fr Français" << "3" << "";
    QTest::newRow("none chosen: the locale's language") << "de_CH" << "<none>" << true << "2 de Deutsch" << "-1" << "";
    QTest::newRow("unknown id") << "en_US" << "42" << true << "1 en English" << "42" << "No language found for Locale: en_US";
    QTest::newRow("locale without a row") << "it_IT" << "-1" << true << "1 en English" << "-1" << "No language found for Locale: it_IT";
}

void tst_legacy_chemistry::application_language()
{
    QFETCH(QString, locale);
    QFETCH(QString, stored);
    QFETCH(bool, with_chemistry);
    QFETCH(QString, expected);
    QFETCH(QString, row_after);
    QFETCH(QString, warning);
    QLocale::setDefault(QLocale(locale));
    if (stored != QLatin1String("<none>"))
        facade()->set_option(QStringLiteral("var_application_language"), stored);
    if (!with_chemistry)
        facade()->close_database(QStringLiteral("chemistry"));
    logcapture log(false);
    const auto l = facade()->get_application_language();
    if (!with_chemistry)
        facade()->load_database(QStringLiteral("chemistry"), m_fx->chemistry_path());
    QCOMPARE(QStringLiteral("%1 %2 %3").arg(l->id).arg(l->language_code, l->language_name), expected);
    QCOMPARE(legacyfixture::option_row(QStringLiteral("var_application_language")), row_after);
    QCOMPARE(log.warnings().size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty())
        QVERIFY(log.warnings().first().startsWith(warning));

    // Saving stores the language's id as the row.
    facade()->set_application_language(l);
    QCOMPARE(legacyfixture::option_row(QStringLiteral("var_application_language")), QString::number(l->id));
}

void tst_legacy_chemistry::proxy_settings_data()
{
    QTest::addColumn<QString>("type"); // "<none>": no row
    QTest::addColumn<QString>("auth");
    QTest::addColumn<int>("applied");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("rows");
    // The proxy type in force when the rows are built; rows that apply nothing expect it
    // unchanged.
    const int unchanged = int(QNetworkProxy::applicationProxy().type());
    QTest::newRow("no type") << "<none>" << "<none>" << unchanged << "" << 1;
    QTest::newRow("type 0 reads nothing more") << "0" << "<none>" << unchanged << "" << 1;
    // type, auth, address, port and user; the password is a secret and has no row
    QTest::newRow("SOCKS5 creates its options") << "2" << "<none>" << int(QNetworkProxy::Socks5Proxy) << "" << 5;
    QTest::newRow("SOCKS5 with user") << "3" << "0" << int(QNetworkProxy::Socks5Proxy) << "carl" << 5;
    // Types 2 and 3 both give SOCKS5. Auth 0 applies the user "carl" and "pw"; auth 1 applies
    // neither.
    QTest::newRow("auth 1 applies no user") << "2" << "1" << int(QNetworkProxy::Socks5Proxy) << "" << 5;
}

void tst_legacy_chemistry::proxy_settings()
{
    QFETCH(QString, type);
    QFETCH(QString, auth);
    QFETCH(int, applied);
    QFETCH(QString, user);
    QFETCH(int, rows);
    if (type != QLatin1String("<none>"))
        facade()->set_option(QStringLiteral("proxytype"), type);
    if (auth != QLatin1String("<none>")) {
        facade()->set_option(QStringLiteral("proxyauth"), auth);
        facade()->set_option(QStringLiteral("proxyuser"), QStringLiteral("carl"));
        facade()->set_option(QStringLiteral("proxypasswd"), QStringLiteral("pw"));
        facade()->set_option(QStringLiteral("proxyaddress"), QStringLiteral("proxy.example.org"));
    }
    facade()->enable_proxy();
    const QNetworkProxy p = QNetworkProxy::applicationProxy();
    QCOMPARE(int(p.type()), applied);
    QCOMPARE(p.user(), user);
    QCOMPARE(p.password(), user.isEmpty() ? QString() : QStringLiteral("pw"));
    // No port option is set, so an applied proxy uses port 8080.
    if (applied == QNetworkProxy::Socks5Proxy)
        QCOMPARE(p.port(), quint16(8080));
    // Counted straight from the customer file to see which rows enable_proxy created.
    QSqlQuery q(dbconnections::database(QStringLiteral("customer")));
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM options")) && q.next());
    QCOMPARE(q.value(0).toInt(), rows);
}

void tst_legacy_chemistry::ideal_ranges_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("after");
    // Blanks around the two bounds are accepted and the row is kept. One part, three parts or
    // nothing disables the range with bounds 0 and 1000 and clears the row, while a non-number
    // disables it but leaves the row as stored.
    QTest::newRow("blanks around two bounds") << " 6.8;7.6 " << true << 6.8 << 7.6 << " 6.8;7.6 ";
    QTest::newRow("one part is cleared") << "7" << false << 0.0 << 1000.0 << "";
    QTest::newRow("not a number stays") << "a;7" << false << 0.0 << 1000.0 << "a;7";
    QTest::newRow("three parts are cleared") << "1;2;3" << false << 0.0 << 1000.0 << "";
    QTest::newRow("nothing stored") << "" << false << 0.0 << 1000.0 << "";
}

void tst_legacy_chemistry::ideal_ranges()
{
    QFETCH(QString, stored);
    QFETCH(bool, enabled);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QString, after);
    facade()->set_option(QStringLiteral("var_scenario_idealranges_10"), stored);
    scenario_idealrange r;
    facade()->load_scenario_idealranges(facade()->getScenario(10), &r);
    QCOMPARE(r.scenario_id, 10u);
    QCOMPARE(r.enabled, enabled);
    QCOMPARE(r.low, low);
    QCOMPARE(r.high, high);
    QCOMPARE(legacyfixture::option_row(QStringLiteral("var_scenario_idealranges_10")), after);

    r = scenario_idealrange{10, true, 6.8, 7.6};
    facade()->save_scenario_idealranges(&r);
    // Saving writes each bound with two decimals.
    QCOMPARE(legacyfixture::option_row(QStringLiteral("var_scenario_idealranges_10")), QStringLiteral("6.80;7.60"));
    r.high = r.low;
    // Equal bounds store an empty value instead.
    facade()->save_scenario_idealranges(&r);
    QCOMPARE(legacyfixture::option_row(QStringLiteral("var_scenario_idealranges_10")), QString());
    r = scenario_idealrange{1000, true, 1, 2};
    // Scenario 1000 is not in the chemistry data, and nothing is written for it.
    facade()->save_scenario_idealranges(&r);
    QCOMPARE(legacyfixture::option_row(QStringLiteral("var_scenario_idealranges_1000")), QStringLiteral("<no row>"));
    // A null target is ignored.
    facade()->load_scenario_idealranges(10, nullptr); // nothing happens
}

void tst_legacy_chemistry::legacy_value_text_data()
{
    QTest::addColumn<double>("resolution");
    QTest::addColumn<uint>("unit_id");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    const double inf = std::numeric_limits<double>::infinity();
    // The resolution sets the decimals: 0.01 gives two, 0.5 gives none (7.6 becomes "8"), 1e-5
    // gives five. An unknown unit 99 drops the unit. Out-of-range and NaN values give the
    // untranslated text keys.
    QTest::newRow("two decimals and unit") << 0.01 << 1u << 1.234 << "1.23 mg/l";
    QTest::newRow("missing unit: no unit") << 0.01 << 99u << 7.2 << "7.20";
    QTest::newRow("coarse resolution") << 0.5 << 2u << 7.6 << "8 ppm";
    QTest::newRow("five decimals") << 1e-5 << 2u << 0.5 << "0.50000 ppm";
    QTest::newRow("overrange") << 0.01 << 1u << 2e10 << "desktop_ui_value_overrange";
    QTest::newRow("underrange") << 0.01 << 1u << -inf << "desktop_ui_value_underrange";
    QTest::newRow("not a number") << 0.01 << 1u << std::nan("") << "desktop_ui_value_error";
}

void tst_legacy_chemistry::legacy_value_text()
{
    QFETCH(double, resolution);
    QFETCH(uint, unit_id);
    QFETCH(double, value);
    QFETCH(QString, expected);
    // Only the resolution and the unit matter for the text.
    auto p = std::make_shared<parameter>();
    p->resolution_abs = resolution;
    p->unit_id = unit_id;
    QCOMPARE(helpers::formatMeasValueCorrect(value, p), expected);
}

int main(int argc, char** argv)
{
    // Pins the process zone to UTC for the whole run, before the application or any test reads it.
    qputenv("TZ", "UTC");
    QCoreApplication app(argc, argv);
    tst_legacy_chemistry t;
    // Own main instead of QTEST_MAIN, so TZ is set before QCoreApplication exists.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_legacy_chemistry.moc"
