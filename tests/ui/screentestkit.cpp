/*
 * Small helpers for screen tests. They silence debug messages, save a window picture only when
 * TELLAMO_SHOTS names a folder, and type text one key press per character.
 */
#include "screentestkit.h"

#include "screentest.h"
#include "support/screenharness.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace screentestkit {

void drop_debug_messages()
{
    screentest::quiet_debug();
}

bool shoot(QWidget* window, const QString& name)
{
    const QString dir = qEnvironmentVariable("TELLAMO_SHOTS");
    // No folder means nothing to save, which counts as success.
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
        // Key code 0 with the character as event text, so any character, umlauts included, arrives
        // as typed text; no release event is sent.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &press);
    }
}

} // namespace screentestkit
