// Importing 256 Brivola records into a user database of 100,000 stored
// measurements (or of the count given as the argument), from the import call to the erase command, beside handing the
// same 256 measurements to add_measurements alone until the proxy reports them,
// and beside a raw SQLite insert of 256 rows into a copy of the same file. The
// proxy's 50 ms commit delay and 100 ms refresh pause are part of the first two.
// The proxy has been read once before, as the screens do at start-up.
#include "udbbenchfile.h"

#include "devices/brivola/ble_device.h"
#include "devices/brivola/brivolamgr.h"
#include "model/pacing.h"
#include "support/simbrivola.h"
#include "support/udbworkerfixture.h"
#include "userdb/d_account.h"
#include "userdb/d_measurement.h"
#include "userdb/q_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbenums.h"
#include "userdb/udbproxy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QtDebug>

#include <cstdio>

namespace {

int stored = 100000;

void quiet(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type >= QtCriticalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

// worst case: every stored measurement comes from the same device
d_measurement* stored_row(int id)
{
    d_measurement* m = udbrecords::measurement(id, 1, 1, 1600000000 + id, 421 + id % 37);
    m->set(QStringLiteral("device_serial"), QStringLiteral("DD-EE-FF"));
    return m;
}

bool fill(udbworkerfixture& f)
{
    udbcontainer content;
    content.mdl_accounts << udbrecords::account(1, 1, QStringLiteral("Pool"), QStringLiteral("Owner"));
    const int through_store = qMin(stored, udbbench::k_through_store);
    for (int i = 1; i <= through_store; ++i)
        content.mdl_measurements << stored_row(i);
    f.write_file(&content);
    const QString empty = QStringLiteral("''");
    const QMap<QString, QString> sql{
        {QStringLiteral("account_id"), QStringLiteral("1")},
        {QStringLiteral("comment_text"), empty},
        {QStringLiteral("delete_state"), QStringLiteral("0")},
        {QStringLiteral("device_serial"), QStringLiteral("'DD-EE-FF'")},
        {QStringLiteral("device_type"), QStringLiteral("0")},
        {QStringLiteral("idealrange_high"), QStringLiteral("7.6")},
        {QStringLiteral("idealrange_low"), QStringLiteral("7.0")},
        {QStringLiteral("measurement_id"), QStringLiteral("id")},
        {QStringLiteral("operator_name"), empty},
        {QStringLiteral("parameter_id"), QStringLiteral("7")},
        {QStringLiteral("revision_comment"), empty},
        {QStringLiteral("revision_id"), QStringLiteral("1")},
        {QStringLiteral("revision_time"), QStringLiteral("1600000000")},
        {QStringLiteral("scenario_id"), QStringLiteral("421 + id % 37")},
        {QStringLiteral("sync_state"), QStringLiteral("0")},
        {QStringLiteral("timestamp"), QStringLiteral("1600000000 + id")},
        {QStringLiteral("value"), QStringLiteral("7.2")},
    };
    if (udbbench::append_rows(f.path(), through_store + 1, stored, stored_row, sql))
        return true;
    std::fprintf(stderr, "database not built\n");
    return false;
}

// the load reads every stored measurement: a minute per million is generous
bool load(udbworkerfixture& f)
{
    udbproxy* proxy = UDB();
    proxy->proxy_init();
    proxy->source_sqlite(f.path());
    if (wait_until([proxy] { return proxy->state() == udbproxy::ups_ready; }, 30000 + stored / 1000 * 60))
        return true;
    std::fprintf(stderr, "database not loaded\n");
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    if (argc > 1)
        stored = QByteArray(argv[1]).toInt();
    double import_ms = 0;
    double baseline_ms = 0;
    double raw_ms = 0;
    double first_read_ms = 0;

    {
        udbworkerfixture f;
        if (!fill(f))
            return 1;
        const QString raw_path = f.path() + QStringLiteral(".raw");
        QFile::copy(f.path(), raw_path);
        raw_ms = udbbench::raw_insert(raw_path, stored + 1, 256);
        if (!load(f))
            return 1;
        // the proxy builds its objects on the first read, which the screens
        // make at start-up: timed apart
        QElapsedTimer first;
        first.start();
        UDB()->get_measurements(-1);
        first_read_ms = first.nsecsElapsed() / 1e6;
        simbrivola sim;
        sim.install();
        sim.preset_full_rows(19);
        sim.address = QByteArray::fromHex("AABBCCDDEEFF");
        pacing::set_factor(0.01);
        brivolamgr mgr(nullptr);
        bool connected = false;
        bool imported = false;
        QString failure;
        QElapsedTimer t;
        QObject::connect(&mgr, &brivolamgr::device_connected, [&](bool c) { connected = c; });
        QObject::connect(&mgr, &brivolamgr::device_measures_imported, [&] {
            import_ms = t.nsecsElapsed() / 1e6;
            imported = true;
        });
        QObject::connect(&mgr, &brivolamgr::device_import_failed, [&](const QString& e) { failure = e; });
        mgr.connect_device(QBluetoothDeviceInfo(QBluetoothAddress(QStringLiteral("00:A0:50:11:22:33")),
                                                QStringLiteral("Brivola 1"), 0));
        if (!wait_until([&] { return connected; }, 20000))
            return 1;
        // the confirmation wait at its production length
        pacing::set_factor(1.0);
        t.start();
        mgr.import_measurements();
        if (!wait_until([&] { return imported || !failure.isEmpty(); }, 60000) || !failure.isEmpty()) {
            std::fprintf(stderr, "import failed: %s\n", qPrintable(failure));
            return 1;
        }
        if (UDB()->get_measurements(-1).size() != stored + 256)
            std::fprintf(stderr, "unexpected count %d\n", int(UDB()->get_measurements(-1).size()));
        mgr.disconnect_device();
    }
    {
        udbworkerfixture f;
        if (!fill(f) || !load(f))
            return 1;
        UDB()->get_measurements(-1);
        QList<q_measurement*> list;
        for (int i = 0; i < 256; ++i) {
            auto* m = new q_measurement();
            m->set_account_id(1);
            m->set_timestamp(1700000000 + i);
            m->set_scenario_id(421 + i % 37);
            m->set_value(i / 10.0);
            m->set_device_serial(QStringLiteral("DD-EE-FF"));
            list << m;
        }
        bool done = false;
        udbproxy* udb = UDB();
        QObject::connect(udb, &udbproxy::database_updated, [&](int mask) {
            if (mask & rm_measurements)
                done = true;
        });
        QElapsedTimer t;
        t.start();
        udb->add_measurements(list);
        if (!wait_until([&] { return done; }, 60000))
            return 1;
        baseline_ms = t.nsecsElapsed() / 1e6;
        qDeleteAll(list);
    }
    std::printf("import of 256 records into %d stored measurements, call to erase command: %.1f ms\n", stored,
                import_ms);
    std::printf("before it, the proxy's first read of its %d measurements (builds its objects): %.1f ms\n", stored,
                first_read_ms);
    std::printf("baseline, add_measurements of the 256 until the proxy reports them: %.1f ms\n", baseline_ms);
    const double fixed_ms = 50 + 100; // commit delay and refresh pause, both at production length
    std::printf("baseline, raw SQLite insert of 256 rows: %.1f ms; import %.2fx, less the fixed %.0f ms %.2fx; "
                "add_measurements %.2fx, less the fixed delays %.2fx\n",
                raw_ms, import_ms / raw_ms, fixed_ms, (import_ms - fixed_ms) / raw_ms, baseline_ms / raw_ms,
                (baseline_ms - fixed_ms) / raw_ms);
    return 0;
}
