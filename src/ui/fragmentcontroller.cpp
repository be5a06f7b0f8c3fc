/*
 * Keeps the registry of screens and moves them in and out of the main layout, so that one screen
 * at a time is current in the main pane and, in dual-pane mode, the main menu sits in the left
 * pane. Screens are built in two steps: init_ui builds the start screen and the menu, and
 * lazy_init, queued 100 ms later, builds the rest, calls the start screen's last_frag_loaded,
 * hooks resize events and unlocks the menu. One pushed screen can lie over the current one and
 * come back without its onView running again. Bursts of resizes are debounced and sampled before
 * the orientation, and with it the left pane, is switched.
 */
#include "fragmentcontroller.h"

#include "app/hostinfo.h"
#include "app/zarp.h"
#include "common/logcategories.h"
#include "ui/canvasfilter.h"
#include "ui/fragment.h"
#include "ui/screentable.h"
#include "ui/uifragment.h"
#include "userdb/udb_exception.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QBoxLayout>
#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>

// Set by each constructor; instance() returns the latest controller, or null once that one is
// destroyed.
fragmentcontroller* fragmentcontroller::s_instance = nullptr;

namespace {

// Height of the primary screen, or 0 when there is none, which makes any main pane wider than 0
// pixels count as landscape.
int screen_height()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().height() : 0;
}

} // namespace

fragmentcontroller::fragmentcontroller(QObject* parent, viewmode mode, QWidget* mainpane, QBoxLayout* mainlayout,
                                       QWidget* leftpane, QBoxLayout* leftlayout)
    : QObject(parent)
    , m_viewmode(mode)
    , m_leftpane(leftpane)
    , m_leftlayout(leftlayout)
    , m_mainpane(mainpane)
    , m_mainlayout(mainlayout)
{
    // Only vm_single and vm_dual_orientation measure here; in vm_dual the orientation stays
    // om_unknown until a resize has been sampled.
    s_instance = this;
    if (m_viewmode == vm_single || m_viewmode == vm_dual_orientation)
        measure_orientation_now();
}

fragmentcontroller::~fragmentcontroller()
{
    // Cleared only if it still points here, so a newer controller's registration is not undone.
    if (s_instance == this)
        s_instance = nullptr;
}

fragmentcontroller* fragmentcontroller::instance()
{
    return s_instance;
}

void fragmentcontroller::measure_orientation_now()
{
    // Main pane width against screen height: a 1280-pixel-wide pane on an 800-pixel-high screen is
    // landscape, a 600-pixel-wide one portrait; without a main pane it is portrait.
    m_orientation = (m_mainpane && m_mainpane->width() > screen_height()) ? om_landscape : om_portrait;
}

void fragmentcontroller::init_ui()
{
    // Screens are built only on a readable user database. The start calls this
    // after the database reported ready, so an unreadable one is a failure of
    // the database, not a wait.
    bool readable = false;
    // An exception from the check counts as unreadable, so init_ui does not throw and builds no
    // screen.
    try {
        readable = UDB()->readable();
    } catch (const udb_exception&) {
        readable = false;
    }
    if (!readable) {
        // a load that failed after the window showed has its own box already
        if (!zarp::udb_failure_reported()) {
            //% "The user database cannot be read. The application will now close."
            zarp::critical_error(qtTrId("shell_userdb_not_readable"));
        }
        return;
    }

    const QVector<screen_entry>& table = screen_table();
    for (const screen_entry& e : table) {
        // The start screen is created and shown first, so something is on screen while the other
        // screens are built.
        if (e.fclass == fc_init) {
            e.create(m_mainpane, this);
            showfragment(fc_init, 0, nullptr);
        }
    }
    for (const screen_entry& e : table) {
        if (e.fclass == fc_mainmenu) {
            // In dual-pane mode the menu is built into the left pane and shown at once; otherwise
            // it waits in the main pane until showfragment or showMenu brings it up.
            fragment* menu = e.create(dualpane_active() ? m_leftpane : m_mainpane, this);
            if (dualpane_active()) {
                menu->showfragment(0, nullptr);
                m_leftlayout->addWidget(menu);
            }
        }
    }
    lock_menu();
    // Queued for 100 ms so the event loop can paint the start screen before the remaining screens
    // are built; the menu stays locked until then.
    QTimer::singleShot(100, this, &fragmentcontroller::lazy_init);
}

