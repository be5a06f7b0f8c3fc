// The settings screen and its panel: language and operator name, and the
// backup, restore and reset of the user database, on the real user-database
// worker in a temporary HOME with every box and file dialog answered.
#include "screentest.h"

#include "app/zarp.h"
#include "support/dialoganswerer.h"
#include "support/legacydbfixture.h"
#include "support/screenharness.h"
#include "support/syncrecords.h"
#include "support/udbworkerfixture.h"
#include "ui/cst_combobox.h"
#include "ui/cst_lineedit.h"
#include "ui/cst_toolbutton.h"
#include "ui/design.h"
#include "ui/fragments/fragsetup.h"
#include "ui/views/settingsbox.h"
#include "userdb/d_cloudshare.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Option keys as they sit in the options table of udb.sqlite. The tests read them back with the
// sqlite3 tool instead of through the proxy, so they see only what reached the file.
const QString k_name = QStringLiteral("var_operator_user_name");
const QString k_language = QStringLiteral("var_application_language");
const QString k_location = QStringLiteral("var_last_import_location");

// the sqlite3 command-line tool's answer to one statement on the file
QString sqlite3(const QString& path, const QString& statement)
{
    // A separate process reads the file on disk, so it sees only what the worker has committed,
    // never values still held in memory.
    QProcess p;
    // waits out the worker's commits instead of failing on the lock
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), QStringLiteral("-cmd"), QStringLiteral(".timeout 5000"),
                                        path, statement});
    // A timeout or a non-zero exit becomes a string that starts with "<sqlite3 failed:" and
    // carries stderr. It never equals an expected value, so the comparison that uses it fails and
    // prints the cause.
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return QStringLiteral("<sqlite3 failed: %1>").arg(QString::fromLocal8Bit(p.readAllStandardError()));
    // The output is trimmed so that a single value compares without its newline. Results with
    // several rows keep their inner newlines, so two surnames come back as "Berg\nDahl".
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Returns the value column for the key. When no row matches, sqlite3 prints nothing and the result
// is an empty string, which is how the tests check that an option was never written.
QString stored_option(const QString& path, const QString& key)
{
    return sqlite3(path, QStringLiteral("SELECT value FROM options WHERE key = '%1'").arg(key));
}

// the row counts of the four user-data tables, "accounts measurements wtp shares"
QString user_rows(const QString& path)
{
    // The query yields one row with the counts joined by spaces through SQL's || operator. The
    // user_data() content gives "2 1 1 1" and an emptied database gives "0 0 0 0". If any of the
    // four tables is missing, the statement fails and the failure string comes back instead.
    return sqlite3(path, QStringLiteral("SELECT (SELECT count(*) FROM accounts) || ' ' || (SELECT count(*) FROM "
                                        "measurements) || ' ' || (SELECT count(*) FROM wtp) || ' ' || "
                                        "(SELECT count(*) FROM cloudshares)"));
}

// two accounts, a measurement, a product, a share and an option of its own
udbcontainer* user_data()
{
    // The caller owns the container. The tests delete it as soon as setup_rig is built and still
    // find its rows in the file afterwards.
    auto* c = new udbcontainer;
    // The two surnames, Berg and Dahl, are what restore() reads back from the accounts table in
    // sorted order.
    c->mdl_accounts << udbrecords::account(1, 1, QStringLiteral("Anna"), QStringLiteral("Berg"))
                    << udbrecords::account(2, 1, QStringLiteral("Carl"), QStringLiteral("Dahl"));
    c->mdl_measurements << udbrecords::measurement(1, 1, 1);
    c->mdl_wtps << syncrecords::wtp(1, 1, 0);
    auto* share = new d_cloudshare;
    share->set(QStringLiteral("username"), QStringLiteral("pool@example.org"));
    share->set(QStringLiteral("sharetype"), 1);
    share->set(QStringLiteral("access_level"), 1);
    c->mdl_cloudshares << share;
    // This option lies outside the settings panel. It shows that a backup carries such options and
    // that a reset keeps them.
    c->mdl_options << udbrecords::option(QStringLiteral("var_keep_me"), QStringLiteral("kept"));
    return c;
}

