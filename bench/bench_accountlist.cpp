// The account list at 20 and at 2,000 accounts (100,000 measurements): the
// first screenful painted after onView and after a commit notification, the
// longest GUI-thread stretch while the rest fills, and a search keystroke,
// beside as many plain labels of the names shown at once.
// Run by hand: bench_accountlist
#include "screenbench.h"
#include "support/accountrecords.h"
#include "support/screenharness.h"
#include "ui/cst_lineedit.h"
#include "ui/fragments/fragaccounts.h"
#include "ui/views/accountlistitem.h"
#include "userdb/q_account.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QApplication>
#include <QTest>
#include <QTextStream>

namespace {

using namespace screenbench;

bool is_row(QObject* o)
{
    return qobject_cast<accountlistitem*>(o) != nullptr;
}

void run(QTextStream& out, int accounts, int measurements)
{
    udbcontainer content;
    accountrecords::add_many(content, accounts, measurements);
    screenharness h(true, &content, false);
    if (!h.ready()) {
        out << "harness not ready\n";
        return;
    }
    QStringList names;
    for (q_account* a : UDB()->get_accounts(ds_fullname))
        names << a->get_forename() + QLatin1Char(' ') + a->get_surname();
    const double baseline = labels_baseline(names);

    auto* screen = qobject_cast<fragaccounts*>(h.controller()->find(fc_accounts));
    paintwatch rows(is_row);
    rows.arm();
    h.controller()->showfragment(fc_accounts, 0, nullptr);
    wait_painted(rows);
    const double view_first = rows.at_ms();
    const double view_stretch = longest_stretch_until([screen] { return screen->filled(); });

    rows.arm();
    emit UDB()->database_updated(rm_accounts | rm_measurements);
    wait_painted(rows);
    const double commit_first = rows.at_ms();
    const double commit_stretch = longest_stretch_until([screen] { return screen->filled(); });

    screen->onFilter();
    QCoreApplication::processEvents();
    paintwatch repaint([screen](QObject* o) { return screen->isAncestorOf(qobject_cast<QWidget*>(o)); });
    repaint.arm();
    QTest::keyClick(screen->search_field(), Qt::Key_9);
    wait_painted(repaint);
    const double keystroke = repaint.at_ms();
    QCoreApplication::processEvents();
    repaint.arm();
    QTest::keyClick(screen->search_field(), Qt::Key_Backspace);
    wait_painted(repaint);
    const double erase = repaint.at_ms();

    out << QStringLiteral("%1 accounts, %2 measurements: labels baseline %3 ms | onView first rows %4 ms, "
                          "longest stretch %5 ms | commit first rows %6 ms, longest stretch %7 ms | "
                          "keystroke repaint %8 ms, erased again %9 ms\n")
               .arg(accounts)
               .arg(measurements)
               .arg(baseline, 0, 'f', 1)
               .arg(view_first, 0, 'f', 1)
               .arg(view_stretch, 0, 'f', 1)
               .arg(commit_first, 0, 'f', 1)
               .arg(commit_stretch, 0, 'f', 1)
               .arg(keystroke, 0, 'f', 1)
               .arg(erase, 0, 'f', 1);
    out.flush();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QTextStream out(stdout);
    run(out, 20, 1000);
    run(out, 2000, 100000);
    return 0;
}
