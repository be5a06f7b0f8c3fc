#pragma once

#include "ui/uifragment.h"

// The licence-agreement screen: a titled shell with an empty body. No screen
// leads to it and the start creates none.
class frageula : public uifragment
{
    Q_OBJECT
public:
    frageula(QWidget* parent, fragmentcontroller* controller);

    void onView(unsigned int, void*) override {}
    void onHide() override {}
    short nav_level() override { return 0; }
};