void fragmentcontroller::lazy_init()
{
    // Measured again because the window may have changed size since the constructor.
    if (m_viewmode == vm_single || m_viewmode == vm_dual_orientation)
        measure_orientation_now();

    for (const screen_entry& e : screen_table()) {
        // Entries of the sb_start batch are skipped here; init_ui created the start and menu
        // screens by class.
        if (e.batch != sb_start)
            e.create(m_mainpane, this);
    }

    if (fragment* start = find(fc_init)) {
        // Called by name through the meta-object system and run at once; a false return means the
        // start screen has no invokable last_frag_loaded, which is logged.
        if (!QMetaObject::invokeMethod(start, "last_frag_loaded", Qt::DirectConnection))
            qCritical() << "start screen has no last_frag_loaded()";
    }

    // Attached only after every screen exists; its resize events start the debounce in
    // resolution_changed.
    auto* filter = new canvasfilter(this, qobject_cast<QWidget*>(parent()));
    connect(filter, &canvasfilter::onResizeEvent, this, &fragmentcontroller::resolution_changed);
    unlock_menu();
}

void fragmentcontroller::addfragment(fragment* f)
{
    // Registration order decides lookups: find returns the first screen of a class, so a later
    // screen of the same class is never found. The last main-menu screen registered becomes
    // m_mainmenu.
    m_fragments.append(f);
    if (f->getClass() == fc_mainmenu)
        m_mainmenu = f;
}

fragment* fragmentcontroller::find(fragclass c) const
{
    for (fragment* f : m_fragments) {
        if (f->getClass() == c)
            return f;
    }
    return nullptr;
}

fragment* fragmentcontroller::find_or_log(fragclass c) const
{
    fragment* f = find(c);
    if (!f)
        qCritical().nospace() << "fragment not found (class " << int(c) << ")";
    return f;
}

static void repaint_tree(QWidget* w)
{
    w->update();
    for (QWidget* child : w->findChildren<QWidget*>())
        child->update();
}

void fragmentcontroller::showfragment(fragclass c, unsigned int a, void* p)
{
    qCDebug(lc_ui) << "showing fragment id " << int(c);
    // In dual-pane mode the menu already lives in the left pane, so a request to show it in the
    // main pane is ignored.
    if (dualpane_active() && c == fc_mainmenu)
        return;
    fragment* next = find_or_log(c);
    if (!next)
        return;
    if (m_current) {
        m_current->hidefragment();
        m_mainlayout->removeWidget(m_current);
        // A pushed screen was hidden silently under the cloud-working screen; leaving that screen
        // by a normal switch hides it with its onHide.
        if (m_current->getClass() == fc_cloudworking && m_pushed)
            m_pushed->hidefragment();
    }
    m_current = next;
    m_mainlayout->addWidget(m_current);

    // Title rules: in dual pane every screen gets a title bar, with a back button only below the
    // top navigation level; in single pane classes numbered 2 and above get both, lower ones keep
    // what they have.
    if (auto* ui = qobject_cast<uifragment*>(m_current)) {
        if (dualpane_active()) {
            ui->showTitleBar(true);
            ui->showTitleBtn(ui->nav_level() > 1);
        } else if (c >= 2) {
            ui->showTitleBar(true);
            ui->showTitleBtn(true);
        }
    }
    m_current->showfragment(a, p);

    emit fragment_changed(m_current->getClass());
    // Any screen change disarms the exit, so the two back presses on the menu must follow each
    // other directly.
    m_exit_armed = false;
    adjustCanvas();
    repaint_tree(m_current);
}

void fragmentcontroller::showMenu()
{
    showfragment(fc_mainmenu, 0, nullptr);
}

void fragmentcontroller::push_fragment(fragclass c, unsigned int a, void* p)
{
    // Pushing the screen that is already current does nothing, so the stack never holds a screen
    // over itself.
    if (m_current && m_current->getClass() == c)
        return;
    m_pushed = m_current;
    fragment* next = find_or_log(c);
    if (!next)
        return;
    if (m_current) {
        // Hidden silently, so its onHide does not run: it stays on the stack and comes back with
        // pop_fragment.
        m_current->hidefragment_silent();
        m_mainlayout->removeWidget(m_current);
    }
    m_current = next;
    m_mainlayout->addWidget(m_current);
    m_current->showfragment(a, p);
    emit fragment_changed(m_current->getClass());
}

void fragmentcontroller::pop_fragment(unsigned int, void*)
{
    // Only one screen can be pushed; popping with none pushed is logged and ignored.
    if (!m_pushed) {
        qCritical() << "pop_fragment called with empty stack";
        return;
    }
    if (m_current) {
        m_current->hidefragment();
        m_mainlayout->removeWidget(m_current);
    }
    m_current = m_pushed;
    m_pushed = nullptr;
    m_mainlayout->addWidget(m_current);
    // Shown silently: its onView does not run again, so it keeps the state it had when it was
    // pushed.
    m_current->showfragment_silent();
    emit fragment_changed(m_current->getClass());
}

void fragmentcontroller::back_pressed()
{
    // Back is ignored while a screen is pushed, as during a cloud operation.
    if (m_pushed)
        return;
    if (!m_current)
        return;
    if (m_current->getClass() != fc_mainmenu) {
        // Off the menu, back acts like the screen's title button; a screen that is not a
        // uifragment ignores it.
        if (auto* ui = qobject_cast<uifragment*>(m_current))
            ui->onTitleBtn();
        return;
    }
    // On the menu the first press arms the exit and the second exits with code 0.
    if (m_exit_armed) {
        if (zarp* app = zarp::instance())
            app->exit_app(0);
    } else {
        m_exit_armed = true;
    }
}

