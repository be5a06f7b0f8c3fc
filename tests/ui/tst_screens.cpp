// Screen framework: lazy creation, the title rules of both pane modes, the
// stack of one, the back key, orientation tracking, the title-bar menus and the
// main window.
#include "app/zarp.h"
#include "countingscreen.h"
#include "singlepane.h"
#include "support/dialoganswerer.h"
#include "support/logcapture.h"
#include "support/screenharness.h"
#include "ui/centralwidget.h"
#include "ui/cst_iconlabel.h"
#include "ui/fragments/fraginit.h"
#include "ui/mainwindow.h"
#include "ui/screentable.h"
#include "ui/uifragment.h"
#include "userdb/ucontroller.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QtTest>

#include <memory>

// Runs the application's event loop until something ends it, or ends it with
// code 7 after limit_ms. The limit goes with the call, so it cannot end a later loop.
static int run_event_loop(int limit_ms)
{
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    limit.start(limit_ms);
    return QCoreApplication::exec();
}

static uifragment* ui(fragmentcontroller* c, fragclass f)
{
    return qobject_cast<uifragment*>(c->find(f));
}

class tst_screens : public QObject
{
    Q_OBJECT
private slots:
    void lazy_creation();
    void stand_ins_data();
    void stand_ins();
    void unreadable_database_is_fatal();
    void dual_pane_rules();
    void single_pane_rules();
    void back_twice_on_menu_data();
    void back_twice_on_menu();
    void stack_of_one();
    void orientation_after_resizes();
    void title_bar_menus();
    void input_dialogs();
    void main_window();
    void start_picture_prepared();
};

void tst_screens::lazy_creation()
{
    screenharness h(false);
    QVERIFY(h.ready());
    h.window()->init();
    fragmentcontroller* c = h.controller();
    // start screen shown and main menu created at once; the rest later, menu locked meanwhile
    QVERIFY(c->is_menu_locked());
    QCOMPARE(c->fragments().size(), 2);
    QCOMPARE(c->get_current_fragclass(), fc_init);
    auto* start = qobject_cast<fraginit*>(c->find(fc_init));
    QVERIFY(start);
    QVERIFY(start->busy_box()); // last_frag_loaded() has not run

    QTRY_VERIFY_WITH_TIMEOUT(!c->is_menu_locked(), 5000);
    QVERIFY(!start->busy_box());
    QVERIFY(start->start_image()->isVisible());
    QList<int> order;
    for (fragment* f : c->fragments())
        order << f->getClass();
    const QList<int> expected{0,  1,  25, 6,  16, 4,  5,  12, 21, 22, 13, 17, 20, 18, 19,
                              14, 2,  3,  10, 15, 11, 7,  8,  23, 27, 24, 31, 28, 32, 26};
    QCOMPARE(order, expected);
    // every screen but the main menu sits in the main pane, hidden until shown
    for (fragment* f : c->fragments()) {
        if (f->getClass() == fc_mainmenu) {
            QCOMPARE(f->parentWidget(), h.window()->get_centralwidget()->leftpane());
            QVERIFY(f->isVisible());
        } else {
            QCOMPARE(f->parentWidget(), h.window()->get_centralwidget()->mainpane());
            QCOMPARE(f->isVisible(), f->getClass() == fc_init);
        }
    }
    // a later resize is tracked only now
    QSignalSpy orient(c, &fragmentcontroller::orientationmode_changed);
    h.window()->resize(1200, 700);
    QTRY_COMPARE_WITH_TIMEOUT(orient.count(), 1, 3000);
}

void tst_screens::stand_ins_data()
{
    QTest::addColumn<int>("fclass");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("title_id");
    // every screen is real now; the stand-in is made for an entry without a constructor
    QTest::newRow("entry without a constructor") << 12 << 0 << "screen_name_cloudworking";
}

void tst_screens::stand_ins()
{
    QFETCH(int, fclass);
    QFETCH(int, depth);
    QFETCH(QString, title_id);
    screenharness h;
    QVERIFY(h.ready());
    for (const screen_entry& e : screen_table())
        QVERIFY2(e.make, e.name_id);
    const QByteArray name_id = title_id.toLatin1();
    const screen_entry entry{fragclass(fclass), sb_cloud, short(depth), name_id.constData(), nullptr};
    std::unique_ptr<fragment> made(entry.create(h.window()->get_centralwidget()->mainpane(), h.controller()));
    auto* s = qobject_cast<uifragment*>(made.get());
    QVERIFY(s);
    s->show();
    QCOMPARE(int(s->nav_level()), depth);
    QCOMPARE(s->titleLabel()->text(), qtTrId(qPrintable(title_id)));
    QVERIFY(screenharness::find_label(qtTrId("shell_screen_not_available"), s));
}

