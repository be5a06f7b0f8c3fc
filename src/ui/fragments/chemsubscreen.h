#pragma once

#include "ui/uifragment.h"

// A screen opened from the chemistry menu: its back button returns there.
class chemsubscreen : public uifragment
{
    Q_OBJECT
public:
    using uifragment::uifragment;

    short nav_level() override { return 2; }
    void onTitleBtnPressed() override;
};
