/*
 * A test screen that counts the controller's calls. Each onView bumps views and keeps its two
 * arguments, and onHide and title-button presses each bump their own counter. nav_level reports
 * the depth given at construction, 2 unless stated.
 */
#pragma once

#include "ui/uifragment.h"

// A screen that counts what the controller does to it.
class countingscreen : public uifragment
{
    Q_OBJECT
public:
    countingscreen(QWidget* parent, fragmentcontroller* controller, fragclass c, short depth = 2)
        : uifragment(parent, controller, c, QStringLiteral("counting"))
        , m_depth(depth)
    {
    }

    short nav_level() override { return m_depth; }
    void onView(unsigned int a, void* p) override
    {
        ++views;
        last_a = a;
        last_p = p;
    }
    void onHide() override { ++hides; }
    void onTitleBtnPressed() override { ++back_presses; }

    int views = 0;
    int hides = 0;
    int back_presses = 0;
    unsigned int last_a = 0;
    void* last_p = nullptr;

private:
    short m_depth;
};
