// Runs the application through zarp::run as main() does, driven by options:
//   --answer=TEXT        answer the next message box with the button TEXT
//   --set-option=KEY=VAL write an option through the GUI proxy right before closing
//   --close              close the main window once its panes are built
//   --exit-app           end through zarp::exit_app instead of closing the window
//   --reactivate         report the application inactive and active again first
//   --second-run         call zarp::run again once the loop runs, then close
//   --type=NAME          report the meta-type id of NAME once every screen exists
//   --vexamet-chemistry  report the Vexamet thread's chemistry language and first
//                        group once that thread's chemistry proxy has loaded
// It prints to stdout "BOX<tab>title<tab>text<tab>scripted<tab>buttons" for each
// box seen (button texts joined by "|"),
// "WINDOW", "PANES", "CDB_LANGUAGE n", "SECOND_RUN n", then, once every screen
// exists and the menu is unlocked, "SCREENS", "MANAGERS vexamet brivola" (1 for
// a running manager) and "MENU" with the visible main-menu entries joined by
// "|", "STATUS" with the visible texts of the menu's status panel joined by "|",
// "TYPE<tab>name<tab>id" for each --type, "VX_CDB language group-id<tab>name"
// for --vexamet-chemistry, and finally "EXIT n". The window is closed only after
// "SCREENS".
#include "app/zarp.h"
#include "devices/brivola/brivolamgr.h"
#include "devices/vexamet/vexamet_manager.h"
#include "devices/vexamet/vexametdevice.h"
#include "chemdb/cdbproxy.h"
#include "chemdb/ccontroller.h"
#include "chemdb/cq_group.h"
#include "support/dialoganswerer.h"
#include "ui/centralwidget.h"
#include "ui/fragments/fragmainmenu.h"
#include "ui/fragments/menuitem.h"
#include "ui/views/mainmenusubview.h"
#include "ui/mainwindow.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMetaType>
#include <QTextStream>
#include <QTimer>

namespace {

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

struct script
{
    QString option_key;
    QString option_value;
    bool close = false;
    bool exit_app = false;
    bool reactivate = false;
    bool second_run = false;
    QStringList types;
    bool vexamet_chemistry = false;
};

// The Vexamet thread's chemistry language and first group, asked on that
// thread; empty while its chemistry proxy has not loaded.
QString vexamet_chemistry()
{
    QString line;
    QMetaObject::invokeMethod(
        vexamet_manager::get_vexamet(),
        [&line] {
            cdbproxy* cdb = CDB();
            if (!cdb->loaded() || cdb->get_groups().isEmpty())
                return;
            const cq_group_ptr& group = cdb->get_groups().first();
            line = QStringLiteral("%1 %2\t%3").arg(cdb->get_language()).arg(group->get_id()).arg(group->get_name());
        },
        Qt::BlockingQueuedConnection);
    return line;
}

void finish_window(const script& sc)
{
    zarp* app = zarp::instance();
    if (sc.reactivate) {
        QMetaObject::invokeMethod(app, "app_state_changed", Q_ARG(Qt::ApplicationState, Qt::ApplicationInactive));
        QMetaObject::invokeMethod(app, "app_state_changed", Q_ARG(Qt::ApplicationState, Qt::ApplicationActive));
    }
    if (!sc.option_key.isEmpty())
        out() << "SET_OPTION " << UDB()->set_option(sc.option_key, sc.option_value) << Qt::endl;
    if (sc.exit_app)
        app->exit_app(0);
    else if (sc.close)
        app->get_mainwindow()->close();
}

void install_driver()
{
    auto* answerer = new dialoganswerer(qApp);
    auto sc = std::make_shared<script>();
    for (const QString& arg : QCoreApplication::arguments().mid(1)) {
        if (arg.startsWith(QLatin1String("--answer=")))
            answerer->message(arg.mid(9));
        else if (arg.startsWith(QLatin1String("--set-option="))) {
            const QString kv = arg.mid(13);
            sc->option_key = kv.section(QLatin1Char('='), 0, 0);
            sc->option_value = kv.section(QLatin1Char('='), 1);
        } else if (arg == QLatin1String("--close"))
            sc->close = true;
        else if (arg == QLatin1String("--exit-app"))
            sc->exit_app = true;
        else if (arg == QLatin1String("--reactivate"))
            sc->reactivate = true;
        else if (arg == QLatin1String("--second-run"))
            sc->second_run = true;
        else if (arg.startsWith(QLatin1String("--type=")))
            sc->types << arg.mid(7);
        else if (arg == QLatin1String("--vexamet-chemistry"))
            sc->vexamet_chemistry = true;
    }
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, answerer, [answerer] {
        for (const dialoganswerer::seen& s : answerer->history())
            out() << "BOX\t" << s.title << '\t' << s.text << '\t' << (s.scripted ? "scripted" : "escaped") << '\t'
                  << s.buttons.join(QLatin1Char('|')) << Qt::endl;
    });
    if (sc->second_run) {
        QTimer::singleShot(0, qApp, [] {
            char name[] = "startupdriver";
            char* argv[] = {name, nullptr};
            out() << "SECOND_RUN " << zarp::run(1, argv) << Qt::endl;
        });
    }
    // follows the start: the window, then its panes
    auto* poll = new QTimer(qApp);
    auto stage = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, stage, sc] {
        mainwindow* w = zarp::instance() ? zarp::instance()->get_mainwindow() : nullptr;
        if (*stage == 0 && w && w->isVisible()) {
            *stage = 1;
            out() << "WINDOW" << Qt::endl;
            out() << "CDB_LANGUAGE " << CDB()->get_language() << Qt::endl;
        }
        fragmentcontroller* c = w ? w->get_centralwidget()->controller() : nullptr;
        if (*stage == 1 && c) {
            *stage = 2;
            out() << "PANES" << Qt::endl;
        }
        // the menu is unlocked once every screen exists and the start screen's
        // import offer has been answered
        if (*stage == 2 && c->fragments().size() > 2 && !c->is_menu_locked()) {
            *stage = 3;
            out() << "SCREENS" << Qt::endl;
            out() << "MANAGERS " << (vexamet_manager::get_instance() ? 1 : 0) << ' '
                  << (brivolamgr::instance() ? 1 : 0) << Qt::endl;
            QStringList entries;
            QStringList status;
            if (auto* menu = qobject_cast<fragmainmenu*>(c->find(fc_mainmenu))) {
                for (menuitem* item : menu->entries()) {
                    if (item->isVisible())
                        entries << item->text()->text();
                }
                for (QLabel* label : menu->status_panel()->findChildren<QLabel*>()) {
                    if (label->isVisible() && !label->text().isEmpty())
                        status << label->text();
                }
            }
            out() << "MENU " << entries.join(QLatin1Char('|')) << Qt::endl;
            out() << "STATUS " << status.join(QLatin1Char('|')) << Qt::endl;
            for (const QString& name : qAsConst(sc->types))
                out() << "TYPE\t" << name << '\t' << QMetaType::type(name.toLatin1().constData()) << Qt::endl;
            if (!sc->vexamet_chemistry) {
                poll->stop();
                finish_window(*sc);
                return;
            }
            *stage = 4;
        }
        if (*stage == 4) {
            const QString line = vexamet_chemistry();
            if (line.isEmpty())
                return;
            poll->stop();
            out() << "VX_CDB " << line << Qt::endl;
            finish_window(*sc);
        }
    });
    poll->start(10);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install_driver)

int main(int argc, char* argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    const int code = zarp::run(argc, argv);
    out() << "EXIT " << code << Qt::endl;
    return code;
}
