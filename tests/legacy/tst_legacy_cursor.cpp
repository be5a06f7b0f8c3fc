/*
 * Checks that the facade shows the wait cursor while a worker operation runs. The cursor is set
 * when the worker reports the start and removed when the result arrives.
 */
#include "legacy/dbinterface.h"
#include "legacy/dbworker.h"
#include "legacyfixture.h"

#include <QGuiApplication>
#include <QtTest>

using namespace legacy;

// With a GUI application the facade shows the wait cursor from an operation's
// start to its result.
class tst_legacy_cursor : public QObject
{
    Q_OBJECT

private slots:
    void wait_cursor_from_start_to_result();
};

void tst_legacy_cursor::wait_cursor_from_start_to_result()
{
    legacyfixture fx;
    QVERIFY(fx.isValid());
    dbworker* w = dbinterface::instance()->worker();
    QVERIFY(!QGuiApplication::overrideCursor());
    // Emitted on the worker's thread, so the facade gets it queued; QTRY_VERIFY waits for that
    // delivery.
    QMetaObject::invokeMethod(w, [w] { emit w->on_cloud_operation_started(); }, Qt::BlockingQueuedConnection);
    QTRY_VERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QMetaObject::invokeMethod(w, [w] { emit w->on_cloud_result(cloud_result(1, CET_NONE)); },
                              Qt::BlockingQueuedConnection);
    QVERIFY(dbinterface::instance()->wait_for_operation(10000));
    QVERIFY(!QGuiApplication::overrideCursor());
}

int main(int argc, char** argv)
{
    // The override cursor needs a QGuiApplication, so the test has its own main instead of a
    // guiless one.
    QGuiApplication app(argc, argv);
    tst_legacy_cursor t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_legacy_cursor.moc"
