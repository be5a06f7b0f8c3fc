// The cloud login and registration screen and the cloud account screen over
// the real user-database worker and the loopback cloud service: panels, input
// checks, the waiting state, every result box, the upload choice, the
// password-reset link and the account overview.
#include "screentest.h"

#include "app/linksettings.h"
#include "cloud/cloudsettings.h"
#include "cloud/credentialstore.h"
#include "cloud/netrequest.h"
#include "support/cloudsyncserver.h"
#include "support/dialoganswerer.h"
#include "support/logcapture.h"
#include "support/memorycredentialstore.h"
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "support/urlrecorder.h"
#include "ui/cst_formwidget.h"
#include "ui/cst_iconlabel.h"
#include "ui/cst_lineedit.h"
#include "ui/fragments/fragcloud.h"
#include "ui/fragments/fragcloudaccount.h"
#include "ui/mainwindow.h"
#include "userdb/q_account.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The one user the loopback service knows, added in cloud_rig with the hash of k_password. Rows
// that register this address expect "Registration failed". Logins to it with "wrongpw" expect
// "Login failed".
const QString k_known = QStringLiteral("pool@example.org");
// Plain password. The rig gives the service only netrequest::password_hash of it, and stores that
// same hash in the credential store when logged_in is set.
const QString k_password = QStringLiteral("chlorine");

// accounts with these measurement counts, plus options
std::unique_ptr<udbcontainer> content(const QList<int>& measurements, const QList<d_option*>& options = {})
{
    // Account ids run 1..n. Measurement ids run on across all accounts, so {4, 5, 0} gives account
    // 1 measurements 1–4, account 2 measurements 5–9 and account 3 none. Each measurement's time
    // grows with its id, so no two times are equal.
    auto c = std::make_unique<udbcontainer>();
    int mid = 0;
    for (int a = 0; a < measurements.size(); ++a) {
        c->mdl_accounts << udbrecords::account(a + 1, 1, QStringLiteral("Ann%1").arg(a), QStringLiteral("Pool"));
        for (int m = 0; m < measurements.at(a); ++m) {
            ++mid;
            c->mdl_measurements << udbrecords::measurement(mid, 1, a + 1, 1600000000 + mid);
        }
    }
    // The options are the settings the worker reads at start. For example, var_cloud_active with
    // var_cloud_account_email makes the account screen the active cloud screen.
    c->mdl_options = options;
    return c;
}

// Returns the first visible button whose text matches exactly. Buttons on hidden panels are
// skipped, so a label shared with a closed form can't match. On no match it returns nullptr, which
// press() turns into false.
QAbstractButton* button(QWidget* root, const QString& text)
{
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (b->text() == text && b->isVisible())
            return b;
    return nullptr;
}

} // namespace

// Counts the times a widget is shown.
struct showcount : QObject
{
    // The filter is installed at construction, so shows that happened before the showcount existed
    // are not counted.
    explicit showcount(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            ++shows;
        // Returning false lets the Show event reach the widget, so counting changes nothing about
        // how the widget behaves.
        return false;
    }
    int shows = 0;
};

// The window over a loopback cloud service and an in-memory credential store.
struct cloud_rig
{
    // data: what the user database file holds at start (written by the
    // harness, freed with the rig); logged_in: the credential of the known
    // user is stored before the worker reads it (the data must hold the
    // active cloud's options too)
    explicit cloud_rig(std::unique_ptr<udbcontainer> data = nullptr, bool logged_in = false)
        : content(std::move(data))
    {
        // server_ok keeps the start result so ready() can report it. A service that failed to
        // start then fails the test at QVERIFY(r.ready()) rather than at some later request.
        server_ok = server.start_as_cloud(2000);
        server.add_user(k_known, netrequest::password_hash(k_password));
        // The credential is written before the harness below is built, because the worker reads
        // the store when it starts.
        if (logged_in)
            store->write("cloud-credential", netrequest::password_hash(k_password));
        // The store is installed globally before the harness exists. The destructor uninstalls it
        // so the next test's rig doesn't find this one's credential.
        credentialstore::install(store);
        // Built last, after the service, the credential and the store, so the window's worker
        // starts against all of them. It only gets a raw pointer to content; the rig keeps
        // ownership.
        h = std::make_unique<screenharness>(true, content.get());
    }
    // Clearing the global store here keeps one test's stored hash out of the next.
    ~cloud_rig() { credentialstore::install(nullptr); }
    bool ready() const { return server_ok && h->ready(); }
    // Looks the screen up by class id through the controller. qobject_cast gives nullptr if the
    // registered fragment is of another type.
    fragcloud* cloud() const { return qobject_cast<fragcloud*>(h->controller()->find(fc_cloud)); }
    fragcloudaccount* account() const
    {
        return qobject_cast<fragcloudaccount*>(h->controller()->find(fc_cloudaccount));
    }
    // The class id of the fragment now shown. Tests compare it as an int with the fc_ values.
    int current() const { return h->controller()->current()->getClass(); }
    // The body's scroller holds mouse presses back to tell drags from clicks;
    // the button is pressed from the keyboard, which releases it as a click does.
    bool press(const QString& text)
    {
        QAbstractButton* b = button(cloud(), text);
        if (!b)
            return false;
        // Focus goes to the button first so the Space key event reaches it. A focused button
        // clicks on the Space release, bypassing the scroller's held mouse press.
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
        return true;
    }
    // The ids go through qtTrId with the English translator installed in initTestCase, so the text
    // matches the label drawn on the start panel.
    bool open_register() { return press(qtTrId("brivapp_btn_register")); }
    bool open_login() { return press(qtTrId("brivapp_btn_login")); }
    bool ok() { return press(qtTrId("brivapp_btn_ok")); }
    // opens the registration (with the repeat) or the login form and fills it in
    bool fill(bool registering, const QString& email, const QString& password, const QString& repeat)
    {
        // Returns false, filling nothing, when the Register or Login button isn't visible, as
        // happens once a form already covers the start panel.
        fragcloud* s = cloud();
        if (!(registering ? open_register() : open_login()))
            return false;
        (registering ? s->reg_email() : s->login_email())->setText(email);
        (registering ? s->reg_password() : s->login_password())->setText(password);
        // Only the registration form has a repeat field; for logins the repeat argument is
        // ignored.
        if (registering)
            s->reg_repeat()->setText(repeat);
        return true;
    }

