// Import of device measurements into a user database that holds 100,000
// measurements: the importable count and importData until the GUI proxy's
// database_updated, for 100 and 10,000 device measurements, beside a raw
// SQLite insert of the same rows.
#include "support/udbworkerfixture.h"
#include "support/vexametsim.h"

#include "app/metatypes.h"
#include "devices/vexamet/vexamet_manager.h"
#include "devices/vexamet/vexametdevice.h"
#include "model/pacing.h"
#include "userdb/d_account.h"
#include "userdb/d_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdio>

namespace {
// Stored measurements get ids 1 to 100,000 and timestamps from 1500000000, all in account 1.
const int stored = 100000;

void run(int device_count)
{
    udbworkerfixture udb;
    {
        // Kept in its own scope so the 100,000-row container is freed once the file is written.
        udbcontainer content;
        content.mdl_accounts.append(udbrecords::account(1, 1, QStringLiteral("Anna"), QStringLiteral("Meier")));
        for (int i = 0; i < stored; ++i)
            content.mdl_measurements.append(udbrecords::measurement(i + 1, 1, 1, 1500000000 + i, 421));
        udb.write_file(&content);
    }
    // The raw baseline copy is taken before the proxy loads, so it starts from the same 100,000
    // rows as the database the import writes into.
    QFile::copy(udb.path(), udb.path() + QStringLiteral(".raw"));
    // If the proxy cannot load the file, this size is skipped without printing anything.
    if (!udb.load_main_proxy())
        return;

    vexametsim sim(vexametsim::empty);
    vexametsim::device dev = sim.state();
    // Account id 1 with the names of the stored account; device timestamps start at 1600000000,
    // past every stored one (the largest is 1500099999).
    dev.accounts = {{1, QStringLiteral("Meier"), QStringLiteral("Anna"), QString(), QString(), QString(), QString()}};
    for (int i = 0; i < device_count; ++i)
        dev.measurements.append(QStringLiteral("%1;1;422;194;7.%2;7.20;7.60").arg(1600000000 + i).arg(i % 100));
    sim.set_state(dev);
    sim.install();

    vexamet_manager::initialize(nullptr);
    vexametdevice* d = vexamet_manager::get_vexamet();
    QSignalSpy status(d, &vexametdevice::onStatusChanged);
    vexamet_manager::do_connect(
        QBluetoothDeviceInfo(QBluetoothAddress(QStringLiteral("00:18:DA:00:00:01")), QStringLiteral("VX"), 0));
    // Waits, up to 30 s per signal, until the last reported status is 3; a timeout ends this run
    // with no output.
    while (status.isEmpty() || status.last().at(0).toInt() != 3)
        if (!status.wait(30000))
            return;

    QElapsedTimer t;
    t.start();
    const bool importable = d->has_importable_data();
    const qint64 count_ms = t.elapsed();

    // The spy is created before importData so a database_updated emitted during the call is not
    // missed.
    QSignalSpy updated(UDB(), &udbproxy::database_updated);
    t.restart();
    d->importData(false);
    // Re-checks after each database_updated until the proxy holds every row, e.g. 100,100 for 100
    // device measurements; 60 s without a signal stops waiting and the time so far is printed.
    while (UDB()->get_measurements(-1).size() < stored + device_count)
        if (!updated.wait(60000))
            break;
    const qint64 import_ms = t.elapsed();

    qint64 raw_ms;
    int raw_failed = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_raw"));
        db.setDatabaseName(udb.path() + QStringLiteral(".raw"));
        db.open();
        t.restart();
        // All rows go into one transaction; ids start at 100,001 so none clashes with a stored
        // row, and a refused insert is counted instead of ending the loop.
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO measurements (measurement_id, revision_id, revision_time, delete_state, "
                                 "sync_state, account_id, timestamp, device_type, scenario_id, parameter_id, value, "
                                 "idealrange_low, idealrange_high, device_serial, operator_name, comment_text, "
                                 "revision_comment) VALUES (?,1,?,0,0,1,?,1,422,194,?,7.2,7.6,'s','o','','Vexamet1 import')"));
        for (int i = 0; i < device_count; ++i) {
            q.addBindValue(stored + 1 + i);
            q.addBindValue(qint64(1600000000 + i));
            q.addBindValue(qint64(1600000000 + i));
            // Values cycle in steps of 0.01, e.g. i = 42 gives 7.42.
            q.addBindValue(7.0 + (i % 100) / 100.0);
            if (!q.exec())
                ++raw_failed;
        }
        db.commit();
        raw_ms = t.elapsed();
        db.close();
    }
    // Removed only after db has gone out of scope with its block, so no handle to the connection
    // remains.
    QSqlDatabase::removeDatabase(QStringLiteral("bench_raw"));

    std::printf("%6d device measurements over %d stored: count %lld ms (%s), import to database_updated %lld ms, "
                "raw SQLite insert %lld ms (%d rows refused)\n",
                device_count, stored, count_ms, importable ? "importable" : "nothing new", import_ms, raw_ms, raw_failed);
    // The manager is torn down and its instance cleared so the next run() initializes a fresh one.
    vexamet_manager::deinit();
    vexamet_manager::set_instance(nullptr);
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    register_metatypes();
    // Scales the paced delays by 0.01, so fixed waiting takes up less of the import figure.
    pacing::set_factor(0.01);
    run(100);
    run(10000);
    return 0;
}
