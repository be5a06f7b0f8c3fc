#pragma once

#include <QString>

class QWidget;

// Small helpers of the screen tests.
namespace screentestkit {

// the device links and the user database log every step: only warnings and
// worse reach the test log
void drop_debug_messages();
// the window as drawn, saved as <name>.png when TELLAMO_SHOTS names a folder;
// false when it could not be saved
bool shoot(QWidget* window, const QString& name);
// the text typed into the widget key by key, umlauts too
void type_text(QWidget* w, const QString& text);

} // namespace screentestkit