    // Declared first, so it is destroyed after the harness that holds its raw pointer, since
    // members are destroyed in reverse order.
    std::unique_ptr<udbcontainer> content;
    cloudsyncserver server;
    bool server_ok = false;
    // Shared: credentialstore::install gets one reference and the rig keeps another, so tests can
    // still read and write the store directly.
    std::shared_ptr<memorycredentialstore> store = std::make_shared<memorycredentialstore>();
    std::unique_ptr<screenharness> h;
    // Primed with message(button) before an action that raises a box. wait_answered then waits
    // until that box has been answered, and last() holds its title and text.
    dialoganswerer answers;
};

// The slots with a _data twin run once per row added there, each row in a fresh cloud_rig.
class tst_fragcloud : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void panels_and_cancel();
    void input_checks_data();
    void input_checks();
    void field_limits();
    void results_data();
    void results();
    void second_submission_while_held();
    void no_cloud_host_data();
    void no_cloud_host();
    void upload_choice_data();
    void upload_choice();
    void lost_password_data();
    void lost_password();
    void result_slots_data();
    void result_slots();
    void account_overview_data();
    void account_overview();
    void account_actions();
    void screenshots_register();
    void screenshots_account();

private:
    // A member so the translator lives for the whole run; install_english installs it so every
    // compared text is the English one.
    QTranslator m_english;
};

void tst_fragcloud::initTestCase()
{
    screentest::quiet_debug();
    QVERIFY(screentest::install_english(m_english));
    // Checked once so that a missing TLS library stops the run here with this message.
    QVERIFY2(QSslSocket::supportsSsl(), "the TLS library is missing");
}

void tst_fragcloud::panels_and_cancel()
{
    // A fresh rig shows only the start panel. The button bar appears only while a form is open.
    cloud_rig r;
    QVERIFY(r.ready());
    QVERIFY(r.h->show(fc_cloud));
    fragcloud* s = r.cloud();
    QCOMPARE(s->titleLabel()->text(), QStringLiteral("Cloud Server"));
    QVERIFY(s->start_panel()->isVisible());
    QVERIFY(button(s, "Register") && button(s, "Login") && button(s, "Lost Password"));
    QVERIFY(!s->button_bar()->isVisible());

    QVERIFY(r.open_register());
    QVERIFY(s->register_form()->isVisible() && s->button_bar()->isVisible() && !s->start_panel()->isVisible());
    QVERIFY(screenharness::find_label("Email:", s) && screenharness::find_label("Repeat:", s));
    QCOMPARE(s->reg_upload()->text(), QStringLiteral("Upload current database"));
    // The upload box starts checked with its warning hidden, and unchecking it shows the warning.
    // Cancel below keeps the unchecked state.
    QVERIFY(s->reg_upload()->isChecked());
    QVERIFY(!s->reg_warning()->isVisible());
    s->reg_upload()->setChecked(false);
    QVERIFY(s->reg_warning()->isVisible());
    QCOMPARE(s->reg_warning()->text(), QStringLiteral("Warning: All local accounts and measurements will be deleted!"));
    s->reg_email()->setText("a@b.c");
    s->reg_password()->setText("secret1");
    s->reg_repeat()->setText("secret1");
    // Cancel empties the password and repeat fields, but keeps the e-mail address and the upload
    // choice, as the next three checks show.
    QVERIFY(r.press("Cancel"));
    QVERIFY(s->start_panel()->isVisible() && !s->register_form()->isVisible() && !s->button_bar()->isVisible());
    QVERIFY(s->reg_password()->text().isEmpty() && s->reg_repeat()->text().isEmpty());
    QCOMPARE(s->reg_email()->text(), QStringLiteral("a@b.c"));
    QVERIFY(!s->reg_upload()->isChecked());

    // Opening the login form hides the registration form. The two forms never show together here.
    QVERIFY(r.open_login());
    QVERIFY(s->login_form()->isVisible() && !s->register_form()->isVisible());
    // The login form has its own warning text, shown and hidden by its own upload box.
    s->login_upload()->setChecked(false);
    QCOMPARE(s->login_warning()->text(),
             QStringLiteral("All local accounts and measurements not already synchronized will be deleted!"));
    QVERIFY(s->login_warning()->isVisible());
    s->login_upload()->setChecked(true);
    QVERIFY(!s->login_warning()->isVisible());
    // a new visit shows the start panel
    QVERIFY(r.h->show(fc_blescan));
    QVERIFY(r.h->show(fc_cloud));
    QVERIFY(s->start_panel()->isVisible() && !s->login_form()->isVisible());
}

