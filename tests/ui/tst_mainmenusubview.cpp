// The main menu's status panel: the cloud row follows the login, the version
// rows, and the hidden update rows.
#include "cloud/credentialstore.h"
#include "support/memorycredentialstore.h"
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "ui/design.h"
#include "ui/fragmentcontroller.h"
#include "ui/fragments/fragmainmenu.h"
#include "ui/mainwindow.h"
#include "ui/views/mainmenusubview.h"
#include "userdb/d_option.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

QColor text_colour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

// How far the text pixels of a label, as drawn in a picture of root, stray
// from the blend of the background and the colour: anti-aliased text lies on
// the line between the two, text of another colour leaves it. Also counts the
// text pixels.
double stray_from(const QImage& shot, const QWidget* root, const QLabel* label, const QColor& colour, int* ink)
{
    const QRect area(label->mapTo(root, QPoint(0, 0)), label->size());
    const QColor bg = shot.pixelColor(area.topLeft());
    const double tr = colour.red() - bg.red(), tg = colour.green() - bg.green(), tb = colour.blue() - bg.blue();
    const double span = std::sqrt(tr * tr + tg * tg + tb * tb);
    double worst = 0;
    *ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor px = shot.pixelColor(x, y);
            const double dr = px.red() - bg.red(), dg = px.green() - bg.green(), db = px.blue() - bg.blue();
            const double distance = std::sqrt(dr * dr + dg * dg + db * db);
            if (distance < span * 0.4)
                continue; // the faint edge of a stroke says little about its colour
            ++*ink;
            const double along = (dr * tr + dg * tg + db * tb) / span;
            worst = std::max(worst, std::sqrt(std::max(0.0, distance * distance - along * along)));
        }
    }
    return worst;
}

} // namespace

class tst_mainmenusubview : public QObject
{
    Q_OBJECT
private slots:
    void cloud_row_data();
    void cloud_row();
    void cloud_row_in_the_window_data();
    void cloud_row_in_the_window();
    void versions();
    void update_rows_stay_hidden();
};

void tst_mainmenusubview::cloud_row_data()
{
    QTest::addColumn<bool>("active");
    QTest::newRow("cloud off") << false;
    QTest::newRow("cloud on") << true;
}

// Shown at once without a signal; a switch-off reaches the panel through the
// database's change signal alone (nothing emits cloud_state_changed).
void tst_mainmenusubview::cloud_row()
{
    QFETCH(bool, active);
    // a signed-in database has its credential in the store
    auto store = std::make_shared<memorycredentialstore>();
    QCOMPARE(store->write(QStringLiteral("cloud-credential"), QStringLiteral("digest")), credentialstore::result::ok);
    credentialstore::install(store);
    udbcontainer content;
    if (active)
        content.mdl_options << udbrecords::option(QStringLiteral("var_cloud_active"), 1)
                            << udbrecords::option(QStringLiteral("var_cloud_account_email"),
                                                  QStringLiteral("pool@example.org"));
    screenharness h(false, &content);
    QVERIFY(h.ready());
    mainmenusubview panel(nullptr);
    panel.show();
    if (active) {
        QCOMPARE(panel.cloud_label()->text(), qtTrId("desktop_ui_internetmp_cloud_status_signed_in"));
        QCOMPARE(text_colour(panel.cloud_label()), QColor(Qt::green));
        QSignalSpy updated(UDB(), &udbproxy::database_updated);
        UDB()->disable_cloud();
        QVERIFY(updated.wait(5000));
    }
    QCOMPARE(panel.cloud_label()->text(), qtTrId("desktop_ui_internetmp_cloud_status_disabled"));
    QCOMPARE(text_colour(panel.cloud_label()).name(), QStringLiteral("#a2a2a2"));
    QVERIFY(panel.cloud_label()->isVisible());
    QVERIFY(!panel.unsynchronised_row()->isVisible());
    credentialstore::install(nullptr);
}

void tst_mainmenusubview::cloud_row_in_the_window_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("cloud off") << false << QColor(0xa2, 0xa2, 0xa2);
    QTest::newRow("cloud on") << true << QColor(Qt::green);
}

