// Every built screen in German, Japanese and Arabic with realistic data: no
// text left in English where the catalogue has a translation, no character
// without a glyph, no single-line text wider than its widget. Each screen is
// saved as <code>_<screen>.png when TELLAMO_SHOTS names a folder.
#include "chemdb/ccontroller.h"
#include "cloud/credentialstore.h"
#include "cloud/netrequest.h"
#include "common/cloud_result.h"
#include "devices/brivola/brivolamgr.h"
#include "devices/port/vx_portfactory.h"
#include "devices/vexamet/statemachine.h"
#include "devices/vexamet/vexamet_manager.h"
#include "devices/vexamet/vexametdevice.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/cq_group.h"
#include "chemdb/cq_parameter.h"
#include "chemdb/cq_scenario.h"
#include "measurementfixture.h"
#include "screentestkit.h"
#include "support/cloudsyncserver.h"
#include "support/dialoganswerer.h"
#include "support/memorycredentialstore.h"
#include "support/screenharness.h"
#include "support/vxconnect.h"
#include "support/simbrivola.h"
#include "support/simbrivolascan.h"
#include "support/udbworkerfixture.h"
#include "ui/cst_formwidget.h"
#include "ui/cst_lineedit.h"
#include "ui/cst_tabbar.h"
#include "ui/cst_tabbar_tab.h"
#include "ui/devicestatus.h"
#include "ui/fragmentcontroller.h"
#include "ui/fragments/fragbleinfo.h"
#include "ui/fragments/fragcloud.h"
#include "ui/fragments/fragcloudsharing.h"
#include "ui/fragments/fragcloudworking.h"
#include "ui/fragments/fragvexametbootldr.h"
#include "ui/fragments/fragvexametinfo.h"
#include "ui/fragments/fragvexametmeasure.h"
#include "ui/views/remotemeasurement.h"
#include "ui/views/sharingsource.h"
#include "ui/views/vxaccountsview.h"
#include "ui/mainwindow.h"
#include "userdb/q_cloudshare.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QAbstractButton>
#include <QAction>
#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QRawFont>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QTranslator>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

// English sources of the messages this catalogue translates differently.
QSet<QString> translated_sources(const QString& code)
{
    QSet<QString> sources;
    // Returns an empty set when the .ts file is missing. ready() then fails, because 100 or fewer
    // sources are translated.
    QFile f(QStringLiteral(TELLAMO_I18N_TS "/sw.%1.ts").arg(code));
    if (!f.open(QIODevice::ReadOnly))
        return sources;
    QXmlStreamReader xml(&f);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // In the .ts format a message's source comes before its translation. The last source read
        // therefore belongs to the translation that follows.
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Qt Linguist marks unfinished or dropped translations with a type attribute. Only
            // entries without one count as done.
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            // Child elements are included, so plural translations held in numerusform elements are
            // read as text as well.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // short sources ("OK", "pH", units) read the same in many languages
            if (finished && text != source && source.size() > 3)
                sources.insert(source);
        }
    }
    return sources;
}

QString plain(const QString& text)
{
    // Plain text is returned unchanged. Rich text is rendered through a QTextDocument, so tags
    // never count as shown words.
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
}

struct shown_text
{
    QWidget* widget;
    QString text;
};

// the texts a user sees under root
QList<shown_text> visible_texts(QWidget* root)
{
    QList<shown_text> texts;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        // isVisibleTo(root) skips widgets hidden within root. isVisible also skips those whose
        // window is not on screen.
        if (!w->isVisibleTo(root) || !w->isVisible())
            continue;
        // Only label and button texts are collected. Labels go through plain() and buttons keep
        // their text as set.
        if (auto* label = qobject_cast<QLabel*>(w))
            texts.append({w, plain(label->text())});
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts.append({w, button->text()});
    }
    return texts;
}

