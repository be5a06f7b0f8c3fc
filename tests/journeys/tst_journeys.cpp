// The roads a user walks through the whole application: started as main()
// starts it, driven through the real window with mouse and key events, every
// box answered, only the platform replaced by the test stand-ins. Each journey
// ends by closing the main window and then reads the files the run left.
#include "cloud/netrequest.h"
#include "devices/port/vx_portfactory.h"
#include "devices/vexamet/vexametdevice.h"
#include "support/accountrecords.h"
#include "support/cloudsyncserver.h"
#include "support/dialoganswerer.h"
#include "support/journeyharness.h"
#include "support/legacydbfixture.h"
#include "support/memorycredentialstore.h"
#include "support/simbrivola.h"
#include "support/simbrivolascan.h"
#include "support/udbworkerfixture.h"
#include "support/urlrecorder.h"
#include "support/vexametsim.h"
#include "support/vxscripteddiscovery.h"
#include "ui/cst_iconlabel.h"
#include "ui/cst_lineedit.h"
#include "ui/cst_toolbutton.h"
#include "ui/devicestatus.h"
#include "ui/fragments/fragaccounts.h"
#include "ui/fragments/fragbleinfo.h"
#include "ui/fragments/fragcloud.h"
#include "ui/fragments/fragcloudaccount.h"
#include "ui/fragments/fragblescan.h"
#include "ui/fragments/fragmeasurement.h"
#include "ui/fragments/fragmeasurements.h"
#include "ui/fragments/fragnewmeasurement.h"
#include "ui/fragments/fragparameters.h"
#include "ui/fragments/fragselectaccount.h"
#include "ui/fragments/fragsetup.h"
#include "ui/fragments/fragvexametinfo.h"
#include "ui/mainwindow.h"
#include "ui/views/accountlistitem.h"
#include "ui/views/accountselectitem.h"
#include "ui/views/accselitem.h"
#include "ui/views/chemistry_groupview.h"
#include "ui/views/chemistry_groupview_group.h"
#include "ui/views/chemistry_groupview_method.h"
#include "ui/views/deviceitem.h"
#include "ui/views/devicelist.h"
#include "ui/views/measurelistitem.h"
#include "ui/views/settingsbox.h"
#include "userdb/d_account.h"
#include "userdb/d_measurement.h"
#include "userdb/udbcontainer.h"

#include <QAbstractButton>
#include <QBluetoothAddress>
#include <QBluetoothServiceInfo>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

const QString vexamet_address = QStringLiteral("00:18:DA:00:00:01");

QBluetoothServiceInfo serial_service(const QString& name, const QString& address)
{
    QBluetoothDeviceInfo device(QBluetoothAddress(address), name, 0);
    device.setCoreConfigurations(QBluetoothDeviceInfo::BaseRateCoreConfiguration);
    QBluetoothServiceInfo service;
    service.setDevice(device);
    service.setServiceName(QStringLiteral("Serial Port"));
    return service;
}

// Everything the application would reach outside the process: the simulated
// Vexamet and Brivola behind their factories and scripted discovery for both
// scanners (the classic scan finds the Vexamet and a headset). Made before the
// application starts, so no real Bluetooth object is ever created.
struct platform
{
    explicit platform(vexametsim::preset preset = vexametsim::standard)
        : vx(preset)
    {
        vx.install();
        briv.install();
        briv.preset_empty(41);
        const vxdiscoveryscript found{QVariant::fromValue(serial_service(QStringLiteral("Pool Lab"), vexamet_address)),
                                      QVariant::fromValue(serial_service(QStringLiteral("Headset"),
                                                                         QStringLiteral("5C:F3:70:12:34:56"))),
                                      QVariant()};
        vx_portfactory::set_service_discovery_maker(
            [found](QObject* parent) { return new vxscriptedservicediscovery(parent, found); });
        simbrivolascan::script le;
        le.timeout_ms = 500;
        simbrivolascan::install(le);
    }
    // the LE scan finds the simulated Brivola, which holds these records
    // (scenario, value) taken a minute apart
    void brivola_in_reach(const QList<QPair<int, float>>& records)
    {
        for (int i = 0; i < records.size(); ++i)
            briv.put_record(0x03FA - i / 16, i % 16, quint16(i + 1), quint8(records.at(i).first), 0,
                            1700000000u + quint32(i) * 60, records.at(i).second);
        simbrivolascan::script le;
        le.timeout_ms = 500;
        le.devices << qMakePair(50, simbrivolascan::device(QStringLiteral("Brivola 123"),
                                                           QStringLiteral("00:A0:50:11:22:33")));
        simbrivolascan::install(le);
    }
    ~platform()
    {
        vx_portfactory::set_service_discovery_maker({});
        simbrivolascan::uninstall();
        briv.uninstall();
    }

    vexametsim vx;
    simbrivola briv;
};

// live rows: the newest revision of each record, not deleted
QString live(const QString& table, const QString& id, const QString& columns = QStringLiteral("*"))
{
    return QStringLiteral("SELECT %1 FROM %2 r WHERE delete_state = 0 AND revision_id = "
                          "(SELECT MAX(revision_id) FROM %2 s WHERE s.%3 = r.%3)")
        .arg(columns, table, id);
}

d_account* account(int id, const QString& forename, const QString& surname, double volume = 0)
{
    d_account* a = udbrecords::account(id, 1, forename, surname);
    a->set(QStringLiteral("volume"), volume);
    a->set(QStringLiteral("city"), QStringLiteral("Chur"));
    return a;
}

d_measurement* measurement(int id, int account_id, qint64 timestamp, int scenario, int parameter, double value)
{
    d_measurement* m = udbrecords::measurement(id, 1, account_id, timestamp, scenario);
    m->set(QStringLiteral("parameter_id"), parameter);
    m->set(QStringLiteral("value"), value);
    return m;
}