// The panel as it sits in the main menu of the window, from the start and
// before any database change: the window's style sheet must not bring back the
// panel's plain text colour.
void tst_mainmenusubview::cloud_row_in_the_window()
{
    QFETCH(bool, active);
    QFETCH(QColor, colour);
    auto store = std::make_shared<memorycredentialstore>();
    QCOMPARE(store->write(QStringLiteral("cloud-credential"), QStringLiteral("digest")), credentialstore::result::ok);
    credentialstore::install(store);
    udbcontainer content;
    if (active)
        content.mdl_options << udbrecords::option(QStringLiteral("var_cloud_active"), 1)
                            << udbrecords::option(QStringLiteral("var_cloud_account_email"),
                                                  QStringLiteral("pool@example.org"));
    screenharness h(true, &content);
    QVERIFY(h.ready());
    auto* menu = qobject_cast<fragmainmenu*>(h.controller()->find(fc_mainmenu));
    QVERIFY(menu);
    mainmenusubview* panel = menu->status_panel();
    QLabel* cloud = panel->cloud_label();
    QTRY_VERIFY(cloud->isVisible());
    // the panel drawn as it sits in the window (a narrow menu pane may scroll
    // its right end out of view)
    const QImage shot = panel->grab().toImage();
    if (!qEnvironmentVariableIsEmpty("TELLAMO_SHOTS"))
        shot.save(qEnvironmentVariable("TELLAMO_SHOTS") + QStringLiteral("/mainmenu_panel_cloud_") +
                  QLatin1String(active ? "on" : "off") + QStringLiteral(".png"));
    int ink = 0;
    const double stray = stray_from(shot, panel, cloud, colour, &ink);
    QVERIFY2(ink > 10, "no text drawn in the cloud row");
    QVERIFY2(stray < 14, qPrintable(QStringLiteral("text pixels stray %1 from %2").arg(stray).arg(colour.name())));
    // the other rows keep the panel's text colour
    const double plain = stray_from(shot, panel, panel->software_label(), design::fcolor_white1, &ink);
    QVERIFY2(ink > 10 && plain < 14, qPrintable(QString::number(plain)));
    credentialstore::install(nullptr);
}

void tst_mainmenusubview::versions()
{
    screenharness h(false);
    QVERIFY(h.ready());
    mainmenusubview panel(nullptr);
    panel.show();
    QCOMPARE(panel.software_label()->text(), QStringLiteral("1.3.38.0"));
    QCOMPARE(panel.database_label()->text(), QStringLiteral("1.10.0.256"));
    QVERIFY(panel.software_label()->isVisible());
    QVERIFY(screenharness::find_label(qtTrId("desktop_ui_vmp_software"), &panel));
    QVERIFY(screenharness::find_label(qtTrId("desktop_ui_vmp_database"), &panel));
    QCOMPARE(panel.palette().color(QPalette::Window), design::color_mainmenu_footeritem);
}

void tst_mainmenusubview::update_rows_stay_hidden()
{
    screenharness h(false);
    QVERIFY(h.ready());
    mainmenusubview panel(nullptr);
    panel.show();
    QLabel* server = panel.update_server_label();
    QLabel* status = panel.update_status_label();
    const auto hidden = [&] {
        const QList<QLabel*> labels = panel.findChildren<QLabel*>();
        int visible = 0;
        for (QLabel* l : labels)
            visible += l->isVisible() ? 1 : 0;
        // cloud, unsynchronised text hidden, two version rows: five visible labels
        return !server->isVisible() && !status->isVisible() && visible == 6;
    };
    QVERIFY(hidden());
    QCOMPARE(text_colour(server), QColor(Qt::yellow));

    panel.updater_error(2);
    QCOMPARE(server->text(), qtTrId("desktop_ui_updater_error"));
    QCOMPARE(status->text(), qtTrId("desktop_ui_updater_error"));
    QCOMPARE(text_colour(server), QColor(Qt::yellow)); // colours unchanged

    panel.updater_error(1);
    QCOMPARE(status->text(), qtTrId("desktop_ui_updater_available_no"));
    QCOMPARE(text_colour(status).name(), QStringLiteral("#a2a2a2"));
    QCOMPARE(server->text(), qtTrId("desktop_ui_updater_available_server_online"));
    QCOMPARE(text_colour(server), QColor(Qt::green));

    panel.updater_update_available();
    QCOMPARE(status->text(), qtTrId("desktop_ui_updater_available_yes"));
    QVERIFY(hidden());
}

QTEST_MAIN(tst_mainmenusubview)
#include "tst_mainmenusubview.moc"