// Texts that may read English: the fixed English labels of the screens and
// the chemistry database's names (parameter names are never translated, the
// rest only where the database has texts in the language).
QSet<QString> english_by_design()
{
    QSet<QString> texts{QStringLiteral("Ideal Range"), QStringLiteral("Set Ideal Range"), QStringLiteral("Connect"),
                        // a shared database's access level on the sharing screen
                        QStringLiteral("Read Only"), QStringLiteral("Add Measurements"), QStringLiteral("Full Access"),
                        QStringLiteral("None")};
    // The chemistry database must already be running, because these names are read from it. This
    // is why keep_english waits for the harness.
    for (const cq_group_ptr& g : CDB()->get_groups())
        texts.insert(g->get_name());
    for (const cq_parameter_ptr& p : CDB()->get_parameters())
        texts << p->name_short << p->name_long;
    for (const cq_scenario_ptr& s : CDB()->get_scenarios())
        texts.insert(s->name);
    return texts;
}

QString describe(QWidget* w, const QString& text)
{
    // Produces the widget's class name and the text, for example QLabel "Save".
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), text);
}

// One language's catalogues, installed while it lives, and what the screens
// showed against them.
class translated
{
public:
    // The .ts sources are read before any catalogue is installed. This keeps the English check
    // independent of what the .qm files contain.
    translated(const QString& code, int writing)
        : m_code(code)
        , m_writing(writing)
        , m_english(translated_sources(code))
    {
        // the catalogues are in place before the first screen reads a text
        m_loaded = m_sw.load(QStringLiteral(":/i18n/sw.%1.qm").arg(code));
        if (m_loaded)
            QCoreApplication::installTranslator(&m_sw);
        // A Qt catalogue for the language is optional. When it is missing, Qt's own dialogs stay
        // as they are and no fault is recorded.
        if (m_qt.load(QStringLiteral(":/i18n/qt_%1.qm").arg(code)))
            QCoreApplication::installTranslator(&m_qt);
    }
    ~translated()
    {
        // Removal also runs for a translator that was never installed.
        // QCoreApplication::removeTranslator then just returns false.
        QCoreApplication::removeTranslator(&m_qt);
        QCoreApplication::removeTranslator(&m_sw);
    }
    translated(const translated&) = delete;
    translated& operator=(const translated&) = delete;

    // the build's catalogue loaded and mostly translated
    bool ready() const { return m_loaded && m_english.size() > 100; }
    // texts the screens may show in English; read once the chemistry database runs
    void keep_english() { m_kept = english_by_design(); }

    // saves the window as <code>_<name> and checks every text it shows
    void check(const screenharness& h, const QString& name)
    {
        // Posted events are flushed so the layout and text updates settle before the picture is
        // taken and the texts are measured.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // A failed screenshot is recorded as a fault and does not stop the check, so the rest of
        // the screen is still examined.
        if (!h.shoot(m_code + QLatin1Char('_') + name))
            m_faults.insert(name + QStringLiteral(": picture not saved"));
        for (const shown_text& t : visible_texts(h.window()))
            check_text(name + QStringLiteral(": "), t);
        // the entries of the screen's title menus
        QWidget* screen = h.controller()->current();
        // Menu actions are checked against the screen widget. Their glyphs use its font, and the
        // width check skips them because the screen is not a label.
        for (QAction* a : screen->findChildren<QAction*>())
            if (!a->text().isEmpty())
                check_text(name + QStringLiteral(": menu "), {screen, a->text()});
    }
    void fault(const QString& text) { m_faults.insert(text); }

    // every fault seen, as warnings; true when there was none
    bool report() const
    {
        QStringList listed = m_faults.values();
        listed.sort();
        // QSet has no defined order, so the faults are sorted to give a stable warning list.
        for (const QString& f : qAsConst(listed))
            qWarning().noquote() << f;
        return listed.isEmpty();
    }

private:
    // A text counts as English only when the catalogue translates it and it is not on the kept
    // list.
    bool english(const QString& text) const { return m_english.contains(text) && !m_kept.contains(text); }

