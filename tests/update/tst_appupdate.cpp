/*
 * Runs the update client against a local HTTPS test server whose answer for each path, and the way
 * it is delivered, is scripted with set_answer and a behaviour. Before each test, init makes a
 * private install folder (the working directory) and a private TMPDIR, then points the global
 * updatesettings at the server. A test may change the host, the time limit or the size limit
 * before it creates a client. The first group drives the version check and watches check_failed
 * and update_available. The second group drives start_update through updaterun and judges it by
 * the download spies and by what is left in the download folder below TMPDIR.
 */
#include "app/appupdate.h"
#include "app/distdownload.h"
#include "app/metatypes.h"
#include "app/updatesettings.h"
#include "support/fixedinternetprobe.h"
#include "support/logcapture.h"
#include "support/updatetestserver.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QtTest>

#include <sys/stat.h>

namespace {

using behaviour = updatetestserver::behaviour;

// Uppercase hex SHA-256 of the bytes, so the list lines built here carry digests that match the
// bodies the server serves, unless a behaviour such as wrong_content changes those bodies.
QByteArray sha(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toUpper();
}

// One file-list line: the name, a tab, the digest and a line feed. For example, list_line("a.txt",
// "a") gives "a.txt", a tab, 64 hex digits and "\n".
QByteArray list_line(const QByteArray& name, const QByteArray& content)
{
    return name + '\t' + sha(content) + '\n';
}

QByteArray read_file(const QString& path)
{
    QFile f(path);
    // An unreadable file gives "<missing>" rather than empty bytes, so a missing file never
    // compares equal to expected empty content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// One started update with the spies on its outcome.
struct updaterun
{
    // Members are built in declaration order, so client exists before the spies read it. The spies
    // are attached before start_update runs, so any signal emitted during the start is still
    // counted.
    updaterun()
        : client(new appupdate)
        , finished(client.get(), &appupdate::download_finished)
        , failed(client.get(), &appupdate::download_failed)
        , progress(client->get_downloader(), &distdownload::download_progress)
    {
        // No check_for_updates comes first; downloadsNewAndChangedFiles expects the log line about
        // this exactly once.
        client->start_update();
    }
    // The downloader's status code. The tests expect 5 after a completed download and -1 after a
    // failed one.
    int status() const { return client->get_downloader()->status(); }

    std::unique_ptr<appupdate> client;
    QSignalSpy finished;
    QSignalSpy failed;
    QSignalSpy progress;
};

} // namespace

// Lets behaviour be used as a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(updatetestserver::behaviour)

class tst_appupdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void versionCheck_data();
    void versionCheck();
    void refusedConnection();
    void untrustedServerRefused();
    void hostMustBeHttps_data();
    void hostMustBeHttps();
    void noNetworkInterface();
    void multiThreadedCheckUnavailable();
    void offerBlocksFurtherChecks();

    void downloadsNewAndChangedFiles();
    void identicalFilesNothingToDownload();
    void digestMismatchStopsEverything();
    void unsafeNamesRefused_data();
    void unsafeNamesRefused();
    void linksRefused_data();
    void linksRefused();
    void fileListFailures_data();
    void fileListFailures();
    void snapshotFailures_data();
    void snapshotFailures();
    void emptyNameLineSkipped();
    void installNeedsCompletedDownload();

private:
    void write_local(const QString& name, const QByteArray& content);
    // the default 30 s time limit (shortened by the pacing factor) for a test
    // of a stalled or slow answer
    void limit_time_if(bool slow);
    // Downloads land in tellamotemp below the per-test temporary folder, which init makes the
    // TMPDIR.
    QString target(const QString& name) const { return m_tmp->path() + "/tellamotemp/" + name; }

    updatetestserver m_server;
    // Created fresh in init and deleted in cleanup, so every test starts with empty folders.
    QTemporaryDir* m_install = nullptr;
    QTemporaryDir* m_tmp = nullptr;
    // Saved in init and restored in cleanup.
    QString m_oldcwd;
    QByteArray m_oldtmp;
};

