// The account form: new and edit mode, the fields, the required check,
// saving (trimmed texts, revisions, long stored texts kept), leaving with and
// without unsaved changes, and a refused save.
#include "screentestkit.h"
#include "support/accountrecords.h"
#include "support/dialoganswerer.h"
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "ui/cst_dblspinbox.h"
#include "ui/cst_lineedit.h"
#include "ui/cst_textedit.h"
#include "ui/fragments/fragaccount.h"
#include "ui/mainwindow.h"
#include "userdb/d_account.h"
#include "userdb/q_account.h"
#include "userdb/ucontroller.h"
#include "userdb/udbbackend.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The stored column names are in the same order as the form's line edits, Forename to Fax.
// save_new indexes both this list and its typed texts by the same i.
const QStringList k_columns{"forename", "surname", "customerid", "street", "city", "zipcode",
                            "country", "canton", "email", "phone1", "phone2", "fax"};
// 39 characters. The stored account gets one more, 40 in total, which is longer than the
// 32-character limit of a new form's fields.
const QString k_long_street = QStringLiteral("Allmendstrasse beim alten Seebad Nr. 14"); // 39 + 1
// The id of the one account that every rig stores.
const int k_edited = 7;

// the form over a database with one complete account (id 7)
struct form_rig
{
    udbcontainer content;
    std::unique_ptr<screenharness> h;
    fragaccount* form = nullptr;

    explicit form_rig(unsigned int shown = 0)
    {
        // Every one of the twelve text fields, the notes, the pool text and the volume is set, so
        // edit mode fills every widget.
        d_account* a = accountrecords::account(k_edited, {"Jürgen", "Müller", "K-1001", "jm@example.de", "München",
                                                          k_long_street + QLatin1Char('a'), "80331", "Deutschland"});
        a->set(QStringLiteral("canton"), QStringLiteral("Bayern"));
        a->set(QStringLiteral("phone1"), QStringLiteral("+49 89 123456"));
        a->set(QStringLiteral("phone2"), QStringLiteral("+49 170 987654"));
        a->set(QStringLiteral("fax"), QStringLiteral("+49 89 123457"));
        a->set(QStringLiteral("notes"), QStringLiteral("Gate code 4711.\nDog in the garden."));
        a->set(QStringLiteral("pooltext"), QStringLiteral("Outdoor pool, sand filter.\nSalt electrolysis since 2021."));
        a->set(QStringLiteral("volume"), 48.5);
        content.mdl_accounts << a;
        h.reset(new screenharness(true, &content));
        if (h->ready() && h->show(fc_account, shown))
            form = qobject_cast<fragaccount*>(h->controller()->find(fc_account));
    }
    // The fragment the controller currently shows, used to see where a save or leave went.
    fragclass current() const { return h->controller()->get_current_fragclass(); }
    cst_lineedit* edit(int i) const { return form->line_edits().at(i); }
    // Types through the test kit rather than calling setText, so the form reacts as it would to a
    // user.
    void type(int i, const QString& text) const { screentestkit::type_text(edit(i), text); }
};

// the revisions of an account in udb.sqlite, oldest first
QList<QVariantMap> stored_revisions(const QString& path, int account_id)
{
    QList<QVariantMap> revisions;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.prepare(QStringLiteral("SELECT * FROM accounts WHERE account_id = ? ORDER BY revision_id"));
            q.addBindValue(account_id);
            q.exec();
            while (q.next()) {
                QVariantMap row;
                for (int c = 0; c < q.record().count(); ++c)
                    row.insert(q.record().fieldName(c), q.value(c));
                revisions << row;
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return revisions;
}

// The distinct account ids in the file, in ascending order. It uses the same scoped "peek"
// connection as stored_revisions.
QList<int> stored_account_ids(const QString& path)
{
    QList<int> ids;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(QStringLiteral("SELECT DISTINCT account_id FROM accounts ORDER BY account_id"), db);
            while (q.next())
                ids << q.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return ids;
}

} // namespace

class tst_fragaccount : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void new_form();
    void edit_form();
    void unknown_account();
    void required_fields_data();
    void required_fields();
    void save_new();
    void save_edit();
    void leaving_data();
    void leaving();
    void refused_save();
    void screenshots();

private:
    // A member so the translator lives for the whole run. Once installed, every compared string is
    // the English text.
    QTranslator m_english;
};

