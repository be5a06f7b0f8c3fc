// The measurement list of one account with 100, 10,000 and 50,000
// measurements: time until the first screenful is painted after onView, after
// a commit and when opened from the account list (once the rows of the lists
// replaced before are gone), whether the selection's option commit that
// follows keeps the rows, and the longest stretch the GUI thread spent without
// returning to its event loop; the list scrolled to its end screen by screen, with the
// cost per row built in each stretch of rows, the time to fill and the longest
// stretch; check all and deleting every row; the move picker over 2,000
// accounts. Beside each, a same-run baseline: the same number of plain QLabels
// built at once in a scroll area. Run by hand, pinned to two cores:
// taskset -c 4,5 bench_measurementlist [list|picker <count>]
#include "support/dialoganswerer.h"
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "ui/fragmentcontroller.h"
#include "ui/fragments/fragmeasurements.h"
#include "ui/views/accselitem.h"
#include "ui/views/measurelistitem.h"
#include "userdb/q_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

// Watches the GUI thread: the longest gap between two 2 ms ticks, and the
// time of the first paint of a widget that the test accepts.
class probe : public QObject
{
public:
    probe()
    {
        m_tick.setInterval(2);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            m_stall = qMax(m_stall, m_last.restart());
        });
        qApp->installEventFilter(this);
    }
    ~probe() override { qApp->removeEventFilter(this); }

    void start(std::function<bool(QObject*)> accept)
    {
        m_accept = std::move(accept);
        m_painted = -1;
        m_stall = 0;
        m_clock.start();
        m_last.start();
        m_tick.start();
    }
    // runs events until cond holds; false on timeout
    bool until(const std::function<bool()>& cond, int timeout_ms = 60000)
    {
        QElapsedTimer t;
        t.start();
        while (!cond()) {
            if (t.elapsed() > timeout_ms)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        }
        return true;
    }
    bool painted() const { return m_painted >= 0; }
    qint64 painted_ms() const { return m_painted; }
    // the stall, including the time since the last tick
    qint64 stall() { return qMax(m_stall, m_last.elapsed()); }
    qint64 elapsed() const { return m_clock.elapsed(); }
    void stop() { m_tick.stop(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_painted < 0 && m_accept && m_accept(watched))
            m_painted = m_clock.elapsed();
        return false;
    }

private:
    QTimer m_tick;
    QElapsedTimer m_clock;
    QElapsedTimer m_last;
    qint64 m_stall = 0;
    qint64 m_painted = -1;
    std::function<bool(QObject*)> m_accept;
};

udbcontainer* data(int measurements, int accounts)
{
    auto* c = new udbcontainer();
    for (int a = 1; a <= accounts; ++a)
        c->mdl_accounts << udbrecords::account(a, 1, QStringLiteral("Forename %1").arg(a, 5, 10, QLatin1Char('0')),
                                               QStringLiteral("Surname"));
    const int scenarios[] = {421, 422, 43, 425, 426, 427};
    const int parameters[] = {6, 5, 21, 2, 15, 14};
    for (int i = 1; i <= measurements; ++i) {
        d_measurement* m = udbrecords::measurement(i, 1, 1, 1700000000 - i * 600, scenarios[i % 6]);
        m->set(QStringLiteral("parameter_id"), parameters[i % 6]);
        m->set(QStringLiteral("value"), 0.1 * (i % 70));
        c->mdl_measurements << m;
    }
    return c;
}

bool settle()
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 80)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return wait_until([] { return UDB()->state() == udbproxy::ups_ready; }, 60000);
}

// a painted row of the list whose rows now hang under another parent than before
std::function<bool(QObject*)> fresh_row(QWidget* old_host)
{
    return [old_host](QObject* o) {
        auto* row = qobject_cast<measurelistitem*>(o);
        return row && row->parentWidget()->parentWidget() != old_host;
    };
}

void line(const QString& what, int n, qint64 painted, qint64 stall, qint64 base_painted, qint64 base_stall)
{
    out() << what.leftJustified(34) << QString::number(n).rightJustified(6) << "  first paint "
          << QString::number(painted).rightJustified(5) << " ms  longest stretch "
          << QString::number(stall).rightJustified(5) << " ms   | baseline QLabels: first paint "
          << QString::number(base_painted).rightJustified(5) << " ms, stretch "
          << QString::number(base_stall).rightJustified(5) << " ms\n";
    out().flush();
}

