#pragma once

#include "ui/fragclass.h"

#include <QString>
#include <QVector>

#include <functional>

class QWidget;
class fragment;
class fragmentcontroller;

// When a screen is created: the start screen and the main menu at once, the
// others in batches 100 ms later, in this order.
enum screen_batch { sb_start, sb_mainmenu, sb_cloud, sb_chemistry, sb_database, sb_remotes, sb_utility };

// One screen of the application: its class, creation batch, navigation depth,
// English name and constructor. A screen this version lacks has no constructor
// here and is made as a stand-in.
struct screen_entry
{
    fragclass fclass;
    screen_batch batch;
    short depth;
    const char* name_id; // translation id of the screen's name
    std::function<fragment*(QWidget* parent, fragmentcontroller* controller)> make;

    QString name() const { return qtTrId(name_id); }
    fragment* create(QWidget* parent, fragmentcontroller* controller) const;
};

// Every screen the controller creates, start screen and main menu first, then
// the batches in creation order.
const QVector<screen_entry>& screen_table();