// Every screen created, the settings screen shown, end requests recorded.
struct setup_rig
{
    // By default content is nullptr, which gives an empty user database. The ready flag stays
    // false if any start step fails, and every test checks it first, so a slow start fails the
    // test instead of racing it.
    explicit setup_rig(udbcontainer* content = nullptr)
        : h(true, content, false)
    {
        // Exit requests are recorded in exits instead of ending the test process. The restart
        // paths (restore, reset, and a language change answered Yes) are then checked by the codes
        // they pass.
        zarp::set_exit_hook([this](int code) { exits << code; });
        // The Documents folder may not exist in the temporary HOME. It is created here because the
        // backup and restore file dialogs are expected to start there, and the tests compare its
        // absolute path.
        QDir().mkpath(documents());
        // the panel stores the default operator name when it is built; the
        // proxy takes no write between handing a batch over and its commit, so
        // the tests begin once that is done
        ready = h.ready() && h.show(fc_setup) && committed(k_name, QStringLiteral("Tellamo User"))
                && wait_until([] { return UDB()->state() == udbproxy::ups_ready; });
    }
    // The hook is cleared so that no later rig or test writes into the list of this destroyed
    // object.
    ~setup_rig() { zarp::set_exit_hook({}); }

    // The screen is looked up in the controller on every call instead of being cached. Comparing
    // two lookups can then show that the same panel object survived.
    fragsetup* screen() const { return qobject_cast<fragsetup*>(h.controller()->find(fc_setup)); }
    settingsbox* panel() const { return screen()->panel(); }
    // QStandardPaths resolves this inside the temporary HOME, so the tests never touch the real
    // Documents folder.
    static QString documents() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }
    // waits until udb.sqlite holds the option with this value
    bool committed(const QString& key, const QString& value) const
    {
        // Polls for up to 15 seconds, starting a fresh sqlite3 process on each try, because the
        // worker commits on its own schedule.
        return wait_until([&] { return stored_option(h.udb_path(), key) == value; }, 15000);
    }
    // The body's scroller holds mouse presses back to tell drags from clicks;
    // the button is pressed from the keyboard, which releases it as a click does.
    static void press(cst_toolbutton* b)
    {
        // Focus comes first because the key click goes to the focused widget. Space then presses
        // and releases the button, which emits its click.
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
    }

    screenharness h;
    // Answers are queued before the press that opens the boxes, in the order the boxes appear.
    // history() then keeps the kind, title, text and buttons of each one.
    dialoganswerer answers;
    QList<int> exits;
    bool ready = false;
};

} // namespace

// Each test builds its own rig, so each test, and each row of a data-driven test, starts from a
// fresh temporary database.
class tst_fragsetup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void first_showing();
    void screen_keeps_the_panel_as_it_is();
    void edits_enable_save_data();
    void edits_enable_save();
    void name_field_limits();
    void save_name_data();
    void save_name();
    void language_change_data();
    void language_change();
    void stored_language_outside_the_list();
    void backup_data();
    void backup();
    void restore_data();
    void restore();
    void reset_data();
    void reset();
    void screenshot();

private:
    // The translator is a member so it stays installed for the whole run. The expected texts below
    // are its English strings.
    QTranslator m_english;
};

void tst_fragsetup::initTestCase()
{
    screentest::quiet_debug();
    // Every text comparison depends on this. A failure in initTestCase makes QtTest skip the
    // remaining tests.
    QVERIFY(screentest::install_english(m_english));
}