// Runs once for the whole class. trust() makes the shared server's certificate accepted;
// untrustedServerRefused shows that a server without it gets no request at all.
void tst_appupdate::initTestCase()
{
    register_metatypes();
    QVERIFY2(m_server.start(), qPrintable(m_server.error()));
    m_server.trust();
}

// Each test has its own installation (the current folder) and its own
// temporary folder, and a server table of its own.
void tst_appupdate::init()
{
    m_install = new QTemporaryDir;
    m_tmp = new QTemporaryDir;
    QVERIFY(m_install->isValid() && m_tmp->isValid());
    m_oldcwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_install->path()));
    m_oldtmp = qgetenv("TMPDIR");
    // The client's temporary download folder follows TMPDIR, which is what target() and the
    // permission check depend on.
    qputenv("TMPDIR", QFile::encodeName(m_tmp->path()));
    updatesettings s;
    // Settings are global, so each test starts from these values whatever the previous test set.
    s.host = m_server.host();
    // generous under load; tests of the time limit set it back to 30 s (paced)
    s.timeout_ms = 1000000;
    updatesettings::set_current(s);
    m_server.set_answer("/update/version", "1.3.39.0\n1.0.0.0\n1.0.0-1\n");
}

void tst_appupdate::limit_time_if(bool slow)
{
    if (!slow)
        return;
    // Copies the current settings and changes only the time limit, keeping the host that init set.
    updatesettings s = updatesettings::current();
    s.timeout_ms = 30000;
    updatesettings::set_current(s);
}

void tst_appupdate::cleanup()
{
    // Restores the working directory and TMPDIR before the folders are deleted, so the next init
    // starts from the original environment.
    QDir::setCurrent(m_oldcwd);
    qputenv("TMPDIR", m_oldtmp);
    delete m_install;
    delete m_tmp;
    m_install = m_tmp = nullptr;
}

void tst_appupdate::write_local(const QString& name, const QByteArray& content)
{
    // Parent folders are made first so names such as "debug/ignored.txt" can be written. Paths are
    // relative to the working directory, which is the install folder.
    QDir().mkpath(QFileInfo(name).path());
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

void tst_appupdate::versionCheck_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<behaviour>("how");
    QTest::addColumn<int>("ecode"); // 0: an update is offered
    QTest::addColumn<int>("status");
    // Rows that offer an update expect downloader status 1. Every failing row expects status 0.
    QTest::newRow("newer") << QByteArray("1.3.39.0\n1.0.0.0\n1.0.0-1\n") << behaviour::answer << 0 << 1;
    QTest::newRow("newer, no final line feed") << QByteArray("1.4.0.0\n1.0.0.0\n1.0.0-1") << behaviour::answer << 0 << 1;
    QTest::newRow("running version") << QByteArray("1.3.38.0\n1.0.0.0\n1.0.0-1\n") << behaviour::answer << 1 << 0;
    QTest::newRow("older") << QByteArray("1.2.0.0\n1.0.0.0\n1.0.0-1\n") << behaviour::answer << 1 << 0;
    // A first line below the running version and a missing third line both give code 4, as opposed
    // to code 1 for a version that is not newer.
    QTest::newRow("invalid first line") << QByteArray("0.9.9.9\n1.0.0.0\n1.0.0-1\n") << behaviour::answer << 4 << 0;
    QTest::newRow("firmware line missing") << QByteArray("1.3.39.0\n1.0.0.0\n") << behaviour::answer << 4 << 0;
    // A stall, an error page and a body slower than the limit all give code 2. A connection closed
    // without an answer gives 3.
    QTest::newRow("stalled") << QByteArray("1.3.39.0\n1.0.0.0\n1.0.0-1\n") << behaviour::stall << 2 << 0;
    QTest::newRow("closed") << QByteArray("1.3.39.0\n1.0.0.0\n1.0.0-1\n") << behaviour::close_without_answer << 3 << 0;
    QTest::newRow("server error page") << QByteArray("1.3.39.0\n1.0.0.0\n1.0.0-1\n") << behaviour::http_error << 2 << 0;
    QTest::newRow("slow beyond the time limit") << QByteArray("1.3.39.0\n1.0.0.0\n1.0.0-1\n") << behaviour::slow_body << 2 << 0;
}

