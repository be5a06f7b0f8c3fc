// One stored measurement: the detail screen with its edits and the dosage
// recommendation, the date and time picker, the revision history and the
// placeholder screens. Real databases in a temporary data folder; every box is
// scripted; the local zone is Europe/Zurich.
#include "measurementfixture.h"
#include "singlepane.h"
#include "support/dialoganswerer.h"
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "support/urlrecorder.h"
#include "ui/cst_formwidget.h"
#include "ui/cst_iconlabel.h"
#include "ui/cst_toolbutton.h"
#include "userdb/udbbackend.h"
#include "ui/fragmentcontroller.h"
#include "ui/fragments/fragmeahistory.h"
#include "ui/fragments/fragmeasure.h"
#include "ui/fragments/fragmeasurement.h"
#include "ui/fragments/fragmethoddetail.h"
#include "ui/fragments/fragselectdatetime.h"
#include "ui/fragments/fragselectmethod.h"
#include "ui/mainwindow.h"
#include "ui/views/meatexthistory.h"
#include "ui/views/measurelistitem.h"
#include "userdb/q_measurement.h"
#include "userdb/q_wtp.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <ctime>
#include <limits>
#include <memory>

using namespace measfixture;

namespace {

// The handler that was active before drop_debug was installed. Messages that drop_debug passes on
// go to it.
QtMessageHandler g_next_handler = nullptr;
// Collects warnings and criticals since the last init. Tests look in it for exact log texts.
QStringList g_warnings;

// Records warnings and criticals, then forwards only info, warning and fatal messages to the
// previous handler. Debug and critical output therefore stays off the console, but criticals are
// still recorded.
void drop_debug(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_warnings << msg;
    if (type != QtDebugMsg && type != QtCriticalMsg && g_next_handler)
        g_next_handler(type, context, msg);
}

// Used as a result value that the dosage recommendation must refuse.
const double inf = std::numeric_limits<double>::infinity();
// 14.06.2024 09:05:30 in Zurich (summer time)
const qint64 june = 1718348730;

// the sample data and one more measurement (id 9) of account 1 with the given record changes
struct rig
{
    // Owns the content the harness reads. It lives as long as the rig because the harness receives
    // only a raw pointer to it.
    std::unique_ptr<udbcontainer> data;
    std::unique_ptr<screenharness> h;

