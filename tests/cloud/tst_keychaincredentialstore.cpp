#include "cloud/keychaincredentialstore.h"
#include "support/testhome.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QtTest>

// The key-ring store where there is no key ring (no session bus): every call
// reports the store unavailable within its time-out, and nothing is written in
// plain text in its place.
class tst_keychaincredentialstore : public QObject
{
    Q_OBJECT

private slots:
    void without_key_ring_nothing_is_kept();
};

void tst_keychaincredentialstore::without_key_ring_nothing_is_kept()
{
    testhome home;
    QVERIFY(home.isValid());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("DISPLAY");

    const QString secret = QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0");
    QElapsedTimer t;
    t.start();
    {
        keychaincredentialstore store(QStringLiteral("Tellamo-test"), 3000);
        QCOMPARE(store.write(QStringLiteral("cloud-credential"), secret), credentialstore::result::unavailable);
        QString read = QStringLiteral("unchanged");
        QCOMPARE(store.read(QStringLiteral("cloud-credential"), &read), credentialstore::result::unavailable);
        QCOMPARE(read, QStringLiteral("unchanged"));
        QCOMPARE(store.remove(QStringLiteral("cloud-credential")), credentialstore::result::unavailable);
    }
    QVERIFY(t.elapsed() < 10000);

    // no plain-text fallback anywhere under the home folder
    QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY2(!f.readAll().contains(secret.toLatin1()), qPrintable(f.fileName()));
    }
}

QTEST_GUILESS_MAIN(tst_keychaincredentialstore)
#include "tst_keychaincredentialstore.moc"
