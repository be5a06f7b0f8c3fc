// The save dialogs of the screens that write files: a name chosen without a
// type of the dialog's filter gets it (dots in dates and versions are part of
// the name), a name ending in one is kept as typed, and an
// existing file under the completed name is replaced only after the question.
#include "screentest.h"
#include "support/accountrecords.h"
#include "support/dialoganswerer.h"
#include "support/screenharness.h"
#include "support/urlrecorder.h"
#include "ui/fragments/fragaccounts.h"
#include "ui/fragments/fragmeasurements.h"
#include "ui/fragments/fragsetup.h"
#include "ui/cst_toolbutton.h"
#include "ui/fragmentcontroller.h"
#include "ui/savedialog.h"
#include "ui/views/accountlistitem.h"
#include "ui/views/measurelistitem.h"
#include "ui/views/settingsbox.h"
#include "userdb/q_account.h"
#include "userdb/udbcontainer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// one screen action that asks for a file, and the box that ends it when the
// file was written
struct save_action
{
    // Expected title of the file dialog and also of the replace question that follows it.
    QString caption;
    // Appended to the chosen path to get the written path for rows where the dialog must complete
    // the name.
    QString suffix;
    QByteArray signature; // first bytes of what it writes
    std::function<bool()> start; // false when the screen could not be brought to the action
    // Queues the answer for the box that closes a successful save: No for the two journals, Ok for
    // the XLSX export and the backup.
    std::function<void(dialoganswerer&)> answer_done;
};

// Returns at most n leading bytes, or an empty array when the file cannot be opened, so a missing
// file never matches a signature or the old content.
QByteArray head_of(const QString& path, int n)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

} // namespace

// with_suffix checks the naming rule as a plain function. screens drives real screens through one
// harness that is built once for all rows.
class tst_savedialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void with_suffix_data();
    void with_suffix();
    void screens_data();
    void screens();

private:
    save_action action(const QString& name);

    QTranslator m_english;
    // Owned here because the harness gets only a raw pointer to it, so it must outlive m_h.
    std::unique_ptr<udbcontainer> m_content;
    std::unique_ptr<screenharness> m_h;
};

// English is installed so that captions and the replace question can be compared with English
// text. Two accounts are added so that account id 1 exists for the account actions.
void tst_savedialog::initTestCase()
{
    screentest::quiet_debug();
    QVERIFY(screentest::install_english(m_english));
    m_content.reset(new udbcontainer);
    accountrecords::add_realistic(*m_content, 2);
    m_h.reset(new screenharness(true, m_content.get(), false));
    QVERIFY(m_h->ready());
}

void tst_savedialog::cleanupTestCase()
{
    // The harness goes first because it still points at m_content.
    m_h.reset();
    m_content.reset();
}

void tst_savedialog::with_suffix_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("expected");
    QTest::newRow("bare name") << "/d/journal-mueller" << "*.pdf" << "/d/journal-mueller.pdf";
    QTest::newRow("described filter") << "/d/tellamo-backup" << "SQLite Database (*.sqlite)"
                                      << "/d/tellamo-backup.sqlite";
    QTest::newRow("own suffix kept") << "/d/export-all.xlsx" << "*.xlsx" << "/d/export-all.xlsx";
    // A suffix the filter does not list counts as part of the name, so ".xls" stays and ".xlsx"
    // follows it.
    QTest::newRow("another suffix than the filter's") << "/d/export-all.xls" << "*.xlsx" << "/d/export-all.xls.xlsx";
    // The suffix is matched without regard to case, so ".PDF" satisfies "*.pdf".
    QTest::newRow("suffix of another case kept") << "/d/Journal.PDF" << "*.pdf" << "/d/Journal.PDF";
    // The dots of the date are not taken as a suffix because "2026" is not one of the filter's
    // suffixes.
    QTest::newRow("German date") << "/d/backup 16.12.2026" << "SQLite Database (*.sqlite)"
                                 << "/d/backup 16.12.2026.sqlite";
    QTest::newRow("version number") << "/d/pool v1.2" << "*.xlsx" << "/d/pool v1.2.xlsx";
    QTest::newRow("dated name ending in its suffix") << "/d/Bericht Müller 16.12.2026.pdf" << "*.pdf"
                                                     << "/d/Bericht Müller 16.12.2026.pdf";
    // Any pattern of the filter counts, not only the first.
    QTest::newRow("second suffix of the filter") << "/d/site.htm" << "HTML (*.html *.htm)" << "/d/site.htm";
    // Only the file name is examined, so ".2024" in the folder leaves "march" bare.
    QTest::newRow("dot in the folder only") << "/d/reports.2024/march" << "*.pdf" << "/d/reports.2024/march.pdf";
    // A trailing dot is not doubled: "march." becomes "march.pdf".
    QTest::newRow("trailing dot") << "/d/march." << "*.pdf" << "/d/march.pdf";
    // A cancelled dialog gives an empty name, and it stays empty rather than becoming ".pdf".
    QTest::newRow("cancelled") << "" << "*.pdf" << "";
    // "*" offers no suffix, so the name is returned unchanged.
    QTest::newRow("filter without a suffix") << "/d/notes" << "All files (*)" << "/d/notes";
}

