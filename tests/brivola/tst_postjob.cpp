/*
 * Checks that postjob sends its list of texts as one GET request to an address built from the
 * prodtest settings, and that it emits post_ok only for an accepted answer. Each test gets a fresh
 * testhome and settings scope in init, and cleanup clears the settings, so an address written by
 * one row never reaches the next test. The data-driven case points the settings at a local
 * httpresponder, runs the job, then compares the single recorded request line and the post_ok
 * count. The last two cases inspect address() alone: empty without a host, and https with no port
 * when only the host is set.
 */
#include "devices/brivola/postjob.h"
#include "support/httpresponder.h"
#include "support/testhome.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class tst_postjob : public QObject
{
    Q_OBJECT

    std::unique_ptr<testhome> m_home;

    // Writes the three prodtest keys through a default QSettings. It must run after init has set
    // the organisation and application names, because those names choose the store that the job
    // reads back.
    static void set_address(const QString& scheme, const QString& host, int port)
    {
        QSettings settings;
        settings.setValue(QStringLiteral("prodtest/scheme"), scheme);
        settings.setValue(QStringLiteral("prodtest/host"), host);
        settings.setValue(QStringLiteral("prodtest/port"), port);
    }

private slots:
    void init()
    {
        m_home = std::make_unique<testhome>();
        // These names select the QSettings store shared by set_address, the job and cleanup.
        QCoreApplication::setOrganizationName(QStringLiteral("tellamo-test"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_postjob"));
    }
    void cleanup()
    {
        // Clears every key so a host from an earlier row is gone. without_a_host_nothing_is_sent
        // depends on that to see an empty address.
        QSettings().clear();
        m_home.reset();
    }

    void uploads_and_reads_the_answer_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        const QByteArray path = "GET /brivola/prodtest.php?action=upload&data=";
        // The expected request line fixes the exact encoding of the list in the data value,
        // including the percent-escaped padding. A trailing newline after OK still counts as
        // accepted.
        QTest::newRow("two texts") << QStringList{"A1", "B2"} << path + "QTF8QjI%3D HTTP/1.1" << 200
                                   << QByteArray("OK\n") << true;
        // An empty list still sends a request, with nothing after data=.
        QTest::newRow("empty list") << QStringList() << path + " HTTP/1.1" << 200 << QByteArray("OK") << true;
        // These texts give an encoded form containing '+' and '/', which must appear in the query
        // as %2B and %2F. The spaces around OK are ignored.
        QTest::newRow("plus and slash encoded") << QStringList{">>>", "??"} << path + "Pj4%2BfD8%2F HTTP/1.1" << 200
                                                << QByteArray(" OK ") << true;
        // The answer check is case-sensitive, so ok in lower case is rejected.
        QTest::newRow("lower case") << QStringList{"A1"} << path + "QTE%3D HTTP/1.1" << 200 << QByteArray("ok") << false;
        // A 500 status rejects the answer even when the body is OK.
        QTest::newRow("server error") << QStringList{"A1"} << path + "QTE%3D HTTP/1.1" << 500 << QByteArray("OK")
                                      << false;
        // The explicit length 10 keeps the bytes after the NUL in the body. The row is still
        // accepted, so nothing after the NUL is looked at.
        QTest::newRow("cut at NUL") << QStringList{"A1"} << path + "QTE%3D HTTP/1.1" << 200
                                    << QByteArray("OK\0 not ok", 10) << true;
        // 4096 spaces push OK past the first 4 KiB. The answer is rejected, which shows that only
        // that much of it is examined.
        QTest::newRow("only 4 KiB read") << QStringList{"A1"} << path + "QTE%3D HTTP/1.1" << 200
                                         << QByteArray(4096, ' ') + "OK" << false;
    }

    void uploads_and_reads_the_answer()
    {
        QFETCH(QStringList, list);
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        httpresponder server;
        server.answer(status, body);
        set_address(QStringLiteral("http"), QStringLiteral("127.0.0.1"), server.port());
        postjob job(nullptr, list);
        QSignalSpy accepted(&job, &postjob::post_ok);
        job.run();
        // Waits up to 5 s until the responder has recorded exactly one request line, then compares
        // that line.
        QTRY_COMPARE_WITH_TIMEOUT(server.request_lines.size(), 1, 5000);
        QCOMPARE(server.request_lines.first(), request);
        if (ok) {
            QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 5000);
        } else {
            // An absent signal cannot be awaited, so the row waits a fixed 300 ms and then checks
            // that post_ok never fired.
            QTest::qWait(300);
            QCOMPARE(accepted.count(), 0);
        }
    }

    void without_a_host_nothing_is_sent()
    {
        httpresponder server;
        postjob job(nullptr, {QStringLiteral("A1")});
        // After cleanup the settings hold no host, so address() is empty before run is called.
        QVERIFY(job.address().isEmpty());
        job.run();
        QTest::qWait(200);
        QVERIFY(server.request_lines.isEmpty());
    }

    void https_is_the_default_scheme()
    {
        QSettings().setValue(QStringLiteral("prodtest/host"), QStringLiteral("upload.example"));
        // Only the host is set. The scheme falls back to https and port() returns -1, QUrl's value
        // when no port is given.
        const QUrl url = postjob(nullptr, {QStringLiteral("A1")}).address();
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QCOMPARE(url.port(), -1);
        QCOMPARE(url.host(), QStringLiteral("upload.example"));
    }
};

QTEST_GUILESS_MAIN(tst_postjob)
#include "tst_postjob.moc"
