// The support screen with its three tabs and external addresses (opened into
// the URL recorder), and the licence-agreement and software-update shells.
#include "screentest.h"

#include "app/linksettings.h"
#include "support/dialoganswerer.h"
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "support/urlrecorder.h"
#include "ui/cst_busybox.h"
#include "ui/cst_formwidget.h"
#include "ui/cst_iconlabel.h"
#include "ui/cst_tabbar.h"
#include "ui/cst_tabbar_tab.h"
#include "ui/fragments/frageula.h"
#include "ui/fragments/fragsupport.h"
#include "ui/fragments/fragswupdate.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMovie>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTranslator>
#include <QtTest>

namespace {

// Each host and channel gets its own test value. Tests copy this set and change one field at a
// time.
linksettings test_links()
{
    linksettings s;
    s.vexamet_host = QStringLiteral("vx.test");
    s.brivola_host = QStringLiteral("bv.test");
    s.morlent_file_host = QStringLiteral("mf.test");
    s.morlent_web_host = QStringLiteral("mw.test");
    s.youtube_vexamet = QStringLiteral("vxc");
    s.youtube_brivola = QStringLiteral("bvc");
    s.youtube_morlent = QStringLiteral("mc");
    return s;
}

// Every screen created, the support screen shown, the test addresses set.
struct support_rig
{
    // The addresses are made current before the screen is shown. The ready flag is false if the
    // harness start or showing the screen fails.
    explicit support_rig(const linksettings& links = test_links())
        : h(true, nullptr, false)
    {
        linksettings::set_current(links);
        ready = h.ready() && h.show(fc_support);
    }
    // A default-constructed linksettings is restored so that later tests do not inherit the test
    // addresses.
    ~support_rig() { linksettings::set_current(linksettings()); }

    fragsupport* screen() const { return qobject_cast<fragsupport*>(h.controller()->find(fc_support)); }
    // Buttons are numbered from 1 in the order buttons() returns them, so button(1) is index 0.
    QAbstractButton* button(int no) const { return screen()->buttons().at(no - 1); }
    // the user picks a tab: a click on an inactive tab activates it
    void pick_tab(int id) const { emit screen()->tab_bar()->tabs().at(id)->activated(id); }
    // Returns the id of the first active tab, or -1 when no tab is active.
    int active_tab() const
    {
        for (cst_tabbar_tab* t : screen()->tab_bar()->tabs())
            if (t->is_active())
                return t->get_id();
        return -1;
    }
    // The body's scroller holds mouse presses back to tell drags from clicks;
    // the button is pressed from the keyboard, which releases it as a click does.
    void press(int no) const
    {
        QAbstractButton* b = button(no);
        // Buttons 1 to 8 sit on tab 0, buttons 9 to 12 on tab 1 and the rest on tab 2; button 11,
        // for example, is on tab 1. Its tab is picked first so that the button is visible and can
        // take focus.
        const int tab = no <= 8 ? 0 : no <= 12 ? 1 : 2;
        if (active_tab() != tab)
            pick_tab(tab);
        b->setFocus();
        // Space on the focused button presses and releases it, which emits its click.
        QTest::keyClick(b, Qt::Key_Space);
    }

    screenharness h;
    dialoganswerer answers;
    urlrecorder urls;
    bool ready = false;
};

// Collects the non-empty text of every QLabel under the widget, in findChildren order. It serves
// both for tab captions and for page headings.
QStringList label_texts(QWidget* page)
{
    QStringList out;
    for (QLabel* l : page->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            out << l->text();
    return out;
}

} // namespace

class tst_fragsupport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tabs_and_pages();
    void texts();
    void addresses_data();
    void addresses();
    void unset_or_foreign_address_opens_nothing_data();
    void unset_or_foreign_address_opens_nothing();
    void faq_language_data();
    void faq_language();
    void settings_keys();
    void shells_are_not_created_at_start();
    void eula_shell();
    void update_shell_locks_the_menu_data();
    void update_shell_locks_the_menu();
    void screenshots();

private:
    QTranslator m_english;
};