    // Builds the sample data around the current time and adds measurement 9 of account 1, taken at
    // june, with ideal range 1 to 3, a revision time and a comment. It then creates the harness
    // and selects account 1.
    explicit rig(const std::function<void(d_measurement*)>& tune = {}, double volume = 12.5)
    {
        data.reset(sample(QDateTime::currentSecsSinceEpoch()));
        d_measurement* m = measurement(9, 1, june, 422, 5, 1.2);
        m->set(QStringLiteral("idealrange_low"), 1.0);
        m->set(QStringLiteral("idealrange_high"), 3.0);
        m->set(QStringLiteral("revision_time"), qint64(1718352000));
        m->set(QStringLiteral("comment_text"), QStringLiteral("skimmer basket emptied"));
        // tune runs after the defaults, so it can override any field, and before the measurement
        // is handed to the container.
        if (tune)
            tune(m);
        data->mdl_measurements << m;
        // The volume goes on the first account. The "no pool" dosage row passes a tiny volume
        // here.
        data->mdl_accounts.first()->set(QStringLiteral("volume"), volume);
        h.reset(new screenharness(true, data.get()));
        UDB()->set_option(QStringLiteral("selected_account_id"), 1);
    }
    // the detail screen of the measurement, with every write so far committed
    fragmeasurement* open(int id = 9)
    {
        // Returns null when showing fails or pending writes do not settle. The id travels as the
        // show argument.
        if (!h->show(fc_measurement, unsigned(id)) || !settle())
            return nullptr;
        return qobject_cast<fragmeasurement*>(h->controller()->find(fc_measurement));
    }
    fragselectdatetime* picker() const
    {
        return qobject_cast<fragselectdatetime*>(h->controller()->find(fc_selectdatetime));
    }
    fragclass shown() const { return h->controller()->get_current_fragclass(); }
};

QString form_title(fragmeasurement* s)
{
    // Takes the first QLabel found under the title bar, and returns an empty string when there is
    // none.
    QLabel* l = s->form()->title_bar()->findChild<QLabel*>();
    return l ? l->text() : QString();
}

// the stored revisions of a measurement, read from the file: column values by revision
QList<QVariantMap> revisions(const QString& path, int id)
{
    QList<QVariantMap> rows;
    {
        // A separate connection named "peek" reads the file directly, next to the application's
        // own connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(path);
        // When the file cannot be opened, an empty list is returned.
        if (db.open()) {
            QSqlQuery q(db);
            // Ordering by revision_id makes index 0 the original record and the last entry the
            // newest revision.
            q.prepare(QStringLiteral("SELECT revision_id, value, comment_text, idealrange_low, idealrange_high, "
                                     "timestamp FROM measurements WHERE measurement_id = ? ORDER BY revision_id"));
            q.addBindValue(id);
            q.exec();
            while (q.next()) {
                QVariantMap r;
                for (const char* k : {"revision_id", "value", "comment_text", "idealrange_low", "idealrange_high",
                                      "timestamp"})
                    r.insert(QLatin1String(k), q.value(QLatin1String(k)));
                rows << r;
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return rows;
}

// Stores one treatment product through UDB. The dosage tests pick group and effect so that a
// product matches, or fails to match, the direction of the target.
void add_product(int group, int effect)
{
    q_wtp w;
    w.set_group_id(group);
    w.set_product_effect(effect);
    w.set_product_name(QStringLiteral("Chlorine granules 56%"));
    w.set_unit_id(2);
    w.set_product_amount(10);
    w.set_product_change(1);
    w.set_product_change_amount(10);
    w.set_product_change_unit(1);
    UDB()->add_wtp(&w);
}

// tzset makes the C library pick up the new TZ, so local times shown afterwards use that zone.
// init sets Europe/Zurich again before each slot.
void set_zone(const char* zone)
{
    qputenv("TZ", zone);
    tzset();
}

} // namespace

// Each slot builds its own rig, so no database state passes from one slot to the next. init resets
// the zone and the collected warnings.
class tst_measurement : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void labels_data();
    void labels();
    void leaves_without_data_data();
    void leaves_without_data();
    void edits_store_revisions();
    void ideal_range_edits();
    void refused_edit_keeps_labels();
    void dosage_refusals_data();
    void dosage_refusals();
    void dosage_report();

    void picker_loads_value();
    void picker_dialogs_data();
    void picker_dialogs();
    void picker_invalid_data();
    void picker_invalid();
    void picker_back_and_negative();
    void time_round_trip();

    void history();
    void placeholders();
    void screenshots();

private:
    QTranslator m_english;
};

void tst_measurement::initTestCase()
{
    // The filter stays installed for the whole run, with the previous handler kept for forwarding.
    g_next_handler = qInstallMessageHandler(drop_debug);
    QVERIFY(m_english.load(QStringLiteral("sw.en"), QStringLiteral(":/i18n")));
    QCoreApplication::installTranslator(&m_english);
}

void tst_measurement::init()
{
    set_zone("Europe/Zurich");
    g_warnings.clear();
}

void tst_measurement::labels_data()
{
    QTest::addColumn<int>("scenario");
    QTest::addColumn<int>("parameter");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<qint64>("revised");
    QTest::addColumn<QStringList>("texts"); // method, parameter, test range, ideal, value, status, changed
    QTest::newRow("ok") << 422 << 5 << 1.2 << 1.0 << 3.0 << qint64(1718352000)
                        << QStringList{"Chlorine, free", "Free chlorine", "0.01 - 6.00 mg/l", "1.00 - 3.00 mg/l",
                                       "1.20 mg/l", "OK", "14.06.2024 10:00"};
    QTest::newRow("too low") << 422 << 5 << 0.5 << 1.0 << 3.0 << qint64(1718352000)
                             << QStringList{"Chlorine, free", "Free chlorine", "0.01 - 6.00 mg/l", "1.00 - 3.00 mg/l",
                                            "0.50 mg/l", "Too Low!", "14.06.2024 10:00"};
    QTest::newRow("too high") << 422 << 5 << 4.0 << 1.0 << 3.0 << qint64(1718352000)
                              << QStringList{"Chlorine, free", "Free chlorine", "0.01 - 6.00 mg/l",
                                             "1.00 - 3.00 mg/l", "4.00 mg/l", "Too High!", "14.06.2024 10:00"};
    // When both bounds are 0, there is no ideal range: "not set", with status "-". A revision time
    // of 9999 shows "---", while 10000 in the next row shows a date.
    QTest::newRow("no ideal range, never changed")
        << 422 << 5 << 1.2 << 0.0 << 0.0 << qint64(9999)
        << QStringList{"Chlorine, free", "Free chlorine", "0.01 - 6.00 mg/l", "not set", "1.20 mg/l", "-", "---"};
    // Scenario 43 has a unit without a name, so the ranges and the value appear with no unit
    // suffix.
    QTest::newRow("unit without name, changed in 1970")
        << 43 << 21 << 7.2 << 7.0 << 7.6 << qint64(10000)
        << QStringList{"pH (Phenol Red), Tablet", "pH value", "6.50 - 8.40", "7.00 - 7.60", "7.20", "OK",
                       "01.01.1970 03:46"};
    // An unknown scenario id shows "unknown" as the method, while the other lines still fill from
    // the parameter.
    QTest::newRow("unknown method") << 9999 << 5 << 1.2 << 1.0 << 3.0 << qint64(1718352000)
                                    << QStringList{"unknown", "Free chlorine", "0.01 - 6.00 mg/l",
                                                   "1.00 - 3.00 mg/l", "1.20 mg/l", "OK", "14.06.2024 10:00"};
}

void tst_measurement::labels()
{
    QFETCH(int, scenario);
    QFETCH(int, parameter);
    QFETCH(double, value);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(qint64, revised);
    QFETCH(QStringList, texts);
    rig r([&](d_measurement* m) {
        m->set(QStringLiteral("scenario_id"), scenario);
        m->set(QStringLiteral("parameter_id"), parameter);
        m->set(QStringLiteral("value"), value);
        m->set(QStringLiteral("idealrange_low"), low);
        m->set(QStringLiteral("idealrange_high"), high);
        m->set(QStringLiteral("revision_time"), revised);
    });
    QVERIFY(r.h->ready());
    fragmeasurement* s = r.open();
    QVERIFY(s);
    // The ids are listed in the same order as the columns of texts.
    const char* ids[] = {"desktop_ui_measurement_scenario",     "desktop_ui_measurement_parameter",
                         "desktop_ui_measurement_valid_range",  "desktop_ui_measurement_user_range",
                         "desktop_ui_measurement_result_value", "desktop_ui_measurement_result_status",
                         "desktop_ui_measurement_time_changed"};
    QStringList shown;
    for (const char* id : ids)
        shown << s->value(id)->text();
    QCOMPARE(shown, texts);
    QCOMPARE(s->value("desktop_ui_measurement_time_taken")->text(), QStringLiteral("14.06.2024 09:05"));
    QCOMPARE(s->value("desktop_ui_measurement_device_serial")->text(), QStringLiteral("VX20417731"));
    QCOMPARE(s->value("desktop_ui_measurement_comment")->text(), QStringLiteral("skimmer basket emptied"));
    // The title joins the parameter name and the value text, for example "Free chlorine: 1.20
    // mg/l".
    QCOMPARE(form_title(s), texts.at(1) + ": " + texts.at(4));
    QCOMPARE(s->edit_button()->text(), QStringLiteral("Edit result"));
    QCOMPARE(s->comment_button()->text(), QStringLiteral("Comment"));
    QCOMPARE(s->dosage_button()->text(), QStringLiteral("Dosage recommendation"));
}

void tst_measurement::leaves_without_data_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("parameter");
    QTest::newRow("unknown measurement") << 4711 << 5;
    QTest::newRow("unknown parameter") << 9 << 9999;
}

void tst_measurement::leaves_without_data()
{
    QFETCH(int, id);
    QFETCH(int, parameter);
    rig r([&](d_measurement* m) { m->set(QStringLiteral("parameter_id"), parameter); });
    QVERIFY(r.h->ready());
    // Calls showfragment directly, because open() would fail. The controller must fall back to the
    // measurements list.
    r.h->controller()->showfragment(fc_measurement, unsigned(id), nullptr);
    QTRY_COMPARE(r.shown(), fc_measurements);
}

void tst_measurement::edits_store_revisions()
{
    rig r;
    QVERIFY(r.h->ready());
    fragmeasurement* s = r.open();
    dialoganswerer answerer;
    answerer.input(2.5);
    s->on_edtval();
    QVERIFY(answerer.wait_answered());
    const dialoganswerer::seen v = answerer.last();
    QCOMPARE(v.title, QStringLiteral("Edit value"));
    QCOMPARE(v.text, QStringLiteral("Enter new value"));
    // The value dialog starts at the stored 1.2, allows two decimals, and accepts -200000 up to
    // 2000000000.
    QCOMPARE(v.start.toDouble(), 1.2);
    QCOMPARE(v.minimum.toDouble(), -200000.0);
    QCOMPARE(v.maximum.toDouble(), 2000000000.0);
    QCOMPARE(v.decimals, 2);
    QCOMPARE(s->value("desktop_ui_measurement_result_value")->text(), QStringLiteral("2.50 mg/l"));
    QVERIFY(settle());

    // the second edit works on the revision the first one stored
    answerer.input(QStringLiteral("pump <b>restarted</b> & filter washed"));
    s->on_edtcomment();
    QVERIFY(answerer.wait_answered());
    QCOMPARE(answerer.last().title, QStringLiteral("Comment"));
    QCOMPARE(answerer.last().text, QStringLiteral("Enter new comment text"));
    QCOMPARE(answerer.last().start, QVariant(QStringLiteral("skimmer basket emptied")));
    QVERIFY(settle());
    const QList<QVariantMap> stored = revisions(r.h->udb_path(), 9);
    // Three revisions: the original plus one per edit. The comment revision still carries value
    // 2.5, so each revision keeps the fields of the one before it.
    QCOMPARE(stored.size(), 3);
    QCOMPARE(stored.at(1).value("value").toDouble(), 2.5);
    QCOMPARE(stored.at(2).value("value").toDouble(), 2.5);
    QCOMPARE(stored.at(2).value("comment_text").toString(), QStringLiteral("pump <b>restarted</b> & filter washed"));
    QCOMPARE(s->value("desktop_ui_measurement_comment")->text(),
             QStringLiteral("pump <b>restarted</b> & filter washed"));
    // Plain text format shows the entered markup literally instead of rendering it.
    QCOMPARE(s->value("desktop_ui_measurement_comment")->textFormat(), Qt::PlainText);

    // a cancelled dialog stores nothing
    answerer.cancel_input();
    s->on_edtval();
    QVERIFY(answerer.wait_answered());
    QVERIFY(settle());
    QCOMPARE(revisions(r.h->udb_path(), 9).size(), 3);
}

void tst_measurement::ideal_range_edits()
{
    rig r;
    QVERIFY(r.h->ready());
    fragmeasurement* s = r.open();
    dialoganswerer answerer;
    // minimum above maximum: nothing stored
    answerer.input(3.0);
    answerer.input(1.0);
    s->on_edtideal();
    QVERIFY(answerer.wait_answered());
    const QList<dialoganswerer::seen> h = answerer.history();
    QCOMPARE(h.at(0).title, QStringLiteral("Ideal Range MIN"));
    QCOMPARE(h.at(0).text, QStringLiteral("Enter new ideal minimum Value"));
    QCOMPARE(h.at(0).start.toDouble(), 1.0);
    QCOMPARE(h.at(1).title, QStringLiteral("Ideal Range MAX"));
    QCOMPARE(h.at(1).text, QStringLiteral("Enter new ideal maximum Value"));
    QCOMPARE(h.at(1).start.toDouble(), 3.0);
    QCOMPARE(h.at(1).minimum.toDouble(), -200000.0);
    QCOMPARE(h.at(1).maximum.toDouble(), 2000000000.0);
    QVERIFY(settle());
    // Only the original revision exists.
    QCOMPARE(revisions(r.h->udb_path(), 9).size(), 1);
    // equal bounds are stored
    answerer.input(2.0);
    answerer.input(2.0);
    s->on_edtideal();
    QVERIFY(answerer.wait_answered());
    QVERIFY(settle());
    QCOMPARE(revisions(r.h->udb_path(), 9).size(), 2);
    // Equal bounds are stored, yet the screen shows "not set" for a range with no width.
    QCOMPARE(s->value("desktop_ui_measurement_user_range")->text(), QStringLiteral("not set"));

    // "Set Ideal Ranges": no comparison; a minimum above the maximum is stored, shown "not set"
    answerer.menu(QStringLiteral("Set Ideal Ranges"));
    answerer.input(5.0);
    answerer.input(4.0);
    // The more button opens a menu; the answerer picks "Set Ideal Ranges", and two "Enter new
    // Value" dialogs follow.
    screenharness::click(s->moreButton());
    QVERIFY(answerer.wait_answered());
    const dialoganswerer::seen m = answerer.last();
    QCOMPARE(m.text, QStringLiteral("Enter new Value"));
    QCOMPARE(m.title, QString());
    QCOMPARE(m.minimum.toDouble(), 0.0);
    QCOMPARE(m.maximum.toDouble(), 9999999999999.0);
    QCOMPARE(m.decimals, 2);
    QVERIFY(settle());
    const QList<QVariantMap> stored = revisions(r.h->udb_path(), 9);
    QCOMPARE(stored.size(), 3);
    QCOMPARE(stored.last().value("idealrange_low").toDouble(), 5.0);
    QCOMPARE(stored.last().value("idealrange_high").toDouble(), 4.0);
    QCOMPARE(s->value("desktop_ui_measurement_user_range")->text(), QStringLiteral("not set"));
    QCOMPARE(s->value("desktop_ui_measurement_result_status")->text(), QStringLiteral("-"));
    // Entry 4 is the menu, after four dialogs from the two earlier edits. It offers exactly these
    // two actions.
    QCOMPARE(answerer.history().at(4).actions, (QStringList{"Date / Time", "Set Ideal Ranges"}));
}

void tst_measurement::refused_edit_keeps_labels()
{
    rig r;
    QVERIFY(r.h->ready());
    fragmeasurement* s = r.open();
    QVERIFY(settle());
    QSemaphore hold;
    // A queued lambda blocks the backend's thread on the semaphore. The option write that follows
    // then leaves the proxy in ups_handed_over, the state in which an edit is refused with "Not
    // saved".
    QMetaObject::invokeMethod(ucontroller::get_backend(), [&] { hold.acquire(); }, Qt::QueuedConnection);
    UDB()->set_option(QStringLiteral("var_operator"), QStringLiteral("x"));
    QTRY_COMPARE(UDB()->state(), udbproxy::ups_handed_over);
    dialoganswerer answerer;
    answerer.input(5.5);
    answerer.message(QMessageBox::Ok);
    s->on_edtval();
    QVERIFY(answerer.wait_answered());
    QCOMPARE(answerer.last().title, QStringLiteral("Not saved"));
    // Releasing the semaphore lets the backend finish, so settle can succeed.
    hold.release();
    QVERIFY(settle());
    // After the refusal, the label keeps the stored value and no revision is added.
    QCOMPARE(s->value("desktop_ui_measurement_result_value")->text(), QStringLiteral("1.20 mg/l"));
    QCOMPARE(revisions(r.h->udb_path(), 9).size(), 1);
}

void tst_measurement::dosage_refusals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("volume");
    QTest::addColumn<double>("target"); // NaN: no target dialog
    QTest::addColumn<int>("product_group");
    QTest::addColumn<int>("product_effect");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const double none = std::nan("");
    // Infinite and NaN values are refused before any target is asked for.
    QTest::newRow("+inf") << inf << 12.5 << none << 0 << 0 << "Value out of range"
                          << "Cannot give a dosage recommendation for result values out of range.";
    QTest::newRow("nan") << std::nan("") << 12.5 << none << 0 << 0 << "Value out of range"
                         << "Cannot give a dosage recommendation for result values out of range.";
    // With a volume of 0.00009, the account counts as having no water source.
    QTest::newRow("no pool") << 1.2 << 0.00009 << none << 0 << 0 << "No water-source"
                             << "No water-source set up for this account.";
    // A target equal to the measured value counts as an increase.
    QTest::newRow("equal target: increase, none") << 1.2 << 12.5 << 1.2 << 9 << 1 << "No chemicals found"
                                                  << "No chemicals found to increase this parameter. Navigate to "
                                                     "Chemicals to create one.";
    QTest::newRow("lower target: decrease, none") << 1.2 << 12.5 << 0.8 << 9 << 0 << "No chemicals found"
                                                  << "No chemicals found to decrease this parameter. Navigate to "
                                                     "Chemicals to create one.";
    QTest::newRow("other group never offered") << 1.2 << 12.5 << 2.0 << 30 << 0 << "No chemicals found"
                                               << "No chemicals found to increase this parameter. Navigate to "
                                                  "Chemicals to create one.";
}