// the user database of the next start holds just these accounts
void seed_accounts(const journeyharness& h, const QList<d_account*>& accounts)
{
    udbcontainer content;
    content.mdl_accounts = accounts;
    h.seed_udb(&content);
}

// Anna Berg and Carla Moser with one measurement each
void seed_anna_and_carla(const journeyharness& h)
{
    udbcontainer content;
    content.mdl_accounts << account(1, QStringLiteral("Anna"), QStringLiteral("Berg"))
                         << account(2, QStringLiteral("Carla"), QStringLiteral("Moser"));
    content.mdl_measurements << measurement(1, 1, 1700000000, 421, 6, 0.62)
                             << measurement(2, 2, 1700086400, 422, 5, 1.24);
    h.seed_udb(&content);
}

// the account list's row of this person, once the list is built and shown (a
// commit rebuilds the list)
accountlistitem* account_row(fragaccounts* list, const QString& full_name)
{
    accountlistitem* found = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            found = nullptr;
            if (!list->filled())
                return false;
            for (accountlistitem* row : list->rows()) {
                if (row->name_label()->text() == full_name && row->isVisible())
                    found = row;
            }
            return found != nullptr;
        },
        15000);
    return found;
}

QStringList names(fragaccounts* list)
{
    QStringList out;
    if (!list->filled())
        return out;
    for (accountlistitem* row : list->rows())
        out << row->name_label()->text();
    out.sort();
    return out;
}

// opens the account list from the main menu and waits until every row exists
fragaccounts* open_accounts(journeyharness& h)
{
    if (!journeyharness::press(QStringLiteral("Accounts"), h.screen(fc_mainmenu)) || !h.wait_screen(fc_accounts))
        return nullptr;
    auto* list = qobject_cast<fragaccounts*>(h.screen(fc_accounts));
    if (!QTest::qWaitFor([list] { return list->filled(); }, 15000))
        return nullptr;
    return list;
}

// from the account list: the measurements of this account, built to the last row
fragmeasurements* open_measurements(journeyharness& h, fragaccounts* list, const QString& full_name)
{
    // a commit just made may still rebuild the list and retire the row found:
    // found and clicked again then, as the user would
    bool opened = false;
    for (int attempt = 0; attempt < 3 && !opened; ++attempt) {
        accountlistitem* row = account_row(list, full_name);
        opened = row && journeyharness::click(row->detail_button()) && h.wait_screen(fc_measurements, 5000);
    }
    if (!opened)
        return nullptr;
    auto* s = qobject_cast<fragmeasurements*>(h.screen(fc_measurements));
    // the selection is an option: its commit shows the account's rows
    if (!QTest::qWaitFor([s] { return s->account_id() > 0 && !s->building(); }, 15000))
        return nullptr;
    return s;
}

// Connect Photometer, scan for Vexamets, Connect on the simulated one's row:
// the device screen follows. The device database is older than the one the
// build carries: the update is offered and declined; the import is offered
// and taken, and the device is cleared afterwards.
bool connect_vexamet(journeyharness& h)
{
    if (!journeyharness::press(QStringLiteral("Connect Photometer"), h.screen(fc_mainmenu))
        || !h.wait_screen(fc_blescan))
        return false;
    auto* scan = qobject_cast<fragblescan*>(h.screen(fc_blescan));
    if (!journeyharness::click(scan->device_list()->vexa_button())
        || !QTest::qWaitFor([scan] { return scan->device_list()->rows().size() == 2; }, 10000))
        return false;
    deviceitem* chosen = nullptr;
    for (deviceitem* row : scan->device_list()->rows()) {
        if (row->name_label()->text() == QLatin1String("Pool Lab"))
            chosen = row;
    }
    if (!chosen)
        return false;
    h.answers().message_titled(QStringLiteral("Update Vexamet"), QMessageBox::No);
    h.answers().message_titled(QStringLiteral("Import Measurement Data"), QMessageBox::Yes);
    h.answers().message_titled(QStringLiteral("Import Measurement Data"), QMessageBox::Yes);
    return journeyharness::click(chosen->connect_button()) && h.wait_screen(fc_vexametinfo, 30000);
}

// the settings screen's panel
settingsbox* settings(journeyharness& h)
{
    return qobject_cast<fragsetup*>(h.screen(fc_setup))->panel();
}

// the value column of the measurement list, once every row is built
QStringList values(fragmeasurements* s)
{
    QStringList out;
    if (s->building())
        return out;
    for (int i = 0; i < s->row_count(); ++i)
        out << s->row(i)->value_label()->text();
    return out;
}

// the rows of a firmware image as the device's flash keeps them: (array id <<
// 16 | row number) -> row data, read from the image's hex lines
QMap<int, QByteArray> image_rows(const QString& path)
{
    QMap<int, QByteArray> rows;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return rows;
    f.readLine(); // header: silicon id, revision, checksum type
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        if (!line.startsWith(':'))
            continue;
        const QByteArray bytes = QByteArray::fromHex(line.mid(1));
        // array id, row (big-endian), length (big-endian), data, checksum
        const int array = quint8(bytes.at(0));
        const int row = (quint8(bytes.at(1)) << 8) | quint8(bytes.at(2));
        const int length = (quint8(bytes.at(3)) << 8) | quint8(bytes.at(4));
        rows.insert((array << 16) | row, bytes.mid(5, length));
    }
    return rows;
}

// the record revisions of one table in a cloud payload
template <typename T>
int count_of(const netpayload& data)
{
    const QList<T*> records = data.records<T>();
    qDeleteAll(records);
    return records.size();
}