void tst_fragsupport::initTestCase()
{
    screentest::quiet_debug();
    QVERIFY(screentest::install_english(m_english));
}

void tst_fragsupport::tabs_and_pages()
{
    support_rig rig;
    QVERIFY(rig.ready);
    fragsupport* s = rig.screen();
    QCOMPARE(s->titleLabel()->text(), QStringLiteral("Support"));
    QCOMPARE(s->nav_level(), short(1));
    const QList<cst_tabbar_tab*> tabs = s->tab_bar()->tabs();
    // The screen has exactly three tabs.
    QCOMPARE(tabs.size(), 3);
    for (cst_tabbar_tab* t : tabs) {
        // icons only
        QVERIFY(t->icon_label());
        // No tab holds a label with text, so each tab shows its icon only.
        QCOMPARE(label_texts(t), QStringList());
    }
    QCOMPARE(rig.active_tab(), 0);
    // At the start only the first page is visible.
    QVERIFY(s->pages().at(0)->isVisible());
    QVERIFY(!s->pages().at(1)->isVisible());
    QVERIFY(!s->pages().at(2)->isVisible());

    rig.pick_tab(2);
    QVERIFY(!s->pages().at(0)->isVisible());
    QVERIFY(s->pages().at(2)->isVisible());
    // the chosen tab stays when the screen is left and shown again
    QVERIFY(rig.h.show(fc_setup));
    QVERIFY(rig.h.show(fc_support));
    QCOMPARE(rig.active_tab(), 2);
    QVERIFY(s->pages().at(2)->isVisible());
    QVERIFY(!s->pages().at(0)->isVisible());
    QVERIFY(!s->pages().at(1)->isVisible());
}

void tst_fragsupport::texts()
{
    support_rig rig;
    QVERIFY(rig.ready);
    const QList<cst_formwidget*> pages = rig.screen()->pages();
    QStringList headings;
    for (cst_formwidget* p : pages)
        headings << label_texts(p);
    // Seven headings across the three pages, collected in page order.
    QCOMPARE(headings, (QStringList{"Vexamet User Manuals", "Brivola User Manuals", "Morlent Pro User Manual",
                                    "Vexamet Web", "Brivola Web", "Morlent Pro Web", "Youtube Channels"}));
    QStringList buttons;
    for (QAbstractButton* b : rig.screen()->buttons()) {
        buttons << b->text();
        // Every button has an icon. QVERIFY2 names any button that lacks one.
        QVERIFY2(!b->icon().isNull(), qPrintable(b->text()));
    }
    QCOMPARE(buttons, (QStringList{"Instruction Manual (English)", "Gebrauchsanweisung (German)",
                                   "Manual de instrucciones (Spanish)", "Mode d'emploi (French)",
                                   "EN / FR / ES / DE / IT", "EN / GR / CN / HEB", "EN / NL / DK / TR / RUS",
                                   "EN / FR / ES / DE / IT", "Vexamet Website", "Brivola Website", "Brivola FAQ",
                                   "Morlent Pro Website", "Vexamet Channel", "Brivola Channel", "Morlent Channel"}));
    // flags and flag strips are drawn at their own size: whole, neither squeezed
    // into a square nor enlarged
    for (int no : {1, 2, 3, 4, 5, 6, 7, 8}) {
        const QSize size = rig.button(no)->iconSize();
        QCOMPARE(size.height(), 11);
        QCOMPARE(rig.button(no)->icon().actualSize(size), size);
        // All eight manual buttons draw their icons 11 pixels high. Buttons 5 to 8 carry strips at
        // least 68 wide, and single flags are at least 16 wide.
        QVERIFY(size.width() >= (no > 4 ? 68 : 16));
    }
}

