#pragma once

#include "ui/uifragment.h"

// A measuring screen: titled, empty, created by nothing.
class fragmeasure : public uifragment
{
    Q_OBJECT
public:
    fragmeasure(QWidget* parent, fragmentcontroller* controller);
    void onView(unsigned int, void*) override {}
    void onHide() override {}
    short nav_level() override { return 1; }
};