void tst_appupdate::versionCheck()
{
    QFETCH(QByteArray, body);
    QFETCH(behaviour, how);
    QFETCH(int, ecode);
    QFETCH(int, status);
    m_server.set_answer("/update/version", body, how);
    // Only the timing rows get the 30 s limit. With init's 1000000 ms they would never fail within
    // the 15 s wait.
    limit_time_if(how == behaviour::stall || how == behaviour::slow_body);
    appupdate client;
    client.set_probe(std::make_unique<fixedinternetprobe>(true));
    QSignalSpy failed(&client, &appupdate::check_failed);
    QSignalSpy available(&client, &appupdate::update_available);
    client.check_for_updates();
    // The check finishes asynchronously, so the test polls for either outcome for up to 15 s.
    QTRY_VERIFY_WITH_TIMEOUT(failed.count() + available.count() > 0, 15000);
    if (ecode == 0) {
        QCOMPARE(available.count(), 1);
        QVERIFY(client.is_update_available_late_check());
        QVERIFY(versioncode(QStringLiteral("1.3.38.0")).olderThan(client.get_latest_update_available().app_version));
        // The third answer line "1.0.0-1" comes back from firmware_version.toString() as
        // "1.0.0-0001".
        QCOMPARE(client.get_latest_update_available().firmware_version.toString(), QStringLiteral("1.0.0-0001"));
    } else {
        QCOMPARE(failed.at(0).at(0).toInt(), ecode);
        QVERIFY(!client.is_update_available_late_check());
    }
    QCOMPARE(client.get_downloader()->status(), status);
    // one outcome only: an error page is not read as a version file as well
    QTest::qWait(50);
    QCOMPARE(failed.count() + available.count(), 1);
}

void tst_appupdate::refusedConnection()
{
    // Listening on port 0 gets a free port; closing it right away makes a later connection there
    // refused, which must give code 3.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    updatesettings s;
    // The host is given without a scheme.
    s.host = QStringLiteral("127.0.0.1:%1").arg(port);
    updatesettings::set_current(s);
    appupdate client;
    client.set_probe(std::make_unique<fixedinternetprobe>(true));
    QSignalSpy failed(&client, &appupdate::check_failed);
    client.check_for_updates();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 15000);
    QCOMPARE(failed.at(0).at(0).toInt(), 3);
}

// The peer is checked: a server whose certificate nothing vouches for is not
// asked anything.
void tst_appupdate::untrustedServerRefused()
{
    updatetestserver stranger;
    QVERIFY2(stranger.start(), qPrintable(stranger.error()));
    stranger.set_answer("/update/version", "1.3.39.0\n1.0.0.0\n1.0.0-1\n");
    updatesettings s;
    s.host = stranger.host();
    updatesettings::set_current(s);
    appupdate client;
    client.set_probe(std::make_unique<fixedinternetprobe>(true));
    QSignalSpy failed(&client, &appupdate::check_failed);
    QSignalSpy available(&client, &appupdate::update_available);
    client.check_for_updates();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 15000);
    QCOMPARE(failed.at(0).at(0).toInt(), 2);
    QCOMPARE(available.count(), 0);
    // No request path was recorded, so the refusal happened before any HTTP request reached the
    // stranger.
    QVERIFY(stranger.requests().isEmpty());
}

void tst_appupdate::hostMustBeHttps_data()
{
    QTest::addColumn<QString>("host");
    QTest::newRow("not set") << "";
    QTest::newRow("plain http") << "http://%1";
    QTest::newRow("other scheme") << "ftp://%1";
}