void tst_measurement::dosage_refusals()
{
    QFETCH(double, value);
    QFETCH(double, volume);
    QFETCH(double, target);
    QFETCH(int, product_group);
    QFETCH(int, product_effect);
    rig r([&](d_measurement* m) { m->set(QStringLiteral("value"), value); }, volume);
    QVERIFY(r.h->ready());
    fragmeasurement* s = r.open();
    // A product_group of 0 means no product is added.
    if (product_group) {
        add_product(product_group, product_effect);
        QVERIFY(settle());
    }
    dialoganswerer answerer;
    // A target is queued only when the row has one. The final box is answered with Ok either way.
    if (!std::isnan(target))
        answerer.input(target);
    answerer.message(QMessageBox::Ok);
    screenharness::click(s->dosage_button());
    QVERIFY(answerer.wait_answered());
    QTEST(answerer.last().title, "title");
    QTEST(answerer.last().text, "text");
    if (!std::isnan(target)) {
        // The target dialog comes first and starts at the measured value.
        const dialoganswerer::seen t = answerer.history().at(0);
        QCOMPARE(t.title, QStringLiteral("Dosage Recommandation"));
        QCOMPARE(t.text, QStringLiteral("Enter desired value:"));
        QCOMPARE(t.start.toDouble(), value);
    }
}

