#pragma once

#include "ui/uifragment.h"

// A screen reserved for choosing a method: titled, empty, reached by nothing.
class fragselectmethod : public uifragment
{
    Q_OBJECT
public:
    fragselectmethod(QWidget* parent, fragmentcontroller* controller);
    void onView(unsigned int, void*) override {}
    void onHide() override {}
    short nav_level() override { return 2; }
};