// Each row fills one form and presses OK. An empty title means the input passed the checks and
// reached the service.
void tst_fragcloud::input_checks_data()
{
    QTest::addColumn<bool>("registering");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("title"); // the box; empty: submitted
    QTest::addColumn<QString>("text");

    const QString reg = "Registration Error";
    const QString invalid = "The email address is invalid. Please enter a valid";
    const QString mismatch = "The passwords you entered do not match.";
    const QString tooshort = "Please enter at least 6 characters as your password.";
    // Which field is short decides the box. A 3-character password with a 6-character repeat
    // reports a mismatch. A 6-character password with a 3-character repeat reports the length.
    // Equal 5-character entries also report the length.
    QTest::newRow("no dot") << true << "u@e" << "secret1" << "secret1" << reg << invalid;
    QTest::newRow("no at") << true << "u.e" << "secret1" << "secret1" << reg << invalid;
    QTest::newRow("empty e-mail") << true << "" << "secret1" << "secret1" << reg << invalid;
    QTest::newRow("short password") << true << "u@e.com" << "abc" << "abcdef" << reg << mismatch;
    QTest::newRow("short repeat") << true << "u@e.com" << "abcdef" << "abc" << reg << tooshort;
    QTest::newRow("five characters") << true << "u@e.com" << "abcde" << "abcde" << reg << tooshort;
    QTest::newRow("case differs") << true << "u@e.com" << "Secret1" << "secret1" << reg << mismatch;
    // " secret1 " matches "secret1", so the blanks are trimmed before the passwords are compared.
    // The service must then receive the hash of "secret1".
    QTest::newRow("blanks trimmed") << true << "new@example.org" << " secret1 " << "secret1" << "" << "";
    QTest::newRow("login empty e-mail") << false << "  " << "secret1" << "" << "Login Error" << invalid;
    QTest::newRow("login empty password") << false << "nouser" << " " << "" << "Login Error"
                                          << "Please enter your password.";
    // The login form doesn't check the address's shape: "nouser" is sent. Only an address that is
    // empty after trimming ("  ") stops it.
    QTest::newRow("login without at") << false << "nouser" << "secret1" << "" << "" << "";
}

void tst_fragcloud::input_checks()
{
    QFETCH(bool, registering);
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(QString, repeat);
    QFETCH(QString, title);
    QFETCH(QString, text);
    cloud_rig r;
    QVERIFY(r.ready());
    QVERIFY(r.h->show(fc_cloud));
    fragcloud* s = r.cloud();
    // rq_register or rq_login selects which request type the service counts and records.
    const int type = registering ? rq_register : rq_login;
    QVERIFY(r.fill(registering, email, password, repeat));
    // Primed before pressing OK because the box is modal and would otherwise block the test inside
    // ok().
    r.answers.message(QMessageBox::Ok);
    QVERIFY(r.ok());
    QVERIFY(r.answers.wait_answered(15000));
    if (title.isEmpty()) {
        // submitted with the trimmed password; the answer's box came
        QCOMPARE(r.server.requests_of(type), 1);
        // The service sees only the hash of the trimmed password, and the username as the trimmed
        // address.
        QCOMPARE(r.server.last_request(type).value("password").toString(), netrequest::password_hash("secret1"));
        QCOMPARE(r.server.last_request(type).value("username").toString(), email.trimmed());
    } else {
        QCOMPARE(r.answers.last().title, title);
        QCOMPARE(r.answers.last().text, text);
        QCOMPARE(r.server.requests_of(type), 0);
        // A rejected input must not leave the menu locked or a wait cursor up, since no answer is
        // on its way to clear them.
        QVERIFY(!r.h->controller()->is_menu_locked());
        QVERIFY(!QGuiApplication::overrideCursor());
        // nothing emptied
        QCOMPARE(registering ? s->reg_email()->text() : s->login_email()->text(), email);
    }
}