void tst_measurement::dosage_report()
{
    rig r;
    QVERIFY(r.h->ready());
    fragmeasurement* s = r.open();
    add_product(9, 0);
    QVERIFY(settle());
    urlrecorder urls;
    dialoganswerer answerer;
    // The file name contains a space.
    const QString path = r.h->home() + "/dosage berg.pdf";
    answerer.input(2.0);
    // The file dialog is answered with the path, and the Yes box then leads to the saved file
    // being opened through the URL recorder.
    answerer.file(path);
    answerer.message(QMessageBox::Yes);
    s->on_dsrbtn();
    QVERIFY(answerer.wait_answered());
    QCOMPARE(answerer.history().at(1).title, QStringLiteral("Report"));
    QCOMPARE(answerer.history().at(1).filter, QStringLiteral("*.pdf"));
    QCOMPARE(answerer.last().title, QStringLiteral("PDF Saved"));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // The file must begin with the PDF signature bytes.
    QVERIFY(pdf.read(5) == "%PDF-");
    QCOMPARE(urls.last(), QUrl::fromLocalFile(path));

    // a file that cannot be written: logged and "Report not saved"
    QVERIFY(QDir(r.h->home()).mkpath("taken.pdf/inside"));
    answerer.input(2.0);
    answerer.file(r.h->home() + "/taken.pdf");
    answerer.message(QMessageBox::Ok);
    s->on_dsrbtn();
    QVERIFY(answerer.wait_answered());
    QCOMPARE(answerer.last().title, QStringLiteral("Report not saved"));
    QVERIFY(g_warnings.contains(QStringLiteral("exception during DSR generation")));
    QCOMPARE(urls.count(), 1);
}