    void check_text(const QString& where, const shown_text& t)
    {
        // "Caption:\tvalue" lines: the caption on its own
        bool left = english(t.text);
        for (const QString& part : t.text.split(QRegularExpression(QStringLiteral("[\t\n]")), Qt::SkipEmptyParts))
            left = left || english(part.trimmed());
        if (left)
            m_faults.insert(where + QStringLiteral("English ") + describe(t.widget, t.text));
        // a character the widget's font lacks needs a fallback font of the script
        const QRawFont own = QRawFont::fromFont(t.widget->font());
        const QRawFont fallback = QRawFont::fromFont(t.widget->font(), QFontDatabase::WritingSystem(m_writing));
        const QVector<uint> chars = t.text.toUcs4();
        for (uint c : chars) {
            // Whitespace and invisible format characters, such as direction marks, need no glyph
            // of their own.
            if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format || own.supportsCharacter(c))
                continue;
            if (!fallback.supportsCharacter(c)) {
                // The code point is written as at least four hex digits, padded with zeros.
                m_faults.insert(where + QStringLiteral("no glyph for U+%1 in ").arg(c, 4, 16, QLatin1Char('0'))
                                + describe(t.widget, t.text));
                // Only the first missing character is reported, so each text yields at most one
                // glyph fault.
                break;
            }
        }
        auto* label = qobject_cast<QLabel*>(t.widget);
        // Only single-line, non-wrapping labels that are not rich text are measured. Wrapped, rich
        // or tabbed text has no single width to compare.
        if (label && !label->wordWrap() && label->textFormat() != Qt::RichText && !t.text.contains(QLatin1Char('\n'))
            && !t.text.contains(QLatin1Char('\t'))
            && label->fontMetrics().horizontalAdvance(t.text) > label->contentsRect().width() + 1) {
            m_faults.insert(where + QStringLiteral("cut off (%1 of %2 px) ")
                                        .arg(label->fontMetrics().horizontalAdvance(t.text))
                                        .arg(label->contentsRect().width())
                            + describe(t.widget, t.text));
        }
    }

    QString m_code;
    int m_writing;
    QSet<QString> m_english;
    QSet<QString> m_kept;
    QTranslator m_sw;
    QTranslator m_qt;
    bool m_loaded = false;
    QSet<QString> m_faults;
};

const QString k_own = QStringLiteral("pool@example.org");
const QString k_password = QStringLiteral("chlorine");

// Pushes the visible button with this text from the keyboard: the body's
// scroller holds mouse presses back to tell drags from clicks.
bool press(QWidget* root, const QString& text)
{
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
        // The first visible button with exactly this text is used. False means no such button is
        // shown.
        if (b->text() == text && b->isVisible()) {
            b->setFocus();
            QTest::keyClick(b, Qt::Key_Space);
            return true;
        }
    }
    return false;
}

// The shares of a cloud account with others, as the service lists them.
class fixedshares : public sharingsource
{
public:
    // Three fixed shares per direction give both pages of the sharing screen rows to show.
    QList<q_cloudshare*> get_shared_to_me() override
    {
        return {new q_cloudshare(QStringLiteral("ann@example.org"), 1, 1),
                new q_cloudshare(QStringLiteral("ben.mueller@example.org"), 1, 2),
                new q_cloudshare(QStringLiteral("pool-service@example.org"), 1, 3)};
    }
    QList<q_cloudshare*> get_shared_by_me() override
    {
        return {new q_cloudshare(QStringLiteral("dan@example.org"), 1, 1),
                new q_cloudshare(QStringLiteral("eve@example.org"), 1, 2),
                new q_cloudshare(QStringLiteral("office@example.org"), 1, 3)};
    }
    // Choosing or changing a share does nothing here, so showing the screen changes no data.
    void select_shared_account(const QString&) override {}
    void share_data(const QString&, int) override {}
};


