/*
 * Exercises cdbproxy, the per-thread object returned by CDB(), which binds to the loader in a
 * language and hands out cq_ view objects. worker_thread runs lambdas on a second thread with its
 * own event loop, giving that thread its own proxy. proxy_log records the proxy's state at each
 * announcement. The usual order is proxy_init with a language, then source_sqlite with a file,
 * then waiting for cps_complete; before completion the getters return empty results. The fixture
 * file is created once in initTestCase, the controller is recreated around each test, and the
 * tests check that views already handed out stay usable through language changes, failures,
 * shutdown and reloads.
 */
#include "support/cdbfixture.h"

#include "chemdb/ccontroller.h"
#include "chemdb/cdbloader.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_group.h"
#include "chemdb/cq_parameter.h"
#include "chemdb/cq_scenario.h"
#include "chemdb/cq_vx1state.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

// A second thread with an event loop; run() executes a function there and
// returns its result.
class worker_thread
{
public:
    // The context object is moved to m_thread, so functors invoked on it run there.
    worker_thread()
    {
        m_context->moveToThread(&m_thread);
        m_thread.start();
    }
    ~worker_thread()
    {
        // The context has to be deleted on its own thread before the thread stops.
        // BlockingQueuedConnection waits for that, and only then are quit and wait called.
        QMetaObject::invokeMethod(m_context, [this] { delete m_context; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    // Blocks the caller until f has run on the worker. result is default-constructed first and
    // then filled through the return-value pointer, so F's return type must be
    // default-constructible and copyable.
    template <typename F> auto run(F f)
    {
        decltype(f()) result{};
        QMetaObject::invokeMethod(m_context, f, Qt::BlockingQueuedConnection, &result);
        return result;
    }

private:
    QThread m_thread;
    // Created without a parent so it can be moved to the thread. The destructor deletes it there.
    QObject* m_context = new QObject;
};

// The proxy's states as it announced them, read at emission.
class proxy_log : public QObject
{
public:
    // The direct connection reads state() in the emitting thread at the moment of emission. The
    // list has no lock, so the tests read it only on the proxy's own thread.
    explicit proxy_log(cdbproxy* proxy)
    {
        connect(proxy, &cdbproxy::state_changed, this, [this, proxy] { states << int(proxy->state()); },
                Qt::DirectConnection);
    }
    QList<int> states;
};

namespace {

// Collects the localised names in list order, for comparing sort results.
QStringList names(const QList<cq_group_ptr>& groups)
{
    QStringList out;
    for (const auto& g : groups)
        out << g->get_name();
    return out;
}

} // namespace

class tst_cdbproxy : public QObject
{
    Q_OBJECT

private:
    cdbfixture m_fx;
    QString m_path;

    // loads the standard fixture through the test thread's proxy in language 1
    bool load_complete(const QString& path)
    {
        // Binds first, then starts the load, then waits up to 5 s for completion. It returns
        // whether completion was reached.
        CDB()->proxy_init(1);
        CDB()->source_sqlite(path);
        return QTest::qWaitFor([] { return CDB()->state() == cps_complete; }, 5000);
    }

private slots:
    void initTestCase()
    {
        m_path = m_fx.create();
        QVERIFY(!m_path.isEmpty());
    }
    void init() { ccontroller::initialize(); }
    // exit removes this thread's proxy, then shutdown removes the controller.
    void cleanup()
    {
        ccontroller::exit();
        ccontroller::shutdown();
    }

    void each_thread_has_its_own_proxy()
    {
        cdbproxy* mine = CDB();
        QCOMPARE(CDB(), mine);
        worker_thread worker;
        const quintptr theirs = worker.run([] { return quintptr(CDB()); });
        // A different thread gets a different proxy, and the same one on every call from that
        // thread.
        QVERIFY(theirs != quintptr(mine));
        QCOMPARE(worker.run([] { return quintptr(CDB()); }), theirs);

        mine->proxy_init(1);
        QCOMPARE(mine->state(), cps_waiting);
        ccontroller::exit();
        // exit dropped the bound proxy, so CDB() now gives a fresh proxy in cps_new.
        QCOMPARE(CDB()->state(), cps_new);
    }

    void proxies_follow_the_loader()
    {
        // the test thread's proxy and a second thread's proxy exist before the load
        worker_thread early;
        // The early thread's proxy is bound in language 2 before any load and logs its own
        // announcements. The log is parented to that proxy, so findChild can reach it later and it
        // is deleted along with the proxy.
        QCOMPARE(early.run([] {
            auto* log = new proxy_log(CDB());
            log->setParent(CDB());
            log->setObjectName("log");
            CDB()->proxy_init(2);
            return int(CDB()->state());
        }), int(cps_waiting));
        proxy_log log(CDB());
        CDB()->proxy_init(1);
        QCOMPARE(CDB()->state(), cps_waiting);

        // not ready: empty answers, no waiting
        QVERIFY(CDB()->get_groups().isEmpty());
        QVERIFY(CDB()->get_groups_sort_i18n().isEmpty());
        QVERIFY(!CDB()->get_scenario(10));
        QVERIFY(CDB()->get_vx1states(10, 0).isEmpty());

        CDB()->source_sqlite(m_path);
        QTRY_COMPARE(CDB()->state(), cps_complete);
        // Both proxies announce the same three states between binding and completion.
        QCOMPARE(log.states, (QList<int>{2, 4, 5}));
        // The other thread may finish later than this one, so this polls.
        QTRY_COMPARE(early.run([] { return int(CDB()->state()); }), int(cps_complete));
        QCOMPARE(early.run([] { return CDB()->findChild<proxy_log*>("log")->states; }), (QList<int>{2, 4, 5}));

        // each thread has its views in its own language
        QCOMPARE(CDB()->get_group(1)->get_name(), QStringLiteral("Chlorine"));
        QCOMPARE(early.run([] { return CDB()->get_group(1)->get_name(); }), QStringLiteral("Chlor"));

        // a proxy made after the load is ready within proxy_init
        worker_thread late;
        // A proxy bound after the load has finished is complete as soon as proxy_init returns,
        // without waiting for any announcement.
        QCOMPARE(late.run([] {
            CDB()->proxy_init(2);
            return int(CDB()->state());
        }), int(cps_complete));
        QCOMPARE(late.run([] { return CDB()->get_scenario(10)->name; }), QStringLiteral("pH-Wert"));
    }

    void groups_sort_by_localised_name_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("sorted");
        // In the German row, two groups keep their English names and sort among the translated
        // ones.
        QTest::newRow("English") << 1 << QStringList{"Alkalinity", "Chlorine", "pH value", "Water temperature"};
        QTest::newRow("German") << 2 << QStringList{"Alkalinity", "Bad-Temperatur", "Chlor", "pH value"};
    }
    void groups_sort_by_localised_name()
    {
        QFETCH(int, language);
        QFETCH(QStringList, sorted);
        // Loads in language 1, then rebinds in the row's language before sorting.
        QVERIFY(load_complete(m_path));
        CDB()->proxy_init(language);
        QCOMPARE(names(CDB()->get_groups_sort_i18n()), sorted);
        // the proxy's own list stays in id order
        QCOMPARE(CDB()->get_groups().first()->get_id(), 1);
        QStringList methods;
        for (const auto& s : CDB()->get_group(1)->get_scenarios())
            methods << s->name;
        // Only the third method name differs between the two languages.
        const QStringList expected{"Alkalinity", "chlorine (free)", language == 1 ? "pH" : "pH-Wert"};
        QCOMPARE(methods, expected);
        // An unknown group id gives a null pointer.
        QVERIFY(!CDB()->get_group(99));
    }

    void steps_of_one_program_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QList<int>>("functions");
        // Steps stored out of order come back in positions 1, 2, 3, with functions 9, 2, 5.
        QTest::newRow("three steps stored out of order") << 10 << 0 << QList<int>{9, 2, 5};
        QTest::newRow("revision without a program") << 10 << 1 << QList<int>();
        QTest::newRow("other revision of a method") << 11 << 1 << QList<int>{26};
        // get_scenario(99) is null, and passing that null gives an empty list.
        QTest::newRow("unknown method") << 99 << 0 << QList<int>();
    }
    void steps_of_one_program()
    {
        QFETCH(int, scenario);
        QFETCH(int, revision);
        QFETCH(QList<int>, functions);
        QVERIFY(load_complete(m_path));
        const QList<cq_vx1state_ptr> steps = CDB()->get_vx1states(CDB()->get_scenario(scenario), revision);
        QList<int> got;
        for (int i = 0; i < steps.size(); ++i) {
            // Each step's position equals its index plus one, so positions run from 1 with no
            // gaps.
            QCOMPARE(steps[i]->position, i + 1);
            QCOMPARE(steps[i]->scenario_id, scenario);
            QCOMPARE(steps[i]->sensor_rev, revision);
            got << steps[i]->function;
        }
        QCOMPARE(got, functions);
        // Looking up steps does not change the proxy's state.
        QCOMPARE(CDB()->state(), cps_complete);
        if (scenario == 10 && revision == 0) {
            QCOMPARE(steps[0]->text, QStringLiteral("Add tablet %a"));
            QCOMPARE(steps[0]->substrings, (QStringList{"a", "b", "c"}));
            // Addresses follow their stored positions, so 2049 comes before 2048.
            QCOMPARE(steps[2]->addresses, (QList<int>{2049, 2048}));
            // The step's parameter is the very same view object the proxy returns for id 3.
            QCOMPARE(steps[2]->get_parameter(), CDB()->get_parameter(3));
        }
    }

    void language_change_rebuilds_views()
    {
        QVERIFY(load_complete(m_path));
        const cq_group_ptr held_group = CDB()->get_group(1);
        // held_steps keeps its step views alive through the language change below.
        const QList<cq_vx1state_ptr> held_steps = CDB()->get_vx1states(10, 0);
        std::weak_ptr<cq_vx1state> dropped = CDB()->get_vx1states(10, 0).first();
        QVERIFY(dropped.expired()); // step views are the caller's alone

        proxy_log log(CDB());
        CDB()->proxy_init(2);
        // Rebinding a complete proxy in another language announces two states and rebuilds the
        // views in that language.
        QCOMPARE(log.states, (QList<int>{1, 5}));
        QCOMPARE(CDB()->get_group(1)->get_name(), QStringLiteral("Chlor"));
        QCOMPARE(CDB()->get_vx1states(10, 0).first()->text, QStringLiteral("Tablette %a zugeben"));
        // views handed out before stay valid
        QCOMPARE(held_group->get_name(), QStringLiteral("Chlorine"));
        QCOMPARE(held_steps.first()->text, QStringLiteral("Add tablet %a"));
        // Held steps still reach their parameter after the rebuild.
        QCOMPARE(held_steps.last()->get_parameter()->id, 3);

        // the same language again: no clear, no copy, one announcement
        const cq_group_ptr current = CDB()->get_group(1);
        log.states.clear();
        CDB()->proxy_init(2);
        QCOMPARE(log.states, QList<int>{5});
        // The same pointer as before, so no view was rebuilt.
        QCOMPARE(CDB()->get_group(1), current);
    }

    void loader_failure_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<int>("groups");
        // A missing file fails before the base tables are read, so no groups exist and the loader
        // error has type 1.
        QTest::newRow("before the base tables") << "missing" << 0;
        // Dropping the steps table fails after the 4 groups have been read, with loader error type
        // 3.
        QTest::newRow("while reading the steps") << "DROP TABLE vx1states" << 4;
    }
    void loader_failure()
    {
        QFETCH(QString, extra);
        QFETCH(int, groups);
        cdbfixture fx;
        const QString path = extra == "missing" ? fx.dir() + "/none.sqlite" : fx.create("cdb.sqlite", {extra});
        proxy_log log(CDB());
        CDB()->proxy_init(1);
        CDB()->source_sqlite(path);
        QTRY_COMPARE(CDB()->state(), cps_loader_error);
        QCOMPARE(log.states.last(), int(cps_loader_error));
        // the base views exist when the proxy saw the base tables announced
        // before the failure; a notification may also arrive after it
        const int built = log.states.contains(cps_base) ? groups : 0;
        QCOMPARE(CDB()->get_groups().size(), built);
        QCOMPARE(bool(CDB()->get_group(1)), built > 0);
        QVERIFY(CDB()->get_vx1states(10, 0).isEmpty());
        // groups also selects the expected loader error: 0 means type 1, and 4 means type 3.
        QCOMPARE(int(CDB()->get_loader_error().etype()), groups ? 3 : 1);
        // The failure is recorded as the loader's. The proxy's own error stays type 0.
        QCOMPARE(int(CDB()->get_proxy_error().etype()), 0);
    }

