// Stored texts longer than a form field lets the user type (from the cloud, a
// device or an import): every form shows them whole and saves them whole when
// only another field changed, and typing into the field stays within its limit.
#include "screentestkit.h"
#include "support/accountrecords.h"
#include "support/dialoganswerer.h"
#include "support/screenharness.h"
#include "support/syncrecords.h"
#include "support/udbworkerfixture.h"
#include "ui/cst_combobox.h"
#include "ui/cst_dblspinbox.h"
#include "ui/cst_lineedit.h"
#include "ui/cst_textedit.h"
#include "ui/cst_toolbutton.h"
#include "ui/fragmentcontroller.h"
#include "ui/fragments/fragaccount.h"
#include "ui/fragments/fragcloud.h"
#include "ui/fragments/fragsetup.h"
#include "ui/fragments/fragwtpdetail.h"
#include "ui/views/settingsbox.h"
#include "userdb/d_account.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QAbstractButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

enum form_kind { product_form, settings_panel, account_form, cloud_login };

// Id of the only account put into the database. The account form is opened on it, and the account
// query selects its rows.
const int k_account = 7;
// This is 45 characters, so it is longer than the 32-character limit its test row gives the
// product name field.
const QString k_product_name = QStringLiteral("Chlorine granules 56% stabilised slow-release");
// This text and the next two are 48, 55 and 47 characters long, all above the 32-character limit
// of their rows. k_line fills whichever single-line account field a row tests.
const QString k_operator = QStringLiteral("Schwimmbadtechnik Oberland, Betriebsleitung Nord");
const QString k_email = QStringLiteral("betriebsleitung.nord@schwimmbadtechnik-oberland.example");
const QString k_line = QStringLiteral("Allmendstrasse beim alten Seebad, Hinterhaus 14");
// a note longer than the 250 characters that may be typed
QString long_note()
{
    // Each line is 42 characters while the visit number has one digit. Seven lines make 294, which
    // is still under 300, so an eighth is added to reach 336.
    QString note;
    for (int i = 1; note.size() < 300; ++i)
        note += QStringLiteral("Visit %1: filter backwashed, pH corrected.\n").arg(i);
    // Trimming drops the final newline, so the note ends at 335 characters. That is above the
    // 250-character limit of the notes rows.
    return note.trimmed();
}

// Index 0 to 11 picks both a column here and the same position in the account form's line_edits().
// Index 12 is the notes field and 13 the pool notes. The test relies on both lists keeping this
// order.
const QStringList k_account_columns{"forename", "surname", "customerid", "street", "city", "zipcode", "country",
                                    "canton", "email", "phone1", "phone2", "fax", "notes", "pooltext"};

// an account whose every field holds a short text, but `long_column` this text
d_account* account_with(const QString& long_column, const QString& text)
{
    // The base account has a short value in every column, so only the column under test is over
    // its limit.
    d_account* a = accountrecords::account(k_account, {"Anna", "Meier", "C-100", "anna@example.ch", "Thalwil",
                                                       "Seestrasse 4", "8800", "Schweiz"});
    a->set(QStringLiteral("canton"), QStringLiteral("ZH"));
    a->set(QStringLiteral("phone1"), QStringLiteral("+41 44 123 45 67"));
    a->set(QStringLiteral("phone2"), QStringLiteral("+41 79 765 43 21"));
    a->set(QStringLiteral("fax"), QStringLiteral("+41 44 123 45 68"));
    a->set(QStringLiteral("notes"), QStringLiteral("Gate code 4711."));
    a->set(QStringLiteral("pooltext"), QStringLiteral("Outdoor pool."));
    a->set(QStringLiteral("volume"), 48.5);
    // Forms other than the account form pass an empty column and keep the short texts. The
    // override comes last, so it replaces the short value set above.
    if (!long_column.isEmpty())
        a->set(long_column, text);
    return a;
}

// the columns of the last row the statement selects from udb.sqlite (the
// newest revision, when the statement orders by it)
QVariantList peek(const QString& path, const QString& statement)
{
    QVariantList values;
    {
        // The database handle and the query live in this inner block. Qt warns when removeDatabase
        // runs while a handle to that connection still exists.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(statement, db);
            // Each row overwrites the previous one, so only the last row survives. Only its first
            // two columns are read.
            while (q.next()) {
                values.clear();
                for (int c = 0; c < 2; ++c)
                    values << q.value(c);
            }
        }
    }
    // Removing the named connection lets the next call add "peek" again without a
    // duplicate-connection warning.
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return values;
}

QString text_of(QWidget* field)
{
    if (auto* line = qobject_cast<cst_lineedit*>(field))
        return line->text();
    // Notes fields are text edits. toPlainText returns their newlines as stored, so a multi-line
    // note compares equal to the stored one.
    return qobject_cast<cst_textedit*>(field)->toPlainText();
}