void tst_screens::unreadable_database_is_fatal()
{
    screenharness h(false);
    QVERIFY(h.ready());
    ucontroller::exit(); // the GUI thread's proxy is new and has loaded nothing
    dialoganswerer answerer;
    answerer.message(QMessageBox::Ok);
    logcapture log;
    QTimer::singleShot(0, h.window(), [&h] { h.window()->init(); });
    QCOMPARE(run_event_loop(5000), 1);
    QCOMPARE(answerer.last().title, qtTrId("shell_critical_error_title"));
    QCOMPARE(answerer.last().text, qtTrId("shell_userdb_not_readable"));
    QCOMPARE(log.count("CRITICAL ERROR! Message: " + qtTrId("shell_userdb_not_readable")), 1);
    QVERIFY(h.controller()->fragments().isEmpty());
}

void tst_screens::dual_pane_rules()
{
    screenharness h;
    QVERIFY(h.ready());
    fragmentcontroller* c = h.controller();
    QCOMPARE(c->get_viewmode(), fragmentcontroller::vm_dual);
    QVERIFY(c->dualpane_active());
    QVERIFY(h.show(fc_accounts));

    QSignalSpy changed(c, &fragmentcontroller::fragment_changed);
    c->showfragment(fc_mainmenu, 0, nullptr);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(c->get_current_fragclass(), fc_accounts);

    QVERIFY(h.show(fc_account)); // depth 3
    QVERIFY(ui(c, fc_account)->titleBar()->isVisible());
    QVERIFY(ui(c, fc_account)->titleButton()->isVisible());
    QVERIFY(!c->find(fc_accounts)->isVisible());
    QVERIFY(h.show(fc_accounts)); // depth 1
    QVERIFY(!ui(c, fc_accounts)->titleButton()->isVisible());
    QVERIFY(ui(c, fc_accounts)->titleBar()->isVisible());
    QVERIFY(h.show(fc_vexametmeasure)); // depth 2
    QVERIFY(ui(c, fc_vexametmeasure)->titleButton()->isVisible());

    // the back key goes to the current screen; the main menu never becomes current
    for (int i = 0; i < 4; ++i)
        c->back_pressed();
    QCOMPARE(c->get_current_fragclass(), fc_vexametmeasure);
    QTest::qWait(200);
    QVERIFY(ucontroller::get_backend()); // no orderly end started

    logcapture log(false);
    c->showfragment(fragclass(29), 0, nullptr);
    QCOMPARE(log.count("fragment not found (class 29)"), 1);
    QCOMPARE(c->get_current_fragclass(), fc_vexametmeasure);
    QVERIFY(c->find(fc_vexametmeasure)->isVisible());
}

void tst_screens::single_pane_rules()
{
    screenharness h(false);
    QVERIFY(h.ready());
    singlepane sp;
    fragmentcontroller* c = sp.controller;
    QCOMPARE(c->get_orientationmode(), fragmentcontroller::om_portrait); // measured at once
    QVERIFY(!c->dualpane_active());
    c->init_ui();
    QTRY_VERIFY_WITH_TIMEOUT(!c->is_menu_locked(), 5000);
    QCOMPARE(c->find(fc_mainmenu)->parentWidget(), sp.main);
    QVERIFY(!c->find(fc_mainmenu)->isVisible());

    // classes from 2 get title bar and back button whatever they had
    ui(c, fc_accounts)->showTitleBar(false);
    ui(c, fc_accounts)->showTitleBtn(false);
    c->showfragment(fc_accounts, 0, nullptr);
    QVERIFY(ui(c, fc_accounts)->titleBar()->isVisible());
    QVERIFY(ui(c, fc_accounts)->titleButton()->isVisible());
    // the start screen and the main menu keep what they set
    ui(c, fc_init)->showTitleBar(false);
    c->showfragment(fc_init, 0, nullptr);
    QVERIFY(!ui(c, fc_init)->titleBar()->isVisible());
    ui(c, fc_mainmenu)->showTitleBtn(false);
    c->showMenu();
    QCOMPARE(c->get_current_fragclass(), fc_mainmenu);
    QVERIFY(!ui(c, fc_mainmenu)->titleButton()->isVisible());
    QVERIFY(sp.main->isAncestorOf(c->find(fc_mainmenu)));
}

void tst_screens::back_twice_on_menu_data()
{
    QTest::addColumn<bool>("screen_between");
    QTest::addColumn<int>("code");
    QTest::newRow("back, back ends") << false << 0;
    QTest::newRow("back, other screen, back does not") << true << 7;
}