std::unique_ptr<udbcontainer> sample_data(const QList<d_option*>& options = {})
{
    // The sample measurements are built relative to the current time.
    std::unique_ptr<udbcontainer> data(measfixture::sample(QDateTime::currentSecsSinceEpoch()));
    // Extra options are appended to the sample's own options.
    data->mdl_options << options;
    return data;
}

fragclass current(const screenharness& h) { return h.controller()->get_current_fragclass(); }

} // namespace

class tst_translatedscreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void screens_data() { languages(); }
    void screens();
    void cloud_screens_data() { languages(); }
    void cloud_screens();
    void brivola_screen_data() { languages(); }
    void brivola_screen();
    void vexamet_screens_data() { languages(); }
    void vexamet_screens();
    void guided_measurement_data() { languages(); }
    void guided_measurement();

private:
    static void languages();
};

void tst_translatedscreens::initTestCase()
{
    screentestkit::drop_debug_messages();
}

void tst_translatedscreens::languages()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("writing");
    // The writing system picks the fallback font for the glyph check. The language number is
    // passed to the harness.
    QTest::newRow("German") << "de" << 2 << int(QFontDatabase::Latin);
    QTest::newRow("Japanese") << "ja" << 24 << int(QFontDatabase::Japanese);
    QTest::newRow("Arabic") << "ar" << 14 << int(QFontDatabase::Arabic);
}

void tst_translatedscreens::screens()
{
    QFETCH(QString, code);
    QFETCH(int, language);
    QFETCH(int, writing);
    translated t(code, writing);
    QVERIFY2(t.ready(), "the build's catalogue was not found or is nearly untranslated");

    // Two products are added so the product list and the product detail screen have realistic
    // entries.
    std::unique_ptr<udbcontainer> data = sample_data();
    data->mdl_wtps << udbrecords::wtp(1, 1, QStringLiteral("Chlorine granules 56%"), 9, 1)
                   << udbrecords::wtp(2, 1, QStringLiteral("pH minus"), 12, 0);
    // `data` is declared before the harness and so outlives it, which keeps the content in place
    // while the harness runs.
    screenharness h(true, data.get(), true, std::nullopt, language);
    QVERIFY(h.ready());
    // The kept English texts are read only now, once the harness has started the chemistry
    // database.
    t.keep_english();
    // Selecting account 1 and setting the date option give the account, measurement and date
    // screens content to show.
    UDB()->set_option(QStringLiteral("selected_account_id"), 1);
    UDB()->set_option(QStringLiteral("val_select_datetime_input"), qint64(1718348730));
    QVERIFY(measfixture::settle());

    struct screen
    {
        const char* name;
        fragclass fc;
        // The argument handed to show(). It is a record id for most screens and a fragclass for
        // the date and account choosers, which are told the screen to come from.
        unsigned int a;
    };
    const screen screens[] = {
        {"start", fc_init, 0},
        {"accounts", fc_accounts, 0},
        {"account", fc_account, 1},
        {"new_account", fc_account, 0},
        {"measurements", fc_measurements, 1},
        {"measurement", fc_measurement, 2},
        {"measurement_filter", fc_measfilter, 1},
        {"date_time", fc_selectdatetime, fc_measurement},
        {"new_measurement", fc_newmeasurement, 0},
        {"select_account", fc_selectaccount, fc_newmeasurement},
        {"select_method", fc_selectmethod, 0},
        {"parameters", fc_parameters, 0},
        {"chemistry", fc_chemistry, 0},
        {"saturation_index", fc_rsilsi, 0},
        {"ideal_ranges", fc_idealranges, 0},
        {"active_chlorine", fc_activechlorine, 0},
        {"products", fc_wtplist, 0},
        {"product", fc_wtpdetail, 1},
        // the device screens open only with a connected photometer: see below
        {"scan", fc_blescan, 0},
        {"settings", fc_setup, 0},
        {"support", fc_support, 0},
    };
    for (const screen& s : screens) {
        // A screen that fails to open is recorded as a fault and skipped, so the remaining screens
        // are still checked.
        if (!h.show(s.fc, s.a)) {
            t.fault(QStringLiteral("%1: not shown").arg(QLatin1String(s.name)));
            continue;
        }
        QVERIFY(measfixture::settle());
        // After the data settles, a 50 ms wait lets the screen finish its own deferred updates
        // before the check.
        QTest::qWait(50);
        t.check(h, QLatin1String(s.name));
    }
    // All faults of all screens are reported together as warnings, and the test fails once at the
    // end.
    QVERIFY2(t.report(), "see the warnings above");
}

