// The load in two stages: the worker reports ready before it has read the
// measurements. Whatever a proxy reads or writes meanwhile, on any thread,
// gives what it gives after a whole load; a failed read of the measurements
// wakes a waiting reader with the worker's error.
#include "support/damagedfile.h"
#include "support/udbworkerfixture.h"
#include "udbfixture.h"

#include "userdb/d_account.h"
#include "userdb/d_measurement.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udb_exception.h"
#include "userdb/udbbackend.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QMutexLocker>
#include <QSemaphore>
#include <QTest>

#include <atomic>
#include <functional>
#include <memory>

namespace {

const int k_accounts = 4;
const int k_measurements = 120;
const qint64 k_time = 1600000000;

// 4 accounts; 120 measurements spread over them, every third taken at the
// same time as the one before, measurement 5 edited once, 9 deleted
void write_content(udbworkerfixture& f)
{
    udbcontainer content;
    for (int a = 1; a <= k_accounts; ++a)
        content.mdl_accounts << udbrecords::account(a, 1, QStringLiteral("Fore %1").arg(a), QStringLiteral("Sur %1").arg(a));
    for (int i = 1; i <= k_measurements; ++i)
        content.mdl_measurements << udbrecords::measurement(i, 1, 1 + i % k_accounts, k_time + i - (i % 3 == 0 ? 1 : 0),
                                                            421 + i % 7);
    content.mdl_measurements << udbrecords::measurement(5, 2, 2, k_time + 5, 430);
    content.mdl_measurements << udbrecords::measurement(9, 2, 2, k_time + 9, 421, 1);
    f.write_file(&content);
}

template <class Q, class F> QString join(const QList<Q*>& objects, F text)
{
    QStringList out;
    for (Q* o : objects)
        out << text(o);
    return out.join(QLatin1Char(' '));
}

QString ids(const QList<q_measurement*>& list)
{
    return join(list, [](q_measurement* m) { return QString::number(m->get_measurement_id()); });
}

// A kind ending in " without a copy" runs on a new proxy of the calling
// thread that copies no measurement (a device session's); the rest of the
// kind names what it does.
udbproxy* proxy_for(udbproxy* p, QString& kind)
{
    const QString lean = QStringLiteral(" without a copy");
    if (!kind.endsWith(lean))
        return p;
    kind.chop(lean.size());
    ucontroller::exit();
    UDB()->proxy_init(udbproxy::cs_no_measurements);
    return UDB();
}

// each kind of read of accounts and measurements, as text
QString read(udbproxy* p, QString kind)
{
    p = proxy_for(p, kind);
    if (kind == QLatin1String("accounts"))
        return join(p->get_accounts(), [](q_account* a) {
            return QStringLiteral("%1:%2").arg(a->get_account_id()).arg(a->get_measurements().size());
        });
    if (kind == QLatin1String("accounts by count"))
        return join(p->get_accounts(ds_count), [](q_account* a) { return QString::number(a->get_account_id()); });
    if (kind == QLatin1String("account")) {
        q_account* a = p->get_account(3);
        return a ? ids(a->get_measurements()) : QStringLiteral("none");
    }
    if (kind == QLatin1String("find account")) {
        q_account* a = p->find_account({{QStringLiteral("surname"), QStringLiteral("Sur 2")}});
        return a ? QStringLiteral("%1:%2").arg(a->get_account_id()).arg(a->get_measurements().size())
                 : QStringLiteral("none");
    }
    if (kind == QLatin1String("all measurements"))
        return ids(p->get_measurements(-1));
    if (kind == QLatin1String("measurements of an account by time"))
        return ids(p->get_measurements(2, ds_time));
    if (kind == QLatin1String("measurement")) {
        q_measurement* m = p->get_measurement(5);
        return m ? QStringLiteral("%1/%2@%3 %4").arg(m->get_measurement_id()).arg(m->get_revision_id())
                       .arg(m->get_account_id()).arg(m->get_scenario_id())
                 : QStringLiteral("none");
    }
    if (kind == QLatin1String("find measurement")) {
        q_measurement* m = p->find_measurement({{QStringLiteral("scenario_id"), 427}});
        return m ? QString::number(m->get_measurement_id()) : QStringLiteral("none");
    }
    if (kind == QLatin1String("measurements at a time"))
        return ids(p->get_measurements_at(k_time + 2));
    if (kind == QLatin1String("history")) {
        QStringList revisions;
        for (d_measurement* r : p->get_measurement_history(5))
            revisions << QString::number(r->get_int(QStringLiteral("revision_id")));
        return revisions.join(QLatin1Char(' '));
    }
    if (kind == QLatin1String("used scenarios")) {
        QStringList out;
        for (int id : p->get_used_scenario_ids())
            out << QString::number(id);
        return out.join(QLatin1Char(' '));
    }
    return QStringLiteral("unknown read ") + kind;
}

// each kind of write of accounts and measurements, handed over at once
void write(udbproxy* p, QString kind)
{
    p = proxy_for(p, kind);
    if (kind == QLatin1String("new measurement")) {
        std::unique_ptr<d_measurement> r(udbrecords::measurement(0, 1, 2, k_time + 500));
        q_measurement m(r.get());
        p->add_measurement(&m);
    } else if (kind == QLatin1String("edited measurement")) {
        q_measurement* m = p->get_measurement(5);
        m->set_comment_text(QStringLiteral("edited"));
        p->edit_measurement(m);
    } else if (kind == QLatin1String("deleted account")) {
        p->delete_account(p->get_account(3));
    } else if (kind == QLatin1String("device import")) {
        // as the device imports do: readings already stored at their time are
        // skipped; a stored account is named by its negated id
        QList<d_measurement*> readings{udbrecords::measurement(1, 1, -1, k_time + 2, 423),
                                       udbrecords::measurement(2, 1, -1, k_time + 700, 421),
                                       udbrecords::measurement(3, 1, -1, k_time + 4, 425)};
        QList<d_measurement*> fresh;
        for (d_measurement* r : qAsConst(readings)) {
            bool stored = false;
            for (q_measurement* m : p->get_measurements_at(r->get_int64(QStringLiteral("timestamp"))))
                stored = stored || m->get_scenario_id() == r->get_int(QStringLiteral("scenario_id"));
            if (!stored)
                fresh << r;
        }
        p->import_data(QList<d_account*>(), fresh, QList<d_wtp*>());
        qDeleteAll(readings);
    } else if (kind == QLatin1String("import with a new account")) {
        QList<d_account*> accounts{udbrecords::account(1, 1, QStringLiteral("New"), QStringLiteral("Owner"))};
        QList<d_measurement*> measurements{udbrecords::measurement(1, 1, 1, k_time + 800),
                                           udbrecords::measurement(2, 1, 1, k_time + 801)};
        p->import_data(accounts, measurements, QList<d_wtp*>());
        qDeleteAll(accounts);
        qDeleteAll(measurements);
    }
    p->flush_pending();
}

// Holds the worker right before it reads the measurements of a load.
class stage_hold
{
public:
    explicit stage_hold(udbbackend* worker)
    {
        worker->set_measurement_hook([this] {
            m_entered.release();
            m_go.acquire();
        });
    }
    // a failed test must not leave the worker held
    ~stage_hold() { m_go.release(100); }
    bool wait_entered() { return m_entered.tryAcquire(1, 10000); }
    void release() { m_go.release(); }

private:
    QSemaphore m_entered;
    QSemaphore m_go;
};

// Starts the load of the main thread's proxy with the worker held before the
// measurements; true once the proxy is ready while the worker is held.
bool start_held(udbworkerfixture& f, stage_hold& hold)
{
    udbproxy* p = UDB();
    p->proxy_init();
    p->source_sqlite(f.path());
    return hold.wait_entered() && wait_until([p] { return p->state() == udbproxy::ups_ready; });
}

// runs f on the thread without waiting for it; done is set once it returned
void start_on(proxythread& t, std::atomic<bool>& done, const std::function<void()>& f)
{
    QMetaObject::invokeMethod(
        t.context(),
        [&done, f] {
            f();
            done = true;
        },
        Qt::QueuedConnection);
}

// the records the master holds beyond what the file held at the load
QString appended(udbworkerfixture& f)
{
    QString text;
    f.on_worker([&] {
        udbbackend* worker = f.backend();
        worker->lock_copy();
        udbcontainer tail;
        const udbcontainer* master = worker->get_data();
        for (int i = k_accounts; i < master->mdl_accounts.size(); ++i)
            tail.mdl_accounts << detached_copy(master->mdl_accounts.at(i));
        for (int i = k_measurements + 2; i < master->mdl_measurements.size(); ++i)
            tail.mdl_measurements << detached_copy(master->mdl_measurements.at(i));
        worker->unlock_copy();
        text = udbfix::describe(&tail);
    });
    return text;
}

} // namespace

