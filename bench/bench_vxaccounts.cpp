// The Vexamet accounts view refreshing from a device snapshot: 20 accounts
// with 100 measurements and 2,000 accounts with 10,000 measurements, once into
// the empty view and once replacing its rows, beside building as many account
// rows directly in the same run (counts given, no snapshot), in two ways: one
// by one into a shown column, and into a box shown once all rows are in. Both
// refreshes should stay within twice the faster baseline at both sizes:
// counting the measurements per account must not grow with accounts ×
// measurements. The replacing refresh also deletes the old rows, which the
// baselines do not.
#include "devices/vexamet/vx_info.h"
#include "support/screenharness.h"
#include "ui/dynamic_design.h"
#include "ui/views/vxaccountitem.h"
#include "ui/views/vxaccountsview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

void quiet(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type >= QtCriticalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

// what the user sees: rows laid out, drawn once, replaced rows gone
void settle(QWidget* top)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    top->grab();
}

h2oaccount account(int id)
{
    h2oaccount a;
    a.id = id;
    a.forename = QStringLiteral("Anna");
    a.surname = QStringLiteral("Surname %1").arg(id);
    a.city = QStringLiteral("Thalwil");
    a.zipcode = QStringLiteral("8800");
    a.street = QStringLiteral("Seestrasse %1").arg(id);
    a.customerid = QStringLiteral("C-%1").arg(id);
    return a;
}

vx_info snapshot(int accounts, int measurements)
{
    vx_info info;
    for (int i = 1; i <= accounts; ++i)
        info.accounts.push_back(account(i));
    for (int i = 0; i < measurements; ++i) {
        h2omeasurement m;
        m.account_id = i % accounts + 1;
        info.measurements.push_back(m);
    }
    return info;
}

struct timings
{
    double first = 0, again = 0;
};

// ms of the view's refresh from the snapshot: into the empty view, then again
timings view_refresh(const vx_info& info)
{
    QScrollArea area;
    area.setWidgetResizable(true);
    auto* view = new vxaccountsview(nullptr);
    area.setWidget(view);
    area.resize(900, 600);
    area.show();
    settle(&area);
    timings out;
    QElapsedTimer t;
    t.start();
    view->rebuild(info);
    settle(&area);
    out.first = t.nsecsElapsed() / 1e6;
    t.restart();
    view->rebuild(info);
    settle(&area);
    out.again = t.nsecsElapsed() / 1e6;
    if (view->rows().size() != int(info.accounts.size()) || !view->rows().last()->isVisible())
        std::fprintf(stderr, "rows not shown\n");
    return out;
}

// ms to build the same rows directly into a shown column, one by one, or
// into a box that is shown once all its rows are in
double direct_rows(const vx_info& info, bool shown_once)
{
    QScrollArea area;
    area.setWidgetResizable(true);
    auto* column = new QWidget();
    auto* layout = new QVBoxLayout(column);
    area.setWidget(column);
    area.resize(900, 600);
    area.show();
    settle(&area);
    const int per_account = int(info.measurements.size() / info.accounts.size());
    QElapsedTimer t;
    t.start();
    QWidget* box = shown_once ? new QWidget() : nullptr;
    QVBoxLayout* rows = box ? new QVBoxLayout(box) : layout;
    bool alternate = false;
    for (const h2oaccount& a : info.accounts) {
        rows->addWidget(new vxaccountitem(a, per_account, alternate));
        alternate = !alternate;
    }
    if (box)
        layout->addWidget(box);
    settle(&area);
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    screenharness::apply_design();
    // the screen metrics the rows size their icons by, as in the application
    QWidget window;
    dynamic_design metrics(&window, &app);

    const int sizes[][2] = {{20, 100}, {2000, 10000}};
    bool within = true;
    std::printf("%-16s %11s %11s %13s %13s %8s %8s\n", "accounts/meas.", "refresh ms", "again ms",
                "direct 1by1", "direct once", "ratio", "again r.");
    for (const auto& size : sizes) {
        const vx_info info = snapshot(size[0], size[1]);
        timings best{1e300, 1e300};
        double one_by_one = 1e300, once = 1e300;
        // best of several tries; a small list takes a few ms, where one
        // scheduling hiccup of a loaded machine would decide the figure
        const int tries = size[0] < 100 ? 15 : 3;
        for (int k = 0; k < tries; ++k) {
            const timings r = view_refresh(info);
            best.first = std::min(best.first, r.first);
            best.again = std::min(best.again, r.again);
            one_by_one = std::min(one_by_one, direct_rows(info, false));
            once = std::min(once, direct_rows(info, true));
        }
        // against the faster of the two direct ways
        const double direct = std::min(one_by_one, once);
        const double ratio = best.first / direct, again = best.again / direct;
        within = within && ratio <= 2.0 && again <= 2.0;
        std::printf("%5d/%-10d %11.1f %11.1f %13.1f %13.1f %8.2f %8.2f\n", size[0], size[1], best.first,
                    best.again, one_by_one, once, ratio, again);
    }
    std::printf("limit: both refreshes within 2.00 x the faster direct build\n");
    return within ? 0 : 1;
}