// the baseline: n plain labels built at once in a shown scroll area
void baseline(int n, qint64* painted, qint64* stall)
{
    probe p;
    QScrollArea area;
    area.resize(700, 600);
    area.show();
    QCoreApplication::processEvents();
    p.start([](QObject* o) { return o->objectName() == QLatin1String("baseline"); });
    auto* inner = new QWidget();
    auto* layout = new QVBoxLayout(inner);
    for (int i = 0; i < n; ++i) {
        auto* l = new QLabel(QStringLiteral("Free chlorine   %1 mg/l").arg(i));
        l->setObjectName(QStringLiteral("baseline"));
        layout->addWidget(l);
    }
    area.setWidget(inner);
    p.until([&p] { return p.painted(); });
    *painted = p.painted_ms();
    *stall = p.stall();
    p.stop();
}

// runs events until the rows of replaced lists are deleted: until the only
// rows left are the list's own; the time it took
qint64 rows_gone(const fragmeasurements* s)
{
    QElapsedTimer t;
    t.start();
    auto rows_left = [s] {
        int rows = 0;
        for (QWidget* w : QApplication::allWidgets())
            rows += qobject_cast<measurelistitem*>(w) ? 1 : 0;
        for (int i = 0; i < s->row_count(); ++i)
            rows -= s->row(i) ? 1 : 0;
        return rows;
    };
    while (rows_left() > 0 && t.elapsed() < 120000) {
        QElapsedTimer turn;
        turn.start();
        // counting walks every widget: not too often, or it slows the deletion
        while (turn.elapsed() < 250)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return t.elapsed();
}

int built_rows(const fragmeasurements* s)
{
    int built = 0;
    while (built < s->row_count() && s->row(built))
        ++built;
    return built;
}

// Scrolls the list to its end a screen at a time, each step once the rows it
// asked for are built, and prints the cost per row built in each stretch of
// the list (rows 0 to 1,000, 1,000 to 2,000, then doubling), the time to fill
// it and the longest stretch of the GUI thread, beside the baseline's cost per
// label. Then scrolls back to the top.
void scroll_through(fragmeasurements* s, int n, qint64 base_painted)
{
    QScrollBar* bar = s->getScrollArea()->verticalScrollBar();
    probe p;
    p.start([](QObject*) { return false; });
    QElapsedTimer t;
    t.start();
    QStringList stretches;
    int mark_rows = built_rows(s);
    qint64 mark_ms = 0;
    int next_mark = 1000;
    int stuck = 0;
    while (built_rows(s) < s->row_count() && t.elapsed() < 300000 && stuck < 50) {
        const int before = built_rows(s);
        bar->setValue(bar->value() + s->getScrollArea()->viewport()->height());
        p.until([s] { return !s->building(); });
        QCoreApplication::processEvents();
        const int built = built_rows(s);
        stuck = built == before && bar->value() == bar->maximum() ? stuck + 1 : 0;
        if (built >= next_mark || built == s->row_count()) {
            const qint64 now = t.elapsed();
            stretches << QStringLiteral("%1-%2: %3 us/row")
                             .arg(mark_rows)
                             .arg(built)
                             .arg(1000.0 * (now - mark_ms) / std::max(1, built - mark_rows), 0, 'f', 0);
            mark_rows = built;
            mark_ms = now;
            next_mark = next_mark < 2000 ? next_mark + 1000 : next_mark * 2;
        }
    }
    out() << QStringLiteral("scrolled to the end").leftJustified(34) << QString::number(n).rightJustified(6)
          << "  " << built_rows(s) << " rows built, filled in " << t.elapsed() << " ms, longest stretch " << p.stall() << " ms | "
          << stretches.join(QStringLiteral(", ")) << " | baseline "
          << QString::number(1000.0 * base_painted / std::max(1, n), 'f', 0) << " us/label\n";
    out().flush();
    p.stop();
    bar->setValue(0);
    QCoreApplication::processEvents();
}

void run_list(int n)
{
    qint64 bp = 0, bs = 0;
    baseline(n, &bp, &bs);
    std::unique_ptr<udbcontainer> content(data(n, 3));
    screenharness h(true, content.get(), false);
    if (!h.ready()) {
        out() << "harness not ready\n";
        return;
    }
    auto* s = qobject_cast<fragmeasurements*>(h.controller()->find(fc_measurements));
    UDB()->set_option(QStringLiteral("selected_account_id"), 1);
    settle();
    probe p;

    // onView
    p.start(fresh_row(nullptr));
    h.controller()->showfragment(fc_measurements, 0, nullptr);
    p.until([&] { return p.painted() && !s->building(); });
    line("onView", n, p.painted_ms(), p.stall(), bp, bs);
    scroll_through(s, n, bp);

    // a commit (one new measurement)
    QWidget* host = s->row(0)->parentWidget()->parentWidget();
    p.start(fresh_row(host));
    {
        d_measurement* rec = udbrecords::measurement(0, 1, 1, 1800000000, 421);
        rec->set(QStringLiteral("parameter_id"), 6);
        q_measurement m(rec);
        UDB()->add_measurement(&m);
        delete rec;
    }
    p.until([&] { return p.painted() && !s->building() && UDB()->state() == udbproxy::ups_ready; });
    line("commit (write to painted)", n, p.painted_ms(), p.stall(), bp, bs);

    // opened from the account list: the selection is written, then committed
    h.controller()->showfragment(fc_accounts, 0, nullptr);
    UDB()->set_option(QStringLiteral("selected_account_id"), 2);
    h.controller()->showfragment(fc_measurements, 0, nullptr);
    settle();
    // the rows of the lists replaced before are gone (they go a page at a
    // time; a list opened while they are still there costs more)
    const qint64 gone_ms = rows_gone(s);
    host = s->row_count() ? s->row(0)->parentWidget()->parentWidget() : nullptr;
    h.controller()->showfragment(fc_accounts, 0, nullptr);
    p.start(fresh_row(host));
    UDB()->set_option(QStringLiteral("selected_account_id"), 1);
    h.controller()->showfragment(fc_measurements, 0, nullptr);
    const qint64 first = p.until([&] { return p.painted(); }) ? p.painted_ms() : -1;
    line("from account list: open", n, first, p.stall(), bp, bs);
    out() << QStringLiteral("  (rows of the lists replaced before gone after %1 ms)").arg(gone_ms) << "\n";
    // the selection's commit: options alone, so the rows stay
    host = s->row(0)->parentWidget()->parentWidget();
    measurelistitem* shown = s->row(0);
    p.start(fresh_row(host));
    p.until([&] { return !s->building() && UDB()->state() == udbproxy::ups_ready; });
    settle();
    out() << QStringLiteral("from account list: option commit").leftJustified(34) << QString::number(n).rightJustified(6)
          << "  rows " << (s->row(0) == shown ? "kept" : "rebuilt") << ", longest stretch " << p.stall() << " ms\n";
    out().flush();

    // check all, then delete them all
    QElapsedTimer t;
    t.start();
    s->btsall();
    const qint64 check_ms = t.elapsed();
    int checked = 0;
    for (int i = 0; i < s->row_count(); ++i)
        checked += s->row_checked(i) ? 1 : 0;
    out() << QStringLiteral("check all").leftJustified(34) << QString::number(n).rightJustified(6) << "  "
          << check_ms << " ms, " << checked << " of " << s->row_count() << " rows checked\n";
    dialoganswerer answerer;
    answerer.message(QMessageBox::Yes);
    p.start([](QObject*) { return false; });
    t.restart();
    s->btdelmeasures();
    p.until([&] { return s->row_count() == 0 && UDB()->state() == udbproxy::ups_ready && !s->building(); });
    out() << QStringLiteral("delete checked").leftJustified(34) << QString::number(n).rightJustified(6) << "  "
          << t.elapsed() << " ms until the list is empty, longest stretch " << p.stall() << " ms, "
          << UDB()->get_measurements(1).size() << " left\n";
    out().flush();
    p.stop();
}

void run_picker(int accounts)
{
    qint64 bp = 0, bs = 0;
    baseline(accounts, &bp, &bs);
    std::unique_ptr<udbcontainer> content(data(20, accounts));
    screenharness h(true, content.get(), false);
    if (!h.ready())
        return;
    auto* s = qobject_cast<fragmeasurements*>(h.controller()->find(fc_measurements));
    UDB()->set_option(QStringLiteral("selected_account_id"), 1);
    settle();
    h.controller()->showfragment(fc_measurements, 0, nullptr);
    wait_until([s] { return !s->building(); }, 60000);
    s->row(0)->set_checked(true);
    probe p;
    p.start([](QObject* o) { return qobject_cast<accselitem*>(o) != nullptr; });
    s->btmv();
    p.until([&] { return p.painted() && !s->building(); });
    line("move picker", accounts, p.painted_ms(), p.stall(), bp, bs);
    out() << QStringLiteral("move picker entries").leftJustified(34) << QString::number(accounts).rightJustified(6)
          << "  " << s->picker_rows().size() << " built\n";
    p.stop();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type >= QtCriticalMsg)
            fprintf(stderr, "%s\n", qPrintable(msg));
    });
    // optional: "list <n>" or "picker <n>" runs that part alone
    const QStringList args = app.arguments();
    if (args.size() > 2) {
        if (args.at(1) == QLatin1String("list"))
            run_list(args.at(2).toInt());
        else
            run_picker(args.at(2).toInt());
        return 0;
    }
    run_list(100);
    run_list(10000);
    run_list(50000);
    run_picker(2000);
    return 0;
}