void tst_appupdate::hostMustBeHttps()
{
    QFETCH(QString, host);
    updatesettings s;
    // Rows containing %1 get the running server's host put in; the "not set" row stays empty.
    s.host = host.contains(QLatin1String("%1")) ? host.arg(m_server.host()) : host;
    updatesettings::set_current(s);
    const int before = m_server.requests().size();
    appupdate client;
    client.set_probe(std::make_unique<fixedinternetprobe>(true));
    QSignalSpy failed(&client, &appupdate::check_failed);
    client.check_for_updates();
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), 3);
    // The request count is unchanged and url() is invalid, so these hosts are refused before any
    // connection is made.
    QCOMPARE(m_server.requests().size(), before);
    QVERIFY(!updatesettings::current().url(QStringLiteral("/update/version")).isValid());
}

void tst_appupdate::noNetworkInterface()
{
    const int before = m_server.requests().size();
    appupdate client;
    // The probe reports no internet.
    client.set_probe(std::make_unique<fixedinternetprobe>(false));
    QSignalSpy failed(&client, &appupdate::check_failed);
    QVERIFY(!client.check_internet());
    client.check_for_updates();
    // The count of two covers both calls. The last failure has code 2 and arrives synchronously,
    // with no wait.
    QCOMPARE(failed.count(), 2);
    QCOMPARE(failed.at(1).at(0).toInt(), 2);
    QTest::qWait(50);
    // The short wait would let a late request show up; none reaches the server.
    QCOMPARE(m_server.requests().size(), before);
}

void tst_appupdate::multiThreadedCheckUnavailable()
{
    appupdate client;
    QSignalSpy failed(&client, &appupdate::check_failed);
    // The multithreaded check fails at once with code 3, without a probe or any network use.
    client.check_for_updates_mt();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), 3);
}

void tst_appupdate::offerBlocksFurtherChecks()
{
    appupdate client;
    client.set_probe(std::make_unique<fixedinternetprobe>(true));
    QSignalSpy available(&client, &appupdate::update_available);
    client.check_for_updates();
    QVERIFY(available.wait(15000));
    // Counts version requests so far; a second check while an offer is pending must not add to it.
    const int asked = m_server.count("/update/version");
    client.check_for_updates();
    QTest::qWait(50);
    QCOMPARE(m_server.count("/update/version"), asked);
    // installing clears the offer, so the host is asked again
    client.install_update();
    QVERIFY(!client.is_update_available_late_check());
    client.check_for_updates();
    // After install_update clears the offer, the next check reaches the server exactly once more.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.count("/update/version"), asked + 1, 15000);
}

