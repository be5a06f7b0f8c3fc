#include "screentest.h"

#include "countingscreen.h"
#include "support/screenharness.h"
#include "support/udbworkerfixture.h"
#include "ui/centralwidget.h"
#include "ui/fragmentcontroller.h"
#include "ui/mainwindow.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace screentest {

namespace {
QtMessageHandler g_next_handler = nullptr;

void drop_debug(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    if (type != QtDebugMsg && g_next_handler)
        g_next_handler(type, context, msg);
}
} // namespace

void quiet_debug()
{
    g_next_handler = qInstallMessageHandler(drop_debug);
}

bool install_english(QTranslator& english)
{
    if (!english.load(QStringLiteral("sw.en"), QStringLiteral(":/i18n")))
        return false;
    QCoreApplication::installTranslator(&english);
    return true;
}

void shoot(const screenharness& h, const QString& name)
{
    const QString dir = qEnvironmentVariable("TELLAMO_SHOTS");
    if (dir.isEmpty())
        return;
    // pending layout requests first: the picture shows what the user sees
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(screenharness::save_png(h.window(), dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

QMap<fragclass, countingscreen*> build_counted(screenharness& h, const QList<fragclass>& counted)
{
    QMap<fragclass, countingscreen*> out;
    if (!h.ready())
        return out;
    // the controller finds the first screen of a class: the counting screens
    // go in after the start screen, before the batches of the others
    h.window()->init();
    fragmentcontroller* c = h.controller();
    if (!c)
        return out;
    for (fragclass k : counted)
        out.insert(k, new countingscreen(h.window()->get_centralwidget()->mainpane(), c, k, 1));
    if (!wait_until([c] { return !c->is_menu_locked(); }))
        out.clear();
    return out;
}

} // namespace screentest