    void invalid_binding()
    {
        // language 0: error, and no connection to the loader
        CDB()->proxy_init(0);
        QCOMPARE(CDB()->state(), cps_error);
        QCOMPARE(CDB()->get_proxy_error().message(), QStringLiteral("cdbproxy: language id 0 is invalid"));
        QCOMPARE(int(CDB()->get_proxy_error().etype()), 5);
        // A proxy in cps_error ignores the load and is still in error 100 ms later.
        CDB()->source_sqlite(m_path);
        QTest::qWait(100);
        QCOMPARE(CDB()->state(), cps_error);
        // a valid language binds it as usual
        CDB()->proxy_init(1);
        // Rebinding with a valid language completes at once, because the load has already
        // finished.
        QCOMPARE(CDB()->state(), cps_complete);

        // a second controller is refused
        try {
            // The controller from init still exists, so a second initialize throws with type 5.
            ccontroller::initialize();
            QFAIL("second initialize() did not throw");
        } catch (const cdb_exception& e) {
            QCOMPARE(e.message(), QStringLiteral("cctrlstatic already instantiated"));
            QCOMPARE(int(e.etype()), 5);
        }

        // a proxy made without a controller stays unbound
        ccontroller::exit();
        ccontroller::shutdown();
        // After shutdown there is no loader, so a proxy created now cannot bind.
        cdbproxy* orphan = CDB();
        orphan->proxy_init(1);
        QCOMPARE(orphan->state(), cps_error);
        QCOMPARE(orphan->get_proxy_error().message(), QStringLiteral("cdbproxy: cdbloader not ready"));
        ccontroller::initialize();
        // Initialising a controller afterwards does not help this proxy: proxy_init still reports
        // the loader as not ready.
        orphan->proxy_init(1);
        QCOMPARE(orphan->get_proxy_error().message(), QStringLiteral("cdbproxy: cdbloader not ready"));
        try {
            // Starting a load through the unbound proxy throws instead of doing nothing.
            orphan->source_sqlite(m_path);
            QFAIL("source_sqlite() without a loader did not throw");
        } catch (const cdb_exception& e) {
            QCOMPARE(e.message(), QStringLiteral("cdbproxy: failed to invoke() load_database()"));
        }
    }

