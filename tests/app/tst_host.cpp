// Host description, data folder, opening files and the log time stamps.
#include "app/hostapi.h"
#include "app/hostinfo.h"
#include "common/timestamp.h"
#include "support/logcapture.h"
#include "support/testhome.h"
#include "support/urlrecorder.h"

#include <QCoreApplication>
#include <QtTest>

// Checks how hostinfo maps processor and system names to numbers, which data folder hostapi gives,
// the URL open_pdf passes on, and the two time-stamp texts.
class tst_host : public QObject
{
    Q_OBJECT
private slots:
    void hostinfo_tables_data();
    void hostinfo_tables();
    void hostinfo_running_host();
    void dir_paths_data();
    void dir_paths();
    void open_pdf_data();
    void open_pdf();
    void time_texts_data();
    void time_texts();
};

void tst_host::hostinfo_tables_data()
{
    QTest::addColumn<QString>("cpu");
    QTest::addColumn<QString>("os");
    QTest::addColumn<int>("cpuisa");
    QTest::addColumn<int>("operatingsystem");
    QTest::addColumn<int>("criticals");
    QTest::newRow("x86_64 debian") << "x86_64" << "debian" << 2 << 2 << 0;
    QTest::newRow("x86_64 mac") << "x86_64" << "macos" << 2 << 3 << 0;
    QTest::newRow("arm64 ubuntu") << "arm64" << "ubuntu" << 5 << 2 << 0;
    QTest::newRow("sparcv9 windows") << "sparcv9" << "windows" << 11 << 4 << 0;
    // Names must match exactly: an unknown processor gives 0 and one warning, an unlisted
    // distribution gives 0 and one warning, and wrong case fails both lookups with two warnings,
    // while darwin gives 0 with no warning at all.
    QTest::newRow("darwin is 0 without a log") << "i386" << "darwin" << 1 << 0 << 0;
    QTest::newRow("unknown processor") << "riscv64" << "debian" << 0 << 2 << 1;
    QTest::newRow("other distribution") << "x86_64" << "fedora" << 2 << 0 << 1;
    QTest::newRow("case matters") << "X86_64" << "Debian" << 0 << 0 << 2;
}

void tst_host::hostinfo_tables()
{
    QFETCH(QString, cpu);
    QFETCH(QString, os);
    QFETCH(int, cpuisa);
    QFETCH(int, operatingsystem);
    QFETCH(int, criticals);
    // The capture collects the warnings the hostinfo constructor logs, so their number can be
    // compared with the row's criticals column.
    logcapture log(false);
    const hostinfo h(cpu, os);
    QCOMPARE(h.cpuisa, cpuisa);
    QCOMPARE(h.operatingsystem, operatingsystem);
    // These four fields do not depend on the names given: every row expects the same values.
    QCOMPARE(h.deploymethod, 3);
    QCOMPARE(h.deviceclass, 3);
    QCOMPARE(h.powertype, 2);
    QCOMPARE(h.screentype, 1);
    QCOMPARE(log.warnings().size(), criticals);
    // A failed processor lookup logs its own line exactly once, so the row's cpuisa of 0 and one
    // such line go together.
    QCOMPARE(log.count("hostinfo::load_cpuisa() failed"), cpuisa == 0 ? 1 : 0);
}

void tst_host::hostinfo_running_host()
{
    // this machine: a known processor; the desktop device class
    const hostinfo h;
    // The processor is checked only on x86_64 hosts, where the table gives 2; the device class and
    // the empty to_string are expected on any host.
    if (QSysInfo::currentCpuArchitecture() == "x86_64")
        QCOMPARE(h.cpuisa, 2);
    QCOMPARE(h.deviceclass, 3);
    QCOMPARE(h.to_string(), QString());
}

void tst_host::dir_paths_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("answers");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("3") << 3 << false;
    // Only kind 4 gives a path, the documents folder of the test home plus the application's
    // folder; every other kind, including an out-of-range 7, gives an empty string.
    QTest::newRow("4 user data") << 4 << true;
    QTest::newRow("7 unknown") << 7 << false;
}

void tst_host::dir_paths()
{
    QFETCH(int, kind);
    QFETCH(bool, answers);
    testhome home;
    const QString path = hostapi::get_dir_path(hostapi::ha_dir(kind));
    if (answers) {
        QCOMPARE(path, home.path() + "/Documents/Tellamo");
        QVERIFY(!QFileInfo::exists(path)); // not created here
    } else {
        QCOMPARE(path, QString());
    }
}

void tst_host::open_pdf_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "/tmp/a.pdf" << "/tmp/a.pdf";
    QTest::newRow("hash and blank") << "/home/u/a #1.pdf" << "/home/u/a #1.pdf";
    QTest::newRow("query and percent") << "/home/u/50% ?x.pdf" << "/home/u/50% ?x.pdf";
    // A NUL ends the path: only the text before it is expected in the recorded URL.
    QTest::newRow("cut at NUL") << QString("/tmp/r.pdf") + QChar(0) + "/etc/passwd" << "/tmp/r.pdf";
}

void tst_host::open_pdf()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    // rec.count() and rec.last() give the number of URLs recorded and the latest one; open_pdf
    // must produce exactly one.
    urlrecorder rec;
    hostapi::open_pdf(path);
    QCOMPARE(rec.count(), 1);
    // Both directions are compared: the URL must equal one built from the expected path, and
    // turning it back must give that path unchanged, so '#', '%' and '?' stay part of the file
    // name instead of being read as fragment, escape or query.
    QCOMPARE(rec.last(), QUrl::fromLocalFile(expected));
    QCOMPARE(rec.last().toLocalFile(), expected);
}

void tst_host::time_texts_data()
{
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("file");
    // At 09:05:07.042 the log form is "[09:05:07 042] " with a trailing blank and milliseconds
    // padded to three digits; the file form is day-month-year_hour-minute-second, every field two
    // digits except the year.
    QTest::newRow("morning") << QDateTime(QDate(2019, 12, 13), QTime(9, 5, 7, 42)) << "[09:05:07 042] "
                             << "13-12-2019_09-05-07";
    QTest::newRow("zero ms") << QDateTime(QDate(2020, 1, 2), QTime(23, 59, 0, 0)) << "[23:59:00 000] "
                             << "02-01-2020_23-59-00";
}

void tst_host::time_texts()
{
    QFETCH(QDateTime, at);
    QFETCH(QString, log);
    QFETCH(QString, file);
    QCOMPARE(timestamp(at), log);
    QCOMPARE(dtimestamp(at), file);
    // now: same shape
    QVERIFY(QRegularExpression("^\\[\\d\\d:\\d\\d:\\d\\d \\d{3}\\] $").match(timestamp()).hasMatch());
}

QTEST_MAIN(tst_host)
#include "tst_host.moc"
