// Built and run in a ThreadSanitizer build only: the calls qtsync.cpp takes
// over must behave as Qt's own, and the ordering it teaches must cover what
// each kind of cross-thread hand-over lets the other thread touch. Every
// check below reads plain memory another thread wrote or frees memory another
// thread read: a gap in the teaching is a sanitizer report, which fails the run.

#include <QThread>
#include <QThreadStorage>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// Known to moc but to no QMetaType: a queued call cannot carry it.
struct unregistered
{
    int value = 0;
};

class worker : public QObject
{
    Q_OBJECT
public:
    int calls = 0; // plain on purpose: written on the worker, read by the caller
    QThread* ran_on = nullptr;

public slots:
    int twice(int value)
    {
        ++calls;
        ran_on = QThread::currentThread();
        return 2 * value;
    }
    void take(unregistered value) { calls += value.value; }
};

// Writes into the test's frame from the ending thread's clean-up.
struct farewell
{
    int* target;
    ~farewell() { *target = 1; }
};

class farewell_object : public QObject
{
public:
    explicit farewell_object(int* target) : m_target(target) {}
    ~farewell_object() override { *m_target = 1; }

private:
    int* m_target;
};

} // namespace

class tst_qtsync : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_thread = std::make_unique<QThread>();
        m_worker = new worker;
        m_worker->moveToThread(m_thread.get());
        connect(m_thread.get(), &QThread::finished, m_worker, &QObject::deleteLater);
        m_thread->start();
    }

    void cleanup()
    {
        m_thread->quit();
        QVERIFY(m_thread->wait(30000));
        m_thread.reset();
    }

    void blocking_call_by_name_data()
    {
        QTest::addColumn<QByteArray>("member");
        QTest::addColumn<bool>("invoked");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("calls");
        QTest::newRow("slot") << QByteArray("twice") << true << 42 << 1;
        QTest::newRow("no such slot") << QByteArray("thrice") << false << -1 << 0;
    }

    // The slot runs on the worker, its result and its writes are the caller's
    // to read once the call returns; a missing slot fails as before.
    void blocking_call_by_name()
    {
        QFETCH(QByteArray, member);
        QFETCH(bool, invoked);
        QFETCH(int, result);
        QFETCH(int, calls);
        if (!invoked)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such method")));
        int answer = -1;
        QCOMPARE(QMetaObject::invokeMethod(m_worker, member.constData(), Qt::BlockingQueuedConnection,
                                           Q_RETURN_ARG(int, answer), Q_ARG(int, 21)),
                 invoked);
        QCOMPARE(answer, result);
        QCOMPARE(m_worker->calls, calls);
        if (calls)
            QCOMPARE(m_worker->ran_on, m_thread.get());
    }

    // Qt's own checks still run on the calling thread: a result of another
    // type, an argument a queued call cannot copy (a blocking call passes it
    // by address).
    void call_by_name_checks()
    {
        QString text;
        QVERIFY(!QMetaObject::invokeMethod(m_worker, "twice", Qt::BlockingQueuedConnection,
                                           Q_RETURN_ARG(QString, text), Q_ARG(int, 1)));
        QCOMPARE(m_worker->calls, 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unregistered datatype 'unregistered'")));
        QVERIFY(!QMetaObject::invokeMethod(m_worker, "take", Qt::QueuedConnection, Q_ARG(unregistered, unregistered{5})));
        QVERIFY(QMetaObject::invokeMethod(m_worker, "take", Qt::BlockingQueuedConnection,
                                          Q_ARG(unregistered, unregistered{5})));
        QCOMPARE(m_worker->calls, 5);
    }

    // Whichever thread drops the last reference deletes a queued function
    // and what it holds: the caller as often as the worker.
    void queued_function_objects()
    {
        constexpr int count = 300;
        std::atomic<int> ran{0};
        for (int i = 0; i < count; ++i) {
            auto held = std::make_shared<QVector<int>>(16, i);
            QVERIFY(QMetaObject::invokeMethod(
                m_worker, [held, &ran] { ran += held->at(15) >= 0 ? 1 : 0; }, Qt::QueuedConnection));
        }
        QTRY_COMPARE_WITH_TIMEOUT(ran.load(), count, 30000);
    }

    // What the ending thread does after finished(), deleting what deleteLater()
    // left for it and its thread storage, is done when wait() returns.
    void thread_end()
    {
        int storage_done = 0;
        int object_done = 0;
        QThreadStorage<farewell*> storage;
        QThread thread;
        auto* object = new farewell_object(&object_done);
        object->moveToThread(&thread);
        connect(&thread, &QThread::finished, object, &QObject::deleteLater);
        connect(
            &thread, &QThread::started, [&storage, &storage_done] { storage.setLocalData(new farewell{&storage_done}); });
        thread.start();
        thread.quit();
        QVERIFY(thread.wait(30000));
        QCOMPARE(storage_done, 1);
        QCOMPARE(object_done, 1);
    }

private:
    std::unique_ptr<QThread> m_thread;
    worker* m_worker = nullptr;
};

QTEST_GUILESS_MAIN(tst_qtsync)
#include "tst_qtsync.moc"
