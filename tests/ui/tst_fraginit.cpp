// The start screen: its version rows and title, the busy box giving way to
// the start image, and the one-time offer to import the older database.
#include "app/hostapi.h"
#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "support/dialoganswerer.h"
#include "support/legacydbfixture.h"
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "ui/cst_busybox.h"
#include "ui/fragments/fraginit.h"
#include "ui/mainwindow.h"
#include "userdb/d_option.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

namespace {

// Option key that marks the import offer as made; once present, whatever its value (the row
// storing "0" included), startup asks no question, and after a question or a failed import it
// reads "1".
const QString k_prompted = QStringLiteral("var_legacy_import_prompted");
const QString k_title = QStringLiteral("Import Database");
const QString k_question = QStringLiteral("Import your data from Brivola or Corbinel App?");

// Creates the user-data folder first so that both the fixture and the raw QFile write in
// import_offer can create the file; the tests put the older database here and expect the offer to
// follow.
QString legacy_path()
{
    const QString folder = hostapi::get_dir_path(hostapi::dir_userdata);
    QDir().mkpath(folder);
    return folder + QStringLiteral("/userdata.sqlite");
}

// an older database with one account and `good` measurements, plus one
// measurement without a time and one with an unreadable time when `bad` is set
bool write_legacy(int good, bool bad)
{
    // An invalid fixture returns false, so each caller's QVERIFY stops the test before any dialog
    // is expected.
    legacydbfixture old(legacy_path());
    if (!old.isValid())
        return false;
    // The id returned for the account row is the foreign key of every measurement inserted below.
    const qint64 aid = old.insert(QStringLiteral("accounts"), legacydbfixture::account_row(QStringLiteral("Anna")));
    // The minute digit comes from i, so good = 2 gives 10:00:00 and 10:01:00, two distinct
    // readable times.
    for (int i = 0; i < good; ++i)
        old.insert(QStringLiteral("measurements"),
                   legacydbfixture::measurement_row(aid, QStringLiteral("2020-05-01T10:0%1:00").arg(i), QString()));
    if (bad) {
        // The row without a time has its timestamp set to a null QVariant and the other gets the
        // text "yesterday", so skipped_rows_reported can expect one of each in its report.
        QVariantMap no_time = legacydbfixture::measurement_row(aid, QString(), QString());
        no_time[QStringLiteral("timestamp")] = QVariant();
        old.insert(QStringLiteral("measurements"), no_time);
        old.insert(QStringLiteral("measurements"),
                   legacydbfixture::measurement_row(aid, QStringLiteral("yesterday"), QString()));
    }
    return true;
}

// a count from the user database file itself (-1 when it cannot be read)
int file_count(const QString& path, const QString& sql)
{
    // Stays -1 when the file does not open or the query returns no row, so a wait_until comparison
    // against a real count just fails and polls again.
    int n = -1;
    {
        // A named connection keeps this peek apart from any default connection, and read-only mode
        // stops the peek from writing to the file under test.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(sql, db);
            if (q.next())
                n = q.value(0).toInt();
        }
    }
    // The inner block has already destroyed the QSqlDatabase handle and query; removing a
    // connection while they still exist makes Qt warn that the connection is still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return n;
}

// qobject_cast yields null when the controller holds no fc_init fragment or it is not a fraginit,
// which callers check with QVERIFY.
fraginit* start_screen(const screenharness& h)
{
    return qobject_cast<fraginit*>(h.controller()->find(fc_init));
}

} // namespace

class tst_fraginit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void versions_and_title();
    void version_captions_data();
    void version_captions();
    void busy_box_then_image();
    void import_offer_data();
    void import_offer();
    void skipped_rows_reported();

private:
    // Installed application-wide in initTestCase; Qt keeps only a pointer to an installed
    // translator, so it lives as long as the test object.
    QTranslator m_english;
};