// The stored address is 48 characters: 36 letters plus the 12 of "@example.org". The typed "x"
// below must not change it.
void tst_fragcloud::field_limits()
{
    const QString long_mail = QString(36, 'a') + "@example.org";
    // The last-used address option fills both the login and the registration e-mail fields when
    // the screen first shows.
    cloud_rig r(content({}, {udbrecords::option("var_opt_cloud_last_used_email", long_mail)}));
    QVERIFY(r.ready());
    QVERIFY(r.h->show(fc_cloud));
    fragcloud* s = r.cloud();
    // the stored address is shown whole; nothing more is typed behind it
    QCOMPARE(s->reg_email()->text(), long_mail);
    QCOMPARE(s->login_email()->text(), long_mail);
    QTest::keyClicks(s->login_email(), "x");
    QCOMPARE(s->login_email()->text(), long_mail);
    QCOMPARE(s->reg_email()->placeholderText(), QStringLiteral("name@example.com"));
    QVERIFY(r.open_register());
    s->reg_password()->clear();
    // Forty characters are typed but 32 are kept, and the text is masked.
    QTest::keyClicks(s->reg_password(), QString(40, 'x'));
    QCOMPARE(s->reg_password()->text().size(), 32);
    QCOMPARE(s->reg_password()->echoMode(), QLineEdit::Password);
    // Escape empties a password field. The same key on the e-mail field leaves the address as it
    // was.
    QTest::keyClick(s->reg_password(), Qt::Key_Escape);
    QVERIFY(s->reg_password()->text().isEmpty());
    QTest::keyClick(s->reg_email(), Qt::Key_Escape);
    QCOMPARE(s->reg_email()->text(), long_mail);
}

// Login and registration each have their own texts. A stopped service reads "Cloud server offline"
// after a login but "Network Error" after a registration, and the protocol titles differ in case,
// so each outcome is checked on both paths.
void tst_fragcloud::results_data()
{
    QTest::addColumn<bool>("registering");
    QTest::addColumn<QString>("email");
    QTest::addColumn<int>("server"); // 0 own answer, 1 stopped, 2 unreadable answer
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("after");

    QTest::newRow("registered") << true << "new@example.org" << 0 << "Registration successful"
                                << "Your cloud account was created and your database is now linked to your cloud "
                                   "account."
                                << int(fc_cloudaccount);
    QTest::newRow("known e-mail") << true << k_known << 0 << "Registration failed"
                                  << "An account with this email address already exists." << int(fc_cloud);
    QTest::newRow("wrong password") << false << k_known << 0 << "Login failed"
                                    << "The provided email-address and password did not match or there is no "
                                       "user registered with this email."
                                    << int(fc_cloud);
    QTest::newRow("login offline") << false << k_known << 1 << "Cloud server offline"
                                   << "Connection to cloud server failed. The cloud server appears to be offline. "
                                      "Please try again in a few minutes."
                                   << int(fc_cloud);
    QTest::newRow("register offline") << true << "new@example.org" << 1 << "Network Error"
                                      << "A network error occurred. Please check your internet connection and try "
                                         "again."
                                      << int(fc_cloud);
    QTest::newRow("login unreadable") << false << k_known << 2 << "Protocol error"
                                      << "The application encountered a protocol error with the cloud server. "
                                         "Please make sure you are using the newest version and try again."
                                      << int(fc_cloud);
    QTest::newRow("register unreadable") << true << "new@example.org" << 2 << "Protocol Error"
                                         << "A protocol error occurred. Please check if an update for this "
                                            "application is available and try again."
                                         << int(fc_cloud);
}

// Each row submits once and checks the waiting state, the box, the screen that follows and which
// fields were emptied.
void tst_fragcloud::results()
{
    QFETCH(bool, registering);
    QFETCH(QString, email);
    QFETCH(int, server);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, after);
    cloud_rig r;
    QVERIFY(r.ready());
    QVERIFY(r.h->show(fc_cloud));
    fragcloud* s = r.cloud();
    const int type = registering ? rq_register : rq_login;
    // Registering uses "secret1", which passes the input checks. Logging in uses "wrongpw", which
    // the service refuses for k_known.
    QVERIFY(r.fill(registering, email, registering ? "secret1" : "wrongpw", "secret1"));
    if (server == 1)
        r.server.close();
    if (server == 2)
        r.server.answer_next(type, "{not json");
    // Answers are held so the waiting state can be inspected. A stopped service sends nothing to
    // hold, so row 1 isn't held.
    r.server.hold_answers(server != 1);
    r.answers.message(QMessageBox::Ok);
    QVERIFY(r.ok());
    if (server != 1) {
        // A held answer means the request reached the service. At that point the menu must be
        // locked with a wait cursor up, and releasing the hold lets the answer through.
        QVERIFY(QTest::qWaitFor([&] { return r.server.held_answers() > 0; }, 10000));
        QVERIFY(r.h->controller()->is_menu_locked());
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        r.server.hold_answers(false);
    }
    QVERIFY(r.answers.wait_answered(15000));
    QCOMPARE(r.answers.last().title, title);
    QCOMPARE(r.answers.last().text, text);
    // Polled because the switch to the next screen may happen only after the box is answered.
    QTRY_COMPARE_WITH_TIMEOUT(r.current(), after, 5000);
    QVERIFY(!r.h->controller()->is_menu_locked());
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(s->titleButton()->isEnabled());
    QVERIFY(s->reg_repeat()->text().isEmpty() && s->login_password()->text().isEmpty());
    // the password stays for a retry after a failure only
    QCOMPARE(s->reg_password()->text().isEmpty(), !registering || after == int(fc_cloudaccount));
    if (after == int(fc_cloudaccount)) {
        // active now: the screen forwards
        QVERIFY(r.h->show(fc_blescan));
        r.h->controller()->showfragment(fc_cloud, 0, nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(r.current(), int(fc_cloudaccount), 5000);
    }
}