void tst_appupdate::downloadsNewAndChangedFiles()
{
    // In the install folder, same.txt matches its list line, changed.txt differs, and
    // debug/ignored.txt is not listed at all.
    write_local("same.txt", "same");
    write_local("changed.txt", "old");
    write_local("debug/ignored.txt", "not hashed");
    // The list also holds a bare "\r\n" line and a name with a space and a question mark. The
    // client must percent-encode that name, so its answer is registered as
    // "sub/new%20file%3F.txt".
    m_server.set_answer("/update/files",
                        list_line("same.txt", "same") + list_line("changed.txt", "new")
                            + "\r\n" + list_line("sub/new file?.txt", "brand new"));
    m_server.set_answer("/update/snapshot/changed.txt", "new");
    m_server.set_answer("/update/snapshot/sub/new%20file%3F.txt", "brand new");
    // what killed downloads left (process 2147483646 has ended), beside a file
    // of a running process (1) and one of another writer
    const QStringList dead = {"changed.txt.tellamo-download-2147483646-abc123.part",
                              "sub/x.tellamo-download-2147483646-zz9zz9.part"};
    const QStringList kept = {"changed.txt.tellamo-download-1-abc123.part",
                              "changed.txt.tellamo-report-2147483646-abc123.part"};
    QVERIFY(QDir().mkpath(target("sub")));
    for (const QString& name : dead + kept) {
        QFile f(target(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

    logcapture log;
    updaterun run;
    QTRY_VERIFY_WITH_TIMEOUT(run.finished.count() + run.failed.count() > 0, 15000);
    QCOMPARE(run.failed.count(), 0);
    QCOMPARE(run.finished.count(), 1);
    QCOMPARE(run.status(), 5);
    // Two files are fetched and three progress signals arrive: (0,2), (1,2), (2,2). The first
    // argument counts finished files and the second is the total. same.txt is not counted.
    QCOMPARE(run.progress.count(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(run.progress.at(i).at(0).toInt(), i);
        QCOMPARE(run.progress.at(i).at(1).toInt(), 2);
    }
    QCOMPARE(read_file(target("changed.txt")), QByteArray("new"));
    QCOMPARE(read_file(target("sub/new file?.txt")), QByteArray("brand new"));
    // An unchanged file is neither requested nor placed in the download folder.
    QVERIFY(!QFile::exists(target("same.txt")));
    QCOMPARE(m_server.count("/update/snapshot/same.txt"), 0);
    for (const QString& name : dead)
        QVERIFY2(!QFile::exists(target(name)), qPrintable(name));
    for (const QString& name : kept)
        QVERIFY2(QFile::exists(target(name)), qPrintable(name));
    // Only the new file is left in sub, so the dead .part file there was removed and no partial
    // file stays behind.
    QCOMPARE(QDir(target("sub")).entryList(QDir::Files), QStringList{"new file?.txt"});
    QVERIFY(log.count(QStringLiteral("start_update called without checking for updates")) == 1);
    // the folder is private to the user
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(m_tmp->path() + "/tellamotemp").constData(), &st), 0);
    // Only the owner may read, write or enter the download folder (mode 0700).
    QCOMPARE(int(st.st_mode & 0777), 0700);
    // nothing is installed: the local files stay as they were
    QCOMPARE(read_file("changed.txt"), QByteArray("old"));
}

// Every listed file matches its local copy. Having nothing to download counts as a failure with
// status -1 and no progress at all.
void tst_appupdate::identicalFilesNothingToDownload()
{
    write_local("a.txt", "a");
    write_local("dir/b.txt", "b");
    m_server.set_answer("/update/files", list_line("a.txt", "a") + list_line("dir/b.txt", "b"));
    updaterun run;
    QTRY_COMPARE_WITH_TIMEOUT(run.failed.count(), 1, 15000);
    QCOMPARE(run.status(), -1);
    QCOMPARE(run.finished.count(), 0);
    QCOMPARE(run.progress.count(), 0);
}

void tst_appupdate::digestMismatchStopsEverything()
{
    m_server.set_answer("/update/files", list_line("bad.txt", "good content") + list_line("later.txt", "later"));
    m_server.set_answer("/update/snapshot/bad.txt", "good content", behaviour::wrong_content);
    // later.txt's slow body keeps its download in flight when bad.txt's digest fails to match.
    m_server.set_answer("/update/snapshot/later.txt", QByteArray(4000, 'l'), behaviour::slow_body);
    // This replaces the earlier list for the same path, so later.txt's line carries the digest of
    // the 4000-byte body that is really served.
    m_server.set_answer("/update/files", list_line("bad.txt", "good content") + list_line("later.txt", QByteArray(4000, 'l')));
    logcapture log;
    updaterun run;
    QTRY_COMPARE_WITH_TIMEOUT(run.failed.count(), 1, 15000);
    QCOMPARE(run.status(), -1);
    QVERIFY(log.count(QStringLiteral("(SHA256 mismatch)")) == 1);
    // the slow answer is aborted and dropped: nothing more is saved or reported
    QTest::qWait(300);
    QCOMPARE(run.failed.count(), 1);
    QCOMPARE(run.finished.count(), 0);
    // Only one progress signal arrives; the aborted slow file adds none.
    QCOMPARE(run.progress.count(), 1);
    QVERIFY(!QFile::exists(target("bad.txt")));
    QVERIFY(!QFile::exists(target("later.txt")));
}

void tst_appupdate::unsafeNamesRefused_data()
{
    QTest::addColumn<QByteArray>("name");
    // Each row names a file that would land outside the download folder.
    QTest::newRow("parent") << QByteArray("../x");
    QTest::newRow("parent inside") << QByteArray("a/../../x");
    QTest::newRow("absolute") << QByteArray("/tmp/x");
}

void tst_appupdate::unsafeNamesRefused()
{
    QFETCH(QByteArray, name);
    // The unsafe name comes after a fine one, yet the whole list is refused: not even fine.txt is
    // requested.
    m_server.set_answer("/update/files", list_line("fine.txt", "fine") + list_line(name, "evil"));
    m_server.set_answer("/update/snapshot/fine.txt", "fine");
    const int before = m_server.requests().size();
    updaterun run;
    QTRY_COMPARE_WITH_TIMEOUT(run.failed.count(), 1, 15000);
    QCOMPARE(run.status(), -1);
    QTest::qWait(50);
    QCOMPARE(run.finished.count(), 0);
    // only the file list was asked for
    QCOMPARE(m_server.requests().mid(before), QList<QByteArray>{"/update/files"});
    // Nothing is written at the spot the parent-folder names point to.
    QVERIFY(!QFile::exists(m_tmp->path() + "/x"));
}

void tst_appupdate::linksRefused_data()
{
    QTest::addColumn<QString>("link");   // below the temporary folder
    QTest::addColumn<QString>("name");   // the listed file
    // The link replaces, in turn, the target file itself, the whole download folder, or a
    // subfolder on the way to the file.
    QTest::newRow("target") << "tellamotemp/f.txt" << "f.txt";
    QTest::newRow("download folder") << "tellamotemp" << "f.txt";
    QTest::newRow("subfolder") << "tellamotemp/sub" << "sub/f.txt";
}

void tst_appupdate::linksRefused()
{
    QFETCH(QString, link);
    QFETCH(QString, name);
    // the link points at a folder (or file) outside, which must stay untouched
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    // Rows whose link ends in .txt point at a file holding "victim". The others point at an empty
    // folder outside.
    const bool to_file = link.endsWith(QLatin1String(".txt"));
    const QString pointee = to_file ? outside.filePath("victim.txt") : outside.path();
    if (to_file) {
        QFile v(pointee);
        QVERIFY(v.open(QIODevice::WriteOnly));
        v.write("victim");
    }
    // The link's parent folder below the temporary folder is made first.
    QDir(m_tmp->path()).mkpath(QFileInfo(m_tmp->path() + "/" + link).path());
    // QFile::link makes a symbolic link named by the second argument that points at pointee.
    QVERIFY(QFile::link(pointee, m_tmp->path() + "/" + link));

    m_server.set_answer("/update/files", list_line(name.toUtf8(), "payload"));
    m_server.set_answer("/update/snapshot/" + name.toUtf8(), "payload");
    updaterun run;
    QTRY_COMPARE_WITH_TIMEOUT(run.failed.count(), 1, 15000);
    QCOMPARE(run.finished.count(), 0);
    QCOMPARE(run.status(), -1);
    if (to_file)
        QCOMPARE(read_file(pointee), QByteArray("victim"));
    else
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void tst_appupdate::fileListFailures_data()
{
    QTest::addColumn<behaviour>("how");
    QTest::newRow("server error page") << behaviour::http_error;
    QTest::newRow("empty") << behaviour::empty_body;
    QTest::newRow("no line feed") << behaviour::no_line_feed;
    QTest::newRow("closed") << behaviour::close_without_answer;
    QTest::newRow("stalled") << behaviour::stall;
}

void tst_appupdate::fileListFailures()
{
    QFETCH(behaviour, how);
    // The faulty answer is for the list. The snapshot is registered only so that a request for it
    // would be counted; the count must stay 0.
    m_server.set_answer("/update/files", list_line("a.txt", "a"), how);
    limit_time_if(how == behaviour::stall);
    m_server.set_answer("/update/snapshot/a.txt", "a");
    updaterun run;
    QTRY_COMPARE_WITH_TIMEOUT(run.failed.count(), 1, 15000);
    QCOMPARE(run.status(), -1);
    QCOMPARE(m_server.count("/update/snapshot/a.txt"), 0);
}

void tst_appupdate::snapshotFailures_data()
{
    QTest::addColumn<behaviour>("how");
    QTest::addColumn<qint64>("limit");
    // 1 << 20 is 1048576 bytes, far above big.bin's 5000, so only the behaviour can fail these
    // rows.
    QTest::newRow("closed") << behaviour::close_without_answer << qint64(1 << 20);
    QTest::newRow("server error page") << behaviour::http_error << qint64(1 << 20);
    QTest::newRow("slow beyond the time limit") << behaviour::slow_body << qint64(1 << 20);
    // A normal answer of 5000 bytes against a 1000-byte limit.
    QTest::newRow("above the size limit") << behaviour::answer << qint64(1000);
}

// A failed request is a failed download, also for a file whose digest is that
// of empty content.
void tst_appupdate::snapshotFailures()
{
    QFETCH(behaviour, how);
    QFETCH(qint64, limit);
    limit_time_if(how == behaviour::slow_body);
    updatesettings s = updatesettings::current();
    s.max_answer_bytes = limit;
    updatesettings::set_current(s);
    // empty.bin is listed with the digest of empty content.
    m_server.set_answer("/update/files", list_line("big.bin", QByteArray(5000, 'b')) + list_line("empty.bin", ""));
    m_server.set_answer("/update/snapshot/big.bin", QByteArray(5000, 'b'), how);
    // a closed connection gives empty content, which matches this file's digest
    m_server.set_answer("/update/snapshot/empty.bin", "", behaviour::close_without_answer);
    updaterun run;
    // Exactly one failure is reported even though both requests go wrong.
    QTRY_COMPARE_WITH_TIMEOUT(run.failed.count(), 1, 15000);
    QCOMPARE(run.status(), -1);
    QTest::qWait(50);
    QCOMPARE(run.finished.count(), 0);
    QVERIFY(!QFile::exists(target("big.bin")));
    QVERIFY(!QFile::exists(target("empty.bin")));
}

void tst_appupdate::emptyNameLineSkipped()
{
    // The first line has an empty name and is skipped rather than refused. Progress ends at (1,1),
    // so only real.txt was counted.
    m_server.set_answer("/update/files", "\t" + sha("x") + "\n" + list_line("real.txt", "real"));
    m_server.set_answer("/update/snapshot/real.txt", "real");
    updaterun run;
    QTRY_VERIFY_WITH_TIMEOUT(run.finished.count() + run.failed.count() > 0, 15000);
    QCOMPARE(run.finished.count(), 1);
    QCOMPARE(run.progress.last().at(0).toInt(), 1);
    QCOMPARE(run.progress.last().at(1).toInt(), 1);
    QCOMPARE(read_file(target("real.txt")), QByteArray("real"));
}

void tst_appupdate::installNeedsCompletedDownload()
{
    m_server.set_answer("/update/files", list_line("f.txt", "f"));
    // The slow body keeps the download running, so the first install_update call comes before it
    // is complete.
    m_server.set_answer("/update/snapshot/f.txt", "f", behaviour::slow_body);
    logcapture log;
    updaterun run;
    // Refused while downloading: it logs the message and does not install.
    run.client->install_update();
    QVERIFY(log.count(QStringLiteral("updates must be downloaded first")) == 1);
    QTRY_COMPARE_WITH_TIMEOUT(run.finished.count(), 1, 15000);
    run.client->install_update();
    QVERIFY(log.count(QStringLiteral("Installing Update....")) == 1);
    // The second call installs, and it does not log the refusal message again.
    QCOMPARE(log.count(QStringLiteral("updates must be downloaded first")), 1);
}

// Runs the tests without a GUI but with an event loop, which the network replies and timers need.
QTEST_GUILESS_MAIN(tst_appupdate)
#include "tst_appupdate.moc"