// Runs once before all tests. If the English translation fails to load, the whole test case stops
// there.
void tst_fragaccount::initTestCase()
{
    screentestkit::drop_debug_messages();
    QVERIFY(m_english.load(QStringLiteral("sw.en"), QStringLiteral(":/i18n")));
    QCoreApplication::installTranslator(&m_english);
}

// Checks a new form: empty fields in label order, the first six (indexes 0 to 5) marked required,
// each limited to 32 characters, and Save disabled until something changes.
void tst_fragaccount::new_form()
{
    form_rig rig;
    QVERIFY(rig.form);
    fragaccount* f = rig.form;
    QCOMPARE(f->titleLabel()->text(), QStringLiteral("New Account"));
    QCOMPARE(int(f->nav_level()), 3);
    QVERIFY(f->required_note()->isVisible());
    QCOMPARE(f->required_note()->text(), QStringLiteral("* above fields are required (must not be empty)"));
    const QStringList labels{"Forename", "Surname", "Customer ID", "Street", "City", "ZIP Code",
                             "Country", "Canton", "Email", "Phone 1", "Phone 2", "Fax"};
    QCOMPARE(f->line_edits().size(), labels.size());
    for (int i = 0; i < labels.size(); ++i) {
        cst_lineedit* e = rig.edit(i);
        QCOMPARE(e->placeholderText(), labels.at(i));
        QVERIFY(screenharness::find_label(labels.at(i), f));
        QCOMPARE(e->is_required(), i < 6);
        QCOMPARE(e->maxLength(), 32);
        QVERIFY(e->text().isEmpty());
    }
    // the note row sits below the ZIP code, the notes and pool rows below the fax
    QVERIFY(f->required_note()->mapTo(f, QPoint()).y() > rig.edit(5)->mapTo(f, QPoint()).y());
    // The required note sits between the ZIP code field (index 5) and the country field (index 6).
    QVERIFY(f->required_note()->mapTo(f, QPoint()).y() < rig.edit(6)->mapTo(f, QPoint()).y());
    QCOMPARE(f->notes()->placeholderText(), QStringLiteral("Notes"));
    QCOMPARE(f->pool_notes()->placeholderText(), QStringLiteral("Water-Source-Notes"));
    QVERIFY(screenharness::find_label(QStringLiteral("Water-Source-Size m³"), f));
    QVERIFY(f->notes()->toPlainText().isEmpty() && f->pool_notes()->toPlainText().isEmpty());
    // The pool size starts at 0 with range 0 to 10,000,000, step 1 and two decimals.
    QCOMPARE(f->pool_size()->value(), 0.0);
    QCOMPARE(f->pool_size()->suffix(), QStringLiteral(" m³"));
    QCOMPARE(f->pool_size()->minimum(), 0.0);
    QCOMPARE(f->pool_size()->maximum(), 10000000.0);
    QCOMPARE(f->pool_size()->singleStep(), 1.0);
    QCOMPARE(f->pool_size()->decimals(), 2);
    QVERIFY(!f->save_button()->isEnabled());
    QCOMPARE(f->save_button()->text(), QStringLiteral("Save"));
    QCOMPARE(f->cancel_button()->text(), QStringLiteral("Cancel"));
}

void tst_fragaccount::edit_form()
{
    // In edit mode the required note is hidden and all twelve fields show the stored texts,
    // including the 40-character street. Right after loading, Save is disabled and the form is not
    // modified.
    form_rig rig(k_edited);
    QVERIFY(rig.form);
    fragaccount* f = rig.form;
    QCOMPARE(f->titleLabel()->text(), QStringLiteral("Edit Account"));
    QVERIFY(!f->required_note()->isVisible());
    const QStringList expected{"Jürgen", "Müller", "K-1001", k_long_street + "a", "München", "80331",
                               "Deutschland", "Bayern", "jm@example.de", "+49 89 123456", "+49 170 987654",
                               "+49 89 123457"};
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(rig.edit(i)->text(), expected.at(i));
    QCOMPARE(f->notes()->toPlainText(), QStringLiteral("Gate code 4711.\nDog in the garden."));
    QCOMPARE(f->pool_notes()->toPlainText(), QStringLiteral("Outdoor pool, sand filter.\nSalt electrolysis since 2021."));
    QCOMPARE(f->pool_size()->value(), 48.5);
    QVERIFY(!f->save_button()->isEnabled());
    QVERIFY(!f->modified());

    // a new form after an edited one: empty again, the limit back at 32
    QVERIFY(rig.h->show(fc_account, 0));
    QVERIFY(rig.edit(3)->text().isEmpty());
    QCOMPARE(rig.edit(3)->maxLength(), 32);
    QVERIFY(f->required_note()->isVisible());
}