class tst_udbstaged : public QObject
{
    Q_OBJECT

private slots:
    void reads_while_the_measurements_are_read_data();
    void reads_while_the_measurements_are_read();
    void writes_while_the_measurements_are_read_data();
    void writes_while_the_measurements_are_read();
    void failed_read_wakes_a_waiting_reader_with_the_error();
};

void tst_udbstaged::reads_while_the_measurements_are_read_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"accounts", "accounts by count", "account", "find account", "all measurements",
                             "measurements of an account by time", "measurement", "find measurement",
                             "measurements at a time", "measurements at a time without a copy", "history",
                             "used scenarios"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// A proxy that copied the master before the measurements were read waits for
// them at its first read and then reads what a whole load gives; so does the
// proxy that became ready before them.
void tst_udbstaged::reads_while_the_measurements_are_read()
{
    QFETCH(QString, kind);
    QString whole;
    {
        udbworkerfixture f;
        write_content(f);
        QVERIFY(f.load_main_proxy());
        proxythread fresh; // copies the whole master
        fresh.run([&] { whole = read(fresh.proxy(), kind); });
    }
    QVERIFY(!whole.isEmpty());

    udbworkerfixture f;
    write_content(f);
    stage_hold hold(f.backend());
    QVERIFY(start_held(f, hold));
    QCOMPARE(f.backend()->get_state(), udbbackend::ubs_loaded);
    proxythread other; // copies the master now, without its measurements
    std::atomic<bool> done{false};
    QString staged;
    start_on(other, done, [&] { staged = read(other.proxy(), kind); });
    hold.release();
    QVERIFY(wait_until([&] { return done.load(); }, 10000));
    QCOMPARE(staged, whole);
    QCOMPARE(read(UDB(), kind), whole);
    QCOMPARE(UDB()->state(), udbproxy::ups_ready);
}