void tst_screens::back_twice_on_menu()
{
    QFETCH(bool, screen_between);
    QFETCH(int, code);
    screenharness h(false);
    QVERIFY(h.ready());
    singlepane sp;
    fragmentcontroller* c = sp.controller;
    c->init_ui();
    QTRY_VERIFY_WITH_TIMEOUT(!c->is_menu_locked(), 5000);
    c->showfragment(fc_accounts, 0, nullptr);
    c->back_pressed(); // the account list's back goes to the main menu
    QCOMPARE(c->get_current_fragclass(), fc_mainmenu);

    QTimer::singleShot(0, c, [c, screen_between] {
        c->back_pressed();
        if (screen_between) {
            c->showfragment(fc_support, 0, nullptr);
            c->showMenu();
        }
        c->back_pressed();
    });
    // a quit ends the loop when it comes; the limit that shows none is shorter
    QCOMPARE(run_event_loop(code == 0 ? 10000 : 1000), code);
    QCOMPARE(ucontroller::get_backend() == nullptr, code == 0);
}

void tst_screens::stack_of_one()
{
    screenharness h;
    QVERIFY(h.ready());
    fragmentcontroller* c = h.controller();
    QWidget* pane = h.window()->get_centralwidget()->mainpane();
    auto* base = new countingscreen(pane, c, fc_swupdate);
    auto* top = new countingscreen(pane, c, fc_eula);
    QVERIFY(h.show(fc_swupdate));
    QCOMPARE(base->views, 1);
    QCOMPARE(int(c->get_stack_fragclass()), 5);

    QSignalSpy changed(c, &fragmentcontroller::fragment_changed);
    c->push_fragment(fc_swupdate, 0, nullptr);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(int(c->get_stack_fragclass()), 5);

    int token = 0;
    c->push_fragment(fc_eula, 4, &token);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(top->views, 1);
    QCOMPARE(top->last_a, 4u);
    QCOMPARE(top->last_p, static_cast<void*>(&token));
    QCOMPARE(base->hides, 0); // hidden silently
    QVERIFY(!base->isVisible());
    QCOMPARE(c->get_current_fragclass(), fc_eula);
    QCOMPARE(c->get_stack_fragclass(), fc_swupdate);

    c->back_pressed(); // ignored while a screen is pushed
    QCOMPARE(top->back_presses, 0);
    QCOMPARE(base->back_presses, 0);

    c->pop_fragment(0, nullptr);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(top->hides, 1);
    QCOMPARE(base->views, 1); // restored without onView
    QVERIFY(base->isVisible());
    QCOMPARE(c->get_current_fragclass(), fc_swupdate);
    QCOMPARE(int(c->get_stack_fragclass()), 5);

    logcapture log(false);
    c->pop_fragment(0, nullptr);
    QCOMPARE(log.count("pop_fragment called with empty stack"), 1);
    QCOMPARE(changed.count(), 2);

    c->back_pressed();
    QCOMPARE(base->back_presses, 1);
}

