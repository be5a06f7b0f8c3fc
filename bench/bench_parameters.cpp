// The method browser of the parameter screen: its first show (every group and
// method row built and laid out) and one keystroke in its search field, with
// the shipped chemistry database and with one of ten times its groups and
// methods, beside as many plain QLabel rows in a shown column built in the
// same run. Limits: a keystroke under 16 ms at the shipped size, the first
// show within three times the label baseline at both sizes.
#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "support/cdbfixture.h"
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "ui/cst_lineedit.h"
#include "ui/views/chemistry_groupview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <cstdio>

namespace {

// Debug and warning messages are dropped. Every other type has an enum value at or above
// QtCriticalMsg, including QtInfoMsg, and is written to stderr, so the result table is not mixed
// with routine log output.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type >= QtCriticalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

void settle(QWidget* top)
{
    // Posted events, such as deferred layout requests, are delivered first. Any events they cause
    // are then handled, and grab() renders the whole widget tree, so a timed span ends only after
    // a real paint.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    top->grab();
}

// nine more copies of every group and method, with their English names
QStringList tenfold()
{
    QStringList out;
    for (int k = 1; k <= 9; ++k) {
        // Each pass k shifts group ids by 1000·k and method ids by 10000·k, and appends " k" to
        // every name. For k = 3, group 12 becomes 3012, and method 5 becomes 30005 with its
        // group_id moved to 3012.
        const QString g = QString::number(1000 * k), s = QString::number(10000 * k), n = QString::number(k);
        // The id filters (< 1000, < 10000) copy only the original rows, so rows added by earlier
        // passes are not copied again.
        out << QStringLiteral("INSERT INTO groups (id, name_internal) SELECT id + %1, name_internal FROM groups "
                              "WHERE id < 1000")
                   .arg(g)
            << QStringLiteral("INSERT INTO scenarios (id, name_internal, device_type, group_id, parameter_id, "
                              "device_internal_id) SELECT id + %1, name_internal, device_type, group_id + %2, "
                              "parameter_id, device_internal_id FROM scenarios WHERE id < 10000")
                   .arg(s, g)
            << QStringLiteral("INSERT INTO ci18n (type_id, language_id, model_id, i18n) SELECT type_id, "
                              "language_id, model_id + %1, i18n || ' %2' FROM ci18n WHERE type_id = 'groups' "
                              "AND model_id < 1000")
                   .arg(g, n)
            << QStringLiteral("INSERT INTO ci18n (type_id, language_id, model_id, i18n) SELECT type_id, "
                              "language_id, model_id + %1, i18n || ' %2' FROM ci18n WHERE type_id = 'scenarios' "
                              "AND model_id < 10000")
                   .arg(s, n);
    }
    return out;
}

bool load(const QString& path)
{
    CDB()->source_sqlite(path);
    // Loading runs asynchronously, so loaded() is polled for up to 30 s. A false result makes main
    // stop with exit code 2.
    return wait_until([] { return CDB()->loaded(); }, 30000);
}

struct figures
{
    // Wall times in milliseconds for one run of the browser.
    double show_ms = 0;
    double key_ms = 0;
    // Groups plus methods; the label baseline builds this many rows.
    int rows = 0;
};

figures browser_run()
{
    QScrollArea area;
    area.setWidgetResizable(true);
    // The scroll area takes the view, and both are destroyed on return, so every run builds its
    // browser from scratch.
    auto* view = new chemistry_groupview(nullptr);
    area.setWidget(view);
    area.resize(800, 600);
    area.show();
    // The window is shown and settled before the timer starts, so the first show times only
    // load_list, layout and paint.
    settle(&area);
    figures f;
    QElapsedTimer t;
    t.start();
    view->load_list();
    settle(&area);
    f.show_ms = t.nsecsElapsed() / 1e6;
    f.rows = CDB()->get_scenarios().size() + view->groups().size();
    // "chlo" is typed untimed. Only the fifth key is measured, so the timed keystroke filters a
    // list that has already been narrowed.
    QTest::keyClicks(view->search_field(), QStringLiteral("chlo"));
    settle(&area);
    t.restart();
    QTest::keyClick(view->search_field(), Qt::Key_R);
    settle(&area);
    f.key_ms = t.nsecsElapsed() / 1e6;
    return f;
}

// Same scroll area size and settling as browser_run. Only adding the labels and one settle are
// timed.
double label_rows(int rows)
{
    QScrollArea area;
    area.setWidgetResizable(true);
    auto* column = new QWidget();
    auto* layout = new QVBoxLayout(column);
    area.setWidget(column);
    area.resize(800, 600);
    area.show();
    settle(&area);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < rows; ++i)
        layout->addWidget(new QLabel(QStringLiteral("Method %1").arg(i)));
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
    // The design is applied before any widget is built, so both the browser and the labels get the
    // same styling.
    screenharness::apply_design();

    QTemporaryDir dir;
    const QString shipped = dir.path() + QStringLiteral("/cdb.sqlite");
    const QString large = dir.path() + QStringLiteral("/cdb10.sqlite");
    // Both files start as the shipped database, and only the large one gets the tenfold inserts.
    // Setup failure returns 2, which keeps it apart from a missed limit (1).
    if (!ccontroller::extract_database(shipped) || !ccontroller::extract_database(large)
        || !cdbfixture::exec(large, tenfold())) {
        std::fprintf(stderr, "chemistry databases not made\n");
        return 2;
    }
    ccontroller::initialize();
    CDB()->proxy_init(1);

    bool pass = true;
    std::printf("%-9s %6s %12s %12s %12s %8s\n", "database", "rows", "show ms", "labels ms", "key ms", "ratio");
    const QString paths[] = {shipped, large};
    const char* names[] = {"shipped", "tenfold"};
    for (int k = 0; k < 2; ++k) {
        if (!load(paths[k])) {
            std::fprintf(stderr, "chemistry database not loaded\n");
            return 2;
        }
        // Three runs. Each figure keeps its own minimum across them, so show_ms and key_ms may
        // come from different runs.
        figures best = browser_run();
        for (int r = 0; r < 2; ++r) {
            const figures f = browser_run();
            best.show_ms = std::min(best.show_ms, f.show_ms);
            best.key_ms = std::min(best.key_ms, f.key_ms);
        }
        double labels = label_rows(best.rows);
        for (int r = 0; r < 2; ++r)
            labels = std::min(labels, label_rows(best.rows));
        // For example, show 90 ms against labels 40 ms gives 2.25, which is within the 3.0 limit.
        const double ratio = best.show_ms / labels;
        std::printf("%-9s %6d %12.1f %12.1f %12.2f %8.2f\n", names[k], best.rows, best.show_ms, labels, best.key_ms,
                    ratio);
        // The keystroke limit applies only to the shipped database (k == 0). The ratio limit
        // applies to both.
        pass = pass && ratio <= 3.0 && (k > 0 || best.key_ms < 16.0);
    }
    std::printf("limits: keystroke < 16 ms (shipped), show / labels <= 3.00 (both): %s\n", pass ? "met" : "missed");
    ccontroller::exit();
    ccontroller::shutdown();
    return pass ? 0 : 1;
}