void tst_savedialog::with_suffix()
{
    QFETCH(QString, chosen);
    QFETCH(QString, filter);
    QFETCH(QString, expected);
    QCOMPARE(savedialog::with_suffix(chosen, filter), expected);
}

// Any name other than the three checked here falls through to the database backup.
save_action tst_savedialog::action(const QString& name)
{
    fragmentcontroller* c = m_h->controller();
    const auto press_no = [](dialoganswerer& a) { a.message(QMessageBox::No); };
    const auto press_ok = [](dialoganswerer& a) { a.message(QMessageBox::Ok); };
    // Both actions start from the account list and differ only in the caption, the suffix, the
    // signature, the slot called and the closing answer.
    if (name == QLatin1String("account journal") || name == QLatin1String("xlsx export")) {
        const bool journal = name == QLatin1String("account journal");
        return {journal ? QStringLiteral("Report") : QStringLiteral("Export to XLSX"),
                journal ? QStringLiteral(".pdf") : QStringLiteral(".xlsx"),
                journal ? QByteArray("%PDF") : QByteArray("PK"),
                [this, c, journal] {
                    auto* s = qobject_cast<fragaccounts*>(c->find(fc_accounts));
                    // Waits up to 20 s for the list to fill. Returning false makes
                    // QVERIFY(a.start()) fail instead of pressing an empty screen.
                    if (!s || !m_h->show(fc_accounts) || !QTest::qWaitFor([s] { return s->filled(); }, 20000))
                        return false;
                    // Exactly one account is checked, so the action has a selection to report or
                    // export.
                    for (accountlistitem* r : s->rows())
                        r->set_checked(r->get_model()->get_account_id() == 1);
                    if (journal)
                        s->onReport();
                    else
                        s->onExport();
                    return true;
                },
                journal ? std::function<void(dialoganswerer&)>(press_no) : press_ok};
    }
    if (name == QLatin1String("measurement journal")) {
        return {QStringLiteral("Report"), QStringLiteral(".pdf"), QByteArray("%PDF"),
                [this, c] {
                    auto* s = qobject_cast<fragmeasurements*>(c->find(fc_measurements));
                    if (!s || !m_h->show(fc_measurements, 1)
                        || !QTest::qWaitFor([s] { return !s->building() && s->row_count() > 0; }, 20000))
                        return false;
                    for (int i = 0; i < s->row_count(); ++i)
                        s->row(i)->set_checked(true);
                    s->btreport();
                    return true;
                },
                press_no};
    }
    // The SQLite file header begins with "SQLite format 3".
    return {QStringLiteral("Create Database Backup"), QStringLiteral(".sqlite"), QByteArray("SQLite format 3"),
            [this, c] {
                auto* s = qobject_cast<fragsetup*>(c->find(fc_setup));
                if (!s || !m_h->show(fc_setup))
                    return false;
                // the body's scroller holds mouse presses back: pressed from the keyboard
                s->panel()->backup_button()->setFocus();
                QTest::keyClick(s->panel()->backup_button(), Qt::Key_Space);
                return true;
            },
            press_ok};
}