void tst_fragsetup::first_showing()
{
    setup_rig rig;
    QVERIFY(rig.ready);
    fragsetup* s = rig.screen();
    QCOMPARE(s->titleLabel()->text(), QStringLiteral("Settings"));
    QCOMPARE(s->nav_level(), short(2));
    // the panel at the top of the body, a stretch below it
    auto* body = qobject_cast<QVBoxLayout*>(s->getBody()->layout());
    QVERIFY(body);
    // The first layout item must be the panel widget itself, so the panel is not wrapped in
    // another widget.
    QCOMPARE(body->itemAt(0)->widget(), static_cast<QWidget*>(rig.panel()));
    QVERIFY(body->itemAt(1)->spacerItem());

    cst_combobox* list = rig.panel()->language_list();
    // The list holds 26 languages with ids 1 to 26 in order, so row i carries id i+1. For example,
    // row 0 is id 1, "English (en)", and row 25 is id 26, "Thai (th)".
    QCOMPARE(list->count(), 26);
    for (int i = 0; i < 26; ++i) {
        const int id = i + 1;
        const QString code = ucontroller::get_language_code(id);
        QCOMPARE(list->itemText(i), ucontroller::get_language_name(id) + " (" + code + ")");
        QCOMPARE(list->itemData(i).toInt(), id);
        const QString flag = ":/flags/flags/" + code + ".png";
        // a language without a flag among the resources is listed without an icon
        QCOMPARE(list->itemIcon(i).isNull(), !QFile::exists(flag));
        if (QFile::exists(flag))
            QCOMPARE(list->itemIcon(i).pixmap(16, 11).toImage(), QIcon(flag).pixmap(16, 11).toImage());
    }
    QCOMPARE(list->itemText(0), QStringLiteral("English (en)"));
    QCOMPARE(list->itemText(25), QStringLiteral("Thai (th)"));
    // With no language option stored, English (id 1) is the current entry.
    QCOMPARE(list->currentText(), QStringLiteral("English (en)"));

    QCOMPARE(rig.panel()->name_field()->text(), QStringLiteral("Tellamo User"));
    QVERIFY(rig.committed(k_name, QStringLiteral("Tellamo User")));
    // Save starts disabled: neither building the panel nor storing the default name counts as an
    // edit.
    QVERIFY(!rig.panel()->save_button()->isEnabled());

    // Each label is searched for by its exact text under the screen. QVERIFY2 names the text that
    // was not found.
    for (const char* text : {"Profile Settings", "Application Language", "Operator Name", "Database Setup",
                             "Database Export", "Database Import", "Database Reset"})
        QVERIFY2(screenharness::find_label(QString::fromLatin1(text), s), text);
    QCOMPARE(rig.panel()->save_button()->text(), QStringLiteral("Save"));
    // The name save button and the backup button share the text "Save". The tests tell them apart
    // by their accessors, never by the label.
    QCOMPARE(rig.panel()->backup_button()->text(), QStringLiteral("Save"));
    QCOMPARE(rig.panel()->restore_button()->text(), QStringLiteral("Restore"));
    QCOMPARE(rig.panel()->reset_button()->text(), QStringLiteral("Reset"));
    const QString red = design::argb(design::color_button_bg_red);
    // Only the reset button carries the red background colour; the restore button is checked not
    // to carry it.
    QVERIFY(rig.panel()->reset_button()->styleSheet().contains(red));
    QVERIFY(!rig.panel()->restore_button()->styleSheet().contains(red));
    for (cst_toolbutton* b : {rig.panel()->save_button(), rig.panel()->backup_button(),
                              rig.panel()->restore_button(), rig.panel()->reset_button()})
        QVERIFY(!b->icon().isNull());
    // building the panel never stores the dialogs' start folder
    QCOMPARE(stored_option(rig.h.udb_path(), k_location), QString());
}

void tst_fragsetup::screen_keeps_the_panel_as_it_is()
{
    setup_rig rig;
    QVERIFY(rig.ready);
    settingsbox* panel = rig.panel();
    // an edit not yet saved survives database changes, showing and hiding
    panel->language_list()->setCurrentIndex(3);
    panel->name_field()->setText(QStringLiteral("Unsaved"));
    for (int mask : {0, 1, 2, 31})
        emit UDB()->database_updated(mask);
    // onView is called directly, with a null and a non-null source, and the harness also switches
    // to another screen and back. None of these paths may rebuild the panel or reload the stored
    // values.
    rig.screen()->onView(0, nullptr);
    rig.screen()->onView(7, rig.screen());
    QVERIFY(rig.h.show(fc_support));
    emit UDB()->database_updated(31);
    QVERIFY(rig.h.show(fc_setup));
    QCOMPARE(rig.panel(), panel);
    QCOMPARE(panel->language_list()->currentIndex(), 3);
    QCOMPARE(panel->name_field()->text(), QStringLiteral("Unsaved"));
    // An enabled Save shows that the panel still treats its contents as an unsaved edit.
    QVERIFY(panel->save_button()->isEnabled());
}

void tst_fragsetup::edits_enable_save_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("typing") << "typing";
    QTest::newRow("language") << "language";
    QTest::newRow("escape") << "escape";
}