// The login screen's three panels without a cloud account; then, signed in to
// the loopback service, the account overview, the busy screen over it and
// both pages of the sharing screen.
void tst_translatedscreens::cloud_screens()
{
    QFETCH(QString, code);
    QFETCH(int, language);
    QFETCH(int, writing);
    translated t(code, writing);
    QVERIFY(t.ready());
    // No dialog is scripted, so the count checked at the end must stay zero.
    dialoganswerer answers;
    {
        std::unique_ptr<udbcontainer> data = sample_data();
        // The first harness runs without a cloud account and is destroyed at the end of this
        // block, before the signed-in harness starts.
        screenharness h(true, data.get(), false, std::nullopt, language);
        QVERIFY(h.ready());
        t.keep_english();
        auto* s = qobject_cast<fragcloud*>(h.controller()->find(fc_cloud));
        QVERIFY(s);
        QVERIFY(h.show(fc_cloud));
        QVERIFY(s->start_panel()->isVisible());
        // the logo fills the top of the window: the user scrolls to the panels
        const auto to_end = [s] {
            // Events are processed first so the scroll range reflects the panel just shown, then
            // the view scrolls to the bottom.
            QCoreApplication::processEvents();
            QScrollBar* bar = s->getScrollArea()->verticalScrollBar();
            bar->setValue(bar->maximum());
        };
        to_end();
        t.check(h, QStringLiteral("cloud_start"));
        // Buttons are found by their translated text, which qtTrId returns from the installed
        // catalogue.
        QVERIFY(press(s, qtTrId("brivapp_btn_register")));
        QVERIFY(s->register_form()->isVisible());
        s->reg_email()->setText(k_own);
        s->reg_password()->setText(k_password);
        s->reg_repeat()->setText(k_password);
        // without the upload the warning shows
        s->reg_upload()->setChecked(false);
        to_end();
        t.check(h, QStringLiteral("cloud_register"));
        // Cancel returns to the start panel, where the login button is offered.
        QVERIFY(press(s, qtTrId("brivapp_btn_cancel")));
        QVERIFY(press(s, qtTrId("brivapp_btn_login")));
        QVERIFY(s->login_form()->isVisible());
        s->login_email()->setText(k_own);
        s->login_password()->setText(k_password);
        s->login_upload()->setChecked(false);
        to_end();
        t.check(h, QStringLiteral("cloud_login"));
    }

    cloudsyncserver server;
    // If the loopback service cannot start, the failure shows the server's error.
    QVERIFY2(server.start_as_cloud(2000), qPrintable(server.error()));
    server.add_user(k_own, netrequest::password_hash(k_password));
    auto store = std::make_shared<memorycredentialstore>();
    // The stored credential is the same password hash the server holds for k_own, so the account
    // can sign in without asking.
    store->write(QStringLiteral("cloud-credential"), netrequest::password_hash(k_password));
    credentialstore::install(store);
    {
        // These options mark the cloud account as active before the harness starts, which the
        // is_cloud_active check below confirms.
        std::unique_ptr<udbcontainer> data =
            sample_data({udbrecords::option("var_cloud_active", 1), udbrecords::option("var_cloud_account_email", k_own),
                         udbrecords::option("var_cloud_timestamp", 1765000000),
                         udbrecords::option("var_cloud_local_timestamp", 1765700000)});
        screenharness h(true, data.get(), false, std::nullopt, language);
        QVERIFY(h.ready());
        QVERIFY(UDB()->is_cloud_active());
        QVERIFY(h.show(fc_cloudaccount));
        QVERIFY(measfixture::settle());
        t.check(h, QStringLiteral("cloud_account"));

        // an operation pushes the busy screen over the account; its end returns
        auto* busy = qobject_cast<fragcloudworking*>(h.controller()->find(fc_cloudworking));
        QVERIFY(busy);
        // The slot is invoked by name through the meta-object. The call returns false if the
        // controller has no such slot.
        QVERIFY(QMetaObject::invokeMethod(h.controller(), "cloud_op_started"));
        QCOMPARE(current(h), fc_cloudworking);
        t.check(h, QStringLiteral("cloud_busy"));
        // Ending the operation successfully must return the controller to the account screen.
        busy->cloud_op_finished(cloud_result(cloud_result::success, CET_NONE));
        QCOMPARE(current(h), fc_cloudaccount);

        auto* sharing = qobject_cast<fragcloudsharing*>(h.controller()->find(fc_cloudsharing));
        QVERIFY(sharing);
        // The source is set before the screen is shown, so its first rows come from the fixed
        // shares.
        sharing->set_source(std::make_shared<fixedshares>());
        QVERIFY(h.show(fc_cloudsharing));
        QTRY_VERIFY(!sharing->rows_pending());
        t.check(h, QStringLiteral("cloud_sharing_available"));
        // Activating the second tab switches the sharing screen to its other page, which fills its
        // rows again.
        emit sharing->tab_bar()->tabs().at(1)->activated(1);
        QTRY_VERIFY(!sharing->rows_pending());
        t.check(h, QStringLiteral("cloud_sharing_granted"));
    }
    // The global credential store is cleared only after the harness is gone.
    credentialstore::install(nullptr);
    QCOMPARE(answers.count(), 0);
    QVERIFY2(t.report(), "see the warnings above");
}

