// A downloaded file on its way to the disk: whole under its name, its content
// synced before it takes the name and the folder synced after; a failed write
// or sync leaves the name as it was and says why.
#include "app/filesaver.h"
#include "support/fsyncrecorder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// -1 when stat fails, so a missing file compares equal to the old_size of -1 used by the "new
// file" rows.
qint64 size_of(const QByteArray& path)
{
    struct stat st;
    return ::stat(path.constData(), &st) == 0 ? qint64(st.st_size) : -1;
}

} // namespace

class tst_filesaver : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void saved_whole_and_synced_data();
    void saved_whole_and_synced();
    void failure_keeps_the_name_data();
    void failure_keeps_the_name();

private:
    // Encoded bytes so that it compares directly with the paths fsyncrecorder records and with
    // stat.
    QByteArray final_path() const { return QFile::encodeName(m_folder + QStringLiteral("/bin/tellamo")); }
    void put_old_file(const QByteArray& content);
    QStringList leftovers() const;

    // Replaced in each init(); the previous folder goes away when its owner is destroyed.
    std::unique_ptr<QTemporaryDir> m_tmp;
    QString m_folder;
};

void tst_filesaver::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    // the saver makes the folder itself
    m_folder = m_tmp->path() + QStringLiteral("/download");
}

void tst_filesaver::put_old_file(const QByteArray& content)
{
    QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/bin")));
    QVERIFY(::chmod(QFile::encodeName(m_folder).constData(), 0700) == 0);
    QFile old(QFile::decodeName(final_path()));
    QVERIFY(old.open(QIODevice::WriteOnly));
    QCOMPARE(old.write(content), qint64(content.size()));
}

// every file and folder below the download folder except the final one
QStringList tst_filesaver::leftovers() const
{
    QStringList out;
    // Hidden entries are included so that a dot-prefixed download file left behind would still be
    // found.
    QDirIterator it(m_folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFile::encodeName(path) != final_path() && !QFileInfo(path).isDir())
            out << path;
    }
    return out;
}

void tst_filesaver::saved_whole_and_synced_data()
{
    QTest::addColumn<int>("old_size");
    // -1 means no file exists under the final name before the save.
    QTest::newRow("new file") << -1;
    QTest::newRow("replaces an older file") << 100;
}

void tst_filesaver::saved_whole_and_synced()
{
    QFETCH(int, old_size);
    if (old_size >= 0)
        put_old_file(QByteArray(old_size, 'o'));
    QByteArray content(3 * 1024 * 1024 + 17, Qt::Uninitialized);
    // The fixed seed 7 makes the content identical on every run.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(content.data()), content.size() / 4);

    filesaver saver(nullptr, QStringLiteral("bin/tellamo"), QString());
    QString error;
    QList<fsyncrecorder::call> syncs;
    {
        // Scoped so that its calls are taken while it is still recording. The asserts below show
        // that target_size is the final path's size at the moment of each sync.
        const fsyncrecorder recorder(final_path());
        QVERIFY2(saver.save(m_folder, content, &error), qPrintable(error));
        syncs = recorder.calls();
    }

    QFile saved(QFile::decodeName(final_path()));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll() == content);
    QVERIFY2(leftovers().isEmpty(), qPrintable(leftovers().join(QLatin1Char(' '))));

    // the content on the disk while the name still showed the old state, then
    // the folder that holds the new name
    QCOMPARE(syncs.size(), 2);
    QVERIFY2(syncs.at(0).path.contains(".tellamo-download-"), syncs.at(0).path.constData());
    QCOMPARE(syncs.at(0).target_size, qint64(old_size));
    QCOMPARE(syncs.at(1).path, QFile::encodeName(m_folder + QStringLiteral("/bin")));
    QCOMPARE(syncs.at(1).target_size, qint64(content.size()));
}

void tst_filesaver::failure_keeps_the_name_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<int>("old_size");
    QTest::addColumn<int>("reason");
    QTest::newRow("write, new file") << "write" << -1 << EFBIG;
    QTest::newRow("write, older file") << "write" << 100 << EFBIG;
    QTest::newRow("sync, new file") << "sync" << -1 << EIO;
    QTest::newRow("sync, older file") << "sync" << 100 << EIO;
}

void tst_filesaver::failure_keeps_the_name()
{
    QFETCH(QString, failing);
    QFETCH(int, old_size);
    QFETCH(int, reason);
    // qMax turns the -1 row into empty content, so the same comparison serves both kinds of row.
    const QByteArray old(qMax(old_size, 0), 'o');
    if (old_size >= 0)
        put_old_file(old);
    const QByteArray content(64 * 1024, 'n');

    // a write fails past a file size limit (the signal it would raise is ignored)
    struct rlimit saved_limit;
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &saved_limit) == 0);
    const auto saved_handler = std::signal(SIGXFSZ, SIG_IGN);
    if (failing == QLatin1String("write")) {
        struct rlimit small = saved_limit;
        // Only the write rows lower the soft limit, to 4096 bytes, below the 64 KiB content; the
        // hard limit keeps its value.
        small.rlim_cur = 4096;
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    }

    filesaver saver(nullptr, QStringLiteral("bin/tellamo"), QString());
    QString error;
    bool saved = false;
    {
        const int fail_with = failing == QLatin1String("sync") ? reason : 0;
        // The callback answers every recorded sync with fail_with: 0 in the write rows, and EIO in
        // the sync rows.
        const fsyncrecorder recorder(final_path(), [fail_with](const fsyncrecorder::call&) { return fail_with; });
        saved = saver.save(m_folder, content, &error);
    }
    ::setrlimit(RLIMIT_FSIZE, &saved_limit);
    std::signal(SIGXFSZ, saved_handler);

    QVERIFY(!saved);
    QVERIFY2(error.contains(QStringLiteral("bin/tellamo")), qPrintable(error));
    // The message has to name both the file and the system's text for the expected errno.
    QVERIFY2(error.contains(QString::fromLocal8Bit(std::strerror(reason))), qPrintable(error));
    // The name keeps its earlier state: no file at all in the new-file rows, the old size
    // otherwise.
    QCOMPARE(size_of(final_path()), qint64(old_size));
    if (old_size >= 0) {
        QFile kept(QFile::decodeName(final_path()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll() == old);
    }
    // A failed save must also remove its temporary file.
    QVERIFY2(leftovers().isEmpty(), qPrintable(leftovers().join(QLatin1Char(' '))));
}

QTEST_GUILESS_MAIN(tst_filesaver)
#include "tst_filesaver.moc"
