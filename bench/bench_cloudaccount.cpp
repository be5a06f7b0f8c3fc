// The cloud account screen's refresh at 200 accounts / 5,000 measurements and
// 2,000 / 100,000, beside reading the same counts straight from the proxy in the
// same run. The refresh should cost at most three times the plain count.
#include "support/memorycredentialstore.h"
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "ui/fragments/fragcloudaccount.h"
#include "ui/fragmentcontroller.h"
#include "userdb/q_account.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <cstdio>
#include <memory>

namespace {

// Prints to stderr only messages whose type compares at or above QtCriticalMsg; all others are
// dropped.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type >= QtCriticalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

// Builds a heap container. Example with 200 accounts and 5,000 measurements: account 1 + (m - 1) %
// 200 gives m = 1 → 1, m = 200 → 200, m = 201 → 1, so each account gets 25 measurements.
udbcontainer* content(int accounts, int measurements)
{
    auto* c = new udbcontainer;
    for (int a = 1; a <= accounts; ++a)
        c->mdl_accounts << udbrecords::account(a, 1, QStringLiteral("Ann"), QStringLiteral("Pool %1").arg(a));
    for (int m = 1; m <= measurements; ++m)
        c->mdl_measurements << udbrecords::measurement(m, 1, 1 + (m - 1) % accounts, 1600000000 + m);
    c->mdl_options << udbrecords::option(QStringLiteral("var_cloud_active"), 1)
                   << udbrecords::option(QStringLiteral("var_cloud_account_email"), QStringLiteral("pool@example.org"))
                   << udbrecords::option(QStringLiteral("var_cloud_timestamp"), 1765000000);
    return c;
}

void run(int accounts, int measurements)
{
    screenharness h(true, content(accounts, measurements), false);
    if (!h.ready() || !h.show(fc_cloudaccount)) {
        std::fprintf(stderr, "harness not ready\n");
        return;
    }
    // Looks up the shown screen through the harness's controller so refresh_ui can be called on it
    // directly.
    auto* screen = qobject_cast<fragcloudaccount*>(h.controller()->find(fc_cloudaccount));
    const int rounds = 50;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < rounds; ++i)
        screen->refresh_ui(31);
    // nsecsElapsed / 1e6 gives milliseconds; dividing by rounds gives the mean cost of one
    // refresh.
    const double refresh = t.nsecsElapsed() / 1e6 / rounds;

    // sink adds up the list sizes so the baseline loop's results are used and printed. Divided by
    // rounds it is one round's total; for the first run that is 200 + 5,000 = 5,200 if the proxy
    // holds exactly the generated content.
    long long sink = 0;
    t.restart();
    for (int i = 0; i < rounds; ++i) {
        const QList<q_account*> list = UDB()->get_accounts(ds_stored);
        sink += list.size();
        for (const q_account* a : list)
            sink += a->get_measurements().size();
    }
    const double baseline = t.nsecsElapsed() / 1e6 / rounds;
    // The label text is printed beside the figures so the output shows what the refresh actually
    // produced.
    std::printf("%5d accounts / %6d measurements: refresh_ui %.3f ms, counts from the proxy %.3f ms (%.2fx) [%s, %lld]\n",
                accounts, measurements, refresh, baseline, refresh / baseline,
                qPrintable(screen->measurements_label()->text()), sink / rounds);
}

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is constructed, so the offscreen platform is chosen and no display
    // is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    // The returned store is held until main returns, which keeps the logged-in state for both
    // runs.
    const auto store = memorycredentialstore::install_logged_in();
    run(200, 5000);
    run(2000, 100000);
    return 0;
}