void tst_fragsupport::addresses_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("url");
    // Manual addresses are built as the test host plus a fixed path.
    const QString vx = QStringLiteral("https://vx.test/de/assets/upload/manuals/");
    const QString bv = QStringLiteral("https://bv.test/assets/website/download/manuals/");
    QTest::newRow("1") << 1 << vx + "VXmanualGB.pdf";
    QTest::newRow("2") << 2 << vx + "VXmanualD.pdf";
    QTest::newRow("3") << 3 << vx + "VXmanualES.pdf";
    QTest::newRow("4") << 4 << vx + "VXmanualFR.pdf";
    QTest::newRow("5") << 5 << bv + "brivola_manual_gb-fr-e-d-i.pdf";
    QTest::newRow("6") << 6 << bv + "brivola_manual_gb-gr-cn-he-ar.pdf";
    QTest::newRow("7") << 7 << bv + "brivola_manual_gb-nl-dk-tr-rus.pdf";
    QTest::newRow("8") << 8 << "https://mf.test/manuals/Morlent_Manual_A5.pdf";
    QTest::newRow("9") << 9 << "https://vx.test/";
    // Button 10 yields its host with no trailing slash, unlike button 9. Button 11 is tested in
    // faq_language because its path depends on the language.
    QTest::newRow("10, no path") << 10 << "https://bv.test";
    QTest::newRow("12") << 12 << "https://mw.test/en/";
    QTest::newRow("13") << 13 << "https://www.youtube.com/user/vxc/videos";
    QTest::newRow("14") << 14 << "https://www.youtube.com/channel/bvc";
    QTest::newRow("15") << 15 << "https://www.youtube.com/channel/mc";
}

void tst_fragsupport::addresses()
{
    QFETCH(int, button);
    QFETCH(QString, url);
    support_rig rig;
    QVERIFY(rig.ready);
    rig.press(button);
    // a second press opens it again
    rig.press(button);
    // Both presses open the same address. The last one is also compared as a string, so any change
    // in encoding shows up.
    QCOMPARE(rig.urls.urls(), (QList<QUrl>{QUrl(url), QUrl(url)}));
    QCOMPARE(rig.urls.last().toString(), url);
}

void tst_fragsupport::unset_or_foreign_address_opens_nothing_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("channel");
    // The rejected cases are an empty host, an http host and an ftp host. The last row puts
    // slashes, dots and a question mark into the channel.
    QTest::newRow("unset") << "" << "";
    QTest::newRow("plain http") << "http://vx.test" << "";
    QTest::newRow("another scheme") << "ftp://vx.test" << "";
    QTest::newRow("channel id with a path") << "" << "x/../../evil?y";
}

void tst_fragsupport::unset_or_foreign_address_opens_nothing()
{
    QFETCH(QString, host);
    QFETCH(QString, channel);
    linksettings links = test_links();
    links.vexamet_host = host;
    links.youtube_vexamet = channel;
    support_rig rig(links);
    QVERIFY(rig.ready);
    if (channel.isEmpty()) {
        // A host that cannot be used logs a warning starting "support: no address for" and opens
        // nothing. ignoreMessage makes the test fail if that warning never appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("support: no address for"));
        rig.press(1);
        QCOMPARE(rig.urls.count(), 0);
    } else {
        // the identifier stays one path segment
        rig.press(13);
        QCOMPARE(rig.urls.count(), 1);
        QCOMPARE(rig.urls.last().host(), QStringLiteral("www.youtube.com"));
        // The slashes and the question mark are percent-encoded inside one segment between /user/
        // and /videos. "/" becomes %2F and "?" becomes %3F, so no query appears.
        QCOMPARE(rig.urls.last().path(QUrl::FullyEncoded), QStringLiteral("/user/x%2F..%2F..%2Fevil%3Fy/videos"));
        QVERIFY(!rig.urls.last().hasQuery());
    }
    // the other hosts are untouched
    rig.press(5);
    QCOMPARE(rig.urls.last().host(), QStringLiteral("bv.test"));
}