void tst_fragsetup::edits_enable_save()
{
    QFETCH(QString, edit);
    setup_rig rig;
    QVERIFY(rig.ready);
    settingsbox* panel = rig.panel();
    QVERIFY(!panel->save_button()->isEnabled());
    // Three kinds of edit: typing one character, choosing language index 9, or pressing Escape in
    // the name field.
    if (edit == QLatin1String("typing"))
        QTest::keyClicks(panel->name_field(), QStringLiteral("x"));
    else if (edit == QLatin1String("language"))
        panel->language_list()->setCurrentIndex(9);
    else
        QTest::keyClick(panel->name_field(), Qt::Key_Escape);
    QVERIFY(panel->save_button()->isEnabled());
    // Escape clears the field. That counts as an edit even though nothing was typed.
    if (edit == QLatin1String("escape"))
        QCOMPARE(panel->name_field()->text(), QString());
}

void tst_fragsetup::name_field_limits()
{
    setup_rig rig;
    QVERIFY(rig.ready);
    cst_lineedit* field = rig.panel()->name_field();
    field->clear();
    // Forty characters are typed one by one and only the first 32 remain, so the field refuses
    // input beyond 32.
    QTest::keyClicks(field, QString(40, QLatin1Char('a')));
    QCOMPARE(field->text(), QString(32, QLatin1Char('a')));
}

void tst_fragsetup::save_name_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("refused");
    // Leading and trailing spaces are trimmed before storing. A name made only of spaces, or an
    // empty one, is refused with a box, and the stored default is shown again.
    QTest::newRow("trimmed") << "  Jana Novak  " << "Jana Novak" << "Jana Novak" << false;
    QTest::newRow("blank") << "   " << "Tellamo User" << "Tellamo User" << true;
    QTest::newRow("empty") << "" << "Tellamo User" << "Tellamo User" << true;
}

void tst_fragsetup::save_name()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    QFETCH(bool, refused);
    setup_rig rig;
    QVERIFY(rig.ready);
    settingsbox* panel = rig.panel();
    // The default has to be in the file before the edit. Otherwise the final committed() check
    // could not show that a refused save left it in place.
    QVERIFY(rig.committed(k_name, QStringLiteral("Tellamo User")));
    panel->name_field()->setText(typed);
    if (refused) {
        // a refused save puts the stored language back as well
        panel->language_list()->setCurrentIndex(1);
        // Only a refused save shows a box. A trimmed save shows none, which count() == 0 checks.
        rig.answers.message(QMessageBox::Ok);
    }
    rig.press(panel->save_button());
    QVERIFY(rig.answers.wait_answered());
    if (refused) {
        QCOMPARE(rig.answers.count(), 1);
        QCOMPARE(rig.answers.last().title, QStringLiteral("Input error"));
        QCOMPARE(rig.answers.last().text, QStringLiteral("Operator Name must not be empty."));
        QCOMPARE(panel->language_list()->currentIndex(), 0);
        QCOMPARE(UDB()->get_application_language(), 1);
    } else {
        QCOMPARE(rig.answers.count(), 0);
    }
    QCOMPARE(panel->name_field()->text(), shown);
    QCOMPARE(UDB()->get_operator_name(), stored);
    // Save is disabled after both outcomes, so a refused save also ends the edit.
    QVERIFY(!panel->save_button()->isEnabled());
    QVERIFY(rig.committed(k_name, stored));
    // No outcome of saving a name requests an exit.
    QVERIFY(rig.exits.isEmpty());
}

void tst_fragsetup::language_change_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("answer"); // 0: no question expected
    // Index 0 is the language already stored, so no question is asked. Index 1 stores id 2 and
    // index 25 stores id 26.
    QTest::newRow("same language") << 0 << 0;
    QTest::newRow("German, later") << 1 << int(QMessageBox::No);
    QTest::newRow("Thai, restart now") << 25 << int(QMessageBox::Yes);
}

