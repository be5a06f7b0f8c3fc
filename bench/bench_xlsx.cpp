// The XLSX export of 1,000 accounts and 10,000 measurements, beside
// libxlsxwriter writing the same precomputed cells raw. Each round writes the
// baseline, then the export; the figure is the median of the rounds' ratios.
// Run by hand: QT_QPA_PLATFORM=offscreen taskset -c 2,3 bench_xlsx [rounds] [--keep FILE]
// (--keep copies the last export to FILE, to compare outputs between builds)
#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "reports/exports.h"
#include "support/cdbfixture.h"
#include "support/udbworkerfixture.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <xlsxwriter.h>

#include <algorithm>

// Times exports::export_XLSX against a libxlsxwriter baseline on the same data, prints figures for
// each round and the median ratio, and returns 1 if the databases do not load, otherwise 0.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    cdbfixture cdb;
    udbworkerfixture udb;
    ccontroller::initialize();
    CDB()->proxy_init(1);
    CDB()->source_sqlite(cdb.create());
    // Waits up to 10 s for the chemistry proxy to reach cps_complete, then loads the user
    // database's main proxy; if either fails, the run stops before any timing.
    if (!QTest::qWaitFor([] { return CDB()->state() == cps_complete; }, 10000) || !udb.load_main_proxy()) {
        out << "databases did not load\n";
        return 1;
    }
    QList<q_account*> accounts;
    QList<q_measurement*> measurements;
    // Account ids run from 1 to 1000 with numbered surnames; every volume is 50, the same number
    // the baseline writes into column 14.
    for (int a = 1; a <= 1000; ++a) {
        auto* acc = new q_account();
        acc->set_account_id(a);
        acc->set_forename(QStringLiteral("Anna"));
        acc->set_surname(QStringLiteral("Meier %1").arg(a));
        acc->set_city(QStringLiteral("Zürich"));
        acc->set_volume(50);
        accounts << acc;
    }
    // Account ids cycle as i % 1000 + 1, so each account gets ten measurements; timestamps are 600
    // s apart, so i = 2 gives 1583403600.
    for (int i = 0; i < 10000; ++i) {
        auto* m = new q_measurement();
        m->set_measurement_id(i + 1);
        m->set_account_id(i % 1000 + 1);
        m->set_timestamp(1583402400 + 600 * i);
        m->set_scenario_id(12);
        m->set_parameter_id(1);
        m->set_value(7.2);
        m->set_idealrange_low(7.0);
        m->set_idealrange_high(7.6);
        m->set_device_serial(QStringLiteral("manual"));
        m->set_operator_name(QStringLiteral("Olga"));
        measurements << m;
    }
    int rounds = 7;
    QString keep;
    const QStringList args = app.arguments();
    // A positive integer sets the round count, and --keep takes the next argument as the copy's
    // path; anything else is ignored, so "11 --keep out.xlsx" gives 11 rounds.
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--keep") && i + 1 < args.size())
            keep = args.at(++i);
        else if (args.at(i).toInt() > 0)
            rounds = args.at(i).toInt();
    }

    // the same cells, computed beforehand, written raw
    QList<QList<QByteArray>> account_cells, measurement_cells;
    // Converting to UTF-8 here keeps string conversion out of the baseline's timed span.
    for (const q_account* a : accounts)
        account_cells << QList<QByteArray>{a->get_surname().toUtf8(), a->get_forename().toUtf8(),
                                           a->get_city().toUtf8()};
    for (const q_measurement* m : measurements)
        measurement_cells << QList<QByteArray>{m->get_timestamp_dt().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")).toUtf8(),
                                               "manual", "chlorine (free)", "Cl", "Chlorine free", "mg/l", "7.20",
                                               "7.00", "7.60", "Olga"};
    // Rows start at 1, leaving row 0 empty. Accounts gets the row number in column 0, three
    // strings in columns 1 to 3 and 50 in column 14. Measurements gets six numbers r + c in
    // columns 0 to 5 and ten strings in columns 6 to 15.
    const auto raw = [&](const QString& path) {
        lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, "Accounts");
        for (int r = 0; r < account_cells.size(); ++r) {
            worksheet_write_number(ws, lxw_row_t(r + 1), 0, r + 1, nullptr);
            for (int c = 0; c < account_cells[r].size(); ++c)
                worksheet_write_string(ws, lxw_row_t(r + 1), lxw_col_t(c + 1), account_cells[r][c].constData(), nullptr);
            worksheet_write_number(ws, lxw_row_t(r + 1), 14, 50, nullptr);
        }
        ws = workbook_add_worksheet(wb, "Measurements");
        for (int r = 0; r < measurement_cells.size(); ++r) {
            for (int c = 0; c < 6; ++c)
                worksheet_write_number(ws, lxw_row_t(r + 1), lxw_col_t(c), r + c, nullptr);
            for (int c = 0; c < measurement_cells[r].size(); ++c)
                worksheet_write_string(ws, lxw_row_t(r + 1), lxw_col_t(c + 6), measurement_cells[r][c].constData(), nullptr);
        }
        // libxlsxwriter assembles and writes the file at close, so the timed span includes the
        // whole write.
        workbook_close(wb);
    };

    // Both files live in this temporary directory, which is removed along with them when main
    // returns.
    QTemporaryDir dir;
    const QString export_path = dir.filePath(QStringLiteral("e.xlsx"));
    QList<double> ratios;
    QElapsedTimer t;
    const QString raw_path = dir.filePath(QStringLiteral("raw.xlsx"));
    // untimed: the first workbook of the process loads and warms up the library
    raw(raw_path);
    for (int round = 1; round <= rounds; ++round) {
        // both write a new file, as the first export to a name does
        QFile::remove(raw_path);
        QFile::remove(export_path);
        t.start();
        raw(raw_path);
        const qint64 t_raw = t.nsecsElapsed();
        t.start();
        exports::export_XLSX(accounts, measurements, export_path);
        const qint64 t_export = t.nsecsElapsed();
        // A ratio above 1 means the export is slower: 480 ms against 160 ms gives 3.00.
        ratios << double(t_export) / double(t_raw);
        out << "round " << round << ": export_XLSX " << QString::number(t_export / 1e6, 'f', 1)
            << " ms; baseline raw libxlsxwriter " << QString::number(t_raw / 1e6, 'f', 1) << " ms; ratio "
            << QString::number(ratios.last(), 'f', 2) << "\n";
        out.flush();
    }
    // After sorting, index size / 2 is the middle ratio, the fourth of 7; for an even count it is
    // the upper of the two middle ones.
    std::sort(ratios.begin(), ratios.end());
    out << "1000 accounts, 10000 measurements: export_XLSX / raw libxlsxwriter, median of " << rounds
        << " per-round ratios: " << QString::number(ratios.at(ratios.size() / 2), 'f', 2) << "\n";
    if (!keep.isEmpty()) {
        // QFile::copy does not overwrite an existing file, so the old one is removed first; the
        // copy is the last round's export.
        QFile::remove(keep);
        QFile::copy(export_path, keep);
    }
    qDeleteAll(accounts);
    qDeleteAll(measurements);
    ccontroller::exit();
    ccontroller::shutdown();
    return 0;
}
