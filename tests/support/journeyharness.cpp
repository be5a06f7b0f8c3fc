#include "journeyharness.h"

#include "app/zarp.h"
#include "support/dialoganswerer.h"
#include "support/urlrecorder.h"
#include "ui/centralwidget.h"
#include "ui/cst_iconlabel.h"
#include "ui/fragmentcontroller.h"
#include "ui/mainwindow.h"
#include "ui/uifragment.h"
#include "userdb/ucontroller.h"
#include "userdb/udbcontainer.h"
#include "userdb/udbproxy.h"
#include "userdb/udbsqlite.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace {

journeyharness* s_pending = nullptr;
// exit codes of the application process beside the application's own
constexpr int child_failed = 201;
constexpr int child_no_window = 202;

QString run_tool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning().noquote() << program << args << "failed:" << p.readAllStandardError();
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString python()
{
    // openpyxl comes with the system's Python
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                             : QStringLiteral("python3");
}

QString shown_text(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text().remove(QLatin1Char('&'));
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    return QString();
}

} // namespace

// Called from every application object's constructor: a pending journey puts
// its answerer, URL recorder and driver into the new application.
void journeyharness_pre_routine()
{
    if (s_pending)
        s_pending->install_driver();
}

journeyharness::journeyharness()
{
    static bool registered = false;
    if (!registered) {
        qAddPreRoutine(&journeyharness_pre_routine);
        registered = true;
    }
    // device delays shrink as in every other test, unless the run sets its own
    if (qEnvironmentVariableIsEmpty("TELLAMO_PACING"))
        qputenv("TELLAMO_PACING", "0.01");
    QDir().mkpath(folder());
}

journeyharness::~journeyharness() = default;

QString journeyharness::folder() const
{
    return m_home.documents() + QStringLiteral("/Tellamo");
}

QString journeyharness::udb_path() const
{
    return folder() + QStringLiteral("/udb.sqlite");
}

void journeyharness::seed_udb(udbcontainer* content) const
{
    udbcontainer store;
    udbsqlite sql(&store, udb_path(), true);
    sql.write_data(content);
}

int journeyharness::start(const step& journey, const step& prepare, int start_timeout_ms, int run_timeout_ms)
{
    // Qt keeps some widget helpers in function-local statics owned by the
    // application object (the scroll gesture's press-delay handler): a second
    // application object in one process would use them after they were
    // deleted. Each start therefore runs in a forked copy of this process,
    // which makes the application object as main() does and reports back
    // through its exit status; the files it leaves are read here.
    fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        QTest::qVerify(false, "fork()", "the application process could not be started", __FILE__, __LINE__);
        return -100;
    }
    if (child == 0) {
        m_journey = journey;
        m_prepare = prepare;
        m_start_timeout = start_timeout_ms;
        s_pending = this;
        const std::shared_ptr<void> standins = m_make_standins ? m_make_standins() : nullptr;
        char name[] = "tst_journeys";
        char* argv[] = {name, nullptr};
        int code = zarp::run(1, argv);
        if (!m_journey_ran && code != 1)
            code = child_no_window;
        if (QTest::currentTestFailed())
            code = child_failed;
        fflush(nullptr);
        _exit(code);
    }
    int status = 0;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child || (done < 0 && errno != EINTR))
            break;
        if (waited.elapsed() > run_timeout_ms) {
            // a hung application: this process has the only watchdog
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            QTest::qVerify(false, "application process", "did not end in time and was killed", __FILE__, __LINE__);
            return -100;
        }
        usleep(20000);
    }
    if (!WIFEXITED(status)) {
        QTest::qVerify(false, "application process", qPrintable(QStringLiteral("ended by signal %1").arg(WTERMSIG(status))),
                       __FILE__, __LINE__);
        return -100;
    }
    const int code = WEXITSTATUS(status);
    if (code == child_failed) {
        QTest::qVerify(false, "journey", "failed in the application process (see above)", __FILE__, __LINE__);
        return -100;
    }
    return code == child_no_window ? -100 : code;
}

void journeyharness::install_driver()
{
    m_answers = new dialoganswerer(qApp);
    m_urls = new urlrecorder(qApp);
    if (m_prepare)
        m_prepare(*this);

    // waits for the settled start, then walks the journey and closes the window
    auto* poll = new QTimer(qApp);
    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    QObject::connect(poll, &QTimer::timeout, qApp, [this, poll, since] {
        mainwindow* w = window();
        fragmentcontroller* c = controller();
        const bool settled = w && w->isVisible() && c && c->fragments().size() > 2 && !c->is_menu_locked()
                             && UDB()->state() == udbproxy::ups_ready;
        if (!settled) {
            if (since->elapsed() > m_start_timeout) {
                poll->stop();
                QTest::qVerify(false, "settled start", "the main window did not settle in time", __FILE__, __LINE__);
                QCoreApplication::exit(-100);
            }
            return;
        }
        poll->stop();
        poll->deleteLater();
        m_journey_ran = true;
        if (m_journey)
            m_journey(*this);
        // what the user saw when the journey went wrong
        if (QTest::currentTestFailed())
            shoot(QStringLiteral("failed-") + QString::fromLatin1(QTest::currentTestFunction()));
        // the user closes the window, unless the journey ended the application
        if (QPointer<mainwindow> still = window(); still && still->isVisible())
            still->close();
    });
    poll->start(10);
}