void tst_fragsetup::language_change()
{
    QFETCH(int, index);
    QFETCH(int, answer);
    setup_rig rig;
    QVERIFY(rig.ready);
    settingsbox* panel = rig.panel();
    panel->language_list()->setCurrentIndex(index);
    // " 2" is appended to the name so that Save always has something to store, even when the
    // language stays the same. committed() later finds the default name with " 2" in the file.
    QTest::keyClicks(panel->name_field(), QStringLiteral(" 2"));
    // An answer of 0 queues nothing, because no restart question is expected.
    if (answer)
        rig.answers.message(QMessageBox::StandardButton(answer));
    rig.press(panel->save_button());
    QVERIFY(rig.answers.wait_answered());
    QCOMPARE(rig.answers.count(), answer ? 1 : 0);
    if (answer) {
        const dialoganswerer::seen& q = rig.answers.last();
        QCOMPARE(q.title, QStringLiteral("Restart required"));
        QCOMPARE(q.text, QStringLiteral("The application must be restarted for the changes to take effect. Restart now?"));
    }
    // stored before the question, whatever the answer
    QCOMPARE(UDB()->get_application_language(), index + 1);
    // Only Yes requests an exit, with code 0; after No the application keeps running.
    QCOMPARE(rig.exits, answer == QMessageBox::Yes ? QList<int>{0} : QList<int>{});
    QVERIFY(!panel->save_button()->isEnabled());
    QVERIFY(rig.committed(k_name, QStringLiteral("Tellamo User 2")));
    // The file is checked for the language option only when the language changed. For index 0 the
    // test makes no claim about that row.
    if (index)
        QVERIFY(rig.committed(k_language, QString::number(index + 1)));
}

void tst_fragsetup::stored_language_outside_the_list()
{
    udbcontainer content;
    // 30 lies beyond the 26 ids in the list. The panel shows English, and that fallback selection
    // does not count as an edit.
    content.mdl_options << udbrecords::option(k_language, 30);
    setup_rig rig(&content);
    QVERIFY(rig.ready);
    QCOMPARE(rig.panel()->language_list()->currentText(), QStringLiteral("English (en)"));
    QVERIFY(!rig.panel()->save_button()->isEnabled());
}

void tst_fragsetup::backup_data()
{
    QTest::addColumn<bool>("location"); // the option names the start folder
    QTest::addColumn<QString>("target");
    QTest::newRow("cancelled") << false << "cancel";
    QTest::newRow("Documents folder") << false << "file";
    QTest::newRow("stored folder") << true << "file";
    // The chosen path is the temporary folder itself, which cannot be written as a backup file.
    QTest::newRow("target is a folder") << false << "folder";
}

void tst_fragsetup::backup()
{
    QFETCH(bool, location);
    QFETCH(QString, target);
    // QTemporaryDir removes itself when the test ends. It holds the backup target and, in the
    // stored-folder row, is also the start folder.
    QTemporaryDir out;
    udbcontainer* content = user_data();
    if (location)
        content->mdl_options << udbrecords::option(k_location, out.path());
    setup_rig rig(content);
    delete content;
    QVERIFY(rig.ready);
    // The expected start folder is the stored one when it is present, and Documents otherwise.
    const QString start = location ? out.path() : setup_rig::documents();
    const QString path = target == QLatin1String("folder") ? out.path() : out.filePath("backup.sqlite");
    // a change made just before the backup is in it
    UDB()->set_option(QStringLiteral("var_just_before"), QStringLiteral("yes"));

    if (target == QLatin1String("cancel")) {
        // The file dialog is answered as cancelled. No Ok is queued because no result box follows.
        rig.answers.cancel_file();
    } else {
        rig.answers.file(path);
        rig.answers.message(QMessageBox::Ok);
    }
    rig.press(rig.panel()->backup_button());
    QVERIFY(rig.answers.wait_answered());
    const QList<dialoganswerer::seen> seen = rig.answers.history();
    // The file dialog is always the first thing seen, and its recorded text is the folder it
    // opened in.
    QCOMPARE(seen.first().kind, QStringLiteral("file"));
    QCOMPARE(seen.first().title, QStringLiteral("Create Database Backup"));
    QCOMPARE(seen.first().text, QDir(start).absolutePath());
    if (target == QLatin1String("cancel")) {
        QCOMPARE(seen.size(), 1);
        // A cancelled backup leaves no file in the target folder.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());
    } else if (target == QLatin1String("file")) {
        QCOMPARE(seen.last().title, QStringLiteral("Create Database Backup"));
        QCOMPARE(seen.last().text, "Database backup saved to: \n" + path);
        // The copy is read directly with sqlite3 and holds the fixture's rows: 2 accounts and 1
        // row in each other table.
        QCOMPARE(user_rows(path), QStringLiteral("2 1 1 1"));
        QCOMPARE(stored_option(path, QStringLiteral("var_just_before")), QStringLiteral("yes"));
        QCOMPARE(stored_option(path, QStringLiteral("var_keep_me")), QStringLiteral("kept"));
    } else {
        // When the target is a folder, the result box reports the failure.
        QCOMPARE(seen.last().text, QStringLiteral("Database backup failed! Make sure you have enough disc space "
                                                  "available and have the required permissions to write at the "
                                                  "target location."));
    }
    QVERIFY(rig.exits.isEmpty());
    // the dialogs only read the start folder
    QCOMPARE(stored_option(rig.h.udb_path(), k_location), location ? out.path() : QString());
}