void tst_fragaccount::unknown_account()
{
    // No account has id 4242, so the controller ends on the account list instead of the form.
    form_rig rig(4242);
    QCOMPARE(rig.current(), fc_accounts);
}

// Text made only of blanks counts as missing. An empty customer id, at index 2, still saves.
void tst_fragaccount::required_fields_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("saved");
    QTest::newRow("forename missing") << 0 << "" << false;
    QTest::newRow("surname blanks only") << 1 << "   " << false;
    QTest::newRow("street missing") << 3 << "" << false;
    QTest::newRow("city blanks only") << 4 << " " << false;
    QTest::newRow("zip code missing") << 5 << "" << false;
    QTest::newRow("customer id empty saves") << 2 << "" << true;
}

void tst_fragaccount::required_fields()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(bool, saved);
    form_rig rig;
    QVERIFY(rig.form);
    // Six values for the required-looking fields, with the chosen field replaced by the row's
    // text.
    const QStringList values{"Anna", "Schmidt", "K-2", "Seestrasse 12", "Zürich", "8002"};
    for (int i = 0; i < values.size(); ++i)
        rig.type(i, i == field ? text : values.at(i));
    QVERIFY(rig.form->save_button()->isEnabled());

    // Only the refused rows queue an Ok answer. In the saved row no answer is queued, and
    // unexpected() must stay 0, so no dialog may appear.
    dialoganswerer answerer;
    if (!saved)
        answerer.message(QMessageBox::Ok);
    QSignalSpy updated(UDB(), &udbproxy::database_updated);
    rig.form->save_button()->click();
    QVERIFY(answerer.wait_answered());
    if (saved) {
        // A successful save returns to the account list, and the file then holds two ids: 7 and
        // the new one.
        QVERIFY(updated.wait(5000));
        QCOMPARE(rig.current(), fc_accounts);
        QCOMPARE(stored_account_ids(rig.h->udb_path()).size(), 2);
    } else {
        QCOMPARE(answerer.last().title, QStringLiteral("Information missing"));
        QCOMPARE(answerer.last().text,
                 QStringLiteral("Please fill out at least forename, surename, street, city and zip-code!"));
        QCOMPARE(rig.current(), fc_account);
        // other screens may still store their first options: only an account write counts
        updated.wait(300);
        // The first argument of each emission is a set of flags. Any emission with the bit of
        // value 2 set counts as an account write and fails the row.
        for (const QList<QVariant>& args : qAsConst(updated))
            QVERIFY((args.at(0).toInt() & 2) == 0);
        QCOMPARE(stored_account_ids(rig.h->udb_path()), QList<int>{k_edited});
    }
    QCOMPARE(answerer.unexpected(), 0);
}

void tst_fragaccount::save_new()
{
    form_rig rig;
    QVERIFY(rig.form);
    // Leading and trailing blanks must be trimmed on save, while inner runs such as "Seestrasse
    // 12" are kept.
    const QStringList typed{"  Anna ", " Schmidt", "K-2 ", " Seestrasse  12 ", "Zürich", " 8002",
                            "Schweiz", "ZH", "anna@example.ch", "+41 44 1", "+41 79 2", "+41 44 3"};
    for (int i = 0; i < typed.size(); ++i)
        rig.type(i, typed.at(i));
    // Only the ends are trimmed: "  first line\n  second  line\n\n" is stored as "first line\n
    // second  line".
    rig.form->notes()->setPlainText(QStringLiteral("  first line\n  second  line\n\n"));
    rig.form->pool_notes()->setPlainText(QStringLiteral("indoor"));
    rig.form->pool_size()->setValue(0);
    QSignalSpy updated(UDB(), &udbproxy::database_updated);
    rig.form->save_button()->click();
    // The form has already switched to the list at this point. The write itself is confirmed later
    // by the spy.
    QCOMPARE(rig.current(), fc_accounts);
    QVERIFY(updated.wait(5000));

    QList<int> ids = stored_account_ids(rig.h->udb_path());
    // Removing id 7 leaves only the new account, which must have exactly one revision, numbered 1.
    ids.removeAll(k_edited);
    QCOMPARE(ids.size(), 1);
    const QList<QVariantMap> revisions = stored_revisions(rig.h->udb_path(), ids.first());
    QCOMPARE(revisions.size(), 1);
    const QVariantMap r = revisions.first();
    QCOMPARE(r.value("revision_id").toInt(), 1);
    for (int i = 0; i < k_columns.size(); ++i)
        QCOMPARE(r.value(k_columns.at(i)).toString(), typed.at(i).trimmed());
    QCOMPARE(r.value("notes").toString(), QStringLiteral("first line\n  second  line"));
    QCOMPARE(r.value("pooltext").toString(), QStringLiteral("indoor"));
    QCOMPARE(r.value("volume").toDouble(), 0.0);
}