// Closes the window, as the user does, the moment a file dialog is accepted.
struct closer : QObject
{
    explicit closer(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent*) override
    {
        // a dialog with a native helper is never shown as a widget: its
        // acceptance is the one sign common to both kinds
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        if (dialog && !m_hooked.contains(dialog)) {
            m_hooked << dialog;
            connect(dialog, &QDialog::accepted, this, [this] {
                if (closed || !m_window)
                    return;
                closed = true;
                m_window->close();
            });
        }
        return false;
    }
    QPointer<QWidget> m_window;
    QList<QPointer<QFileDialog>> m_hooked;
    bool closed = false;
};

} // namespace

class tst_journeys : public QObject
{
    Q_OBJECT
private slots:
    void first_start_imports_the_older_database();
    void vexamet_import_and_write_back();
    void guided_measurement();
    void brivola_import_and_update();
    void reports_from_the_lists();
    void cloud_login_and_sync();
    void settings_backup_restore_reset();
    void closing_in_the_middle_data();
    void closing_in_the_middle();

private:
    // the end every journey shares: exit code 0 and a sound database file
    static void check_end(const journeyharness& h, int code);
};

void tst_journeys::check_end(const journeyharness& h, int code)
{
    QCOMPARE(code, 0);
    QCOMPARE(h.integrity(), QStringLiteral("ok"));
}

void tst_journeys::first_start_imports_the_older_database()
{
    std::shared_ptr<platform> p; // lives in the application process
    journeyharness h;
    h.stand_ins([&p] { return p = std::make_shared<platform>(); });
    {
        legacydbfixture old(h.folder() + QStringLiteral("/userdata.sqlite"));
        QVERIFY(old.isValid());
        QVariantMap anna = legacydbfixture::account_row(QStringLiteral("Anna"));
        QVariantMap bruno = legacydbfixture::account_row(QStringLiteral("Bruno"));
        bruno.insert(QStringLiteral("surname"), QStringLiteral("Keller"));
        const qint64 a = old.insert(QStringLiteral("accounts"), anna);
        const qint64 b = old.insert(QStringLiteral("accounts"), bruno);
        QVariantMap m1 = legacydbfixture::measurement_row(a, QStringLiteral("2020-05-01T10:00:00"), QString());
        QVariantMap m2 = legacydbfixture::measurement_row(a, QStringLiteral("2020-05-02T10:00:00"), QString());
        m2.insert(QStringLiteral("value"), 7.55);
        QVariantMap m3 = legacydbfixture::measurement_row(b, QStringLiteral("2020-05-03T10:00:00"), QString());
        m3.insert(QStringLiteral("value"), 6.95);
        for (const QVariantMap& m : {m1, m2, m3})
            QVERIFY(old.insert(QStringLiteral("measurements"), m) > 0);
    }

    int code = h.start(
        [](journeyharness& h) {
            QVERIFY(h.answers().wait_answered());
            fragaccounts* list = open_accounts(h);
            QVERIFY(list);
            QTRY_COMPARE(names(list), QStringList({"Anna Muster", "Bruno Keller"}));
            fragmeasurements* anna = open_measurements(h, list, QStringLiteral("Anna Muster"));
            QVERIFY(anna);
            QTRY_COMPARE(values(anna).size(), 2);
            QVERIFY(values(anna).join(' ').contains(QStringLiteral("7.55")));
            h.shoot(QStringLiteral("journey1_measurements"));
        },
        [](journeyharness& h) { h.answers().message(QMessageBox::Yes); });
    if (QTest::currentTestFailed())
        return;
    check_end(h, code);
    QCOMPARE(h.query(live("accounts", "account_id", "forename")).size(), 2);
    QCOMPARE(h.query(live("measurements", "measurement_id", "value")).size(), 3);

    // the second start asks nothing (an unexpected box fails) and imports nothing again
    code = h.start([](journeyharness& h) {
        fragaccounts* list = open_accounts(h);
        QVERIFY(list);
        QCOMPARE(names(list), QStringList({"Anna Muster", "Bruno Keller"}));
        QCOMPARE(h.answers().count(), 0);
    });
    if (QTest::currentTestFailed())
        return;
    check_end(h, code);
    QCOMPARE(h.query(live("accounts", "account_id", "forename")).size(), 2);
    QCOMPARE(h.query(live("measurements", "measurement_id", "value")).size(), 3);
}