void tst_fragsetup::restore_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("cancelled") << "cancel";
    QTest::newRow("text file") << "text";
    // An older-generation database is made with legacydbfixture.
    QTest::newRow("older generation") << "older";
    QTest::newRow("backup") << "backup";
}

void tst_fragsetup::restore()
{
    QFETCH(QString, file);
    QTemporaryDir out;
    udbcontainer* content = user_data();
    setup_rig rig(content);
    delete content;
    QVERIFY(rig.ready);
    const QString path = out.filePath("chosen.sqlite");
    // The chosen file is plain text that only carries a .sqlite name.
    if (file == QLatin1String("text")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("accounts;measurements\n1;2\n");
    } else if (file == QLatin1String("older")) {
        legacydbfixture older(path);
        QVERIFY(older.isValid());
        // The older file gets an account so that it is not empty.
        QVERIFY(older.insert(QStringLiteral("accounts"), legacydbfixture::account_row(QStringLiteral("Old"))) >= 0);
        older.close();
    } else if (file == QLatin1String("backup")) {
        // a backup of the two accounts, then the database emptied
        UDB()->export_sqlite_backup(path);
        // The reset empties all four tables before the restore, which the next line confirms.
        UDB()->reset_database();
        QCOMPARE(user_rows(rig.h.udb_path()), QStringLiteral("0 0 0 0"));
    }
    // Surnames are taken in sorted order, one per line, before the restore. The failing rows can
    // then show that nothing changed.
    const QString before = sqlite3(rig.h.udb_path(), QStringLiteral("SELECT surname FROM accounts ORDER BY 1"));

    // The warning box gets Ok, then the file dialog gets its answer, then the result box gets Ok
    // when a file is chosen.
    rig.answers.message(QMessageBox::Ok);
    if (file == QLatin1String("cancel")) {
        rig.answers.cancel_file();
    } else {
        rig.answers.file(path);
        rig.answers.message(QMessageBox::Ok);
    }
    rig.press(rig.panel()->restore_button());
    QVERIFY(rig.answers.wait_answered());
    const QList<dialoganswerer::seen> seen = rig.answers.history();
    QCOMPARE(seen.at(0).title, QStringLiteral("Restore Database Backup"));
    QCOMPARE(seen.at(0).text, QStringLiteral("This operation will overwrite your current database and replace it "
                                             "with your backup file!"));
    QCOMPARE(seen.at(1).kind, QStringLiteral("file"));
    QCOMPARE(seen.at(1).title, QStringLiteral("Restore Database Backup"));
    // The restore dialog starts in Documents, because this test stores no folder option.
    QCOMPARE(seen.at(1).text, QDir(setup_rig::documents()).absolutePath());
    if (file == QLatin1String("backup")) {
        QCOMPARE(seen.last().title, QStringLiteral("Restore Database Backup"));
        QCOMPARE(seen.last().text, QStringLiteral("Database successfully restored. The application will now restart."));
        // A successful restore requests an exit with code 0. The file then holds the backed-up
        // accounts, Berg and Dahl, again.
        QCOMPARE(rig.exits, QList<int>{0});
        QCOMPARE(sqlite3(rig.h.udb_path(), QStringLiteral("SELECT surname FROM accounts ORDER BY 1")),
                 QStringLiteral("Berg\nDahl"));
        QCOMPARE(user_rows(rig.h.udb_path()), QStringLiteral("2 1 1 1"));
        // The return keeps the unchanged-data checks below for the rows that do not restore.
        return;
    }
    if (file == QLatin1String("cancel")) {
        // A cancel shows only the warning and the file dialog.
        QCOMPARE(seen.size(), 2);
    } else {
        QCOMPARE(seen.last().title, QStringLiteral("Import failed"));
        QCOMPARE(seen.last().text,
                 QStringLiteral("Database import failed. Make sure the database was created from a Tellamo backup!"));
    }
    QVERIFY(rig.exits.isEmpty());
    QCOMPARE(sqlite3(rig.h.udb_path(), QStringLiteral("SELECT surname FROM accounts ORDER BY 1")), before);
    QCOMPARE(user_rows(rig.h.udb_path()), QStringLiteral("2 1 1 1"));
    // After a failed import the file is as before, and the proxy still accepts writes.
    QVERIFY(UDB()->writeable());
}

