#pragma once

#include "ui/fragmentcontroller.h"

#include <QVBoxLayout>
#include <QWidget>

// A single-pane screen controller on panes of its own (the desktop window runs
// dual pane). The host is shown, 480 x 800.
struct singlepane
{
    singlepane();
    // announces an orientation as the controller does after measuring one
    void announce(fragmentcontroller::orientationmode mode);

    QWidget host;
    QWidget* left;
    QVBoxLayout* leftlayout;
    QWidget* main;
    QVBoxLayout* mainlayout;
    fragmentcontroller* controller;
};