void tst_measurement::picker_loads_value()
{
    rig r;
    QVERIFY(r.h->ready());
    set_zone("UTC-1"); // POSIX: one hour east of UTC
    UDB()->set_option(QStringLiteral("val_select_datetime_input"), qint64(0));
    QVERIFY(r.h->show(fc_selectdatetime, fc_measurement));
    fragselectdatetime* p = r.picker();
    QCOMPARE(p->titleLabel()->text(), QStringLiteral("Date and Time"));
    // Input 0, one hour east of UTC, shows one hour past the epoch. The day and month buttons read
    // "1." without zero padding.
    QCOMPARE(p->current_label()->text(), QStringLiteral("01.01.1970 01:00:00"));
    QStringList texts;
    for (int i = 0; i < 6; ++i)
        texts << p->button(fragselectdatetime::part(i))->text();
    QCOMPARE(texts, (QStringList{"1.", "1.", "1970", "1", "00", "00"}));

    // OK without a change writes the loaded value, to the second
    set_zone("Europe/Zurich");
    UDB()->set_option(QStringLiteral("val_select_datetime_input"), june);
    QVERIFY(r.h->show(fc_selectdatetime, fc_measurement));
    QCOMPARE(p->current_label()->text(), QStringLiteral("14.06.2024 09:05:30"));
    screenharness::click(p->ok_button());
    // OK with no edits writes the loaded june value back exactly, seconds included.
    QCOMPARE(UDB()->get_optioni64(QStringLiteral("var_select_datetime_result"), 0), june);
}