void tst_fraginit::initTestCase()
{
    // Loads "sw.en" from the ":/i18n" resource folder; a failed load ends the whole test case,
    // since every text comparison assumes the English texts.
    QVERIFY(m_english.load(QStringLiteral("sw.en"), QStringLiteral(":/i18n")));
    QCoreApplication::installTranslator(&m_english);
}

void tst_fraginit::versions_and_title()
{
    screenharness h;
    QVERIFY(h.ready());
    fraginit* s = start_screen(h);
    QVERIFY(s);
    QVERIFY(s->isVisible());
    // Level 0 puts the start screen at the top of navigation.
    QCOMPARE(s->nav_level(), short(0));
    QVERIFY(screenharness::find_label(QStringLiteral("Software version: "), s));
    QVERIFY(screenharness::find_label(QStringLiteral("Database version:"), s));
    QCOMPARE(s->software_version_label()->text(), QStringLiteral("1.3.38.0-macOS-BETA"));
    // Compared with the chemistry database proxy's live string and with a fixed string, so both
    // the wiring and the value are checked.
    QCOMPARE(s->database_version_label()->text(), CDB()->get_db_version_str());
    QCOMPARE(s->database_version_label()->text(), QStringLiteral("1.10.0.256"));
    QVERIFY(!s->titleBar()->isVisible());

    // the controller shows the title bar before onView: shown again, still none
    QVERIFY(h.show(fc_accounts));
    // Showing fc_init a second time runs the show path again, so the title bar must be hidden on
    // every view and not only on the first.
    QVERIFY(h.show(fc_init));
    QVERIFY(s->isVisible());
    QVERIFY(!s->titleBar()->isVisible());
}

void tst_fraginit::version_captions_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("English") << "Software version: ";
    QTest::newRow("Arabic") << QString::fromUtf8("\u0625\u0635\u062f\u0627\u0631 \u0627\u0644\u0628\u0631\u0646\u0627\u0645\u062c: ");
}

// Each version caption ends next to its value, whichever way its text runs.
void tst_fraginit::version_captions()
{
    // The label is looked up by its English text before setText replaces it, so each row's lookup
    // matches.
    QFETCH(QString, caption);
    screenharness h;
    QVERIFY(h.ready());
    fraginit* s = start_screen(h);
    QVERIFY(s);
    QLabel* label = screenharness::find_label(QStringLiteral("Software version: "), s);
    QVERIFY(label);
    label->setText(caption);
    QLabel* value = s->software_version_label();
    // Lets the layout adopt the new caption width before the widget is grabbed.
    QCoreApplication::processEvents();
    const QImage shot = s->grab().toImage();
    // The pixel at (1,1) inside the caption label is taken as the backdrop; ink is any pixel whose
    // gray level differs from it by more than 40.
    const QColor backdrop = shot.pixelColor(QPoint(label->mapTo(s, QPoint(1, 1))));
    // the outermost columns of a label's drawn text
    auto ink = [&](QLabel* l, bool rightmost) {
        const QRect r(l->mapTo(s, QPoint(0, 0)), l->size());
        int found = -1;
        // Columns are scanned left to right and the inner loop breaks on the first ink pixel of a
        // column; found keeps the first inked column when rightmost is false, and the last one
        // when it is true; -1 when nothing is inked.
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const QColor c = shot.pixelColor(x, y);
                if (qAbs(qGray(c.rgb()) - qGray(backdrop.rgb())) > 40) {
                    if (rightmost || found < 0)
                        found = x;
                    break;
                }
            }
        return found;
    };
    const int caption_end = ink(label, true);
    const int value_start = ink(value, false);
    QVERIFY(caption_end >= 0 && value_start >= 0);
    // Example: a caption ending at column 210 and a value starting at 218 leaves a gap of 8 and
    // passes; a gap of 25, or a value starting left of the caption's ink, fails.
    QVERIFY2(value_start > caption_end && value_start - caption_end <= 20,
             qPrintable(QStringLiteral("caption ends at %1, value starts at %2").arg(caption_end).arg(value_start)));
}

