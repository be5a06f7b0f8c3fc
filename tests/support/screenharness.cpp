#include "screenharness.h"

#include "app/metatypes.h"
#include "chemdb/ccontroller.h"
#include "chemdb/cdbproxy.h"
#include "devices/brivola/brivolamgr.h"
#include "devices/vexamet/vexamet_manager.h"
#include "support/udbworkerfixture.h"
#include "ui/centralwidget.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"
#include "ui/fragmentcontroller.h"
#include "ui/mainwindow.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

// How long each step of the harness's start may take. The waits end as soon
// as their condition holds; the limit is generous for sanitizer builds on a
// loaded machine, where the chemistry load and the first commit of every
// screen's options take many times their usual time.
constexpr int k_start_limit_ms = 60000;

} // namespace

screenharness::screenharness(bool build, udbcontainer* content, bool start_managers,
                             std::optional<vexametsim::preset> vexamet, int language)
{
    if (vexamet) {
        m_vexamet.reset(new vexametsim(*vexamet));
        m_vexamet->install();
    }
    register_metatypes();
    apply_design();

    // chemistry: the embedded database extracted under the temporary HOME
    const QString cdb_path = m_home.path() + QStringLiteral("/cdb.sqlite");
    if (!ccontroller::extract_database(cdb_path))
        return;
    ccontroller::initialize();
    m_cdb = true;
    CDB()->proxy_init(language);
    CDB()->source_sqlite(cdb_path);
    if (!wait_until([] { return CDB()->loaded(); }, k_start_limit_ms))
        return;

    m_udb.reset(new udbworkerfixture());
    if (content)
        m_udb->write_file(content);
    if (!m_udb->load_main_proxy())
        return;

    // as the application does before any screen exists: device screens fetch
    // the session from the manager
    if (start_managers) {
        vexamet_manager::initialize(nullptr);
        brivolamgr::init(nullptr);
        m_managers = true;
    }

    m_window = new mainwindow();
    m_window->resize(1000, 700);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window, k_start_limit_ms))
        return;
    new dynamic_design(m_window, qApp);
    m_ready = build ? build_screens(k_start_limit_ms) : true;
}

screenharness::~screenharness()
{
    // the managers end before the user-database worker, as at the application's end
    if (m_managers) {
        vexamet_manager::deinit();
        brivolamgr::deinit();
    }
    delete m_window;
    m_udb.reset();
    if (m_cdb) {
        ccontroller::exit();
        ccontroller::shutdown();
    }
}

QString screenharness::udb_path() const
{
    return m_udb ? m_udb->path() : QString();
}

fragmentcontroller* screenharness::controller() const
{
    return m_window ? m_window->get_centralwidget()->controller() : nullptr;
}

bool screenharness::build_screens(int timeout_ms)
{
    m_window->init();
    fragmentcontroller* c = controller();
    if (!c)
        return false;
    // the menu lock ends when the lazy creation has run
    if (!wait_until([c] { return !c->is_menu_locked(); }, timeout_ms))
        return false;
    // screens store their first options when they are made: a test starts once
    // that commit is through, so its own writes are taken and its counts hold
    return wait_until([] { return UDB()->state() == udbproxy::ups_ready; }, timeout_ms);
}

bool screenharness::show(fragclass c, unsigned int a, void* p, int timeout_ms)
{
    fragmentcontroller* ctl = controller();
    if (!ctl)
        return false;
    QSignalSpy changed(ctl, &fragmentcontroller::fragment_changed);
    ctl->showfragment(c, a, p);
    if (changed.isEmpty() && !changed.wait(timeout_ms))
        return false;
    return changed.last().at(0).value<fragclass>() == c;
}

void screenharness::click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

QLabel* screenharness::find_label(const QString& text, QWidget* root)
{
    QList<QWidget*> roots;
    if (root)
        roots << root;
    else
        roots = QApplication::topLevelWidgets();
    for (QWidget* r : roots) {
        for (QLabel* l : r->findChildren<QLabel*>()) {
            if (l->text() == text && l->isVisible())
                return l;
        }
    }
    return nullptr;
}

bool screenharness::save_png(QWidget* w, const QString& path)
{
    return w->grab().save(path, "PNG");
}

bool screenharness::shoot(const QString& name) const
{
    const QString dir = qEnvironmentVariable("TELLAMO_SHOTS");
    if (dir.isEmpty())
        return true;
    // pending layout requests first: the picture shows what the user sees
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return save_png(m_window, dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void screenharness::apply_design()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (!design::font_title)
        design::fontInit(QStringLiteral("Noto Sans"));
    QApplication::setFont(*design::font_text);
    QApplication::setPalette(design::basePalette());
}