void tst_fragaccount::save_edit()
{
    form_rig rig(k_edited);
    QVERIFY(rig.form);
    // The stored 40-character street is shown whole, beyond the new form's 32-character limit.
    QCOMPARE(rig.edit(3)->text().size(), 40); // shown whole
    // Phone 1 is index 9. It is cleared first so that the typed text replaces the old value.
    rig.edit(9)->clear();
    rig.type(9, QStringLiteral("+49 89 654321"));
    // the measurement list the form returns to shows the selected account
    UDB()->set_option(QStringLiteral("selected_account_id"), int(k_edited));
    QSignalSpy updated(UDB(), &udbproxy::database_updated);
    rig.form->save_button()->click();
    QCOMPARE(rig.current(), fc_measurements);
    QVERIFY(updated.wait(5000));
    const QList<QVariantMap> revisions = stored_revisions(rig.h->udb_path(), k_edited);
    // Saving an edit appends revision 2 and keeps revision 1. Untouched fields, including the
    // 40-character street, are copied into the new revision unchanged.
    QCOMPARE(revisions.size(), 2);
    const QVariantMap r = revisions.last();
    QCOMPARE(r.value("revision_id").toInt(), 2);
    QCOMPARE(r.value("phone1").toString(), QStringLiteral("+49 89 654321"));
    QCOMPARE(r.value("street").toString(), k_long_street + QLatin1Char('a'));
    QCOMPARE(r.value("canton").toString(), QStringLiteral("Bayern"));
    QCOMPARE(r.value("notes").toString(), QStringLiteral("Gate code 4711.\nDog in the garden."));
    QCOMPARE(r.value("volume").toDouble(), 48.5);

    // Save after a change writes a revision even when nothing differs
    QVERIFY(rig.h->show(fc_account, k_edited));
    // Typing one character and deleting it leaves the text unchanged but marks the form modified,
    // so Save writes a third revision.
    rig.type(0, QStringLiteral("x"));
    QTest::keyClick(rig.edit(0), Qt::Key_Backspace);
    rig.form->save_button()->click();
    QVERIFY(updated.wait(5000));
    QCOMPARE(stored_revisions(rig.h->udb_path(), k_edited).size(), 3);
}

// An answer of -1 means no dialog may appear. Otherwise it is the button the unsaved-changes
// question is answered with. The back and Cancel paths are mixed across rows.
void tst_fragaccount::leaving_data()
{
    QTest::addColumn<unsigned int>("account");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("back"); // the title bar's back button instead of Cancel
    QTest::addColumn<int>("answer");
    QTest::newRow("new, unchanged") << 0u << false << false << -1;
    QTest::newRow("edit, unchanged, back") << unsigned(k_edited) << false << true << -1;
    QTest::newRow("new, changed, no") << 0u << true << false << int(QMessageBox::No);
    QTest::newRow("new, changed, yes") << 0u << true << true << int(QMessageBox::Yes);
    QTest::newRow("edit, changed, no") << unsigned(k_edited) << true << true << int(QMessageBox::No);
    QTest::newRow("edit, changed, yes") << unsigned(k_edited) << true << false << int(QMessageBox::Yes);
}