void tst_fragsupport::faq_language_data()
{
    QTest::addColumn<QVariant>("language"); // invalid: no option stored
    QTest::addColumn<QString>("segment");
    // Id 2 maps to de, 7 to es and 4 to fr. Any other id, including one beyond the list, a
    // negative one or no option at all, falls back to gb-us.
    QTest::newRow("German") << QVariant(2) << "de";
    QTest::newRow("Spanish") << QVariant(7) << "es";
    QTest::newRow("French") << QVariant(4) << "fr";
    QTest::newRow("English") << QVariant(1) << "gb-us";
    QTest::newRow("Russian") << QVariant(3) << "gb-us";
    QTest::newRow("30") << QVariant(30) << "gb-us";
    QTest::newRow("-1") << QVariant(-1) << "gb-us";
    QTest::newRow("no option") << QVariant() << "gb-us";
}

void tst_fragsupport::faq_language()
{
    QFETCH(QVariant, language);
    QFETCH(QString, segment);
    support_rig rig;
    QVERIFY(rig.ready);
    // stored after the start, without a restart: the next press follows it
    if (language.isValid())
        QVERIFY(UDB()->set_option(QStringLiteral("var_application_language"), language));
    rig.press(11);
    QCOMPARE(rig.urls.urls(), QList<QUrl>{QUrl("https://bv.test/" + segment + "/faq/")});
    // For each row that is not already German, the option is switched to 2 and the next press
    // opens the German address. This shows the language is read on every press.
    if (segment != QLatin1String("de")) {
        QVERIFY(UDB()->set_option(QStringLiteral("var_application_language"), 2));
        rig.press(11);
        QCOMPARE(rig.urls.last(), QUrl("https://bv.test/de/faq/"));
    }
}

void tst_fragsupport::settings_keys()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tellamo.ini");
    {
        // The inner scope destroys this QSettings so that it writes its values to disk before
        // load() reads the file.
        QSettings ini(path, QSettings::IniFormat);
        const QStringList keys{"vexamet_host", "brivola_host", "morlent_file_host", "morlent_web_host",
                               "youtube_vexamet", "youtube_brivola", "youtube_morlent"};
        for (const QString& k : keys)
            ini.setValue("support/" + k, " " + k + " ");
    }
    const linksettings s = linksettings::load(QSettings(path, QSettings::IniFormat));
    QCOMPARE((QStringList{s.vexamet_host, s.brivola_host, s.morlent_file_host, s.morlent_web_host,
                          s.youtube_vexamet, s.youtube_brivola, s.youtube_morlent}),
             (QStringList{"vexamet_host", "brivola_host", "morlent_file_host", "morlent_web_host",
                          "youtube_vexamet", "youtube_brivola", "youtube_morlent"}));
    // A missing file gives empty fields.
    QCOMPARE(linksettings::load(QSettings(dir.filePath("none.ini"), QSettings::IniFormat)).vexamet_host, QString());
    // the host forms of the update host, https only
    QCOMPARE(linksettings::support_url("https://vx.test:8443", "/a.pdf"), QUrl("https://vx.test:8443/a.pdf"));
    QCOMPARE(linksettings::support_url("vx.test:8443", "/"), QUrl("https://vx.test:8443/"));
    QVERIFY(!linksettings::support_url("http://vx.test", "/").isValid());
}

void tst_fragsupport::shells_are_not_created_at_start()
{
    support_rig rig;
    QVERIFY(rig.ready);
    // The update and licence screens do not exist after start-up; the tests below create them on
    // demand.
    QVERIFY(!rig.h.controller()->find(fc_swupdate));
    QVERIFY(!rig.h.controller()->find(fc_eula));
}

