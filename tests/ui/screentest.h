#pragma once

#include "ui/fragclass.h"

#include <QList>
#include <QMap>
#include <QString>

class QTranslator;
class countingscreen;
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
// Builds the screens of a harness made without them, with a counting screen
// for each class registered before the controller creates its own, so the
// controller shows the counting screen; empty when the screens did not build.
QMap<fragclass, countingscreen*> build_counted(screenharness& h, const QList<fragclass>& counted);

} // namespace screentest
