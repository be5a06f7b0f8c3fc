/*
 * Exercises filehash on real files in a temporary working folder, comparing the name and digest
 * pairs from run() and run_async() against digests computed here with QCryptographicHash. The
 * data-driven walk test settles which entries are left out: the listed root-level paths and
 * dot-prefixed files and folders. The other tests cover a large file hashed in blocks, an
 * unreadable file, a missing root, a link pointing up the tree, and the time-out that cuts run()
 * short. init() must enter the fresh folder before each test, and cleanup() must leave it before
 * the folder is deleted.
 */
#include "app/filehash.h"
#include "app/metatypes.h"
#include "model/pacing.h"
#include "support/logcapture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

namespace {

// Uppercase hex of the SHA-256 digest, the same form the walk test requires of every reported
// hash.
QString sha(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toUpper());
}

// Keys by name so that comparison ignores walk order; a repeated name would keep only its last
// digest.
std::map<QString, QString> as_map(const std::vector<fileinfo>& files)
{
    std::map<QString, QString> m;
    for (const fileinfo& f : files)
        m[f.name] = f.hash;
    return m;
}

} // namespace

class tst_filehash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void walk_data();
    void walk();
    void asyncDeliversTheSameList();
    void largeFileHashedInBlocks();
    void unreadableFileLeftOut();
    void missingRoot();
    void linkedFolderNotFollowed();
    void runStopsTheWalkOnItsTimeOut();

private:
    void write(const QString& path, const QByteArray& content);

    QTemporaryDir* m_dir = nullptr;
    QString m_oldcwd;
};

void tst_filehash::initTestCase()
{
    // Registered once, before any test, so that QSignalSpy can hold the vector argument of done
    // and value<>() can read it back.
    register_metatypes();
}

// every test runs inside a fresh folder, as the update client hashes "."
void tst_filehash::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_oldcwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    // the full wait of run(), so that a loaded machine cannot cut a walk short
    pacing::set_factor(1);
}

void tst_filehash::cleanup()
{
    // The old folder is restored first, so the temporary folder is no longer the working folder
    // when its destructor removes it.
    QDir::setCurrent(m_oldcwd);
    delete m_dir;
    m_dir = nullptr;
}

void tst_filehash::write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(content), qint64(content.size()));
}

void tst_filehash::walk_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("empty root is the current folder") << "" << "./";
    QTest::newRow("dot") << "." << "./";
    QTest::newRow("named root") << "tree" << "tree/";
}

void tst_filehash::walk()
{
    QFETCH(QString, root);
    QFETCH(QString, prefix);
    // Files are written under the root being walked, while the expected names stay relative to
    // that root. For example, root "tree" gives base "tree/", so "a/b.txt" lands at "tree/a/b.txt"
    // and is still expected as "a/b.txt".
    const QString base = root.isEmpty() || root == QLatin1String(".") ? QString() : root + QLatin1Char('/');
    write(base + "a/b.txt", "hello");
    write(base + "empty.txt", "");
    write(base + "debug/inside.txt", "skipped folder");
    write(base + "sub/debug", "a file named debug below the root");
    write(base + "version", "skipped file");
    write(base + "sub/version", "only the listed path is skipped");
    write(base + ".hidden", "hidden file");
    write(base + ".cache/x.txt", "in a hidden folder");

    // The lists hold root-prefixed paths such as "./debug" or "tree/version". The expectations
    // show that only those exact paths are dropped, while "sub/debug" and "sub/version" are still
    // hashed.
    filehash hash(nullptr, root, {prefix + "debug"}, {prefix + "version"});
    const std::vector<fileinfo> files = hash.run();

    const std::map<QString, QString> expected{
        {"a/b.txt", sha("hello")},
        {"empty.txt", QStringLiteral("E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855")},
        {"sub/debug", sha("a file named debug below the root")},
        {"sub/version", sha("only the listed path is skipped")},
    };
    // The size check comes first because as_map would collapse a name reported twice into one
    // entry.
    QCOMPARE(files.size(), expected.size());
    QCOMPARE(as_map(files), expected);
    for (const fileinfo& f : files)
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{64}$")).match(f.hash).hasMatch());
}

