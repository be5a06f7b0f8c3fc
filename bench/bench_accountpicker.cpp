// The account picker at 20 and at 2,000 accounts: the first screenful painted
// after onView and the longest GUI-thread stretch while the rest fills,
// beside as many plain labels of the names shown at once.
// Run by hand: bench_accountpicker
#include "screenbench.h"
#include "support/accountrecords.h"
#include "support/screenharness.h"
#include "ui/fragments/fragselectaccount.h"
#include "ui/views/accountselectitem.h"
#include "userdb/q_account.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QApplication>
#include <QTextStream>

namespace {

using namespace screenbench;

void run(QTextStream& out, int accounts)
{
    udbcontainer content;
    accountrecords::add_many(content, accounts, 0);
    screenharness h(true, &content, false);
    if (!h.ready()) {
        out << "harness not ready\n";
        return;
    }
    QStringList names;
    for (q_account* a : UDB()->get_accounts(ds_fullname))
        names << a->get_forename() + QLatin1Char(' ') + a->get_surname();
    const double baseline = labels_baseline(names);

    auto* picker = qobject_cast<fragselectaccount*>(h.controller()->find(fc_selectaccount));
    paintwatch rows([](QObject* o) { return qobject_cast<accountselectitem*>(o) != nullptr; });
    double first = 0, stretch = 0;
    for (int run = 0; run < 2; ++run) { // opened from its caller twice
        h.controller()->showfragment(fc_newmeasurement, 0, nullptr);
        QCoreApplication::processEvents();
        rows.arm();
        h.controller()->showfragment(fc_selectaccount, fc_newmeasurement, nullptr);
        wait_painted(rows);
        first = std::max(first, rows.at_ms());
        stretch = std::max(stretch, longest_stretch_until([picker] { return picker->filled(); }));
    }
    out << QStringLiteral("%1 accounts: labels baseline %2 ms | onView first rows %3 ms, longest stretch %4 ms\n")
               .arg(accounts)
               .arg(baseline, 0, 'f', 1)
               .arg(first, 0, 'f', 1)
               .arg(stretch, 0, 'f', 1);
    out.flush();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QTextStream out(stdout);
    run(out, 20);
    run(out, 2000);
    return 0;
}