// The Brivola device screen after the scan screen's hand-over, the import
// accepted: the device's labels and the account chooser; then the update panel.
void tst_translatedscreens::brivola_screen()
{
    QFETCH(QString, code);
    QFETCH(int, language);
    QFETCH(int, writing);
    translated t(code, writing);
    QVERIFY(t.ready());
    simbrivola briv;
    briv.install();
    briv.preset_empty(42);
    // i / 16 and i % 16 give the first sixteen records the same first argument with 0 to 15 as the
    // second. The seventeenth gets the value one lower with 0. Values run from 7.00 to 7.16.
    for (int i = 0; i < 17; ++i)
        briv.put_record(0x03FA - i / 16, i % 16, quint16(i + 1), quint8(1 + i % 37), 0, 1700000000u + quint32(i),
                        7.0f + float(i) / 100.0f);
    {
        std::unique_ptr<udbcontainer> data = sample_data();
        screenharness h(true, data.get(), true, std::nullopt, language);
        QVERIFY(h.ready());
        t.keep_english();
        dialoganswerer answers;
        QVERIFY(h.show(fc_blescan));
        // Yes is queued before the connection, so the import question asked on connecting is
        // accepted.
        answers.message(QMessageBox::Yes);
        devicestatus::brivola_connect(simbrivolascan::device(QStringLiteral("Brivola 123"), QStringLiteral("00:a0:50:11:22:33")));
        // The scan screen hands over to the device screen once the device is connected. The wait
        // is up to 20 s.
        QTRY_COMPARE_WITH_TIMEOUT(current(h), fc_bleinfo, 20000);
        QVERIFY(answers.wait_answered());
        auto* s = qobject_cast<fragbleinfo*>(h.controller()->find(fc_bleinfo));
        QVERIFY(s);
        QTRY_VERIFY_WITH_TIMEOUT(s->chooser_filled(), 5000);
        t.check(h, QStringLiteral("brivola_import"));
        // any progress report shows the update panel
        emit brivolamgr::instance()->device_OTA_progress(42);
        QVERIFY(s->update_panel()->isVisible());
        t.check(h, QStringLiteral("brivola_update"));
        devicestatus::brivola_disconnect();
        // The test waits until no device is reported before the simulation is uninstalled, so the
        // disconnection completes against it.
        QTRY_VERIFY_WITH_TIMEOUT(!devicestatus::brivola_device(), 10000);
        briv.uninstall();
    }
    QVERIFY2(t.report(), "see the warnings above");
}

