// The application object: identity, version and the orderly end.
#include "app/hostapi.h"
#include "app/zarp.h"
#include "support/testhome.h"
#include "support/udbworkerfixture.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QtTest>

class tst_zarp : public QObject
{
    Q_OBJECT
private slots:
    void identity();
    void version_data();
    void version();
    void exit_app_ends_with_zero();
};

void tst_zarp::identity()
{
    QVERIFY(zarp::instance());
    QCOMPARE(zarp::instance(), qApp);
    QCOMPARE(zarp::instance()->objectName(), QString("Tellamo"));
    QVERIFY(hostapi::instance());
    QCOMPARE(hostapi::instance()->parent(), zarp::instance());
    QVERIFY(!zarp::instance()->get_mainwindow());
}

void tst_zarp::version_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("older");
    QTest::newRow("1.3.38.1") << "1.3.38.1" << true;
    QTest::newRow("1.3.38.0") << "1.3.38.0" << false;
    QTest::newRow("1.4.0.0") << "1.4.0.0" << true;
    QTest::newRow("1.3.37.9") << "1.3.37.9" << false;
}

void tst_zarp::version()
{
    QFETCH(QString, other);
    QFETCH(bool, older);
    QCOMPARE(zarp::sw_version().olderThan(versioncode(other)), older);
    QCOMPARE(zarp::sw_version().toString(), QString("1.3.38.0"));
}

void tst_zarp::exit_app_ends_with_zero()
{
    // runs last: the quit takes the host layer down
    testhome home;
    udbworkerfixture udb;
    QVERIFY(udb.load_main_proxy());
    QVERIFY(ucontroller::get_backend());
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    // stored right before the end, as the language change does before its restart
    QTimer::singleShot(0, qApp, [] {
        QVERIFY(UDB()->set_option("var_application_language", 3));
        zarp::instance()->exit_app(5);
    });
    QElapsedTimer t;
    t.start();
    const int code = QCoreApplication::exec();
    QCOMPARE(code, 0);
    QVERIFY(t.elapsed() >= 100); // the quit waits 100 ms after the worker ended
    QCOMPARE(quitting.count(), 1);
    QVERIFY(!ucontroller::get_backend()); // the worker was stopped before the quit
    QVERIFY(!hostapi::instance());         // the quit handling removed the host layer
    QCOMPARE(ucontroller::get_saved_option(udb.path(), "var_application_language").toInt(), 3);
}

int main(int argc, char** argv)
{
    zarp app(argc, argv);
    tst_zarp tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_zarp.moc"