void tst_measurement::picker_dialogs_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("text");
    // The starting values are fixed per field and do not follow the loaded time: day and month
    // start at 1, year at 2018. Answers are shown zero-padded to two digits.
    QTest::newRow("day") << 0 << 1 << 31 << 1 << 5 << "05.";
    QTest::newRow("month") << 1 << 1 << 12 << 1 << 11 << "11.";
    QTest::newRow("year") << 2 << 1970 << 2030 << 2018 << 2025 << "2025";
    QTest::newRow("hour") << 3 << 0 << 23 << 0 << 7 << "07";
    QTest::newRow("minute") << 4 << 0 << 59 << 0 << 9 << "09";
    QTest::newRow("second") << 5 << 0 << 59 << 0 << 59 << "59";
}

void tst_measurement::picker_dialogs()
{
    QFETCH(int, button);
    rig r;
    QVERIFY(r.h->ready());
    UDB()->set_option(QStringLiteral("val_select_datetime_input"), june);
    QVERIFY(r.h->show(fc_selectdatetime, fc_measurement));
    fragselectdatetime* p = r.picker();
    QAbstractButton* b = p->button(fragselectdatetime::part(button));
    const QString before = b->text();
    dialoganswerer answerer;
    // A cancelled dialog must leave the button text unchanged.
    answerer.cancel_input();
    screenharness::click(b);
    QVERIFY(answerer.wait_answered());
    QCOMPARE(b->text(), before);
    QFETCH(int, answer);
    answerer.input(answer);
    screenharness::click(b);
    QVERIFY(answerer.wait_answered());
    const dialoganswerer::seen d = answerer.last();
    QCOMPARE(d.title, QString());
    QCOMPARE(d.text, QStringLiteral("Enter new Value"));
    QTEST(d.minimum.toInt(), "min");
    QTEST(d.maximum.toInt(), "max");
    QTEST(d.start.toInt(), "start");
    QTEST(b->text(), "text");
}

void tst_measurement::picker_invalid_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("valid");
    QTest::newRow("31 April") << QStringList{"31.", "04.", "2020", "10", "00", "00"} << false;
    QTest::newRow("29 February 2019") << QStringList{"29.", "02.", "2019", "10", "00", "00"} << false;
    QTest::newRow("29 February 2020") << QStringList{"29.", "02.", "2020", "10", "00", "00"} << true;
    // This hour does not exist in Europe/Zurich because of the summer-time change, so it is
    // refused like an impossible date.
    QTest::newRow("skipped summer hour") << QStringList{"28.", "03.", "2021", "02", "30", "00"} << false;
}

void tst_measurement::picker_invalid()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, valid);
    rig r;
    QVERIFY(r.h->ready());
    fragmeasurement* s = r.open();
    UDB()->set_option(QStringLiteral("val_select_datetime_input"), june);
    QVERIFY(r.h->show(fc_selectdatetime, fc_measurement));
    fragselectdatetime* p = r.picker();
    // The texts are set straight on the buttons, bypassing the dialogs, so OK parses whatever they
    // show.
    for (int i = 0; i < 6; ++i)
        p->button(fragselectdatetime::part(i))->setText(texts.at(i));
    // The result is reset to 0 so a refused OK can be seen to leave it untouched.
    UDB()->set_option(QStringLiteral("var_select_datetime_result"), 0);
    dialoganswerer answerer;
    if (!valid)
        answerer.message(QMessageBox::Ok);
    p->on_ok_btn();
    QVERIFY(answerer.wait_answered());
    if (valid) {
        // the detail screen took the chosen time over
        QTRY_COMPARE(r.shown(), fc_measurement);
        QCOMPARE(s->value("desktop_ui_measurement_time_taken")->text(), QStringLiteral("29.02.2020 10:00"));
        return;
    }
    QCOMPARE(answerer.last().title, QStringLiteral("Date/Time Invalid"));
    QCOMPARE(answerer.last().text, QStringLiteral("The entered date is not valid. Please select a different day."));
    QCOMPARE(UDB()->get_optioni64(QStringLiteral("var_select_datetime_result"), 0), qint64(0));
    QCOMPARE(r.shown(), fc_selectdatetime);
}

