// The measurement journal of 1,000 and 10,000 measurements over 100 accounts:
// report_html2 and save_pdf, beside a bare QTextDocument printing the same
// HTML onto a QPdfWriter in the same run.
// Run by hand: QT_QPA_PLATFORM=offscreen bench_journal
#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "reports/exports.h"
#include "support/cdbfixture.h"
#include "support/udbworkerfixture.h"
#include "userdb/q_account.h"
#include "userdb/q_measurement.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextStream>

namespace {

// Runs f once and returns the wall time in whole milliseconds.
qint64 timed(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.elapsed();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    cdbfixture cdb;
    udbworkerfixture udb;
    ccontroller::initialize();
    CDB()->proxy_init(1);
    CDB()->source_sqlite(cdb.create());
    // Waits up to 10 s for the chemistry database to reach cps_complete, then loads the user
    // proxy. If either fails, main returns 1.
    if (!QTest::qWaitFor([] { return CDB()->state() == cps_complete; }, 10000) || !udb.load_main_proxy()) {
        out << "databases did not load\n";
        return 1;
    }
    QTemporaryDir dir;
    // Accounts and measurements are rebuilt for each size and deleted at the end of that pass.
    for (int n : {1000, 10000}) {
        QList<q_account*> accounts;
        QList<q_measurement*> measurements;
        for (int a = 1; a <= 100; ++a) {
            auto* acc = new q_account();
            acc->set_account_id(a);
            acc->set_forename(QStringLiteral("Anna"));
            acc->set_surname(QStringLiteral("Meier %1").arg(a));
            accounts << acc;
        }
        for (int i = 0; i < n; ++i) {
            auto* m = new q_measurement();
            m->set_measurement_id(i + 1);
            // i % 100 + 1 spreads the measurements over accounts 1 to 100; with n = 1,000 each
            // account gets 10.
            m->set_account_id(i % 100 + 1);
            // Consecutive measurements are 600 seconds apart, so every timestamp is distinct and
            // increasing.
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
        QString html;
        // html is captured by reference, so the same generated HTML feeds both save_pdf and the
        // baseline.
        const qint64 t_html = timed([&] { html = exports::report_html2(accounts, measurements); });
        const qint64 t_pdf = timed([&] { exports::save_pdf(html, dir.filePath(QStringLiteral("j.pdf"))); });
        const qint64 t_raw = timed([&] {
            QPdfWriter writer(dir.filePath(QStringLiteral("raw.pdf")));
            writer.setResolution(96);
            QTextDocument doc;
            doc.setHtml(html);
            // The page size is taken from the writer after setting 96 dpi, so the document lays
            // out in the writer's own device units.
            doc.setPageSize(QSizeF(writer.width(), writer.height()));
            doc.print(&writer);
        });
        out << n << " measurements: report_html2 " << t_html << " ms, save_pdf " << t_pdf
            << " ms; baseline QTextDocument::print " << t_raw << " ms\n";
        out.flush();
        // Every object was created with new in this pass, and the lists are not used afterwards.
        qDeleteAll(accounts);
        qDeleteAll(measurements);
    }
    ccontroller::exit();
    ccontroller::shutdown();
    return 0;
}
