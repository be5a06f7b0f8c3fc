#pragma once

#include "ui/uifragment.h"

// The edit history of a measurement as a screen: titled, empty, created by nothing.
class fragmeahistory : public uifragment
{
    Q_OBJECT
public:
    fragmeahistory(QWidget* parent, fragmentcontroller* controller);
    void onView(unsigned int, void*) override {}
    void onHide() override {}
    short nav_level() override { return 2; }
};
