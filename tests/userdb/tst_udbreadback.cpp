// A proxy reads back its own writes at every step of their commit: while they
// are collected, handed over, committed, kept by the worker during a
// synchronisation, overtaken by another thread's commit or by a reload of the
// worker; a commit that fails leaves nothing that looks stored.
#include "support/queuedspy.h"
#include "support/udbworkerfixture.h"
#include "udbfixture.h"

#include "userdb/d_account.h"
#include "userdb/d_measurement.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"
#include "userdb/q_wtp.h"
#include "userdb/ucontroller.h"
#include "userdb/udbbackend.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QSemaphore>
#include <QTest>

#include <functional>
#include <memory>

namespace {

const QString k_option = QStringLiteral("selected_account_id");

// One kind of write on the stored account 1, measurement 1, product 1 or the
// option, and how a read through a proxy shows it.
struct write_kind
{
    std::function<void(udbproxy*)> write;
    std::function<QString(udbproxy*)> read;
};

// edits the text column of the stored object 1 and reads it back
template <class Q>
write_kind edit_kind(Q* (udbproxy::*get)(int) const, void (udbproxy::*edit)(Q*),
                     void (Q::*set)(const QString&), QString (Q::*value)() const)
{
    return {[=](udbproxy* p) {
                Q* o = (p->*get)(1);
                (o->*set)(QStringLiteral("Written"));
                (p->*edit)(o);
            },
            [=](udbproxy* p) {
                Q* o = (p->*get)(1);
                return o ? (o->*value)() : QStringLiteral("none");
            }};
}

// deletes the stored object 1; it reads as deleted while it is still listed
// with its delete state set, and once it is gone
template <class Q> write_kind delete_kind(Q* (udbproxy::*get)(int) const, void (udbproxy::*remove)(Q*))
{
    return {[=](udbproxy* p) { (p->*remove)((p->*get)(1)); },
            [=](udbproxy* p) {
                Q* o = (p->*get)(1);
                return o && o->get_delete_state() == 0 ? QStringLiteral("present") : QStringLiteral("deleted");
            }};
}

write_kind kind_named(const QString& name)
{
    if (name == QLatin1String("option"))
        return {[](udbproxy* p) { QVERIFY(p->set_option(k_option, 2)); },
                [](udbproxy* p) { return p->get_options(k_option, QVariant()); }};
    if (name == QLatin1String("account edit"))
        return edit_kind(&udbproxy::get_account, &udbproxy::edit_account, &q_account::set_surname,
                         &q_account::get_surname);
    if (name == QLatin1String("account delete"))
        return delete_kind(&udbproxy::get_account, &udbproxy::delete_account);
    if (name == QLatin1String("measurement edit"))
        return edit_kind(&udbproxy::get_measurement, &udbproxy::edit_measurement, &q_measurement::set_comment_text,
                         &q_measurement::get_comment_text);
    if (name == QLatin1String("measurement delete"))
        return delete_kind(&udbproxy::get_measurement, &udbproxy::delete_measurement);
    if (name == QLatin1String("product edit"))
        return edit_kind(&udbproxy::get_wtp, &udbproxy::edit_wtp, &q_wtp::set_product_name, &q_wtp::get_product_name);
    return delete_kind(&udbproxy::get_wtp, &udbproxy::delete_wtp);
}

// what the read gives for the stored data and after the write
QPair<QString, QString> values_of(const QString& name)
{
    if (name == QLatin1String("option"))
        return {QStringLiteral("1"), QStringLiteral("2")};
    if (name.endsWith(QLatin1String("delete")))
        return {QStringLiteral("present"), QStringLiteral("deleted")};
    if (name.startsWith(QLatin1String("measurement")))
        return {QStringLiteral("stored"), QStringLiteral("Written")};
    if (name.startsWith(QLatin1String("product")))
        return {QStringLiteral("pH minus"), QStringLiteral("Written")};
    return {QStringLiteral("Stored"), QStringLiteral("Written")};
}

void write_stored_data(udbworkerfixture& f)
{
    udbcontainer c;
    c.mdl_accounts << udbrecords::account(1, 1, QStringLiteral("Anna"), QStringLiteral("Stored"));
    d_measurement* m = udbrecords::measurement(1, 1, 1);
    m->set(QStringLiteral("comment_text"), QStringLiteral("stored"));
    c.mdl_measurements << m;
    c.mdl_wtps << udbfix::wtp(1, 1);
    c.mdl_options << udbrecords::option(k_option, 1);
    f.write_file(&c);
}

// blocks the worker's thread from the moment it reaches this call until released
class worker_hold
{
public:
    explicit worker_hold(udbbackend* worker)
    {
        auto semaphore = m_semaphore;
        QMetaObject::invokeMethod(worker, [semaphore] { semaphore->acquire(); }, Qt::QueuedConnection);
    }
    ~worker_hold() { release(); }
    void release()
    {
        if (!m_released)
            m_semaphore->release();
        m_released = true;
    }

private:
    std::shared_ptr<QSemaphore> m_semaphore = std::make_shared<QSemaphore>();
    bool m_released = false;
};

bool proxy_in(udbproxy* p, udbproxy::uproxystate s)
{
    return wait_until([p, s] { return p->state() == s; });
}

} // namespace