// a key typed at the end of the field
void type_at_end(QWidget* field, const QString& text)
{
    // The cursor is put at the end first, so the typed keys append rather than land wherever focus
    // left the cursor. The argument false moves it without selecting.
    if (auto* line = qobject_cast<cst_lineedit*>(field))
        line->end(false);
    else
        qobject_cast<cst_textedit*>(field)->moveCursor(QTextCursor::End);
    screentestkit::type_text(field, text);
}

// One form over a user database whose stored texts are too long to type.
struct stored_rig
{
    // The database content is built first and the harness second. ready holds only when the
    // harness started and the chosen form was shown.
    stored_rig(form_kind form, int field)
        : form(form)
        , field_index(field)
    {
        // The product, the two options and the account are all in place for every form. The rows
        // then differ only in which screen opens and which field is read.
        content.mdl_wtps << syncrecords::wtp(1, 1, 0, {{QStringLiteral("product_name"), k_product_name}});
        content.mdl_options << syncrecords::option(QStringLiteral("var_operator_user_name"), k_operator)
                            << syncrecords::option(QStringLiteral("var_opt_cloud_last_used_email"), k_email);
        // Indices 12 and 13 are the two notes fields. They get the 335-character note, while the
        // single-line fields get k_line.
        const bool long_note_field = form == account_form && field >= 12;
        content.mdl_accounts << account_with(form == account_form ? k_account_columns.at(field) : QString(),
                                             long_note_field ? long_note() : k_line);
        // The harness reads `content`, which is declared before h. Members are destroyed in
        // reverse order, so the harness goes first and the content outlives it.
        h = std::make_unique<screenharness>(true, &content);
        ready = h->ready() && open();
    }

    // This is called both from the constructor and again by the test after it has left the form.
    // Each call returns whether the harness managed to show the screen.
    bool open()
    {
        switch (form) {
        case product_form:
            return h->show(fc_wtpdetail, 1);
        case settings_panel:
            return h->show(fc_setup);
        case account_form:
            return h->show(fc_account, k_account);
        case cloud_login:
            return h->show(fc_cloud);
        }
        return false;
    }

    // This yields null when the controller's screen for c is not of type T.
    template <class T> T* screen(fragclass c) const { return qobject_cast<T*>(h->controller()->find(c)); }

    QWidget* field() const
    {
        switch (form) {
        case product_form:
            return screen<fragwtpdetail>(fc_wtpdetail)->name_field();
        case settings_panel:
            return screen<fragsetup>(fc_setup)->panel()->name_field();
        case account_form: {
            fragaccount* f = screen<fragaccount>(fc_account);
            if (field_index == 12)
                return f->notes();
            if (field_index == 13)
                return f->pool_notes();
            // Account line fields are picked by the same index as the column in k_account_columns.
            return f->line_edits().at(field_index);
        }
        case cloud_login:
            return screen<fragcloud>(fc_cloud)->login_email();
        }
        return nullptr;
    }

    // changes another field of the form and saves
    void change_other_and_save()
    {
        switch (form) {
        case product_form: {
            fragwtpdetail* e = screen<fragwtpdetail>(fc_wtpdetail);
            // 3.0 is the amount the "product name" row expects in product_amount after the save.
            e->amount_box()->setValue(3.0);
            screenharness::click(e->save_button());
            break;
        }
        case settings_panel: {
            settingsbox* panel = screen<fragsetup>(fc_setup)->panel();
            // Changing the language leads to a restart question. It is answered No below, before
            // the save is pressed.
            panel->language_list()->setCurrentIndex(1);
            // The answer is queued before the save, so the box that the save opens finds it
            // waiting.
            answers.message(QMessageBox::No); // no restart now
            panel->save_button()->setFocus();
            QTest::keyClick(panel->save_button(), Qt::Key_Space);
            break;
        }
        case account_form: {
            fragaccount* f = screen<fragaccount>(fc_account);
            // 12.5 is the volume every account row expects after the save.
            f->pool_size()->setValue(12.5);
            f->save_button()->click();
            break;
        }
        case cloud_login:
            break;
        }
    }