void tst_savedialog::screens_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("typed");   // the name given to the dialog
    QTest::addColumn<bool>("suffixed");   // the dialog's suffix is appended to it
    QTest::addColumn<QString>("existing"); // "", "replace" or "keep": a file under the completed name
    // The capital suffixes test that a typed suffix in another case is kept as typed.
    const QList<QPair<const char*, QString>> dialogs{{"account journal", ".PDF"},
                                                     {"xlsx export", ".XLSX"},
                                                     {"measurement journal", ".PDF"},
                                                     {"backup", ".SQLITE"}};
    for (const auto& [dialog, own_suffix] : dialogs) {
        QTest::addRow("%s, bare name", dialog) << dialog << "pool-mueller" << true << "";
        QTest::addRow("%s, dated name", dialog) << dialog << "pool-mueller 16.12.2026" << true << "";
        // The suffix is already present, so nothing is appended and the written path equals the
        // chosen one.
        QTest::addRow("%s, own suffix in capitals", dialog) << dialog << "pool-mueller" + own_suffix << false << "";
        QTest::addRow("%s, completed name exists, replaced", dialog) << dialog << "pool-mueller" << true << "replace";
        QTest::addRow("%s, completed name exists, kept", dialog) << dialog << "pool-mueller" << true << "keep";
    }
}

// All answers are queued before start() opens the first dialog, and they are consumed in the order
// queued.
void tst_savedialog::screens()
{
    QFETCH(QString, dialog);
    QFETCH(QString, typed);
    QFETCH(bool, suffixed);
    QFETCH(QString, existing);
    const save_action a = action(dialog);
    QTemporaryDir dir;
    const QString chosen = dir.filePath(typed);
    const QString written = suffixed ? chosen + a.suffix : chosen;
    const QByteArray old("an older file");
    // A file is placed at the completed name so that the dialog must ask before it writes.
    if (!existing.isEmpty()) {
        QFile f(written);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
    }

    urlrecorder urls;
    dialoganswerer answers;
    answers.file(chosen);
    // Nothing is written on this path, so no closing answer is queued.
    if (existing == QLatin1String("keep")) {
        // No: the dialog again, then cancelled
        answers.message(QMessageBox::No);
        answers.cancel_file();
    } else {
        if (existing == QLatin1String("replace")) {
            // No first: the dialog again, the same name, then Yes
            answers.message(QMessageBox::No);
            answers.file(chosen);
            answers.message(QMessageBox::Yes);
        }
        a.answer_done(answers);
    }
    // Runs after the answers are queued, because the action opens its dialog from inside start().
    QVERIFY(a.start());
    QVERIFY(answers.wait_answered(20000));
    const QList<dialoganswerer::seen> seen = answers.history();
    QCOMPARE(answers.unexpected(), 0);
    QCOMPARE(seen.first().kind, QStringLiteral("file"));
    QCOMPARE(seen.first().title, a.caption);

    // On a pre-existing file, the history runs: first file dialog, the question, then the file
    // dialog again.
    if (!existing.isEmpty()) {
        // asked before anything was written, in the dialog's name
        QCOMPARE(seen.at(1).kind, QStringLiteral("message"));
        QCOMPARE(seen.at(1).title, a.caption);
        QCOMPARE(seen.at(1).text, QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                      .arg(QFileInfo(written).fileName()));
        QCOMPARE(seen.at(2).kind, QStringLiteral("file"));
    }
    if (existing == QLatin1String("keep")) {
        // Exactly three entries mean that the second file dialog was cancelled and no closing box
        // followed. The 13-byte old content is read whole.
        QCOMPARE(seen.size(), 3);
        QCOMPARE(head_of(written, 100), old);
    } else {
        // In the replace rows this also shows that the old content was overwritten.
        QCOMPARE(head_of(written, a.signature.size()), a.signature);
        // the success box names the file as written
        if (dialog == QLatin1String("backup") || dialog == QLatin1String("xlsx export"))
            QVERIFY2(seen.last().text.endsWith(written), qPrintable(seen.last().text));
    }
    // nothing under any other name
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QFileInfo(written).fileName()});
}

// Expands to the test executable's main, which runs every slot of tst_savedialog.
QTEST_MAIN(tst_savedialog)
#include "tst_savedialog.moc"
