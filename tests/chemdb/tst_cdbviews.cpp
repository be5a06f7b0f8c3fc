/*
 * Exercises the chemistry-database view classes on records built in memory: localised names with
 * their English fallback and warnings, a group's filtered scenarios, lookups of linked groups,
 * parameters and units, display decimals, unit conversions, and the members and debug text of
 * program steps. The helpers in the anonymous namespace fill plain records column by column
 * through set and wrap them in the view classes. They supply defaults, so each test names only the
 * columns it varies. A logcapture is created before the code under test runs, and the warnings it
 * collects are compared line by line with what each case expects.
 */
#include "chemdb/cq_group.h"
#include "chemdb/cq_parameter.h"
#include "chemdb/cq_scenario.h"
#include "chemdb/cq_unit.h"
#include "chemdb/cq_vx1state.h"
#include "chemdb/d_ci18n.h"
#include "chemdb/d_conversion.h"
#include "chemdb/d_group.h"
#include "chemdb/d_parameter.h"
#include "chemdb/d_scenario.h"
#include "chemdb/d_unit.h"
#include "chemdb/d_vx1state.h"

#include "support/logcapture.h"

#include <QtTest>

#include <cmath>


namespace {

template <typename T>
std::shared_ptr<T> record(const QVariantMap& columns)
{
    // Each map entry becomes one set call on a fresh record, so a column that is left out keeps
    // whatever default the record type has.
    auto r = std::make_shared<T>();
    for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
        r->set(it.key(), it.value());
    return r;
}

// "type|language|model|text" rows
cq_texts texts_of(const QStringList& rows)
{
    cq_texts texts;
    for (const QString& row : rows) {
        // Fields are taken in the order type, language, model, text, and language and model are
        // converted to int: "groups|2|5|Chlor" becomes a groups text for language 2, model 5,
        // reading Chlor.
        const QStringList f = row.split('|');
        texts << record<d_ci18n>({{"type_id", f[0]}, {"language_id", f[1].toInt()},
                                  {"model_id", f[2].toInt()}, {"i18n", f[3]}});
    }
    return texts;
}

// Builds a scenario with language 1 and no texts. Groups are held only weakly, so a test can
// create the list, build scenarios on it and fill it afterwards.
cq_scenario_ptr scenario(int id, int group_id, const QString& name,
                         std::weak_ptr<const QList<cq_group_ptr>> groups = {},
                         int parameter_id = 0, const QList<cq_parameter_ptr>& parameters = {})
{
    return std::make_shared<cq_scenario>(
        record<d_scenario>({{"id", id}, {"name_internal", name}, {"device_type", 1}, {"group_id", group_id},
                            {"parameter_id", parameter_id}}),
        1, cq_texts(), groups, parameters);
}

// Limits are fixed at 0 to 10; only id, unit and resolution vary. When no units are passed,
// get_unit cannot resolve unit_id, and linked_lookups_log_every_miss relies on that.
cq_parameter_ptr parameter(int id, int unit_id, double resolution, const QList<cq_unit_ptr>& units = {})
{
    return std::make_shared<cq_parameter>(
        record<d_parameter>({{"id", id}, {"unit_id", unit_id}, {"resolution", resolution}, {"limit_min", 0.0},
                             {"limit_max", 10.0}, {"name_short", "p"}, {"name_long", "param"}}),
        units);
}

// Positions start at 1, so values {2049, 2048} give rows at positions 1 and 2; every value is
// stored in its string form.
QVariantList child_rows(const QString& key, const QVariantList& values)
{
    QVariantList rows;
    for (int i = 0; i < values.size(); ++i)
        rows << QVariantMap{{"position", i + 1}, {key, values[i].toString()}};
    return rows;
}

cq_vx1state_ptr step(const QVariantMap& columns, int language = 1, const cq_texts& texts = {},
                     const QList<cq_parameter_ptr>& parameters = {})
{
    // Holds a default for every column a step needs; insert below replaces a default with the
    // caller's column of the same name.
    QVariantMap all{{"scenario_id", 1}, {"sensor_rev", 0}, {"position", 1}, {"function", 9},
                    {"parameter_id", 0}, {"text_template_id", 0}};
    for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
        all.insert(it.key(), it.value());
    return std::make_shared<cq_vx1state>(record<d_vx1state>(all), language, texts, parameters);
}

} // namespace

