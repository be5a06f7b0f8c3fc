// The main menu's status panel: the cloud row follows the login, the version
// rows, and the hidden update rows.
#include "cloud/credentialstore.h"
#include "support/memorycredentialstore.h"
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "ui/design.h"
#include "ui/views/mainmenusubview.h"
#include "userdb/d_option.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

QColor text_colour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class tst_mainmenusubview : public QObject
{
    Q_OBJECT
private slots:
    void cloud_row_data();
    void cloud_row();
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