void tst_fragaccount::leaving()
{
    QFETCH(unsigned int, account);
    QFETCH(bool, changed);
    QFETCH(bool, back);
    QFETCH(int, answer);
    form_rig rig(account);
    QVERIFY(rig.form);
    if (changed) {
        // one character typed and deleted again still counts
        rig.type(7, QStringLiteral("x"));
        QTest::keyClick(rig.edit(7), Qt::Key_Backspace);
        QVERIFY(rig.form->save_button()->isEnabled());
    }
    // Kept so the "No" answer can be shown to leave the typed state untouched.
    const QString before = rig.edit(0)->text();
    dialoganswerer answerer;
    if (answer >= 0)
        answerer.message(QMessageBox::StandardButton(answer));
    QSignalSpy shown(rig.h->controller(), &fragmentcontroller::fragment_changed);
    if (back)
        rig.form->onTitleBtnPressed();
    else
        rig.form->cancel_button()->click();
    QVERIFY(answerer.wait_answered());
    QCOMPARE(answerer.unexpected(), 0);
    // The unsaved-changes question offers exactly two buttons.
    if (answer >= 0) {
        QCOMPARE(answerer.last().title, QStringLiteral("Unsaved changes"));
        QCOMPARE(answerer.last().text, QStringLiteral("You have unsaved changes, are you sure you do not want to save?"));
        QCOMPARE(answerer.last().buttons.size(), 2);
    }
    // "No" keeps the modified form open. Any other outcome leaves the form: an edited account goes
    // to the measurements, a new one to the account list.
    if (answer == QMessageBox::No) {
        QCOMPARE(rig.current(), fc_account);
        QVERIFY(rig.form->modified());
        QCOMPARE(rig.edit(0)->text(), before);
    } else {
        QCOMPARE(rig.current(), account ? fc_measurements : fc_accounts);
    }
}

// Blocks the backend so a save is refused. The form must then keep its edits, the proxy's account
// must keep the old phone number, and the file must still hold one revision once the backend runs
// again.
void tst_fragaccount::refused_save()
{
    form_rig rig(k_edited);
    QVERIFY(rig.form);
    rig.edit(9)->clear();
    rig.type(9, QStringLiteral("+49 1"));
    QSemaphore hold;
    // The lambda runs in the backend's thread and waits on a semaphore with no resources, so the
    // backend stays blocked until release() below.
    QMetaObject::invokeMethod(ucontroller::get_backend(), [&hold] { hold.acquire(); }, Qt::QueuedConnection);
    // A pending option write makes the proxy hand the work over, and wait_until polls until the
    // proxy reports that state.
    UDB()->set_option(QStringLiteral("probe"), QStringLiteral("1"));
    QVERIFY(wait_until([] { return UDB()->state() == udbproxy::ups_handed_over; }));

    dialoganswerer answerer;
    answerer.message(QMessageBox::Ok);
    rig.form->save_button()->click();
    QVERIFY(answerer.wait_answered());
    // While the proxy is in the handed-over state, the save is refused with a "Not saved" message
    // and the form stays open.
    QCOMPARE(answerer.last().title, QStringLiteral("Not saved"));
    QCOMPARE(rig.current(), fc_account);
    QVERIFY(rig.form->modified() && rig.form->save_button()->isEnabled());
    QCOMPARE(rig.edit(9)->text(), QStringLiteral("+49 1"));
    // the proxy's account still holds the stored value
    QCOMPARE(UDB()->get_account(k_edited)->get_phone1(), QStringLiteral("+49 89 123456"));
    hold.release();
    // After release the queued work finishes and the proxy returns to ready, so the revision count
    // below reflects the finished writes.
    QVERIFY(wait_until([] { return UDB()->state() == udbproxy::ups_ready; }));
    QCOMPARE(stored_revisions(rig.h->udb_path(), k_edited).size(), 1);
}

void tst_fragaccount::screenshots()
{
    // Captures the new form, the edit form, and the edit form scrolled to its end.
    form_rig rig;
    QVERIFY(rig.form);
    QVERIFY(screentestkit::shoot(rig.h->window(), QStringLiteral("account_new")));
    QVERIFY(rig.h->show(fc_account, k_edited));
    QVERIFY(screentestkit::shoot(rig.h->window(), QStringLiteral("account_edit")));
    // the notes and the buttons further down
    QCoreApplication::processEvents();
    // Pending events are handled first so the scroll bar's range is current before it is moved to
    // its maximum.
    QScrollBar* bar = rig.form->getScrollArea()->verticalScrollBar();
    bar->setValue(bar->maximum());
    QVERIFY(screentestkit::shoot(rig.h->window(), QStringLiteral("account_edit_bottom")));
}

// Creates the application and runs each private slot in declaration order, with initTestCase
// first.
QTEST_MAIN(tst_fragaccount)
#include "tst_fragaccount.moc"
