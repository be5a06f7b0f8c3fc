/*
 * Exercises cdbloader, which fills record lists from an SQLite file and announces each stage
 * through state_changed. Each test creates the controller in init and shuts it down in cleanup.
 * load clears a state_log, queues load_database on the loader, and polls until the log ends in
 * complete or error. The tests read records only between lock_copy and unlock_copy. They check
 * table counts and orderings against the fixture, the error type and message for broken files,
 * what survives a second load, a held lock that blocks clearing, and the embedded database against
 * direct SQL counts.
 */
#include "support/cdbfixture.h"

#include "chemdb/ccontroller.h"
#include "chemdb/cdbloader.h"
#include "chemdb/cq_group.h"
#include "chemdb/d_ci18n.h"
#include "chemdb/d_conversion.h"
#include "chemdb/d_group.h"
#include "chemdb/d_language.h"
#include "chemdb/d_parameter.h"
#include "chemdb/d_scenario.h"
#include "chemdb/d_text_template.h"
#include "chemdb/d_unit.h"
#include "chemdb/d_vx1state.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

// States as the loader announced them, recorded on the loader thread at emission.
class state_log : public QObject
{
public:
    // The direct connection runs the lambda in the emitting thread, so get_state() is read at the
    // moment of each announcement. The mutex guards the list against the test thread reading it at
    // the same time.
    explicit state_log(cdbloader* loader)
    {
        connect(loader, &cdbloader::state_changed, this, [this, loader] {
            QMutexLocker lock(&m_mutex);
            m_states << int(loader->get_state());
        }, Qt::DirectConnection);
    }
    QList<int> states() const
    {
        QMutexLocker lock(&m_mutex);
        return m_states;
    }
    // True only when the last recorded state is complete or error. An empty log counts as not
    // ended.
    bool ended() const
    {
        const QList<int> s = states();
        return !s.isEmpty() && (s.last() == cdbl_complete || s.last() == cdbl_error);
    }
    // Called before each load, so a sequence left over from an earlier load is not taken as the
    // end of this one.
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_states.clear();
    }

private:
    mutable QMutex m_mutex;
    QList<int> m_states;
};

class tst_cdbloader : public QObject
{
    Q_OBJECT

private:
    // Fetched from ccontroller on every call rather than stored, because each test initialises the
    // controller anew.
    cdbloader* loader() const { return ccontroller::get_loader(); }

    // queues a load and waits until it ends in state 3 or 4
    bool load(state_log& log, const QString& path)
    {
        // Clearing first matters: a log that still ended in complete from the previous load would
        // end the wait at once.
        log.clear();
        // Queued by name, so load_database runs in the loader's own event loop. This thread only
        // sleeps and polls, while the log is filled from the emitting side.
        QMetaObject::invokeMethod(loader(), "load_database", Qt::QueuedConnection, Q_ARG(QString, path));
        QElapsedTimer t;
        t.start();
        // Polls every 2 ms for at most 10 s. The return value tells whether an end state was
        // reached within that time.
        while (!log.ended() && t.elapsed() < 10000)
            QThread::msleep(2);
        return log.ended();
    }

    static int count_rows(const QString& path, const QString& sql)
    {
        // -1 marks a failed open, query or empty result.
        int n = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count"));
            db.setDatabaseName(path);
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(sql) && q.next())
                    n = q.value(0).toInt();
            }
        }
        // The inner scope destroys db and q first, because removing a connection that is still in
        // use makes Qt warn. The same connection name is reused on every call.
        QSqlDatabase::removeDatabase(QStringLiteral("count"));
        return n;
    }

    // Sums the lengths of one list-valued column over all steps, which gives the number of child
    // rows the loader attached.
    static int child_count(const cdbloader::records<d_vx1state>& steps, const QString& column)
    {
        int n = 0;
        for (const auto& s : steps)
            n += s->get(column).toList().size();
        return n;
    }