    void service_shut_down_under_a_complete_proxy()
    {
        QVERIFY(load_complete(m_path));
        const cq_scenario_ptr held = CDB()->get_scenario(10);
        ccontroller::shutdown();
        QCoreApplication::processEvents(); // the loader's last announcement
        // After the loader's last announcement, the proxy returns no steps, whether asked by id or
        // through the held scenario.
        QVERIFY(CDB()->get_vx1states(10, 0).isEmpty());
        QVERIFY(CDB()->get_vx1states(held, 0).isEmpty());
        // The held scenario view itself stays readable after shutdown.
        QCOMPARE(held->name, QStringLiteral("pH"));
    }

    void scenario_outlives_its_proxy()
    {
        QVERIFY(load_complete(m_path));
        const cq_scenario_ptr looked_up = CDB()->get_scenario(10);
        // Having looked up its group here lets looked_up return it even after the proxy is
        // deleted.
        const cq_group_ptr group = looked_up->get_group();
        const cq_scenario_ptr never_looked_up = CDB()->get_scenario(11);
        ccontroller::exit(); // deletes this thread's proxy and its group list
        QCOMPARE(looked_up->get_group(), group);
        QCOMPARE(looked_up->get_group()->get_name(), QStringLiteral("Chlorine"));
        // the list it would search is gone: no group, no crash
        QVERIFY(!never_looked_up->get_group());
    }