// A second OK while the first login's answer is held gets its own box. Only after the hold is
// released does the first answer's box arrive, and the waiting state ends.
void tst_fragcloud::second_submission_while_held()
{
    cloud_rig r;
    QVERIFY(r.ready());
    QVERIFY(r.h->show(fc_cloud));
    fragcloud* s = r.cloud();
    QVERIFY(r.open_login());
    s->login_email()->setText(k_known);
    s->login_password()->setText("wrongpw");
    r.server.hold_answers(true);
    QVERIFY(r.ok());
    QVERIFY(QTest::qWaitFor([&] { return r.server.held_answers() > 0; }, 10000));
    // Set again so the second press carries the same input as the first.
    s->login_password()->setText("wrongpw");
    r.answers.message(QMessageBox::Ok);
    QVERIFY(r.ok());
    QVERIFY(r.answers.wait_answered(10000));
    QCOMPARE(r.answers.last().title, QStringLiteral("Cloud server offline"));
    // Primed again for the second box, the held "Login failed" answer.
    r.answers.message(QMessageBox::Ok);
    r.server.hold_answers(false);
    QVERIFY(r.answers.wait_answered(10000));
    QCOMPARE(r.answers.last().title, QStringLiteral("Login failed"));
    // Polled because the cursor is restored only after the released answer has been handled.
    QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::overrideCursor(), 5000);
    QVERIFY(!r.h->controller()->is_menu_locked());
}

void tst_fragcloud::no_cloud_host_data()
{
    QTest::addColumn<QString>("request"); // "register", "login" or "synchronise"
    QTest::newRow("register") << "register";
    QTest::newRow("login") << "login";
    QTest::newRow("synchronise") << "synchronise";
}

// Settings that name no cloud host: the user reads that no cloud server is set
// up (and which setting names it), nothing is sent and nothing waits.
void tst_fragcloud::no_cloud_host()
{
    QFETCH(QString, request);
    // The synchronise row needs an active, logged-in cloud so the account screen and its
    // synchronise button are available. The other rows start with no data.
    const bool syncing = request == QLatin1String("synchronise");
    std::unique_ptr<udbcontainer> data(
        syncing ? content({1}, {udbrecords::option("var_cloud_active", 1),
                                udbrecords::option("var_cloud_account_email", k_known),
                                udbrecords::option("var_cloud_timestamp", 0)})
                : nullptr);
    cloud_rig r(std::move(data), syncing);
    QVERIFY(r.ready());
    QVERIFY(r.h->show(syncing ? fc_cloudaccount : fc_cloud));
    QTest::qWait(200);
    cloudsettings settings = cloudsettings::current();
    // Only the host is cleared. The rest of the current settings are written back unchanged.
    settings.host.clear();
    cloudsettings::set_current(settings);
    // The baseline is taken after the screen has opened and the host is cleared, so requests sent
    // while opening aren't counted against the action below.
    const int sent = r.server.requests_of(rq_register) + r.server.requests_of(rq_login)
                     + r.server.requests_of(rq_getdata);

    r.answers.message(QMessageBox::Ok);
    if (syncing) {
        // Button 0 starts a synchronisation, as account_actions also shows.
        r.account()->onhbbutton(0);
    } else {
        const bool registering = request == QLatin1String("register");
        QVERIFY(r.fill(registering, k_known, k_password, k_password));
        QVERIFY(r.ok());
    }
    QVERIFY(r.answers.wait_answered(10000));
    // Exactly one box: the missing host is reported once, not also as a network or protocol
    // failure.
    QCOMPARE(r.answers.count(), 1);
    QCOMPARE(r.answers.last().title, QStringLiteral("No cloud server"));
    QVERIFY2(r.answers.last().text.startsWith(QStringLiteral("No cloud server is set up: the setting cloud/host in ")),
             qPrintable(r.answers.last().text));
    // The text must not invite a retry, since retrying can't help while no host is set.
    QVERIFY(!r.answers.last().text.contains(QLatin1String("try again")));
    // nothing waits for an answer that cannot come
    QVERIFY(!r.h->controller()->is_menu_locked());
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(r.current(), int(syncing ? fc_cloudaccount : fc_cloud));
    // Waits a little longer, then confirms that no request went out and no second box arrived
    // late.
    QTest::qWait(300);
    QCOMPARE(r.server.requests_of(rq_register) + r.server.requests_of(rq_login) + r.server.requests_of(rq_getdata),
             sent);
    QCOMPARE(r.answers.count(), 1);
}

void tst_fragcloud::upload_choice_data()
{
    QTest::addColumn<bool>("upload");
    QTest::newRow("upload") << true;
    QTest::newRow("discard") << false;
}