private slots:
    // Each test gets its own controller and loader, so no records or states carry over between
    // tests.
    void init() { ccontroller::initialize(); }
    void cleanup() { ccontroller::shutdown(); }

    void first_load_reads_every_table()
    {
        cdbfixture fx;
        const QString path = fx.create();
        QVERIFY(!path.isEmpty());
        state_log log(loader());
        QVERIFY(load(log, path));
        // A first load announces 1, 2, 3 with no leading 0. A second load, as in
        // second_load_keeps_records_of_live_views, starts with 0.
        QCOMPARE(log.states(), (QList<int>{1, 2, 3}));
        // the connection is removed right after the last announcement
        QTRY_VERIFY(!QSqlDatabase::contains(QStringLiteral("rsqlite")));

        // Every read from the loader stays between lock_copy and unlock_copy.
        loader()->lock_copy();
        QCOMPARE(loader()->get_languages().size(), 3);
        QCOMPARE(loader()->get_units().size(), 3);
        QCOMPARE(loader()->get_parameters().size(), 3);
        QCOMPARE(loader()->get_scenarios().size(), 4);
        QCOMPARE(loader()->get_texttemplates().size(), 3);
        QCOMPARE(loader()->get_groups().size(), 4);

        // localised texts ordered by type (code units: upper case first), model, language
        const auto& texts = loader()->get_ci18n();
        QCOMPARE(texts.size(), 15);
        QCOMPARE(texts[0]->get_string("type_id"), QStringLiteral("Groups"));
        QCOMPARE(texts[1]->get_string("type_id"), QStringLiteral("TextTemplates"));
        QCOMPARE(texts[2]->get_string("i18n"), QStringLiteral("Chlorine"));
        QCOMPARE(texts[3]->get_string("i18n"), QStringLiteral("Chlor"));
        QCOMPARE(texts.last()->get_string("i18n"), QStringLiteral("Wait"));

        const auto& conv = loader()->get_conversions();
        QCOMPARE(conv.size(), 3);
        QCOMPARE(conv[0]->get_double("factor"), 1.8);
        QCOMPARE(conv[2]->get_int("to_id"), 99);

        // steps in id order; orphan child rows of step 99 are not used
        const auto& steps = loader()->get_vx1states();
        QCOMPARE(steps.size(), 5);
        // The first step by id has position 3, so steps are ordered by id and not by position.
        QCOMPARE(steps[0]->get_int("position"), 3);
        // Child rows come back as lists of maps keyed by column name, sorted by position, with
        // values as text. Addresses 2049 then 2048 follow positions 1 and 2.
        QCOMPARE(steps[0]->get("addresses").toList(),
                 (QVariantList{QVariantMap{{"position", 1}, {"value", "2049"}},
                               QVariantMap{{"position", 2}, {"value", "2048"}}}));
        QCOMPARE(steps[0]->get("coefficients").toList(),
                 (QVariantList{QVariantMap{{"position", 1}, {"value", "1.5"}}}));
        // token rows stored at positions 3, 1, 2 come in position order
        QStringList tokens;
        for (const QVariant& t : steps[1]->get("substrings").toList())
            tokens << t.toMap().value("token").toString();
        QCOMPARE(tokens, (QStringList{"a", "b", "c"}));
        // The step at index 4 has no child rows, and all three of its columns give empty lists.
        QCOMPARE(steps[4]->get("addresses").toList(), QVariantList());
        QCOMPARE(steps[4]->get("coefficients").toList(), QVariantList());
        QCOMPARE(steps[4]->get("substrings").toList(), QVariantList());
        // The 6 attached rows (3 tokens, 2 addresses, 1 coefficient) leave out the orphan rows of
        // step 99.
        QCOMPARE(child_count(steps, "substrings") + child_count(steps, "addresses")
                     + child_count(steps, "coefficients"),
                 3 + 2 + 1);
        loader()->unlock_copy();
    }

    void failed_load_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        // A missing file fails before any reading, so only state 4 is announced, with type 1.
        // failed_load appends the path to this expected message.
        QTest::newRow("missing file") << "missing" << QList<int>{4} << 1
                                      << "CDB database file not found: ";
        // 8 KiB of filler is not a database. The load fails at the first prepare, after state 1,
        // and the message names the languages query.
        QTest::newRow("not a database") << "garbage" << QList<int>{1, 4} << 3
                                        << "QString exception: CSQL Failed to prepare(): SELECT code, id, "
                                           "name_english, name_local FROM languages ORDER BY id ASC\nError:\n";
        // Dropping vx1states fails after the base tables have been announced in state 2.
        QTest::newRow("missing steps table") << "nosteps" << QList<int>{1, 2, 4} << 3
                                             << "QString exception: CSQL Failed to prepare(): SELECT id, function, "
                                                "parameter_id, position, scenario_id, sensor_rev, text_template_id "
                                                "FROM vx1states ORDER BY id ASC\nError:\n";
        QTest::newRow("missing child table") << "notokens" << QList<int>{1, 2, 4} << 3
                                             << "QString exception: CSQL Failed to prepare(): SELECT vx1state_id, "
                                                "token, position FROM vx1states_tokens";
    }
    void failed_load()
    {
        QFETCH(QString, kind);
        QFETCH(QList<int>, states);
        QFETCH(int, type);
        QFETCH(QString, message);
        cdbfixture fx;
        // The missing row never creates this file. The other two broken kinds replace path with
        // the file the fixture returns.
        QString path = fx.dir() + "/cdb.sqlite";
        if (kind == "garbage") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(8192, 'g'));
        } else if (kind == "nosteps") {
            path = fx.create("cdb.sqlite", {"DROP TABLE vx1states"});
        } else if (kind == "notokens") {
            path = fx.create("cdb.sqlite", {"DROP TABLE vx1states_tokens"});
        }
        state_log log(loader());
        QVERIFY(load(log, path));
        QCOMPARE(log.states(), states);
        const cdb_exception e = loader()->get_error();
        QCOMPARE(int(e.etype()), type);
        // Compares only the leading part that the test fixes. For the missing file, the expected
        // text is followed by the path.
        QVERIFY2(e.message().startsWith(kind == "missing" ? message + path : message), qPrintable(e.message()));
        // the connection is removed right after the last announcement
        QTRY_VERIFY(!QSqlDatabase::contains(QStringLiteral("rsqlite")));
        if (states.contains(2)) {
            // the base tables announced before the failure stay complete
            loader()->lock_copy();
            QCOMPARE(loader()->get_groups().size(), 4);
            QCOMPARE(loader()->get_ci18n().size(), 15);
            loader()->unlock_copy();
        }
    }

    void second_load_keeps_records_of_live_views()
    {
        cdbfixture fx;
        const QString path = fx.create();
        state_log log(loader());
        QVERIFY(load(log, path));

        loader()->lock_copy();
        // Weak pointers observe records without owning them. held is also owned by the view below,
        // and unheld by nothing.
        std::weak_ptr<d_group> held = loader()->get_groups()[0];
        std::weak_ptr<d_group> unheld = loader()->get_groups()[1];
        // The view owns the first group record. Its name Chlor, read after the reload, shows it
        // still works on the old record.
        auto view = std::make_shared<cq_group>(loader()->get_groups()[0], 2, loader()->get_ci18n(),
                                               QList<cq_scenario_ptr>());
        loader()->unlock_copy();

        QVERIFY(load(log, path));
        // The second load first announces 0, then repeats 1, 2, 3.
        QCOMPARE(log.states(), (QList<int>{0, 1, 2, 3}));
        QVERIFY(!held.expired());
        // The loader has dropped its old records. Only the one a view still owns survives.
        QVERIFY(unheld.expired());
        QCOMPARE(view->get_name(), QStringLiteral("Chlor"));
        loader()->lock_copy();
        // The loader now holds a new record for the first group, not the old one.
        QVERIFY(loader()->get_groups()[0] != held.lock());
        loader()->unlock_copy();
        view.reset();
        // Releasing the view frees the last owner of the old record.
        QVERIFY(held.expired());
    }

    void held_guard_times_out_clear()
    {
        cdbfixture fx;
        const QString path = fx.create();
        state_log log(loader());
        QVERIFY(load(log, path));
        // Holding the copy lock through the second load makes the loader's clear step wait. It
        // gives up after at least 500 ms and reports error type 5 instead of clearing, announcing
        // only state 4.
        loader()->lock_copy();
        const auto first_group = loader()->get_groups()[0];

        QElapsedTimer t;
        t.start();
        const bool ended = load(log, path);
        const qint64 waited = t.elapsed();
        // Read while still locked, so this is the same copy that was never cleared.
        const auto groups = loader()->get_groups();
        loader()->unlock_copy();

        QVERIFY(ended);
        // The elapsed time is printed if the wait was shorter than 500 ms.
        QVERIFY2(waited >= 500, qPrintable(QString::number(waited)));
        QCOMPARE(log.states(), QList<int>{4});
        QCOMPARE(int(loader()->get_error().etype()), 5);
        QCOMPARE(loader()->get_error().message(), QStringLiteral("clear_data() semaphore timeout"));
        // nothing was cleared
        QCOMPARE(groups.size(), 4);
        QCOMPARE(groups[0], first_group);
    }

    void loads_embedded_database()
    {
        // Fails with a plain message if the resource was not built in.
        QVERIFY2(QFile::exists(QStringLiteral(":/db/db/chemistry.sqlite")), "the chemistry database is not embedded");
        QTemporaryDir dir;
        const QString path = dir.filePath("cdb.sqlite");
        QVERIFY(ccontroller::extract_database(path));
        state_log log(loader());
        QVERIFY(load(log, path));
        QCOMPARE(log.states(), (QList<int>{1, 2, 3}));

        // Counts taken directly with SQL on a separate connection give the expected sizes without
        // going through the loader.
        auto rows = [&](const QString& table) { return count_rows(path, "SELECT COUNT(*) FROM " + table); };
        // A child row counts only when its vx1state_id names an existing step, matching how the
        // loader leaves orphan rows out.
        auto used_children = [&](const QString& table) {
            return count_rows(path, "SELECT COUNT(*) FROM " + table
                                        + " WHERE vx1state_id IN (SELECT id FROM vx1states)");
        };
        loader()->lock_copy();
        QCOMPARE(loader()->get_languages().size(), rows("languages"));
        QCOMPARE(loader()->get_ci18n().size(), rows("ci18n"));
        QCOMPARE(loader()->get_conversions().size(), rows("conversions"));
        QCOMPARE(loader()->get_units().size(), rows("units"));
        QCOMPARE(loader()->get_scenarios().size(), rows("scenarios"));
        QCOMPARE(loader()->get_texttemplates().size(), rows("text_templates"));
        QCOMPARE(loader()->get_groups().size(), rows("groups"));
        QCOMPARE(loader()->get_parameters().size(), rows("parameters"));
        QCOMPARE(loader()->get_vx1states().size(), rows("vx1states"));
        QCOMPARE(child_count(loader()->get_vx1states(), "substrings"), used_children("vx1states_tokens"));
        QCOMPARE(child_count(loader()->get_vx1states(), "addresses"), used_children("vx1states_addresses"));
        QCOMPARE(child_count(loader()->get_vx1states(), "coefficients"), used_children("vx1states_coefficients"));
        // Guards against every table being empty, which would let the equal counts above pass
        // trivially.
        QVERIFY(loader()->get_vx1states().size() > 0);
        loader()->unlock_copy();
    }
};

QTEST_GUILESS_MAIN(tst_cdbloader)
#include "tst_cdbloader.moc"