mainwindow* journeyharness::window() const
{
    return zarp::instance() ? zarp::instance()->get_mainwindow() : nullptr;
}

fragmentcontroller* journeyharness::controller() const
{
    mainwindow* w = window();
    return w && w->get_centralwidget() ? w->get_centralwidget()->controller() : nullptr;
}

uifragment* journeyharness::screen(fragclass c) const
{
    fragmentcontroller* ctl = controller();
    return ctl ? qobject_cast<uifragment*>(ctl->find(c)) : nullptr;
}

fragclass journeyharness::current() const
{
    fragmentcontroller* ctl = controller();
    return ctl && ctl->current() ? ctl->current()->getClass() : fragclass(-1);
}

bool journeyharness::wait_screen(fragclass c, int timeout_ms) const
{
    return QTest::qWaitFor([&] { return current() == c; }, timeout_ms);
}

bool journeyharness::click(QWidget* w, int timeout_ms)
{
    // a widget just added is shown once control is back in the event loop
    // and laid out: a press goes where the widget is drawn, so its place in the
    // window must have settled (the same over two turns of the event loop)
    QPointer<QWidget> guard(w);
    QPoint last(-1, -1);
    const auto settled = [guard, &last] {
        if (!guard || !guard->isVisible() || guard->size().isEmpty())
            return false;
        const QPoint at = guard->mapTo(guard->window(), QPoint(0, 0));
        const bool same = at == last;
        last = at;
        return same;
    };
    if (!w || !QTest::qWaitFor(settled, timeout_ms))
        return false;
    // scrolled into view first, as the user scrolls to it: the scroll areas
    // hand a press on to the widget under the pointer, not to the one pressed
    // (a window taller than the screen shows only the part on the screen)
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(p)) {
            const QWidget* port = area->viewport();
            const int port_bottom = port->mapToGlobal(QPoint(0, port->height())).y();
            const int screen_bottom = port->screen() ? port->screen()->geometry().bottom() : port_bottom;
            area->ensureWidgetVisible(w, 0, qMax(0, port_bottom - screen_bottom) + 10);
            QCoreApplication::processEvents();
        }
    }
    if (!guard)
        return false;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    return true;
}

QWidget* journeyharness::find(const QString& text, QWidget* root)
{
    QList<QWidget*> roots;
    if (root)
        roots << root;
    else
        roots = QApplication::topLevelWidgets();
    QWidget* label = nullptr;
    for (QWidget* r : qAsConst(roots)) {
        if (!r->isVisible())
            continue;
        for (QWidget* w : r->findChildren<QWidget*>()) {
            if (!w->isVisible() || (shown_text(w) != text && w->objectName() != text))
                continue;
            if (qobject_cast<QAbstractButton*>(w))
                return w;
            if (!label)
                label = w;
        }
    }
    return label;
}

bool journeyharness::press(const QString& text, QWidget* root, int timeout_ms)
{
    QWidget* w = nullptr;
    if (!QTest::qWaitFor([&] { return (w = find(text, root)) != nullptr; }, timeout_ms)) {
        qWarning().noquote() << "journey: nothing visible to press named" << text;
        return false;
    }
    return click(w);
}

bool journeyharness::press_more(fragclass c) const
{
    uifragment* s = screen(c);
    return s && click(s->moreButton());
}

bool journeyharness::shoot(const QString& name) const
{
    const QString dir = qEnvironmentVariable("TELLAMO_SHOTS");
    mainwindow* w = window();
    if (dir.isEmpty() || !w)
        return true;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QDir().mkpath(dir);
    return w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG");
}

QString journeyharness::integrity() const
{
    return run_tool(QStringLiteral("sqlite3"), {udb_path(), QStringLiteral("PRAGMA integrity_check;")}).trimmed();
}

QList<QVariantMap> journeyharness::query(const QString& sql) const
{
    QList<QVariantMap> rows;
    const QString out = run_tool(QStringLiteral("sqlite3"), {QStringLiteral("-json"), udb_path(), sql});
    for (const QJsonValue& row : QJsonDocument::fromJson(out.toUtf8()).array())
        rows << row.toObject().toVariantMap();
    return rows;
}

QString journeyharness::pdf_text(const QString& path)
{
    return run_tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

QMap<QString, QList<QStringList>> journeyharness::xlsx_cells(const QString& path)
{
    const QString script = QStringLiteral(
        "import json, sys, openpyxl\n"
        "wb = openpyxl.load_workbook(sys.argv[1])\n"
        "print(json.dumps({ws.title: [['' if c.value is None else str(c.value) for c in row]"
        " for row in ws.iter_rows()] for ws in wb.worksheets}))\n");
    QMap<QString, QList<QStringList>> sheets;
    const QJsonObject o =
        QJsonDocument::fromJson(run_tool(python(), {QStringLiteral("-c"), script, path}).toUtf8()).object();
    for (auto sheet = o.begin(); sheet != o.end(); ++sheet) {
        QList<QStringList> rows;
        for (const QJsonValue& row : sheet.value().toArray()) {
            QStringList cells;
            for (const QJsonValue& cell : row.toArray())
                cells << cell.toString();
            rows << cells;
        }
        sheets.insert(sheet.key(), rows);
    }
    return sheets;
}