void tst_fragcloud::upload_choice()
{
    QFETCH(bool, upload);
    // Two accounts, the first with one measurement: three local records in all.
    cloud_rig r(content({1, 0}));
    QVERIFY(r.ready());
    QVERIFY(r.h->show(fc_cloud));
    QCOMPARE(UDB()->get_accounts().size(), 2);
    fragcloud* s = r.cloud();
    QVERIFY(r.open_register());
    s->reg_email()->setText("new@example.org");
    s->reg_password()->setText("secret1");
    s->reg_repeat()->setText("secret1");
    // The same form and input for both rows; only this box decides whether the local data is sent
    // or deleted.
    s->reg_upload()->setChecked(upload);
    r.answers.message(QMessageBox::Ok);
    QVERIFY(r.ok());
    QVERIFY(r.answers.wait_answered(15000));
    QCOMPARE(r.answers.last().title, QStringLiteral("Registration successful"));
    if (upload) {
        // With upload, the service ends up holding at least the three local records for the new
        // user, and the local accounts stay.
        QTRY_VERIFY_WITH_TIMEOUT(r.server.record_count("new@example.org") >= 3, 10000);
        QCOMPARE(UDB()->get_accounts().size(), 2);
    } else {
        // Without upload, the local accounts are deleted, as the registration warning says.
        QTRY_COMPARE_WITH_TIMEOUT(UDB()->get_accounts().size(), 0, 10000);
    }
}

void tst_fragcloud::lost_password_data()
{
    QTest::addColumn<QVariant>("host");
    QTest::addColumn<QString>("url"); // empty: nothing opens
    // A bare host gets the https scheme and the fixed path. An https address with a port keeps the
    // port. An unset host or an http address opens nothing.
    QTest::newRow("host") << QVariant("cloud.test") << "https://cloud.test/index.php?id=9";
    QTest::newRow("host and port") << QVariant("https://cloud.test:8443") << "https://cloud.test:8443/index.php?id=9";
    QTest::newRow("unset") << QVariant() << "";
    QTest::newRow("other scheme") << QVariant("http://cloud.test") << "";
}

void tst_fragcloud::lost_password()
{
    QFETCH(QVariant, host);
    QFETCH(QString, url);
    cloud_rig r;
    QVERIFY(r.ready());
    // Set before the screen is shown, and reset to defaults at the end so later tests see the
    // default links.
    linksettings links;
    links.cloud_web_host = host.toString();
    linksettings::set_current(links);
    QVERIFY(r.h->show(fc_cloud));
    // The recorder and the log capture start after the screen is shown, so they see only what the
    // Lost Password press does.
    urlrecorder rec;
    logcapture log;
    QVERIFY(r.press("Lost Password"));
    if (url.isEmpty()) {
        QCOMPARE(rec.count(), 0);
        // When nothing opens, the log names the cloud/web_host setting.
        QVERIFY(log.count("cloud/web_host") > 0);
    } else {
        QCOMPARE(rec.count(), 1);
        QCOMPARE(rec.last().toString(), url);
    }
    linksettings::set_current(linksettings());
}

// The result slots are called directly with a code, bypassing the service. An empty title means
// the slot raises no box.
void tst_fragcloud::result_slots_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("title"); // empty: no box
    QTest::addColumn<int>("after");

    QTest::newRow("reg 6") << "reg_result" << 6 << "Email confirmation" << int(fc_cloud);
    QTest::newRow("login 6") << "login_result" << 6 << "Email confirmation" << int(fc_cloud);
    QTest::newRow("reg 7") << "reg_result" << 7 << "Registration failed" << int(fc_cloud);
    QTest::newRow("reg 5") << "reg_result" << 5 << "Protocol Error" << int(fc_cloud);
    QTest::newRow("login 5") << "login_result" << 5 << "Protocol error" << int(fc_cloud);
    QTest::newRow("login -1") << "login_result" << -1 << "Protocol error" << int(fc_cloud);
    QTest::newRow("reg 8") << "reg_result" << 8 << "Protocol Error" << int(fc_cloud);
    QTest::newRow("cloud reg 0") << "cloud_reg_result" << 0 << "" << int(fc_cloudaccount);
    QTest::newRow("cloud login 0") << "cloud_login_result" << 0 << "" << int(fc_cloudaccount);
    QTest::newRow("cloud reg 1") << "cloud_reg_result" << 1 << "No internet" << int(fc_cloud);
    QTest::newRow("cloud login 2") << "cloud_login_result" << 2 << "Protocol error" << int(fc_cloud);
    QTest::newRow("cloud reg 3") << "cloud_reg_result" << 3 << "Registration failed" << int(fc_cloud);
    QTest::newRow("cloud reg 4") << "cloud_reg_result" << 4 << "" << int(fc_cloud);
    QTest::newRow("cloud login 4") << "cloud_login_result" << 4 << "Login failed" << int(fc_cloud);
    QTest::newRow("cloud login 3") << "cloud_login_result" << 3 << "" << int(fc_cloud);
    QTest::newRow("cloud login 6") << "cloud_login_result" << 6 << "" << int(fc_cloud);
}