    void late_notifications_never_leave_a_stale_copy()
    {
        QVERIFY(load_complete(m_path));
        QCOMPARE(CDB()->get_groups().size(), 4);
        // A second fixture file with one group fewer, so a finished reload shows up as 3 groups.
        const QString fewer = m_fx.create(QStringLiteral("fewer.sqlite"), {"DELETE FROM groups WHERE id = 4"});
        cdbloader* loader = ccontroller::get_loader();
        // The generation counter tells a newly finished load apart from the complete state that
        // held before it.
        const quint64 before = loader->get_generation();
        CDB()->source_sqlite(fewer);
        // the whole reload ends before this thread handles any of its notifications
        QElapsedTimer waited;
        waited.start();
        // This loop only sleeps and never runs the event loop, so all of the reload's
        // notifications stay queued until QTRY_COMPARE processes them.
        while (!(loader->get_generation() > before && loader->get_state() == cdbl_complete)
               && waited.elapsed() < 10000)
            QThread::msleep(1);
        QCOMPARE(loader->get_state(), cdbl_complete);
        QTRY_COMPARE(CDB()->get_groups().size(), 3);
        QCOMPARE(CDB()->state(), cps_complete);
        // Steps are available again once the proxy has caught up.
        QCOMPARE(CDB()->get_vx1states(10, 0).size(), 3);
    }