void tst_screens::orientation_after_resizes()
{
    screenharness h;
    QVERIFY(h.ready());
    fragmentcontroller* c = h.controller();
    QCOMPARE(c->get_orientationmode(), fragmentcontroller::om_unknown);
    QSignalSpy orient(c, &fragmentcontroller::orientationmode_changed);

    // ten resizes within 500 ms, alternating, ending wider than high; the
    // time counts from the last resize itself (a wait on a loaded machine
    // can last far longer than asked)
    QElapsedTimer since_last;
    for (int i = 0; i < 10; ++i) {
        h.window()->resize(i % 2 ? QSize(1200, 700) : QSize(820, 1000));
        since_last.start();
        QTest::qWait(40);
    }
    QTest::qWait(300);
    if (since_last.elapsed() < 540) // nothing measured before 550 ms after the last resize
        QCOMPARE(orient.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(orient.count(), 1, 3000);
    QVERIFY(since_last.elapsed() >= 550);
    QCOMPARE(orient.at(0).at(0).value<fragmentcontroller::orientationmode>(), fragmentcontroller::om_landscape);
    QCOMPARE(c->get_orientationmode(), fragmentcontroller::om_landscape);

    // still landscape: measured, not announced
    h.window()->resize(1300, 700);
    QTest::qWait(900);
    QCOMPARE(orient.count(), 1);

    h.window()->resize(820, 1000);
    QTRY_COMPARE_WITH_TIMEOUT(orient.count(), 2, 3000);
    QCOMPARE(c->get_orientationmode(), fragmentcontroller::om_portrait);
}

void tst_screens::title_bar_menus()
{
    screenharness h;
    QVERIFY(h.ready());
    QVERIFY(h.show(fc_support));
    uifragment* s = ui(h.controller(), fc_support);
    QVERIFY(!s->moreButton()->isVisible());

    QPointer<QAction> first = new QAction("Export");
    auto* share = new QAction("Share");
    s->addTitleMenuMoreItem(first);
    QVERIFY(s->moreButton()->isVisible());
    s->addTitleMenuMoreItem(share);
    s->addTitleMenuMoreItem(new QAction("Delete"));
    QSignalSpy triggered(share, &QAction::triggered);

    dialoganswerer answerer;
    answerer.menu("Share");
    screenharness::click(s->moreButton());
    QVERIFY(answerer.wait_answered());
    QTRY_COMPARE(triggered.count(), 1);
    QCOMPARE(answerer.last().actions, (QStringList{"Export", "Share", "Delete"}));
    QCOMPARE(answerer.last().separators, 2);
    QCOMPARE(uifragment::menu_stylesheet(),
             QString("QMenu { background-color: #5d6890; border: none; } QMenu::item { padding: 4px 12px 4px 24px; "
                     "background: transparent; min-width: 10px; }QMenu::separator { height: 1px; background: "
                     "lightblue; margin-left: 8px; margin-right: 8px; }"));

    s->clear_title_menu_more_items();
    QVERIFY(first.isNull());
    QVERIFY(!s->moreButton()->isVisible());

    // title menu items sit in the bar and go when cleared
    QPointer<QWidget> item = s->addTitleMenuItem(":/images/account.png");
    QTRY_VERIFY(item->isVisible());
    QCOMPARE(item->size(), QSize(30, 30));
    s->clear_title_menu_items();
    QVERIFY(item.isNull());
}

void tst_screens::input_dialogs()
{
    screenharness h;
    QVERIFY(h.ready());
    QVERIFY(h.show(fc_support));
    uifragment* s = ui(h.controller(), fc_support);
    dialoganswerer answerer;
    answerer.cancel_input();
    answerer.input("pool 7");
    answerer.input(7.5);
    bool ok = true;
    s->dlgGetString("Rename", "Name", "old", &ok);
    QVERIFY(!ok);
    QCOMPARE(s->dlgGetString("Rename", "Name", "old", &ok), QString("pool 7"));
    QVERIFY(ok);
    QCOMPARE(s->dlgGetDouble("Volume", "m3", 1.0, 0.0, 10.0, 1, &ok), 7.5);
    QVERIFY(ok);
    QCOMPARE(answerer.history().at(0).title, QString("Rename"));
}

// the start picture read ahead on a thread is the one a window reads itself;
// one no window took is dropped, and the next window reads its own
void tst_screens::start_picture_prepared()
{
    const auto shown = [](const centralwidget& w) { return w.start_picture()->pixmap(Qt::ReturnByValue).toImage(); };
    centralwidget::prepare_start_picture();
    centralwidget prepared(nullptr);
    centralwidget itself(nullptr);
    QCOMPARE(shown(prepared).size(), QSize(256, 128));
    QCOMPARE(shown(prepared), shown(itself));

    centralwidget::prepare_start_picture();
    centralwidget::drop_start_picture();
    centralwidget after_drop(nullptr);
    QCOMPARE(shown(after_drop), shown(itself));
}

void tst_screens::main_window()
{
    screenharness h(false);
    QVERIFY(h.ready());
    mainwindow* w = h.window();
    centralwidget* cw = w->get_centralwidget();
    QCOMPARE(w->minimumSize(), QSize(800, 640));
    w->resize(600, 400);
    QCOMPARE(w->size(), QSize(800, 640));

    // only the start picture until init()
    QVERIFY(cw->start_picture());
    QVERIFY(cw->start_picture()->isVisible());
    QCOMPARE(cw->start_picture()->pixmap(Qt::ReturnByValue).size(), QSize(256, 128));
    QVERIFY(!cw->controller());
    QVERIFY(h.build_screens());
    QVERIFY(!cw->start_picture());

    w->resize(1400, 900);
    QTRY_COMPARE(cw->mainpane()->width(), 1400 - 250);
    QCOMPARE(cw->leftpane()->width(), 250);

    auto* target = new countingscreen(cw->mainpane(), cw->controller(), fc_swupdate);
    QVERIFY(h.show(fc_swupdate));
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    back.ignore();
    QApplication::sendEvent(w, &back);
    QVERIFY(back.isAccepted());
    QCOMPARE(target->back_presses, 1);
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(w, &other);
    QCOMPARE(target->back_presses, 1);
}

int main(int argc, char** argv)
{
    zarp app(argc, argv);
    tst_screens tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_screens.moc"