void tst_fraginit::busy_box_then_image()
{
    // init is called by hand so the busy box can be checked straight after it, before startup
    // unlocks the menu.
    screenharness h(false);
    QVERIFY(h.ready());
    h.window()->init();
    fraginit* s = start_screen(h);
    QVERIFY(s);
    QVERIFY(s->busy_box());
    QCOMPARE(h.controller()->get_current_fragclass(), fc_init);
    QVERIFY(!s->busy_box()->isHidden());
    QCOMPARE(s->busy_box()->text_label()->text(), QStringLiteral("Starting Application..."));
    QVERIFY(s->start_image()->isHidden());

    // Once the menu unlocks, the busy box must be deleted, not merely hidden: the pointer is null
    // and no cst_busybox child remains.
    QVERIFY(wait_until([&] { return !h.controller()->is_menu_locked(); }));
    QVERIFY(!s->busy_box());
    QVERIFY(s->findChildren<cst_busybox*>().isEmpty());
    QVERIFY(s->start_image()->isVisible());
    // the square's side: the smaller screen dimension less 128
    const int side = int(qMin(s->get_screen_sizeX(), s->get_screen_sizeY())) - 128;
    QVERIFY(side > 0);
    const QPixmap image = s->start_image()->pixmap(Qt::ReturnByValue);
    QVERIFY(!image.isNull());
    // Divides out the device pixel ratio so the comparison is in logical pixels; for a 1000×800
    // screen the side is 800 − 128 = 672, and a pixmap of 1344 px at ratio 2 still matches.
    const QSize logical = image.size() / image.devicePixelRatio();
    QCOMPARE(qMax(logical.width(), logical.height()), side);
}

void tst_fraginit::import_offer_data()
{
    QTest::addColumn<QString>("file");     // "none", "valid" or "damaged"
    QTest::addColumn<QString>("stored");   // the option before the start (empty: absent)
    QTest::addColumn<int>("answer");       // the question's answer (0: no question)
    QTest::addColumn<bool>("warning");     // the failure box follows
    QTest::addColumn<int>("accounts");     // accounts in the file afterwards
    QTest::addColumn<bool>("prompted");    // the option is 1 afterwards

    QTest::newRow("no file: no question, no option") << "none" << "" << 0 << false << 0 << false;
    QTest::newRow("yes imports") << "valid" << "" << int(QMessageBox::Yes) << false << 1 << true;
    QTest::newRow("no imports nothing") << "valid" << "" << int(QMessageBox::No) << false << 0 << true;
    QTest::newRow("damaged file warns") << "damaged" << "" << int(QMessageBox::Yes) << true << 0 << true;
    QTest::newRow("option present: no question") << "valid" << "0" << 0 << false << 0 << false;
}

