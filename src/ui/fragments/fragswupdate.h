#pragma once

#include "ui/uifragment.h"

class cst_busybox;

// The software-update progress screen: a busy animation while it is shown,
// with the main menu locked. A shell: no screen leads to it, the start
// creates none, and no download or update is tied to it.
class fragswupdate : public uifragment
{
    Q_OBJECT
public:
    fragswupdate(QWidget* parent, fragmentcontroller* controller);

    // locks the main menu, then starts the animation (a running one runs on)
    void onView(unsigned int, void*) override;
    // unlocks the main menu, whoever locked it; the animation is left running
    void onHide() override;
    short nav_level() override { return 1; }

    cst_busybox* busy_box() const { return m_busy; }

private:
    cst_busybox* m_busy;
};
