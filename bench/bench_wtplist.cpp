// The product list's rebuild after a database change, at 50 and 2,000
// products, beside a baseline of as many rows of two plain labels built and
// shown in the same kind of container in the same run, the two taking turns.
// Run by hand: QT_QPA_PLATFORM=offscreen bench_wtplist
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "ui/fragmentcontroller.h"
#include "ui/fragments/fragwtplist.h"
#include "ui/views/wtplistitem.h"
#include "userdb/udbcontainer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTextStream>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

const int runs = 7;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double ms(const QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

// notes when its widget is first painted
class paintwatch : public QObject
{
public:
    QElapsedTimer* clock = nullptr;
    double at = -1;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && at < 0)
            at = ms(*clock);
        return false;
    }
};

struct figures
{
    double first = 0; // the first row painted
    double all = 0;   // every row built, laid out and painted
};

void finish_events()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// rows of two plain labels in a plain container at the list's place in the
// same screen, built at once
double baseline(fragwtplist* list, int rows)
{
    auto* body = qobject_cast<QVBoxLayout*>(list->getBody()->layout());
    QElapsedTimer t;
    t.start();
    auto* container = new QWidget();
    auto* layout = new QVBoxLayout(container);
    for (int i = 0; i < rows; ++i) {
        auto* row = new QWidget();
        auto* h = new QHBoxLayout(row);
        h->addWidget(new QLabel(QStringLiteral("Product %1").arg(i)), 1);
        h->addWidget(new QLabel(QStringLiteral("Chlorine")));
        layout->addWidget(row);
    }
    body->insertWidget(1, container);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const double time = ms(t);
    delete container;
    QCoreApplication::processEvents();
    return time;
}

// the rebuild of a complete list after database_updated
figures rebuild(fragwtplist* list)
{
    QElapsedTimer t;
    paintwatch watch;
    watch.clock = &t;
    t.start();
    list->userdata_changed(1);
    list->rows().first()->installEventFilter(&watch);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    while (!list->is_complete())
        QCoreApplication::processEvents();
    // the old rows' deletion counts too
    finish_events();
    return {watch.at, ms(t)};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QTextStream out(stdout);
    out << "product list rebuild after database_updated (median of " << runs << ", ms)\n";
    for (int n : {50, 2000}) {
        udbcontainer content;
        for (int i = 1; i <= n; ++i)
            content.mdl_wtps << udbrecords::wtp(i, 1, QStringLiteral("Product %1").arg(i), 9 + i % 4, i % 2);
        screenharness h(true, &content, false);
        if (!h.ready() || !h.show(fc_wtplist))
            return 1;
        auto* list = qobject_cast<fragwtplist*>(h.controller()->find(fc_wtplist));
        // rebuild and baseline take turns, so a change of the machine's load
        // reaches both alike
        std::vector<double> first, all, bases;
        for (int r = 0; r < runs; ++r) {
            const figures f = rebuild(list);
            if (list->rows().size() != n)
                return 1;
            first.push_back(f.first);
            all.push_back(f.all);
            list->unload();
            finish_events();
            bases.push_back(baseline(list, n));
            list->reload();
            while (!list->is_complete())
                QCoreApplication::processEvents();
            finish_events();
        }
        const figures f{median(first), median(all)};
        const double base = median(bases);
        out << QStringLiteral("%1 products: first rows shown %2 ms; all rows %3 ms; baseline (two plain labels "
                              "per row, built at once) %4 ms; ratio %5\n")
                   .arg(n)
                   .arg(f.first, 0, 'f', 1)
                   .arg(f.all, 0, 'f', 1)
                   .arg(base, 0, 'f', 1)
                   .arg(f.all / base, 0, 'f', 2);
        out.flush();
    }
    return 0;
}
