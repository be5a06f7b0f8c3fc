// The rule every report writer follows for its target file: links, rights,
// full disks and the temporary files beside the target.
#include "reportfixture.h"

#include "model/model_exception.h"
#include "reports/exports.h"
#include "support/filesizelimit.h"
#include "support/otheruser.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

namespace {

QByteArray read_file(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool write_file(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class tst_reportfiles : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<reportenv> m_env;
    QList<q_account*> m_accounts;
    QList<q_measurement*> m_measurements;

    // runs the writer on path; the message of the kind-4 exception, or a null
    // text when it wrote
    QString write(const QString& writer, const QString& path)
    {
        try {
            if (writer == QLatin1String("pdf"))
                exports::save_pdf(QStringLiteral("<p>new report</p>"), path);
            else if (writer == QLatin1String("text"))
                exports::save_raw_text(QStringLiteral("new text"), path);
            else
                exports::export_XLSX(m_accounts, m_measurements, path);
        } catch (const model_exception<me_report_write>& e) {
            return e.message().isNull() ? QStringLiteral("") : e.message();
        }
        return QString();
    }
    // the first bytes of what each writer writes
    static QByteArray signature(const QString& writer)
    {
        return writer == QLatin1String("pdf") ? QByteArray("%PDF")
               : writer == QLatin1String("text") ? QByteArray("new text")
                                                : QByteArray("PK");
    }

private slots:
    void initTestCase()
    {
        m_env.reset(new reportenv());
        QVERIFY(m_env->ready());
        m_accounts << make_account(1, QStringLiteral("Anna"), QStringLiteral("Meier"));
        m_measurements << make_measurement(1, 1, 1583402400);
    }
    void cleanupTestCase()
    {
        qDeleteAll(m_accounts);
        qDeleteAll(m_measurements);
        m_env.reset();
    }

    void one_rule_for_every_writer_data();
    void one_rule_for_every_writer();
    void full_disk_gives_the_reason_data();
    void full_disk_gives_the_reason();
    void stale_temporary_files_data();
    void stale_temporary_files();
};

void tst_reportfiles::one_rule_for_every_writer_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("written");
    for (const char* writer : {"pdf", "text", "xlsx"}) {
        const QString w = QString::fromLatin1(writer);
        QTest::addRow("%s: plain file", writer) << w << "plain" << true;
        QTest::addRow("%s: read-only file", writer) << w << "read-only" << false;
        QTest::addRow("%s: link to a file", writer) << w << "link" << true;
        QTest::addRow("%s: link to a read-only file", writer) << w << "link read-only" << false;
        QTest::addRow("%s: dangling link", writer) << w << "dangling" << true;
        QTest::addRow("%s: folder", writer) << w << "folder" << false;
    }
}

// A target the user may write is written (through a link, to the file it
// names; the link stays); one the user may not write is refused with kind 4
// and stays as it was. Nothing is left beside it.
void tst_reportfiles::one_rule_for_every_writer()
{
    QFETCH(QString, writer);
    QFETCH(QString, setup);
    QFETCH(bool, written);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("report.out"));
    const QString real = dir.filePath(QStringLiteral("real.out"));
    const QString given = setup.contains(QLatin1String("link")) || setup == QLatin1String("dangling") ? target : real;
    if (setup == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(real));
    else if (setup != QLatin1String("dangling"))
        QVERIFY(write_file(real, "old content"));
    if (given == target)
        QVERIFY(QFile::link(QStringLiteral("real.out"), target));
    if (setup.contains(QLatin1String("read-only")))
        QVERIFY(QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadOther | QFileDevice::WriteOther
                                                  | QFileDevice::ExeOther));
    QString refused;
    {
        // as root the modes stop nobody: act as another user who may write the folder
        std::unique_ptr<otheruser> other;
        if (setup.contains(QLatin1String("read-only"))) {
            other = std::make_unique<otheruser>();
            QVERIFY2(other->isValid(), "cannot act as a user who does not own the file");
        }
        refused = write(writer, given);
    }
    QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QCOMPARE(refused.isNull(), written);
    if (written) {
        QVERIFY(read_file(real).startsWith(signature(writer)));
    } else {
        QVERIFY(!refused.isEmpty());
        if (setup != QLatin1String("folder"))
            QCOMPARE(read_file(real), QByteArray("old content"));
    }
    if (given == target)
        QVERIFY(QFileInfo(target).isSymLink());
    QStringList expected{QStringLiteral("real.out")};
    if (given == target)
        expected << QStringLiteral("report.out");
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
             expected);
}

void tst_reportfiles::full_disk_gives_the_reason_data()
{
    QTest::addColumn<QString>("writer");
    QTest::newRow("text") << "text";
    QTest::newRow("xlsx") << "xlsx";
    QTest::newRow("pdf") << "pdf";
}

// A write that runs out of room fails with kind 4 and keeps the old file; the
// text writer names the system's reason, the PDF writer the file and the reason.
void tst_reportfiles::full_disk_gives_the_reason()
{
    QFETCH(QString, writer);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.out"));
    QVERIFY(write_file(path, "old content"));
    QString refused;
    {
        filesizelimit cap(100);
        QVERIFY(cap.isValid());
        if (writer == QLatin1String("text")) {
            try {
                exports::save_raw_text(QString(5000, QLatin1Char('x')), path);
            } catch (const model_exception<me_report_write>& e) {
                refused = e.message();
            }
        } else {
            refused = write(writer, path);
        }
    }
    QVERIFY(!refused.isNull());
    const QString reason = QString::fromLocal8Bit(std::strerror(EFBIG));
    if (writer == QLatin1String("text"))
        QCOMPARE(refused, reason);
    if (writer == QLatin1String("pdf"))
        QCOMPARE(refused, QStringLiteral("The file %1 could not be written: %2").arg(path, reason));
    QCOMPARE(read_file(path), QByteArray("old content"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.out"});
}

void tst_reportfiles::stale_temporary_files_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("tag");
    QTest::newRow("pdf") << "pdf" << "report";
    QTest::newRow("text") << "text" << "report";
    QTest::newRow("xlsx") << "xlsx" << "xlsx";
}

// What a killed writer left beside its target goes the next time the same
// writer writes into that folder; files of running processes and of other
// writers stay.
void tst_reportfiles::stale_temporary_files()
{
    QFETCH(QString, writer);
    QFETCH(QString, tag);
    QTemporaryDir dir;
    const QString other_tag = tag == QLatin1String("xlsx") ? QStringLiteral("report") : QStringLiteral("xlsx");
    const QString dead = QStringLiteral("older.out.tellamo-%1-2147483646-k1ll3d.part").arg(tag);
    const QStringList kept = {QStringLiteral("older.out.tellamo-%1-1-runn1n.part").arg(tag),
                              QStringLiteral("older.out.tellamo-%1-2147483646-k1ll3d.part").arg(other_tag),
                              QStringLiteral("notes.part")};
    for (const QString& name : kept + QStringList{dead})
        QVERIFY(write_file(dir.filePath(name), "left over"));
    QVERIFY(write(writer, dir.filePath(QStringLiteral("new.out"))).isNull());
    QStringList expected = kept + QStringList{QStringLiteral("new.out")};
    expected.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
}

QTEST_MAIN(tst_reportfiles)
#include "tst_reportfiles.moc"