void tst_fraginit::import_offer()
{
    QFETCH(QString, file);
    QFETCH(QString, stored);
    QFETCH(int, answer);
    QFETCH(bool, warning);
    QFETCH(int, accounts);
    QFETCH(bool, prompted);

    // The option row is seeded only for a non-empty stored value, so an empty column means the key
    // is absent at startup.
    udbcontainer content;
    if (!stored.isEmpty())
        content.mdl_options << udbrecords::option(k_prompted, stored);
    // The screens are built only later, so the older file below is in place before startup looks
    // for it.
    screenharness h(false, &content);
    QVERIFY(h.ready());
    if (file == QLatin1String("valid"))
        QVERIFY(write_legacy(2, false));
    else if (file == QLatin1String("damaged")) {
        QFile f(legacy_path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' are not a readable database, so the answer Yes leads to the failure
        // box.
        f.write(QByteArray(4096, 'x'));
    }

    // Answers are queued in the order the dialogs appear: the question's answer first, then Ok for
    // the failure box.
    dialoganswerer answerer;
    if (answer)
        answerer.message(QMessageBox::StandardButton(answer));
    if (warning)
        answerer.message(QMessageBox::Ok);
    // the menu is unlocked only after the offer, whatever its outcome
    QVERIFY(h.build_screens());
    QVERIFY(answerer.wait_answered());
    // Example: the damaged row expects 1 + 1 = 2 dialogs, and the no-file row expects 0.
    QCOMPARE(answerer.count(), (answer ? 1 : 0) + (warning ? 1 : 0));
    if (answer) {
        const dialoganswerer::seen q = answerer.history().first();
        QCOMPARE(q.title, k_title);
        QCOMPARE(q.text, k_question);
        QCOMPARE(q.buttons.size(), 2);
    }
    if (warning) {
        QCOMPARE(answerer.last().title, k_title);
        QVERIFY(answerer.last().text.startsWith(QStringLiteral("The older database could not be imported.")));
        // The fixed prefix is 38 characters, so at least 8 more must follow it.
        QVERIFY(answerer.last().text.size() > 45); // the cause follows
    }

    // This reads the proxy's value; the polling below checks that the same value reached the file.
    const QVariant option = UDB()->get_option(k_prompted, QVariant());
    if (prompted)
        QCOMPARE(option.toString(), QStringLiteral("1"));
    else
        QCOMPARE(option.toString(), stored);
    // what was queued reaches the file
    const QString expect_option = prompted ? QStringLiteral("1") : stored;
    const QString udb = h.udb_path();
    // With an empty expected option (the no-file row) the key must be absent, so the count is 0;
    // writes are queued, so this polls for up to 5000 ms.
    QVERIFY(wait_until(
        [&] {
            return file_count(udb, QStringLiteral("SELECT count(*) FROM options WHERE key = '%1' AND value = '%2'")
                                       .arg(k_prompted, expect_option))
                       == (expect_option.isEmpty() ? 0 : 1)
                   && file_count(udb, QStringLiteral("SELECT count(*) FROM accounts")) == accounts;
        },
        5000));
    // Only the Yes row imports, and write_legacy(2, false) made two measurements.
    if (accounts)
        QCOMPARE(file_count(udb, QStringLiteral("SELECT count(*) FROM measurements")), 2);

    // the next start with the same user database asks again only when no
    // question was asked yet and the file is there now
    if (file == QLatin1String("none")) {
        // Writing the file now gives the second check something to offer, and No is queued for
        // that one question.
        QVERIFY(write_legacy(1, false));
        answerer.message(QMessageBox::No);
    }
    // Waits for the user database proxy to be ready before the second check reads its option.
    QVERIFY(wait_until([] { return UDB()->state() == udbproxy::ups_ready; }));
    // A separate fraginit with null arguments runs only the offer check again; every other row has
    // the option set by now, so no question is added for them.
    fraginit again(nullptr, nullptr);
    again.last_frag_loaded();
    QVERIFY(answerer.wait_answered());
    QCOMPARE(answerer.count(), (answer ? 1 : 0) + (warning ? 1 : 0) + (file == QLatin1String("none") ? 1 : 0));
}

void tst_fraginit::skipped_rows_reported()
{
    screenharness h(false);
    QVERIFY(h.ready());
    // One readable measurement plus the two unreadable ones.
    QVERIFY(write_legacy(1, true));
    dialoganswerer answerer;
    answerer.message(QMessageBox::Yes);
    answerer.message(QMessageBox::Ok);
    QVERIFY(h.build_screens());
    QVERIFY(answerer.wait_answered());
    QCOMPARE(answerer.count(), 2);
    const dialoganswerer::seen info = answerer.last();
    QCOMPARE(info.title, k_title);
    // The total of 2 is the 1 row without a time plus the 1 row with an unreadable time.
    QCOMPARE(info.text, QStringLiteral("2 measurements of the older database were not imported:\n"
                                       "- without a time: 1\n"
                                       "- with a time that cannot be read: 1"));
    // the readable one is imported
    QVERIFY(wait_until([] { return UDB()->get_measurements(-1).size() == 1; }));
}

QTEST_MAIN(tst_fraginit)
#include "tst_fraginit.moc"
