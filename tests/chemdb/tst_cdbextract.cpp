/*
 * Checks ccontroller::extract_database, which copies the chemistry database embedded as a Qt
 * resource to a given path. A successful copy must be byte-identical to the resource whatever was
 * at the path before, and must leave no other file in the folder. A failed copy must return false,
 * log one critical message, and leave the folder as it was. resource_bytes and file_bytes read
 * whole files and return an empty array when a file cannot be opened, so a missing file shows up
 * as a failed comparison rather than a crash.
 */
#include "chemdb/ccontroller.h"
#include "support/filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_cdbextract : public QObject
{
    Q_OBJECT

private:
    static QByteArray resource_bytes()
    {
        QFile f(QStringLiteral(":/db/db/chemistry.sqlite"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray file_bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        // the copy must cross block boundaries
        QVERIFY(resource_bytes().size() > 2 * 2048);
    }

    void writes_identical_copy_data()
    {
        QTest::addColumn<QByteArray>("previous");
        QTest::addColumn<bool>("exists");
        QTest::newRow("empty folder") << QByteArray() << false;
        // With exists set and an empty previous value, the target starts as a zero-length file.
        QTest::newRow("over an empty file") << QByteArray() << true;
        QTest::newRow("over a shorter file") << QByteArray("stale chemistry") << true;
        // Any tail left over from this longer file would make the byte comparison fail, so the
        // target has to be replaced or truncated, not just overwritten from the start.
        QTest::newRow("over a longer file") << QByteArray(3 * 1024 * 1024, 'x') << true;
    }
    void writes_identical_copy()
    {
        QFETCH(QByteArray, previous);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cdb.sqlite"));
        if (exists) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(previous);
        }
        QVERIFY(ccontroller::extract_database(path));
        QCOMPARE(file_bytes(path), resource_bytes());
        // the temporary file was renamed over the target: nothing else is left
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"cdb.sqlite"});
    }

    void fails_cleanly_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("folder does not exist") << QStringLiteral("missing/cdb.sqlite");
        // The parent path plain is a regular file, so nothing can be created beneath it.
        QTest::newRow("folder is a file") << QStringLiteral("plain/cdb.sqlite");
        // The target is an existing directory, which a file cannot replace.
        QTest::newRow("target is a folder") << QStringLiteral("folder");
    }
    void fails_cleanly()
    {
        QFETCH(QString, relative);
        QTemporaryDir dir;
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("not a folder");
        plain.close();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        // Takes a snapshot of every entry, hidden ones included, so a stray temporary file left by
        // the failure shows up as a difference.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        // All three rows must fail at the same step and log this message. ignoreMessage also fails
        // the test if the message never comes.
        QTest::ignoreMessage(QtCriticalMsg, "FAILED TO TRUNCATE NEW CDB FILE");
        QVERIFY(!ccontroller::extract_database(dir.filePath(relative)));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        // The blocking file keeps its contents and the blocking folder stays empty.
        QCOMPARE(file_bytes(plain.fileName()), QByteArray("not a folder"));
        QVERIFY(QDir(dir.filePath(QStringLiteral("folder"))).isEmpty());
    }

    // A write that comes up short half-way (a full disk; here a file-size limit)
    // leaves the old file as it was and no temporary file beside it.
    void failed_write_keeps_old_file()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cdb.sqlite"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old chemistry");
        old.close();

        bool ok = true;
        {
            // The limit is half the resource size, so the copy stops part-way. It applies only
            // inside this block, and the checks below run after it is lifted.
            filesizelimit limit(resource_bytes().size() / 2);
            QVERIFY(limit.isValid());
            // A short write reports this message, not the truncate one.
            QTest::ignoreMessage(QtCriticalMsg, "QRC CDB COPY ERROR");
            ok = ccontroller::extract_database(path);
        }

        QVERIFY(!ok);
        QCOMPARE(file_bytes(path), QByteArray("old chemistry"));
        // No temporary file from the aborted copy is left beside the target.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"cdb.sqlite"});
    }
};

QTEST_GUILESS_MAIN(tst_cdbextract)
#include "tst_cdbextract.moc"
