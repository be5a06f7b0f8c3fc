// The data sharing screen's reload with 20 and 1,000 shares in each list,
// beside building as many plain rows (a widget with two labels and a push
// button) in the same run. Targets: the time per row at 1,000 within 1.5x of
// that at 20, and the first rows shown within 300 ms at 1,000.
#include "screenbench.h"

#include "support/memorycredentialstore.h"
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "ui/fragmentcontroller.h"
#include "ui/fragments/fragcloudsharing.h"
#include "ui/views/row_available.h"
#include "ui/views/sharingsource.h"
#include "userdb/q_cloudshare.h"
#include "userdb/udbcontainer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include <cstdio>
#include <memory>

namespace {

void quiet(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type >= QtCriticalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

// Source that generates n shares for each list. Selecting an account and sharing data do nothing,
// so a reload depends only on the two lists.
class listsource : public sharingsource
{
public:
    explicit listsource(int n)
        : m_n(n)
    {
    }
    QList<q_cloudshare*> get_shared_to_me() override { return make(QStringLiteral("to")); }
    QList<q_cloudshare*> get_shared_by_me() override { return make(QStringLiteral("by")); }
    void select_shared_account(const QString&) override {}
    void share_data(const QString&, int) override {}

private:
    QList<q_cloudshare*> make(const QString& prefix) const
    {
        QList<q_cloudshare*> out;
        for (int i = 0; i < m_n; ++i)
            out << new q_cloudshare(QStringLiteral("%1%2@example.org").arg(prefix).arg(i), 1, 1 + i % 3);
        return out;
    }
    int m_n;
};

// ms per row to build and lay out n plain rows in a shown scrolled box
double plain_rows(int n)
{
    // The area is shown and pending events are processed before the timer starts, so the window's
    // first show is not counted.
    QScrollArea area;
    area.resize(1000, 700);
    area.setWidgetResizable(true);
    auto* box = new QWidget();
    auto* layout = new QVBoxLayout(box);
    area.setWidget(box);
    area.show();
    QCoreApplication::processEvents();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < n; ++i) {
        auto* row = new QWidget;
        auto* rl = new QHBoxLayout(row);
        rl->addWidget(new QLabel(QStringLiteral("user%1@example.org").arg(i)));
        rl->addWidget(new QLabel(QStringLiteral("Read Only")));
        rl->addWidget(new QPushButton(QStringLiteral("switch")));
        layout->addWidget(row);
    }
    // Posted layout requests are flushed inside the timed span, so the figure includes laying out
    // the rows, not just creating them.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Example: 41 rows are timed together and the total is divided by 41.
    return t.nsecsElapsed() / 1e6 / n;
}

struct figures
{
    double per_row = 0;
    double first_rows = 0;
};

figures run(int n)
{
    auto* c = new udbcontainer;
    c->mdl_options << udbrecords::option(QStringLiteral("var_cloud_active"), 1)
                   << udbrecords::option(QStringLiteral("var_cloud_account_email"), QStringLiteral("pool@example.org"));
    screenharness h(true, c, false);
    if (!h.ready() || !h.show(fc_cloudsharing)) {
        std::fprintf(stderr, "harness not ready\n");
        return {};
    }
    auto* screen = qobject_cast<fragcloudsharing*>(h.controller()->find(fc_cloudsharing));
    screen->set_source(std::make_shared<listsource>(n));
    // Both lists give n rows, and one more row is counted. n = 20 gives 41 and n = 1000 gives
    // 2001, the counts main passes to plain_rows.
    const int rows = 2 * n + 1;

    // first rows on screen after a reload
    screenbench::paintwatch watch([](QObject* o) { return qobject_cast<row_available*>(o) != nullptr; });
    // Armed just before reload, so the figure measures from the reload to the first painted row.
    watch.arm();
    screen->reload();
    screenbench::wait_painted(watch);
    figures f;
    f.first_rows = watch.at_ms();

    // every row built and laid out, the window painted
    const int rounds = n > 100 ? 3 : 30;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < rounds; ++i) {
        screen->reload();
        // A reload may leave rows to be built on later event-loop turns, so the loop spins until
        // none are pending before the round counts as done.
        while (screen->rows_pending())
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // Total milliseconds divided by rounds, then by rows, gives the time per row.
    f.per_row = t.nsecsElapsed() / 1e6 / rounds / rows;
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    const auto store = memorycredentialstore::install_logged_in();
    const figures small = run(20);
    const figures large = run(1000);
    const double plain_small = plain_rows(41);
    const double plain_large = plain_rows(2001);
    std::printf("  20 shares each: reload %.3f ms/row, first rows %.1f ms; plain rows %.3f ms/row\n", small.per_row,
                small.first_rows, plain_small);
    std::printf("1000 shares each: reload %.3f ms/row, first rows %.1f ms; plain rows %.3f ms/row\n", large.per_row,
                large.first_rows, plain_large);
    // The targets are only printed beside the figures; main returns 0 whether or not they are met.
    std::printf("per-row ratio 1000/20: %.2fx (target <= 1.5x); first rows at 1000: %.1f ms (target <= 300 ms)\n",
                large.per_row / small.per_row, large.first_rows);
    return 0;
}