class tst_udbreadback : public QObject
{
    Q_OBJECT

private slots:
    void reads_own_writes_data();
    void reads_own_writes();
};

void tst_udbreadback::reads_own_writes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("path");
    const char* const kinds[] = {"option",           "account edit",       "account delete",
                                 "measurement edit", "measurement delete", "product edit",
                                 "product delete"};
    // own commit: hand-over, commit, refresh; held: the worker is busy at the
    // hand-over; kept: a synchronisation keeps the batch and its end brings an
    // empty refresh first; overtaken: another thread's commit of the same
    // lists refreshes this proxy before its batch is in; reload: the worker
    // reloads the file before it commits the batch; failed: the commit fails
    const char* const paths[] = {"own commit", "held", "kept", "overtaken", "reload", "failed"};
    for (const char* kind : kinds) {
        for (const char* path : paths)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(kind), QLatin1String(path))))
                << QString::fromLatin1(kind) << QString::fromLatin1(path);
    }
}

void tst_udbreadback::reads_own_writes()
{
    QFETCH(QString, kind);
    QFETCH(QString, path);
    const write_kind w = kind_named(kind);
    const QPair<QString, QString> values = values_of(kind);
    const bool fails = path == QLatin1String("failed");

    udbworkerfixture f;
    write_stored_data(f);
    QVERIFY(f.load_main_proxy());
    udbproxy* p = UDB();
    QCOMPARE(w.read(p), values.first);

    // every read while the proxy is readable, with the state it was made in
    QList<QPair<int, QString>> reads;
    bool writing = false; // the write's own state change comes before its effect
    auto read_now = [&] {
        if (p->readable() && !writing)
            reads << qMakePair(int(p->state()), w.read(p));
    };
    QObject reading; // ends the reads before the fixture stops the worker
    connect(p, &udbproxy::state_changed, &reading, read_now);
    connect(p, &udbproxy::database_updated, &reading, read_now);
    queuedspy worker_updates(f.backend(), &udbbackend::database_updated);

    std::unique_ptr<proxythread> other;
    std::unique_ptr<worker_hold> hold;
    std::unique_ptr<worker_hold> second_hold;
    if (path != QLatin1String("own commit") && !fails)
        hold.reset(new worker_hold(f.backend()));
    if (path == QLatin1String("kept")) {
        QMetaObject::invokeMethod(f.backend(), "cc_sync_started", Qt::QueuedConnection);
    } else if (path == QLatin1String("reload")) {
        QMetaObject::invokeMethod(f.backend(), "load_database", Qt::QueuedConnection, Q_ARG(QString, f.path()));
        // the worker stops again between the reload and the commit
        second_hold.reset(new worker_hold(f.backend()));
    } else if (path == QLatin1String("overtaken")) {
        // the other thread's batch touches every list this proxy writes to
        other.reset(new proxythread());
        QVERIFY(wait_until([&] {
            bool ready = false;
            other->run([&] { ready = other->proxy()->state() == udbproxy::ups_ready; });
            return ready;
        }));
        other->run([&] {
            udbproxy* o = other->proxy();
            q_account a;
            a.set_surname(QStringLiteral("Other"));
            q_measurement m;
            m.set_account_id(1);
            q_wtp product;
            product.set_product_name(QStringLiteral("Other"));
            o->add_account(&a);
            o->add_measurement(&m);
            o->add_wtp(&product);
            o->set_option(QStringLiteral("other_option"), 1);
        });
        QVERIFY(wait_until([&] {
            bool handed = false;
            other->run([&] { handed = other->proxy()->state() == udbproxy::ups_handed_over; });
            return handed;
        }));
        // the worker stops again between the two commits
        second_hold.reset(new worker_hold(f.backend()));
    }

    writing = true;
    w.write(p);
    if (fails) {
        // the same batch carries a record that the file refuses
        auto incomplete = std::make_unique<d_account>();
        incomplete->set(QStringLiteral("revision_id"), 1);
        p->import_data(QList<d_account*>{incomplete.get()}, QList<d_measurement*>{}, QList<d_wtp*>{});
    }
    writing = false;
    QCOMPARE(p->state(), udbproxy::ups_buffering);
    QCOMPARE(w.read(p), values.second);

    if (hold) {
        QVERIFY(proxy_in(p, udbproxy::ups_handed_over));
        QCOMPARE(w.read(p), values.second);
        hold->release();
    }
    if (path == QLatin1String("kept")) {
        // the batch is kept: the proxy waits in backend-committing
        QVERIFY(proxy_in(p, udbproxy::ups_backend_committing));
        f.on_worker([] {});
        QCoreApplication::processEvents();
        QCOMPARE(p->state(), udbproxy::ups_backend_committing);
        QCOMPARE(w.read(p), values.second);
        // the synchronisation fails: an empty refresh, then the kept commit
        QMetaObject::invokeMethod(f.backend(), "cc_sync_finished", Qt::QueuedConnection, Q_ARG(int, 1),
                                  Q_ARG(qint64, 0));
    } else if (path == QLatin1String("overtaken")) {
        // the other commit is in and this proxy has refreshed from it
        QVERIFY(wait_until([&] { return worker_updates.size() == 1 && p->state() == udbproxy::ups_ready; }));
        QCOMPARE(p->get_accounts().size(), 2);
        QCOMPARE(w.read(p), values.second);
        second_hold->release();
    } else if (path == QLatin1String("reload")) {
        // the proxy has copied the reloaded file, which lacks the batch
        QVERIFY(proxy_in(p, udbproxy::ups_ready));
        QCOMPARE(worker_updates.size(), 0);
        QCOMPARE(w.read(p), values.second);
        second_hold->release();
    }

    if (fails) {
        QVERIFY(proxy_in(p, udbproxy::ups_backend_error));
        // nothing of the refused batch looks stored; options are not readable
        // in the error state
        if (kind != QLatin1String("option"))
            QCOMPARE(w.read(p), values.first);
    } else {
        const int commits = (path == QLatin1String("kept") || path == QLatin1String("overtaken")) ? 2 : 1;
        QVERIFY(wait_until([&] {
            return worker_updates.size() == commits && p->state() == udbproxy::ups_ready;
        }));
        QCOMPARE(w.read(p), values.second);
    }

    // every read in between showed the write (none is made in the error state)
    QVERIFY(!reads.isEmpty());
    for (const auto& r : qAsConst(reads)) {
        QVERIFY2(r.second == values.second,
                 qPrintable(QStringLiteral("state %1 read %2").arg(r.first).arg(r.second)));
    }

    // what another proxy copies from the worker agrees
    proxythread fresh;
    QString stored;
    QVERIFY(wait_until([&] {
        bool ready = false;
        fresh.run([&] {
            ready = fresh.proxy()->state() == udbproxy::ups_ready;
            if (ready)
                stored = w.read(fresh.proxy());
        });
        return ready || fails;
    }));
    if (!fails)
        QCOMPARE(stored, values.second);
}

QTEST_GUILESS_MAIN(tst_udbreadback)
#include "tst_udbreadback.moc"