// A simulated Vexamet: in its bootloader, the update screen in the middle of
// the firmware transfer; then running, its device screen and the calibration.
void tst_translatedscreens::vexamet_screens()
{
    QFETCH(QString, code);
    QFETCH(int, language);
    QFETCH(int, writing);
    translated t(code, writing);
    QVERIFY(t.ready());
    // `answers` is shared by both blocks, so its unexpected count at the end covers both devices.
    vxconnect::quiet_scanners scanners;
    dialoganswerer answers;
    {
        std::unique_ptr<udbcontainer> data = sample_data();
        screenharness h(true, data.get(), true, vexametsim::bootloader, language);
        QVERIFY(h.ready());
        h.vexamet()->set_restart_delay(50);
        t.keep_english();
        // The support screen is shown first, and the bootloader screen is opened only once the
        // device reports its bootloader state.
        QVERIFY(h.show(fc_support));
        vexamet_manager::do_connect(vxconnect::classic_device(QStringLiteral("Pool Lab")));
        QTRY_COMPARE_WITH_TIMEOUT(devicestatus::vexamet_status(), vxs_bootloader, 20000);
        QVERIFY(h.show(fc_vexametbootldr));
        auto* s = qobject_cast<fragvexametbootldr*>(h.controller()->find(fc_vexametbootldr));
        QVERIFY(s);
        // The status is set directly on the screen to show the update in the middle of the
        // firmware transfer.
        s->onVexametUpdateStatus(vxu_firmware_running, 57);
        t.check(h, QStringLiteral("vexamet_update"));
    }
    {
        std::unique_ptr<udbcontainer> data = sample_data();
        screenharness h(true, data.get(), true, vexametsim::standard, language);
        QVERIFY(h.ready());
        // connected from the scan screen, which hands over to the device
        // screen; it offers the update and the import of the device's data
        QVERIFY(h.show(fc_blescan));
        // The answers match their boxes by title, so the order the two questions come in does not
        // matter. Declining both keeps the device screen in front.
        answers.message_titled(qtTrId("desktop_sw_vxinfo_v_update_dlg_title"), QMessageBox::No);
        answers.message_titled(qtTrId("corbinel_import_data_vexamet_title"), QMessageBox::No);
        vexamet_manager::do_connect(vxconnect::classic_device(QStringLiteral("Pool Lab")));
        QTRY_COMPARE_WITH_TIMEOUT(devicestatus::vexamet_status(), vxs_synchronised, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(current(h), fc_vexametinfo, 20000);
        // The test waits until both scripted boxes have been answered before the screen is
        // checked.
        QVERIFY(answers.wait_answered(20000));
        QVERIFY(measfixture::settle());
        t.check(h, QStringLiteral("vexamet_device"));
        auto* info = qobject_cast<fragvexametinfo*>(h.controller()->find(fc_vexametinfo));
        QVERIFY(info);
        // The second tab shows the device's accounts view.
        screenharness::click(info->tab_bar()->tabs().at(1));
        QVERIFY(info->accounts_view()->isVisible());
        t.check(h, QStringLiteral("vexamet_device_accounts"));
        QVERIFY(h.show(fc_vexametcalibrate));
        t.check(h, QStringLiteral("vexamet_calibration"));
    }
    QCOMPARE(answers.unexpected(), 0);
    QVERIFY2(t.report(), "see the warnings above");
}

// The guided measurement on the virtual Vexamet, for account 1: each step the
// program shows, through to the result and the saved summary.
void tst_translatedscreens::guided_measurement()
{
    QFETCH(QString, code);
    QFETCH(int, language);
    QFETCH(int, writing);
    translated t(code, writing);
    QVERIFY(t.ready());
    std::unique_ptr<udbcontainer> data = sample_data();
    screenharness h(true, data.get(), true, std::nullopt, language);
    QVERIFY(h.ready());
    t.keep_english();
    UDB()->set_option(QStringLiteral("selected_account_id"), 1);
    // An operator name and a selected account are set before the measurement starts.
    UDB()->set_operator_name(QStringLiteral("Op"));
    QVERIFY(measfixture::settle());
    QVERIFY(h.show(fc_vexametmeasure, 0));
    devicestatus::vexamet_session()->connect_virtual_debug();
    QTRY_COMPARE_WITH_TIMEOUT(devicestatus::vexamet_status(), vxs_synchronised, 20000);
    auto* host = qobject_cast<fragvexametmeasure*>(h.controller()->find(fc_vexametmeasure));
    QVERIFY(host);
    remotemeasurement* view = host->view();
    view->start();
    QVERIFY(view->interpreter()->isStarted());
    // The test waits until the view shows its first step.
    QTRY_VERIFY_WITH_TIMEOUT(view->content()->count() > 0, 10000);
    // what the view shows: its buttons and boxes
    const auto state = [view] {
        QString s;
        for (QAbstractButton* b : {view->continue_button(), view->zero_button(), view->test_button(),
                                   view->save_button(), view->return_button()})
            s += b->isHidden() ? QLatin1Char('-') : QLatin1Char('+');
        for (int i = 0; i < view->content()->count(); ++i)
            if (QWidget* w = view->content()->itemAt(i)->widget())
                s += QLatin1Char(' ') + QString::fromLatin1(w->metaObject()->className());
        return s;
    };
    // The loop stops once the save button appears. At most 19 steps are taken, so a view that
    // never reaches the result cannot loop forever.
    for (int step = 1; step < 20 && view->save_button()->isHidden(); ++step) {
        t.check(h, QStringLiteral("guided_step%1").arg(step));
        QAbstractButton* next = nullptr;
        // Later buttons overwrite earlier ones, so test wins over zero and zero wins over continue
        // when more than one is shown.
        for (QAbstractButton* b : {view->continue_button(), view->zero_button(), view->test_button()})
            if (!b->isHidden())
                next = b;
        QVERIFY2(next, qPrintable(state()));
        const QString before = state();
        screenharness::click(next);
        // A click counts as taken only when the buttons or contents change within 10 s.
        QVERIFY2(wait_until([&] { return state() != before; }, 10000), qPrintable(before));
    }
    QVERIFY(!view->save_button()->isHidden());
    t.check(h, QStringLiteral("guided_result"));
    // The save is clicked only once the user database reports it is ready.
    QVERIFY(wait_until([] { return UDB()->state() == udbproxy::ups_ready; }, 10000));
    screenharness::click(view->save_button());
    QVERIFY(!view->return_button()->isHidden());
    t.check(h, QStringLiteral("guided_summary"));
    screenharness::click(view->return_button());
    // Returning from the summary must lead to the new-measurement screen.
    QCOMPARE(current(h), fc_newmeasurement);
    QVERIFY2(t.report(), "see the warnings above");
}

QTEST_MAIN(tst_translatedscreens)
#include "tst_translatedscreens.moc"
