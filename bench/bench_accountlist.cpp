// The account list at 200, 2,000 and 20,000 accounts (five measurements each):
// the first screenful painted, the whole list filled, the cost per row and the
// longest GUI-thread stretch after onView, after a commit notification and
// after a real commit (from the write), the heap each row holds, and a search
// keystroke; beside as many plain labels of the names shown at once, built in
// the same run.
// Run by hand: bench_accountlist [accounts ...]
#include "screenbench.h"
#include "support/accountrecords.h"
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "ui/cst_lineedit.h"
#include "ui/fragments/fragaccounts.h"
#include "ui/pagedrows.h"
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

// a painted row whose box is not `old`
std::function<bool(QObject*)> row_outside(const QWidget* old)
{
    // The predicate accepts only accountlistitem rows and looks for each row's nearest pagedrows
    // ancestor: a row inside a box other than `old` matches, and a row inside `old` does not. With
    // `old` null every row in a box matches, since a found box is never null.
    return [old](QObject* o) {
        auto* row = qobject_cast<accountlistitem*>(o);
        if (!row)
            return false;
        for (QWidget* w = row->parentWidget(); w; w = w->parentWidget()) {
            if (qobject_cast<pagedrows*>(w))
                return w != old;
        }
        // A row with no pagedrows ancestor also counts as painted outside `old`.
        return true;
    };
}

// Returns the nearest pagedrows ancestor of the first row. It returns null when the screen has no
// rows or the first row sits in no box, and row_outside then accepts any row.
const QWidget* box_of(const fragaccounts* screen)
{
    const QList<accountlistitem*> rows = screen->rows();
    if (rows.isEmpty())
        return nullptr;
    for (QWidget* w = rows.first()->parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<pagedrows*>(w))
            return w;
    }
    return nullptr;
}

QString figures(const fill_figures& f, int rows)
{
    // The per-row figure is 1000 * fill_ms / rows: 40 ms filled over 2,000 rows gives 20.0 us/row.
    return QStringLiteral("first rows %1 ms, filled %2 ms (%3 us/row), longest stretch %4 ms")
        .arg(f.first_ms, 0, 'f', 1)
        .arg(f.fill_ms, 0, 'f', 0)
        .arg(1000.0 * f.fill_ms / rows, 0, 'f', 1)
        .arg(f.stretch_ms, 0, 'f', 1);
}

void run(QTextStream& out, int accounts)
{
    // Five measurements per account: 200 accounts make 1,000.
    const int measurements = 5 * accounts;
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
    const label_figures base = labels_figures(names);
    // Pending events run here so they fall outside the heap reading and the timed onView.
    QCoreApplication::processEvents();

    auto* screen = qobject_cast<fragaccounts*>(h.controller()->find(fc_accounts));
    const auto filled = [screen] { return screen->filled(); };
    // The heap is read just before showfragment and again after the fill. The growth divided by
    // the account count gives the bytes per row, so 4 MB over 2,000 accounts is about 2 KB.
    const double heap = heap_bytes();
    const fill_figures view =
        time_fill([&h] { h.controller()->showfragment(fc_accounts, 0, nullptr); }, row_outside(nullptr), filled);
    const double row_bytes = (heap_bytes() - heap) / accounts;

    // box_of is read before the notification is emitted. Only rows painted in a new pagedrows box
    // end the first-rows timing, and rows still in the old box do not.
    const fill_figures notice = time_fill([] { emit UDB()->database_updated(rm_accounts | rm_measurements); },
                                          row_outside(box_of(screen)), filled);

    q_account added;
    added.set_forename(QStringLiteral("Aaron"));
    added.set_surname(QStringLiteral("Neu"));
    // The write adds one account, so its figures below divide by accounts + 1.
    const fill_figures commit =
        time_fill([&added] { UDB()->add_account(&added); }, row_outside(box_of(screen)), filled);

    // onFilter and the drain run before the watch is armed, so paints they cause are not taken for
    // the keystroke's.
    screen->onFilter();
    QCoreApplication::processEvents();
    paintwatch repaint([screen](QObject* o) { return screen->isAncestorOf(qobject_cast<QWidget*>(o)); });
    repaint.arm();
    QTest::keyClick(screen->search_field(), Qt::Key_9);
    wait_painted(repaint);
    // The keystroke figure is the first repaint inside the screen, not the refill. The wait of up
    // to 60 s for the filled list keeps that refill out of the Backspace measurement.
    const double keystroke = repaint.at_ms();
    wait_until(filled, 60000);
    QCoreApplication::processEvents();
    // Re-armed so the erase figure starts from the Backspace key.
    repaint.arm();
    QTest::keyClick(screen->search_field(), Qt::Key_Backspace);
    wait_painted(repaint);
    const double erase = repaint.at_ms();
    wait_until(filled, 60000);

    out << QStringLiteral("%1 accounts, %2 measurements\n").arg(accounts).arg(measurements)
        << QStringLiteral("  baseline, %1 plain labels: painted %2 ms (%3 us/label), %4 KB/label\n")
               .arg(accounts)
               .arg(base.paint_ms, 0, 'f', 1)
               .arg(1000.0 * base.paint_ms / accounts, 0, 'f', 1)
               .arg(base.bytes_per_label / 1024, 0, 'f', 2)
        << QStringLiteral("  onView:         %1; heap %2 KB/row\n")
               .arg(figures(view, accounts))
               .arg(row_bytes / 1024, 0, 'f', 2)
        << QStringLiteral("  commit notice:  %1\n").arg(figures(notice, accounts))
        << QStringLiteral("  real commit:    %1 (from the write)\n").arg(figures(commit, accounts + 1))
        << QStringLiteral("  keystroke repaint %1 ms, erased again %2 ms\n")
               .arg(keystroke, 0, 'f', 1)
               .arg(erase, 0, 'f', 1);
    out.flush();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Every Qt message is discarded so that stdout carries only the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QTextStream out(stdout);
    QList<int> sizes;
    // Each argument is an account count; with none, the three default sizes run in turn.
    for (int i = 1; i < argc; ++i)
        sizes << QByteArray(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {200, 2000, 20000};
    for (int accounts : sizes)
        run(out, accounts);
    return 0;
}