void tst_udbstaged::writes_while_the_measurements_are_read_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("stored"); // the records the commit appends
    // new records are numbered above every stored one
    QTest::newRow("new measurement") << "new measurement" << "M121/1@2";
    QTest::newRow("edited measurement") << "edited measurement" << "M5/3@2";
    QTest::newRow("deleted account") << "deleted account" << "A3/2";
    // of three readings two are stored already
    QTest::newRow("device import") << "device import" << "M121/1@1";
    QTest::newRow("device import without a copy") << "device import without a copy" << "M121/1@1";
    QTest::newRow("import with a new account") << "import with a new account" << "A5/1 M121/1@5 M122/1@5";
}

// A write made on another thread while the measurements are read waits for
// them, is numbered against every stored record and stored.
void tst_udbstaged::writes_while_the_measurements_are_read()
{
    QFETCH(QString, kind);
    QFETCH(QString, stored);
    {
        udbworkerfixture f;
        write_content(f);
        QVERIFY(f.load_main_proxy());
        proxythread fresh;
        fresh.run([&] { write(fresh.proxy(), kind); });
        f.wait_for_load(); // the hand-over is committed after it
        QCOMPARE(appended(f), stored);
    }

    udbworkerfixture f;
    write_content(f);
    stage_hold hold(f.backend());
    QVERIFY(start_held(f, hold));
    proxythread other;
    std::atomic<bool> done{false};
    start_on(other, done, [&] { write(other.proxy(), kind); });
    hold.release();
    QVERIFY(wait_until([&] { return done.load(); }, 10000));
    f.wait_for_load();
    QCOMPARE(f.backend()->get_state(), udbbackend::ubs_loaded);
    QCOMPARE(appended(f), stored);
    const int rows = k_measurements + 2 + int(stored.count(QLatin1Char('M')));
    QCOMPARE(udbfix::count_rows(f.path(), QStringLiteral("measurements")), rows);
}

// The measurements cannot be read: a reader waiting for them on another thread
// wakes in the worker's error state and reads nothing, a write is refused, and
// the proxy that was ready follows; the file stays as it was.
void tst_udbstaged::failed_read_wakes_a_waiting_reader_with_the_error()
{
    udbworkerfixture f;
    write_content(f);
    // measurement 7 is the eighth row: measurement 5 has two revisions
    QVERIFY(damagedfile::text_in_measurement(f.path(), QStringLiteral("timestamp"), 7));

    stage_hold hold(f.backend());
    QVERIFY(start_held(f, hold));
    proxythread other;
    std::atomic<bool> done{false};
    int accounts = -1;
    int measurements = -1;
    int state = -1;
    QString refusal;
    start_on(other, done, [&] {
        udbproxy* p = other.proxy();
        accounts = p->get_accounts().size();
        state = p->state();
        measurements = p->get_measurements(-1).size();
        try {
            q_account a;
            a.set_surname(QStringLiteral("Late"));
            p->add_account(&a);
        } catch (const udb_exception& e) {
            refusal = e.message();
        }
    });
    hold.release();
    QVERIFY(wait_until([&] { return done.load(); }, 10000));
    QCOMPARE(state, int(udbproxy::ups_backend_error));
    QCOMPARE(accounts, 0);
    QCOMPARE(measurements, 0);
    QCOMPARE(refusal, QStringLiteral("proxy not writeable"));
    QCOMPARE(f.backend()->get_state(), udbbackend::ubs_error);
    QVERIFY2(f.backend()->get_error().message().contains(QStringLiteral("measurements.timestamp of row 8 is not an integer")),
             qPrintable(f.backend()->get_error().message()));

    udbproxy* p = UDB();
    QVERIFY(wait_until([p] { return p->error(); }));
    QVERIFY(p->get_accounts().isEmpty());
    QVERIFY(p->get_measurement(5) == nullptr);
    QCOMPARE(udbfix::count_rows(f.path(), QStringLiteral("measurements")), k_measurements + 2);
    QCOMPARE(udbfix::count_rows(f.path(), QStringLiteral("accounts")), k_accounts);
}

QTEST_GUILESS_MAIN(tst_udbstaged)

#include "tst_udbstaged.moc"