void tst_fragsupport::eula_shell()
{
    support_rig rig;
    QVERIFY(rig.ready);
    fragmentcontroller* c = rig.h.controller();
    // Constructing the screen registers it with the controller, as the following find() confirms.
    auto* eula = new frageula(rig.screen()->parentWidget(), c);
    QCOMPARE(c->find(fc_eula), static_cast<fragment*>(eula));
    QCOMPARE(eula->titleLabel()->text(), QStringLiteral("Tellamo EULA"));
    QCOMPARE(eula->nav_level(), short(0));
    // The licence screen's body holds no child widgets.
    QVERIFY(eula->getBody()->findChildren<QWidget*>().isEmpty());
    // Showing and leaving the licence screen neither sets nor clears the menu lock. This is
    // checked with the menu free and with it locked.
    for (bool locked : {false, true}) {
        if (locked)
            c->lock_menu();
        QVERIFY(rig.h.show(fc_eula));
        QCOMPARE(c->is_menu_locked(), locked);
        QVERIFY(rig.h.show(fc_support));
        QCOMPARE(c->is_menu_locked(), locked);
    }
    // The menu is unlocked again before the rig is torn down.
    c->unlock_menu();
}

void tst_fragsupport::update_shell_locks_the_menu_data()
{
    QTest::addColumn<bool>("locked_before");
    QTest::newRow("menu free") << false;
    QTest::newRow("locked by another screen") << true;
}

void tst_fragsupport::update_shell_locks_the_menu()
{
    QFETCH(bool, locked_before);
    support_rig rig;
    QVERIFY(rig.ready);
    fragmentcontroller* c = rig.h.controller();
    auto* update = new fragswupdate(rig.screen()->parentWidget(), c);
    QCOMPARE(c->find(fc_swupdate), static_cast<fragment*>(update));
    QCOMPARE(update->titleLabel()->text(), QStringLiteral("Software Update"));
    QCOMPARE(update->nav_level(), short(1));
    QCOMPARE(update->busy_box()->text_label()->text(), QStringLiteral("Downloading Update..."));
    // The busy animation stays stopped until the screen is shown.
    QCOMPARE(update->busy_box()->movie()->state(), QMovie::NotRunning);
    if (locked_before)
        c->lock_menu();

    // Showing the update screen locks the menu and starts the animation, whether or not the menu
    // was locked before.
    QVERIFY(rig.h.show(fc_swupdate));
    QVERIFY(c->is_menu_locked());
    QCOMPARE(update->busy_box()->movie()->state(), QMovie::Running);
    const int frame = update->busy_box()->movie()->currentFrameNumber();
    // shown again: the animation runs on undisturbed, the menu stays locked
    QVERIFY(QTest::qWaitFor([&] { return update->busy_box()->movie()->currentFrameNumber() != frame; }, 5000));
    const int later = update->busy_box()->movie()->currentFrameNumber();
    // showfragment is called directly, as a second showing while the screen is already up.
    update->showfragment(0, nullptr);
    QVERIFY(c->is_menu_locked());
    QCOMPARE(update->busy_box()->movie()->state(), QMovie::Running);
    // The frame number does not fall back, so the second showing did not restart the movie.
    QVERIFY(update->busy_box()->movie()->currentFrameNumber() >= later);

    // leaving clears the lock, also one another screen had set (a flag, not a count)
    QVERIFY(rig.h.show(fc_support));
    QVERIFY(!c->is_menu_locked());
}

void tst_fragsupport::screenshots()
{
    support_rig rig;
    QVERIFY(rig.ready);
    for (int tab : {0, 1, 2}) {
        rig.pick_tab(tab);
        screentest::shoot(rig.h, QStringLiteral("support_tab%1").arg(tab));
    }
    // The update screen is created only for its picture, and the controller then finds it by its
    // id. Q_UNUSED silences the warning about the unused pointer.
    auto* update = new fragswupdate(rig.screen()->parentWidget(), rig.h.controller());
    Q_UNUSED(update);
    QVERIFY(rig.h.show(fc_swupdate));
    screentest::shoot(rig.h, QStringLiteral("support_swupdate"));
    // Switching back to the support screen leaves the update screen, which clears the menu lock
    // before teardown.
    QVERIFY(rig.h.show(fc_support));
}

// QTEST_MAIN creates the application object and runs the private slots in the order they are
// declared.
QTEST_MAIN(tst_fragsupport)
#include "tst_fragsupport.moc"
