#pragma once

#include <QString>

class QTranslator;
class screenharness;

// What the screen tests of this folder share.
namespace screentest {

// The device links log every step: only warnings and worse reach the test log.
void quiet_debug();
// Installs the English catalogue into `english`; false when it cannot be loaded.
bool install_english(QTranslator& english);
// The window as drawn, saved as <name>.png for looking at, when TELLAMO_SHOTS
// names a folder.
void shoot(const screenharness& h, const QString& name);

} // namespace screentest