    void reload_keeps_handed_out_views()
    {
        QVERIFY(load_complete(m_path));
        const cq_scenario_ptr held = CDB()->get_scenario(10);
        const QList<cq_vx1state_ptr> steps = CDB()->get_vx1states(held, 0);
        cdbloader* loader = ccontroller::get_loader();
        const quint64 before = loader->get_generation();
        bool cleared = false;
        cdbproxy* proxy = CDB();
        QObject watching; // ends with the test, before the proxy's end can reach it
        // Records whether any announcement found the proxy in cps_clearing.
        connect(proxy, &cdbproxy::state_changed, &watching, [&] { cleared |= proxy->state() == cps_clearing; });
        CDB()->source_sqlite(m_path);
        // both states are already true before the reload: wait for the new
        // load, then for the proxy to drop its copy and end up complete again,
        // whichever announcements it saw
        QTRY_VERIFY(loader->get_generation() > before && loader->get_state() == cdbl_complete);
        QTRY_VERIFY(cleared && CDB()->state() == cps_complete);
        QCOMPARE(held->name, QStringLiteral("pH"));
        // The held scenario still reaches its parameter's long name after the reload.
        QCOMPARE(held->get_parameter()->name_long, QStringLiteral("pH value"));
        QCOMPARE(steps.size(), 3);
        // The debug string shows the third step's fields, with addresses in stored order and an
        // empty token list.
        QCOMPARE(steps[2]->dbg_string(),
                 QStringLiteral("[sc:10 sr:0 pos:3 fn:5 para:3 templ:0 addrs:{2049, 2048} cffs:{1.5} tokens:{}]"));
        QCOMPARE(CDB()->get_vx1states(10, 0).size(), 3);
    }
};

QTEST_GUILESS_MAIN(tst_cdbproxy)
#include "tst_cdbproxy.moc"