void tst_measurement::picker_back_and_negative()
{
    rig r;
    QVERIFY(r.h->ready());
    QVERIFY(r.open());
    UDB()->set_option(QStringLiteral("val_select_datetime_input"), june);
    QVERIFY(r.h->show(fc_selectdatetime, fc_measurement));
    fragselectdatetime* p = r.picker();
    // a negative start value: a warning, the texts stay
    UDB()->set_option(QStringLiteral("val_select_datetime_input"), qint64(-3600));
    QVERIFY(r.h->show(fc_selectdatetime, fc_measurement));
    // The label keeps the previously loaded time.
    QVERIFY(g_warnings.contains(QStringLiteral("invalid value for @dti [fragselectdatetime::onView]")));
    QCOMPARE(p->current_label()->text(), QStringLiteral("14.06.2024 09:05:30"));
    // a value beyond 32 bits is read whole
    const qint64 far = qint64(4102444800); // 01.01.2100 00:00 UTC
    UDB()->set_option(QStringLiteral("val_select_datetime_input"), far);
    QVERIFY(r.h->show(fc_selectdatetime, fc_measurement));
    QCOMPARE(p->button(fragselectdatetime::p_year)->text(), QStringLiteral("2100"));

    // 123 is written first. After back, both options read 0 even with a default of 1, so back
    // writes zeros rather than removing the options. The measurement's timestamp stays at june.
    UDB()->set_option(QStringLiteral("var_select_datetime_result"), 123);
    p->onTitleBtnPressed();
    QTRY_COMPARE(r.shown(), fc_measurement);
    QCOMPARE(UDB()->get_optioni64(QStringLiteral("var_select_datetime_result"), 1), qint64(0));
    QCOMPARE(UDB()->get_optioni64(QStringLiteral("val_select_datetime_input"), 1), qint64(0));
    QCOMPARE(UDB()->get_measurement(9)->get_timestamp(), june);
}

void tst_measurement::time_round_trip()
{
    rig r;
    QVERIFY(r.h->ready());
    fragmeasurement* s = r.open();
    dialoganswerer answerer;
    answerer.menu(QStringLiteral("Date / Time"));
    screenharness::click(s->moreButton());
    QVERIFY(answerer.wait_answered());
    QTRY_COMPARE(r.shown(), fc_selectdatetime);
    fragselectdatetime* p = r.picker();
    QCOMPARE(p->current_label()->text(), QStringLiteral("14.06.2024 09:05:30"));
    QCOMPARE(p->return_screen(), unsigned(fc_measurement));
    // The day becomes 20. OK then returns to the detail screen with the taken time moved six days.
    answerer.input(20);
    screenharness::click(p->button(fragselectdatetime::p_day));
    QVERIFY(answerer.wait_answered());
    screenharness::click(p->ok_button());
    QTRY_COMPARE(r.shown(), fc_measurement);
    QCOMPARE(s->value("desktop_ui_measurement_time_taken")->text(), QStringLiteral("20.06.2024 09:05"));
    QCOMPARE(UDB()->get_optioni64(QStringLiteral("var_select_datetime_result"), 1), qint64(0));
    QVERIFY(settle());
    QList<QVariantMap> stored = revisions(r.h->udb_path(), 9);
    QCOMPARE(stored.size(), 2);
    // One new revision, whose timestamp is june plus 6 × 86400 = 518400 seconds.
    QCOMPARE(stored.last().value("timestamp").toLongLong(), june + 6 * 86400);

    // back from the picker changes nothing
    s->on_datetime();
    QTRY_COMPARE(r.shown(), fc_selectdatetime);
    p->onTitleBtnPressed();
    QTRY_COMPARE(r.shown(), fc_measurement);
    QVERIFY(settle());
    QCOMPARE(revisions(r.h->udb_path(), 9).size(), 2);
    QCOMPARE(s->measurement_id(), 9);
}