void tst_fragsetup::reset_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("fails");
    QTest::newRow("no") << int(QMessageBox::No) << false;
    QTest::newRow("yes") << int(QMessageBox::Yes) << false;
    QTest::newRow("yes, reset fails") << int(QMessageBox::Yes) << true;
}

void tst_fragsetup::reset()
{
    QFETCH(int, answer);
    QFETCH(bool, fails);
    udbcontainer* content = user_data();
    setup_rig rig(content);
    delete content;
    QVERIFY(rig.ready);
    const QString udb = rig.h.udb_path();
    QCOMPARE(user_rows(udb), QStringLiteral("2 1 1 1"));
    if (fails) {
        // a table taken away under the worker: the reset cannot delete from it
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {QStringLiteral("-cmd"), QStringLiteral(".timeout 5000"), udb,
                                            QStringLiteral("DROP TABLE cloudshares")});
        QVERIFY(p.waitForFinished(10000) && p.exitCode() == 0);
    }
    // The question gets this row's answer. An Ok for the result box is queued only after Yes.
    rig.answers.message(QMessageBox::StandardButton(answer));
    if (answer == QMessageBox::Yes)
        rig.answers.message(QMessageBox::Ok);
    rig.press(rig.panel()->reset_button());
    QVERIFY(rig.answers.wait_answered());
    const QList<dialoganswerer::seen> seen = rig.answers.history();
    QCOMPARE(seen.first().title, QStringLiteral("Reset Database"));
    QCOMPARE(seen.first().buttons.size(), 2);
    // The question has two buttons, and its text contains "not affected", in line with var_keep_me
    // surviving below.
    QVERIFY(seen.first().text.contains(QStringLiteral("not affected")));
    if (answer == QMessageBox::No) {
        QCOMPARE(seen.size(), 1);
        QCOMPARE(user_rows(udb), QStringLiteral("2 1 1 1"));
        QVERIFY(rig.exits.isEmpty());
        return;
    }
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.last().title, QStringLiteral("Reset Database"));
    // After Yes an exit with code 0 is requested, whether the reset succeeded or failed.
    QCOMPARE(rig.exits, QList<int>{0});
    QCOMPARE(stored_option(udb, QStringLiteral("var_keep_me")), QStringLiteral("kept"));
    if (fails) {
        // The failure text starts with a fixed prefix and names the dropped table.
        QVERIFY(seen.last().text.startsWith(QStringLiteral("The database could not be reset: ")));
        QVERIFY(seen.last().text.contains(QStringLiteral("cloudshares")));
        // rolled back: every record is still there
        QCOMPARE(sqlite3(udb, QStringLiteral("SELECT count(*) FROM accounts")), QStringLiteral("2"));
        QCOMPARE(sqlite3(udb, QStringLiteral("SELECT count(*) FROM wtp")), QStringLiteral("1"));
        QCOMPARE(UDB()->get_accounts().size(), 2);
    } else {
        QCOMPARE(seen.last().text, QStringLiteral("Database has been reset. Please restart the application."));
        // A successful reset empties all four tables.
        QCOMPARE(user_rows(udb), QStringLiteral("0 0 0 0"));
    }
}

void tst_fragsetup::screenshot()
{
    setup_rig rig;
    QVERIFY(rig.ready);
    // German (index 1) and a sample name are left unsaved for the picture.
    rig.panel()->language_list()->setCurrentIndex(1);
    rig.panel()->name_field()->setText(QStringLiteral("Jana Novak"));
    screentest::shoot(rig.h, QStringLiteral("settings_german"));
    // The view is scrolled to the bottom so a second picture shows the lower part of the panel.
    rig.screen()->getScrollArea()->verticalScrollBar()->setValue(
        rig.screen()->getScrollArea()->verticalScrollBar()->maximum());
    screentest::shoot(rig.h, QStringLiteral("settings_german_scrolled"));
}

// QTEST_MAIN creates the application object and runs the private slots in the order they are
// declared.
QTEST_MAIN(tst_fragsetup)
#include "tst_fragsetup.moc"