fragclass fragmentcontroller::get_current_fragclass() const
{
    // With no current screen this reports fc_init.
    return m_current ? m_current->getClass() : fc_init;
}

fragclass fragmentcontroller::get_stack_fragclass() const
{
    // An empty stack reports fc_cloud.
    return m_pushed ? m_pushed->getClass() : fc_cloud;
}

bool fragmentcontroller::dualpane_active() const
{
    // vm_dual always uses two panes, vm_dual_orientation only while landscape, vm_single never.
    return m_viewmode == vm_dual || (m_viewmode == vm_dual_orientation && m_orientation == om_landscape);
}

void fragmentcontroller::cloud_op_started()
{
    push_fragment(fc_cloudworking, 0, nullptr);
}

void fragmentcontroller::resolution_changed()
{
    // During a resize burst in landscape dual-orientation mode the left pane is hidden.
    if (m_viewmode == vm_dual_orientation && m_orientation == om_landscape && m_leftpane
        && m_leftpane->isVisible())
        m_leftpane->hide();
    if (!m_orientation_timer) {
        m_orientation_timer = new QTimer(this);
        m_orientation_timer->setSingleShot(true);
        connect(m_orientation_timer, &QTimer::timeout, this, &fragmentcontroller::resolution_changed_timed);
    }
    // Each resize restarts the 550 ms timer, so sampling starts only after resizing has been quiet
    // that long.
    m_orientation_timer->stop();
    m_orientation_timer->start(550);
}

void fragmentcontroller::resolution_changed_timed()
{
    if (m_orientation_timer) {
        m_orientation_timer->stop();
        // Deleted later because this runs from that timer's own timeout; the next resize creates a
        // new one.
        m_orientation_timer->deleteLater();
        m_orientation_timer = nullptr;
    }
    // The size is read until five readings 25 ms apart agree with the first; the
    // readings are spread over the event loop instead of sleeping on it.
    m_first_sample = get_window_size();
    m_samples = 0;
    if (!m_sample_timer) {
        m_sample_timer = new QTimer(this);
        m_sample_timer->setSingleShot(true);
        m_sample_timer->setInterval(25);
        connect(m_sample_timer, &QTimer::timeout, this, &fragmentcontroller::sample_size);
    }
    m_sample_timer->start();
}

void fragmentcontroller::sample_size()
{
    const QSize s = get_window_size();
    // A changed size restarts the count from the new size: readings A, then six of B apply B 150
    // ms after the first reading.
    if (s != m_first_sample) {
        m_first_sample = s;
        m_samples = 0;
    } else {
        ++m_samples;
    }
    if (m_samples < 5) {
        m_sample_timer->start();
        return;
    }
    // Wider than high is landscape; a square window counts as portrait.
    apply_orientation(m_first_sample.width() > m_first_sample.height() ? om_landscape : om_portrait);
}

void fragmentcontroller::apply_orientation(orientationmode o)
{
    // The panes and the signal follow only a real change; the canvas is adjusted after every
    // sampling.
    if (o != m_orientation) {
        m_orientation = o;
        if (m_viewmode == vm_dual_orientation && m_mainmenu) {
            if (o == om_landscape) {
                // A menu showing in the main pane is replaced by the start screen before the menu
                // moves to the left pane.
                if (m_current == m_mainmenu)
                    showfragment(fc_init, 0, nullptr);
                m_leftpane->show();
                m_mainmenu->showfragment(0, nullptr);
                m_leftlayout->addWidget(m_mainmenu);
            } else {
                m_mainmenu->hidefragment();
                m_leftlayout->removeWidget(m_mainmenu);
                m_leftpane->hide();
            }
        }
        emit orientationmode_changed(o);
    }
    adjustCanvas();
}

QSize fragmentcontroller::get_window_size() const
{
    // Device classes 0 and 3 measure the parent window, the others the primary screen; a missing
    // widget or screen gives an empty size.
    const int dc = hostinfo().deviceclass;
    if (dc == 0 || dc == 3) {
        const auto* w = qobject_cast<QWidget*>(parent());
        return w ? w->geometry().size() : QSize();
    }
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize();
}

void fragmentcontroller::adjustCanvas()
{
    // Only device class 2 caps sizes to the window, and only once a screen is current.
    if (hostinfo().deviceclass != 2 || !m_current)
        return;
    const QSize size = get_window_size();
    if (auto* ui = qobject_cast<uifragment*>(m_current)) {
        ui->getScrollArea()->setMaximumSize(size);
        ui->getBody()->setMaximumWidth(size.width());
    }
    m_current->setMaximumWidth(size.width());
}