    // the other field's stored value and the long text, as stored after the save
    QVariantList stored() const
    {
        switch (form) {
        case product_form:
            // Ordering by revision_id makes peek's last row the newest revision. Column 0 holds
            // the other field and column 1 the long text.
            return peek(h->udb_path(), QStringLiteral("SELECT product_amount, product_name FROM wtp WHERE wtp_id = 1 "
                                                      "ORDER BY revision_id"));
        case settings_panel:
            // Two sub-selects give one row, with the language option in column 0 and the operator
            // name in column 1.
            return peek(h->udb_path(),
                        QStringLiteral("SELECT (SELECT value FROM options WHERE key = 'var_application_language'), "
                                       "(SELECT value FROM options WHERE key = 'var_operator_user_name')"));
        case account_form:
            return peek(h->udb_path(), QStringLiteral("SELECT volume, %1 FROM accounts WHERE account_id = %2 "
                                                      "ORDER BY revision_id")
                                           .arg(k_account_columns.at(field_index))
                                           .arg(k_account));
        case cloud_login:
            break;
        }
        // The cloud login row never saves, so its test never reads this empty list.
        return {};
    }

    udbcontainer content;
    form_kind form;
    int field_index;
    std::unique_ptr<screenharness> h;
    // The answerer lives as long as the rig. Its scripted answers and its count of unexpected
    // dialogs therefore cover the whole test.
    dialoganswerer answers;
    bool ready = false;
};

} // namespace

class tst_storedtexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void long_stored_text_kept_data();
    void long_stored_text_kept();

private:
    QTranslator m_english;
};

void tst_storedtexts::initTestCase()
{
    screentestkit::drop_debug_messages();
    // Loading the English catalogue lets the screens show the English texts these rows expect. A
    // missing catalogue stops the whole test case.
    QVERIFY(m_english.load(QStringLiteral("sw.en"), QStringLiteral(":/i18n")));
    QCoreApplication::installTranslator(&m_english);
}

void tst_storedtexts::long_stored_text_kept_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QVariant>("other"); // the other field's value after the save; null: nothing to save
    // Each row gives the form, the field index, the typing limit, the text the field must show and
    // the other field's value after the save.
    QTest::newRow("product name") << int(product_form) << 0 << 32 << k_product_name << QVariant(3.0);
    QTest::newRow("operator name") << int(settings_panel) << 0 << 32 << k_operator << QVariant(2);
    QTest::newRow("account forename") << int(account_form) << 0 << 32 << k_line << QVariant(12.5);
    QTest::newRow("account street") << int(account_form) << 3 << 32 << k_line << QVariant(12.5);
    QTest::newRow("account email") << int(account_form) << 8 << 32 << k_line << QVariant(12.5);
    QTest::newRow("account fax") << int(account_form) << 11 << 32 << k_line << QVariant(12.5);
    QTest::newRow("account notes") << int(account_form) << 12 << 250 << long_note() << QVariant(12.5);
    QTest::newRow("account pool notes") << int(account_form) << 13 << 250 << long_note() << QVariant(12.5);
    // The login screen has nothing else to save, so its invalid `other` skips the save and reopen
    // steps.
    QTest::newRow("cloud e-mail") << int(cloud_login) << 0 << 32 << k_email << QVariant();
}

void tst_storedtexts::long_stored_text_kept()
{
    QFETCH(int, form);
    QFETCH(int, field);
    QFETCH(int, limit);
    QFETCH(QString, stored);
    QFETCH(QVariant, other);
    // This guards the data itself: a row whose text fits within the limit would prove nothing.
    QVERIFY(stored.size() > limit);
    stored_rig rig(form_kind(form), field);
    QVERIFY(rig.ready);
    QCOMPARE(text_of(rig.field()), stored);
    // Screenshots are named from the data tag, for example "stored_account_pool_notes".
    QVERIFY(rig.h->shoot(QStringLiteral("stored_") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_')));

    if (other.isValid()) {
        rig.change_other_and_save();
        QVERIFY(rig.answers.wait_answered());
        // The save may land asynchronously, so the test polls for up to 10 s. On timeout the
        // message shows the last value read.
        QVERIFY2(wait_until([&] { return rig.stored().value(0) == other; }, 10000),
                 qPrintable(rig.stored().value(0).toString()));
        QCOMPARE(rig.stored().value(1).toString(), stored);
        // shown whole again
        QVERIFY(rig.h->show(fc_support));
        QVERIFY(rig.open());
        QCOMPARE(text_of(rig.field()), stored);
    }

    // nothing more fits behind the whole text ...
    QWidget* f = rig.field();
    // The field already holds more than its limit, so none of the three typed keys may be
    // accepted.
    type_at_end(f, QStringLiteral("xyz"));
    QCOMPARE(text_of(f), stored);
    // ... and a text typed in its place is held to the limit
    QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
    screentestkit::type_text(f, QString(limit + 8, QLatin1Char('b')));
    QCOMPARE(text_of(f), QString(limit, QLatin1Char('b')));
    // Any dialog that opened without a scripted answer is counted here and fails the row.
    QCOMPARE(rig.answers.unexpected(), 0);
}

QTEST_MAIN(tst_storedtexts)
#include "tst_storedtexts.moc"
