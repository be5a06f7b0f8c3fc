// The Brivola device screen's account chooser at 200 and at 2,000 accounts:
// the first rows painted after it opens and the longest GUI-thread stretch
// while the rest fills, beside as many plain labels of the names shown at once.
// Run by hand: bench_bleinfo
#include "screenbench.h"
#include "support/accountrecords.h"
#include "support/screenharness.h"
#include "support/simbrivola.h"
#include "support/simbrivolascan.h"
#include "ui/devicestatus.h"
#include "ui/fragments/fragbleinfo.h"
#include "ui/views/accselitem.h"
#include "userdb/q_account.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QApplication>
#include <QTest>
#include <QTextStream>

namespace {

using namespace screenbench;

void run(QTextStream& out, int accounts)
{
    simbrivola briv;
    briv.install();
    briv.preset_empty(42);
    udbcontainer content;
    accountrecords::add_many(content, accounts, 0);
    screenharness h(true, &content);
    if (!h.ready() || !h.show(fc_blescan)) {
        out << "harness not ready\n";
        return;
    }
    QStringList names;
    for (q_account* a : UDB()->get_accounts(ds_fullname))
        names << a->get_forename() + QLatin1Char(' ') + a->get_surname();
    const double baseline = labels_baseline(names);

    devicestatus::brivola_connect(simbrivolascan::device(QStringLiteral("Brivola 123"),
                                                         QStringLiteral("00:a0:50:11:22:33")));
    if (!QTest::qWaitFor([&h] { return h.controller()->current()->getClass() == fc_bleinfo; }, 20000)) {
        out << "no device screen\n";
        return;
    }
    auto* screen = qobject_cast<fragbleinfo*>(h.controller()->find(fc_bleinfo));
    paintwatch rows([](QObject* o) { return qobject_cast<accselitem*>(o) != nullptr; });
    double first = 0, stretch = 0;
    for (int run = 0; run < 2; ++run) { // opened twice: the second replaces the rows
        rows.arm();
        screen->onimport();
        wait_painted(rows);
        first = std::max(first, rows.at_ms());
        stretch = std::max(stretch, longest_stretch_until([screen] { return screen->chooser_filled(); }));
    }
    out << QStringLiteral("%1 accounts: labels baseline %2 ms | chooser first rows %3 ms, longest stretch %4 ms\n")
               .arg(accounts)
               .arg(baseline, 0, 'f', 1)
               .arg(first, 0, 'f', 1)
               .arg(stretch, 0, 'f', 1);
    out.flush();
    devicestatus::brivola_disconnect();
    briv.uninstall();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QTextStream out(stdout);
    run(out, 200);
    run(out, 2000);
    return 0;
}