void tst_filehash::asyncDeliversTheSameList()
{
    write("one.txt", "1");
    write("dir/two.txt", "2");
    filehash hash(nullptr, QString(), {}, {});
    QSignalSpy done(&hash, &filehash::done);
    hash.run_async();
    // A ten-second bound; the count check then shows done was emitted once, not once per file.
    QVERIFY(done.wait(10000));
    QCOMPARE(done.count(), 1);
    const auto files = done.at(0).at(0).value<std::vector<fileinfo>>();
    const std::map<QString, QString> expected{{"one.txt", sha("1")}, {"dir/two.txt", sha("2")}};
    QCOMPARE(as_map(files), expected);
}

void tst_filehash::largeFileHashedInBlocks()
{
    // more than three blocks with a ragged end: the digest is that of the whole
    QByteArray content;
    content.reserve(3 * (1 << 20) + 17);
    // Byte i is (7i + i/4096) & 0xff, so for i = 4096 the byte is 28673 & 0xff = 1. The 4096-byte
    // shift keeps blocks from repeating, so a digest over a reused or skipped block would differ.
    for (int i = 0; i < 3 * (1 << 20) + 17; ++i)
        content.append(char((i * 7 + i / 4096) & 0xff));
    write("big.bin", content);
    filehash hash(nullptr, QString(), {}, {});
    const auto files = hash.run();
    QCOMPARE(files.size(), size_t(1));
    QCOMPARE(files.at(0).hash, sha(content));
}

void tst_filehash::unreadableFileLeftOut()
{
    write("fine.txt", "fine");
    // opens, but every read fails: it must not be reported with the digest of
    // empty content
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), QStringLiteral("unreadable")));
    logcapture log(false);
    filehash hash(nullptr, QString(), {}, {});
    const auto files = hash.run();
    const std::map<QString, QString> expected{{"fine.txt", sha("fine")}};
    QCOMPARE(as_map(files), expected);
    QVERIFY(log.count(QStringLiteral("sha256 failed")) >= 1);
}

void tst_filehash::missingRoot()
{
    // Even with no folder to walk, done is still emitted, and it carries an empty list.
    filehash hash(nullptr, QStringLiteral("no-such-folder"), {}, {});
    QSignalSpy done(&hash, &filehash::done);
    hash.run_async();
    QVERIFY(done.wait(10000));
    QVERIFY(done.at(0).at(0).value<std::vector<fileinfo>>().empty());
}

void tst_filehash::linkedFolderNotFollowed()
{
    write("real/file.txt", "x");
    // a link back up the tree would otherwise be walked without end
    QVERIFY(QFile::link(QStringLiteral(".."), QStringLiteral("real/up")));
    // Only the real file is expected: neither the link nor anything reached through it appears.
    filehash hash(nullptr, QString(), {}, {});
    const auto files = hash.run();
    const std::map<QString, QString> expected{{"real/file.txt", sha("x")}};
    QCOMPARE(as_map(files), expected);
}

void tst_filehash::runStopsTheWalkOnItsTimeOut()
{
    QByteArray block(256 * 1024, 'z');
    std::map<QString, QString> all;
    // 80 files of 256 KiB make 20 MiB; a different first byte in each file gives each one its own
    // digest.
    for (int i = 0; i < 80; ++i) {
        block[0] = char(i);
        const QString name = QStringLiteral("f%1.bin").arg(i);
        write(name, block);
        all[name] = sha(block);
    }
    // the wait shrinks to 1 ms; hashing 20 MB takes longer
    pacing::set_factor(0.0001);
    logcapture log(false);
    filehash hash(nullptr, QString(), {}, {});
    const auto files = hash.run();
    // Some files are missing, and the time-out is logged exactly once.
    QVERIFY(files.size() < all.size());
    QVERIFY(log.count(QStringLiteral("returning the files hashed so far")) == 1);
    // what came back is complete and correct, and the walk has stopped
    for (const fileinfo& f : files)
        QCOMPARE(f.hash, all.at(f.name));
}

// A console event loop without a GUI, which QSignalSpy::wait needs.
QTEST_GUILESS_MAIN(tst_filehash)
#include "tst_filehash.moc"