void tst_measurement::history()
{
    rig r;
    QVERIFY(r.h->ready());
    meatexthistory view(nullptr);
    view.load_history(9);
    // A measurement with only its original record has no history pieces.
    QCOMPARE(view.pieces().size(), 0);

    fragmeasurement* s = r.open();
    dialoganswerer answerer;
    answerer.input(QStringLiteral("<i>shock</i> dosed"));
    s->on_edtcomment();
    QVERIFY(answerer.wait_answered());
    QVERIFY(settle());
    view.load_history(9);
    QStringList texts;
    for (QLabel* l : view.pieces())
        texts << l->text();
    const qint64 revised = UDB()->get_measurement(9)->get_revision_time();
    const QString when = QDateTime::fromSecsSinceEpoch(revised).toString("dd.MM.yyyy hh:mm");
    // Each change yields four pieces: edit date, field, previous value, new value. The new comment
    // is escaped because the pieces are rich text.
    QCOMPARE(texts, (QStringList{"Edit Date: <b>" + when + "</b><br>", "Changed <b>Comment</b><br>",
                                 "Previous Value: <b>skimmer basket emptied</b><br>",
                                 "New Value: <b>&lt;i&gt;shock&lt;/i&gt; dosed</b><br>"}));
    QCOMPARE(view.pieces().at(3)->textFormat(), Qt::RichText);

    // both bounds: two "Ideal Range" triples, the upper bound first; a second
    // load keeps only its own pieces
    answerer.input(0.5);
    answerer.input(2.5);
    s->on_edtideal();
    QVERIFY(answerer.wait_answered());
    QVERIFY(settle());
    const QList<QLabel*> old = view.pieces();
    view.load_history(9);
    // The four pieces from the comment edit plus seven for the range edit: one date and two
    // triples.
    QCOMPARE(view.pieces().size(), 4 + 7);
    // A new load hides the pieces of the previous load.
    for (QLabel* l : old)
        QVERIFY(l->isHidden());
    QCOMPARE(view.pieces().at(5)->text(), QStringLiteral("Changed <b>Ideal Range</b><br>"));
    // The previous upper bound is shown as "3", not "3.00".
    QCOMPARE(view.pieces().at(6)->text(), QStringLiteral("Previous Value: <b>3</b><br>"));
    QCOMPARE(view.pieces().at(7)->text(), QStringLiteral("New Value: <b>2.5</b><br>"));
    QCOMPARE(view.pieces().at(8)->text(), QStringLiteral("Changed <b>Ideal Range</b><br>"));
    QCOMPARE(view.pieces().at(10)->text(), QStringLiteral("New Value: <b>0.5</b><br>"));
    shoot(&view, "measurement_history");
}

void tst_measurement::placeholders()
{
    {
        // This harness lives in its own scope, so it is destroyed before the single-pane one is
        // built.
        screenharness h;
        QVERIFY(h.ready());
        QVERIFY(h.show(fc_selectmethod));
        auto* s = qobject_cast<fragselectmethod*>(h.controller()->find(fc_selectmethod));
        QVERIFY(s);
        QCOMPARE(s->titleLabel()->text(), QStringLiteral("Select Method"));
        QCOMPARE(s->nav_level(), short(2));
        QCOMPARE(s->getBody()->findChildren<QWidget*>().size(), 0);
    }
    // in single pane the back button opens the main menu
    screenharness h(false);
    QVERIFY(h.ready());
    singlepane sp;
    fragmentcontroller* c = sp.controller;
    c->init_ui();
    // The screen is shown only after the menu unlocks.
    QTRY_VERIFY_WITH_TIMEOUT(!c->is_menu_locked(), 5000);
    c->showfragment(fc_selectmethod, 0, nullptr);
    QCOMPARE(c->get_current_fragclass(), fc_selectmethod);
    qobject_cast<uifragment*>(c->find(fc_selectmethod))->onTitleBtnPressed();
    QCOMPARE(c->get_current_fragclass(), fc_mainmenu);

    fragmeahistory history(nullptr, nullptr);
    // The history fragment reports fc_init as its class.
    QCOMPARE(history.getClass(), fc_init);
    QCOMPARE(history.titleLabel()->text(), QStringLiteral("Edit History"));
    QCOMPARE(history.nav_level(), short(2));
    fragmeasure measure(nullptr, nullptr);
    QCOMPARE(measure.getClass(), fc_measure);
    QCOMPARE(measure.titleLabel()->text(), QStringLiteral("Measure"));
    QCOMPARE(measure.nav_level(), short(1));
    fragmethoddetail detail;
    Q_UNUSED(detail);
}

void tst_measurement::screenshots()
{
    rig r([](d_measurement* m) {
        m->set(QStringLiteral("comment_text"),
               QStringLiteral("Water slightly cloudy after the storm; skimmer basket emptied, backwash run for "
                              "three minutes, shock dose planned for tomorrow morning before opening."));
    });
    QVERIFY(r.h->ready());
    fragmeasurement* s = r.open();
    QVERIFY(s);
    shoot(r.h->window(), "measurement_detail");
    s->on_datetime();
    QTRY_COMPARE(r.shown(), fc_selectdatetime);
    shoot(r.h->window(), "measurement_datetime");
    dialoganswerer answerer;
    // Back from the picker opens no dialog, so the queued 1.4 answers the value edit that follows.
    answerer.input(1.4);
    r.picker()->onTitleBtnPressed();
    QTRY_COMPARE(r.shown(), fc_measurement);
    QVERIFY(settle());
    s->on_edtval();
    QVERIFY(answerer.wait_answered());
    QVERIFY(settle());
    answerer.input(QStringLiteral("backwash repeated"));
    s->on_edtcomment();
    QVERIFY(answerer.wait_answered());
    QVERIFY(settle());
    meatexthistory view(nullptr);
    view.load_history(9);
    // heightForWidth returns a non-positive value when height does not depend on width; sizeHint
    // is used then.
    view.resize(460, view.heightForWidth(460) > 0 ? view.heightForWidth(460) : view.sizeHint().height());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    shoot(&view, "measurement_history_two_edits");
}

QTEST_MAIN(tst_measurement)
#include "tst_measurement.moc"