void tst_fragcloud::result_slots()
{
    QFETCH(QString, slot);
    QFETCH(int, code);
    QFETCH(QString, title);
    QFETCH(int, after);
    cloud_rig r;
    QVERIFY(r.ready());
    QVERIFY(r.h->show(fc_cloud));
    // The lock and the wait cursor are set by hand, as during a pending request, so the checks at
    // the end show that each slot clears both.
    r.h->controller()->lock_menu();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Counts shows of the account screen, so a brief visit that hands straight back to fc_cloud is
    // still seen.
    showcount account_shown(r.account());
    // The answerer is primed only when a box is expected.
    if (!title.isEmpty())
        r.answers.message(QMessageBox::Ok);
    // Called by name through the meta-object, so the slot must be invokable with a single int
    // argument.
    QVERIFY(QMetaObject::invokeMethod(r.cloud(), qPrintable(slot), Q_ARG(int, code)));
    QVERIFY(r.answers.wait_answered(5000));
    if (!title.isEmpty())
        QCOMPARE(r.answers.last().title, title);
    else
        QCOMPARE(r.answers.count(), 0);
    if (code == 6 && !title.isEmpty())
        QCOMPARE(r.answers.last().text, QStringLiteral("The registration requires an email confirmation."));
    if (slot == "reg_result" && code == 7)
        QCOMPARE(r.answers.last().text, QStringLiteral("Registration is disabled on this cloud server."));
    if (code == 1)
        QCOMPARE(r.answers.last().text,
                 QStringLiteral("Could not connect to the cloud server, please check your internet connection."));
    // 0 shows 21, which finds the cloud inactive here and hands back to 5
    QCOMPARE(account_shown.shows > 0, after == int(fc_cloudaccount));
    QCOMPARE(r.current(), int(fc_cloud));
    QVERIFY(!r.h->controller()->is_menu_locked());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void tst_fragcloud::account_overview_data()
{
    QTest::addColumn<QList<int>>("measurements");
    QTest::addColumn<qint64>("timestamp");
    QTest::addColumn<QString>("accounts");
    QTest::addColumn<QString>("counted");
    QTest::addColumn<bool>("never");

    // {4, 5, 0} gives 3 accounts and 4 + 5 + 0 = 9 measurements. A timestamp of 1001 shows as a
    // date, while 1000 shows "never", as the time_text checks below confirm.
    QTest::newRow("three accounts") << QList<int>{4, 5, 0} << qint64(1001) << "3 Accounts" << "9 Measurements"
                                    << false;
    QTest::newRow("none") << QList<int>{} << qint64(1000) << "0 Accounts" << "0 Measurements" << true;
}

void tst_fragcloud::account_overview()
{
    QFETCH(QList<int>, measurements);
    QFETCH(qint64, timestamp);
    QFETCH(QString, accounts);
    QFETCH(QString, counted);
    QFETCH(bool, never);
    // The rig is logged in with the cloud active, so the account screen is the one the cloud
    // screen forwards to.
    cloud_rig r(content(measurements, {udbrecords::option("var_cloud_active", 1),
                                       udbrecords::option("var_cloud_account_email", k_known),
                                       udbrecords::option("var_cloud_timestamp", timestamp)}),
             true);
    QVERIFY(r.ready());
    QVERIFY(UDB()->is_cloud_active());
    // Asking for fc_cloud must end on the account screen because the cloud is active.
    r.h->controller()->showfragment(fc_cloud, 0, nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(r.current(), int(fc_cloudaccount), 5000);
    fragcloudaccount* a = r.account();
    QCOMPARE(a->titleLabel()->text(), QStringLiteral("Cloud Account"));
    QCOMPARE(a->account_label()->text(), k_known);
    QCOMPARE(a->accounts_label()->text(), accounts);
    QCOMPARE(a->measurements_label()->text(), counted);
    // The date format the account screen is expected to use for the last change.
    const QString stamp = never ? QStringLiteral("never")
                                : QDateTime::fromSecsSinceEpoch(timestamp).toString("dd.MM.yyyy HH:mm:ss");
    QCOMPARE(a->last_change_label()->text(), stamp);
    QCOMPARE(fragcloudaccount::time_text(1000), QStringLiteral("never"));
    QCOMPARE(fragcloudaccount::time_text(1001), QDateTime::fromSecsSinceEpoch(1001).toString("dd.MM.yyyy HH:mm:ss"));

    // a hidden screen ignores changes
    QVERIFY(r.h->show(fc_blescan));
    a->account_label()->setText("stale");
    // Called while the screen is hidden, so the hand-set "stale" text must survive it.
    a->refresh_ui(31);
    QCOMPARE(a->account_label()->text(), QStringLiteral("stale"));
}

void tst_fragcloud::account_actions()
{
    cloud_rig r(content({1}, {udbrecords::option("var_cloud_active", 1),
                              udbrecords::option("var_cloud_account_email", k_known),
                              udbrecords::option("var_cloud_timestamp", 0)}),
             true);
    QVERIFY(r.ready());
    QVERIFY(r.h->show(fc_cloudaccount));
    fragcloudaccount* a = r.account();
    // Nothing has been checked yet in this rig, so the label starts at "never".
    QCOMPARE(a->last_check_label()->text(), QStringLiteral("never"));

    // synchronise: the service sees a get-data request, "Last checked" shows its start
    const int before = r.server.requests_of(rq_getdata);
    // Taken before the press so the shown time can be required to lie within 5 seconds of it.
    const qint64 started = QDateTime::currentSecsSinceEpoch();
    a->onhbbutton(0);
    QTRY_VERIFY_WITH_TIMEOUT(r.server.requests_of(rq_getdata) > before, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(a->last_check_label()->text() != QStringLiteral("never"), 10000);
    const QDateTime shown = QDateTime::fromString(a->last_check_label()->text(), "dd.MM.yyyy HH:mm:ss");
    QVERIFY(qAbs(shown.toSecsSinceEpoch() - started) <= 5);

    // Button 2 opens the sharing screen. The test then returns to the account screen for the next
    // buttons.
    a->onhbbutton(2);
    QCOMPARE(r.current(), int(fc_cloudsharing));
    QVERIFY(r.h->show(fc_cloudaccount));

    {
        logcapture log;
        // An id with no button only logs, once, and changes nothing else.
        a->onhbbutton(5);
        QVERIFY(log.count("fragcloudaccount::onhbbutton unknown button id 5") == 1);
    }

    // Answering No keeps the cloud active and the account screen shown. The short wait gives any
    // queued work time to run before that is checked.
    r.answers.message(QMessageBox::No);
    a->onhbbutton(1);
    QVERIFY(r.answers.wait_answered(5000));
    QCOMPARE(r.answers.last().title, QStringLiteral("Disable Cloud"));
    QCOMPARE(r.answers.last().text, QStringLiteral("Are you sure you want to disable the cloud?"));
    QTest::qWait(200);
    QVERIFY(UDB()->is_cloud_active());
    QCOMPARE(r.current(), int(fc_cloudaccount));

    // Answering Yes disables the cloud and returns to the cloud screen with its start panel
    // showing.
    r.answers.message(QMessageBox::Yes);
    a->onhbbutton(1);
    QVERIFY(r.answers.wait_answered(5000));
    QTRY_COMPARE_WITH_TIMEOUT(r.current(), int(fc_cloud), 10000);
    QVERIFY(!UDB()->is_cloud_active());
    QVERIFY(r.cloud()->start_panel()->isVisible());
}

void tst_fragcloud::screenshots_register()
{
    cloud_rig r;
    QVERIFY(r.ready());
    QVERIFY(r.h->show(fc_cloud));
    fragcloud* s = r.cloud();
    QVERIFY(r.open_register());
    s->reg_email()->setText("pool@example.org");
    s->reg_password()->setText("secret1");
    s->reg_upload()->setChecked(false);
    // Lets the layout settle before scrolling, so ensureWidgetVisible uses the warning's final
    // position.
    QApplication::processEvents();
    // the logo fills the top of a short window: the user scrolls to the warning
    s->getScrollArea()->ensureWidgetVisible(s->reg_warning());
    QApplication::processEvents();
    screentest::shoot(*r.h, "cloud_register");
    // as drawn in the window
    QWidget* window = r.h->window();
    // The whole window is grabbed so the warning's colour is checked as actually drawn. Its area
    // is searched until one pixel of that colour is found.
    const QImage form = window->grab().toImage();
    const QPoint at = s->reg_warning()->mapTo(window, QPoint(0, 0));
    bool warning_colour = false;
    for (int y = 0; y < s->reg_warning()->height() && !warning_colour; ++y)
        for (int x = 0; x < s->reg_warning()->width() && !warning_colour; ++x)
            warning_colour = form.pixelColor(at + QPoint(x, y)) == QColor("#bebe0a");
    QVERIFY(warning_colour);
    // the logo strip: the first widget of the body
    QWidget* strip = qobject_cast<QWidget*>(s->getBody()->layout()->itemAt(0)->widget());
    QVERIFY(strip);
    QCOMPARE(strip->grab().toImage().pixelColor(2, 2), QColor("#233d75"));
}

void tst_fragcloud::screenshots_account()
{
    QList<int> counts;
    // 120 accounts with 20 measurements each, so the labels must read 120 and 120 × 20 = 2400.
    for (int i = 0; i < 120; ++i)
        counts << 20;
    cloud_rig r(content(counts, {udbrecords::option("var_cloud_active", 1),
                                 udbrecords::option("var_cloud_account_email", k_known),
                                 udbrecords::option("var_cloud_timestamp", 1765000000),
                                 udbrecords::option("var_cloud_local_timestamp", 1765700000)}),
             true);
    QVERIFY(r.ready());
    QVERIFY(r.h->show(fc_cloudaccount));
    QCOMPARE(r.account()->accounts_label()->text(), QStringLiteral("120 Accounts"));
    QCOMPARE(r.account()->measurements_label()->text(), QStringLiteral("2400 Measurements"));
    screentest::shoot(*r.h, "cloud_account");
}

// Creates the application and runs the slots in declaration order, with initTestCase first.
QTEST_MAIN(tst_fragcloud)
#include "tst_fragcloud.moc"