class tst_cdbviews : public QObject
{
    Q_OBJECT

private slots:
    void localised_name_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("warnings"); // "{json}" stands for the record dump

        // Both language-3 fallback cases expect exactly this text, so it is built once.
        const QString fb_group = "cq_group using fallback for language id 3 group id 5";
        QTest::newRow("group in its language") << "group" << 2
            << QStringList{"groups|1|5|Chlorine", "groups|2|5|Chlor"} << "Chlor" << QStringList();
        QTest::newRow("group first match wins") << "group" << 2
            << QStringList{"groups|2|5|Erst", "groups|2|5|Zweit"} << "Erst" << QStringList();
        // Language 3 has no group text here, so the language-1 text is taken and one fallback
        // warning names both the language id and the group id.
        QTest::newRow("group English fallback") << "group" << 3
            << QStringList{"groups|2|5|Chlor", "groups|1|5|Chlorine"} << "Chlorine" << QStringList{fb_group};
        // Type matching is case-sensitive in these expectations: a row typed "Groups" does not
        // count as the language-3 text.
        QTest::newRow("group type in other case") << "group" << 3
            << QStringList{"Groups|3|5|Chlore", "groups|1|5|Chlorine"} << "Chlorine" << QStringList{fb_group};
        // Each row misses on one key: wrong model, wrong type or wrong language. The name falls
        // back to name_internal and two warnings follow, the message and then the record dump.
        QTest::newRow("group no text") << "group" << 2
            << QStringList{"groups|2|6|Other", "scenarios|2|5|Szenario", "groups|3|5|Chlore"} << "internal"
            << QStringList{"cq_group found no translation!", "{json}"};
        // When language 1 is requested, there is no second search and no fallback warning; the
        // miss goes straight to the message and the dump.
        QTest::newRow("English has no second search") << "group" << 1
            << QStringList{"groups|2|5|Chlor"} << "internal"
            << QStringList{"cq_group found no translation!", "{json}"};
        QTest::newRow("scenario English fallback") << "scenario" << 2
            << QStringList{"scenarios|1|5|pH"} << "pH"
            << QStringList{"cq_scenario using fallback for language id 2 scenario id 5"};
        QTest::newRow("scenario no text") << "scenario" << 2 << QStringList{"groups|2|5|Chlor"} << "internal"
            << QStringList{"cq_scenario found no translation!", "{json}"};
        QTest::newRow("step in its language") << "step" << 2
            << QStringList{"texttemplates|1|5|Add %a", "texttemplates|2|5|%a zugeben"} << "%a zugeben"
            << QStringList();
        QTest::newRow("step English fallback") << "step" << 2 << QStringList{"texttemplates|1|5|Add %a"} << "Add %a"
            << QStringList{"cq_vx1state using fallback for language id 2 template id 5"};
        // A step that finds no text keeps an empty text rather than a name, and it still logs a
        // message and the record.
        QTest::newRow("step type in other case") << "step" << 2 << QStringList{"TextTemplates|2|5|Laut"} << ""
            << QStringList{"cq_vx1state found no state translation!", "{json}"};
        // Template id 0 means the step has no text at all: the row with model 0 is ignored and
        // nothing is logged.
        QTest::newRow("step without template") << "step0" << 2 << QStringList{"texttemplates|2|0|Nie"} << ""
            << QStringList();
        // a parameter's own long name is English: it stands without a text, silently
        QTest::newRow("parameter in its language") << "parameter" << 2
            << QStringList{"parameters|1|5|Other", "parameters|2|6|Falsch", "parameters|2|5|Freies Chlor"}
            << "Freies Chlor" << QStringList();
        // Only rows typed exactly "parameters" in the requested language count, so neither the
        // language-2 row nor the upper-case row applies, and name_long stays unchanged without a
        // warning.
        QTest::newRow("parameter keeps its name") << "parameter" << 3
            << QStringList{"parameters|2|5|Freies Chlor", "Parameters|3|5|Laut", "groups|3|5|Chlore"}
            << "internal" << QStringList();
        QTest::newRow("parameter in English") << "parameter" << 1 << QStringList{"parameters|2|5|Freies Chlor"}
            << "internal" << QStringList();
    }
    void localised_name()
    {
        QFETCH(QString, kind);
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        QFETCH(QString, expected);
        QFETCH(QStringList, warnings);
        // Capture starts before any object is built, so warnings raised while constructing the
        // views are also collected.
        logcapture log(false);
        QString name;
        if (kind == "group") {
            cq_group g(record<d_group>({{"id", 5}, {"name_internal", "internal"}}), language, texts_of(texts), {});
            name = g.get_name();
        } else if (kind == "scenario") {
            cq_scenario s(record<d_scenario>({{"id", 5}, {"name_internal", "internal"}}), language,
                          texts_of(texts), {}, {});
            name = s.name;
        } else if (kind == "parameter") {
            cq_parameter p(record<d_parameter>({{"id", 5}, {"name_long", "internal"}, {"name_short", "short"}}), {},
                           language, texts_of(texts));
            name = p.name_long;
            // The short name is never replaced, whatever texts are given.
            QCOMPARE(p.name_short, QStringLiteral("short"));
        } else {
            name = step({{"text_template_id", kind == "step" ? 5 : 0}}, language, texts_of(texts))->text;
        }
        QCOMPARE(name, expected);
        const QStringList lines = log.warnings();
        QCOMPARE(lines.size(), warnings.size());
        for (int i = 0; i < lines.size(); ++i) {
            // A record dump cannot be matched exactly, so it only has to look like a JSON object
            // that names id 5, or text_template_id 5 for steps.
            if (warnings[i] == "{json}")
                QVERIFY2(lines[i].startsWith("{\n")
                             && (lines[i].contains("\"id\": 5") || lines[i].contains("\"text_template_id\": 5")),
                         qPrintable(lines[i]));
            else
                QCOMPARE(lines[i], warnings[i]);
        }
    }

    void group_scenarios_sorted_case_insensitively()
    {
        // Scenario 3 belongs to group 8 and must be left out; the other three must come back
        // ordered by name.
        const QList<cq_scenario_ptr> all{scenario(1, 7, "pH"), scenario(2, 7, "Alkalinity"),
                                         scenario(3, 8, "Bromine"), scenario(4, 7, "chlorine (free)")};
        cq_group g(record<d_group>({{"id", 7}, {"name_internal", "g"}}), 1, texts_of({"groups|1|7|G"}), all);
        QStringList names;
        for (const auto& s : g.get_scenarios())
            names << s->name;
        QCOMPARE(names, (QStringList{"Alkalinity", "chlorine (free)", "pH"}));
        // Repeated calls must return equal lists holding the same pointers.
        QCOMPARE(g.get_scenarios(), g.get_scenarios());
    }

    void linked_lookups_log_every_miss()
    {
        // The group list is shared and is filled only after the scenarios exist, so a scenario's
        // lookup has to go through the weak pointer at call time.
        auto groups = std::make_shared<QList<cq_group_ptr>>();
        const QList<cq_parameter_ptr> params{parameter(4, 1, 0.1)};
        const cq_scenario_ptr lost = scenario(1, 99, "lost", groups, 5, params);
        const cq_scenario_ptr found = scenario(2, 7, "found", groups, 4, params);
        *groups << std::make_shared<cq_group>(record<d_group>({{"id", 7}, {"name_internal", "g"}}), 1,
                                             texts_of({"groups|1|7|G"}), QList<cq_scenario_ptr>{lost, found});
        logcapture log(false);
        // Group 99 and parameter 5 do not exist. Calling twice shows that a miss is not remembered
        // and is logged again each time.
        QVERIFY(!lost->get_group());
        QVERIFY(!lost->get_group());
        QVERIFY(!lost->get_parameter());
        QCOMPARE(log.warnings(), (QStringList{"scenario group not found, id: 99",
                                                    "scenario group not found, id: 99",
                                                    "scenario parameter not found, id: 5"}));
        log.clear();
        // Successful lookups log nothing, and neither does a repeated one.
        QCOMPARE(found->get_group(), groups->at(0));
        QCOMPARE(found->get_parameter(), params[0]);
        QCOMPARE(found->get_parameter(), params[0]);
        QVERIFY(log.warnings().isEmpty());

        // a parameter whose unit is missing logs the miss and the record, at every call
        QVERIFY(!params[0]->get_unit());
        QVERIFY(!params[0]->get_unit());
        // Two calls, each logging the miss and then the record, make four lines.
        QCOMPARE(log.warnings().size(), 4);
        QCOMPARE(log.warnings()[0], QStringLiteral("parameter: unit not found, id: 1"));
        QVERIFY(log.warnings()[1].contains("\"name_long\": \"param\""));
    }

    // Expected decimals per resolution: each tenfold step down adds one decimal, up to 5. A value
    // of 0.010001 still counts as 0.01. Values of 0.2, 1 and 10 give 0, zero and negative values
    // give 5, and NaN gives 0.
    void format_decimals_data()
    {
        QTest::addColumn<double>("resolution");
        QTest::addColumn<int>("decimals");
        QTest::newRow("0.00001") << 0.00001 << 5;
        QTest::newRow("0.0001") << 0.0001 << 4;
        QTest::newRow("0.001") << 0.001 << 3;
        QTest::newRow("0.01") << 0.01 << 2;
        QTest::newRow("0.010001 inclusive") << 0.010001 << 2;
        QTest::newRow("0.1") << 0.1 << 1;
        QTest::newRow("0.2") << 0.2 << 0;
        QTest::newRow("1") << 1.0 << 0;
        QTest::newRow("10") << 10.0 << 0;
        QTest::newRow("0") << 0.0 << 5;
        QTest::newRow("negative") << -1.0 << 5;
        QTest::newRow("NaN") << std::nan("") << 0;
    }
    void format_decimals()
    {
        QFETCH(double, resolution);
        QFETCH(int, decimals);
        QCOMPARE(parameter(1, 1, resolution)->get_format_decimals(), decimals);
    }

    void converts_between_units()
    {
        QList<cq_unit_ptr> units;
        // Unit ids 1 to 3. The conversion rows link 1 and 2 in both directions, and link 3 to a
        // unit id that does not exist.
        for (const auto& u : {std::make_pair(1, "°C"), std::make_pair(2, "°F"), std::make_pair(3, "mg/l")})
            units << std::make_shared<cq_unit>(record<d_unit>({{"id", u.first}, {"name", QString::fromUtf8(u.second)}}));
        auto conv = [](int from, int to, double factor, double offset) {
            return record<d_conversion>({{"from_id", from}, {"to_id", to}, {"factor", factor}, {"offset", offset}});
        };
        const QList<std::shared_ptr<d_conversion>> rows{conv(1, 2, 1.8, 32.0),
                                                        conv(2, 1, 1 / 1.8, -32 / 1.8), conv(3, 99, 1, 0)};
        // Each unit resolves its own conversions from the full unit list and all the rows.
        for (const auto& u : units)
            u->init_conversions(units, rows);

        logcapture log(false);
        const QList<cq_conversion> f = units[0]->get_converted_values(25);
        QCOMPARE(f.size(), 1);
        QCOMPARE(f[0].unit, units[1]);
        QCOMPARE(f[0].unit->get_name(), QStringLiteral("°F"));
        // 25 × 1.8 + 32 = 77, which compares exactly.
        QCOMPARE(f[0].value, 77.0);
        const QList<cq_conversion> c = units[1]->get_converted_values(77);
        QCOMPARE(c.size(), 1);
        QCOMPARE(c[0].unit, units[0]);
        // 77 / 1.8 − 32 / 1.8 gives 25 only up to rounding, hence the tolerance.
        QVERIFY(qAbs(c[0].value - 25.0) < 1e-9);
        // a conversion to a unit that does not exist adds nothing, silently
        QVERIFY(units[2]->get_converted_values(5).isEmpty());
        QVERIFY(log.warnings().isEmpty());
        // the conversions are private copies of the rows
        rows[0]->set("factor", 2.0);
        QCOMPARE(units[0]->get_converted_values(25)[0].value, 77.0);
    }

    void step_members_and_debug_text_data()
    {
        QTest::addColumn<QVariantMap>("columns");
        QTest::addColumn<QString>("dbg");
        // The debug text lists the columns in a fixed order and the child values in position
        // order.
        QTest::newRow("addresses only")
            << QVariantMap{{"position", 16}, {"addresses", child_rows("value", QVariantList{2049, 2048})}}
            << "[sc:1 sr:0 pos:16 fn:9 para:0 templ:0 addrs:{2049, 2048} cffs:{} tokens:{}]";
        QTest::newRow("no child rows") << QVariantMap{{"scenario_id", 12}, {"sensor_rev", 1}, {"function", 5}}
                                       << "[sc:12 sr:1 pos:1 fn:5 para:0 templ:0 addrs:{} cffs:{} tokens:{}]";
        // Coefficients print with six significant digits, so 0.123456789 shows as 0.123457; tokens
        // appear in single quotes.
        QTest::newRow("coefficients and tokens")
            << QVariantMap{{"coefficients", child_rows("value", QVariantList{1.5, 0.123456789, -2})},
                           {"substrings", child_rows("token", QVariantList{"a", "b c"})}}
            << "[sc:1 sr:0 pos:1 fn:9 para:0 templ:0 addrs:{} cffs:{1.5, 0.123457, -2} tokens:{'a', 'b c'}]";
    }
    void step_members_and_debug_text()
    {
        QFETCH(QVariantMap, columns);
        QFETCH(QString, dbg);
        const cq_vx1state_ptr s = step(columns);
        QCOMPARE(s->dbg_string(), dbg);
        if (columns.contains("addresses"))
            QCOMPARE(s->addresses, (QList<int>{2049, 2048}));
        if (columns.contains("coefficients"))
            QCOMPARE(s->coefficients.first(), 1.5);
    }

    void step_parameter()
    {
        const QList<cq_parameter_ptr> params{parameter(4, 1, 0.1), parameter(5, 1, 0.1)};
        logcapture log(false);
        // A parameter_id of 0 means no parameter: the lookup returns null with no warning, unlike
        // an unknown id.
        QVERIFY(!step({{"parameter_id", 0}}, 1, {}, params)->get_parameter());
        QVERIFY(log.warnings().isEmpty());
        const cq_vx1state_ptr with = step({{"parameter_id", 5}}, 1, {}, params);
        QCOMPARE(with->get_parameter(), params[1]);
        QCOMPARE(with->get_parameter(), params[1]);
        QVERIFY(log.warnings().isEmpty());
        // Id 9 matches neither of the two parameters, so each call logs the miss again.
        const cq_vx1state_ptr missing = step({{"parameter_id", 9}}, 1, {}, params);
        QVERIFY(!missing->get_parameter());
        QVERIFY(!missing->get_parameter());
        QCOMPARE(log.warnings(), (QStringList{"vx1state: parameter not found, id: 9",
                                                    "vx1state: parameter not found, id: 9"}));
    }
};

QTEST_GUILESS_MAIN(tst_cdbviews)
#include "tst_cdbviews.moc"