void tst_journeys::vexamet_import_and_write_back()
{
    std::shared_ptr<platform> p; // lives in the application process
    journeyharness h;
    h.stand_ins([&p] { return p = std::make_shared<platform>(); });
    // two accounts of this computer that the user writes to the device
    seed_accounts(h, {account(1, QStringLiteral("Petra"), QStringLiteral("Graf")),
                      account(2, QStringLiteral("Hans"), QStringLiteral("Huber"))});
    const int code = h.start([&p](journeyharness& h) {
        QVERIFY(connect_vexamet(h));

        auto* device = qobject_cast<fragvexametinfo*>(h.screen(fc_vexametinfo));
        QTRY_COMPARE(device->labels().serial->text(), QStringLiteral("112233"));
        QCOMPARE(device->labels().firmware->text(), QStringLiteral("1.11.2-0007"));
        QCOMPARE(device->labels().database->text(), QStringLiteral("1.10.0.217"));
        QCOMPARE(device->labels().battery->text(), QStringLiteral("87%"));
        QCOMPARE(device->labels().accounts->text(), QStringLiteral("2 / 20"));
        QCOMPARE(device->labels().measurements->text(), QStringLiteral("3 / 100"));
        QVERIFY(h.answers().wait_answered(30000));

        // The device is cleared only once the import is in the file: at the
        // moment the clearing command reaches the device, the file holds
        // every imported measurement.
        QVERIFY(QTest::qWaitFor([&p] { return p->vx.commands().contains(QStringLiteral("h2odmd")); }, 30000));
        QCOMPARE(h.query(live("measurements", "measurement_id", "value")).size(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(p->vx.state().measurements.isEmpty(), 15000);

        // the accounts and measurements in the lists, with the device's values
        fragaccounts* list = open_accounts(h);
        QVERIFY(list);
        QTRY_COMPARE(names(list), QStringList({"Anna Meier", "Hans Huber", "Luca Rossi", "Petra Graf"}));
        fragmeasurements* anna = open_measurements(h, list, QStringLiteral("Anna Meier"));
        QVERIFY(anna);
        QTRY_COMPARE(values(anna).size(), 2);
        const QString shown = values(anna).join(' ');
        QVERIFY2(shown.contains(QStringLiteral("7.31")) && shown.contains(QStringLiteral("0.8")), qPrintable(shown));

        // two accounts of this computer written to the device
        QVERIFY(journeyharness::click(anna->titleButton()));
        QVERIFY(h.wait_screen(fc_accounts));
        QTRY_VERIFY(list->filled());
        for (const QString& name : {QStringLiteral("Petra Graf"), QStringLiteral("Hans Huber")}) {
            accountlistitem* row = account_row(list, name);
            QVERIFY(row);
            QVERIFY(journeyharness::click(row->check_box()));
            QVERIFY(row->is_checked());
        }
        h.answers().menu(QStringLiteral("Write to Vexamet"));
        h.answers().message(QMessageBox::Ok); // "Accounts exported"
        QVERIFY(h.press_more(fc_accounts));
        QVERIFY(h.answers().wait_answered(30000));
        QCOMPARE(h.answers().last().title, QStringLiteral("Accounts exported"));
        QStringList on_device;
        for (const vexametsim::account& a : p->vx.state().accounts)
            on_device << a.forename + QLatin1Char(' ') + a.surname;
        QVERIFY2(on_device.contains(QStringLiteral("Petra Graf")) && on_device.contains(QStringLiteral("Hans Huber")),
                 qPrintable(on_device.join(", ")));

        // back to the device screen through the menu (the Brivola screen and
        // the scan screen pass a synchronised Vexamet on), then disconnect
        h.shoot(QStringLiteral("journey2_written_back"));
        QVERIFY(journeyharness::press(QStringLiteral("Your Device"), h.screen(fc_mainmenu)));
        QVERIFY(h.wait_screen(fc_vexametinfo));
        h.answers().menu(QStringLiteral("Disconnect"));
        QVERIFY(h.press_more(fc_vexametinfo));
        QTRY_COMPARE_WITH_TIMEOUT(devicestatus::vexamet_status(), vxs_disconnected, 15000);
        // the menu follows the session's status as it arrives
        QTRY_VERIFY(journeyharness::find(QStringLiteral("Connect Photometer"), h.screen(fc_mainmenu)));
        h.shoot(QStringLiteral("journey2_disconnected"));
    });
    if (QTest::currentTestFailed())
        return;
    check_end(h, code);
    QCOMPARE(h.query(live("accounts", "account_id", "forename")).size(), 4);
    QCOMPARE(h.query(live("measurements", "measurement_id", "value")).size(), 3);
}

// New Measurement with a connected Vexamet: a method with a measurement
// program, the account from the picker, then the remote measurement. The
// application offers no guided run (its screen says remote control is
// unavailable and goes back); the user enters the result by hand instead, and
// it shows in that account's list.
void tst_journeys::guided_measurement()
{
    std::shared_ptr<platform> p; // lives in the application process
    journeyharness h;
    h.stand_ins([&p] { return p = std::make_shared<platform>(); });
    seed_accounts(h, {account(1, QStringLiteral("Anna"), QStringLiteral("Berg")),
                      account(2, QStringLiteral("Carla"), QStringLiteral("Moser"))});
    const int code = h.start([&p](journeyharness& h) {
        QVERIFY(connect_vexamet(h));
        QVERIFY(h.answers().wait_answered(30000));
        QTRY_VERIFY_WITH_TIMEOUT(p->vx.state().measurements.isEmpty(), 30000);

        QVERIFY(journeyharness::press(QStringLiteral("New Measurement"), h.screen(fc_mainmenu)));
        QVERIFY(h.wait_screen(fc_newmeasurement));
        auto* form = qobject_cast<fragnewmeasurement*>(h.screen(fc_newmeasurement));

        // the method: free and total chlorine by tablet, from its group in the browser
        QVERIFY(journeyharness::click(form->method_button()));
        QVERIFY(h.wait_screen(fc_parameters));
        auto* browser = qobject_cast<fragparameters*>(h.screen(fc_parameters))->browser();
        QTRY_VERIFY(browser->list_loaded());
        chemistry_groupview_method* method = nullptr;
        chemistry_groupview_group* group = nullptr;
        for (chemistry_groupview_group* g : browser->groups()) {
            for (chemistry_groupview_method* m : g->methods()) {
                if (m->scenario_id() == 11) {
                    method = m;
                    group = g;
                }
            }
        }
        QVERIFY(method);
        if (!method->isVisible())
            QVERIFY(journeyharness::click(group->view_button()));
        QVERIFY(journeyharness::click(method->select_button()));
        QVERIFY(h.wait_screen(fc_newmeasurement));
        QCOMPARE(form->method_button()->text(), QStringLiteral("Chlorine free/total, Tablet"));

        // the account from the picker
        QVERIFY(journeyharness::click(form->account_button()));
        QVERIFY(h.wait_screen(fc_selectaccount));
        auto* picker = qobject_cast<fragselectaccount*>(h.screen(fc_selectaccount));
        QTRY_VERIFY(picker->filled());
        accountselectitem* carla = nullptr;
        for (accountselectitem* row : picker->rows()) {
            if (row->name_label()->text().contains(QStringLiteral("Carla")))
                carla = row;
        }
        QVERIFY(carla);
        QVERIFY(journeyharness::click(carla->select_button()));
        QVERIFY(h.wait_screen(fc_newmeasurement));
        QVERIFY(form->account_button()->text().contains(QStringLiteral("Moser")));

        // the remote measurement says it is unavailable and goes back
        QTRY_VERIFY(form->remote_button()->isEnabled());
        h.answers().message_titled(QStringLiteral("Currenty unavailable"), QMessageBox::Ok);
        QVERIFY(journeyharness::click(form->remote_button()));
        QVERIFY(h.answers().wait_answered());
        QVERIFY(h.wait_screen(fc_newmeasurement));

        // the result entered by hand
        h.answers().input(0.74);
        h.answers().message(QMessageBox::Ok); // "New result added."
        QVERIFY(journeyharness::click(form->manual_button()));
        QVERIFY(h.answers().wait_answered());
        QCOMPARE(h.answers().last().text, QStringLiteral("New result added."));

        fragaccounts* list = open_accounts(h);
        QVERIFY(list);
        fragmeasurements* measured = open_measurements(h, list, QStringLiteral("Carla Moser"));
        QVERIFY(measured);
        QTRY_COMPARE(values(measured), QStringList{QStringLiteral("0.74 mg/l")});
        h.shoot(QStringLiteral("journey3_measurements"));
    });
    if (QTest::currentTestFailed())
        return;
    check_end(h, code);
    const QList<QVariantMap> stored = h.query(live("measurements", "measurement_id", "account_id, value")
                                              + QStringLiteral(" AND device_serial = 'manual'"));
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().value(QStringLiteral("account_id")).toInt(), 2);
    QCOMPARE(stored.first().value(QStringLiteral("value")).toDouble(), 0.74);
}

// The Brivola holds four records and older firmware; the build carries an
// update image. Scan, connect, import into a chosen account, take the update.
void tst_journeys::brivola_import_and_update()
{
    const QString image = QStringLiteral(":/OTA/application.cyacd");
    QVERIFY(QFile::exists(image));
    std::shared_ptr<platform> p; // lives in the application process
    journeyharness h;
    const QList<QPair<int, float>> records{{1, 0.62f}, {1, 1.48f}, {6, 72.0f}, {6, 118.0f}};
    h.stand_ins([&p, &records] {
        p = std::make_shared<platform>();
        p->brivola_in_reach(records);
        return p;
    });
    seed_accounts(h, {account(1, QStringLiteral("Anna"), QStringLiteral("Berg")),
                      account(2, QStringLiteral("Carla"), QStringLiteral("Moser")),
                      account(3, QStringLiteral("Dora"), QStringLiteral("Frei"))});
    const int code = h.start([&](journeyharness& h) {
        // what the file holds the moment the erase command reaches the device
        int stored_at_erase = -1;
        p->briv.before_erase = [&h, &stored_at_erase] {
            stored_at_erase = h.query(live("measurements", "measurement_id", "value")).size();
        };

        QVERIFY(journeyharness::press(QStringLiteral("Connect Photometer"), h.screen(fc_mainmenu)));
        QVERIFY(h.wait_screen(fc_blescan));
        auto* scan = qobject_cast<fragblescan*>(h.screen(fc_blescan));
        QVERIFY(journeyharness::click(scan->device_list()->pool_button()));
        QTRY_COMPARE_WITH_TIMEOUT(scan->device_list()->rows().size(), 1, 10000);
        deviceitem* row = scan->device_list()->rows().first();
        QCOMPARE(row->name_label()->text(), QStringLiteral("Brivola 123"));

        h.answers().message_titled(QStringLiteral("Import Measurements"), QMessageBox::Yes);
        QVERIFY(journeyharness::click(row->connect_button()));
        QVERIFY(h.wait_screen(fc_bleinfo, 30000));
        auto* device = qobject_cast<fragbleinfo*>(h.screen(fc_bleinfo));
        QVERIFY(h.answers().wait_answered(30000));
        QCOMPARE(h.answers().last().text, QStringLiteral("Import 4 test results from the Brivola?"));
        QCOMPARE(device->labels().serial->text(), QStringLiteral("Serial Number:\tDD-EE-FF"));
        QCOMPARE(device->labels().memory->text(), QStringLiteral("Memory:\t4 / 250"));

        // Carla takes the records; the update follows the import
        QVERIFY(QTest::qWaitFor([device] { return device->chooser_filled(); }, 10000));
        accselitem* carla = nullptr;
        for (accselitem* r : device->account_rows()) {
            if (r->text_label()->text() == QLatin1String("Carla Moser"))
                carla = r;
        }
        QVERIFY(carla);
        h.answers().message_titled(QStringLiteral("Import complete"), QMessageBox::Ok);
        h.answers().message_titled(QStringLiteral("Update Brivola"), QMessageBox::Yes);
        h.answers().message_titled(QStringLiteral("Update complete"), QMessageBox::Ok);
        QVERIFY(journeyharness::click(carla));
        QVERIFY(h.answers().wait_answered(60000));
        QCOMPARE(h.answers().last().text, QStringLiteral("Your Brivola was successfully updated!"));
        QCOMPARE(stored_at_erase, records.size());
        QVERIFY(p->briv.records_erased());
        QVERIFY(!p->briv.flash.isEmpty());
        QCOMPARE(p->briv.flash, image_rows(image));
        // the device restarts with its new firmware: the screen goes back to the scan
        QVERIFY(h.wait_screen(fc_blescan, 30000));

        // the records in Carla's measurement list
        fragaccounts* list = open_accounts(h);
        QVERIFY(list);
        fragmeasurements* carla_list = open_measurements(h, list, QStringLiteral("Carla Moser"));
        QVERIFY(carla_list);
        QTRY_COMPARE(values(carla_list).size(), records.size());
        const QString shown = values(carla_list).join(' ');
        for (const char* value : {"0.62 mg/l", "1.48 mg/l", "72 mg/l CaCO3", "118 mg/l CaCO3"})
            QVERIFY2(shown.contains(QLatin1String(value)), qPrintable(shown));
        h.shoot(QStringLiteral("journey4_measurements"));
    });
    if (QTest::currentTestFailed())
        return;
    check_end(h, code);
    const QList<QVariantMap> stored
        = h.query(live("measurements", "measurement_id", "account_id, value") + QStringLiteral(" ORDER BY value"));
    QCOMPARE(stored.size(), records.size());
    for (int i = 0; i < stored.size(); ++i) {
        QCOMPARE(stored.at(i).value(QStringLiteral("account_id")).toInt(), 2);
        QCOMPARE(stored.at(i).value(QStringLiteral("value")).toDouble(), double(records.at(i).second));
    }
}

void tst_journeys::reports_from_the_lists()
{
    std::shared_ptr<platform> p; // lives in the application process
    journeyharness h;
    h.stand_ins([&p] { return p = std::make_shared<platform>(); });
    const qint64 day = 86400;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    {
        udbcontainer content;
        content.mdl_accounts << account(1, QStringLiteral("Anna"), QStringLiteral("Berg"), 12.5)
                             << account(2, QStringLiteral("Carla"), QStringLiteral("Moser"), 30)
                             << account(3, QStringLiteral("Dora"), QStringLiteral("Frei"), 8);
        content.mdl_measurements << measurement(1, 1, now - 3 * day, 421, 6, 0.62)
                                 << measurement(2, 1, now - day, 422, 5, 1.24)
                                 << measurement(3, 2, now - 2 * day, 422, 5, 2.47)
                                 << measurement(4, 2, now - 4 * day, 421, 6, 3.18)
                                 << measurement(5, 3, now - 5 * day, 421, 6, 9.99);
        content.mdl_wtps << udbrecords::wtp(1, 1, QStringLiteral("Chlorine granules 56%"), 9, 0);
        h.seed_udb(&content);
    }
    const QString pdf = h.home() + QStringLiteral("/two accounts.pdf");
    const QString xlsx = h.home() + QStringLiteral("/two accounts.xlsx");
    const QString dosage = h.home() + QStringLiteral("/dosage.pdf");
    const int code = h.start([&](journeyharness& h) {
        fragaccounts* list = open_accounts(h);
        QVERIFY(list);
        for (const QString& name : {QStringLiteral("Anna Berg"), QStringLiteral("Carla Moser")}) {
            accountlistitem* row = account_row(list, name);
            QVERIFY(row);
            QVERIFY(journeyharness::click(row->check_box()));
        }
        h.answers().menu(QStringLiteral("Report"));
        h.answers().file(pdf);
        h.answers().message(QMessageBox::Yes); // open the saved report
        QVERIFY(h.press_more(fc_accounts));
        QVERIFY(h.answers().wait_answered());
        QCOMPARE(h.urls().last(), QUrl::fromLocalFile(pdf));

        h.answers().menu(QStringLiteral("Export (XLSX)"));
        h.answers().file(xlsx);
        h.answers().message(QMessageBox::Ok); // "Data exported"
        QVERIFY(h.press_more(fc_accounts));
        QVERIFY(h.answers().wait_answered());
        QCOMPARE(h.answers().last().title, QStringLiteral("Data exported"));

        // the dosage recommendation of Anna's free chlorine
        fragmeasurements* anna = open_measurements(h, list, QStringLiteral("Anna Berg"));
        QVERIFY(anna);
        // the list may still be rebuilt once from a late commit, which retires
        // the row found: found and clicked again then, as the user would
        const auto open_free_chlorine = [&h, anna] {
            for (int attempt = 0; attempt < 3; ++attempt) {
                if (!QTest::qWaitFor([anna] { return !anna->building(); }, 15000))
                    continue;
                for (int i = 0; i < anna->row_count(); ++i) {
                    if (anna->row(i)->value_label()->text().contains(QStringLiteral("1.24"))) {
                        if (journeyharness::click(anna->row(i)->detail_button()) && h.wait_screen(fc_measurement, 5000))
                            return true;
                        break;
                    }
                }
            }
            return false;
        };
        QVERIFY(open_free_chlorine());
        h.answers().input(2.0);
        h.answers().file(dosage);
        h.answers().message(QMessageBox::No);
        QVERIFY(journeyharness::press(QStringLiteral("Dosage recommendation"), h.screen(fc_measurement)));
        QVERIFY(h.answers().wait_answered());
        QCOMPARE(h.answers().last().title, QStringLiteral("PDF Saved"));
        h.shoot(QStringLiteral("journey5_detail"));
    });
    if (QTest::currentTestFailed())
        return;
    check_end(h, code);

    const QString text = journeyharness::pdf_text(pdf);
    for (const char* shown : {"Berg", "Moser", "0.62", "1.24", "2.47", "3.18"})
        QVERIFY2(text.contains(QLatin1String(shown)), shown);
    QVERIFY(!text.contains(QStringLiteral("Frei")));
    QVERIFY(!text.contains(QStringLiteral("9.99")));

    const QMap<QString, QList<QStringList>> sheets = journeyharness::xlsx_cells(xlsx);
    QVERIFY(!sheets.isEmpty());
    QString cells;
    for (const QList<QStringList>& rows : sheets) {
        for (const QStringList& row : rows)
            cells += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    for (const char* shown : {"Berg", "Moser", "0.62", "1.24", "2.47", "3.18"})
        QVERIFY2(cells.contains(QLatin1String(shown)), shown);
    QVERIFY(!cells.contains(QStringLiteral("Frei")));

    const QString advice = journeyharness::pdf_text(dosage);
    QVERIFY2(advice.contains(QStringLiteral("Chlorine granules 56%")), qPrintable(advice));
}

// Log in to the loopback cloud service with its pinned certificate, uploading
// the local data; a change made on the server arrives with the next
// synchronisation; the account screen counts; log out.
void tst_journeys::cloud_login_and_sync()
{
    const QString email = QStringLiteral("pool@example.org");
    const QString password = QStringLiteral("chlorine");
    std::shared_ptr<platform> p; // lives in the application process
    journeyharness h;
    h.stand_ins([&p] { return p = std::make_shared<platform>(); });
    seed_anna_and_carla(h);
    const int code = h.start([&](journeyharness& h) {
        // the key ring and the cloud host of this machine: an in-memory store
        // and the loopback service, whose certificate is the pinned one
        credentialstore::install(std::make_shared<memorycredentialstore>());
        cloudsyncserver server;
        QVERIFY(server.start_as_cloud(5000));
        server.add_user(email, netrequest::password_hash(password));

        QVERIFY(journeyharness::press(QStringLiteral("Cloud Service"), h.screen(fc_mainmenu)));
        QVERIFY(h.wait_screen(fc_cloud));
        auto* cloud = qobject_cast<fragcloud*>(h.screen(fc_cloud));
        QVERIFY(journeyharness::press(QStringLiteral("Login"), cloud));
        QTRY_VERIFY(cloud->login_email()->isVisible());
        QTest::keyClicks(cloud->login_email(), email);
        QTest::keyClicks(cloud->login_password(), password);
        if (!cloud->login_upload()->isChecked())
            QVERIFY(journeyharness::click(cloud->login_upload()));
        QVERIFY(cloud->login_upload()->isChecked());
        h.answers().message_titled(QStringLiteral("Login successful"), QMessageBox::Ok);
        // the form's scroller holds mouse presses back to tell drags from
        // clicks: the user presses OK from the keyboard
        auto* ok = qobject_cast<QAbstractButton*>(journeyharness::find(QStringLiteral("OK"), cloud));
        QVERIFY(ok);
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Space);
        QVERIFY(h.answers().wait_answered(30000));
        QVERIFY(h.wait_screen(fc_cloudaccount, 15000));

        // the first synchronisation uploads both accounts and their measurements
        QTRY_COMPARE_WITH_TIMEOUT(count_of<d_measurement>(server.data_of(email)), 2, 15000);
        QCOMPARE(count_of<d_account>(server.data_of(email)), 2);

        // Dora is added on the server by another installation
        d_account* dora = account(3, QStringLiteral("Dora"), QStringLiteral("Frei"));
        server.put(email, *dora);
        delete dora;
        auto* overview = qobject_cast<fragcloudaccount*>(h.screen(fc_cloudaccount));
        // a press while the first synchronisation is still finishing starts no
        // second one: the user presses again until the server's change arrives
        bool arrived = false;
        for (int press = 0; press < 3 && !arrived; ++press) {
            QVERIFY(journeyharness::click(overview->sync_button()));
            arrived = QTest::qWaitFor([overview] { return overview->accounts_label()->text() == QStringLiteral("3 Accounts"); }, 8000);
        }
        QCOMPARE(overview->accounts_label()->text(), QStringLiteral("3 Accounts"));
        QCOMPARE(overview->measurements_label()->text(), QStringLiteral("2 Measurements"));
        QCOMPARE(overview->account_label()->text(), email);
        h.shoot(QStringLiteral("journey6_cloud_account"));

        // log out
        h.answers().menu(QStringLiteral("Disable Cloud"));
        h.answers().message_titled(QStringLiteral("Disable Cloud"), QMessageBox::Yes);
        QVERIFY(h.press_more(fc_cloudaccount));
        QVERIFY(h.answers().wait_answered());
        QVERIFY(h.wait_screen(fc_cloud, 15000));
        QTRY_VERIFY(cloud->start_panel()->isVisible());
    });
    if (QTest::currentTestFailed())
        return;
    check_end(h, code);
    QStringList names;
    for (const QVariantMap& row : h.query(live("accounts", "account_id", "forename")))
        names << row.value(QStringLiteral("forename")).toString();
    names.sort();
    QCOMPARE(names, (QStringList{"Anna", "Carla", "Dora"}));
    QCOMPARE(h.query(live("measurements", "measurement_id", "value")).size(), 2);
}

void tst_journeys::settings_backup_restore_reset()
{
    std::shared_ptr<platform> p; // lives in the application process
    journeyharness h;
    h.stand_ins([&p] { return p = std::make_shared<platform>(); });
    seed_anna_and_carla(h);
    const QString backup = h.home() + QStringLiteral("/backup.sqlite");
    // back up, then delete Carla
    int code = h.start([&](journeyharness& h) {
        QVERIFY(journeyharness::press(QStringLiteral("Settings"), h.screen(fc_mainmenu)));
        QVERIFY(h.wait_screen(fc_setup));
        h.answers().file(backup);
        h.answers().message(QMessageBox::Ok);
        QVERIFY(journeyharness::click(settings(h)->backup_button()));
        QVERIFY(h.answers().wait_answered());
        QVERIFY(QFile::exists(backup));

        fragaccounts* list = open_accounts(h);
        QVERIFY(list);
        accountlistitem* row = account_row(list, QStringLiteral("Carla Moser"));
        QVERIFY(row);
        QVERIFY(journeyharness::click(row->check_box()));
        h.answers().menu(QStringLiteral("Delete Account(s)"));
        h.answers().message(QMessageBox::Yes);
        QVERIFY(h.press_more(fc_accounts));
        QTRY_COMPARE(names(list), QStringList({"Anna Berg"}));
    });
    if (QTest::currentTestFailed())
        return;
    check_end(h, code);
    QCOMPARE(h.query(live("accounts", "account_id", "forename")).size(), 1);

    // restore: the application ends by itself after the success box
    code = h.start([&](journeyharness& h) {
        QVERIFY(journeyharness::press(QStringLiteral("Settings"), h.screen(fc_mainmenu)));
        QVERIFY(h.wait_screen(fc_setup));
        h.answers().message(QMessageBox::Ok); // overwrite warning
        h.answers().file(backup);
        h.answers().message(QMessageBox::Ok); // restored, the application restarts
        QVERIFY(journeyharness::click(settings(h)->restore_button()));
        QVERIFY(h.answers().wait_answered());
    });
    if (QTest::currentTestFailed())
        return;
    check_end(h, code);
    QCOMPARE(h.query(live("accounts", "account_id", "forename")).size(), 2);

    // the next start shows Carla again; then the reset empties the lists
    code = h.start([&](journeyharness& h) {
        fragaccounts* list = open_accounts(h);
        QVERIFY(list);
        QCOMPARE(names(list), QStringList({"Anna Berg", "Carla Moser"}));
        QVERIFY(journeyharness::press(QStringLiteral("Settings"), h.screen(fc_mainmenu)));
        QVERIFY(h.wait_screen(fc_setup));
        h.answers().message(QMessageBox::Yes);
        h.answers().message(QMessageBox::Ok); // "Database has been reset"
        QVERIFY(journeyharness::click(settings(h)->reset_button()));
        QVERIFY(h.answers().wait_answered());
    });
    if (QTest::currentTestFailed())
        return;
    check_end(h, code);
    QCOMPARE(h.query(live("accounts", "account_id", "forename")).size(), 0);
    QCOMPARE(h.query(live("measurements", "measurement_id", "value")).size(), 0);

    code = h.start([&](journeyharness& h) {
        fragaccounts* list = open_accounts(h);
        QVERIFY(list);
        QCOMPARE(list->rows().size(), 0);
        h.shoot(QStringLiteral("journey7_empty_accounts"));
    });
    if (QTest::currentTestFailed())
        return;
    check_end(h, code);
}

void tst_journeys::closing_in_the_middle_data()
{
    QTest::addColumn<bool>("import");
    QTest::newRow("while an import commits") << true;
    QTest::newRow("while a report is written") << false;
}

void tst_journeys::closing_in_the_middle()
{
    QFETCH(bool, import);
    std::shared_ptr<platform> p; // lives in the application process
    journeyharness h;
    h.stand_ins([&p] { return p = std::make_shared<platform>(); });
    const QString reports = h.home() + QStringLiteral("/reports");
    QVERIFY(QDir().mkpath(reports));
    const QString report = reports + QStringLiteral("/everyone.pdf");
    if (import) {
        // a full device, so that the import has something to chew on
        h.stand_ins([&p] {
            p = std::make_shared<platform>();
            vexametsim::device d = p->vx.state();
            for (int i = d.measurements.size(); i < 100; ++i)
                d.measurements << QStringLiteral("%1;%2;421;194;%3;7.20;7.60")
                                      .arg(1577890000 + i * 600)
                                      .arg(i % 2 + 1)
                                      .arg(6.5 + i * 0.01, 0, 'f', 2);
            p->vx.set_state(d);
            return p;
        });
    } else {
        udbcontainer content;
        accountrecords::add_many(content, 150, 3000);
        h.seed_udb(&content);
    }

    const int code = h.start([&](journeyharness& h) {
        if (import) {
            QVERIFY(connect_vexamet(h));
            // the window closes as soon as the import was asked for
            QVERIFY(h.answers().wait_answered(30000));
            h.shoot(QStringLiteral("journey8_import"));
            return;
        }
        fragaccounts* list = open_accounts(h);
        QVERIFY(list);
        h.answers().menu(QStringLiteral("Check all"));
        QVERIFY(h.press_more(fc_accounts));
        h.shoot(QStringLiteral("journey8_report"));
        // The window closes the moment the file is chosen: the report is
        // written while the application ends. Its question to open the file
        // may still show before the end comes.
        closer on_file_chosen(h.window());
        h.answers().menu(QStringLiteral("Report"));
        h.answers().file(report);
        h.answers().message_if_shown(QStringLiteral("PDF Saved"), QMessageBox::No);
        QVERIFY(h.press_more(fc_accounts));
        QVERIFY(on_file_chosen.closed);
    });
    if (QTest::currentTestFailed())
        return;
    check_end(h, code);
    if (import) {
        // whole or not at all
        const int accounts = h.query(live("accounts", "account_id", "forename")).size();
        const int measurements = h.query(live("measurements", "measurement_id", "value")).size();
        QVERIFY2((accounts == 0 && measurements == 0) || (accounts == 2 && measurements == 100),
                 qPrintable(QStringLiteral("%1 accounts, %2 measurements").arg(accounts).arg(measurements)));
        return;
    }
    // no half-written file under the final name, nothing else left beside it
    const QStringList left = QDir(reports).entryList(QDir::Files | QDir::Hidden);
    QVERIFY2(left.isEmpty() || left == QStringList{QStringLiteral("everyone.pdf")}, qPrintable(left.join(", ")));
    if (!left.isEmpty()) {
        const QString text = journeyharness::pdf_text(report);
        QVERIFY(text.contains(accountrecords::realistic().last().surname));
    }
}

int main(int argc, char* argv[])
{
    // as main() does; the application object is made by each start
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    // the links and screens log every step: warnings and worse reach the test log
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    tst_journeys t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_journeys.moc"
