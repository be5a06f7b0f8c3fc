#include "screentestkit.h"

#include "support/screenharness.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace screentestkit {

namespace {

QtMessageHandler g_next_handler = nullptr;

void drop_debug(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    if (type != QtDebugMsg && g_next_handler)
        g_next_handler(type, context, msg);
}

} // namespace

void drop_debug_messages()
{
    g_next_handler = qInstallMessageHandler(drop_debug);
}

bool shoot(QWidget* window, const QString& name)
{
    const QString dir = qEnvironmentVariable("TELLAMO_SHOTS");
    if (dir.isEmpty())
        return true;
    // pending layout requests first: the picture shows what the user sees
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return screenharness::save_png(window, dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void type_text(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &press);
    }
}

} // namespace screentestkit
